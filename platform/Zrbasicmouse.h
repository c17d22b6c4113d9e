#pragma once
// The mouse drag state base under the name the management program's windows use: the same
// class as TVarenBasicMouse (pressed flag and press position, -1 and -1 before the first
// press; the move is each descendant's own), so the position map's mouse derives from one body.

#include "Varenbasicmouse.h"

using TZrBasicMouse = TVarenBasicMouse;
