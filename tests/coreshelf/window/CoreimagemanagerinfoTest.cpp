// Coreshelf's photo information page on the real main window, offscreen: the rows filled from
// the adopted photographs, the date, time and text checks, undo after a paste, and the save's
// write-back, which reaches each row's own photograph only while it is still adopted.
#include "Coreimagemanagermain.h"

#include "Basicboringlogappsetting.h"
#include "Cellvalidate.h"
#include "Coreimagefile.h"
#include "ZrAdvStringGrid.h"
#include "ZrCorePhotoFixture.h"
#include "ZrDateTime.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"

#include <QApplication>
#include <QClipboard>
#include <QAction>
#include <QDate>
#include <QDateTime>
#include <QMenu>
#include <QTabWidget>
#include <QTime>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each photograph gets its own file name from a counter shared by the whole run (IMG_1.JPG,
// IMG_2.JPG, ...), so no case may rely on a particular number.
TCoreImageData Photo(std::int32_t state, const QString& place = QString()) {
  static int number = 0;
  TCoreImageData photo;
  photo.FileName = u"IMG_%1.JPG"_s.arg(++number);
  photo.LoadFromStream(std::make_shared<QByteArray>(CorePhotoJpeg(64, 48)));
  photo.Attribute = state;
  photo.ShotPlace = place;
  // The 45 seconds matter: the sheet shows only 14:30, so a write-back that took the cell's text
  // as the whole time would lose them.
  photo.ShotDateTime = ZrDateTimeValue(QDate(2019, 7, 5), QTime(14, 30, 45));
  return photo;
}

// The depths are parsed from text as a reader would type them; the photographs are taken by value
// and moved in, so the caller's list is used up.
TCoreImageDepthData Box(const char* top, const char* bottom, std::vector<TCoreImageData> photos) {
  TCoreImageDepthData box;
  box.UpperDepth = TDepth(QString::fromUtf8(top));
  box.Depth = TDepth(QString::fromUtf8(bottom));
  box.Images = std::move(photos);
  return box;
}

// The using-declaration makes the step callable from the cases, which are not members of the form.
class TInfoForm : public TCoreImageManagerMainForm {
 public:
  using TCoreImageManagerMainForm::ResetInfoSheetEditing;
};

// Row 0 is the heading, so box rows start at 1; a comparison with the result also checks the
// number of columns.
QStringList Row(const TAdvStringGrid* grid, int row) {
  QStringList cells;
  for (int col = 0; col < grid->ColCount(); ++col) cells << grid->Cells(col, row);
  return cells;
}

class CoreImageManagerInfo : public ::testing::Test {
 public:  // the cases' steps reach them
  // The program folder is set before the store and the form are built, so that paths they take
  // from it lie in the temporary home.
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    FForm = std::make_unique<TInfoForm>();
    FForm->show();
    QApplication::processEvents();
  }
  // Taken down in the reverse order: the form goes first, while the store and the folder setting
  // it ran with are still there.
  void TearDown() override {
    FForm.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // The boxes on the information page, filled as the page fills them when shown.
  TInfoForm& Show(std::vector<TCoreImageDepthData> boxes) {
    FForm->CoreImageList.Boxes = std::move(boxes);
    // A tab widget signals a page change only when the current page really changes. With the
    // information page already in front, setCurrentWidget would do nothing and the old rows would
    // stay, so the fill is called directly.
    if (FForm->JobPage->currentWidget() == FForm->InfoTab) FForm->InfoTabShow();
    else FForm->JobPage->setCurrentWidget(FForm->InfoTab);
    return *FForm;
  }
  // The text typed into a cell as the sheet checks it; the text as it reaches the cell.
  QString Type(int col, int row, const QString& text, bool& valid) {
    TAdvStringGrid* grid = FForm->InfoSheet;
    // The other cell lies in the same row: column 5 when column 4 is to be typed into, column 4
    // otherwise. Without this step a second Type on the same cell would not be a move between
    // cells.
    FForm->InfoSheetSelectCell(grid, col == 4 ? 5 : 4, row);  // from another cell, which is remembered
    FForm->InfoSheetSelectCell(grid, col, row);
    QString value = text;
    valid = true;
    FForm->InfoSheetCellValidate(grid, col, row, value, valid);
    // The check may rewrite the text through its reference, and no cell editor is at work here, so
    // the result is put into the cell by hand. The next Type and the write-back read it from
    // there.
    grid->SetCells(col, row, value);
    return value;
  }

  // Declared first and so destroyed last: the folder outlives the store and the form.
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TInfoForm> FForm;
};

}  // namespace

