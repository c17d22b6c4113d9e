// The reference selector: which entries are offered, the grid's size and cells, and the result
// of the modal form.
#include "Hacheditordata.h"
#include "Hachselector.h"
#include "HachsmithTestSupport.h"
#include "ZrDrawGrid.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QPushButton>

#include <gtest/gtest.h>


namespace {

// Rock codes of the fixture set.
enum : std::int32_t {
  kA = 1,  // refers to B, and draws
  kB = 2,
  kC = 3,  // refers to B
  kD = 4,  // refers to A
  kE = 5,  // refers to A
  kF = 6,  // refers to E
  kG = 7,  // only a reference (to H)
  kH = 8,
  kI = 9,   // refers to H, and draws
  kP = 10,  // P and Q refer to each other
  kQ = 11,
};

class HachSelector : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearWorkData();
    WorkHachData.rock = {
        Entry(kA, u"A"_s, {Refer(kB), Crosses()}), Entry(kB, u"B"_s, {Crosses()}),
        Entry(kC, u"C"_s, {Refer(kB), Crosses()}), Entry(kD, u"D"_s, {Crosses(), Refer(kA)}),
        Entry(kE, u"E"_s, {Refer(kA), Crosses()}), Entry(kF, u"F"_s, {Refer(kE), Crosses()}),
        Entry(kG, u"G"_s, {Refer(kH)}),             Entry(kH, u"H"_s, {Crosses()}),
        Entry(kI, u"I"_s, {Refer(kH), Crosses()}), Entry(kP, u"P"_s, {Refer(kQ), Crosses()}),
        Entry(kQ, u"Q"_s, {Refer(kP), Crosses()}),
    };
    Rebuild();
  }
  void TearDown() override {
    SetHachSelectorModalHook({});
    ClearWorkData();
  }
  static void Rebuild() {
    for (std::int32_t type = hctRock; type <= hctMForm; ++type)
      BuildHachImages(WorkHachImages[static_cast<std::size_t>(type - 1)], WorkHachData, type);
  }
  static std::vector<std::int32_t> CodesOf(const THachSelectorForm& form) {
    std::vector<std::int32_t> codes;
    for (const THachImagePtr& image : form.Candidates()) codes.push_back(image->code);
    return codes;
  }
  static std::vector<std::int32_t> Offered(const TBoringHachItem& edited) {
    THachSelectorForm form;
    EXPECT_TRUE(form.Prepare(edited, edited.code));
    return CodesOf(form);
  }
  static TBoringHachItem Edited(std::int32_t code) {
    return *WorkHachData.FindItem(hctRock, code);
  }
};

TEST_F(HachSelector, OffersNoEntryThatCouldCloseACycle) {
  // A refers to B: B may be chosen again; C (to B), D (to A), E (to A) and F (to E, to A) not;
  // G is a mere reference; I refers to H beside its drawing; P and Q refer to each other.
  EXPECT_EQ(Offered(Edited(kA)), (std::vector<std::int32_t>{kB, kH, kI, kP, kQ}));
  // Editing P: Q refers back to P; the cycle in the set ends the walks.
  EXPECT_EQ(Offered(Edited(kP)), (std::vector<std::int32_t>{kA, kB, kC, kD, kE, kF, kH, kI}));
  // The edited copy counts, not the entry in the set: H now refers to I, which refers to H.
  TBoringHachItem h = Edited(kH);
  h.patterns.push_back(Refer(kI));
  EXPECT_EQ(Offered(h), (std::vector<std::int32_t>{kA, kB, kC, kD, kE, kF, kP, kQ}));
}

TEST_F(HachSelector, CandidatesFollowTheOrderOfTheThumbnails) {
  std::reverse(WorkHachData.rock.begin(), WorkHachData.rock.end());
  Rebuild();  // list order Q, P, ..., A
  EXPECT_EQ(Offered(Edited(kA)), (std::vector<std::int32_t>{kQ, kP, kI, kH, kB}));
  WorkHachImages[0].Sort(THachImageList::smCode);
  EXPECT_EQ(Offered(Edited(kA)), (std::vector<std::int32_t>{kB, kH, kI, kP, kQ}));
}

TEST_F(HachSelector, ReferredCodesAreCollectedThroughTheChainOnce) {
  std::vector<std::int32_t> codes{kF};
  CollectReferredCodes(Edited(kF), WorkHachImages[0], codes);
  EXPECT_EQ(codes, (std::vector<std::int32_t>{kF, kE, kA, kB}));
  codes.clear();
  CollectReferredCodes(Edited(kP), WorkHachImages[0], codes);
  EXPECT_EQ(codes, (std::vector<std::int32_t>{kQ, kP}));
  // A code with no thumbnail is collected but leads nowhere.
  codes.clear();
  CollectReferredCodes(Entry(50, u"x"_s, {Refer(999), Refer(kC)}), WorkHachImages[0], codes);
  EXPECT_EQ(codes, (std::vector<std::int32_t>{999, kC, kB}));

  EXPECT_FALSE(IsFreeOfReferences(Edited(kF), WorkHachImages[0], {kA}));
  EXPECT_TRUE(IsFreeOfReferences(Edited(kF), WorkHachImages[0], {kC, kH}));
  EXPECT_TRUE(IsFreeOfReferences(Edited(kQ), WorkHachImages[0], {kA}));
  EXPECT_TRUE(IsFreeOfReferences(Edited(kB), WorkHachImages[0], {kB}));  // B draws only
}

