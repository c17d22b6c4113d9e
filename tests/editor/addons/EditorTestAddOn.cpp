// An editor add-on built by the tests: a real shared library exporting every entry of the
// editor's add-on interface. One source, several variants chosen by compile definitions:
//   ZR_EADDON_TAG             tag of the lines it appends to $ZR_TEST_ADDON_LOG ("<tag> <event>")
//   ZR_EADDON_NAME / _ID      what get_additional_name reports
//   ZR_EADDON_NO_BUILD        no `build_setting` export (a required one)
//   ZR_EADDON_NO_UPDATE       no `data_update` export
//   ZR_EADDON_NO_ACCESSER     no `set_data_accesser` export
//   ZR_EADDON_THROW_WINDOW    `set_window_handle` throws
//   ZR_EADDON_BAD_ANSWER      answers the challenge wrongly
// Documents are logged by address ("set_current_data 0x..."). What some exports do is read
// from the environment at the call:
//   ZR_TEST_EADDON_MENUS        the add-on menus it adds one item under, by objectName,
//                               separated by commas (else "mfAddon,mAddon"); the item under
//                               the k-th of them (from 0) has the tag id + k + 1
//   ZR_TEST_EADDON_MENU_RESULT  what on_menu answers (else 0)
//   ZR_TEST_EADDON_CHANGE       a survey name on_menu writes into the document it holds

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "Boringlogdata.h"
#include "Dirivazavaddonif.h"
#include "Initadditional.h"

#define ZR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void Log(const QString& event) {
  const char* path = std::getenv("ZR_TEST_ADDON_LOG");
  if (!path || !*path) return;
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::Append | QIODevice::Text)) return;
  file.write((QStringLiteral(ZR_EADDON_TAG " ") + event + u'\n').toUtf8());
}

QString Env(const char* name, const QString& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? QString::fromUtf8(value) : fallback;
}

QString Address(const void* p) { return QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(p), 0, 16); }

TBoringLogData* gDocument = nullptr;

}  // namespace

ZR_EXPORT std::uint32_t init(std::uint32_t challenge, std::uint32_t check) {
  if (check != AddOnCheckValue(challenge)) return 0;
  std::uint32_t answer = AnswerAddOnChallenge(challenge, static_cast<std::uint8_t>(challenge * 5u + 1u));
#ifdef ZR_EADDON_BAD_ANSWER
  answer ^= 0x00010000u;
#endif
  return answer;
}

ZR_EXPORT std::uint8_t get_additional_name(QString* name, std::int32_t* id) {
  *name = QStringLiteral(ZR_EADDON_NAME);
  *id = ZR_EADDON_ID;
  return 1;
}

ZR_EXPORT void on_close() { Log(QStringLiteral("on_close")); }

ZR_EXPORT void set_current_data(TBoringLogData* doc) {
  gDocument = doc;
  Log(QStringLiteral("set_current_data ") + Address(doc));
}

ZR_EXPORT std::int32_t get_menu(QMenuBar* menu, TAddAddonMenuItemProc addItem, std::int32_t id) {
  Log(QStringLiteral("get_menu %1").arg(id));
  if (!menu) return 0;
  const QStringList parents = Env("ZR_TEST_EADDON_MENUS", QStringLiteral("mfAddon,mAddon")).split(u',');
  for (qsizetype k = 0; k < parents.size(); ++k) {
    auto* parent = menu->findChild<QMenu*>(parents[k]);
    QAction* item = nullptr;
    if (!parent || !addItem(parent, &item) || !item) continue;
    item->setText(QStringLiteral(ZR_EADDON_TAG " の処理%1").arg(k + 1));
    item->setData(id + static_cast<int>(k) + 1);
  }
  return 1;
}

ZR_EXPORT std::int32_t on_menu(QAction* item) {
  const int tag = item ? item->data().toInt() : -1;
  Log(QStringLiteral("on_menu %1 %2 ").arg(tag).arg(tag & 0xFF) + Address(gDocument));
  const QString change = Env("ZR_TEST_EADDON_CHANGE", QString());
  if (!change.isEmpty() && gDocument) gDocument->Info.SurveyName = change;
  return Env("ZR_TEST_EADDON_MENU_RESULT", QStringLiteral("0")).toInt();
}

ZR_EXPORT void show_setting() { Log(QStringLiteral("show_setting")); }

ZR_EXPORT std::int32_t get_setting() {
  Log(QStringLiteral("get_setting"));
  return 1;
}

#ifndef ZR_EADDON_NO_BUILD
ZR_EXPORT std::int32_t build_setting() {
  Log(QStringLiteral("build_setting"));
  return 1;
}
#endif

#ifndef ZR_EADDON_NO_UPDATE
ZR_EXPORT void data_update() { Log(QStringLiteral("data_update")); }
#endif

ZR_EXPORT void set_window_handle(QObject* window) {
  Log(QStringLiteral("set_window_handle ") + Address(window));
#ifdef ZR_EADDON_THROW_WINDOW
  throw std::runtime_error("no window for this add-on");
#endif
}

#ifndef ZR_EADDON_NO_ACCESSER
ZR_EXPORT void set_data_accesser(TAddonDataAccessorProc accessor) {
  Log(QStringLiteral("set_data_accesser ") + Address(reinterpret_cast<const void*>(accessor)));
}
#endif
