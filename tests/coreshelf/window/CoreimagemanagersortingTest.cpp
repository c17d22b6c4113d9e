// Coreshelf's sorting page on the real main window, offscreen: importing photographs into the
// pool, boxes made one by one and in bulk, box settings with later boxes shifted, the viewed
// photograph dragged onto a box (drag events on the box list's cell area), photographs taken
// out of a box, deleted boxes and the thumbnail grid's layout.
#include "Coreimagemanagermain.h"

#include "Basicboringlogappsetting.h"
#include "CoreBoxInfoDlg.h"
#include "Multicoreboxdlg.h"
#include "Rejectcoreimagedlg.h"
#include "Varengdipvcl.h"
#include "Varenwaitingdlg.h"
#include "ZrAdvStringGrid.h"
#include "ZrCorePhotoFixture.h"
#include "ZrDrawGrid.h"
#include "ZrImageControl.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The main window with the page's steps open to the test.
class TSortingForm : public TCoreImageManagerMainForm {
 public:
  using TCoreImageManagerMainForm::TCoreImageManagerMainForm;
  using TCoreImageManagerMainForm::ImportPhotoFiles;
  using TCoreImageManagerMainForm::RefreshPhotoGrid;
};

// Names come back in pool order with repeats kept, so comparing with a list checks order and
// duplicates as well as membership.
QStringList PoolNames(const TCoreImageManagerMainForm& form) {
  QStringList names;
  for (const TBasicCoreImageData& photo : form.PremenstImages) names << photo.FileName;
  return names;
}

// Read from the grid's first column, not from the box list, so a comparison also shows whether the
// page redrew its rows. A page without boxes still has one row and gives a single empty string,
// not an empty list.
QStringList BoxRows(const TCoreImageManagerMainForm& form) {
  QStringList rows;
  for (int r = 0; r < form.SortingCoreImageBox->RowCount(); ++r) rows << form.SortingCoreImageBox->Cells(0, r);
  return rows;
}

// Only the two depths are filled; start depth, metre count and photographs keep their defaults, so
// a test that relies on one of those sets it itself.
TCoreImageDepthData Box(const char* top, const char* bottom) {
  TCoreImageDepthData box;
  box.UpperDepth = TDepth(QString::fromUtf8(top));
  box.Depth = TDepth(QString::fromUtf8(bottom));
  return box;
}

// Loads real JPEG bytes, 80 by 60 pixels, so a photograph placed straight into a box has a picture
// behind its name and not the name alone.
TCoreImageData Photo(const QString& name) {
  TCoreImageData photo;
  photo.FileName = name;
  photo.LoadFromStream(std::make_shared<QByteArray>(CorePhotoJpeg(80, 60)));
  return photo;
}