TEST_F(CoreImageManagerInfo, RowsChecksAndUndoOfThePage) {
  // A fixed today makes 2024/12/01 a future date whenever the test runs.
  SetCellValidateToday(QDate(2024, 1, 10));
  // The cases share one form and run in this order, so each sets its own boxes before it looks at
  // the sheet.
  struct Case {
    const char* what;
    std::function<void(CoreImageManagerInfo&)> run;
  } cases[] = {
      {"no boxes: a disabled sheet with one empty row",
       [](CoreImageManagerInfo& t) {
         TInfoForm& form = *t.FForm;
         form.CoreImageList.Boxes.clear();
         form.InfoTabShow();
         EXPECT_FALSE(form.InfoSheet->isEnabled());
         // The heading and one blank row: the sheet does not shrink to its heading alone.
         EXPECT_EQ(form.InfoSheet->RowCount(), 2);
         EXPECT_EQ(Row(form.InfoSheet, 1), QStringList(7, QString()));
         EXPECT_EQ(form.InfoSheet->Cells(2, 0), u"撮影日"_s);
       }},
      {"a box without an adopted photograph shows number and range only, and takes nothing",
       [](CoreImageManagerInfo& t) {
         TInfoForm& form =
             t.Show({Box("0.00", "5.00", {Photo(ciaAdopted, u"現場"_s)}),
                     Box("5.00", "10.00", {Photo(ciaNone), Photo(ciaOther), Photo(ciaSpecial)})});
         EXPECT_TRUE(form.InfoSheet->isEnabled());
         EXPECT_EQ(Row(form.InfoSheet, 1), (QStringList{u"1"_s, u"0.00 ～ 5.00"_s, u"2019/07/05"_s, u"14:30"_s,
                                                        u"現場"_s, QString(), QString()}));
         EXPECT_EQ(Row(form.InfoSheet, 2),
                   (QStringList{u"2"_s, u"5.00 ～ 10.00"_s, QString(), QString(), QString(), QString(), QString()}));
         // SetCells bypasses the cell check, so the text really stands in row 2, and only the
         // write-back can keep it from the photographs.
         form.InfoSheet->SetCells(4, 2, u"どこか"_s);
         form.InfoSheet->SetCells(2, 2, u"2020/01/01"_s);
         form.WriteInfoSheetBack();
         for (const TCoreImageData& photo : form.CoreImageList.Boxes[1].Images) {
           EXPECT_EQ(photo.ShotPlace, QString());
           EXPECT_EQ(photo.ShotDateTime, ZrDateTimeValue(QDate(2019, 7, 5), QTime(14, 30, 45)));
         }
       }},
      {"the date and time checks, the trimmed place",
       [](CoreImageManagerInfo& t) {
         TInfoForm& form = t.Show({Box("0.00", "5.00", {Photo(ciaAdopted)})});
         bool valid = false;
         EXPECT_EQ(t.Type(3, 1, u"9:5"_s, valid), u"09:05"_s);
         EXPECT_TRUE(valid);
         // The refused text is replaced through the reference by 09:05, which the Type call before
         // had put into the cell.
         EXPECT_EQ(t.Type(3, 1, u"noon"_s, valid), u"09:05"_s) << "the text the cell had";
         EXPECT_FALSE(valid);
         EXPECT_EQ(t.Type(2, 1, u"2024/12/01"_s, valid), u"2024/12/01"_s) << "a future date kept";
         // An era date is turned into the sheet's own form: Reiwa 1 is 2019, so year 2 gives 2020.
         EXPECT_EQ(t.Type(2, 1, u"令和2年3月4日"_s, valid), u"2020/03/04"_s);
         EXPECT_EQ(t.Type(4, 1, u"  第二現場  "_s, valid), u"第二現場"_s);
         form.WriteInfoSheetBack();
         const TCoreImageData& photo = form.CoreImageList.Boxes[0].Images[0];
         EXPECT_EQ(photo.ShotPlace, u"第二現場"_s);
         // Date and time come from two cells and meet in one value. The typed 09:05 replaces the
         // whole time, so the 45 seconds are gone here.
         EXPECT_EQ(photo.ShotDateTime, ZrDateTimeValue(QDate(2020, 3, 4), QTime(9, 5)));
       }},
      {"a time with seconds shows without them; the file keeps them unless the time was typed",
       [](CoreImageManagerInfo& t) {
         // Three equal photographs, one for each way of editing: row 1 is left alone, row 2 gets a
         // time, row 3 a date.
         TInfoForm& form = t.Show({Box("0.00", "5.00", {Photo(ciaAdopted)}), Box("5.00", "10.00", {Photo(ciaAdopted)}),
                                   Box("10.00", "15.00", {Photo(ciaAdopted)})});
         EXPECT_EQ(form.InfoSheet->Cells(3, 1), u"14:30"_s);
         bool valid = false;
         t.Type(3, 2, u"9:5"_s, valid);
         t.Type(2, 3, u"2020/03/04"_s, valid);
         const QString path = t.FHome.Root() + u"/info.cpd"_s;
         // WriteInfoSheetBack is not called here: the save itself has to bring the cells into the
         // document before writing.
         ASSERT_TRUE(form.SaveDataFile(path));
         TCoreImageDepthList read;
         ASSERT_TRUE(LoadCoreImageFile(path, read));
         ASSERT_EQ(read.Boxes.size(), 3u);
         // Expected by row: 14:30:45 stays, 9:5 becomes 09:05:00, and a new date keeps the old
         // 14:30:45, since the unchanged 14:30 in the time cell must not count as typed.
         const struct {
           const char* what;
           QDateTime shot;
         } rows[] = {{"untouched", QDateTime(QDate(2019, 7, 5), QTime(14, 30, 45))},
                     {"time typed", QDateTime(QDate(2019, 7, 5), QTime(9, 5, 0))},
                     {"date typed, time untouched", QDateTime(QDate(2020, 3, 4), QTime(14, 30, 45))}};
         for (std::size_t i = 0; i < 3; ++i) {
           QDate date;
           QTime time;
           ZrSplitDateTimeValue(read.Boxes[i].Images[0].ShotDateTime, date, time);
           EXPECT_EQ(QDateTime(date, time), rows[i].shot) << rows[i].what;
         }
       }},
      {"undo after a paste restores the cells",
       [](CoreImageManagerInfo& t) {
         TInfoForm& form =
             t.Show({Box("0.00", "5.00", {Photo(ciaAdopted, u"甲"_s)}), Box("5.00", "10.00", {Photo(ciaAdopted, u"乙"_s)})});
         form.ResetInfoSheetEditing();
         TAdvStringGrid* grid = form.InfoSheet;
         grid->SetColRow(4, 1);
         grid->HideInplaceEdit();  // the sheet's own paste, not the editor's
         grid->setFocus();
         // Two lines go down the column from the selected cell: the first into row 1, the second
         // into row 2.
         QApplication::clipboard()->setText(u"丙\n丁\n"_s);
         form.isaPasteExecute();
         EXPECT_EQ(grid->Cells(4, 1), u"丙"_s);
         EXPECT_EQ(grid->Cells(4, 2), u"丁"_s);
         // One undo takes back the whole paste, not only the last cell.
         form.isaUndoExecute();
         EXPECT_EQ(grid->Cells(4, 1), u"甲"_s);
         EXPECT_EQ(grid->Cells(4, 2), u"乙"_s);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.run(*this);
  }
  // Reached even when a case fails, since an ASSERT inside a lambda leaves only that lambda. The
  // null date takes back the fixed today for the tests that follow.
  SetCellValidateToday(QDate());
}

TEST_F(CoreImageManagerInfo, WriteBackReachesOnlyTheRowsOwnAdoptedPhotographs) {
  struct Case {
    const char* what;
    std::function<void(CoreImageManagerInfo&)> run;
  } cases[] = {
      {"the page never shown since the document was opened writes nothing",
       [](CoreImageManagerInfo& t) {
         TInfoForm& form = t.Show({Box("0.00", "5.00", {Photo(ciaAdopted, u"前の文書"_s)})});
         // A leftover row of the earlier document. Its box has the same depths as the one loaded
         // next, so matching rows by depth or position would wrongly carry this text over.
         form.InfoSheet->SetCells(4, 1, u"古い行"_s);
         TCoreImageDepthList other;
         other.Boxes = {Box("0.00", "5.00", {Photo(ciaAdopted, u"開いた文書"_s)})};
         const QString path = t.FHome.Root() + u"/other.cpd"_s;
         ASSERT_TRUE(SaveCoreImageFile(path, other));
         ASSERT_TRUE(form.LoadDataFile(path));
         form.WriteInfoSheetBack();
         EXPECT_EQ(form.CoreImageList.Boxes[0].Images[0].ShotPlace, u"開いた文書"_s);
         // A new document as well.
         form.mfNewClick();
         // The list is filled directly and the page is not shown again, so no row belongs to this
         // photograph.
         form.CoreImageList.Boxes = {Box("0.00", "5.00", {Photo(ciaAdopted, u"新規"_s)})};
         form.WriteInfoSheetBack();
         EXPECT_EQ(form.CoreImageList.Boxes[0].Images[0].ShotPlace, u"新規"_s);
       }},
      {"boxes sorted after filling: each row reaches its own photograph",
       [](CoreImageManagerInfo& t) {
         // The boxes stand in the wrong order, and the adopted photograph of the second is its
         // Images[1], so neither the row number nor a fixed first photograph leads to the right
         // place.
         TInfoForm& form = t.Show({Box("5.00", "10.00", {Photo(ciaAdopted, u"下"_s)}),
                                                   Box("0.00", "5.00", {Photo(ciaNone), Photo(ciaAdopted, u"上"_s)})});
         form.InfoSheet->SetCells(4, 1, u"下の箱"_s);
         form.InfoSheet->SetCells(4, 2, u"上の箱"_s);
         // Sorting swaps the boxes under the filled sheet: row 1 now belongs to Boxes[1] and row 2
         // to Boxes[0].
         form.CoreImageList.SortBoxes();
         form.WriteInfoSheetBack();
         EXPECT_EQ(form.CoreImageList.Boxes[0].Images[1].ShotPlace, u"上の箱"_s);
         EXPECT_EQ(form.CoreImageList.Boxes[1].Images[0].ShotPlace, u"下の箱"_s);
       }},
      {"rows of a removed box and of a photograph no longer adopted are dropped",
       [](CoreImageManagerInfo& t) {
         TInfoForm& form =
             t.Show({Box("0.00", "5.00", {Photo(ciaAdopted, u"一"_s)}),
                     Box("5.00", "10.00", {Photo(ciaAdopted, u"二"_s), Photo(ciaNone, u"二の別"_s)}),
                     Box("10.00", "15.00", {Photo(ciaAdopted, u"三"_s)})});
         for (int row = 1; row <= 3; ++row) form.InfoSheet->SetCells(4, row, u"新"_s + QString::number(row));
         // The later boxes move up by one: row 2's box becomes Boxes[0] and row 3's becomes
         // Boxes[1].
         form.CoreImageList.DeleteBox(0);
         // Adoption passes from the first photograph to the second. Row 2 was filled from the
         // first, so its text may reach neither: one is no longer adopted, the other was never the
         // row's.
         form.CoreImageList.Boxes[0].Images[0].Attribute = ciaNone;
         form.CoreImageList.Boxes[0].Images[1].Attribute = ciaAdopted;
         form.WriteInfoSheetBack();
         EXPECT_EQ(form.CoreImageList.Boxes[0].Images[0].ShotPlace, u"二"_s);
         EXPECT_EQ(form.CoreImageList.Boxes[0].Images[1].ShotPlace, u"二の別"_s);
         EXPECT_EQ(form.CoreImageList.Boxes[1].Images[0].ShotPlace, u"新3"_s);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.run(*this);
  }
}

TEST_F(CoreImageManagerInfo, ShowingThePageOfAFileWithSecondsLosesNothingAndAsksNothing) {
  TCoreImageDepthList document;
  document.Boxes = {Box("0.00", "5.00", {Photo(ciaAdopted, u"現場"_s)}), Box("5.00", "10.00", {Photo(ciaAdopted)})};
  const QString path = FHome.Root() + u"/seconds.cpd"_s;
  ASSERT_TRUE(SaveCoreImageFile(path, document));
  TZrMessageRecorder messages(ZrMsgNo);
  TInfoForm& form = *FForm;
  ASSERT_TRUE(form.LoadDataFile(path));
  form.JobPage->setCurrentWidget(form.InfoTab);
  // The seconds are hidden on the page at this point, which is the state that could look like an
  // edit or cut them off on saving.
  ASSERT_EQ(form.InfoSheet->Cells(3, 1), u"14:30"_s);

  // Nothing typed: closing asks nothing and the window closes.
  EXPECT_TRUE(form.close());
  EXPECT_EQ(messages.Texts(), QStringList());
  EXPECT_FALSE(form.isVisible());

  // Saved after the page was shown: the file still holds the seconds.
  form.show();
  form.JobPage->setCurrentWidget(form.InfoTab);
  // The loaded file is the current one, so the save goes back to the same path, which is then read
  // again.
  form.mfSaveClick();
  TCoreImageDepthList read;
  ASSERT_TRUE(LoadCoreImageFile(path, read));
  ASSERT_EQ(read.Boxes.size(), 2u);
  for (const TCoreImageDepthData& box : read.Boxes) {
    QDate date;
    QTime time;
    ZrSplitDateTimeValue(box.Images[0].ShotDateTime, date, time);
    EXPECT_EQ(QDateTime(date, time), QDateTime(QDate(2019, 7, 5), QTime(14, 30, 45)));
  }

  // Just saved: the recent file opens without a question.
  ASSERT_FALSE(form.mfHists->actions().isEmpty());
  EXPECT_EQ(form.mfHists->actions().front()->text(), path);
  form.mfHists->actions().front()->trigger();
  EXPECT_EQ(messages.Texts(), QStringList());
  // Still two boxes and not four: opening replaces the list and does not add to it.
  EXPECT_EQ(form.CoreImageList.Boxes.size(), 2u);
}
