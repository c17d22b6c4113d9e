/*
 * Drives the modal accumulate-setting dialog through its own actions, sheets and radio buttons,
 * and checks both what it shows and what it writes to the TBedAccumulateSettingData it was opened
 * on. A test passes a step to Run, which installs it in the dialog's ModalHook, so the step
 * executes while the dialog is open. Run then triggers apply or cancel, and checks on the document
 * follow after it returns. Messages are answered by a TZrMessageRecorder and file dialogs by a
 * hook. The hooks and the program folder outlive a single test, so the fixture sets them up and
 * clears them around each one.
 */
#include "Accumulatesettingdlg.h"
#include "AddBoringLogSettingDlg.h"
#include "Basicboringlogappsetting.h"
#include "Bedaccumulatesettingdata.h"
#include "Labotestdefinition.h"
#include "Bedaccumulatesettingfile.h"
#include "Boringlogsettinglistmanager.h"
#include "SelectBoringLogSettingListDlg.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

using TDialogStep = std::function<void(TAccumulateSettingDialog&)>;

class AccumulateSettingDialogTest : public ::testing::Test {
 protected:
  // The program folder is pointed into the temporary home first, and the laboratory-test list is
  // written before a test builds its first TBedAccumulateSettingData, because a new document reads
  // that list.
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    // The tests never use FStore directly. It is held so that the setting object exists for the
    // whole test, and TearDown releases it before the program folder is cleared.
    FStore = std::make_unique<TBoringLogSetting>();
    // The installation's standard laboratory-test list, which every new document reads.
    ASSERT_TRUE(WriteLaboTestFile(GetDefaultLaboTestFilePath(), {{u"土粒子の密度試験"_s, u"密度"_s, u"ρs"_s}}));
    GetBoringLogSettingListManager().Init(u"BedAccumulate"_s, u"setting_lists.vbalset"_s, u".basl"_s,
                                          u"ボーリング積算設定ファイル(*.basl)|*.basl"_s, &IsTakeoffSettingJson);
  }
  // The hooks are static and hold lambdas that refer to locals of the finished test. Left
  // installed, they would be called with dead references by the next test that opens one of these
  // dialogs.
  void TearDown() override {
    TAccumulateSettingDialog::ModalHook = nullptr;
    TSelectBoringLogSettingDialog::ModalHook = nullptr;
    TAddBoringLogSettingDialog::ModalHook = nullptr;
    SetFileDialogHook(nullptr);
    FStore.reset();
    ZrSetProgramFolder(QString());
  }

  // Shows the dialog on the document, runs the step inside it and closes it with apply or
  // cancel (or not at all when the step closed it); the result of the entry function.
  bool Run(TBedAccumulateSettingData& data, const TDialogStep& step, bool apply) {
    // The lambda captures step and apply by reference, which works because the dialog is shown and
    // closed before Run returns. After that the hook must not be called again until another Run
    // replaces it.
    TAccumulateSettingDialog::ModalHook = [&](TAccumulateSettingDialog& dialog) {
      step(dialog);
      // A step may close the dialog itself, as the close box case does. Triggering apply
      // afterwards would act on a dialog that is already gone from the screen and would blur what
      // the result stands for.
      if (!dialog.isVisible()) return;
      (apply ? dialog.mfApplyClose : dialog.mfCancelClose)->trigger();
    };
    return ShowAccumulateSettingDialog(data);
  }

  // Makes the sheet the focused control with the cell (col, row) current.
  static void FocusCell(TAdvStringGrid* sheet, int col, int row) {
    // The window has to be active before a control in it can really take the focus, and the events
    // are processed so that the focus change has arrived when the caller triggers a row command.
    // Column comes before row, as in Cells.
    sheet->window()->activateWindow();
    sheet->setFocus();
    sheet->SetColRow(col, row);
    QApplication::processEvents();
  }

  static QStringList Column(const TAdvStringGrid* sheet, int col) {
    QStringList texts;
    for (int r = sheet->FixedRows(); r < sheet->RowCount(); ++r) texts.append(sheet->Cells(col, r));
    return texts;
  }

  // A failed write is recorded as a test failure, but the path is still returned and the test goes
  // on.
  QString Write(const QString& name, const QByteArray& bytes) const {
    const QString path = FHome.Root() + u'/' + name;
    EXPECT_TRUE(ZrWriteFileBytes(path, bytes));
    return path;
  }

  // Declared before FStore so that the folder is destroyed after it, since members go in reverse
  // order.
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
};

