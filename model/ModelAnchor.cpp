// Anchors the model library; the units are listed in CMakeLists.txt.
extern "C" const char* ZrModelBuild() { return "Drillsuite model"; }
