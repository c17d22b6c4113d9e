#include "Sitereportfile.h"

#include "Bedioreadfile.h"
#include "ZrKnownFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstdint>

namespace {
using TConvSrdToBld = std::int32_t (*)(const char16_t* path, const char16_t** text);
using TFlushXmlText = void (*)();
}  // namespace

bool ReadSiteReportFile(const QString& path, TBoringLogData& data) {
  if (!QFileInfo(path).isFile()) return false;
  const QString libraryPath = QDir(ZrProgramFolder()).filePath(QString::fromUtf16(kReportbridgeLibrary));
  if (!QFileInfo(libraryPath).isFile()) return false;
  QLibrary library(QFileInfo(libraryPath).absoluteFilePath());
  if (!library.load()) return false;
  const auto convert = reinterpret_cast<TConvSrdToBld>(library.resolve("conv_srd_to_bld"));
  const auto flush = reinterpret_cast<TFlushXmlText>(library.resolve("flush_xml_text"));
  if (!convert || !flush) {
    library.unload();
    return false;
  }
  const QString nativePath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  const char16_t* text = nullptr;
  const std::int32_t converted = convert(reinterpret_cast<const char16_t*>(nativePath.utf16()), &text);
  const QString xml = (converted != 0 && text) ? QString::fromUtf16(text) : QString();
  flush();
  library.unload();
  if (converted == 0 || !text) return false;
  return ReadBedText(xml, data);
}
