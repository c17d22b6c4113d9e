// Anchors the value-type library; the units are listed in CMakeLists.txt.
extern "C" const char* ZrModelValuesBuild() { return "Drillsuite model values"; }
