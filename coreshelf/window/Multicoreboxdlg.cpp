/*
 * Asks for a depth range and the metres per box, for creating several core boxes in one go.
 * RunMultiCoreBoxDialog fills the fields, runs the dialog and reads them back only if Accepted is
 * set, which ApplyButtonClick does once the range has passed its checks. The range is also checked
 * whenever a depth field is left.
 */
#include "Multicoreboxdlg.h"

#include "CoreBoxInfoDlg.h"
#include "Modaldlgutil.h"
#include "ZrMessage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using namespace Qt::Literals::StringLiterals;

std::function<void(TMultiCoreBoxDialog&)> TMultiCoreBoxDialog::ModalHook;

TMultiCoreBoxDialog::TMultiCoreBoxDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"コア箱の一括作成"_s);
  setFont(ModalDialogFont());
  // All positions below are absolute within this fixed size, so moving or enlarging a control
  // means checking its neighbours and the frame.
  setFixedSize(294, 156);
  const auto label = [this](const QString& text, int x, int y) {
    auto* l = new QLabel(text, this);
    l->move(x, y);
    l->adjustSize();
    return l;
  };
  InfoLabel = label(u"まとめて作成するコア箱の下端深度を入力してください"_s, 10, 4);
  InfoLabel->setWordWrap(true);
  InfoLabel->setGeometry(10, 4, 274, 34);
  DepthRangeLabel = label(u"深度範囲"_s, 10, 50);
  DepthRangeFromEdit = new QLineEdit(u"0.00"_s, this);
  DepthRangeFromEdit->setGeometry(72, 46, 70, 22);
  DepthRangeToLabel = label(u" ～"_s, 146, 50);
  DepthRangeToEdit = new QLineEdit(u"0.00"_s, this);
  DepthRangeToEdit->setGeometry(172, 46, 70, 22);
  MeterLabel = label(u"m"_s, 246, 50);
  NumCoreLabel = label(u"コア箱辺りのm数"_s, 10, 84);
  NumCoresUpDown = new TMeterCountUpDown(this);
  NumCoresUpDown->setGeometry(120, 80, 60, 22);
  // This is the edit inside the up-down control, not a second field, so both show one value.
  NumCoresEdit = NumCoresUpDown->Edit();
  ApplyButton = new QPushButton(u"作成"_s, this);
  ApplyButton->setGeometry(108, 118, 85, 26);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  CancelButton->setGeometry(199, 118, 85, 26);
  OnFieldExit(DepthRangeFromEdit, [this] { DepthRangeFromEditExit(); });
  OnFieldExit(DepthRangeToEdit, [this] { DepthRangeToEditExit(); });
  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TMultiCoreBoxDialog::SetMultiCoreBoxValues(const TDepth& from, const TDepth& to, std::int32_t meters) {
  DepthRangeFromEdit->setText(from.GetText());
  DepthRangeToEdit->setText(to.GetText());
  NumCoresUpDown->setValue(meters);
  // Clearing the flag here lets a dialog that is filled again start as not accepted.
  Accepted = false;
}

// The fields are parsed anew, so an unreadable text can give a no-value depth; only after
// acceptance is from known to lie above to.
void TMultiCoreBoxDialog::GetMultiCoreBoxValues(TDepth& from, TDepth& to, std::int32_t& meters) const {
  from = DepthOfField(DepthRangeFromEdit);
  to = DepthOfField(DepthRangeToEdit);
  meters = NumCoresUpDown->value();
}

void TMultiCoreBoxDialog::DepthRangeFromEditExit() { CheckRangeFromExit(DepthRangeFromEdit, DepthRangeToEdit); }

void TMultiCoreBoxDialog::DepthRangeToEditExit() { CheckRangeToExit(DepthRangeFromEdit, DepthRangeToEdit); }

void TMultiCoreBoxDialog::ApplyButtonClick() {
  const TDepth from = DepthOfField(DepthRangeFromEdit);
  const TDepth to = DepthOfField(DepthRangeToEdit);
  if (from.IsNoValue()) {
    ShowPlatformMessage(u"上端深度が不正です"_s);
    return;
  }
  // Equal depths are refused as well: 10.00 to 10.00 fails, 10.00 to 10.50 passes. Each refusal
  // returns before close, so the dialog stays open with the entries kept.
  if (to.IsNoValue() || to <= from) {
    ShowPlatformMessage(u"下端深度が不正です"_s);
    return;
  }
  // Closing a QDialog this way ends it as rejected, just like Cancel, so this flag and not the
  // dialog's result code tells the two apart.
  Accepted = true;
  close();
}

bool RunMultiCoreBoxDialog(TDepth& from, TDepth& to, std::int32_t& meters, QWidget* owner) {
  auto dialog = std::make_unique<TMultiCoreBoxDialog>(owner);
  dialog->SetMultiCoreBoxValues(from, to, meters);
  RunModalDialog<TMultiCoreBoxDialog>(*dialog, TMultiCoreBoxDialog::ModalHook);
  // On cancel the caller's three values stay untouched.
  if (!dialog->Accepted) return false;
  dialog->GetMultiCoreBoxValues(from, to, meters);
  return true;
}
