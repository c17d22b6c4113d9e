#pragma once
// The binding of the SXF component library: loads the library of the output format from the
// program's folder at each save, binds its thirteen entry points and writes the objects of
// Sxfobject through them, keeping the current folder on the documents folder while a file is open.

#include "Sxfobject.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QLibrary;

// Converts the text to CP932 (a character CP932 lacks becomes "?"); when the bytes are shorter
// than size, clears the whole field, copies them in and returns true; otherwise leaves the field
// as it was and returns false.
bool CopyToSxfString(char* field, const QString& text, int size);

// The ELF name under which our component libraries export a decorated entry-point name: the
// text between the leading "?" and the first "@@" ("SXFopen_part21"); empty when the name has
// no such shape.
QByteArray SxfExportName(const char* decoratedName);

// The arguments of the library's open call.
class TSxfOpenParam {
 public:
  // Stores the path when its CP932 form is below 257 bytes and converts back to the same text
  // (a path that changes in conversion would name another file).
  bool SetFileName(const QString& path);
  const QString& FileName() const { return FFileName; }

  int Integer1 = 1;
  double Real1 = 1e-5;
  double Real2 = 1e-5;
  double Real3 = 1e-5;
  int Integer2 = 2;
  int Integer3 = 2;
  QString Text1;
  QString Text2;
  QString Text3;
  QString Text4;

 private:
  QString FFileName;
};

class TSxfDllIO {
 public:
  TSxfDllIO();
  ~TSxfDllIO();
  TSxfDllIO(const TSxfDllIO&) = delete;
  TSxfDllIO& operator=(const TSxfDllIO&) = delete;

  // Loads libcommon_lib.so (sfc) or libcommon_lib_AP202.so from the program folder and binds its
  // entry points; a missing file, a failed load or a missing entry point gives false (the first
  // two with a message).
  bool Load(bool sfc);
  void Unload();
  bool IsLoaded() const;
  int Open(TSxfOpenParam param);
  int SetFileVersion(const QString& version);
  int WriteTable(TBasicSxfTableObject& entry);
  int WriteAssembly(TBasicSxfAssemblyObject& assembly);
  int WriteFeature(TBasicSxfFeatureObject& feature);
  int Close();

  // The library file names, as loaded from the program folder.
  static QString LibraryFileName(bool sfc);

  using TOpen = int (*)(char*, int, double, double, double, int, int, char*, char*, char*, char*);
  using TClose = int (*)();
  using TSetFileVersion = int (*)(char*);
  using TGetFileVersion = int (*)(char*);
  using TReadTable = int (*)(int, void*, int*);
  using TReadAssemblyName = int (*)(int, void**, int*);
  using TDeleteAssembly = int (*)(int, void**);
  using TReadNextFeature = int (*)(char*, void**, int*);
  using TDeleteFeature = int (*)(char*, void**);
  using TWriteTable = int (*)(int, void*);
  using TWriteAssemblyName = int (*)(int, void*);
  using TWriteNextFeature = int (*)(char*, void*);
  using TPopMsg = int (*)(char**, int*, char**);

 private:
  void ClearEntryPoints();
  void RestoreCurrentFolder();

  std::unique_ptr<QLibrary> FModule;
  QString FSavedCurrentFolder;
  TOpen FOpen = nullptr;
  TClose FClose = nullptr;
  TSetFileVersion FSetFileVersion = nullptr;
  TGetFileVersion FGetFileVersion = nullptr;
  TReadTable FReadTable = nullptr;
  TReadAssemblyName FReadAssemblyName = nullptr;
  TDeleteAssembly FDeleteAssembly = nullptr;
  TReadNextFeature FReadNextFeature = nullptr;
  TDeleteFeature FDeleteFeature = nullptr;
  TWriteTable FWriteTable = nullptr;
  TWriteAssemblyName FWriteAssemblyName = nullptr;
  TWriteNextFeature FWriteNextFeature = nullptr;
  TPopMsg FPopMsg = nullptr;
};
