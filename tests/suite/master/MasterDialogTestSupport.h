#pragma once
// The master-list dialogs' tests: a temporary home with a setting store, a shared folder and the
// message recorder; the dialogs' modal hooks are cleared after each test.

#include "AgencyDlg.h"
#include "AgencySelectDlg2.h"
#include "CompanyListDlg.h"
#include "EngineerListDlg.h"
#include "MachineListDlg.h"
#include "MasterTestSupport.h"
#include "ZrMessage.h"
#include "ZrTypeText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>

#include <optional>

class MasterDialogs : public MasterFolders {
 protected:
  void SetUp() override {
    MasterFolders::SetUp();
    UseSharedFolder();
    Messages.emplace(ZrMsgYes);
  }
  void TearDown() override {
    TAgencyDialog::ModalHook = {};
    TAgencySelectDialog::ModalHook = {};
    TCompanyListDialog::ModalHook = {};
    TEngineerListDialog::ModalHook = {};
    TMachineListDialog::ModalHook = {};
    Messages.reset();
    MasterFolders::TearDown();
  }
  TZrMessageRecorder& Recorder() { return *Messages; }
  // Makes the dialog the active window, so that its shortcuts and focus work as for the user.
  static void Activate(QWidget& dialog) {
    dialog.activateWindow();
    (void)QTest::qWaitForWindowActive(&dialog);
    QApplication::processEvents();
  }
  // Clicks a list box row as the user does.
  static void ClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  }

  // Types the text into a widget key by key, as the user does.
  static void TypeText(QWidget* widget, const QString& text) { ZrTypeText(widget, text); }

  std::optional<TZrMessageRecorder> Messages;
};
