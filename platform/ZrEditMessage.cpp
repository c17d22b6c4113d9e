/*
 * Routes an edit command to the QLineEdit or QPlainTextEdit behind a control: ZrEditCommandControl
 * maps an inner line edit up to its combo box, and ZrSendEditMessage maps a combo box back down to
 * that line edit.
 */
#include "ZrEditMessage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

QWidget* ZrEditCommandControl(QWidget* control) {
  if (auto* line = qobject_cast<QLineEdit*>(control))
    if (auto* combo = qobject_cast<QComboBox*>(line->parentWidget()); combo && combo->lineEdit() == line)
      return combo;
  return control;
}

void ZrSendEditMessage(QWidget* control, TZrEditMessage message) {
  QLineEdit* line = qobject_cast<QLineEdit*>(control);
  // lineEdit() is null for a combo box that is not editable, so nothing is sent to it.
  if (auto* combo = qobject_cast<QComboBox*>(control)) line = combo->lineEdit();
  if (line) {
    switch (message) {
      case TZrEditMessage::Cut: line->cut(); break;
      case TZrEditMessage::Copy: line->copy(); break;
      case TZrEditMessage::Paste: line->paste(); break;
      case TZrEditMessage::Delete: line->del(); break;
    }
    return;
  }
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
    switch (message) {
      case TZrEditMessage::Cut: memo->cut(); break;
      case TZrEditMessage::Copy: memo->copy(); break;
      case TZrEditMessage::Paste: memo->paste(); break;
      case TZrEditMessage::Delete: {
        // textCursor() returns a copy, so the changed cursor has to be set back on the memo.
        QTextCursor cursor = memo->textCursor();
        cursor.deleteChar();
        memo->setTextCursor(cursor);
        break;
      }
    }
  }
}
