// A simplified-log add-on built by the tests: a real shared library exporting the entries of
// the program's add-on interface. One source, several variants chosen by compile definitions:
//   ZR_SADDON_TAG            tag of the lines it appends to $ZR_TEST_ADDON_LOG ("<tag> <event>")
//   ZR_SADDON_NAME / _ID     what get_additional_name reports
//   ZR_SADDON_NO_DRAW        no `draw_column` export (a required one)
//   ZR_SADDON_NO_COLUMNS     neither `get_column_count` nor `get_column_width`
//   ZR_SADDON_ZERO_WIDTH     `calc_width` answers 0
//   ZR_SADDON_NO_TITLE       `get_addon_title` answers 0
//   ZR_SADDON_THROW_UPDATE   `set_update_view` throws
// With its columns it offers two: id + 0 of 800 and id + 1 of calc_width's 1200 (its own width
// answers 0), id + 1 a depth-text column of the data item 0x1200. Read at the call:
//   ZR_TEST_SADDON_SETTING   "1": build_setting adds a member named after the tag
//   ZR_TEST_SADDON_FAIL      the tag of the add-on whose get_setting and build_setting fail

#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "Initadditional.h"
#include "Sborlogaddonif.h"
#include "Zrjson.h"

#define ZR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void Log(const QString& event) {
  const char* path = std::getenv("ZR_TEST_ADDON_LOG");
  if (!path || !*path) return;
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::Append | QIODevice::Text)) return;
  file.write((QStringLiteral(ZR_SADDON_TAG " ") + event + u'\n').toUtf8());
}

bool Env(const char* name, const char* value) {
  const char* given = std::getenv(name);
  return given && QByteArray(given) == QByteArray(value);
}

std::int32_t gShown = 1;
TSBorLogDataAccesserProc gData = nullptr;
TSBorLogUpdateViewProc gUpdate = nullptr;

}  // namespace

ZR_EXPORT std::uint32_t init(std::uint32_t challenge, std::uint32_t check) {
  if (check != AddOnCheckValue(challenge)) return 0;
  return AnswerAddOnChallenge(challenge, static_cast<std::uint8_t>(challenge * 5u + 1u));
}

ZR_EXPORT std::uint8_t get_additional_name(QString* name, std::int32_t* id) {
  *name = QStringLiteral(ZR_SADDON_NAME);
  *id = ZR_SADDON_ID;
  return 1;
}

ZR_EXPORT void on_close() { Log(QStringLiteral("on_close")); }

ZR_EXPORT std::int32_t set_current_data(TBoringLogData* doc) {
  Log(doc ? QStringLiteral("set_current_data doc") : QStringLiteral("set_current_data null"));
  return 1;
}

ZR_EXPORT std::int32_t get_menu() { return 0; }
ZR_EXPORT std::int32_t on_menu(std::int32_t) { return 0; }

ZR_EXPORT std::int32_t show_setting(QWidget* window) {
  Log(window ? QStringLiteral("show_setting window") : QStringLiteral("show_setting null"));
  // What the add-on sees of the logs, and its redraw request.
  if (gData) Log(QStringLiteral("logs %1").arg(gData(-1, nullptr)));
  if (gUpdate) gUpdate();
  return 1;
}

ZR_EXPORT std::int32_t get_setting(TZrJsonArray* addonArray) {
  Log(QStringLiteral("get_setting %1").arg(addonArray ? addonArray->Count() : -1));
  return Env("ZR_TEST_SADDON_FAIL", ZR_SADDON_TAG) ? 0 : 1;
}

ZR_EXPORT std::int32_t build_setting(TZrJsonArray* addonArray) {
  Log(QStringLiteral("build_setting"));
  if (Env("ZR_TEST_SADDON_FAIL", ZR_SADDON_TAG)) return 0;
  if (Env("ZR_TEST_SADDON_SETTING", "1") && addonArray)
    addonArray->Add(NewJsonString(QString(), QStringLiteral(ZR_SADDON_TAG)));
  return 1;
}

ZR_EXPORT std::int32_t get_show() { return gShown; }
ZR_EXPORT std::int32_t set_show(std::int32_t shown) {
  Log(QStringLiteral("set_show %1").arg(shown));
  gShown = shown;
  return 0;
}

ZR_EXPORT std::int32_t calc_width() {
#ifdef ZR_SADDON_ZERO_WIDTH
  return 0;
#else
  return 1200;
#endif
}

#ifndef ZR_SADDON_NO_COLUMNS
ZR_EXPORT std::int32_t get_column_count() { return 2; }
ZR_EXPORT std::int32_t get_column_width(std::int32_t id) { return id == ZR_SADDON_ID ? 800 : 0; }
#endif

ZR_EXPORT std::int32_t is_depth_text_column(std::int32_t id) { return id == ZR_SADDON_ID + 1 ? 1 : 0; }
ZR_EXPORT std::int32_t get_data_id(std::int32_t id) { return id == ZR_SADDON_ID + 1 ? 0x1200 : 0; }

#ifndef ZR_SADDON_NO_DRAW
ZR_EXPORT std::int32_t draw_column(std::int32_t id, TDrawSBorLog* log, std::int32_t width) {
  Log(QStringLiteral("draw_column %1 %2 %3").arg(id).arg(log ? QStringLiteral("log") : QStringLiteral("null")).arg(width));
  return 1;
}
#endif

ZR_EXPORT std::int32_t get_addon_title(char16_t* buffer) {
#ifdef ZR_SADDON_NO_TITLE
  buffer[0] = u'X';  // left behind: the host must not take it
  return 0;
#else
  const QString title = QStringLiteral(ZR_SADDON_TAG "の列");
  for (qsizetype i = 0; i < title.size(); ++i) buffer[i] = title.at(i).unicode();
  return 1;
#endif
}

ZR_EXPORT void set_window_handle(QWidget* window) {
  Log(window ? QStringLiteral("set_window_handle window") : QStringLiteral("set_window_handle null"));
}
ZR_EXPORT void set_data_accesser(TSBorLogDataAccesserProc accesser) {
  gData = accesser;
  Log(QStringLiteral("set_data_accesser"));
}
ZR_EXPORT void set_info_accesser(TSBorLogInfoAccesserProc accesser) {
  Log(QStringLiteral("set_info_accesser %1").arg(accesser ? accesser(1, nullptr) : 0));
}
ZR_EXPORT void set_update_view(TSBorLogUpdateViewProc accesser) {
  gUpdate = accesser;
  Log(QStringLiteral("set_update_view"));
#ifdef ZR_SADDON_THROW_UPDATE
  throw std::runtime_error("set_update_view");
#endif
}