// Each test gets its own temporary home, settings store and shown window. Tests reach the page
// both through its buttons and by writing to its lists directly; after a direct write the grid has
// to be refreshed before its rows are read.
class CoreImageManagerSorting : public ::testing::Test {
 protected:
  // The program folder is pointed at the temporary home first, so that the store and the window
  // are built with that folder already in force. The window is shown here because
  // DragThroughWindow needs its native window handle.
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    FForm = std::make_unique<TSortingForm>();
    FForm->show();
  }
  // The hooks are static and several hold references to a test's local variables, so they are
  // cleared before another test could run into them. The rest is undone in the reverse order of
  // SetUp: window, store, then program folder.
  void TearDown() override {
    TMultiCoreBoxDialog::ModalHook = nullptr;
    TCoreBoxInfoDialog::ModalHook = nullptr;
    TRejectCoreImageDialog::ModalHook = nullptr;
    FForm.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // A small JPEG at <home>/<folder>/<name>.
  QString Jpeg(const QString& folder, const QString& name) const {
    const QString dir = FHome.Root() + u'/' + folder;
    QDir().mkpath(dir);
    const QString path = dir + u'/' + name;
    // EXPECT and not ASSERT, since ASSERT can only be used in a function returning void. A failed
    // write is reported, but the path is still returned.
    EXPECT_TRUE(ZrWriteFileBytes(path, CorePhotoJpeg(64, 48)));
    return path;
  }
  // The boxes listed on the page.
  void SetBoxes(std::vector<TCoreImageDepthData> boxes) {
    // The list is replaced behind the page's back, so the tab's show step is run to bring the
    // grid's rows in line with it.
    FForm->CoreImageList.Boxes = std::move(boxes);
    FForm->SortingTabShow();
  }
  // Sends a drag of the data over the box list's cell area at the point, then drops it there.
  // True when the list took the drag.
  bool DropOnBoxList(const QMimeData& data, const QPoint& at) {
    // Events go straight to the cell area, in its own coordinates, without the window's dispatch.
    // The answer to the enter event is not looked at, so a point is judged by the move alone;
    // DragThroughWindow covers the case where a refused enter holds back the moves.
    QWidget* area = FForm->SortingCoreImageBox->viewport();
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &move);
    // Dropping only after an accepted move follows a real drag, in which a refused position never
    // gets a drop event.
    if (!move.isAccepted()) {
      QDragLeaveEvent leave;  // the drag ends here, as a released button away from a row ends it
      QCoreApplication::sendEvent(area, &leave);
      return false;
    }
    QDropEvent drop(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &drop);
    return drop.isAccepted();
  }
  // A drag as the windowing system hands it to the shown window: it enters the window over the
  // viewed photograph, where such drags start, and moves along the points of the box list's cell
  // area; where the last move was taken it is dropped there, else it leaves. True when the drop
  // was taken. Each move is answered by the window as a whole, so a widget that turned the drag
  // away on entering gets none of the later moves, as in a real drag.
  bool DragThroughWindow(const QMimeData& data, const std::vector<QPoint>& path) {
    // Sending to the QWindow lets Qt find the widget under the pointer and create its enter, move
    // and leave events. The handle exists only once the form has been shown.
    QWindow* window = FForm->windowHandle();
    QWidget* area = FForm->SortingCoreImageBox->viewport();
    const Qt::DropActions actions = Qt::MoveAction;
    const QPoint start = FForm->SortingViewImage->mapTo(FForm.get(), FForm->SortingViewImage->rect().center());
    QDragEnterEvent enter(start, actions, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &enter);
    // Holds the window's latest answer, with IgnoreAction standing for a refusal. It is carried
    // from event to event and finally decides between drop and leave.
    Qt::DropAction taken = enter.isAccepted() ? enter.dropAction() : Qt::IgnoreAction;
    // The start point is used again for the first move. The path is given in the cell area's
    // coordinates and is mapped to the form's, because that is what the window expects.
    std::vector<QPoint> points{start};
    for (const QPoint& at : path) points.push_back(area->mapTo(FForm.get(), at));
    for (const QPoint& at : points) {
      QDragMoveEvent move(at, actions, &data, Qt::LeftButton, {});
      // Each move starts out with the previous answer, so a handler that leaves the event
      // untouched keeps that answer instead of falling back to a refusal.
      if (taken != Qt::IgnoreAction) {
        move.setDropAction(taken);
        move.accept();
      }
      QCoreApplication::sendEvent(window, &move);
      taken = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    }
    // Only the last move counts: a path that crosses a row and ends below the rows was accepted on
    // the way, yet ends here with a leave and no drop.
    if (taken == Qt::IgnoreAction) {
      QDragLeaveEvent leave;
      QCoreApplication::sendEvent(window, &leave);
      return false;
    }
    QDropEvent drop(QPointF(points.back()), actions, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted();
  }
  // The page's own data type is what tells this drag from a text drag. The caller owns the data
  // and must keep it alive while events point to it; a temporary passed as *PhotoDrag() lives
  // until the full call has ended.
  static std::unique_ptr<QMimeData> PhotoDrag() {
    auto data = std::make_unique<QMimeData>();
    data->setData(TCoreImageManagerMainForm::SortingPhotoDragType, "0");
    return data;
  }

  // Declared first and so destroyed last: the temporary folder outlives the store and the window.
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TSortingForm> FForm;
};

}  // namespace

