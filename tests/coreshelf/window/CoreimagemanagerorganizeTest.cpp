// Coreshelf's organise page on the real main window, offscreen: the adoption of one photograph
// per box, the default and copied box frames, the frame read back from the screen (also after
// a drag of its corner by mouse events), the 1 m rows inside it, the erase of the photographs
// not adopted and the cut-out made on the first press or at the save.
#include "Coreimagemanagermain.h"

#include "Basicboringlogappsetting.h"
#include "Coreimagefile.h"
#include "ZrAdvStringGrid.h"
#include "ZrCorePhotoFixture.h"
#include "ZrDrawGrid.h"
#include "ZrImageControl.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrShape.h"
#include "ZrTempHome.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The using-declarations take over the base constructors and make OrganizeTabShow callable from
// the cases, so a case can show the page again without a change of tab.
class TOrganizeForm : public TCoreImageManagerMainForm {
 public:
  using TCoreImageManagerMainForm::TCoreImageManagerMainForm;
  using TCoreImageManagerMainForm::OrganizeTabShow;
};

// The photograph is loaded from a generated JPEG of the given size, so the page works on a real
// picture whose pixel limits the cases know. The state is assigned after the load, so it is the
// value the page finds.
TCoreImageData Photo(int width, int height, std::int32_t state = ciaNone) {
  TCoreImageData photo;
  photo.LoadFromStream(std::make_shared<QByteArray>(CorePhotoJpeg(width, height)));
  photo.Attribute = state;
  return photo;
}

// Box and photographs all get a metre count of 5, which is why the cases expect five 1 m rows. The
// photographs are taken by value and moved in, so their order in the call is their index in
// Images.
TCoreImageDepthData Box(const char* top, const char* bottom, std::vector<TCoreImageData> photos) {
  TCoreImageDepthData box;
  box.UpperDepth = TDepth(QString::fromUtf8(top));
  box.Depth = TDepth(QString::fromUtf8(bottom));
  box.MeterCount = 5;
  for (TCoreImageData& photo : photos) photo.MeterCount = 5;
  box.Images = std::move(photos);
  return box;
}

// Comparing the whole list also checks how many photographs are left and in which order, which the
// erase case relies on.
std::vector<std::int32_t> States(const TCoreImageDepthData& box) {
  std::vector<std::int32_t> states;
  for (const TCoreImageData& photo : box.Images) states.push_back(photo.Attribute);
  return states;
}

// A copy into std::array compares by value; the raw member array would decay to a pointer. The
// order is left, top, right, bottom: {50, 150, 350, 250} is a frame 300 wide and 100 high.
std::array<std::int32_t, 4> Range(const TCoreImageData& photo) {
  return {photo.BoxRange[0], photo.BoxRange[1], photo.BoxRange[2], photo.BoxRange[3]};
}

// The order is left, top, right and bottom frame width, then the partition between two rows.
std::array<std::int32_t, 5> Widths(const TCoreImageData& photo) {
  return {photo.FrameWidths[0], photo.FrameWidths[1], photo.FrameWidths[2], photo.FrameWidths[3], photo.PartitionWidth};
}

// Each test gets a fresh temporary home, settings store and visible form. A case hands its boxes
// to Show, which brings up the page, then moves between photographs with Select and checks both
// the widgets and the data in CoreImageList.
class CoreImageManagerOrganize : public ::testing::Test {
 public:  // the cases' steps reach them
  void SetUp() override {
    // The program folder is redirected before the store and the form are built, so both start with
    // the temporary home in place. TearDown goes the other way round: form, store, then the
    // folder.
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    FForm = std::make_unique<TOrganizeForm>();
    FForm->resize(1100, 720);
    // The cases read widget geometry, so the form has to be shown and its pending layout events
    // handled before the first of them runs.
    FForm->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    FForm.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // The boxes on the organise page, shown as the page shows them.
  TOrganizeForm& Show(std::vector<TCoreImageDepthData> boxes) {
    FForm->CoreImageList.Boxes = std::move(boxes);
    // QTabWidget signals no change when the page is already current, so from the second call on
    // the page has to be told directly that there are new boxes.
    if (FForm->JobPage->currentWidget() != FForm->OrganizeTab) FForm->JobPage->setCurrentWidget(FForm->OrganizeTab);
    else FForm->OrganizeTabShow();
    QApplication::processEvents();
    return *FForm;
  }
  // The image list has one row, and its column is the index of the photograph within the current
  // box.
  void Select(int col) {
    FForm->OrganizeImageList->ChooseCell(col, 0);
    QApplication::processEvents();
  }

  // Declared first so that it is destroyed last, after the form and the store that were built on
  // it.
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TOrganizeForm> FForm;
};

}  // namespace

