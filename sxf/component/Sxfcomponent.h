#pragma once
// The entry points of our SXF component libraries, one set of sources built twice:
// libcommon_lib.so writes the part21 form (".sfc"), libcommon_lib_AP202.so (built with
// SXF_COMPONENT_AP202) the AP202 form. Both write the SXF Ver.3.1 level-2 drawing file: the
// feature-comment form (.sfc) and the AP202 entity form (.p21). Every call answers -1 on a
// refusal; no exception leaves.

#ifdef SXF_COMPONENT_AP202
#define SXF_FILE_ENTRY(name) name##_AP202
#define SXF_DATA_ENTRY(name) name##_AP202
#else
#define SXF_FILE_ENTRY(name) name##_part21
#define SXF_DATA_ENTRY(name) name
#endif

#define SXF_EXPORT extern "C" __attribute__((visibility("default")))

SXF_EXPORT int SXF_FILE_ENTRY(SXFopen)(char* fileName, int level, double tolerance1, double tolerance2,
                                       double tolerance3, int mode1, int mode2, char* text1, char* text2,
                                       char* text3, char* text4);
SXF_EXPORT int SXF_FILE_ENTRY(SXFclose)();
SXF_EXPORT int SXF_FILE_ENTRY(SXFset_file_version)(char* version);
SXF_EXPORT int SXF_FILE_ENTRY(SXFget_file_version)(char* version);
SXF_EXPORT int SXF_DATA_ENTRY(SXFread_table)(int kind, void* record, int* endFlag);
SXF_EXPORT int SXF_DATA_ENTRY(SXFread_assembly_name)(int type, void** record, int* endFlag);
SXF_EXPORT int SXF_DATA_ENTRY(SXFdelete_assembly)(int type, void** record);
SXF_EXPORT int SXF_DATA_ENTRY(SXFread_next_feature)(char* featureName, void** record, int* endFlag);
SXF_EXPORT int SXF_DATA_ENTRY(SXFdelete_feature)(char* featureName, void** record);
SXF_EXPORT int SXF_DATA_ENTRY(SXFwrite_table)(int kind, void* record);
SXF_EXPORT int SXF_DATA_ENTRY(SXFwrite_assembly_name)(int type, void* record);
SXF_EXPORT int SXF_DATA_ENTRY(SXFwrite_next_feature)(char* featureName, void* record);
SXF_EXPORT int SXF_DATA_ENTRY(SXFPopMsg)(char** message, int* code, char** detail);