// The steps build on each other: the pool is never emptied between them, so each expected pool
// holds the earlier additions and the table's order matters. It starts from a.jpg in the pool and
// inbox.jpg in a box.
TEST_F(CoreImageManagerSorting, ImportKeepsTheDocumentsNamesUnique) {
  TSortingForm& form = *FForm;
  // No refresh is needed after this direct write, as the test never reads the box grid; the name
  // only has to be in the list when the import compares.
  form.CoreImageList.Boxes = {Box("0.00", "5.00")};
  form.CoreImageList.Boxes[0].Images = {Photo(u"inbox.jpg"_s)};
  ASSERT_TRUE(form.ImportPhotoFiles({Jpeg(u"one"_s, u"a.jpg"_s)}));
  const QString duplicate = u"すでに読み込んでいるファイル名と同名のファイルは読み込みません"_s;
  const QString png = FHome.Root() + u"/one/e.png"_s;
  // Just the eight signature bytes of a PNG, with no picture after them. The file exists, so the
  // import gets past the missing-file check and fails on loading.
  ASSERT_TRUE(ZrWriteFileBytes(png, QByteArray("\x89PNG\r\n\x1a\n", 8)));
  // The rules in the table: names are compared with case, so A.JPG joins a.jpg; any number of
  // duplicates gives one message, and b.jpg still comes in; two equal names within one selection
  // both enter. A missing path refuses the whole selection, even the c.jpg and d.jpg before it,
  // whereas a load failure stops at that file: p.jpg stays and q.jpg is never added.
  struct Step {
    const char* what;
    QStringList paths;
    bool result;
    QStringList messages;
    QStringList pool;
  } steps[] = {
      {"a name differing in case", {Jpeg(u"one"_s, u"A.JPG"_s)}, true, {}, {u"a.jpg"_s, u"A.JPG"_s}},
      {"a pooled name from another folder, and a boxed one",
       {Jpeg(u"two"_s, u"a.jpg"_s), Jpeg(u"two"_s, u"inbox.jpg"_s), Jpeg(u"two"_s, u"b.jpg"_s)}, true, {duplicate},
       {u"a.jpg"_s, u"A.JPG"_s, u"b.jpg"_s}},
      {"two same names in one selection", {Jpeg(u"three"_s, u"x.jpg"_s), Jpeg(u"four"_s, u"x.jpg"_s)}, true, {},
       {u"a.jpg"_s, u"A.JPG"_s, u"b.jpg"_s, u"x.jpg"_s, u"x.jpg"_s}},
      {"a missing third path",
       {Jpeg(u"five"_s, u"c.jpg"_s), Jpeg(u"five"_s, u"d.jpg"_s), FHome.Root() + u"/five/gone.jpg"_s}, false,
       {u"'"_s + FHome.Root() + u"/five/gone.jpg'がありません"_s}, {u"a.jpg"_s, u"A.JPG"_s, u"b.jpg"_s, u"x.jpg"_s, u"x.jpg"_s}},
      {"a PNG among JPEGs", {Jpeg(u"six"_s, u"p.jpg"_s), png, Jpeg(u"six"_s, u"q.jpg"_s)}, false,
       {u"'"_s + png + u"'の読み込みに失敗しました"_s},
       {u"a.jpg"_s, u"A.JPG"_s, u"b.jpg"_s, u"x.jpg"_s, u"x.jpg"_s, u"p.jpg"_s}},
  };
  for (const Step& s : steps) {
    // A new recorder for every step, so that its texts belong to that step alone.
    TZrMessageRecorder messages;
    EXPECT_EQ(form.ImportPhotoFiles(s.paths), s.result) << s.what;
    EXPECT_EQ(messages.Texts(), s.messages) << s.what;
    EXPECT_EQ(PoolNames(form), s.pool) << s.what;
    // The working box has to be gone when the import returns, after a failure as much as after a
    // success.
    EXPECT_EQ(ShownWorkingBox(), nullptr) << s.what;
  }
}

// A photograph whose header declares more pixels than the cap is refused by name, the cap as
// the reason, in both formats the add path takes; the pool keeps what it had.
TEST_F(CoreImageManagerSorting, ImportNamesAPhotographOverThePixelCapWithTheReason) {
  TSortingForm& form = *FForm;
  // Both headers declare 16000 by 16000, that is 256,000,000 pixels. The two formats are run
  // separately so that each has to apply the cap itself.
  const std::pair<const char*, QByteArray> flats[] = {
      {"flat.jpg", CorePhotoFlatJpeg(16000, 16000)},
      {"flat.bmp", CorePhotoFlatBmpRle8(16000, 16000)},
  };
  for (const auto& [name, flat] : flats) {
    SCOPED_TRACE(name);
    const QString path = FHome.Root() + u"/cap/"_s + QString::fromLatin1(name);
    ASSERT_TRUE(QDir().mkpath(FHome.Root() + u"/cap"_s));
    ASSERT_TRUE(ZrWriteFileBytes(path, flat));
    TZrMessageRecorder messages;
    EXPECT_FALSE(form.ImportPhotoFiles({path}));
    // The failure text is followed by a line break and the reason. The unreadable PNG in the test
    // above gives the first line only.
    EXPECT_EQ(messages.Texts(), QStringList{u"'"_s + path + u"'の読み込みに失敗しました\n"_s + PhotoPixelCapMessage()});
    EXPECT_TRUE(form.PremenstImages.empty());
    EXPECT_EQ(ShownWorkingBox(), nullptr);
  }
}