TEST_F(HachSelector, CodeTypeOutsideTheFourListsShowsNoForm) {
  TBoringHachItem odd = Edited(kA);
  odd.code_type = 5;
  THachSelectorForm form;
  EXPECT_FALSE(form.Prepare(odd, kA));
  bool shown = false;
  SetHachSelectorModalHook([&](THachSelectorForm&) {
    shown = true;
    return int(QDialog::Accepted);
  });
  std::int32_t code = -1;
  EXPECT_FALSE(SelectReferenceHach(odd, kA, code));
  EXPECT_FALSE(shown);
  EXPECT_EQ(code, -1);
}

TEST_F(HachSelector, GridHasAColumnPer128PixelsAndRowsForEveryCandidate) {
  WorkHachData.rock.clear();
  for (std::int32_t code = 1; code <= 12; ++code) WorkHachData.rock.push_back(Entry(code, u"e"_s, {Crosses()}));
  Rebuild();
  const struct {
    int width;
    int cols;
    int rows;
  } cases[] = {{300, 2, 6}, {700, 5, 3}, {127, 1, 11}, {1536, 12, 1}};
  for (const auto& c : cases) {
    THachSelectorForm form;
    form.SelectGrid->resize(c.width, 300);
    ASSERT_TRUE(form.Prepare(Edited(12), 12));
    ASSERT_EQ(form.Candidates().size(), 11u);
    EXPECT_EQ(form.SelectGrid->ColCount(), c.cols) << c.width;
    EXPECT_EQ(form.SelectGrid->RowCount(), c.rows) << c.width;
  }

  // The form's resize sizes the grid again.
  THachSelectorForm form;
  ASSERT_TRUE(form.Prepare(Edited(12), 12));
  form.resize(300, 443);
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(form.SelectGrid->width(), 300);
  EXPECT_EQ(form.SelectGrid->ColCount(), 2);
  EXPECT_EQ(form.SelectGrid->RowCount(), 6);
  form.resize(700, 443);
  QApplication::processEvents();
  EXPECT_EQ(form.SelectGrid->ColCount(), 5);
  EXPECT_EQ(form.SelectGrid->RowCount(), 3);
  EXPECT_EQ(form.CancelButton->geometry().right(), 700 - (678 - 592 - 75) - 1);
}

TEST_F(HachSelector, FormHasItsCaptionAndControls) {
  THachSelectorForm form;
  EXPECT_EQ(form.windowTitle(), u"参照するハッチの選択"_s);
  EXPECT_EQ(form.size(), QSize(678, 443));
  EXPECT_EQ(form.font().pixelSize(), 11);
  EXPECT_EQ(form.SelectButton->text(), u"選択"_s);
  EXPECT_FALSE(form.SelectButton->isEnabled());
  EXPECT_EQ(form.CancelButton->text(), u"キャンセル"_s);
  EXPECT_EQ(form.SelectButton->geometry(), QRect(8, 5, 75, 32));
  EXPECT_EQ(form.CommandPanel->height(), 41);
  EXPECT_EQ(form.SelectGrid->DefaultColWidth(), 128);
  EXPECT_EQ(form.SelectGrid->DefaultRowHeight(), 128);
  EXPECT_EQ(form.SelectGrid->width(), 678);
}

TEST_F(HachSelector, CodeShowsWithNineDigitsAsUnsigned) {
  EXPECT_EQ(THachSelectorForm::CodeText(123), u"000000123"_s);
  EXPECT_EQ(THachSelectorForm::CodeText(0), u"000000000"_s);
  EXPECT_EQ(THachSelectorForm::CodeText(534000000), u"534000000"_s);
  EXPECT_EQ(THachSelectorForm::CodeText(-1), u"4294967295"_s);
}

