/*
 * Lets the user pick one of three elevation datums and type a correction height, and hands both
 * back only on confirmation. ExecuteSetupElevationDialog loads the values, runs the dialog and
 * reads them out again. The typed text is a draft: FCorrection holds the last accepted correction,
 * and ElevationCorrectBoxExit moves a text into it when the box loses the focus or "設定" is clicked
 * with the focus still there. The event filter sends the box's keys and focus loss to these
 * methods.
 */
#include "Setupelevationdlg.h"

#include "Basicdataobject.h"
#include "Modaldlgutil.h"
#include "Varennumutil.h"
#include "ZrMessage.h"
#include "Zrconverterror.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace quicklog {

std::function<void(TSetupElevationDialog& dialog)> TSetupElevationDialog::ModalHook;

TSetupElevationDialog::TSetupElevationDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(u"SetupElevationDialog"_s);
  setWindowTitle(u"標高の設定"_s);
  setFont(ModalDialogFont());
  ElevationLabel = new QLabel(u"基準標高の設定方法を指定してください"_s, this);
  // The three radios share this dialog as parent, so Qt's auto-exclusion unchecks the others when
  // one is checked.
  TokyoPaleRadio = new QRadioButton(u"T.P."_s, this);
  TokyoPaleRadio->setObjectName(u"TokyoPaleRadio"_s);
  TokyoPaleRadio->setChecked(true);
  ElevationUserRadio = new QRadioButton(u"設定された高さを用いる(XMLではTPと同等)"_s, this);
  ElevationUserRadio->setObjectName(u"ElevationUserRadio"_s);
  ElevationReferRadio = new QRadioButton(u"他の標高基準を用いる"_s, this);
  ElevationReferRadio->setObjectName(u"ElevationReferRadio"_s);
  ElevationCorrectLabel = new QLabel(u"T.P.基準標高 : "_s, this);
  ElevationCorrectBox = new QLineEdit(u"0.00"_s, this);
  ElevationCorrectBox->setObjectName(u"ElevationCorrectBox"_s);
  ElevationCorrectBox->setAlignment(Qt::AlignRight);
  // Text composed by an input method does not arrive as key presses and would bypass the key
  // filter, so input methods are off for this box.
  ElevationCorrectBox->setAttribute(Qt::WA_InputMethodEnabled, false);
  ElevationCorrectBox->setFixedWidth(80);
  ElevationCorrectBox->installEventFilter(this);
  ElevationCorrectMLabel = new QLabel(u"m"_s, this);
  OkButton = new QPushButton(u"設定"_s, this);
  OkButton->setObjectName(u"OkButton"_s);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  CancelButton->setObjectName(u"CancelButton"_s);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->addWidget(ElevationLabel);
  for (QRadioButton* radio : {TokyoPaleRadio, ElevationUserRadio, ElevationReferRadio}) layout->addWidget(radio);
  auto* row = new QHBoxLayout;
  row->addSpacing(20);
  row->addWidget(ElevationCorrectLabel);
  row->addWidget(ElevationCorrectBox);
  row->addWidget(ElevationCorrectMLabel);
  row->addStretch(1);
  layout->addLayout(row);
  layout->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  layout->addLayout(buttons);
  // Measured last, once the font is set and every widget is in the layout, so a larger font widens
  // the window instead of cutting text.
  setFixedSize(std::max(286, layout->sizeHint().width()), std::max(204, layout->sizeHint().height()));

  // "設定" takes a correction still being typed as leaving the box would.
  connect(OkButton, &QPushButton::clicked, this, [this] {
    // A click need not move the focus, and then no FocusOut has taken the text yet. A refused text
    // leaves FCorrection at its earlier value, and accept() follows either way.
    if (ElevationCorrectBox->hasFocus()) ElevationCorrectBoxExit();
    accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TSetupElevationDialog::ShowCorrection() { ElevationCorrectBox->setText(TMeter(FCorrection).FormatDecimals(2)); }

// Any type other than 2 or 3 selects T.P., so a stored 0 comes back from ElevationType as 1 after
// confirmation.
void TSetupElevationDialog::LoadSetting(std::int32_t type, std::int32_t correction) {
  (type == 3 ? ElevationReferRadio : type == 2 ? ElevationUserRadio : TokyoPaleRadio)->setChecked(true);
  FCorrection = correction;
  ShowCorrection();
}

std::int32_t TSetupElevationDialog::ElevationType() const {
  if (ElevationUserRadio->isChecked()) return 2;
  if (ElevationReferRadio->isChecked()) return 3;
  return 1;
}

bool TSetupElevationDialog::ElevationCorrectBoxKeyPress(QKeyEvent* event) {
  // Consumed here so that Enter does not reach the dialog and press its default button. The focus
  // change then raises FocusOut, which takes the typed text.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    focusNextChild();
    return true;
  }
  const QString text = event->text();
  // Backspace, Tab and Escape can carry a control character as text, so they are recognised by key
  // and not by empty text.
  if (text.isEmpty() || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Tab ||
      event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Escape)
    return false;
  if (text.size() != 1) return true;
  const QChar c = text[0];
  if ((c >= u'0' && c <= u'9') || c == u'.') return false;
  // A minus passes only where it becomes the first character: at cursor position 0, or over a
  // selection that starts there. With "12" and the cursor after the 1 it is dropped; with all of
  // "12" selected it replaces the text.
  if (c == u'-') return ElevationCorrectBox->selectionStart() > 0 ||
                        (ElevationCorrectBox->selectionStart() < 0 && ElevationCorrectBox->cursorPosition() != 0);
  return true;
}

void TSetupElevationDialog::ElevationCorrectBoxExit() {
  const QString text = ElevationCorrectBox->text().trimmed();
  if (IsNumberText(text)) {
    // A lone sign or point passes the check but not the parse: refused like any other text.
    try {
      TMeter value;
      value.SetText(text);
      // A text that parses to the no-value mark is not taken either and falls through to the
      // message.
      if (!value.IsNoValue()) {
        FCorrection = value.GetValue();
        ShowCorrection();
        return;
      }
    } catch (const EZrConvertError&) {
    }
  }
  // Reached by a failed check, a no-value result and a parse error alike; FCorrection is still
  // unchanged, so the next line puts the accepted number back.
  ShowPlatformMessage(u"数値ではありません"_s);
  ShowCorrection();
}

bool TSetupElevationDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ElevationCorrectBox) {
    if (event->type() == QEvent::KeyPress && ElevationCorrectBoxKeyPress(static_cast<QKeyEvent*>(event)))
      return true;
    // Not consumed: the event goes on so that the line edit handles its own loss of focus.
    if (event->type() == QEvent::FocusOut) ElevationCorrectBoxExit();
  }
  return QDialog::eventFilter(watched, event);
}

bool ExecuteSetupElevationDialog(QWidget* owner, std::int32_t& type, std::int32_t& correction) {
  TSetupElevationDialog dialog(owner);
  dialog.LoadSetting(type, correction);
  // On cancel the caller's two values stay as they were.
  if (!RunModalDialog(dialog, TSetupElevationDialog::ModalHook)) return false;
  type = dialog.ElevationType();
  correction = dialog.Correction();
  return true;
}

}  // namespace quicklog
