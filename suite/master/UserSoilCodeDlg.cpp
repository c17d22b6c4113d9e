#include "UserSoilCodeDlg.h"

#include "AddSoilUserDefineDlg.h"
#include "Modaldlgutil.h"
#include "UserDefineListDlg.h"
#include "Userrockform.h"
#include "Varennumutil.h"
#include "ZrControlTag.h"
#include "ZrMessage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <charconv>
#include <string>

using namespace Qt::Literals::StringLiterals;

std::function<void(TSetSoilCodeDialog&)> TSetSoilCodeDialog::ModalHook;
TSetSoilCodeDialog* SetSoilCodeDialog = nullptr;

namespace {
constexpr std::int32_t kNoClassCode = 500000000;
constexpr std::array<std::int32_t, 7> kClass1Values = {31100000, 31200000, 32100000, 32200000,
                                                       32300000, 33100000, 34100000};

QStringList MiddleItems(int class1Index) {
  switch (class1Index) {
    case 0: return {u"れき"_s, u"砂れき"_s, u"細粒分混じりれき"_s};
    case 1: return {u"砂"_s, u"れき質砂"_s, u"細粒分混じり砂"_s};
    case 2: return {u"シルト"_s, u"粘土"_s};
    case 6: return {u"廃棄物"_s, u"改良土"_s};
    default: return {};
  }
}

QStringList FineItems(std::int32_t key) {
  switch (key) {
    case 31110000: return {u"れき"_s, u"砂混じりれき"_s, u"細粒分混じりれき"_s, u"細粒分砂混じりれき"_s};
    case 31120000: return {u"砂質れき"_s, u"細粒分混じり砂質れき"_s};
    case 31130000: return {u"砂混じり細粒分質れき"_s, u"細粒分質砂質れき"_s};
    case 31210000: return {u"砂"_s, u"れき混じり砂"_s, u"細粒分混じり砂"_s, u"細粒分れき混じり砂"_s};
    case 31220000: return {u"れき質砂"_s, u"細粒分混じりれき質砂"_s};
    case 31230000: return {u"細粒分質砂"_s, u"れき混じり細粒分質砂"_s, u"細粒分質れき質砂"_s};
    case 32110000: return {u"シルト(低液性限界)"_s, u"シルト(高液性限界)"_s};
    case 32120000: return {u"粘土(低液性限界)"_s, u"粘土(高液性限界)"_s};
    case 32200000: return {u"有機質粘土(低液性限界)"_s, u"有機質粘土(高液性限界)"_s, u"有機質火山灰土"_s};
    case 32300000: return {u"火山灰質粘性土(低液性限界)"_s, u"火山灰質粘性土(I型)"_s, u"火山灰質粘性土(II型)"_s};
    case 33100000: return {u"泥炭"_s, u"黒泥"_s};
    default: return {};
  }
}
}  // namespace

// --- TSoilRadioGroup ---

TSoilRadioGroup::TSoilRadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), FButtons(new QButtonGroup(this)), FLayout(new QVBoxLayout(this)) {
  FLayout->setSpacing(2);
  FLayout->addStretch(1);
  connect(FButtons, &QButtonGroup::idClicked, this, [this](int) {
    if (OnClick) OnClick();
  });
}

void TSoilRadioGroup::Clear() {
  for (QAbstractButton* b : FButtons->buttons()) {
    FButtons->removeButton(b);
    delete b;
  }
}

void TSoilRadioGroup::Add(const QString& item) {
  auto* button = new QRadioButton(item, this);
  FButtons->addButton(button, Count());
  FLayout->insertWidget(FLayout->count() - 1, button);
}

void TSoilRadioGroup::SetItems(const QStringList& items) {
  Clear();
  for (const QString& item : items) Add(item);
}

int TSoilRadioGroup::Count() const { return static_cast<int>(FButtons->buttons().size()); }

QStringList TSoilRadioGroup::Items() const {
  QStringList items;
  for (int i = 0; i < Count(); ++i) items << FButtons->button(i)->text();
  return items;
}

int TSoilRadioGroup::ItemIndex() const { return FButtons->checkedId(); }

void TSoilRadioGroup::SetItemIndex(int index) {
  if (QAbstractButton* b = FButtons->button(index)) b->setChecked(true);
}

