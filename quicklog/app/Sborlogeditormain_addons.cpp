// TSBorLogEditorMainForm: the add-on panel "アドオンの設定", one row per add-on with a title,
// and the click handlers that reach an add-on through the id in a control's tag.

#include "Sborlogeditormain.h"

#include "Sborlogaddonmanager.h"
#include "ZrCategoryPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace quicklog {

namespace {

constexpr int kAddonRowHeight = 55;
const char kTag[] = "Tag";

// The add-on a control stands for: the first whose id equals the tag with its low eight bits
// cleared (those are the add-on's own column numbers); null when none does.
TSBorLogAdditionalInfo* AddonOfTag(const QObject* control) {
  // A control without the property gives an invalid variant. It is turned away here because toInt
  // would make it 0, which could then match an add-on with that id.
  const QVariant tag = control->property(kTag);
  if (!tag.isValid()) return nullptr;
  // A tag of 0x0203 becomes 0x0200. An add-on whose own Id has one of the low eight bits set can
  // therefore not be found through a tag.
  const std::int32_t id = tag.toInt() & ~0xFF;
  const TSBorLogAdditionalManager& addons = TSBorLogAdditionalManager::Instance();
  for (int i = 0; i < addons.Count(); ++i)
    if (TSBorLogAdditionalInfo* addon = addons.GetItem(i); addon && addon->Id == id) return addon;
  return nullptr;
}

}  // namespace

// The tab index is used directly as the index into FDocuments, so both must keep the same order.
// No tab gives -1 and so null; an entry without a document gives null as well. The entry still
// owns the document, so the pointer must not be kept once the entries are rebuilt.
TBoringLogData* TSBorLogEditorMainForm::CurrentDocument() const {
  const int index = BoringTab->currentIndex();
  if (index < 0 || index >= static_cast<int>(FDocuments.size())) return nullptr;
  return FDocuments[static_cast<std::size_t>(index)].Document.get();
}

// Each call appends its rows and connects OnExpand again, so a second call would double both.
// Without add-ons it returns before the category is made visible. The widgets are children of the
// client or of their row, and Qt deletes them along with it.
void TSBorLogEditorMainForm::BuildAddonPanel() {
  const TSBorLogAdditionalManager& addons = TSBorLogAdditionalManager::Instance();
  if (addons.Count() == 0) return;
  CatAddon->setVisible(true);
  // Left here for CatAddonExpand, which reads it back as the client height: three add-ons give
  // 165.
  CatAddon->Tag = kAddonRowHeight * addons.Count();
  QWidget* client = CatAddon->Client();
  auto* layout = qobject_cast<QVBoxLayout*>(client->layout());
  for (int i = 0; i < addons.Count(); ++i) {
    const TSBorLogAdditionalInfo* addon = addons.GetItem(i);
    const QString title = addon->GetAddonTitle();
    if (title.isEmpty()) continue;
    auto* panel = new QFrame(client);
    // Numbered by the add-on's place in the manager, so an untitled one leaves a gap: AddonPanel0,
    // then AddonPanel2.
    panel->setObjectName(u"AddonPanel"_s + QString::number(i));
    panel->setFixedHeight(kAddonRowHeight);
    panel->setFrameShape(QFrame::NoFrame);
    // The bevel on the bottom edge only.
    auto* bevel = new QFrame(panel);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(0, kAddonRowHeight - 2, 400, 2);
    auto* label = new QLabel(title, panel);
    label->setGeometry(4, 4, 100, 25);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* check = new QCheckBox(u"表示する"_s, panel);
    check->setGeometry(8, 25, 100, 24);
    check->setProperty(kTag, addon->Id);
    // setChecked does not emit clicked, so showing the stored state does not run
    // AddonShowCheckClick.
    check->setChecked(addon->GetShow());
    connect(check, &QCheckBox::clicked, this, [this, check] { AddonShowCheckClick(check); });
    auto* button = new QPushButton(u"設定"_s, panel);
    button->setGeometry(88, 20, 50, 28);
    button->setProperty(kTag, addon->Id);
    connect(button, &QPushButton::clicked, this, [this, button] { AddonSetupButtonClick(button); });
    if (layout) layout->addWidget(panel);
  }
  if (layout) layout->addStretch(1);
  connect(CatAddon, &TCategoryPanel::OnExpand, this, [this](TCategoryPanel* panel) { CatAddonExpand(panel); });
}

void TSBorLogEditorMainForm::CatAddonExpand(QObject* sender) {
  if (auto* panel = qobject_cast<TCategoryPanel*>(sender)) panel->SetClientHeight(panel->Tag);
}

void TSBorLogEditorMainForm::AddonShowCheckClick(QObject* sender) {
  auto* check = qobject_cast<QCheckBox*>(sender);
  if (!check) return;
  const TSBorLogAdditionalInfo* addon = AddonOfTag(check);
  if (!addon) return;
  addon->SetShow(check->isChecked());
  UpdateLogView();
}

void TSBorLogEditorMainForm::AddonSetupButtonClick(QObject* sender) {
  auto* button = qobject_cast<QPushButton*>(sender);
  if (!button) return;
  TBoringLogData* document = CurrentDocument();
  const TSBorLogAdditionalInfo* addon = AddonOfTag(button);
  if (!addon) return;
  // Handed over before ShowSetting, so that the add-on already has the log of the current tab;
  // null when there is none.
  addon->SetCurrentData(document);
  addon->ShowSetting(this);
  UpdateLogView();
}

void TSBorLogEditorMainForm::mAddonClick(QObject* sender) {
  auto* item = qobject_cast<QAction*>(sender);
  if (!item) return;
  TBoringLogData* document = CurrentDocument();
  const TSBorLogAdditionalInfo* addon = AddonOfTag(item);
  if (!addon) return;
  addon->SetCurrentData(document);
  // The whole tag goes on, low eight bits included: 0x0203 finds the add-on 0x0200 and still
  // carries its column number 3.
  addon->OnMenu(item->property(kTag).toInt());
  UpdateLogView();
}

}  // namespace quicklog
