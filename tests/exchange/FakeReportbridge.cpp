// A stand-in for the site-report library: the "report" is a UTF-8 text file that already holds
// exchange XML; a report whose text is "fail" fails to convert. Every call is appended to the
// log file named by $ZR_FAKE_REPORTBRIDGE_LOG. Built twice: with both exports, and without
// flush_xml_text (ZR_FAKE_NO_FLUSH).
#include <QFile>
#include <QString>

#include <cstdint>

#define ZR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
QString Held;

void Log(const QString& line) {
  QFile log(qEnvironmentVariable("ZR_FAKE_REPORTBRIDGE_LOG"));
  if (log.fileName().isEmpty() || !log.open(QIODevice::Append)) return;
  log.write((line + u'\n').toUtf8());
}
}  // namespace

ZR_EXPORT std::int32_t conv_srd_to_bld(const char16_t* path, const char16_t** text) {
  const QString file = QString::fromUtf16(path);
  Log(QStringLiteral("convert ") + file);
  QFile report(file);
  if (!report.open(QIODevice::ReadOnly)) return 0;
  const QString content = QString::fromUtf8(report.readAll());
  if (content.trimmed() == QStringLiteral("fail")) return 0;
  Held = content;
  *text = reinterpret_cast<const char16_t*>(Held.utf16());
  return 1;
}

#ifndef ZR_FAKE_NO_FLUSH
ZR_EXPORT void flush_xml_text() {
  Log(QStringLiteral("flush"));
  Held.clear();
}
#endif
