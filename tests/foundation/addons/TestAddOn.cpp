// A data add-on built by the tests. One source, several variants chosen by compile definitions:
//   ZR_ADDON_TAG          tag of the lines it appends to $ZR_TEST_ADDON_LOG ("<tag> <event>")
//   ZR_ADDON_NAME / _ID   what get_additional_name reports
//   ZR_ADDON_NO_INIT      no `init` export
//   ZR_ADDON_BAD_ANSWER   answers the challenge with bits 16-23 wrong
//   ZR_ADDON_NO_BUILD     no `build` export
//   ZR_ADDON_THROW_NAME   get_additional_name throws
//   ZR_ADDON_THROW_START  the constructor of one of its objects throws while it is loaded
// It declares three data kinds and gives no name for index 1, so its kinds are
// "ZrTestKindA" and "ZrTestKindC".
//
// A data object keeps a note and (depth, text) pairs, read from and written to its element as
//   <ZrTestKindA note="..."><pair depth="150000">text</pair>...</ZrTestKindA>
// The depth of a pair is a scaled integer, or "keep" (leave the host's depth alone), "fail"
// (the pair fails) or "throw" (the export throws). The text "#fill" fills the whole buffer
// without a terminating zero. An element with throw="1" makes `get` throw.

#include <QFile>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "Additionaldatamanager.h"
#include "Basicdataobject.h"
#include "Initadditional.h"
#include "Zrxmldata.h"

#define ZR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void Log(const QString& event) {
  const char* path = std::getenv("ZR_TEST_ADDON_LOG");
  if (!path || !*path) return;
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::Append | QIODevice::Text)) return;
  file.write((QStringLiteral(ZR_ADDON_TAG " ") + event + u'\n').toUtf8());
}

const QString kKindNames[3] = {QStringLiteral("ZrTestKindA"), QString(), QStringLiteral("ZrTestKindC")};

class TTestAddOnData : public TAdditionalData {
 public:
  TTestAddOnData(const QString& name, std::int32_t id) : FName(name), FId(id) {}
  ~TTestAddOnData() override = default;

  QString GetName() const override { return FName; }
  std::int32_t GetId() const override { return FId; }
  TZrModuleHandle GetModule() const override { return FModule; }
  void SetModule(TZrModuleHandle module) override { FModule = module; }

  struct TPair {
    QString Depth;
    QString Text;
  };
  QString Note;
  QList<TPair> Pairs;

 private:
  QString FName;
  std::int32_t FId;
  TZrModuleHandle FModule = nullptr;
};

TTestAddOnData* Cast(TAdditionalData* data) { return static_cast<TTestAddOnData*>(data); }

// The objects handed out and not yet destroyed; the add-on frees what is left when it closes.
// A namespace-scope object is built when the library is loaded, so at program exit it is
// destroyed only after the host has closed the add-on (a function-local static built later
// would already be gone by then).
QList<TTestAddOnData*> gLiveObjects;
QList<TTestAddOnData*>& LiveObjects() { return gLiveObjects; }

#ifdef ZR_ADDON_THROW_START
struct TThrowingStart {
  TThrowingStart() { throw std::runtime_error("start"); }
};
TThrowingStart gThrowingStart;
#endif

}  // namespace

#ifndef ZR_ADDON_NO_INIT
ZR_EXPORT std::uint32_t init(std::uint32_t challenge, std::uint32_t check) {
  Log(QStringLiteral("init"));
  if (check != AddOnCheckValue(challenge)) return 0;  // not our host
  std::uint32_t answer = AnswerAddOnChallenge(challenge, static_cast<std::uint8_t>(challenge * 7u + 3u));
#ifdef ZR_ADDON_BAD_ANSWER
  answer ^= 0x00010000u;
#endif
  return answer;
}
#endif

ZR_EXPORT std::uint8_t get_additional_name(QString* name, std::int32_t* id) {
  Log(QStringLiteral("name"));
#ifdef ZR_ADDON_THROW_NAME
  throw std::runtime_error("name");
#endif
  *name = QStringLiteral(ZR_ADDON_NAME);
  *id = ZR_ADDON_ID;
  return 1;
}

