// A viewer add-on built by the tests: a real shared library exporting every entry of the
// viewer's add-on interface. One source, several variants chosen by compile definitions:
//   ZR_VADDON_TAG           tag of the lines it appends to $ZR_TEST_ADDON_LOG ("<tag> <event>")
//   ZR_VADDON_NAME / _ID    what get_additional_name reports
//   ZR_VADDON_NO_DRAW       no `draw_column` export (a required one)
//   ZR_VADDON_THROW_UPDATE  `set_update_view` throws
//   ZR_VADDON_BAD_ANSWER    answers the challenge wrongly
// It offers three columns: index 0 and 1 after the built-in column of ordinal 3, index 1 a
// depth-text column, index 2 not offered. Its one menu item goes under "mAddon" with the id
// base + 1. Its column bodies and headers draw a line and a text on the page drawer and leave
// another font behind; the depth-text column shows the data item 0x1200 (the first data kind
// of the data add-on of tests/foundation/addons). What some exports answer is read from the environment at the call:
//   ZR_TEST_VADDON_PLACE        the position get_column gives (else as above)
//   ZR_TEST_VADDON_MENU_RESULT  what on_menu answers (else 0)
//   ZR_TEST_VADDON_SETTING      "1": build_setting appends a member to the "Addon" array
//   ZR_TEST_VADDON_RANGE        "1": on_menu shows the depth-range frame over 2 m to 3 m

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "Basicdataobject.h"
#include "Drawlog.h"
#include "Initadditional.h"
#include "Logvieweraddonif.h"
#include "ZrDrawIF.h"
#include "Zrjson.h"

#define ZR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void Log(const QString& event) {
  const char* path = std::getenv("ZR_TEST_ADDON_LOG");
  if (!path || !*path) return;
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::Append | QIODevice::Text)) return;
  file.write((QStringLiteral(ZR_VADDON_TAG " ") + event + u'\n').toUtf8());
}

int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

TAddonDepthRangeAccesserProc gDepthRange = nullptr;
std::int32_t gBase = 0;

}  // namespace

ZR_EXPORT std::uint32_t init(std::uint32_t challenge, std::uint32_t check) {
  if (check != AddOnCheckValue(challenge)) return 0;
  std::uint32_t answer = AnswerAddOnChallenge(challenge, static_cast<std::uint8_t>(challenge * 5u + 1u));
#ifdef ZR_VADDON_BAD_ANSWER
  answer ^= 0x00010000u;
#endif
  return answer;
}

ZR_EXPORT std::uint8_t get_additional_name(QString* name, std::int32_t* id) {
  *name = QStringLiteral(ZR_VADDON_NAME);
  *id = ZR_VADDON_ID;
  gBase = ZR_VADDON_ID;
  return 1;
}

ZR_EXPORT void on_close() { Log(QStringLiteral("on_close")); }

ZR_EXPORT void set_current_data(TBoringLogData* doc) {
  Log(doc ? QStringLiteral("set_current_data doc") : QStringLiteral("set_current_data null"));
}

ZR_EXPORT void get_menu(QMenuBar* menu, TAddAddonMenuItemProc addItem, std::int32_t idBase) {
  Log(QStringLiteral("get_menu %1").arg(idBase));
  auto* parent = menu ? menu->findChild<QAction*>(QStringLiteral("mAddon")) : nullptr;
  QAction* item = nullptr;
  if (!parent || !addItem(parent, &item) || !item) return;
  item->setText(QStringLiteral(ZR_VADDON_TAG " の深度範囲"));
  item->setData(idBase + 1);
}

ZR_EXPORT std::int32_t on_menu(QAction* item) {
  Log(QStringLiteral("on_menu %1").arg(item ? item->data().toInt() : -1));
  if (EnvInt("ZR_TEST_VADDON_RANGE", 0) == 1 && gDepthRange) {
    TDepth top(200000), bottom(300000);
    gDepthRange(1, &top, &bottom);
  }
  return EnvInt("ZR_TEST_VADDON_MENU_RESULT", 0);
}

ZR_EXPORT void show_setting() { Log(QStringLiteral("show_setting")); }

ZR_EXPORT std::int32_t get_setting(TZrJsonArray* addonArray) {
  Log(QStringLiteral("get_setting %1").arg(addonArray ? addonArray->Count() : -1));
  return 1;
}

