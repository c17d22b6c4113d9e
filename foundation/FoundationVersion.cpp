// Anchors the library targets; the sub-folders add the real sources.
extern "C" const char* ZrFoundationBuild() { return "Drillsuite foundation"; }