// All cases run in order on one form. Show replaces the boxes each time, but buttons and checks
// keep their state, so a case that switches the 1 m check on has to switch it off again.
TEST_F(CoreImageManagerOrganize, EdgeCasesOfTheAdoptionTheFrameAndTheRows) {
  struct Case {
    const char* what;
    std::function<void(CoreImageManagerOrganize&, TOrganizeForm&)> run;
  } cases[] = {
      {"a box's only photograph is shown adopted",
       [](CoreImageManagerOrganize& t, TOrganizeForm&) {
         TOrganizeForm& form = t.Show({Box("0.00", "5.00", {Photo(400, 300)}),
                                       Box("5.00", "10.00", {Photo(400, 300), Photo(400, 300)})});
         EXPECT_EQ(States(form.CoreImageList.Boxes[0]), (std::vector<std::int32_t>{ciaAdopted}));
         // With two photographs there is no obvious choice, so showing the page adopts neither.
         EXPECT_EQ(States(form.CoreImageList.Boxes[1]), (std::vector<std::int32_t>{ciaNone, ciaNone}));
         EXPECT_EQ(form.OrganizeCoreList->Cells(0, 1), u"5.00 ～ 10.00m"_s);
       }},
      {"adopting a second photograph returns the first to 0, states 2 and 3 stay",
       [](CoreImageManagerOrganize& t, TOrganizeForm&) {
         TOrganizeForm& form = t.Show({Box("0.00", "5.00",
                                           {Photo(400, 300, ciaAdopted), Photo(400, 300), Photo(400, 300, ciaOther),
                                            Photo(400, 300, ciaSpecial)})});
         // The adopt button acts on the selected photograph, so the selection has to come first.
         t.Select(1);
         form.OrganizeSelButton->click();
         EXPECT_EQ(States(form.CoreImageList.Boxes[0]),
                   (std::vector<std::int32_t>{ciaNone, ciaAdopted, ciaOther, ciaSpecial}));
         // The default button mirrors the state of the photograph on show.
         EXPECT_TRUE(form.OrganizeSelButton->isDefault());
         EXPECT_FALSE(form.OrganizeNoSelButton->isDefault());
       }},
      {"the default frame, a frame copied from the photograph before, the whole of a small one",
       [](CoreImageManagerOrganize& t, TOrganizeForm&) {
         TOrganizeForm& form = t.Show({Box("0.00", "5.00", {Photo(400, 300), Photo(400, 300), Photo(80, 300)})});
         TCoreImageDepthData& box = form.CoreImageList.Boxes[0];
         // Showing a photograph without a frame writes one into its data, even in state 0. For 400
         // x 300 that leaves 50 pixels at the left, right and bottom and 150 at the top.
         EXPECT_EQ(Range(box.Images[0]), (std::array<std::int32_t, 4>{50, 150, 350, 250}));
         EXPECT_EQ(Widths(box.Images[0]), (std::array<std::int32_t, 5>{50, 30, 50, 30, 30}));
         EXPECT_EQ(form.OrganizeFrameLeftWidthEdit->value(), 50);
         EXPECT_EQ(form.OrganizeFrameTopWidthEdit->value(), 30);
         EXPECT_EQ(form.OrganizeSepSizeEdit->value(), 30);
         // Values that differ from the defaults and from each other, so a copied frame cannot be
         // mistaken for a default one and swapped sides would show.
         const std::int32_t range[4] = {10, 20, 300, 200};
         std::copy(range, range + 4, box.Images[0].BoxRange);
         const std::int32_t widths[4] = {1, 2, 3, 4};
         std::copy(widths, widths + 4, box.Images[0].FrameWidths);
         box.Images[0].PartitionWidth = 5;
         // Photograph 1 has no frame yet, so it takes range and widths from the one shown before
         // it.
         t.Select(1);
         EXPECT_EQ(Range(box.Images[1]), (std::array<std::int32_t, 4>{10, 20, 300, 200}));
         EXPECT_EQ(Widths(box.Images[1]), (std::array<std::int32_t, 5>{1, 2, 3, 4, 5}));
         EXPECT_EQ(form.OrganizeFrameRightWidthEdit->value(), 3);
         // A page shown afresh: no photograph before, a picture too narrow for the margins.
         box.Images[2].Attribute = ciaOther;
         form.OrganizeTabShow();
         t.Select(2);
         EXPECT_EQ(Range(box.Images[2]), (std::array<std::int32_t, 4>{10, 20, 300, 200})) << "copied from photo 0";
         // Four zeros count as no frame, so the next selection fills the range again instead of
         // keeping what was copied.
         std::fill(box.Images[2].BoxRange, box.Images[2].BoxRange + 4, 0);
         form.OrganizeTabShow();
         // Without a current photograph there is nothing to copy from, which forces the default.
         // Otherwise the frame of photograph 0 would be copied again, as above.
         form.OrganizeImage = nullptr;
         t.Select(2);
         // Side margins of 50 + 50 do not fit into 80 pixels, so the frame is the whole picture,
         // up to the last pixel indexes 80 - 1 and 300 - 1.
         EXPECT_EQ(Range(box.Images[2]), (std::array<std::int32_t, 4>{0, 0, 79, 299}));
       }},
      {"a frame dragged past each picture edge",
       [](CoreImageManagerOrganize& t, TOrganizeForm&) {
         TOrganizeForm& form = t.Show({Box("0.00", "5.00", {Photo(400, 300)})});
         TCoreImageData& photo = form.CoreImageList.Boxes[0].Images[0];
         const QRect image = form.OrganizeViewImage->geometry();
         ASSERT_GT(image.width(), 0);
         // The shape starts 20 left of and 30 above the picture and ends 40 beyond it on the right
         // (60 - 20) and at the bottom (70 - 30), so each of the four limits is exercised.
         form.OrganizeCoreBoxShape->setGeometry(image.x() - 20, image.y() - 30, image.width() + 60, image.height() + 70);
         // The call stores the range in the photograph and returns screen pixels per picture
         // pixel; a 400 pixel picture shown 200 wide would give 0.5.
         const double scale = form.ReadFrameFromShape();
         EXPECT_EQ(Range(photo), (std::array<std::int32_t, 4>{0, 0, 399, 299}));
         EXPECT_DOUBLE_EQ(scale, image.width() / 400.0);
       }},
      {"metres 5 at scale 1: pitch 194, rows 164 high from 30 below the frame top",
       [](CoreImageManagerOrganize& t, TOrganizeForm&) {
         TOrganizeForm& form = t.Show({Box("0.00", "5.00", {Photo(1200, 1200)})});
         TCoreImageData& photo = form.CoreImageList.Boxes[0].Images[0];
         const std::int32_t range[4] = {100, 100, 1100, 1100};
         std::copy(range, range + 4, photo.BoxRange);
         form.OrganizeCut1MeterCheck->click();
         // At one screen pixel per picture pixel the expected numbers below hold without rounding.
         form.OrganizeImagePixelSizeButton->click();
         QApplication::processEvents();
         const QRect frame = form.OrganizeCoreBoxShape->geometry();
         EXPECT_EQ(frame.height(), 1000);
         ASSERT_EQ(form.OrganizeSepShapes.size(), 5u);
         for (int i = 0; i < 5; ++i) {
           const QRect row = form.OrganizeSepShapes[static_cast<size_t>(i)]->geometry();
           // The frame is 1000 high. Less 30 at the top, 30 at the bottom and four partitions of
           // 30, 820 remain, or 164 for each of five rows; 164 + 30 gives the pitch of 194. The
           // last row ends at 30 + 4 * 194 + 164 = 970, which leaves the bottom 30.
           EXPECT_EQ(row.top(), frame.top() + 30 + 194 * i) << i;
           EXPECT_EQ(row.height(), 164) << i;
           EXPECT_EQ(row.left(), frame.left() + 50) << i;
           EXPECT_EQ(row.width(), frame.width() - 100) << i;
           EXPECT_FALSE(row.isEmpty());
           EXPECT_FALSE(form.OrganizeSepShapes[static_cast<size_t>(i)]->isHidden()) << i;
         }
         // Switches the check off again; the next case starts by expecting it off.
         form.OrganizeCut1MeterCheck->click();
       }},
      {"rows hidden in state 0 and with the 1 m check off",
       [](CoreImageManagerOrganize& t, TOrganizeForm&) {
         TOrganizeForm& form = t.Show({Box("0.00", "5.00", {Photo(400, 300, ciaAdopted), Photo(400, 300)})});
         // True only if there is at least one row and none is hidden. isHidden looks at the row's
         // own flag, so a row scrolled out of view still counts as shown.
         const auto rowsShown = [&form] {
           bool shown = !form.OrganizeSepShapes.empty();
           for (TShape* row : form.OrganizeSepShapes) shown = shown && !row->isHidden();
           return shown;
         };
         EXPECT_FALSE(rowsShown()) << "check off";
         form.OrganizeCut1MeterCheck->click();
         EXPECT_TRUE(rowsShown()) << "adopted, check on";
         EXPECT_TRUE(form.OrganizeSepSizeEdit->isEnabled());
         // The check stays on here, so it is the state of photograph 1 alone that hides the rows
         // and the frame.
         t.Select(1);
         EXPECT_FALSE(rowsShown()) << "state 0";
         EXPECT_TRUE(form.OrganizeCoreBoxShape->isHidden());
         form.OrganizeCut1MeterCheck->click();
         EXPECT_FALSE(form.OrganizeSepSizeEdit->isEnabled());
       }},
      {"erasing photographs not adopted",
       [](CoreImageManagerOrganize& t, TOrganizeForm&) {
         TOrganizeForm& form = t.Show({Box("0.00", "5.00", {Photo(400, 300, ciaAdopted), Photo(400, 300)}),
                                       Box("5.00", "10.00", {Photo(400, 300, ciaOther), Photo(400, 300)})});
         // The recorder collects the messages and answers Yes, so the second press below goes
         // through with the erase.
         TZrMessageRecorder messages(ZrMsgYes);
         form.EraseUnusedImageButton->click();
         // A photograph in state ciaOther does not count as adopted. One box without an adopted
         // photograph stops the erase for all boxes, so box 0 keeps its unused photograph too.
         EXPECT_EQ(messages.Texts(), QStringList{u"採用したコア写真がないコア箱があります"_s});
         EXPECT_EQ(form.CoreImageList.Boxes[1].Images.size(), 2u);
         EXPECT_EQ(form.CoreImageList.Boxes[0].Images.size(), 2u);
         // Now each box has an adopted photograph, and box 0 also holds one in state ciaSpecial,
         // which the erase has to keep.
         form.CoreImageList.Boxes[1].Images[1].Attribute = ciaAdopted;
         form.CoreImageList.Boxes[0].Images.push_back(Photo(400, 300, ciaSpecial));
         messages.Clear();
         form.EraseUnusedImageButton->click();
         EXPECT_EQ(messages.Texts(), QStringList{u"全てのコア箱で不採用のコア写真を一括で削除します"_s});
         EXPECT_EQ(States(form.CoreImageList.Boxes[0]), (std::vector<std::int32_t>{ciaAdopted, ciaSpecial}));
         EXPECT_EQ(States(form.CoreImageList.Boxes[1]), (std::vector<std::int32_t>{ciaOther, ciaAdopted}));
         EXPECT_EQ(form.OrganizeImageList->ColCount(), 2);
         // The erase changes the photograph lists, so the page's pointer must again refer to an
         // element of the current list.
         EXPECT_EQ(form.OrganizeImage, &form.CoreImageList.Boxes[0].Images[0]);
       }},
      {"a first cut-out press only marks; the save cuts the clamped range",
       [](CoreImageManagerOrganize& t, TOrganizeForm&) {
         TOrganizeForm& form = t.Show({Box("0.00", "5.00", {Photo(400, 300)})});
         TCoreImageData& photo = form.CoreImageList.Boxes[0].Images[0];
         form.CutoffButton->click();
         EXPECT_TRUE(photo.BoxRangeSet);
         EXPECT_FALSE(photo.HasCutoffImage());
         // Right and bottom lie outside the 400 x 300 picture, so the save has to limit them to
         // 399 and 299.
         const std::int32_t range[4] = {50, 150, 500, 400};
         std::copy(range, range + 4, photo.BoxRange);
         const QString path = t.FHome.Root() + u"/cut.cpd"_s;
         ASSERT_TRUE(form.SaveDataFile(path));
         ASSERT_TRUE(photo.HasCutoffImage());
         const TSharedBitmap cut = photo.CutoffImage.GetBitmap();
         ASSERT_TRUE(cut);
         // The size is the plain difference of the edges: 399 - 50 = 349 and 299 - 150 = 149.
         EXPECT_EQ(cut->size(), QSize(349, 149));
         // A further press cuts at once from the frame.
         photo.BoxRange[2] = 250;
         form.CutoffButton->click();
         // The new right edge gives 250 - 50 = 200; the height is still that of the limited range.
         EXPECT_EQ(photo.CutoffImage.GetBitmap()->size(), QSize(200, 149));
       }},
  };
  for (const Case& c : cases) {
    // Names the case in each failure message. A failed ASSERT leaves only its own lambda, so the
    // cases after it still run.
    SCOPED_TRACE(c.what);
    c.run(*this, *FForm);
  }
}

