/*
 * Checks the dialog that sets how particle size tests are totalled, from the rows and check boxes
 * it builds to the type numbers it writes back into the record. Each test builds samplings with
 * Sample, opens the dialog through Run and clicks its buttons inside a modal hook. Types then
 * reads the numbers back from the record. Several tests run the dialog repeatedly on one record,
 * so each run starts from what the previous one applied.
 */
#include "Particlesizetestsplitdlg.h"
#include "Accumulatedata.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QElapsedTimer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using TStep = std::function<void(TParticleSizeTestSplitDialog&)>;

// Each pair is a test's name and its type number; the text field between them stays empty.
TAccumulateSampling Sample(double upper, double lower, const QString& id,
                           std::vector<std::pair<QString, std::int32_t>> tests) {
  TAccumulateSampling s;
  s.UpperDepth = TDepth(upper);
  s.Depth = TDepth(lower);
  s.id = id;
  for (const auto& [name, type] : tests) s.tests.push_back({name, QString(), type});
  return s;
}

// Flattens the types by sampling and then by test, so a position in an expected list stands for
// one fixed test, listed in the dialog or not.
std::vector<std::int32_t> Types(const TAccumulateData& data) {
  std::vector<std::int32_t> types;
  for (const TAccumulateSampling& s : data.samplings)
    for (const TAccumulateSampleTest& t : s.tests) types.push_back(t.particle_size_test_type);
  return types;
}

class ParticleSizeSplitDialogTest : public ::testing::Test {
 protected:
  // The hook refers to locals of a finished Run and must not survive into another test.
  void TearDown() override { TParticleSizeTestSplitDialog::ModalHook = nullptr; }
  // Shows the dialog on the record and runs the step; a dialog still open is cancelled.
  static bool Run(TAccumulateData& data, const TStep& step, bool* leftOpen = nullptr) {
    TParticleSizeTestSplitDialog::ModalHook = [&](TParticleSizeTestSplitDialog& d) {
      step(d);
      // Read before the cancel below, so it tells whether the step's own click closed the dialog
      // or was refused.
      if (leftOpen) *leftOpen = d.isVisible();
      if (d.isVisible()) d.CancelButton->click();
    };
    // True only when the record was changed: cancelling gives false, and so does OK with the types
    // as they were.
    return ShowParticleSizeTestSplitDialog(data);
  }
  static bool Box(const TAdvStringGrid* g, int col, int row) {
    bool state = false;
    // A cell that yields no state fails here with its column and row, so the false returned below
    // cannot pass for an unticked box.
    EXPECT_TRUE(g->GetCheckBoxState(col, row, state)) << col << "," << row;
    return state;
  }
};

TEST_F(ParticleSizeSplitDialogTest, OneSampleGivesOneRowWithItsDepthsIdAndBoxes) {
  TAccumulateData data;
  data.samplings.push_back(Sample(3.0, 3.45, u"P-1"_s, {{u"粒度"_s, kParticleSizeTogether}}));
  Run(data, [](TParticleSizeTestSplitDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"粒度試験振り分け"_s);
    const TAdvStringGrid* g = d.Sheet;
    ASSERT_EQ(g->RowCount(), 2);
    EXPECT_EQ(g->Cells(1, 0), u"深度"_s);
    EXPECT_EQ(g->Cells(5, 0), u"フルイ"_s);
    // Depths are shown with two decimals, so 3.0 and 3.45 become 3.00～3.45.
    EXPECT_EQ(g->Cells(1, 1), u"3.00～3.45"_s);
    EXPECT_EQ(g->Cells(2, 1), u"P-1"_s);
    EXPECT_EQ(g->Cells(3, 1), u"粒度"_s);
    // The "together" type ticks both boxes of its row.
    EXPECT_TRUE(Box(g, 4, 1));
    EXPECT_TRUE(Box(g, 5, 1));
    EXPECT_EQ(g->EditorTypeOf(4, 1), edCheckBox);
    EXPECT_EQ(g->EditorTypeOf(3, 1), edNone);
  });
}

TEST_F(ParticleSizeSplitDialogTest, ABoringWithoutParticleSizeTestsShowsOneEmptyRowAndChangesNothing) {
  TZrMessageRecorder messages(ZrMsgOk);
  TAccumulateData data;
  data.samplings.push_back(Sample(1.0, 1.3, u"T-1"_s, {{u"含水比"_s, kParticleSizeNotSet}}));
  // Starts as true, so the false expected later must have been written by the hook.
  bool open = true;
  EXPECT_FALSE(Run(
      data,
      [](TParticleSizeTestSplitDialog& d) {
        ASSERT_EQ(d.Sheet->RowCount(), 2);
        // With no test to list, the grid keeps one blank row that has no box to tick.
        EXPECT_FALSE(d.Sheet->HasCheckBox(4, 1));
        EXPECT_EQ(d.Sheet->Cells(1, 1), QString());
        d.OkButton->click();
      },
      &open));
  EXPECT_FALSE(open);
  // OK accepts the blank row with the same message as unticked boxes, closes the dialog and
  // reports no change.
  EXPECT_EQ(messages.Texts(), QStringList{u"粒度試験の集計はまとめて行われます"_s});
  EXPECT_EQ(Types(data), std::vector<std::int32_t>{kParticleSizeNotSet});
}

