#include "ZrMessageBox.h"

#include "ZrMessage.h"

#include <QApplication>
#include <QMessageBox>

namespace {
QMessageBox::StandardButton ToStandard(int r) {
  switch (r) {
    case ZrMsgOk: return QMessageBox::Ok;
    case ZrMsgCancel: return QMessageBox::Cancel;
    case ZrMsgAbort: return QMessageBox::Abort;
    case ZrMsgRetry: return QMessageBox::Retry;
    case ZrMsgIgnore: return QMessageBox::Ignore;
    case ZrMsgYes: return QMessageBox::Yes;
    case ZrMsgNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
  }
}

int FromStandard(int b) {
  switch (b) {
    case QMessageBox::Ok: return ZrMsgOk;
    case QMessageBox::Cancel: return ZrMsgCancel;
    case QMessageBox::Abort: return ZrMsgAbort;
    case QMessageBox::Retry: return ZrMsgRetry;
    case QMessageBox::Ignore: return ZrMsgIgnore;
    case QMessageBox::Yes: return ZrMsgYes;
    case QMessageBox::No: return ZrMsgNo;
    default: return ZrMsgCancel;
  }
}

int ShowBox(const TZrPlatformMessage& m) {
  QMessageBox box;
  box.setWindowTitle(m.Caption.isEmpty() ? QApplication::applicationDisplayName() : m.Caption);
  box.setText(m.Text);
  switch (m.Icon) {
    case TZrMsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case TZrMsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case TZrMsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case TZrMsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case TZrMsgIcon::Question: box.setIcon(QMessageBox::Question); break;
  }
  QMessageBox::StandardButtons buttons;
  switch (m.Buttons) {
    case TZrMsgButtons::Ok: buttons = QMessageBox::Ok; break;
    case TZrMsgButtons::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    case TZrMsgButtons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
    case TZrMsgButtons::YesNoCancel: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case TZrMsgButtons::RetryCancel: buttons = QMessageBox::Retry | QMessageBox::Cancel; break;
    case TZrMsgButtons::AbortRetryIgnore: buttons = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore; break;
  }
  box.setStandardButtons(buttons);
  box.setDefaultButton(ToStandard(DefaultAnswerOf(m)));
  return FromStandard(box.exec());
}
}  // namespace

void InstallWidgetMessageBox() { SetPlatformMessageHandler(ShowBox); }
