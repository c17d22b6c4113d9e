#include "MasterDialogTestSupport.h"