// The record holds five tests, at positions 1, 2 | 3, 4 | 5 by sampling. Only 1, 4 and 5 are
// listed in the dialog, so only these may change.
TEST_F(ParticleSizeSplitDialogTest, OkRefusesMixedRowsAndAppliesOneChoiceForAll) {
  TZrMessageRecorder messages(ZrMsgOk);
  TAccumulateData data;
  data.samplings.push_back(Sample(1.0, 1.3, u"T-1"_s, {{u"粒度"_s, kParticleSizeIndiscriminate}, {u"含水比"_s, 0}}));
  data.samplings.push_back(Sample(2.0, 2.8, u"T-2"_s, {{u"密度"_s, 0}, {u"粒度"_s, kParticleSizeSedimentation}}));
  data.samplings.push_back(Sample(4.0, 4.5, u"T-3"_s, {{u"粒度"_s, 7}}));  // unknown: both off

  // Mixed: the second row ticked, the others not.
  bool open = false;
  EXPECT_FALSE(Run(
      data,
      [](TParticleSizeTestSplitDialog& d) {
        // The header and three listed tests.
        ASSERT_EQ(d.Sheet->RowCount(), 4);  // the type-0 tests are never listed
        EXPECT_EQ(d.Sheet->Cells(2, 2), u"T-2"_s);
        EXPECT_FALSE(Box(d.Sheet, 4, 3));
        d.OkButton->click();
      },
      &open));
  // A refused OK leaves the dialog open for correction; Run then cancels it, hence the false
  // result.
  EXPECT_TRUE(open);
  EXPECT_EQ(messages.Texts(), QStringList{u"チェックをした行とチェックの無い行が入り交じっています"_s});

  // Sieve only everywhere: every listed test becomes 3, the others keep 0.
  messages.Clear();
  EXPECT_TRUE(Run(data, [](TParticleSizeTestSplitDialog& d) {
    // The two columns are set separately. Clearing one and ticking the other brings the three
    // differing rows to one common choice, which OK accepts.
    d.UncheckAllSedimentationButton->click();
    d.CheckAllSieveButton->click();
    EXPECT_TRUE(Box(d.Sheet, 5, 1));
    d.OkButton->click();
  }));
  EXPECT_EQ(Types(data), (std::vector<std::int32_t>{3, 0, 0, 3, 3}));
  EXPECT_TRUE(messages.Texts().isEmpty());
  // OK again without a change reports none.
  EXPECT_FALSE(Run(data, [](TParticleSizeTestSplitDialog& d) { d.OkButton->click(); }));

  // Both columns cleared: totalled together as type 1 after the message; cancel changes nothing.
  EXPECT_FALSE(Run(data, [](TParticleSizeTestSplitDialog& d) {
    // Ticking the second column would change the type if applied; cancel has to drop it.
    d.CheckAllSedimentationButton->click();
    d.CancelButton->click();
  }));
  EXPECT_EQ(Types(data), (std::vector<std::int32_t>{3, 0, 0, 3, 3}));
  EXPECT_TRUE(Run(data, [](TParticleSizeTestSplitDialog& d) {
    // The rows hold type 3 with only the sieve box ticked, so clearing that column leaves both
    // boxes off.
    d.UncheckAllSieveButton->click();
    d.OkButton->click();
  }));
  EXPECT_EQ(Types(data), (std::vector<std::int32_t>{1, 0, 0, 1, 1}));
  // Cleared before the sieve run, the recorder holds one message, so neither OK with type 3 raised
  // any.
  EXPECT_EQ(messages.Texts(), QStringList{u"粒度試験の集計はまとめて行われます"_s});
}

// The number column grows with its text and the name column shrinks by the same amount. "P-1"
// keeps 70, which leaves 140 of the shared 210 for the name.
TEST_F(ParticleSizeSplitDialogTest, ALongSampleNumberIsShownWhole) {
  struct Case {
    QString id;
    int width;  // 0: wider than the text
  } cases[] = {{u"P-1"_s, 70}, {u"No.2-P-11"_s, 0}, {u"No.12-PS-1234"_s, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id.toStdString());
    TAccumulateData data;
    data.samplings.push_back(Sample(3.0, 3.45, c.id, {{u"粒度"_s, kParticleSizeTogether}}));
    Run(data, [&c](TParticleSizeTestSplitDialog& d) {
      const TAdvStringGrid* g = d.Sheet;
      // Measured in the grid's own font, so the expected width follows the fonts of the machine
      // running the test.
      const int text = QFontMetrics(g->font()).horizontalAdvance(c.id);
      if (c.width > 0) {
        EXPECT_EQ(g->columnWidth(2), c.width);
      }
      // The text needs 8 pixels to spare, or its end could be cut off at the cell border.
      EXPECT_GE(g->columnWidth(2), text + 8);
      EXPECT_EQ(g->columnWidth(2) + g->columnWidth(3), 210) << "the name column gives the room";
    });
  }
}

// One row for each of three types, the last with a long number and a long name, so the picture
// shows different box states and the widened column.
TEST_F(ParticleSizeSplitDialogTest, DialogIsShownOnTheScreen) {
  TAccumulateData data;
  data.samplings.push_back(Sample(3.0, 3.45, u"P-1"_s, {{u"粒度"_s, kParticleSizeTogether}}));
  data.samplings.push_back(Sample(6.0, 6.45, u"P-2"_s, {{u"粒度"_s, kParticleSizeSieve}}));
  data.samplings.push_back(Sample(9.0, 9.8, u"No.2-P-11"_s, {{u"粒度(沈降分析)"_s, kParticleSizeSedimentation}}));
  const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR is not set";
  Run(data, [&dir](TParticleSizeTestSplitDialog& d) {
    d.move(10, 10);
    // Lets the moved dialog lay itself out and paint before it is grabbed.
    QApplication::processEvents();
    d.grab().save(QDir(dir).filePath(u"takeoff-particle-split-dialog.png"_s));
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS")) QApplication::processEvents();
  });
}

}  // namespace
