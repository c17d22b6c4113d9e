// The records of the pages are plain values (member-wise copy and assignment, a self
// assignment changing nothing); the stores only reset them. Nothing is defined out of line.
#include "Bedmanagertabdata.h"