TEST_F(HachSelector, CellsArePaintedGreyWithTheSelectedOneLightBlue) {
  THachSelectorForm form;
  form.resize(800, 443);  // six columns for five candidates
  form.show();
  QApplication::processEvents();
  ASSERT_TRUE(form.Prepare(Edited(kA), kA));
  ASSERT_EQ(form.SelectGrid->ColCount(), 6);
  QApplication::processEvents();
  const QImage grid = form.SelectGrid->viewport()->grab().toImage();
  const QRect first = form.SelectGrid->CellRect(0, 0);
  const QRect second = form.SelectGrid->CellRect(1, 0);
  const QRect empty = form.SelectGrid->CellRect(5, 0);
  ASSERT_FALSE(empty.isEmpty());
  EXPECT_EQ(grid.pixelColor(first.topLeft() + QPoint(1, 1)), QColor(220, 220, 255));
  EXPECT_EQ(grid.pixelColor(second.topLeft() + QPoint(1, 1)), QColor(220, 220, 220));
  EXPECT_EQ(grid.pixelColor(empty.center()), QColor(220, 220, 220));
  // The thumbnail's white bitmap at +4, +4 (120 x 80), the texts below it.
  EXPECT_EQ(grid.pixelColor(second.topLeft() + QPoint(5, 5)), QColor(Qt::white));
  EXPECT_EQ(grid.pixelColor(second.topLeft() + QPoint(123, 83)), QColor(Qt::white));
  EXPECT_EQ(grid.pixelColor(second.topLeft() + QPoint(125, 86)), QColor(220, 220, 220));
  bool text = false;
  for (int y = second.top() + 88; y < second.top() + 127; ++y)
    for (int x = second.left() + 10; x < second.right(); ++x)
      text = text || grid.pixelColor(x, y).lightness() < 150;
  EXPECT_TRUE(text);
}

TEST_F(HachSelector, NoCandidatesGiveOneGreyRowAndAnEmptyCellChoosesCodeZero) {
  WorkHachData.rock = {Entry(kA, u"A"_s, {Crosses()}), Entry(kG, u"G"_s, {Refer(kA)})};
  Rebuild();
  SetHachSelectorModalHook([](THachSelectorForm& form) {
    EXPECT_TRUE(form.Candidates().empty());
    EXPECT_EQ(form.SelectGrid->RowCount(), 1);
    form.show();
    QApplication::processEvents();
    const QImage grid = form.SelectGrid->viewport()->grab().toImage();
    for (int col = 1; col < form.SelectGrid->ColCount(); ++col)
      EXPECT_EQ(grid.pixelColor(form.SelectGrid->CellRect(col, 0).center()), QColor(220, 220, 220)) << col;
    EXPECT_FALSE(form.SelectButton->isEnabled());
    EXPECT_TRUE(form.SelectGrid->ChooseCell(2, 0));
    EXPECT_TRUE(form.SelectButton->isEnabled());
    form.SelectButton->click();
    return form.result();
  });
  std::int32_t code = -1;
  EXPECT_TRUE(SelectReferenceHach(Edited(kA), kA, code));
  EXPECT_EQ(code, 0);
}

TEST_F(HachSelector, ChosenCandidateGivesItsCodeAndCancelGivesFalse) {
  QMainWindow main;
  main.show();
  SetHachSelectorModalHook([&](THachSelectorForm& form) {
    EXPECT_EQ(form.parentWidget(), &main);  // shown over the main form
    form.SelectGrid->ChooseCell(2, 0);  // B, H, I, ...
    form.SelectGridDblClick();
    return form.result();
  });
  std::int32_t code = 0;
  EXPECT_TRUE(SelectReferenceHach(Edited(kA), kA, code));
  EXPECT_EQ(code, kI);

  SetHachSelectorModalHook([](THachSelectorForm& form) {
    form.SelectGrid->ChooseCell(0, 0);
    form.CancelButton->click();
    return form.result();
  });
  code = 0;
  EXPECT_FALSE(SelectReferenceHach(Edited(kA), kA, code));
  EXPECT_EQ(code, 0);
}

// Shows the selector over the standard set's rock entries. With ZR_SCREENSHOT_DIR set it writes
// the form's picture there; with ZR_SCREENSHOT_HOLD_MS it stays on screen that long, so that a
// screenshot of the display can be taken (scripts/screenshot.sh hatch-selector).
TEST_F(HachSelector, StandardRockEntriesAreOfferedOnTheScreen) {
  ClearWorkData();
  ASSERT_TRUE(WorkHachData.LoadFromFile(ZrTestBinDir() + u"/org/Drillsuite/default.vbhach"_s));
  Rebuild();
  const TBoringHachItem edited = WorkHachData.rock.front();
  THachSelectorForm form;
  ASSERT_TRUE(form.Prepare(edited, edited.code));
  EXPECT_GT(form.Candidates().size(), 60u);
  form.show();
  form.SelectGrid->ChooseCell(1, 0);
  QApplication::processEvents();
  EXPECT_EQ(form.SelectGrid->ColCount(), 5);

  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    EXPECT_TRUE(form.grab().save(QDir(folder).filePath(u"hatch-selector.png"_s)));
  }
  ZrHoldForScreenshot();
}

}  // namespace