QRadioButton* TSoilRadioGroup::Button(int index) const {
  return static_cast<QRadioButton*>(FButtons->button(index));
}

// --- TSetSoilCodeDialog ---

TSetSoilCodeDialog::TSetSoilCodeDialog(QWidget* owner)
    : QDialog(owner), FClass1Value(kNoValueInt), FClass2Value(kNoValueInt), FClass3Value(kNoValueInt),
      FClass4Value(kNoValueInt) {
  setWindowTitle(u"土質コードの設定"_s);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(ModalDialogFont());

  auto* outer = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  SoilNameLabel = new QLabel(u"土質名称"_s, this);
  SoilNameEdit = new QLabel(this);
  SoilNameEdit->setObjectName(u"SoilNameEdit"_s);
  SoilNameEdit->setMinimumWidth(240);
  SoilNameEdit->setFrameShape(QFrame::StyledPanel);
  SoilCodeLabel = new QLabel(u"コード"_s, this);
  SoilCodeEdit = new QLabel(QString::number(kNoClassCode), this);
  SoilCodeEdit->setObjectName(u"SoilCodeEdit"_s);
  SoilCodeEdit->setMinimumWidth(100);
  SoilCodeEdit->setFrameShape(QFrame::StyledPanel);
  head->addWidget(SoilNameLabel);
  head->addWidget(SoilNameEdit);
  head->addSpacing(16);
  head->addWidget(SoilCodeLabel);
  head->addWidget(SoilCodeEdit);
  head->addStretch(1);
  outer->addLayout(head);

  auto* groups = new QHBoxLayout;
  Class1Radio = new TSoilRadioGroup(u"大分類"_s, this);
  Class1Radio->SetItems({u"れき質土"_s, u"砂質土"_s, u"粘性土"_s, u"有機質土"_s, u"火山灰質粘性土"_s,
                         u"高有機質土"_s, u"人工材料"_s});
  Class2Radio = new TSoilRadioGroup(u"中分類"_s, this);
  Class3Radio = new TSoilRadioGroup(u"細分類"_s, this);
  Class4Radio = new TSoilRadioGroup(u"粒径・他"_s, this);
  SitGroup = new TSoilRadioGroup(u"～質"_s, this);
  SitGroup->SetItems({u"指定無し"_s, u"礫質"_s, u"砂質"_s, u"シルト質"_s, u"粘土質"_s, u"有機質"_s, u"火山灰質"_s});
  SitGroup->SetItemIndex(0);
  Class1Radio->OnClick = [this] { Class1RadioClick(); };
  Class2Radio->OnClick = [this] { Class2RadioClick(); };
  Class3Radio->OnClick = [this] { Class3RadioClick(); };
  Class4Radio->OnClick = [this] { Class4RadioClick(); };
  SitGroup->OnClick = [this] { SitGroupClick(); };
  groups->addWidget(Class1Radio);
  groups->addWidget(Class2Radio);
  groups->addWidget(Class3Radio, 1);
  groups->addWidget(Class4Radio);
  groups->addWidget(SitGroup);

  MajGroup = new QGroupBox(u"～混じり"_s, this);
  auto* maj = new QVBoxLayout(MajGroup);
  maj->setSpacing(2);
  StonePanel = new QWidget(MajGroup);
  auto* stone = new QHBoxLayout(StonePanel);
  stone->setContentsMargins(0, 0, 0, 4);
  StoneCheck = new QCheckBox(u"玉石混じり"_s, StonePanel);
  stone->addWidget(StoneCheck);
  maj->addWidget(StonePanel);
  connect(StoneCheck, &QCheckBox::clicked, this, [this] { StoneCheckClick(); });
  auto* majButtons = new QButtonGroup(MajGroup);
  QRadioButton** radios[] = {&NoneRadio,    &GravelyRadio,  &SandyRadio, &SiltyRadio, &CrayRadio,
                             &OrganicRadio, &VolcanicRadio, &ShellRadio, &CorelRadio};
  const QString captions[] = {u"指定無し"_s,     u"礫混じり"_s,     u"砂混じり"_s,   u"シルト混じり"_s, u"粘土混じり"_s,
                              u"有機物混じり"_s, u"火山灰混じり"_s, u"貝殻混じり"_s, u"サンゴ混じり"_s};
  for (int i = 0; i < 9; ++i) {
    auto* radio = new QRadioButton(captions[i], MajGroup);
    ZrSetControlTag(radio, i);
    majButtons->addButton(radio);
    maj->addWidget(radio);
    connect(radio, &QRadioButton::clicked, this, [this, radio] { MajRadioClick(radio); });
    *radios[i] = radio;
  }
  NoneRadio->setChecked(true);
  maj->addStretch(1);
  groups->addWidget(MajGroup);
  outer->addLayout(groups, 1);

  auto* commands = new QHBoxLayout;
  OkButton = new QPushButton(u"設定"_s, this);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  AddToUserListButton = new QPushButton(u"ユーザー定義リストに登録する"_s, this);
  commands->addWidget(AddToUserListButton);
  commands->addStretch(1);
  commands->addWidget(OkButton);
  commands->addWidget(CancelButton);
  outer->addLayout(commands);
  connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(AddToUserListButton, &QPushButton::clicked, this, [this] { (void)AddToUserListButtonClick(); });
  resize(std::max(846, sizeHint().width()), std::max(288, sizeHint().height()));
}