ZR_EXPORT std::int32_t build_setting(TZrJsonArray* addonArray) {
  Log(QStringLiteral("build_setting"));
  if (EnvInt("ZR_TEST_VADDON_SETTING", 0) == 1 && addonArray)
    addonArray->Add(NewJsonString(QString(), QStringLiteral(ZR_VADDON_TAG)));
  return 1;
}

ZR_EXPORT void get_column(std::int32_t id, TAddonColumnRecord* record) {
  const int index = id - gBase;
  Log(QStringLiteral("get_column %1").arg(id));
  record->InsertPos = EnvInt("ZR_TEST_VADDON_PLACE", index < 2 ? 3 : -1);
  record->Name = QStringLiteral(ZR_VADDON_TAG "列%1").arg(index);
  record->Width210 = 1000;
  record->Width297 = 1500;
}

ZR_EXPORT std::int32_t get_column_count() { return 3; }

// A line along the cell's top and a text below it, then a font of its own left behind.
void DrawMark(TDrawLog* log, std::int32_t width, int y, const QString& text) {
  if (!log || !log->Facade) return;
  TZrDrawIF& f = *log->Facade;
  f.MoveTo(0, y);
  f.LineTo(width, y);
  f.DrawString(width / 2, y + 300, 18, text);
  f.SetStandardFont(2);
  f.SetFontSizePt(20);
  f.SetFontWidthRatio(50);
}

ZR_EXPORT std::int32_t draw_column_header(std::int32_t id, TDrawLog* log, std::int32_t width) {
  Log(QStringLiteral("draw_column_header %1 %2").arg(id).arg(width));
  DrawMark(log, width, 100, QStringLiteral("見出%1").arg(id));
  return 1;
}

#ifndef ZR_VADDON_NO_DRAW
ZR_EXPORT std::int32_t draw_column(std::int32_t id, TDrawLog* log, std::int32_t width) {
  Log(QStringLiteral("draw_column %1 %2").arg(id).arg(width));
  DrawMark(log, width, 500, QStringLiteral("本体%1").arg(id));
  return 1;
}
#endif

ZR_EXPORT void on_tab_change() { Log(QStringLiteral("on_tab_change")); }

ZR_EXPORT std::int32_t is_depth_text_column(std::int32_t id) { return id - gBase == 1 ? 1 : 0; }

ZR_EXPORT std::int32_t get_data_id(std::int32_t id) { return id - gBase == 1 ? 0x1200 : 0; }

ZR_EXPORT std::int32_t legend2(std::int32_t, TDrawLog*, std::int32_t, std::int32_t) { return 0; }

ZR_EXPORT std::int32_t get_legend_size(std::int32_t, TDrawLog*, TAddonLegendSize*) { return 0; }

ZR_EXPORT void set_window_handle(QObject* window) {
  Log(window ? QStringLiteral("set_window_handle window") : QStringLiteral("set_window_handle null"));
}
ZR_EXPORT void set_data_accesser(TAddonDataAccesserProc) { Log(QStringLiteral("set_data_accesser")); }
ZR_EXPORT void set_info_accesser(TAddonInfoAccesserProc) { Log(QStringLiteral("set_info_accesser")); }
ZR_EXPORT void set_get_column_accesser(TAddonColumnNameAccesserProc) { Log(QStringLiteral("set_get_column_accesser")); }
ZR_EXPORT void set_depth_range_accesser(TAddonDepthRangeAccesserProc accesser) {
  gDepthRange = accesser;
  Log(QStringLiteral("set_depth_range_accesser"));
}
ZR_EXPORT void set_output_language_accesser(TAddonOutputLanguageProc) {
  Log(QStringLiteral("set_output_language_accesser"));
}
ZR_EXPORT void set_update_view(TAddonUpdateViewProc) {
  Log(QStringLiteral("set_update_view"));
#ifdef ZR_VADDON_THROW_UPDATE
  throw std::runtime_error("set_update_view");
#endif
}

ZR_EXPORT void close_modeless(std::int32_t id) { Log(QStringLiteral("close_modeless %1").arg(id)); }

ZR_EXPORT void on_depth_select(TDepth* depth) { Log(QStringLiteral("on_depth_select %1").arg(depth->GetValue())); }
