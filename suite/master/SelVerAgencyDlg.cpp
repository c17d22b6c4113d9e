#include "SelVerAgencyDlg.h"

#include "Modaldlgutil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

#include <array>
#include <memory>

using namespace Qt::Literals::StringLiterals;

std::function<void(TSelectVersionAgencyDialog&)> TSelectVersionAgencyDialog::ModalHook;
QPointer<TSelectVersionAgencyDialog> SelectVersionAgencyDialog;

namespace {
constexpr int kAgencyMlit = 2;
constexpr int kAgencyMaff = 3;
constexpr int kLogTypeOther = 4098;

// The editions: caption, agency and version of each item. The gaps of the captions line the
// ministries up in the list: U+3000 ideographic spaces among the plain ones.
struct TEditionItem {
  const char16_t* Caption;
  int Agency;
  int Version;
};
const std::array<TEditionItem, 10> kEditions = {{
    {u"地質・土質調査成果電子納品要領 \u3000\u3000 国土交通省 平成28年10月版(DTD Ver.4.00)", kAgencyMlit, 400},
    {u"地質・土質調査成果電子納品要領(案) 国土交通省 平成20年12月版(DTD Ver.3.00)", kAgencyMlit, 300},
    {u"地質・土質調査成果電子納品要領(案) 国土交通省 平成16年 6月版(DTD Ver.2.10)", kAgencyMlit, 210},
    {u"地質調査資料整理要領(案)  \u3000\u3000\u3000\u3000\u3000\u3000国土交通省 平成15年 7月版(DTD Ver.2.01)", kAgencyMlit,
     201},
    {u"地質調査資料整理要領(案)  \u3000\u3000\u3000\u3000\u3000\u3000国土交通省 平成14年 7月版(DTD Ver.2.00)", kAgencyMlit,
     200},
    {u"地質・土質調査成果電子納品要領(案) 農林水産省 平成31年 3月版(DTD Ver.4.00)", kAgencyMaff, 400},
    {u"地質・土質調査成果電子納品要領(案) 農林水産省 平成24年 3月版(DTD Ver.3.00)", kAgencyMaff, 300},
    {u"地質・土質調査成果電子納品要領(案) 農林水産省 平成17年 4月版(DTD Ver.2.10)", kAgencyMaff, 210},
    {u"地質調査資料整理要領(案)  \u3000\u3000\u3000\u3000\u3000\u3000農林水産省 平成16年 4月版(DTD Ver.2.01)", kAgencyMaff,
     201},
    {u"地質調査資料整理要領(案)  \u3000\u3000\u3000\u3000\u3000\u3000農林水産省 平成15年 4月版(DTD Ver.2.00)", kAgencyMaff,
     200},
}};

// The styles of each group: caption and log type of each item.
struct TStyleItem {
  const char16_t* Caption;
  int LogType;
};
const std::array<TStyleItem, 5> kStyles2015 = {{
    {u"岩盤ボーリング柱状図様式 ", 8},
    {u"土質ボーリング柱状図様式(オールコア)", 16},
    {u"土質ボーリング柱状図様式(標準貫入試験)", 32},
    {u"地すべりボーリング柱状図様式(オールコア)", 64},
    {u"地すべりボーリング柱状図様式(標準貫入試験)", 128},
}};
const std::array<TStyleItem, 3> kStylesOld = {{
    {u"岩盤ボーリング柱状図様式 ", 1},
    {u"土質ボーリング柱状図様式", 2},
    {u"地すべりボーリング柱状図様式", 4},
}};

// Editions 0 and 5 (the 4.00 ones) take the 2015 styles; every other item, and none, the old.
bool Is2015Edition(int item) { return item == 0 || item == 5; }

// The edition item of agency and version.
int EditionItemOf(int agency, int version) {
  if (agency != kAgencyMlit && agency != kAgencyMaff) return 1;
  const int first = agency == kAgencyMlit ? 0 : 5;
  switch (version) {
    case 300: return first + 1;
    case 210: return first + 2;
    case 201: return first + 3;
    case 200: return first + 4;
    default: return first;
  }
}

// The style item of a log type in each group; any other type takes the group's last item.
int Style2015ItemOf(int logType) {
  switch (logType) {
    case 1: case 8: return 0;
    case 2: case 32: return 2;
    case 16: return 1;
    case 64: return 3;
    default: return 4;  // 4, 128 and every other type
  }
}
int StyleOldItemOf(int logType) {
  switch (logType) {
    case 1: case 8: return 0;
    case 2: case 16: case 32: return 1;
    default: return 2;  // 4, 64, 128 and every other type
  }
}

// A radio group's chosen item; -1 unchecks every button.
void SetCheckedItem(QButtonGroup* group, int index) {
  if (QAbstractButton* button = group->button(index)) {
    button->setChecked(true);
    return;
  }
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(false);
  group->setExclusive(true);
}

template <std::size_t N>
QGroupBox* MakeRadioGroup(QWidget* parent, const QString& caption, const std::array<TStyleItem, N>& items,
                          QButtonGroup*& buttons) {
  auto* box = new QGroupBox(caption, parent);
  auto* layout = new QVBoxLayout(box);
  buttons = new QButtonGroup(box);
  for (std::size_t i = 0; i < N; ++i) {
    auto* radio = new QRadioButton(QString::fromUtf16(items[i].Caption), box);
    buttons->addButton(radio, static_cast<int>(i));
    layout->addWidget(radio);
  }
  layout->addStretch();
  return box;
}
}  // namespace