ZR_EXPORT void on_close() {
  Log(QStringLiteral("close"));
  const QList<TTestAddOnData*> left = std::exchange(LiveObjects(), {});
  if (!left.isEmpty()) Log(QStringLiteral("orphans %1").arg(left.size()));
  for (TTestAddOnData* d : left) delete d;
}

ZR_EXPORT std::int32_t get_data_count() { return 3; }

ZR_EXPORT std::uint8_t get_data_name(std::int32_t index, QString* name) {
  if (index < 0 || index > 2 || kKindNames[index].isEmpty()) return 0;
  *name = kKindNames[index];
  return 1;
}

ZR_EXPORT std::int32_t get(TZrXmlNode* element, TAdditionalData* data) {
  if (element->Attribute.GetValue(QStringLiteral("throw")) == QStringLiteral("1")) throw std::runtime_error("get");
  TTestAddOnData* d = Cast(data);
  d->Note = element->Attribute.GetValue(QStringLiteral("note"));
  d->Pairs.clear();
  for (const TZrXmlNodePtr& child : element->Children) {
    if (child->Name != QStringLiteral("pair")) continue;
    d->Pairs.append({child->Attribute.GetValue(QStringLiteral("depth")), child->Text});
  }
  Log(QStringLiteral("get ") + d->GetName());
  return 1;
}

#ifndef ZR_ADDON_NO_BUILD
ZR_EXPORT std::int32_t build(TZrXmlNode* element, TAdditionalData* data) {
  TTestAddOnData* d = Cast(data);
  element->Attribute.SetValue(QStringLiteral("note"), d->Note);
  for (const auto& pair : d->Pairs) {
    TZrXmlNode* child = element->AddChild(QStringLiteral("pair"));
    child->Attribute.SetValue(QStringLiteral("depth"), pair.Depth);
    child->Text = pair.Text;
  }
  Log(QStringLiteral("build ") + d->GetName());
  return 1;
}
#endif

ZR_EXPORT std::int32_t create_data(std::int32_t id, TAdditionalData** data) {
  const std::int32_t j = id - ZR_ADDON_ID;
  if (j < 0 || j > 1) return -1;
  auto* created = new TTestAddOnData(j == 0 ? kKindNames[0] : kKindNames[2], id);
  LiveObjects().append(created);
  *data = created;
  Log(QStringLiteral("create %1").arg(id));
  return id;
}

ZR_EXPORT std::int32_t destroy_data(TAdditionalData** data) {
  Log(QStringLiteral("destroy ") + (*data)->GetName());
  LiveObjects().removeOne(Cast(*data));
  delete Cast(*data);
  *data = nullptr;
  return 0;
}

ZR_EXPORT std::int32_t is_depth_text(std::uint32_t value) { return value == 7 ? 1 : (value == 8 ? 2 : 0); }

ZR_EXPORT std::int32_t get_depth_text_count(TAdditionalData* data, std::int32_t flag) {
  Log(QStringLiteral("count %1").arg(flag));
  return static_cast<std::int32_t>(Cast(data)->Pairs.size());
}

ZR_EXPORT std::int32_t get_depth_text(TAdditionalData* data, std::int32_t /*flag*/, std::int32_t index,
                                      TDepth* depth, char16_t* buffer, std::int32_t capacity) {
  Log(QStringLiteral("depthtext %1 %2").arg(index).arg(capacity));
  const TTestAddOnData* d = Cast(data);
  if (index < 0 || index >= d->Pairs.size()) return -1;
  const auto& pair = d->Pairs[index];
  if (pair.Depth == QStringLiteral("fail")) return -1;
  if (pair.Depth == QStringLiteral("throw")) throw std::runtime_error("depth text");
  if (pair.Text == QStringLiteral("#fill")) {
    for (std::int32_t i = 0; i < capacity; ++i) buffer[i] = u'x';
    return 0;
  }
  const std::int32_t needed = static_cast<std::int32_t>(pair.Text.size()) + 1;
  if (capacity < needed) return needed;
  if (pair.Depth != QStringLiteral("keep")) depth->SetRawValue(pair.Depth.toInt());
  for (qsizetype i = 0; i < pair.Text.size(); ++i) buffer[i] = pair.Text[i].unicode();
  buffer[pair.Text.size()] = u'\0';
  return 0;
}
