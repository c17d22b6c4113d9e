#include "Srdtoaccif.h"

#include <QDir>
#include <QFileInfo>

#include <cstdint>
#include <utility>
#include <vector>

#include "Accumulatedata.h"
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Sitereportfile.h"
#include "Sitereporttakeoff.h"
#include "ZrMessage.h"
#include "Zrxmldata.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using TConvSrdToAcc = std::int32_t (*)(const char16_t* path, const char16_t** bed, const char16_t** takeoff);
using TFlushXmlText = void (*)();

// The diameter a hole section of a site report gets: the report gives none.
constexpr std::int32_t kDefaultPoreSize = 66;

QString Copy(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }

// The rows of a take-off container as records of the item type; rows without a test name are
// left out. The upper depth keeps the item's own default without st_depth.
template <typename TItem>
std::vector<TItem> TakeoffItems(const std::vector<reportbridge::TTakeoffXmlItem>& rows) {
  std::vector<TItem> items;
  for (const reportbridge::TTakeoffXmlItem& row : rows) {
    if (!row.TestName) continue;
    TItem item;
    item.Text = *row.TestName;
    if (row.StDepth) item.UpperDepth = TDepth(*row.StDepth);
    if (row.EdDepth) item.Depth = TDepth(*row.EdDepth);
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

bool ConvertSiteReportForTakeoff(const QString& path, QString& bedXml, QString& takeoffXml) {
  if (!QFileInfo(path).isFile()) return false;
  TSiteReportHandle handle;
  if (!handle.Load()) return false;
  const auto convert = reinterpret_cast<TConvSrdToAcc>(handle.Resolve("conv_srd_to_acc"));
  const auto flush = reinterpret_cast<TFlushXmlText>(handle.Resolve("flush_xml_text"));
  if (!convert || !flush) return false;
  const QString nativePath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  const char16_t* bed = nullptr;
  const char16_t* takeoff = nullptr;
  const bool converted = convert(reinterpret_cast<const char16_t*>(nativePath.utf16()), &bed, &takeoff) != 0;
  QString bedCopy;
  QString takeoffCopy;
  if (converted) {
    bedCopy = Copy(bed);
    takeoffCopy = Copy(takeoff);
  }
  // Flushes the library's texts and unloads it, whether or not the conversion succeeded.
  handle.Free();
  if (!converted) return false;
  bedXml = std::move(bedCopy);
  takeoffXml = std::move(takeoffCopy);
  return true;
}

bool ReadTakeoffXml(const QString& text, TAccumulateData& data) {
  reportbridge::TTakeoffXmlRecord read;
  if (!reportbridge::ReadTakeoffText(text, read)) return false;

  std::vector<TAccumulateBoring> borings;
  if (read.HasBorings) {
    if (!data.borings.empty()) borings.push_back(data.borings.front());
    for (const std::optional<QString>& bottom : read.BoringBottoms) {
      TAccumulateBoring boring;
      boring.Value = static_cast<std::int32_t>(borings.size());
      boring.is_all_core = false;
      if (bottom) {
        boring.Depth = TDepth(*bottom);
        TDepthIntObject pore;
        pore.Depth = boring.Depth;
        pore.Value = kDefaultPoreSize;
        boring.pore_sizes.push_back(pore);
      }
      borings.push_back(std::move(boring));
    }
  }
  std::vector<TAccumulateSiteTest> tests;
  if (read.HasSiteTests) tests = TakeoffItems<TAccumulateSiteTest>(read.SiteTests);
  std::vector<TAccumulateSampling> samplings;
  if (read.HasSamplings) samplings = TakeoffItems<TAccumulateSampling>(read.Samplings);

  if (read.HasBorings) data.borings = std::move(borings);
  if (read.HasSiteTests) data.site_tests = std::move(tests);
  if (read.HasSamplings) data.samplings = std::move(samplings);
  return true;
}

bool ReadTakeoffXmlText(const QString& text, TAccumulateData& data) {
  const QString copy = text;
  return ReadTakeoffXml(copy, data);
}

QString GetBoringNameOfBedText(const QString& text) {
  const QString open = u"<ボーリング名>"_s;
  const qsizetype start = text.indexOf(open);
  if (start < 0) return QString();
  const qsizetype first = start + open.size();
  const qsizetype end = text.indexOf(u"</"_s, first);
  if (end < 0) return QString();
  // The text stands as the file has it; the record keeps the name itself.
  return XmlUnescape(text.mid(first, end - first));
}

bool ReadSiteReportBoringLog(const QString& path, TBoringLogData& data) { return ReadSiteReportFile(path, data); }

bool ReadSiteReportWithTakeoff(const QString& path, TBoringLogData& data, QString& takeoffXml) {
  QString bedXml;
  QString takeoff;
  if (!ConvertSiteReportForTakeoff(path, bedXml, takeoff)) return false;
  takeoffXml = takeoff;
  return ReadBedText(bedXml, data);
}

bool ImportSiteReportTakeoff(const QString& path, TAccumulateData& data) {
  QString bedXml;
  QString takeoffXml;
  if (!ConvertSiteReportForTakeoff(path, bedXml, takeoffXml)) return false;
  if (GetBoringNameOfBedText(bedXml) != data.boring) {
    const int answer = ShowPlatformMessage(u"孔名が異なりますがインポートを続行しますか?"_s, QString(),
                                           TZrMsgButtons::YesNo, TZrMsgIcon::Question);
    if (answer != ZrMsgYes) return false;
  }
  return ReadTakeoffXml(takeoffXml, data);
}
