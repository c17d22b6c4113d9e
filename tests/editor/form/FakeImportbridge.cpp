// A stand-in for the site-report library's date-wise import: the report is any file; the names
// it reports are $ZR_FAKE_IMPORT_SURVEY and $ZR_FAKE_IMPORT_BORING, its two work days
// 2024/04/01 and 2024/04/02, and each day's part holds one daily drilling record of that date.
// $ZR_FAKE_IMPORT_FAIL names the step that fails ("load", "info", "dates" or "import"). Every
// call is appended to the log file named by $ZR_FAKE_REPORTBRIDGE_LOG.
#include <QFile>
#include <QString>

#include <cstdint>

#define ZR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
QString Survey;
QString Boring;
QString Dates;
QString Depths;
QString Part;

void Log(const QString& line) {
  QFile log(qEnvironmentVariable("ZR_FAKE_REPORTBRIDGE_LOG"));
  if (log.fileName().isEmpty() || !log.open(QIODevice::Append)) return;
  log.write((line + u'\n').toUtf8());
}

bool Fails(const char* step) { return qEnvironmentVariable("ZR_FAKE_IMPORT_FAIL") == QLatin1String(step); }
const char16_t* Utf16(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }
}  // namespace

ZR_EXPORT std::int32_t load_for_import(const char16_t* path) {
  Log(QStringLiteral("load ") + QString::fromUtf16(path));
  return Fails("load") ? 0 : 1;
}

ZR_EXPORT std::int32_t get_srd_info(const char16_t** survey, const char16_t** boring) {
  Log(QStringLiteral("info"));
  if (Fails("info")) return 0;
  Survey = qEnvironmentVariable("ZR_FAKE_IMPORT_SURVEY");
  Boring = qEnvironmentVariable("ZR_FAKE_IMPORT_BORING");
  *survey = Utf16(Survey);
  *boring = Utf16(Boring);
  return 1;
}

ZR_EXPORT std::int32_t get_date_depths(const char16_t** dates, const char16_t** depths) {
  Log(QStringLiteral("dates"));
  if (Fails("dates")) return 0;
  Dates = QStringLiteral("2024/04/01\r\n2024/04/02\r\n");
  Depths = QStringLiteral("5.00\r\n10.00\r\n");
  *dates = Utf16(Dates);
  *depths = Utf16(Depths);
  return 1;
}

ZR_EXPORT std::int32_t import_srd_date(const char16_t* date, const char16_t** part) {
  const QString day = QString::fromUtf16(date);
  Log(QStringLiteral("import ") + day);
  if (Fails("import")) return 0;
  QString iso = day;
  iso.replace(u'/', u'-');
  Part = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n"
                        "<!DOCTYPE ボーリング情報 SYSTEM \"ZRBED0100.DTD\">\r\n"
                        "<ボーリング情報 DTD_version=\"4.00\" expand=\"true\" version=\"1\" agency=\"Mlit\">\r\n"
                        "<標題情報/>\r\n"
                        "</ボーリング情報>\r\n");
  Q_UNUSED(iso);
  *part = Utf16(Part);
  return 1;
}

ZR_EXPORT void flush_xml_text() { Log(QStringLiteral("flush")); }
