/*
 * Lets the user enter or change one entry of the user rock form list, keeping Ok enabled only
 * while both FTextValid and FCodeValid hold. SetEntry seeds the fields and flags; after that,
 * typing in the code field checks the form of the code, and leaving either field checks it fully,
 * including against the rows of UserDefineListDialog other than FExceptRow. EditUserRockFormEntry
 * runs the dialog and copies the values out only on acceptance.
 */
#include "AddSoilCodeDlg.h"

#include "Modaldlgutil.h"
#include "UserDefineListDlg.h"
#include "ZrImeMode.h"
#include "ZrMessage.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <charconv>
#include <string>

using namespace Qt::Literals::StringLiterals;

std::function<void(TAddSoilCodeDialog&)> TAddSoilCodeDialog::ModalHook;
TAddSoilCodeDialog* AddSoilCodeDialog = nullptr;

namespace {
// The integer value of the whole text; false when it is not one.
bool ReadInt(const QString& text, int& value) {
  // The text becomes UTF-8, where full-width digits are multi-byte sequences that from_chars
  // refuses; only ASCII digits get through.
  const std::string s = text.toStdString();
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, value);
  // Both tests are needed: for "12a" from_chars succeeds with 12 but stops at the "a", so ptr is
  // not the end. An overflowing number fails through ec. Blanks and a leading plus are refused, a
  // leading minus is not.
  return ec == std::errc() && ptr == end;
}
constexpr int kHighestCode = 999999999;
}  // namespace

bool IsNineDigitCode(const QString& text, int lowest) {
  int value = 0;
  // The length alone is not enough: "012345678" has nine characters but the value 12345678, which
  // a lowest of 100000000 turns down, as it does "-12345678".
  return text.size() == 9 && ReadInt(text, value) && value >= lowest && value <= kHighestCode;
}

TAddSoilCodeDialog::TAddSoilCodeDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"ユーザー定義追加"_s);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(ModalDialogFont());

  auto* outer = new QVBoxLayout(this);
  MsgLabel = new QLabel(u"追加する岩石・岩相名と、そのコードを入力してください"_s, this);
  outer->addWidget(MsgLabel);
  auto* fields = new QHBoxLayout;
  TextLabel = new QLabel(u"岩石・岩相名"_s, this);
  TextEdit = new QLineEdit(this);
  TextEdit->setObjectName(u"TextEdit"_s);
  TextEdit->setMinimumWidth(200);
  CodeLabel = new QLabel(u"コード"_s, this);
  CodeEdit = new QLineEdit(this);
  CodeEdit->setObjectName(u"CodeEdit"_s);
  CodeEdit->setMaxLength(9);
  CodeEdit->setPlaceholderText(u"9桁のコード"_s);
  CodeEdit->setFixedWidth(100);
  ZrSetWidgetImeMode(CodeEdit, TZrImeMode::Closed);
  fields->addWidget(TextLabel);
  fields->addWidget(TextEdit, 1);
  fields->addWidget(CodeLabel);
  fields->addWidget(CodeEdit);
  outer->addLayout(fields);

  TypeRadio = new QGroupBox(u"コード区分"_s, this);
  TypeButtons = new QButtonGroup(TypeRadio);
  auto* radios = new QHBoxLayout(TypeRadio);
  const QString captions[] = {u"岩石"_s, u"岩相"_s, u"変性岩"_s, u"変成岩相"_s};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QRadioButton(captions[i], TypeRadio);
    // The ids 0 to 3 are the entry's kind less one; SetEntry and GetEntry convert between the two.
    TypeButtons->addButton(button, i);
    radios->addWidget(button);
  }
  TypeButtons->button(0)->setChecked(true);
  outer->addWidget(TypeRadio);

  auto* commands = new QHBoxLayout;
  commands->addStretch(1);
  OkButton = new QPushButton(u"Ok"_s, this);
  OkButton->setObjectName(u"OkButton"_s);
  OkButton->setEnabled(false);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  CancelButton->setObjectName(u"CancelButton"_s);
  commands->addWidget(OkButton);
  commands->addWidget(CancelButton);
  outer->addLayout(commands);
  setFixedSize(sizeHint());

  TextEdit->installEventFilter(this);
  CodeEdit->installEventFilter(this);
  connect(CodeEdit, &QLineEdit::textChanged, this, [this] { CodeEditChange(); });
  connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

TAddSoilCodeDialog::~TAddSoilCodeDialog() {
  // The base class destructor deletes the fields after this class's part is gone. Once detached, a
  // field losing focus during teardown starts no check and no message.
  TextEdit->removeEventFilter(this);
  CodeEdit->removeEventFilter(this);
}

