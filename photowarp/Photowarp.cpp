// Photowarp: the settings store, the message box, the main form, the event loop.
#include "Basicboringlogappsetting.h"
#include "Imagetransmainfrm.h"
#include "ZrMessage.h"
#include "ZrMessageBox.h"

#include <QApplication>

#include <exception>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("photowarp"));
  try {
    TBoringLogSetting::StaticObject();
    InstallWidgetMessageBox();
    TImageTransMainForm form;
    form.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    ShowPlatformMessage(QString::fromLocal8Bit(error.what()), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return 1;
  }
}
