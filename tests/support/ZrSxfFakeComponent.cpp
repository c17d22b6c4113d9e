// A recording stand-in for the SXF component libraries, for the binding's tests: it exports the
// entry points of both forms under their ELF names and appends one line per call to the file
// named by $ZR_SXF_FAKE_LOG ("<export> <arguments>"), answering 0 to open, close and the file
// version and 1, 2, ... to the writes. Built with ZR_SXF_FAKE_WITHOUT_POPMSG it lacks the pop
// message export of both forms. With $ZR_SXF_FAKE_FAIL set to "<export>:<n>" the n-th call of
// that export (counted from the last open; an open counts from the load) is logged and answers
// -1 (a failing write hands out no id).

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#define ZR_FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

int gNextId = 1;

std::string Real(double value) {
  char buffer[64];
  const auto done = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, done.ptr);
}

// The zero bytes among the 257 of a text buffer the binding passes.
std::string Zeros(const char* buffer) {
  int zeros = 0;
  for (int i = 0; i < 257; ++i) zeros += buffer[i] == 0 ? 1 : 0;
  return std::to_string(zeros);
}

std::string CurrentFolder() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

void Log(const std::string& line) {
  const char* path = std::getenv("ZR_SXF_FAKE_LOG");
  if (!path) return;
  if (std::FILE* file = std::fopen(path, "ab")) {
    std::fputs((line + "\n").c_str(), file);
    std::fclose(file);
  }
}

std::map<std::string, int> gCalls;

// True when this call of the export is the one $ZR_SXF_FAKE_FAIL names.
bool Fails(const char* entry) {
  const int call = ++gCalls[entry];
  const char* failing = std::getenv("ZR_SXF_FAKE_FAIL");
  if (!failing) return false;
  const std::string text(failing);
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || text.compare(0, colon, entry) != 0) return false;
  int n = 0;
  std::from_chars(text.data() + colon + 1, text.data() + text.size(), n);
  return n == call;
}

int Open(const char* entry, char* name, int i1, double r1, double r2, double r3, int i2, int i3, char* t1, char* t2,
         char* t3, char* t4) {
  gNextId = 1;
  const int opens = gCalls[entry];
  gCalls.clear();
  gCalls[entry] = opens;
  Log(std::string(entry) + " " + name + " " + std::to_string(i1) + " " + Real(r1) + " " + Real(r2) + " " + Real(r3) +
      " " + std::to_string(i2) + " " + std::to_string(i3) + " zeros=" + Zeros(t1) + "," + Zeros(t2) + "," + Zeros(t3) +
      "," + Zeros(t4) + " cwd=" + CurrentFolder());
  return Fails(entry) ? -1 : 0;
}

int Close(const char* entry) {
  Log(std::string(entry) + " cwd=" + CurrentFolder());
  return Fails(entry) ? -1 : 0;
}

int Version(const char* entry, char* text) {
  Log(std::string(entry) + " " + text + " zeros=" + Zeros(text));
  return 0;
}

int Write(const char* entry, const std::string& what) {
  Log(std::string(entry) + " " + what);
  if (Fails(entry)) return -1;
  return gNextId++;
}

int Unused(const char* entry) {
  Log(entry);
  return -1;
}

}  // namespace

#define ZR_FAKE_FORM(SUFFIX_FILE, SUFFIX_DATA)                                                                      \
  ZR_FAKE_EXPORT int SXFopen##SUFFIX_FILE(char* n, int i1, double r1, double r2, double r3, int i2, int i3, char* a, \
                                          char* b, char* c, char* d) {                                            \
    return Open("SXFopen" #SUFFIX_FILE, n, i1, r1, r2, r3, i2, i3, a, b, c, d);                                  \
  }                                                                                                              \
  ZR_FAKE_EXPORT int SXFclose##SUFFIX_FILE() { return Close("SXFclose" #SUFFIX_FILE); }                           \
  ZR_FAKE_EXPORT int SXFset_file_version##SUFFIX_FILE(char* v) {                                                \
    return Version("SXFset_file_version" #SUFFIX_FILE, v);                                                      \
  }                                                                                                              \
  ZR_FAKE_EXPORT int SXFget_file_version##SUFFIX_FILE(char*) { return Unused("SXFget_file_version" #SUFFIX_FILE); } \
  ZR_FAKE_EXPORT int SXFread_table##SUFFIX_DATA(int, void*, int*) { return Unused("SXFread_table" #SUFFIX_DATA); } \
  ZR_FAKE_EXPORT int SXFread_assembly_name##SUFFIX_DATA(int, void**, int*) {                                    \
    return Unused("SXFread_assembly_name" #SUFFIX_DATA);                                                        \
  }                                                                                                              \
  ZR_FAKE_EXPORT int SXFdelete_assembly##SUFFIX_DATA(int, void**) { return Unused("SXFdelete_assembly" #SUFFIX_DATA); } \
  ZR_FAKE_EXPORT int SXFread_next_feature##SUFFIX_DATA(char*, void**, int*) {                                   \
    return Unused("SXFread_next_feature" #SUFFIX_DATA);                                                         \
  }                                                                                                              \
  ZR_FAKE_EXPORT int SXFdelete_feature##SUFFIX_DATA(char*, void**) { return Unused("SXFdelete_feature" #SUFFIX_DATA); } \
  ZR_FAKE_EXPORT int SXFwrite_table##SUFFIX_DATA(int kind, void*) {                                             \
    return Write("SXFwrite_table" #SUFFIX_DATA, std::to_string(kind));                                          \
  }                                                                                                              \
  ZR_FAKE_EXPORT int SXFwrite_assembly_name##SUFFIX_DATA(int type, void*) {                                     \
    return Write("SXFwrite_assembly_name" #SUFFIX_DATA, std::to_string(type));                                  \
  }                                                                                                              \
  ZR_FAKE_EXPORT int SXFwrite_next_feature##SUFFIX_DATA(char* name, void*) {                                    \
    return Write("SXFwrite_next_feature" #SUFFIX_DATA, name);                                                   \
  }

#define ZR_FAKE_POPMSG(SUFFIX_DATA) \
  ZR_FAKE_EXPORT int SXFPopMsg##SUFFIX_DATA(char**, int*, char**) { return Unused("SXFPopMsg" #SUFFIX_DATA); }

ZR_FAKE_FORM(_part21, )
ZR_FAKE_FORM(_AP202, _AP202)
#ifndef ZR_SXF_FAKE_WITHOUT_POPMSG
ZR_FAKE_POPMSG()
ZR_FAKE_POPMSG(_AP202)
#endif
