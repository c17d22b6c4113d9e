#include "Sxfdllio.h"

#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <array>
#include <cerrno>
#include <cstring>

namespace {

// The decorated export names of the two libraries, in the order of the entry-point fields.
constexpr std::array<const char*, 13> kSfcNames = {
    "?SXFopen_part21@@YGHQADHNNNHH0000@Z",
    "?SXFclose_part21@@YGHXZ",
    "?SXFset_file_version_part21@@YGHQAD@Z",
    "?SXFget_file_version_part21@@YGHQAD@Z",
    "?SXFread_table@@YGHHPAXPAH@Z",
    "?SXFread_assembly_name@@YGHHAAPAXPAH@Z",
    "?SXFdelete_assembly@@YGHHAAPAX@Z",
    "?SXFread_next_feature@@YGHPADAAPAXPAH@Z",
    "?SXFdelete_feature@@YGHPADAAPAX@Z",
    "?SXFwrite_table@@YGHHPAX@Z",
    "?SXFwrite_assembly_name@@YGHHPAX@Z",
    "?SXFwrite_next_feature@@YGHPADPAX@Z",
    "?SXFPopMsg@@YGHAAPADPAH0@Z",
};
constexpr std::array<const char*, 13> kAp202Names = {
    "?SXFopen_AP202@@YGHQADHNNNHH0000@Z",
    "?SXFclose_AP202@@YGHXZ",
    "?SXFset_file_version_AP202@@YGHQAD@Z",
    "?SXFget_file_version_AP202@@YGHQAD@Z",
    "?SXFread_table_AP202@@YGHHPAXPAH@Z",
    "?SXFread_assembly_name_AP202@@YGHHAAPAXPAH@Z",
    "?SXFdelete_assembly_AP202@@YGHHAAPAX@Z",
    "?SXFread_next_feature_AP202@@YGHPADAAPAXPAH@Z",
    "?SXFdelete_feature_AP202@@YGHPADAAPAX@Z",
    "?SXFwrite_table_AP202@@YGHHPAX@Z",
    "?SXFwrite_assembly_name_AP202@@YGHHPAX@Z",
    "?SXFwrite_next_feature_AP202@@YGHPADPAX@Z",
    "?SXFPopMsg_AP202@@YGHAAPADPAH0@Z",
};

// A 257-byte text buffer of its own, cleared before the text is copied in.
struct TSxfTextBuffer {
  std::array<char, SxfStringSize> Bytes{};
  bool Set(const QString& text) { return CopyToSxfString(Bytes.data(), text, SxfStringSize); }
  char* Data() { return Bytes.data(); }
};

template <typename F>
void Bind(QLibrary& library, const char* decoratedName, F& field) {
  field = reinterpret_cast<F>(library.resolve(SxfExportName(decoratedName).constData()));
}

}  // namespace

