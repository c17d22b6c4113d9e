// The layout's own files. The first byte chooses the reader, the rest is the file's content,
// written to a scratch file that the reader loads.
#include "Basicboringlogappsetting.h"
#include "Boringlogsettinglistmanager.h"
#include "Boringsymbol.h"
#include "Labotestutil.h"
#include "Logviewersettingdata.h"
#include "Zrerror.h"
#include "Zrjson.h"

#include <QFile>

#include <cstdlib>
#include <memory>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"

namespace {

// A symbol set file, appended to a list that already holds an entry: a refused file must
// leave that list exactly as it was.
void LoadSymbolSet(const std::uint8_t* data, std::size_t size) {
  const TBoringSymbolList before = {TBoringSymbol(QStringLiteral("T"), QStringLiteral("before"))};
  TBoringSymbolList list = before;
  const bool loaded = LoadBoringSymbolSet(FuzzScratchFile(QStringLiteral("set.vlvsym"), data, size), list);
  if (!loaded && list != before) std::abort();
  if (list.size() < before.size() || list.front() != before.front()) std::abort();
}

// The two laboratory-test name sets, the same way.
void LoadShortTextSet(const std::uint8_t* data, std::size_t size) {
  const TLaboShortTextList before = {TLaboShortText(QStringLiteral("S"), QStringLiteral("before"))};
  TLaboShortTextList list = before;
  const bool loaded = LoadLaboShortTextSet(FuzzScratchFile(QStringLiteral("set.vlvlsnset"), data, size), list);
  if (!loaded && list != before) std::abort();
  if (list.size() < before.size() || list.front() != before.front()) std::abort();
}

void LoadCombineTextSet(const std::uint8_t* data, std::size_t size) {
  TLaboCombineTextList before(1);
  before.front().combine_name = QStringLiteral("before");
  before.front().originals = {QStringLiteral("A"), QStringLiteral("B")};
  TLaboCombineTextList list = before;
  const bool loaded = LoadLaboCombineTextSet(FuzzScratchFile(QStringLiteral("set.vlvlcnset"), data, size), list);
  if (!loaded && list != before) std::abort();
  if (list.size() < before.size() || list.front() != before.front()) std::abort();
}

// A setting store on a scratch home, made once: the list manager's folder is its data folder.
TBoringLogSettingListManager& ScratchListManager() {
  static TBoringLogSettingListManager* manager = [] {
    const QString root = FuzzScratchParent().filePath(QStringLiteral("zrfuzz-layout-%1").arg(getpid()));
    for (const auto& [name, sub] : {std::pair{"HOME", "/home"}, std::pair{"XDG_CONFIG_HOME", "/home/.config"},
                                    std::pair{"XDG_DATA_HOME", "/home/.local/share"},
                                    std::pair{"ZR_REGISTRY_HKCU", "/hkcu"}, std::pair{"ZR_REGISTRY_HKLM", "/hklm"}}) {
      QDir().mkpath(root + QString::fromLatin1(sub));
      setenv(name, (root + QString::fromLatin1(sub)).toLocal8Bit().constData(), 1);
    }
    FuzzQuiet();
    static TBoringLogSetting store;
    auto* made = new TBoringLogSettingListManager;
    made->Init(QStringLiteral("LogViewer"), QStringLiteral("setting_list.vblset"), QStringLiteral(".bls"),
               QStringLiteral("*.bls"), &TLogViewerSettingData::IsLayoutFile);
    return made;
  }();
  return *manager;
}

// A prepared layout: a refused file must leave it exactly as it was, and nothing is thrown.
void ReadLayout(const std::uint8_t* data, std::size_t size, bool titled) {
  ScratchListManager();
  TLogViewerSettingData before;
  before.scale = 250;
  before.title = QStringLiteral("before");
  TLogViewerSettingData layout = before;
  const QString path = FuzzScratchFile(QStringLiteral("layout.vblset"), data, size);
  const bool read = titled ? layout.ReadTitle(path) : layout.ReadJson(path);
  if (!read && !(layout == before)) std::abort();
  if (read && layout.scale <= 0) std::abort();
}

void ReadWorkingLayout(const std::uint8_t* data, std::size_t size) { ReadLayout(data, size, false); }
void ReadSavedLayout(const std::uint8_t* data, std::size_t size) { ReadLayout(data, size, true); }

// The input as the list file, then as a saved layout beside it.
void LoadSettingList(const std::uint8_t* data, std::size_t size) {
  TBoringLogSettingListManager& manager = ScratchListManager();
  QFile::remove(manager.SettingFolder + QStringLiteral("/a.bls"));
  QFile file(manager.ListFilePath);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(reinterpret_cast<const char*>(data), qint64(size));
  file.close();
  TZrJsonObject json;
  manager.LoadList(json);
  manager.SetPublicPath(QStringLiteral("/shared"));
}

void UpdateSettingList(const std::uint8_t* data, std::size_t size) {
  TBoringLogSettingListManager& manager = ScratchListManager();
  QFile file(manager.SettingFolder + QStringLiteral("/a.bls"));
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(reinterpret_cast<const char*>(data), qint64(size));
  file.close();
  manager.UpdateList();
  manager.AddEntry(QStringLiteral("a"), QStringLiteral("t"), QStringLiteral("d"));
  TZrJsonObject json;
  if (!manager.LoadList(json)) std::abort();
}

using TReader = void (*)(const std::uint8_t*, std::size_t);

// Readers in the order of their selector byte; later readers are appended.
constexpr TReader kReaders[] = {
    LoadSymbolSet,
    LoadShortTextSet,
    LoadCombineTextSet,
    ReadWorkingLayout,
    ReadSavedLayout,
    LoadSettingList,
    UpdateSettingList,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetShowErrorMessage(false);
  ClearErrors();
  if (size == 0) return 0;
  constexpr std::size_t count = sizeof(kReaders) / sizeof(kReaders[0]);
  kReaders[data[0] % count](data + 1, size - 1);
  ClearErrors();
  return 0;
}