// A new box starts at the last box's bottom, taken down to the whole metre, and is as long as the
// metre field says. With no box yet it starts at 0.00, and the field's initial 5 gives 0.00 to
// 5.00.
TEST_F(CoreImageManagerSorting, BoxesAreAddedAfterTheLastOne) {
  TSortingForm& form = *FForm;
  form.SortingAddCoreBoxButton->click();
  form.SortingAddCoreBoxButton->click();
  EXPECT_EQ(BoxRows(form), (QStringList{u"0.00 ～ 5.00m"_s, u"5.00 ～ 10.00m"_s}));
  EXPECT_EQ(form.CoreImageList.Boxes[1].StartDepth, TDepth(u"5.00"_s));
  // Written to the list only. The next box starts at 12.00, from 12.40 without its fraction, and
  // with 3 metres ends at 15.00; this shows that the bottom is read from the list and not from the
  // row's caption.
  form.CoreImageList.Boxes[1].Depth = TDepth(u"12.40"_s);
  form.SortingNumCoreInBoxUpDown->setValue(3);
  form.SortingAddCoreBoxButton->click();
  EXPECT_EQ(BoxRows(form).last(), u"12.00 ～ 15.00m"_s);
  EXPECT_EQ(form.CoreImageList.Boxes[2].MeterCount, 3);
}

TEST_F(CoreImageManagerSorting, BulkBoxesCoverTheRangeByTheMetresPerBox) {
  struct Case {
    QString from, to;
    int meters;
    QStringList rows;
  } cases[] = {
      {u"0.00"_s, u"10.00"_s, 5, {u"0.00 ～ 5.00m"_s, u"5.00 ～ 10.00m"_s}},
      {u"0.00"_s, u"3.00"_s, 5, {u"0.00 ～ 3.00m"_s}},
      {u"2.00"_s, u"13.50"_s, 5, {u"2.00 ～ 7.00m"_s, u"7.00 ～ 12.00m"_s, u"12.00 ～ 13.50m"_s}},
      {u"1.00"_s, u"4.00"_s, 1, {u"1.00 ～ 2.00m"_s, u"2.00 ～ 3.00m"_s, u"3.00 ～ 4.00m"_s}},
  };
  TSortingForm& form = *FForm;
  for (const Case& c : cases) {
    // Emptied for each case, because the depths the dialog proposes depend on the last box.
    SetBoxes({});
    // The hook plays the user: it receives the dialog opened by the click below, checks the
    // proposal, fills the fields and presses a button. It refers to the current case, so it is set
    // again on every round.
    TMultiCoreBoxDialog::ModalHook = [&c](TMultiCoreBoxDialog& dialog) {
      EXPECT_EQ(dialog.DepthRangeFromEdit->text(), u"0.00"_s);
      EXPECT_EQ(dialog.DepthRangeToEdit->text(), QString());  // no box yet: no proposal
      dialog.DepthRangeFromEdit->setText(c.from);
      dialog.DepthRangeToEdit->setText(c.to);
      dialog.NumCoresUpDown->setValue(c.meters);
      dialog.ApplyButton->click();
    };
    form.SortingAddMultiCoreBoxButton->click();
    EXPECT_EQ(BoxRows(form), c.rows) << c.to.toStdString();
    for (const TCoreImageDepthData& box : form.CoreImageList.Boxes) {
      // Boxes made in bulk have no start depth, unlike those made one at a time, whose start depth
      // is their top.
      EXPECT_TRUE(box.StartDepth.IsNoValue());
      // The metre count is the one asked for even where the box is shorter: 0.00 to 3.00 still
      // carries 5.
      EXPECT_EQ(box.MeterCount, c.meters);
    }
  }
  // With boxes, the proposal follows the last one; a cancel makes nothing.
  SetBoxes({Box("0.00", "5.30")});
  // The proposal uses this field: the bottom 5.30 goes down to 5.00, and 4 metres more make 9.00.
  form.SortingNumCoreInBoxUpDown->setValue(4);
  TMultiCoreBoxDialog::ModalHook = [](TMultiCoreBoxDialog& dialog) {
    EXPECT_EQ(dialog.DepthRangeFromEdit->text(), u"5.00"_s);
    EXPECT_EQ(dialog.DepthRangeToEdit->text(), u"9.00"_s);
    dialog.CancelButton->click();
  };
  form.SortingAddMultiCoreBoxButton->click();
  EXPECT_EQ(form.CoreImageList.Boxes.size(), 1u);
}