TSelectVersionAgencyDialog::TSelectVersionAgencyDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"準拠する規格の選択"_s);
  setFont(ModalDialogFont());

  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  MainPanel = new QWidget(this);
  auto* main = new QVBoxLayout(MainPanel);
  main->setContentsMargins(8, 8, 4, 8);
  VerAgencyRadio = new QGroupBox(u"適用規格・バージョン"_s, MainPanel);
  auto* editions = new QVBoxLayout(VerAgencyRadio);
  VerAgencyButtons = new QButtonGroup(VerAgencyRadio);
  for (std::size_t i = 0; i < kEditions.size(); ++i) {
    auto* radio = new QRadioButton(QString::fromUtf16(kEditions[i].Caption), VerAgencyRadio);
    VerAgencyButtons->addButton(radio, static_cast<int>(i));
    editions->addWidget(radio);
  }
  main->addWidget(VerAgencyRadio, 1);

  // The two style groups lie on top of each other; setup shows one of them.
  LogPanel = new QWidget(MainPanel);
  LogPanel->setFixedHeight(150);
  auto* styles = new QGridLayout(LogPanel);
  styles->setContentsMargins(0, 0, 0, 0);
  Log2015RadioGroup = MakeRadioGroup(LogPanel, u"柱状図様式"_s, kStyles2015, Log2015Buttons);
  LogOldRadioGroup = MakeRadioGroup(LogPanel, u"柱状図様式"_s, kStylesOld, LogOldButtons);
  styles->addWidget(Log2015RadioGroup, 0, 0);
  styles->addWidget(LogOldRadioGroup, 0, 0);
  Log2015RadioGroup->hide();
  LogOldRadioGroup->hide();
  main->addWidget(LogPanel);
  outer->addWidget(MainPanel, 1);

  CommandPanel = new QWidget(this);
  CommandPanel->setFixedWidth(109);
  auto* commands = new QVBoxLayout(CommandPanel);
  commands->setContentsMargins(8, 16, 8, 8);
  OkButton = new QPushButton(u"設定"_s, CommandPanel);
  CancelButton = new QPushButton(u"キャンセル"_s, CommandPanel);
  OkButton->setDefault(true);
  commands->addWidget(OkButton);
  commands->addWidget(CancelButton);
  commands->addStretch();
  outer->addWidget(CommandPanel);

  // 621 by 488, or wider where the dialogs' font needs the room for a whole edition caption.
  setFixedSize(sizeHint().expandedTo(QSize(621, 488)));

  connect(VerAgencyButtons, &QButtonGroup::idClicked, this, [this] { VerAgencyRadioClick(); });
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int TSelectVersionAgencyDialog::VerAgencyIndex() const { return VerAgencyButtons->checkedId(); }
int TSelectVersionAgencyDialog::Log2015Index() const { return Log2015Buttons->checkedId(); }
int TSelectVersionAgencyDialog::LogOldIndex() const { return LogOldButtons->checkedId(); }