TSetSoilCodeDialog::~TSetSoilCodeDialog() {
  for (TSoilRadioGroup* g : {Class1Radio, Class2Radio, Class3Radio, Class4Radio, SitGroup}) g->OnClick = {};
}

std::int32_t TSetSoilCodeDialog::GetSoilCode() const {
  if (IsNoValueInt(FClass1Value)) return kNoClassCode;
  std::int32_t code = kNoClassCode + FClass1Value;
  for (const std::int32_t v : {FClass2Value, FClass3Value, FClass4Value})
    if (!IsNoValueInt(v)) code += v;
  code += FSitValue + FMajValue;
  if (StoneCheck->isChecked()) code -= 10000000;
  return code;
}

void TSetSoilCodeDialog::RefreshCode() { SoilCodeEdit->setText(QString::number(GetSoilCode())); }

void TSetSoilCodeDialog::Class1RadioClick() {
  const int index = Class1Radio->ItemIndex();
  if (index < 0 || index >= static_cast<int>(kClass1Values.size())) return;
  FClass1Value = kClass1Values[static_cast<std::size_t>(index)];
  Class2Radio->SetItems(QStringList{u"未定義"_s} + MiddleItems(index));
  FClass2Value = 0;
  Class2Radio->SetItemIndex(0);
  Class2RadioClick();
}

void TSetSoilCodeDialog::Class2RadioClick() {
  FClass2Value = std::max(0, Class2Radio->ItemIndex()) * 10000;
  const std::int32_t key = FClass1Value + FClass2Value;
  Class3Radio->SetItems(QStringList{u"未定義"_s} + FineItems(key));
  FClass3Value = 0;
  Class3Radio->SetItemIndex(0);
  QStringList grain{u"未定義"_s};
  if (FClass1Value == 31100000 || FClass1Value == 31200000)
    grain << u"粗粒"_s << u"中粒"_s << u"細粒"_s;
  else if (key == 34120000)
    grain << u"改良土"_s;
  else if (key == 34110000)
    grain << u"廃棄物"_s << u"がれき"_s;
  Class4Radio->SetItems(grain);
  FClass4Value = 0;
  Class4Radio->SetItemIndex(0);
  RefreshCode();
}

void TSetSoilCodeDialog::Class3RadioClick() {
  FClass3Value = std::max(0, Class3Radio->ItemIndex()) * 1000;
  RefreshCode();
}

void TSetSoilCodeDialog::Class4RadioClick() {
  FClass4Value = std::max(0, Class4Radio->ItemIndex()) * 100;
  RefreshCode();
}

void TSetSoilCodeDialog::SitGroupClick() {
  FSitValue = std::max(0, SitGroup->ItemIndex()) * 10;
  RefreshCode();
}

void TSetSoilCodeDialog::StoneCheckClick() { RefreshCode(); }

void TSetSoilCodeDialog::MajRadioClick(QObject* sender) {
  if (qobject_cast<QRadioButton*>(sender)) FMajValue = static_cast<std::int32_t>(ZrControlTag(sender));
  RefreshCode();
}

void TSetSoilCodeDialog::OkButtonClick() { accept(); }

