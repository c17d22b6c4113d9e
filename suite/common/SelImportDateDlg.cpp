#include "SelImportDateDlg.h"

#include "Modaldlgutil.h"
#include "ZrDateTime.h"
#include "ZrMessage.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

std::function<void(TSelImportDateDialog& dialog)> TSelImportDateDialog::ModalHook;

namespace {
// Day 0 (1899/12/30) is the report's working day without a date: shown as such, while the
// day itself stays the key its import asks for.
QString DayText(double day) {
  QDate date;
  QTime time;
  ZrSplitDateTimeValue(day, date, time);
  if (!date.isValid()) return QString();
  if (date == QDate(1899, 12, 30)) return u"日付なし"_s;
  return u"%1/%2/%3"_s.arg(date.year(), 4, 10, QChar(u'0')).arg(date.month(), 2, 10, QChar(u'0')).arg(date.day(), 2, 10,
                                                                                                        QChar(u'0'));
}
}  // namespace

TSelImportDateDialog::TSelImportDateDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(u"SelImportDateDialog"_s);
  setWindowTitle(u"インポートする日の選択"_s);
  setFont(ModalDialogFont());
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  MsgLabel = new QLabel(u"インポートする日をチェックしてください"_s, this);
  MsgLabel->setObjectName(u"MsgLabel"_s);
  layout->addWidget(MsgLabel, 0, 0, 1, 2);
  SelectList = new QListWidget(this);
  SelectList->setObjectName(u"SelectList"_s);
  layout->addWidget(SelectList, 1, 0, 3, 1);
  ImportButton = new QPushButton(u"インポート"_s, this);
  ImportButton->setObjectName(u"ImportButton"_s);
  ImportButton->setFixedSize(75, 27);
  layout->addWidget(ImportButton, 1, 1, Qt::AlignTop | Qt::AlignRight);
  CancelButton = new QPushButton(u"取りやめ"_s, this);
  CancelButton->setObjectName(u"CancelButton"_s);
  CancelButton->setFixedSize(75, 27);
  layout->addWidget(CancelButton, 2, 1, Qt::AlignTop | Qt::AlignRight);
  layout->setRowStretch(3, 1);
  layout->setColumnMinimumWidth(1, 102);
  connect(ImportButton, &QPushButton::clicked, this, &TSelImportDateDialog::ImportButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  setFixedSize(425, 287);
  if (owner) move(owner->geometry().center() - rect().center());
}

void TSelImportDateDialog::ImportButtonClick() {
  for (int i = 0; i < SelectList->count(); ++i) {
    if (SelectList->item(i)->checkState() == Qt::Checked) {
      accept();
      return;
    }
  }
  ShowPlatformMessage(u"一つも選択されていません"_s);
}

bool SelectImportDates(QWidget* owner, std::vector<double>& days, QStringList& texts) {
  auto dialog = std::make_unique<TSelImportDateDialog>(owner);
  const int n = static_cast<int>(std::min<std::size_t>(days.size(), static_cast<std::size_t>(texts.size())));
  for (int i = 0; i < n; ++i) {
    auto* item = new QListWidgetItem(DayText(days[static_cast<std::size_t>(i)]) + u" : "_s + texts[i], dialog->SelectList);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  if (!RunModalDialog<TSelImportDateDialog>(*dialog, TSelImportDateDialog::ModalHook)) return false;
  std::vector<double> keptDays;
  QStringList keptTexts;
  for (int i = 0; i < dialog->SelectList->count(); ++i) {
    if (dialog->SelectList->item(i)->checkState() != Qt::Checked) continue;
    keptDays.push_back(days[static_cast<std::size_t>(i)]);
    keptTexts << texts[i];
  }
  days = std::move(keptDays);
  texts = std::move(keptTexts);
  return true;
}
