#include "Zrbasicmouse.h"

// TZrBasicMouse is TVarenBasicMouse; its body is in Varenbasicmouse.cpp.