bool TAddSoilCodeDialog::eventFilter(QObject* watched, QEvent* event) {
  // Leaving a field checks it; a message box or another window taking the focus is no leave.
  if (event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    if (watched == TextEdit) TextEditExit();
    if (watched == CodeEdit) CodeEditExit();
  } else if (watched == CodeEdit && event->type() == QEvent::KeyPress) {
    // Typed characters other than digits are refused; a paste still reaches the field.
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Backspace, Tab and Enter carry control characters as their text, so the isPrint test lets
    // them through to the field. Ctrl combinations pass too, which keeps copy and paste working.
    if (!text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & Qt::ControlModifier)) {
      for (const QChar c : text)
        if (c < u'0' || c > u'9') return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TAddSoilCodeDialog::UpdateOkButton() { OkButton->setEnabled(FTextValid && FCodeValid); }

void TAddSoilCodeDialog::SetEntry(const QString& name, const QString& code, int kind, int exceptRow) {
  TextEdit->setText(name);
  // A name handed in counts as valid without a uniqueness check until the field is left.
  FTextValid = !name.isEmpty();
  CodeEdit->setText(code);
  // Called directly because setText emits textChanged only when the text really changes.
  CodeEditChange();
  // Must follow CodeEditChange, which writes the same flag: a code handed in counts as valid
  // whatever its form, until it is edited or the field is left.
  FCodeValid = !code.isEmpty();
  // Kind 3 checks the button with id 2; a kind outside 1 to 4, such as 0, falls back to the first
  // button.
  TypeButtons->button(kind >= 1 && kind <= 4 ? kind - 1 : 0)->setChecked(true);
  FExceptRow = exceptRow;
  UpdateOkButton();
}

void TAddSoilCodeDialog::GetEntry(QString& name, QString& code, int& kind) const {
  name = TextEdit->text().trimmed();
  code = CodeEdit->text().trimmed();
  const int id = TypeButtons->checkedId();
  // checkedId is -1 when no button is checked, which becomes kind 1.
  kind = id < 0 ? 1 : id + 1;
}

void TAddSoilCodeDialog::CodeEditChange() {
  // Tests the form only, without a message or a uniqueness check, as it runs on every change while
  // the code is still incomplete.
  FCodeValid = IsNineDigitCode(CodeEdit->text().trimmed(), 100000000);
  UpdateOkButton();
}

void TAddSoilCodeDialog::TextEditExit() {
  // Cleared first so that every path but the accepted one leaves Ok disabled; an empty name does
  // so without a message.
  FTextValid = false;
  const QString text = TextEdit->text().trimmed();
  if (!text.isEmpty()) {
    // Needs the list dialog to be open: with a null pointer no name is accepted. FExceptRow keeps
    // an edited entry from clashing with its own row.
    if (UserDefineListDialog && UserDefineListDialog->IsUniqueName(text, FExceptRow)) {
      TextEdit->setText(text);
      FTextValid = true;
    } else {
      ShowPlatformMessage(text + u"はすでに使われています"_s);
    }
  }
  UpdateOkButton();
}

void TAddSoilCodeDialog::CodeEditExit() {
  FCodeValid = false;
  const QString text = CodeEdit->text().trimmed();
  int value = 0;
  // The length is tested before the content, so "12a" gets the nine-digit message and "12345678a"
  // the not-a-number one.
  if (text.size() != 9) {
    ShowPlatformMessage(u"コードは9桁の整数でなければなりません"_s);
  } else if (!ReadInt(text, value)) {
    ShowPlatformMessage(u"入力値は数値でありません"_s);
    // Clearing emits textChanged, so CodeEditChange runs here, before the flag is set below.
    CodeEdit->clear();
    FCodeValid = false;
  } else if (IsNineDigitCode(text, 100000001)) {
    if (UserDefineListDialog && UserDefineListDialog->IsUniqueCode(text, FExceptRow)) {
      CodeEdit->setText(text);
      FCodeValid = true;
    } else {
      ShowPlatformMessage(text + u"はすでに使われています"_s);
    }
  } else {
    ShowPlatformMessage(u"コードは9桁の整数でなければなりません"_s);
  }
  UpdateOkButton();
}

void TAddSoilCodeDialog::OkButtonClick() { accept(); }

bool EditUserRockFormEntry(QWidget* owner, QString& name, QString& code, int& kind, int exceptRow) {
  TAddSoilCodeDialog dialog(owner);
  // Points at a local object, so it has to go back to null before this function returns.
  AddSoilCodeDialog = &dialog;
  dialog.SetEntry(name, code, kind, exceptRow);
  const bool ok = RunModalDialog(dialog, TAddSoilCodeDialog::ModalHook);
  // On cancel the caller's name, code and kind stay untouched; on Ok the name and code come back
  // trimmed.
  if (ok) dialog.GetEntry(name, code, kind);
  AddSoilCodeDialog = nullptr;
  return ok;
}