bool CopyToSxfString(char* field, const QString& text, int size) {
  QByteArray bytes;
  ZrEncodeText(text, TZrTextEncoding::ShiftJis, bytes, TZrCodecMode::Replace);
  if (bytes.size() >= size) return false;
  std::memset(field, 0, static_cast<std::size_t>(size));
  std::memcpy(field, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return true;
}

QByteArray SxfExportName(const char* decoratedName) {
  const QByteArray name(decoratedName);
  if (!name.startsWith('?')) return {};
  const qsizetype end = name.indexOf("@@");
  if (end <= 1) return {};
  return name.mid(1, end - 1);
}

bool TSxfOpenParam::SetFileName(const QString& path) {
  QByteArray bytes;
  if (!ZrEncodeText(path, TZrTextEncoding::ShiftJis, bytes, TZrCodecMode::Strict).Ok) return false;
  QString back;
  if (!ZrDecodeText(bytes, TZrTextEncoding::ShiftJis, back, TZrCodecMode::Strict).Ok || back != path) return false;
  if (bytes.size() >= SxfStringSize) return false;
  FFileName = path;
  return true;
}

TSxfDllIO::TSxfDllIO() = default;

TSxfDllIO::~TSxfDllIO() { Unload(); }

QString TSxfDllIO::LibraryFileName(bool sfc) {
  return sfc ? QStringLiteral("libcommon_lib.so") : QStringLiteral("libcommon_lib_AP202.so");
}

bool TSxfDllIO::IsLoaded() const { return FModule != nullptr; }

bool TSxfDllIO::Load(bool sfc) {
  Unload();
  const QString name = LibraryFileName(sfc);
  const QString path = QDir(ZrProgramFolder()).absoluteFilePath(name);
  auto library = std::make_unique<QLibrary>(path);
  int error = 0;
  if (!QFileInfo(path).isFile()) {
    error = ENOENT;
  } else {
    errno = 0;
    if (!library->load()) error = errno != 0 ? errno : ENOEXEC;
  }
  if (error != 0) {
    ShowPlatformMessage(name + QStringLiteral(" not found. Err") + QString::number(error));
    return false;
  }
  const auto& names = sfc ? kSfcNames : kAp202Names;
  Bind(*library, names[0], FOpen);
  Bind(*library, names[1], FClose);
  Bind(*library, names[2], FSetFileVersion);
  Bind(*library, names[3], FGetFileVersion);
  Bind(*library, names[4], FReadTable);
  Bind(*library, names[5], FReadAssemblyName);
  Bind(*library, names[6], FDeleteAssembly);
  Bind(*library, names[7], FReadNextFeature);
  Bind(*library, names[8], FDeleteFeature);
  Bind(*library, names[9], FWriteTable);
  Bind(*library, names[10], FWriteAssemblyName);
  Bind(*library, names[11], FWriteNextFeature);
  Bind(*library, names[12], FPopMsg);
  // A library that lacks an entry point is not the component: calling through a null entry
  // would crash the save, so it counts as not loaded.
  const bool complete = FOpen && FClose && FSetFileVersion && FGetFileVersion && FReadTable && FReadAssemblyName &&
                        FDeleteAssembly && FReadNextFeature && FDeleteFeature && FWriteTable && FWriteAssemblyName &&
                        FWriteNextFeature && FPopMsg;
  if (!complete) {
    ClearEntryPoints();
    library->unload();
    return false;
  }
  FModule = std::move(library);
  return true;
}

void TSxfDllIO::ClearEntryPoints() {
  FOpen = nullptr;
  FClose = nullptr;
  FSetFileVersion = nullptr;
  FGetFileVersion = nullptr;
  FReadTable = nullptr;
  FReadAssemblyName = nullptr;
  FDeleteAssembly = nullptr;
  FReadNextFeature = nullptr;
  FDeleteFeature = nullptr;
  FWriteTable = nullptr;
  FWriteAssemblyName = nullptr;
  FWriteNextFeature = nullptr;
  FPopMsg = nullptr;
}

void TSxfDllIO::RestoreCurrentFolder() {
  if (FSavedCurrentFolder.isEmpty()) return;
  QDir::setCurrent(FSavedCurrentFolder);
  FSavedCurrentFolder.clear();
}

void TSxfDllIO::Unload() {
  ClearEntryPoints();
  if (FModule) {
    FModule->unload();
    FModule.reset();
  }
  RestoreCurrentFolder();
}

int TSxfDllIO::Open(TSxfOpenParam param) {
  if (!FOpen) return -1;
  const QString current = QDir::currentPath();
  QDir::setCurrent(ZrDocumentsFolder());
  if (FSavedCurrentFolder.isEmpty()) FSavedCurrentFolder = current;
  TSxfTextBuffer fileName, text1, text2, text3, text4;
  if (!fileName.Set(param.FileName()) || !text1.Set(param.Text1) || !text2.Set(param.Text2) ||
      !text3.Set(param.Text3) || !text4.Set(param.Text4))
    return -1;
  return FOpen(fileName.Data(), param.Integer1, param.Real1, param.Real2, param.Real3, param.Integer2,
               param.Integer3, text1.Data(), text2.Data(), text3.Data(), text4.Data());
}

int TSxfDllIO::SetFileVersion(const QString& version) {
  if (!FSetFileVersion) return -1;
  TSxfTextBuffer buffer;
  if (!buffer.Set(version)) return -1;
  return FSetFileVersion(buffer.Data());
}

int TSxfDllIO::WriteTable(TBasicSxfTableObject& entry) {
  if (!FWriteTable) return -1;
  const int result = FWriteTable(entry.TableKind(), entry.RecordData());
  if (result >= 0) entry.SetId(result);
  return result;
}

int TSxfDllIO::WriteAssembly(TBasicSxfAssemblyObject& assembly) {
  if (!FWriteAssemblyName) return -1;
  assembly.PrepareStruct();
  const int result = FWriteAssemblyName(assembly.AssemblyType(), assembly.RecordData());
  if (result >= 0) assembly.SetId(result);
  return result;
}

int TSxfDllIO::WriteFeature(TBasicSxfFeatureObject& feature) {
  if (!FWriteNextFeature) return -1;
  feature.PrepareStruct();
  if (feature.FeatureName() == "POLYLINE" &&
      static_cast<const ZrPolyline_StructDF*>(feature.RecordData())->x.Count < 2)
    return 0;
  QByteArray name = feature.FeatureName();  // NUL-terminated; an empty name passes ""
  const int result = FWriteNextFeature(name.data(), feature.RecordData());
  if (result >= 0) feature.SetId(result);
  return result;
}

int TSxfDllIO::Close() {
  RestoreCurrentFolder();
  if (!FClose) return -1;
  return FClose();
}
