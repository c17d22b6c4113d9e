#pragma once
// The main window over the ten sample borings for the tests of its drilling, company and
// machine pages: a temporary home (the master lists' files), the project written and opened
// as the program opens it, cells typed the way the grid's editor hands them over, and the
// messages answered by the recorder.
#include "Bedmanagermain.h"

#include "Basicaccessorydata.h"
#include "Bedmanagersetting.h"
#include "Bmdiofile.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrProjectFixture.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrsavebytempfile.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class BedManagerPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    Sample = ZrTenSampleProject(2, 400, Dir.path());
  }
  void TearDown() override {
    SetSaveStepHook({});
    Form.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // The project written and read back (what the program opens), shown in a new main window.
  void Open(const TBedManagerData& project) {
    Path = QDir(Dir.path()).filePath(QStringLiteral("site.bmf"));
    ASSERT_TRUE(WriteBmdFile(Path, project, nullptr));
    ASSERT_TRUE(ReadBmdFile(Path, Read));
    Form = std::make_unique<TBedManagerMainForm>();
    Form->show();
    QApplication::processEvents();
    ASSERT_TRUE(Form->OpenProject(Path));
    Messages.Clear();
  }
  // Selected first (the remembered text), then checked; the accepted text lands in the cell.
  static bool Type(TAdvStringGrid* grid, int col, int row, QString& text) {
    grid->SetColRow(col == 1 ? 2 : 1, row);  // away, so that the cell is selected anew
    grid->SetColRow(col, row);
    bool valid = true;
    grid->OnCellValidate(grid, col, row, text, valid);
    if (valid) grid->SetCells(col, row, text);
    return valid;
  }
  static bool Type(TAdvStringGrid* grid, int col, int row, const QString& typed) {
    QString text = typed;
    return Type(grid, col, row, text);
  }
  TBedManagerData Collected() {
    TBedManagerData collected;
    Form->CollectProject(collected);
    return collected;
  }
  // Saved and read back: the differences to what was opened.
  QStringList SavedDifferences() {
    if (!Form->SaveProject(Path)) return {QStringLiteral("not saved")};
    TBedManagerData reread;
    if (!ReadBmdFile(Path, reread)) return {QStringLiteral("not read")};
    return ZrProjectDifferences(reread, Read);
  }
  static QString Personal(const QString& name) {
    return TBasicAccessoryDatas::GetDataFolder(false) + u'/' + name;
  }
  // Makes the next saves fail at their last rename, as a locked or read-only target would.
  static void FailSaves() {
    SetSaveStepHook([](TZrSaveStep step) { return step != TZrSaveStep::RenameTempToTarget; });
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  QTemporaryDir Dir;
  TBedManagerData Sample;
  TBedManagerData Read;
  QString Path;
  std::unique_ptr<TBedManagerMainForm> Form;
  TZrMessageRecorder Messages{ZrMsgYes};
};
