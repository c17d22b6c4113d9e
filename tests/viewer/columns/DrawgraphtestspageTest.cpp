// Real graph-tests blocks and the in-situ tests column through the page drawer.
#include <gtest/gtest.h>