TEST_F(CoreImageManagerSorting, ChangedBottomShiftsLaterBoxesOnlyWhenAsked) {
  // On Yes the later boxes move by the change in the bottom: 10.00 became 10.30, so 10.00 to 15.00
  // turns into 10.30 to 15.30 and keeps its length. On No they stay, even though the changed box
  // now overlaps the next one. The last box has nothing after it, so no question is asked.
  struct Case {
    const char* what;
    int row;
    QString bottom;
    int answer;
    QStringList messages;
    QStringList rows;
  } cases[] = {
      {"the last box", 3, u"21.00"_s, ZrMsgYes, {},
       {u"0.00 ～ 5.00m"_s, u"5.00 ～ 10.00m"_s, u"10.00 ～ 15.00m"_s, u"15.00 ～ 21.00m"_s}},
      {"the second box, Yes", 1, u"10.30"_s, ZrMsgYes,
       {u"変更された下端深度に合わせて、以降のコア箱の深度範囲を変更しますか?"_s},
       {u"0.00 ～ 5.00m"_s, u"5.00 ～ 10.30m"_s, u"10.30 ～ 15.30m"_s, u"15.30 ～ 20.30m"_s}},
      {"the second box, No", 1, u"10.30"_s, ZrMsgNo,
       {u"変更された下端深度に合わせて、以降のコア箱の深度範囲を変更しますか?"_s},
       {u"0.00 ～ 5.00m"_s, u"5.00 ～ 10.30m"_s, u"10.00 ～ 15.00m"_s, u"15.00 ～ 20.00m"_s}},
  };
  TSortingForm& form = *FForm;
  for (const Case& c : cases) {
    SetBoxes({Box("0.00", "5.00"), Box("5.00", "10.00"), Box("10.00", "15.00"), Box("15.00", "20.00")});
    // Added after the rows were drawn, so the count appears in the caption only once the change
    // has refreshed the row.
    form.CoreImageList.Boxes[static_cast<size_t>(c.row)].Images = {Photo(u"p.jpg"_s)};
    form.SortingCoreImageBox->SetRow(c.row);
    TCoreBoxInfoDialog::ModalHook = [&c](TCoreBoxInfoDialog& dialog) {
      dialog.DepthRangeToEdit->setText(c.bottom);
      dialog.NumCoresUpDown->setValue(4);
      // A recorder for the dialog's own apply step keeps its messages apart from the outer
      // recorder, which should hold nothing but the question about the later boxes.
      TZrMessageRecorder none;
      dialog.ApplyButton->click();
    };
    TZrMessageRecorder messages(c.answer);
    form.cibChangeBottomClick();
    EXPECT_EQ(messages.Texts(), c.messages) << c.what;
    QStringList rows = BoxRows(form);
    // The changed box holds one photograph, and its caption ends in that count. It is removed so
    // that the table can list plain depth ranges.
    rows[c.row].remove(u"[1]"_s);
    EXPECT_EQ(rows, c.rows) << c.what;
    const TCoreImageDepthData& box = form.CoreImageList.Boxes[static_cast<size_t>(c.row)];
    EXPECT_EQ(box.MeterCount, 4) << c.what;
    // The new metre count must reach the photographs in the box as well as the box itself.
    EXPECT_EQ(box.Images[0].MeterCount, 4) << c.what;
  }
}

TEST_F(CoreImageManagerSorting, ViewedPhotographDraggedOntoABoxLeavesThePool) {
  TSortingForm& form = *FForm;
  ASSERT_TRUE(form.ImportPhotoFiles({Jpeg(u"d"_s, u"p1.jpg"_s), Jpeg(u"d"_s, u"p2.jpg"_s), Jpeg(u"d"_s, u"p3.jpg"_s)}));
  // An import alone makes no photograph current; after this refresh it is the first one, which the
  // view then shows and a drag carries.
  form.RefreshPhotoGrid();
  ASSERT_EQ(form.PremenstIndex, 0);
  EXPECT_TRUE(form.SortingViewImage->isVisible());
  SetBoxes({Box("0.00", "5.00"), Box("5.00", "10.00"), Box("10.00", "15.00")});
  // Column first, then row, as in Cells: this is the middle of the second box's row.
  const QPoint secondRow = form.SortingCoreImageBox->CellRect(0, 1).center();

  QMimeData other;
  other.setText(u"p1.jpg"_s);
  EXPECT_FALSE(DropOnBoxList(other, secondRow));  // not our own kind of drag
  EXPECT_FALSE(DropOnBoxList(*PhotoDrag(), QPoint(10, 200)));  // below the rows
  ASSERT_TRUE(DropOnBoxList(*PhotoDrag(), secondRow));
  EXPECT_EQ(form.SortingCoreImageBox->Cells(0, 1), u"5.00 ～ 10.00m[1]"_s);
  EXPECT_EQ(form.CoreImageList.Boxes[1].Images[0].FileName, u"p1.jpg"_s);
  EXPECT_EQ(PoolNames(form), (QStringList{u"p2.jpg"_s, u"p3.jpg"_s}));
  EXPECT_EQ(form.PremenstIndex, 0);  // the next photograph is current

  // The selected row with photographs opens to show them.
  form.SortingCoreImageBox->SetRow(1);
  // A row is 60 high only while it is selected and holds photographs; selecting another row closes
  // it to 25 again.
  EXPECT_EQ(form.SortingCoreImageBox->rowHeight(1), 60);
  form.SortingCoreImageBox->SetRow(0);
  EXPECT_EQ(form.SortingCoreImageBox->rowHeight(1), 25);
}

