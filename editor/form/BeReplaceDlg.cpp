#include "BeReplaceDlg.h"

#include "Modaldlgutil.h"
#include "ZrMessage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using namespace Qt::Literals::StringLiterals;

std::function<void(TBeReplaceDialog&)> TBeReplaceDialog::ModalHook;

TBeReplaceDialog::TBeReplaceDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(u"BeReplaceDialog"_s);
  setWindowTitle(u"置換..."_s);
  setFont(ModalDialogFont());
  setFixedSize(397, 177);
  auto label = [this](const char* name, const QString& caption, int x, int y, int w, int h) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, h + 4);
    return l;
  };
  auto edit = [this](const char* name, const QString& hint, int x, int y, int w, int h) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setPlaceholderText(hint);
    e->setGeometry(x, y, w, h);
    return e;
  };
  auto button = [this](const char* name, const QString& caption, int x, int y, int w, int h) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, h);
    return b;
  };
  MsgLabel = label("MsgLabel", u"シート中の検索文字列を置換文字列に置換します。"_s, 16, 8, 300, 13);
  TextLabel = label("TextLabel", u"検索文字列:"_s, 24, 40, 68, 13);
  TextEdit = edit("TextEdit", u"検索文字列"_s, 94, 37, 283, 21);
  ReplaceLabel = label("ReplaceLabel", u"置換文字列:"_s, 24, 72, 68, 13);
  ReplaceEdit = edit("ReplaceEdit", u"置換文字列"_s, 94, 69, 283, 21);
  RemarkLabel = label("RemarkLabel", u"複数見つかる場合全て置換されるのでご注意ください。"_s, 16, 107, 330, 13);
  OkButton = button("OkButton", u"一括置換"_s, 72, 136, 91, 33);
  CancelButton = button("CancelButton", u"キャンセル"_s, 224, 136, 91, 33);
  OkButton->setEnabled(false);
  OkButton->setDefault(true);
  setTabOrder(TextEdit, ReplaceEdit);
  setTabOrder(ReplaceEdit, OkButton);
  setTabOrder(OkButton, CancelButton);
  connect(TextEdit, &QLineEdit::textChanged, this, &TBeReplaceDialog::TextEditChange);
  connect(ReplaceEdit, &QLineEdit::textChanged, this, &TBeReplaceDialog::ReplaceEditChange);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  TextEdit->setFocus();
}

void TBeReplaceDialog::TextEditChange() {
  OkButton->setEnabled(!TextEdit->text().isEmpty() && TextEdit->text() != ReplaceEdit->text());
}

void TBeReplaceDialog::ReplaceEditChange() { TextEditChange(); }

bool TBeReplaceDialog::GetReplaceTexts(QString& findText, QString& replaceText) {
  if (TextEdit->text().isEmpty()) return false;
  findText = TextEdit->text();
  replaceText = ReplaceEdit->text();
  if (findText == replaceText) {
    ShowPlatformMessage(u"検索文字列と置換文字列が一致するため置換しません"_s);
    return false;
  }
  return true;
}

bool ExecuteReplaceDialog(QWidget* owner, QString& findText, QString& replaceText) {
  auto dialog = std::make_unique<TBeReplaceDialog>(owner);
  if (!RunModalDialog<TBeReplaceDialog>(*dialog, TBeReplaceDialog::ModalHook)) return false;
  return dialog->GetReplaceTexts(findText, replaceText);
}