TEST_F(AccumulateSettingDialogTest, FillLockApplyAndCancelFollowTheEdgeCases) {
  // The last locked row of each sheet, in the order of Sheet(i). For the first sheet the value is
  // 9: row 9 is fixed and row 10 is the first free one. For the last it is 3, with row 4 free.
  const int locked[] = {9, 11, 6, 8, 3};
  // Prepare changes the document before the dialog opens, Step works in the open dialog, and Check
  // compares the document before and after. Check may be null. Messages is the exact list of texts
  // expected, in order, so an empty list means that no message may appear.
  struct TCase {
    const char* Name;
    std::function<void(TBedAccumulateSettingData&)> Prepare;
    TDialogStep Step;
    bool Apply;
    std::function<void(const TBedAccumulateSettingData& before, const TBedAccumulateSettingData& after)> Check;
    QStringList Messages;
  };
  const TCase cases[] = {
      {"standard lists lock their head rows, not the rows below",
       [](TBedAccumulateSettingData&) {},
       [&](TAccumulateSettingDialog& d) {
         EXPECT_TRUE(d.StandardCheck->isChecked());
         EXPECT_EQ(d.ItemListTabs->currentWidget(), d.BaseTab);
         for (int i = 0; i < 5; ++i) {
           TAdvStringGrid* sheet = d.Sheet(i);
           EXPECT_TRUE(sheet->IsCellFixed(2, locked[i])) << i;
           EXPECT_TRUE(sheet->IsCellFixed(1, 1)) << i;
           EXPECT_FALSE(sheet->IsCellFixed(2, locked[i] + 1)) << i;
         }
         EXPECT_EQ(d.BaseSheet->Cells(2, 10), u"その他"_s);
         EXPECT_EQ(d.SamplingSheet->Cells(2, 4), u"標準貫入試験"_s);
       },
       false, nullptr, {}},
      {"ticking the box again puts the standard sets back after its message",
       [](TBedAccumulateSettingData&) {},
       [](TAccumulateSettingDialog& d) {
         // The extra row proves that the standard set is really put back. Unticking the box
         // unlocks the rows without a message, while ticking it again gives the one expected
         // message and returns the sheet to 11 rows, the header and ten entries.
         d.BaseSheet->SetRowCount(d.BaseSheet->RowCount() + 1);
         d.BaseSheet->SetCells(2, d.BaseSheet->RowCount() - 1, u"独自足場"_s);
         d.StandardCheck->click();
         EXPECT_FALSE(d.BaseSheet->IsCellFixed(2, 1));
         d.StandardCheck->click();
         EXPECT_EQ(d.BaseSheet->RowCount(), 11);
         EXPECT_EQ(d.BaseSheet->Cells(2, 10), u"その他"_s);
       },
       true,
       [](const TBedAccumulateSettingData& before, const TBedAccumulateSettingData& after) {
         EXPECT_EQ(after.base.Names, before.base.Names);
       },
       {u"標準歩掛の項目を設定します"_s}},
      {"a user ground-class list unticks the box and locks nothing",
       [](TBedAccumulateSettingData& data) {
         // One list of the user's own is enough to untick the box for the whole dialog: the base
         // sheet is unlocked too, although its own kind was not touched. Two names give three rows
         // with the header.
         data.soil_type.SetKind = kItemListOther;
         data.soil_type.Names = {u"粘土"_s, u"砂"_s};
         data.soil_type.Symbols = {u"粘"_s, u"砂"_s};
       },
       [](TAccumulateSettingDialog& d) {
         EXPECT_FALSE(d.StandardCheck->isChecked());
         EXPECT_EQ(d.SoilTypeSheet->RowCount(), 3);
         EXPECT_FALSE(d.BaseSheet->IsCellFixed(1, 1));
       },
       true,
       [](const TBedAccumulateSettingData&, const TBedAccumulateSettingData& after) {
         EXPECT_EQ(after.soil_type.Names, (QStringList{u"粘土"_s, u"砂"_s}));
         // With the box unticked, apply marks the base list as a user list as well, although
         // Prepare changed just the ground classes.
         EXPECT_EQ(after.base.SetKind, kItemListOther);
       },
       {}},
      {"a symbol without a name is dropped, a name without a symbol kept",
       [](TBedAccumulateSettingData& data) { data.sampling.SetKind = kItemListOther, data.soil_type.SetKind = 98; },
       [](TAccumulateSettingDialog& d) {
         // The old row count is the index of the first new row, since rows count from 0 with the
         // header. The new rows are therefore rows and rows + 1; the first gets a symbol alone,
         // the second a name alone.
         const int rows = d.SamplingSheet->RowCount();
         d.SamplingSheet->SetRowCount(rows + 2);
         d.SamplingSheet->SetCells(1, rows, u"X"_s);
         d.SamplingSheet->SetCells(2, rows + 1, u"名前だけ"_s);
       },
       true,
       [](const TBedAccumulateSettingData&, const TBedAccumulateSettingData& after) {
         // Two rows were added but the count grows by one: the five entries already there and the
         // named one make 6.
         ASSERT_EQ(after.sampling.Count(), 6);
         EXPECT_EQ(after.sampling.Names.last(), u"名前だけ"_s);
         EXPECT_EQ(after.sampling.Symbols.last(), QString());
       },
       {}},
      {"an empty list gives a sheet of its header row",
       [](TBedAccumulateSettingData& data) {
         // Names and symbols run in parallel, entry by entry, so both are emptied together. The
         // header row must not come back as a blank entry on apply, hence the count of 0.
         data.site_test.Names.clear();
         data.site_test.Symbols.clear();
       },
       [](TAccumulateSettingDialog& d) { EXPECT_EQ(d.SiteTestSheet->RowCount(), 1); },
       true,
       [](const TBedAccumulateSettingData&, const TBedAccumulateSettingData& after) {
         EXPECT_EQ(after.site_test.Count(), 0);
       },
       {}},
      {"round_num 1 shows 10cm, round_type 7 the first method, both written back",
       [](TBedAccumulateSettingData& data) {
         // Neither value comes back as it went in. The 1 selects radio button 1, which is written
         // as 10, and the 7 has no button, so it falls to button 0 and is written as 0. Opening
         // and applying alone can thus change such a document.
         data.round_num = 1;
         data.round_type = 7;
       },
       [](TAccumulateSettingDialog& d) {
         EXPECT_EQ(TAccumulateSettingDialog::RadioIndex(d.RoundNumRadios), 1);
         EXPECT_EQ(TAccumulateSettingDialog::RadioIndex(d.RoundTypeRadios), 0);
       },
       true,
       [](const TBedAccumulateSettingData&, const TBedAccumulateSettingData& after) {
         EXPECT_EQ(after.round_num, 10);
         EXPECT_EQ(after.round_type, 0);
       },
       {}},
      {"cancel leaves the document as it was after a standard reset",
       [](TBedAccumulateSettingData& data) {
         data.round_num = 5;
         data.round_type = 2;
       },
       [](TAccumulateSettingDialog& d) {
         // The reset works on what the dialog holds. The radio button goes to 0 at once, while the
         // document keeps its 2 and 5 because the dialog is then cancelled.
         d.mStandard->trigger();
         EXPECT_EQ(TAccumulateSettingDialog::RadioIndex(d.RoundTypeRadios), 0);
       },
       false,
       [](const TBedAccumulateSettingData&, const TBedAccumulateSettingData& after) {
         EXPECT_EQ(after.round_num, 5);
         EXPECT_EQ(after.round_type, 2);
       },
       {u"標準設定に戻します"_s}},
      {"the close box leaves the document as it was",
       [](TBedAccumulateSettingData& data) { data.round_type = 3; },
       [](TAccumulateSettingDialog& d) {
         // The button is moved from 3 to 1 before closing, so a document that still holds 3 shows
         // that the change was dropped. Run sees the closed window and does not trigger apply.
         TAccumulateSettingDialog::SetRadioIndex(d.RoundTypeRadios, 1);
         d.close();
       },
       true,
       [](const TBedAccumulateSettingData&, const TBedAccumulateSettingData& after) { EXPECT_EQ(after.round_type, 3); },
       {}},
      {"applying with the box ticked marks all five lists standard, added rows kept",
       [](TBedAccumulateSettingData& data) {
         // Unlike the ground-class list in the earlier case, these two kinds do not untick the
         // box. Apply with the box ticked then overwrites them with the standard kind.
         for (TAccumulateItemList* list : {&data.base, &data.soil_type_spt}) list->SetKind = kItemListOther;
       },
       [](TAccumulateSettingDialog& d) {
         const int rows = d.BaseSheet->RowCount();
         d.BaseSheet->SetRowCount(rows + 1);
         d.BaseSheet->SetCells(2, rows, u"追加足場"_s);
       },
       true,
       [](const TBedAccumulateSettingData&, const TBedAccumulateSettingData& after) {
         for (const TAccumulateItemList* list :
              {&after.base, &after.soil_type, &after.soil_type_spt, &after.site_test, &after.sampling})
           EXPECT_EQ(list->SetKind, kItemListStandard);
         EXPECT_EQ(after.base.Names.last(), u"追加足場"_s);
       },
       {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new recorder for each case starts with no texts, so messages cannot carry over from one
    // case to the next. It answers Yes, which lets the reset and the standard sets go through.
    TZrMessageRecorder messages(ZrMsgYes);
    TBedAccumulateSettingData data;
    c.Prepare(data);
    // Copied after Prepare, so the checks compare with the document as the dialog received it and
    // not with a new one.
    const TBedAccumulateSettingData before = data;
    const bool applied = Run(data, c.Step, c.Apply);
    // The case whose step closes the dialog is recognised by the words "close box" in its name.
    // Renaming it without changing this line would make the test expect a true result for it.
    const bool closedByStep = QString::fromLatin1(c.Name).contains(u"close box"_s);
    EXPECT_EQ(applied, c.Apply && !closedByStep);
    if (c.Check) c.Check(before, data);
    // Whatever the reason for not applying, the base names must be those the document had before
    // the dialog opened.
    if (!applied) {
      EXPECT_EQ(data.base.Names, before.base.Names);
    }
    EXPECT_EQ(messages.Texts(), c.Messages);
  }
}

TEST_F(AccumulateSettingDialogTest, RowsCannotBeInsertedAmongOrDeletedFromLockedRows) {
  TZrMessageRecorder messages(ZrMsgOk);
  TBedAccumulateSettingData data;
  Run(
      data,
      [&](TAccumulateSettingDialog& d) {
        TAdvStringGrid* sheet = d.BaseSheet;
        // Row 3 lies among the locked rows 1 to 9, so both commands must be refused, each with its
        // own message, and the sheet stays at 11 rows.
        FocusCell(sheet, 1, 3);
        d.BedAccumulateEditInsertRow->trigger();
        d.BedAccumulateEditDeleteRow->trigger();
        EXPECT_EQ(messages.Texts(),
                  (QStringList{u"固定セル中に行は挿入できません"_s, u"固定セル中の行は削除できません"_s}));
        EXPECT_EQ(sheet->RowCount(), 11);
        // Directly below the locked rows a row goes in; with the box off locked rows go too.
        FocusCell(sheet, 1, 10);
        // The new row goes in above the current one: row 10 becomes blank and the entry that stood
        // there moves to row 11.
        d.BedAccumulateEditInsertRow->trigger();
        EXPECT_EQ(sheet->RowCount(), 12);
        EXPECT_EQ(sheet->Cells(2, 10), QString());
        EXPECT_EQ(sheet->Cells(2, 11), u"その他"_s);
        d.StandardCheck->click();
        // Row 1 was locked until the box was unticked. Its deletion now succeeds, takes the sheet
        // from 12 rows to 11 and moves the second entry up to row 1. The message count stays at 2,
        // so nothing was refused or asked.
        FocusCell(sheet, 1, 1);
        d.BedAccumulateEditDeleteRow->trigger();
        EXPECT_EQ(sheet->RowCount(), 11);
        EXPECT_EQ(sheet->Cells(2, 1), u"湿地足場"_s);
        EXPECT_EQ(messages.Count(), 2);
        // The actions' captions, keys and hints.
        EXPECT_EQ(d.BedAccumulateEditCopy->text(), u"コピー(&C)"_s);
        EXPECT_EQ(d.BedAccumulateEditCopy->shortcuts().size(), 2);
        EXPECT_TRUE(d.BedAccumulateEditRedo->shortcuts().isEmpty());
        EXPECT_EQ(d.BedAccumulateEditInsertRow->statusTip(), u"指定された位置に行を挿入します"_s);
        EXPECT_EQ(d.BedAccumulateEditDelete->property("Category").toString(), u"編集"_s);
      },
      false);
}

TEST_F(AccumulateSettingDialogTest, PopupOffersRowCommandsOverTheFixedColumnAndCellCommandsElsewhere) {
  TBedAccumulateSettingData data;
  Run(
      data,
      [](TAccumulateSettingDialog& d) {
        TAdvStringGrid* sheet = d.SoilTypeSheet;
        // The sheet's tab is made current and the events are processed first, so that the sheet is
        // laid out when its cell rectangles are taken.
        d.ItemListTabs->setCurrentWidget(d.SoilTypeTab);
        QApplication::processEvents();
        const QRect fixed = sheet->CellRect(0, 2);
        const QRect cell = sheet->CellRect(2, 2);
        // Finds a popup entry by its object name. An unknown name is a failure of its own;
        // returning just false would let a misspelt name pass where an entry is expected to be
        // hidden.
        const auto visible = [&d](const char* name) {
          for (QAction* a : d.SettingPopupMenu->actions())
            if (a->objectName() == QLatin1String(name)) return a->isVisible();
          ADD_FAILURE() << name;
          return false;
        };
        // The fixed column comes first and the ordinary cell second, so the second pass also shows
        // that the entries switch back when the pointer leaves the row headers.
        for (const bool overFixed : {true, false}) {
          SCOPED_TRACE(overFixed);
          const QPoint at = (overFixed ? fixed : cell).center();
          // The handler is called directly with a point in the middle of the cell, so the test
          // does not depend on the real mouse pointer.
          d.SheetMouseMove(sheet, Qt::NoModifier, at.x(), at.y());
          EXPECT_EQ(d.GridCommon.RowHeaderHover, overFixed);
          for (const char* name : {"spmInsertRow", "spmDeleteRow"}) EXPECT_EQ(visible(name), overFixed) << name;
          for (const char* name : {"spmCut", "spmCopy", "spmPaste", "spmUndo"}) EXPECT_EQ(visible(name), !overFixed) << name;
          EXPECT_TRUE(visible("R1"));
          EXPECT_TRUE(visible("N1"));
        }
      },
      false);
}

TEST_F(AccumulateSettingDialogTest, StandardResetAsksFirstAndShowsANewDocument) {
  TBedAccumulateSettingData data;
  data.round_type = 2;
  data.round_num = 5;
  data.soil_type.SetKind = kItemListOther;
  data.hach_data.maker_id = 7;
  TZrMessageRecorder messages;
  // The first reset is declined and the second accepted, so the same action is seen to leave
  // everything alone and then to replace it. Both times the question must be asked.
  messages.QueueAnswers({ZrMsgNo, ZrMsgYes});
  Run(
      data,
      [](TAccumulateSettingDialog& d) {
        d.mStandard->trigger();
        EXPECT_FALSE(d.StandardCheck->isChecked());
        EXPECT_EQ(TAccumulateSettingDialog::RadioIndex(d.RoundTypeRadios), 2);
        d.mStandard->trigger();
        EXPECT_TRUE(d.StandardCheck->isChecked());
        EXPECT_EQ(TAccumulateSettingDialog::RadioIndex(d.RoundTypeRadios), 0);
        EXPECT_EQ(TAccumulateSettingDialog::RadioIndex(d.RoundNumRadios), 1);
        // HachData is the dialog's own set. The document's maker_id of 7 is replaced when the
        // dialog is applied, which is checked after Run.
        EXPECT_EQ(d.HachData.maker_id, 0);
      },
      true);
  EXPECT_EQ(messages.Texts(), (QStringList{u"標準設定に戻します"_s, u"標準設定に戻します"_s}));
  EXPECT_EQ(data.round_type, 0);
  EXPECT_EQ(data.round_num, 10);
  EXPECT_EQ(data.hach_data.maker_id, 0);
}

TEST_F(AccumulateSettingDialogTest, SavedSettingLoadsBackAndOtherFilesChangeNothing) {
  TZrMessageRecorder messages(ZrMsgOk);
  TBedAccumulateSettingData data;
  // Well-formed JSON with another file_type, so it has to be refused for its kind and not for its
  // syntax.
  const QString notSetting = Write(u"other.basl"_s, "{\"file_type\": \"VB_HACH_SET\", \"file_version\": 102}");
  Run(
      data,
      [&](TAccumulateSettingDialog& d) {
        // A user list: a standard one is read back as the standard set.
        d.StandardCheck->click();
        TAccumulateSettingDialog::SetRadioIndex(d.RoundTypeRadios, 1);
        TAccumulateSettingDialog::SetRadioIndex(d.RoundNumRadios, 0);
        d.SiteTestSheet->SetCells(2, 9, u"その他の試験"_s);
        TAddBoringLogSettingDialog::ModalHook = [](TAddBoringLogSettingDialog& add) {
          add.FileNameBox->setText(u"mine"_s);
          // Setting the text from code does not move the focus out of the box, so the step that
          // follows leaving it is called by hand. The name "mine" ends up as the file mine.basl in
          // the setting folder.
          add.FileNameBoxExit();
          add.TitleBox->setText(u"自分の設定"_s);
          add.ApplyButton->click();
        };
        d.msSaveAs->trigger();
        // A failed ASSERT leaves just this lambda. Run then still cancels the dialog, and the
        // checks after Run are made as well.
        ASSERT_TRUE(QFileInfo::exists(GetBoringLogSettingListManager().SettingFolder + u"/mine.basl"_s))
            << messages.Texts().join(u'|').toStdString();
        d.mStandard->trigger();  // answered Ok, which is no Yes: nothing changes
        // The box was unticked above, so this click ticks it and puts the standard sets back.
        // Together with radio button 4 it makes the dialog differ from the saved file, so that the
        // load below has something to change.
        d.StandardCheck->click();
        EXPECT_EQ(d.SiteTestSheet->Cells(2, 9), u"その他"_s);
        TAccumulateSettingDialog::SetRadioIndex(d.RoundTypeRadios, 4);
        // Forgets the messages of the steps so far, so that the empty list expected after the load
        // speaks for the load alone.
        messages.Clear();

        // The saved entry, chosen in the setting list, fills the dialog.
        TSelectBoringLogSettingDialog::ModalHook = [](TSelectBoringLogSettingDialog& select) {
          // Two rows are the header and the one saved entry, which is why row 1 is chosen.
          ASSERT_EQ(select.SettingList->RowCount(), 2);
          select.SettingList->SetRow(1);
          select.LoadButton->click();
        };
        d.mfLoad->trigger();
        EXPECT_EQ(d.SiteTestSheet->Cells(2, 9), u"その他の試験"_s);
        EXPECT_FALSE(d.StandardCheck->isChecked());
        EXPECT_EQ(TAccumulateSettingDialog::RadioIndex(d.RoundTypeRadios), 1);
        EXPECT_EQ(TAccumulateSettingDialog::RadioIndex(d.RoundNumRadios), 0);
        EXPECT_TRUE(messages.Texts().isEmpty());

        // A file of another kind from another folder: the message, the dialog unchanged.
        SetFileDialogHook([&](const TZrFileDialogRequest&, QString& name) {
          name = notSetting;
          return true;
        });
        TSelectBoringLogSettingDialog::ModalHook = [](TSelectBoringLogSettingDialog& select) {
          select.LoadOtherButton->click();
        };
        // Button 3 differs from the 1 in the saved setting and from the standard 0, so a partly
        // applied load would be noticed.
        TAccumulateSettingDialog::SetRadioIndex(d.RoundTypeRadios, 3);
        d.mfLoad->trigger();
        EXPECT_EQ(messages.Texts(), QStringList{u"読み込みに失敗しました"_s});
        EXPECT_EQ(TAccumulateSettingDialog::RadioIndex(d.RoundTypeRadios), 3);
        EXPECT_EQ(d.SiteTestSheet->Cells(2, 9), u"その他の試験"_s);
      },
      false);
  // Nothing of it reached the document.
  EXPECT_EQ(data.site_test.Names.last(), u"その他"_s);
  EXPECT_EQ(data.round_type, 0);
}

TEST_F(AccumulateSettingDialogTest, SettingChoiceGivesTheChosenPathOnlyForAnExistingFile) {
  TZrMessageRecorder messages;
  const QString folder = GetBoringLogSettingListManager().SettingFolder;
  TBedAccumulateSettingData setting;
  // Writes the setting file that is moved, put back and removed below.
  ASSERT_TRUE(setting.WriteTitle(folder + u"/gone.basl"_s));

  // Cancel: false, the name kept; an empty list is shown all the same.
  QString name = u"kept"_s;
  int shown = 0;
  TSelectBoringLogSettingDialog::ModalHook = [&](TSelectBoringLogSettingDialog& select) {
    ++shown;
    select.CancelButton->click();
  };
  // With its one file moved out of the folder the list has no entries, yet the dialog must still
  // open, which the counter shows.
  QFile::rename(folder + u"/gone.basl"_s, FHome.Root() + u"/aside.basl"_s);
  EXPECT_FALSE(ExecuteSelectBoringLogSettingDialog(name));
  EXPECT_EQ(name, u"kept"_s);
  EXPECT_EQ(shown, 1);

  // An entry whose file goes after the list was refreshed: false with its path.
  QFile::rename(FHome.Root() + u"/aside.basl"_s, folder + u"/gone.basl"_s);
  TSelectBoringLogSettingDialog::ModalHook = [&](TSelectBoringLogSettingDialog& select) {
    ASSERT_EQ(select.SettingList->RowCount(), 2);
    select.SettingList->SetRow(1);
    // Removed while the dialog is open, so the list still offers the entry when it is chosen. The
    // function then returns false but has already set the name: a caller must go by the result and
    // not by whether the name changed.
    ASSERT_TRUE(QFile::remove(folder + u"/gone.basl"_s));
    select.LoadButton->click();
  };
  EXPECT_FALSE(ExecuteSelectBoringLogSettingDialog(name));
  EXPECT_EQ(QFileInfo(name).fileName(), u"gone.basl"_s);
  EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(AccumulateSettingDialogTest, HatchFileThatIsNoHatchSetIsReportedAndKeepsTheSet) {
  TZrMessageRecorder messages(ZrMsgOk);
  const QString standard = ZrTestBinDir() + u"/org/Drillsuite/default.vbhach"_s;
  const QString broken = Write(u"broken.vbhach"_s, "{\"file_type\": \"VB_BED_ACCUMULATE_SET\"}");
  TBedAccumulateSettingData data;
  const bool applied = Run(
      data,
      [&](TAccumulateSettingDialog& d) {
        QString answer = standard;
        // The hook reads answer anew on every call, so assigning another path redirects the next
        // file dialog. It refers to a local of this step and must not be called after the step has
        // ended.
        SetFileDialogHook([&](const TZrFileDialogRequest& request, QString& fileName) {
          EXPECT_EQ(request.Filter, u"ハッチデータ(*.vbhach)|*.vbhach|すべてのファイル(*.*)|*.*"_s);
          fileName = answer;
          return true;
        });
        d.mfLoadHach->trigger();
        ASSERT_FALSE(d.HachData.rock.empty());
        // The size after the good load is the measure: the refused file must leave the set as it
        // was, neither emptied nor added to.
        const auto rocks = d.HachData.rock.size();
        answer = broken;
        d.mfLoadHach->trigger();
        EXPECT_EQ(d.HachData.rock.size(), rocks);
      },
      true);
  // A refused hatch file does not stand in the way of apply, and the set loaded before it reaches
  // the document.
  EXPECT_TRUE(applied);
  EXPECT_EQ(messages.Texts(), QStringList{broken + u"の読み込みに失敗しました"_s});
  EXPECT_FALSE(data.hach_data.rock.empty());
}

TEST_F(AccumulateSettingDialogTest, DialogIsShownOnTheScreen) {
  TBedAccumulateSettingData data;
  Run(
      data,
      [](TAccumulateSettingDialog& d) {
        EXPECT_EQ(d.windowTitle(), u"積算項目の設定"_s);
        // Without the variable the test ends after the title check. With it, the dialog is also
        // drawn into a picture in that folder.
        const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        d.move(10, 10);
        d.ItemListTabs->setCurrentWidget(d.SoilTypeTab);
        QApplication::processEvents();
        d.grab().save(QDir(dir).filePath(u"takeoff-setting-dialog.png"_s));
        // Keeps the window open and responsive for the given number of milliseconds. When the
        // variable is unset its value is 0 and the loop ends at once.
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS")) QApplication::processEvents();
      },
      false);
}

}  // namespace