// The photograph dragged onto a box in the shown window, along the ways a hand takes: from the
// empty part of the list below its rows up onto a row, straight onto a row, and drops that end
// below the rows or carry another kind of data.
TEST_F(CoreImageManagerSorting, DragEnteringBelowTheRowsStillDropsOnTheRowReached) {
  TSortingForm& form = *FForm;
  // The layout has to settle before any row position is read, and the window must be tall enough
  // to leave free space under four rows.
  form.resize(1000, 700);
  QApplication::processEvents();
  TAdvStringGrid* list = form.SortingCoreImageBox;
  // Set once here so that the row rectangles below exist. Every case sets the same four boxes
  // again, which keeps these points valid.
  SetBoxes({Box("0.00", "5.00"), Box("5.00", "10.00"), Box("10.00", "15.00"), Box("15.00", "20.00")});
  const QPoint row1 = list->CellRect(0, 0).center();
  const QPoint row3 = list->CellRect(0, 2).center();
  const QPoint row4 = list->CellRect(0, 3).center();
  // Forty pixels under the last row; the second point lies another 20 down and 30 to the right, so
  // a drag can move without leaving the empty part.
  const QPoint below(row4.x(), list->CellRect(0, 3).bottom() + 40);
  const QPoint belowRight(below.x() + 30, below.y() + 20);
  const std::vector<QString> captions = {u"0.00 ～ 5.00m"_s, u"5.00 ～ 10.00m"_s, u"10.00 ～ 15.00m"_s,
                                         u"15.00 ～ 20.00m"_s};
  QMimeData text;
  text.setText(u"p1.jpg"_s);
  const auto photo = PhotoDrag();
  // The descriptions count rows from 1 while the box index counts from 0, so a drop on row 3 lands
  // in box 2.
  const struct {
    const char* what;
    const QMimeData* data;
    std::vector<QPoint> path;
    int box;  // the box that takes the photograph; -1 none
  } cases[] = {
      {"entered below the rows, dropped on row 3", photo.get(), {belowRight, below, row3}, 2},
      {"entered below the rows, up to row 4", photo.get(), {below, row3, row4}, 3},
      {"entered on row 1, dropped on row 3", photo.get(), {row1, row3}, 2},
      {"dropped below the rows", photo.get(), {below, belowRight}, -1},
      {"over row 3 and back below the rows", photo.get(), {below, row3, below}, -1},
      {"text dragged onto row 3", &text, {below, row3}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Replacing the boxes must come before the import: a p.jpg left in a box by the previous case
    // would make the import turn the new one down as a duplicate.
    SetBoxes({Box("0.00", "5.00"), Box("5.00", "10.00"), Box("10.00", "15.00"), Box("15.00", "20.00")});
    ASSERT_TRUE(form.ImportPhotoFiles({Jpeg(u"d"_s, u"p.jpg"_s)}));
    ASSERT_EQ(PoolNames(form), QStringList{u"p.jpg"_s});
    form.RefreshPhotoGrid();
    // Were the points outside the cell area, another widget would get the moves, and the cases
    // that expect a refusal would pass for the wrong reason.
    ASSERT_LT(belowRight.y(), list->viewport()->height()) << "the list has room below its rows";
    ASSERT_TRUE(list->viewport()->rect().contains(belowRight));

    EXPECT_EQ(DragThroughWindow(*c.data, c.path), c.box >= 0);
    QStringList expected;
    for (int b = 0; b < 4; ++b) expected << captions[static_cast<std::size_t>(b)] + (b == c.box ? u"[1]"_s : QString());
    EXPECT_EQ(BoxRows(form), expected);
    EXPECT_EQ(PoolNames(form), c.box >= 0 ? QStringList{} : QStringList{u"p.jpg"_s});
    if (c.box >= 0) {
      const std::vector<TCoreImageData>& taken = form.CoreImageList.Boxes[static_cast<std::size_t>(c.box)].Images;
      // The size is tested first, so an empty box gives a failed check and not a read past the
      // end.
      EXPECT_TRUE(taken.size() == 1 && taken[0].FileName == u"p.jpg"_s);
    }
    // Cases without a drop leave p.jpg in the pool, where the next import would find the same name
    // and show the duplicate message.
    form.PremenstImages.clear();
  }

  // The list's own answer to a drag entering below its rows: the photograph's kind is taken,
  // text is not; where a drop may come is judged move by move.
  for (const auto& [data, taken] : {std::pair<const QMimeData*, bool>{photo.get(), true}, {&text, false}}) {
    QDragEnterEvent enter(below, Qt::MoveAction, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(list->viewport(), &enter);
    EXPECT_EQ(enter.isAccepted(), taken) << data->formats().join(u',').toStdString();
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(list->viewport(), &leave);
  }
}

// An empty list still shows one row, so the drop point lies on a real grid row with no box behind
// it. The row number must not be used as a box index, and the photograph has to stay in the pool.
// Whether the drop event is accepted is left open.
TEST_F(CoreImageManagerSorting, DropOnTheEmptyRowOfAnEmptyListDoesNothing) {
  TSortingForm& form = *FForm;
  ASSERT_TRUE(form.ImportPhotoFiles({Jpeg(u"d"_s, u"p1.jpg"_s)}));
  form.RefreshPhotoGrid();
  SetBoxes({});
  ASSERT_EQ(form.SortingCoreImageBox->RowCount(), 1);
  DropOnBoxList(*PhotoDrag(), form.SortingCoreImageBox->CellRect(0, 0).center());
  EXPECT_TRUE(form.CoreImageList.Boxes.empty());
  EXPECT_EQ(PoolNames(form), QStringList{u"p1.jpg"_s});
  EXPECT_EQ(BoxRows(form), QStringList{QString()});
}

TEST_F(CoreImageManagerSorting, ExcludedPhotographsReturnToTheEndOfThePool) {
  TSortingForm& form = *FForm;
  ASSERT_TRUE(form.ImportPhotoFiles({Jpeg(u"d"_s, u"pool.jpg"_s)}));
  SetBoxes({Box("0.00", "5.00"), Box("5.00", "10.00")});
  form.CoreImageList.Boxes[1].Images = {Photo(u"a.jpg"_s), Photo(u"b.jpg"_s), Photo(u"c.jpg"_s)};
  form.SortingCoreImageBox->SetRow(0);
  // Counts how often the dialog opens, which is how the test sees that an empty box opens none.
  int shown = 0;
  TRejectCoreImageDialog::ModalHook = [&shown](TRejectCoreImageDialog& dialog) {
    ++shown;
    // Ticks the first and third photographs, a.jpg and c.jpg. They go to the end of the pool in
    // their box order, while b.jpg stays and brings the row's count down from 3 to 1.
    dialog.CoreImageList->SetCheckBoxState(0, 0, true);
    dialog.CoreImageList->SetCheckBoxState(2, 0, true);
    TZrMessageRecorder yes(ZrMsgYes);
    dialog.ApplyButton->click();
  };
  form.cibRejectCoreImageClick();  // an empty box: nothing to take out
  EXPECT_EQ(shown, 0);
  form.SortingCoreImageBox->SetRow(1);
  form.cibRejectCoreImageClick();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(PoolNames(form), (QStringList{u"pool.jpg"_s, u"a.jpg"_s, u"c.jpg"_s}));
  EXPECT_EQ(form.SortingCoreImageBox->Cells(0, 1), u"5.00 ～ 10.00m[1]"_s);
}

// Unlike excluded photographs, those in a deleted box do not go back to the pool, which still
// holds only pool.jpg at the end.
TEST_F(CoreImageManagerSorting, DeletedBoxTakesItsPhotographsAlong) {
  TSortingForm& form = *FForm;
  ASSERT_TRUE(form.ImportPhotoFiles({Jpeg(u"d"_s, u"pool.jpg"_s)}));
  SetBoxes({Box("0.00", "5.00"), Box("5.00", "10.00")});
  form.CoreImageList.Boxes[0].Images = {Photo(u"a.jpg"_s), Photo(u"b.jpg"_s), Photo(u"c.jpg"_s)};
  form.SortingCoreImageBox->SetRow(0);
  {
    // The block ends this recorder before the one answering Yes is made, so the two are never
    // active together.
    TZrMessageRecorder no(ZrMsgNo);
    form.cibEraseBoxClick();
    EXPECT_EQ(no.Texts(), QStringList{u"選択した深度のコア箱を削除します"_s});
  }
  EXPECT_EQ(form.CoreImageList.Boxes.size(), 2u);
  TZrMessageRecorder yes(ZrMsgYes);
  form.cibEraseBoxClick();
  EXPECT_EQ(BoxRows(form), QStringList{u"5.00 ～ 10.00m"_s});
  EXPECT_EQ(PoolNames(form), QStringList{u"pool.jpg"_s});
  // The remaining box has moved up to row 0, and it is selected explicitly before the second
  // deletion.
  form.SortingCoreImageBox->SetRow(0);
  form.cibEraseBoxClick();
  EXPECT_EQ(BoxRows(form), QStringList{QString()});  // one empty row stays
}

TEST_F(CoreImageManagerSorting, SortedBoxesAndDeletedPoolPhotograph) {
  TSortingForm& form = *FForm;
  SetBoxes({Box("5.00", "10.00"), Box("0.00", "5.00")});
  // Lives to the end of the test, so it answers Yes for the sorting and for the later deletion
  // alike.
  TZrMessageRecorder yes(ZrMsgYes);
  form.cibSortBoxClick();
  EXPECT_EQ(BoxRows(form), (QStringList{u"0.00 ～ 5.00m"_s, u"5.00 ～ 10.00m"_s}));
  ASSERT_TRUE(form.ImportPhotoFiles({Jpeg(u"d"_s, u"p1.jpg"_s), Jpeg(u"d"_s, u"p2.jpg"_s)}));
  form.RefreshPhotoGrid();
  // The chosen cell holds p2.jpg, the last in the pool. Once it is deleted its index 1 is past the
  // end, so the current index has to come back to 0.
  form.SortingPremenstBox->ChooseCell(0, 1);
  form.ppbErasePictureClick();
  EXPECT_EQ(PoolNames(form), QStringList{u"p1.jpg"_s});
  EXPECT_EQ(form.PremenstIndex, 0);
}

// Seven photographs in two columns need four rows, the last one half filled. Index 6 is at column
// 6 mod 2 = 0 and row 6 / 2 = 3.
TEST_F(CoreImageManagerSorting, ThumbnailGridTakesColumnsFromItsWidth) {
  TSortingForm& form = *FForm;
  QStringList paths;
  for (int i = 0; i < 7; ++i) paths << Jpeg(u"d"_s, u"p%1.jpg"_s.arg(i));
  ASSERT_TRUE(form.ImportPhotoFiles(paths));
  form.SortingPremenstBox->resize(320, form.SortingPremenstBox->height());
  // The splitter decides its children's widths, so the width is given to it too; otherwise its
  // next layout could undo the resize above.
  form.SortingPremenstSplitter->setSizes({320, 400});
  QApplication::processEvents();
  form.UpdatePhotoGridLayout();
  EXPECT_EQ(form.SortingPremenstBox->ColCount(), 2);
  EXPECT_EQ(form.SortingPremenstBox->RowCount(), 4);
  EXPECT_EQ(form.PremenstIndex, 6);  // none was current: the last one
  EXPECT_EQ(form.SortingPremenstBox->Col(), 0);
  EXPECT_EQ(form.SortingPremenstBox->Row(), 3);

  // With everything cleared, the grid keeps one row, as the box list does, and the view is hidden.
  form.ClearAllData();
  EXPECT_EQ(form.SortingPremenstBox->RowCount(), 1);
  EXPECT_FALSE(form.SortingViewImage->isVisible());
}

// Photographs put into boxes one after another leave the view to be fitted once, when the events
// run, to the photograph then current: its picture, at the zoom already shown.
TEST_F(CoreImageManagerSorting, ViewIsFittedOnceToThePhotographLeftCurrent) {
  TSortingForm& form = *FForm;
  // Each picture is a single colour, so one pixel in the middle identifies the photograph whatever
  // size it was scaled to.
  const auto coloured = [this](const char* name, const QColor& colour) {
    TBitmap picture(640, 480, QImage::Format_RGB888);
    picture.fill(colour);
    const QString path = FHome.Root() + u"/c/"_s + QString::fromLatin1(name);
    QDir().mkpath(FHome.Root() + u"/c"_s);
    EXPECT_TRUE(picture.save(path, "JPEG", 95));
    return path;
  };
  ASSERT_TRUE(
      form.ImportPhotoFiles({coloured("r.jpg", Qt::red), coloured("g.jpg", Qt::green), coloured("b.jpg", Qt::blue)}));
  form.RefreshPhotoGrid();
  SetBoxes({Box("0.00", "5.00")});
  // Lets the first fitting finish, so that the key taken next belongs to the red photograph as
  // shown and not to a picture about to be replaced.
  QApplication::processEvents();
  // The cache key changes when a QImage is replaced or altered, so an equal key later proves that
  // the view's picture was left alone.
  const qint64 shown = form.SortingViewImage->Picture().cacheKey();
  // Each call boxes the current photograph and makes the next one current: red goes first, then
  // green, and blue is left.
  form.PutCurrentPhotoInBox(0);
  form.PutCurrentPhotoInBox(0);
  EXPECT_EQ(form.SortingViewImage->Picture().cacheKey(), shown) << "nothing scaled before the events run";
  ASSERT_EQ(PoolNames(form), QStringList{u"b.jpg"_s});
  // Read before the events run, so that the comparison at the end covers the delayed fitting.
  const std::uint32_t zoom = form.SortingImageControl.Zoom();
  QApplication::processEvents();
  const QImage picture = form.SortingViewImage->Picture();
  ASSERT_FALSE(picture.isNull());
  const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
  // Limits and not exact values, because JPEG compression and scaling can shift a pure colour
  // slightly.
  EXPECT_GT(centre.blue(), 200);
  EXPECT_LT(centre.red(), 60);
  EXPECT_EQ(form.SortingImageControl.Zoom(), zoom);
}