void TSelectVersionAgencyDialog::SetVerAgencyIndex(int index) {
  SetCheckedItem(VerAgencyButtons, index);
  VerAgencyRadioClick();
}

void TSelectVersionAgencyDialog::SetupVersionAgency(int version, int agency, int logType) {
  SetVerAgencyIndex(EditionItemOf(agency, version));
  // The choice above has shown the group of the item's family.
  const bool is2015 = Is2015Edition(VerAgencyIndex());
  Log2015RadioGroup->setVisible(is2015);
  LogOldRadioGroup->setVisible(!is2015);
  if (is2015)
    SetCheckedItem(Log2015Buttons, Style2015ItemOf(logType));
  else
    SetCheckedItem(LogOldButtons, StyleOldItemOf(logType));
}

void TSelectVersionAgencyDialog::VerAgencyRadioClick() {
  const bool to2015 = Is2015Edition(VerAgencyIndex());
  QGroupBox* shown = to2015 ? Log2015RadioGroup : LogOldRadioGroup;
  if (!shown->isHidden()) return;  // the family stays: so does the style
  shown->show();
  (to2015 ? LogOldRadioGroup : Log2015RadioGroup)->hide();
  if (to2015) {
    // rock → rock, soil → soil (SPT), landslide → landslide (SPT); none → soil (SPT)
    static constexpr int kFromOld[] = {0, 2, 4};
    const int old = LogOldIndex();
    SetCheckedItem(Log2015Buttons, old >= 0 && old < 3 ? kFromOld[old] : 2);
  } else {
    // rock → rock, both soil styles → soil, both landslide styles → landslide; none → soil
    static constexpr int kFrom2015[] = {0, 1, 1, 2, 2};
    const int item = Log2015Index();
    SetCheckedItem(LogOldButtons, item >= 0 && item < 5 ? kFrom2015[item] : 1);
  }
}

void TSelectVersionAgencyDialog::GetVersionAgency(int& version, int& agency, int& logType) const {
  const int item = VerAgencyIndex();
  if (item < 0 || item >= static_cast<int>(kEditions.size())) return;
  agency = kEditions[item].Agency;
  version = kEditions[item].Version;
  if (!LogOldRadioGroup->isHidden()) {
    const int style = LogOldIndex();
    logType = style >= 0 ? kStylesOld[style].LogType : kLogTypeOther;
  } else {
    const int style = Log2015Index();
    logType = style >= 0 ? kStyles2015[style].LogType : kLogTypeOther;
  }
}

bool SelectVersionAgency(int& version, int& agency, int& logType) {
  auto dialog = std::make_unique<TSelectVersionAgencyDialog>(QApplication::activeWindow());
  SelectVersionAgencyDialog = dialog.get();
  dialog->SetupVersionAgency(version, agency, logType);
  const bool accepted = RunModalDialog(*dialog, TSelectVersionAgencyDialog::ModalHook);
  if (accepted) dialog->GetVersionAgency(version, agency, logType);
  return accepted;
}

bool SelectGuidelineEdition(int& version, int& agency) {
  auto dialog = std::make_unique<TSelectVersionAgencyDialog>(QApplication::activeWindow());
  SelectVersionAgencyDialog = dialog.get();
  int logType = 0;  // the hidden part's value, neither read nor kept
  dialog->SetupVersionAgency(version, agency, logType);
  dialog->LogPanel->hide();
  const bool accepted = RunModalDialog(*dialog, TSelectVersionAgencyDialog::ModalHook);
  if (accepted) dialog->GetVersionAgency(version, agency, logType);
  return accepted;
}
