#include "Logfileopen.h"

#include "Bedioreadfile.h"
#include "Bmdiofile.h"
#include "Sitereportfile.h"
#include "ZrMessage.h"
#include "Zrerror.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

QString LowerSuffixOf(const QString& path) { return QFileInfo(path).suffix().toLower(); }

}  // namespace

bool IsLogFileName(const QString& path) {
  const QString suffix = LowerSuffixOf(path);
  return suffix == u"bdf"_s || suffix == u"xml"_s || suffix == u"srd"_s || suffix == u"bmf"_s;
}

QStringList LogFilesOf(const QString& path) {
  if (LowerSuffixOf(path) != u"bmf"_s) return {path};
  QStringList borings;
  if (!GetFileListFromBmf(path, borings)) return {};
  return borings;
}

bool ReadLogFileWithMessage(const QString& path, TBoringLogData& data) {
  // One message per failed file: the program's own, not the reader's as well.
  const bool siteReport = LowerSuffixOf(path) == u"srd"_s;
  ClearErrors();
  SetShowErrorMessage(false);
  const bool read = siteReport ? ReadSiteReportFile(path, data) : ReadBedFile(path, data, false);
  SetShowErrorMessage(true);
  if (read) return true;
  const QString text = siteReport ? path + u"の読み込みか変換に失敗しました"_s
                                  : WithFirstErrorReason(path + u"の読み込みに失敗しました"_s);
  ShowPlatformMessage(text, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
  return false;
}