TEST_F(CoreImageManagerOrganize, CornerDragAndWidthChangesMoveTheFrameAndTheRows) {
  TOrganizeForm& form = Show({Box("0.00", "5.00", {Photo(800, 600)})});
  TCoreImageData& photo = form.CoreImageList.Boxes[0].Images[0];
  ASSERT_TRUE(form.OrganizeImageFitButton->isChecked());
  TShape* shape = form.OrganizeCoreBoxShape;
  ASSERT_FALSE(shape->isHidden());
  const QRect image = form.OrganizeViewImage->geometry();
  const QRect before = shape->geometry();
  // Picture pixels per screen pixel, the inverse of what ReadFrameFromShape returns.
  const double t = 800.0 / image.width();

  // Hover to find the corner, press, drag by (-40, 25), release.
  const QPoint corner(before.width() - 3, before.height() - 3);
  QTest::mouseMove(shape, corner);
  EXPECT_EQ(form.CoreBoxShapeMouse.Zone(), 8);
  QTest::mousePress(shape, Qt::LeftButton, {}, corner);
  // Positions are local to the shape. Dragging the bottom right corner leaves the shape's origin
  // where it is, so the same offset remains valid for the release.
  QTest::mouseMove(shape, corner + QPoint(-40, 25));
  QTest::mouseRelease(shape, Qt::LeftButton, {}, corner + QPoint(-40, 25));
  const QRect after = shape->geometry();
  EXPECT_EQ(after.size(), before.size() + QSize(-40, 25));
  EXPECT_EQ(after.topLeft(), before.topLeft());
  // With the picture shown 500 wide, t is 1.6 and an offset of 31 becomes 49.6, rounded to 50.
  // Right and bottom are this rounded origin plus the separately rounded size, and only the bottom
  // can pass the picture's edge, as the drag goes down but to the left.
  const int left = static_cast<int>(std::round(t * (after.x() - image.x())));
  const int top = static_cast<int>(std::round(t * (after.y() - image.y())));
  EXPECT_EQ(Range(photo), (std::array<std::int32_t, 4>{left, top, left + static_cast<int>(std::round(t * after.width())),
                                                       std::min(599, top + static_cast<int>(std::round(t * after.height())))}));

  // A width's up-down moves the rows.
  form.OrganizeCut1MeterCheck->click();
  ASSERT_EQ(form.OrganizeSepShapes.size(), 5u);
  const QRect firstRow = form.OrganizeSepShapes[0]->geometry();
  // From 30 up by 40 to 70. The frame keeps its height, so the first row starts lower and each of
  // the five rows loses 40 / 5 = 8 picture pixels. The picture is fitted to the window, so only
  // the direction of the change is checked on screen.
  form.OrganizeFrameTopWidthEdit->stepBy(40);
  EXPECT_EQ(photo.FrameWidths[1], 70);
  const QRect moved = form.OrganizeSepShapes[0]->geometry();
  EXPECT_GT(moved.top(), firstRow.top());
  EXPECT_LT(moved.height(), firstRow.height());
  form.OrganizeFrameLeftWidthEdit->setValue(100);
  EXPECT_EQ(photo.FrameWidths[0], 100);
  EXPECT_GT(form.OrganizeSepShapes[0]->geometry().left(), moved.left());
}