QRadioButton* TSetSoilCodeDialog::MajRadio(int tag) const {
  for (QRadioButton* r : {NoneRadio, GravelyRadio, SandyRadio, SiltyRadio, CrayRadio, OrganicRadio, VolcanicRadio,
                          ShellRadio, CorelRadio})
    if (ZrControlTag(r) == tag) return r;
  return nullptr;
}

void TSetSoilCodeDialog::SetSoilCode(const QString& name, std::int32_t code, std::int32_t ownerTag) {
  FOwnerTag = ownerTag;
  SoilNameEdit->setText(name.trimmed());
  if (IsNoValueInt(code) || code < 500000000 || code > 539999999) return;
  const std::int32_t r = code % 100000000;
  std::int32_t m = (r / 100000) * 100000;
  const std::int32_t low = r - m;
  const bool stone = m - 20000000 >= 0 && m - 20000000 <= 9999999;
  if (stone) m += 10000000;
  int index = 0;
  for (int i = 0; i < static_cast<int>(kClass1Values.size()); ++i)
    if (kClass1Values[static_cast<std::size_t>(i)] == m) index = i;
  Class1Radio->SetItemIndex(index);
  Class1RadioClick();
  const int d5 = low / 10000;
  const int d6 = low / 1000 % 10;
  const int d7 = low / 100 % 10;
  const int d8 = low / 10 % 10;
  const int d9 = low % 10;
  if (d5 < Class2Radio->Count()) {
    Class2Radio->SetItemIndex(d5);
    Class2RadioClick();
  }
  if (d6 < Class3Radio->Count()) {
    Class3Radio->SetItemIndex(d6);
    FClass3Value = d6 * 1000;
  }
  if (d7 < Class4Radio->Count()) {
    Class4Radio->SetItemIndex(d7);
    FClass4Value = d7 * 100;
  }
  if (d8 <= 6) {
    FSitValue = d8 * 10;
    SitGroup->SetItemIndex(d8);
  }
  if (d9 <= 8) {
    FMajValue = d9;
    if (QRadioButton* radio = MajRadio(d9)) radio->setChecked(true);
  }
  if (stone) StoneCheck->setChecked(true);
  RefreshCode();
}

bool TSetSoilCodeDialog::AddToUserListButtonClick() {
  TUserRockFormDatas list;
  const bool shared = FOwnerTag != 0;
  if (!list.Load(shared)) {
    // Saving now would drop the entries the read could not take.
    ShowPlatformMessage(u"ユーザー定義リストを読み込めませんでした。登録しません。\n"_s + list.GetFileName(shared),
                        QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
    return false;
  }
  TUserRockFormData entry;
  entry.text = SoilNameEdit->text();
  entry.code = GetSoilCode();
  entry.type = kRockFormKindRock;
  entry.enabled = true;
  entry.OwnerTag = FOwnerTag;
  const int found = list.IndexOf(entry.text);
  if (found >= 0 && ShowPlatformMessage(u"同じ名称の設定を上書きしますか"_s, QString(), TZrMsgButtons::YesNo,
                                        TZrMsgIcon::Question) != ZrMsgYes)
    return false;
  if (!ConfirmSoilUserDefine(this, entry)) return false;
  if (found < 0) {
    list.Items.push_back(entry);
  } else {
    TUserRockFormData& old = list.Items[static_cast<std::size_t>(found)];
    old.OwnerTag = entry.OwnerTag;
    old.text = entry.text;
    old.code = entry.code;
    old.type = entry.type;
    old.enabled = entry.enabled;
  }
  list.Modified = true;
  if (!list.Save(FOwnerTag)) {
    ShowPlatformMessage(u"データの保存に失敗しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return false;
  }
  ReloadRockFormTreeUserEntries();
  return true;
}

bool EditSoilCode(QWidget* owner, const QString& name, std::int32_t& code, std::int32_t ownerTag) {
  TSetSoilCodeDialog dialog(owner);
  SetSoilCodeDialog = &dialog;
  dialog.SetSoilCode(name, code, ownerTag);
  const bool ok = RunModalDialog(dialog, TSetSoilCodeDialog::ModalHook);
  if (ok) {
    const std::string text = dialog.SoilCodeEdit->text().toStdString();
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    code = ec == std::errc() && ptr == text.data() + text.size() && !text.empty() ? value : kNoClassCode;
  }
  SetSoilCodeDialog = nullptr;
  return ok;
}
