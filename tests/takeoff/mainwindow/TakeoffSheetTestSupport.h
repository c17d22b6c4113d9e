#pragma once
// What the tests of Stratsum's sampling and laboratory-test sheets share: a temporary home with
// the installed standard files, the take-off file of the four sample logs written into it, the
// main window over it, and typing into a grid cell through its in-place editor.

#include "Basicboringlogappsetting.h"
#include "Bedaccumulatemain.h"
#include "Labotestdefinition.h"
#include "TakeoffFixture.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringList>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>

class TakeoffSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(ZrTestBinDir());
    FStore = std::make_unique<TBoringLogSetting>();
    const QString labo = GetDefaultLaboTestFilePath();
    if (!QFileInfo::exists(labo)) {
      ASSERT_TRUE(QFile::copy(ZrTestBinDir() + QStringLiteral("/org/Drillsuite/BedAccumulate/DefaultLaboTest.dat"), labo));
    }
    FFixture = In(QStringLiteral("fixture.vbalset"));
    TBedAccumulateSettingData fixture = MakeTakeoffFixture();
    ASSERT_TRUE(fixture.WriteJson(FFixture));
    FMessages.Clear();
  }
  void TearDown() override {
    if (FForm) FForm->hide();
    FForm.reset();
    SetFileDialogHook(nullptr);
    FStore.reset();
    ZrSetProgramFolder(QString());
  }

  QString In(const QString& name) const { return FHome.Root() + u'/' + name; }

  // The window, shown, with the fixture open (or none) and the tab of `boring` selected.
  stratsum::TBedAccumulateForm& Start(bool open = true, int boring = 0) {
    FForm = std::make_unique<stratsum::TBedAccumulateForm>();
    FForm->show();
    QApplication::processEvents();
    if (open) {
      EXPECT_TRUE(FForm->OpenFile(FFixture));
      FForm->BoringTabs->setCurrentIndex(boring);
    }
    FForm->activateWindow();
    QApplication::processEvents();
    return *FForm;
  }

  // Shows the tab of `boring` by a tab change (the tab before is stored).
  void SelectBoring(int boring) {
    FForm->BoringTabs->setCurrentIndex(boring);
    QApplication::processEvents();
  }

  // Types into a cell through its in-place editor (a text editor or a drop-down list) and
  // commits it.
  static void Type(TAdvStringGrid* grid, int col, int row, const QString& text) {
    grid->setFocus();
    grid->SetColRow(col, row);
    QApplication::processEvents();
    grid->SetEditMode(true);
    QWidget* editor = grid->InplaceEditor();
    ASSERT_NE(editor, nullptr);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      const int index = combo->findText(text);
      if (index >= 0)
        combo->setCurrentIndex(index);
      else if (combo->isEditable())
        combo->setEditText(text);
      else
        ADD_FAILURE() << "not in the list: " << text.toStdString();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      line->setText(text);
    }
    grid->HideInplaceEdit();
  }

  static QStringList Column(const TAdvStringGrid* grid, int col) {
    QStringList texts;
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) texts.append(grid->Cells(col, r));
    return texts;
  }

  TZrMessageRecorder FMessages{ZrMsgOk};
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<stratsum::TBedAccumulateForm> FForm;
  QString FFixture;
};
