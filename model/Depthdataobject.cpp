// The depth item bases are header-only value classes; this unit anchors them in the library.
#include "Depthdataobject.h"
