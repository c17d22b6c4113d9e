// The sampling sheet of Stratsum's main window: which samplings take rows, how rows go back into
// the boring by position, depth checks, and the take-off class reaching the summary.
#include "Accumulatedata.h"
#include "Accumulatesumsheet.h"
#include "Bedaccumulatemain_sampling.h"
#include "TakeoffSheetTestSupport.h"

#include <QAction>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;
using stratsum::TBedAccumulateForm;

namespace {

// The class accumulate_test is not set here, so it stays at whatever a new sampling carries. The
// tests get running names, so a count of 2 gives w0 and w1, with the particle size left at the
// not-set mark.
TAccumulateSampling Sampling(const char* upper, const char* lower, const QString& method, const QString& id,
                             bool record, int tests = 0) {
  TAccumulateSampling s;
  s.UpperDepth = TDepth(QString::fromLatin1(upper));
  s.Depth = TDepth(QString::fromLatin1(lower));
  s.Text = method;
  s.id = id;
  s.record = record;
  for (int i = 0; i < tests; ++i) s.tests.push_back({u"w"_s + QString::number(i), QString(), kParticleSizeNotSet});
  return s;
}

// One line per sampling: depths, method, class, id, recorded, number of tests.
QStringList Describe(const std::vector<TAccumulateSampling>& list) {
  // Flattening to text lets one comparison cover a whole list and print readable differences. The
  // depths pass through GetText, so the "1" and "1.8" given above come out as
  // 1.00|1.80|T||S-1|R|1, where the gap after T is the unset class.
  QStringList lines;
  for (const TAccumulateSampling& s : list)
    lines.append(QStringList{s.UpperDepth.GetText(), s.Depth.GetText(), s.Text, s.accumulate_test, s.id,
                             s.record ? u"R"_s : u"H"_s, QString::number(s.tests.size())}
                     .join(u'|'));
  return lines;
}

using SamplingSheetTest = TakeoffSheetTest;

TEST_F(SamplingSheetTest, RowsArePairedWithTheRecordedSamplingsByPosition) {
  TBedAccumulateForm& form = Start();
  TAccumulateData& data = *form.CurrentData;
  TAdvStringGrid* g = form.SamplingSheet;
  // The hidden sampling stands in the middle on purpose. Sheet row 2 then belongs to the third
  // entry, so pairing rows with plain list positions would write P's values over X.
  const std::vector<TAccumulateSampling> three = {Sampling("1", "1.8", u"T"_s, u"S-1"_s, true, 1),
                                                  Sampling("2", "2.3", u"X"_s, u"S-2"_s, false, 2),
                                                  Sampling("3", "3.45", u"P"_s, u"S-3"_s, true)};
  struct TCase {
    const char* Name;
    std::function<void()> Edit;  // on the sheet of the three samplings
    QStringList Rows;            // the rows shown, columns 1 to 4
    QStringList Stored;          // the samplings after the store
  };
  // Taken before a case runs, so the expected lists do not depend on what a store did to the data.
  const QStringList kept = Describe(three);
  const TCase cases[] = {
      {"recorded, hidden, recorded: two rows and the same three back", [] {},
       {u"1.00|1.80|T|"_s, u"3.00|3.45|P|"_s}, kept},
      {"an appended row filled: a recorded sampling without id or tests",
       [&] {
         // Four rows are the title and three data rows, so row 3 is new. Columns 2 and 4 stay
         // empty, which leaves the gaps for lower depth and class in the expected 5.00||D|||R|0.
         g->SetRowCount(4);
         g->SetCells(1, 3, u"5.00"_s);
         g->SetCells(3, 3, u"D"_s);
       },
       {u"1.00|1.80|T|"_s, u"3.00|3.45|P|"_s},
       {kept[0], kept[1], kept[2], u"5.00||D|||R|0"_s}},
      {"an appended row left empty adds nothing", [&] { g->SetRowCount(4); },
       {u"1.00|1.80|T|"_s, u"3.00|3.45|P|"_s}, kept},
      {"the last row deleted: its sampling is kept with its old values",
       [&] {
         // The edit action works on the sheet that holds the focus. Removing row 2 leaves the
         // title and one data row, yet the store must still return three samplings, because a
         // missing row is no order to delete its sampling.
         g->setFocus();
         g->SetColRow(1, 2);
         form.BedAccumulateEditDeleteRow->trigger();
         EXPECT_EQ(g->RowCount(), 2);
       },
       {u"1.00|1.80|T|"_s, u"3.00|3.45|P|"_s}, kept},
      {"an edited first row keeps its id and tests",
       [&] {
         g->SetCells(2, 1, u"1.50"_s);
         g->SetCells(4, 1, u"シンウォール"_s);
       },
       {u"1.00|1.80|T|"_s, u"3.00|3.45|P|"_s},
       {u"1.00|1.50|T|シンウォール|S-1|R|1"_s, kept[1], kept[2]}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The store writes into data.samplings, so each case needs the three samplings put back before
    // the sheet is shown. The rows are read before Edit runs and therefore show only what
    // ShowSamplingSheet did.
    data.samplings = three;
    stratsum::ShowSamplingSheet(form, &data, false);
    QStringList rows;
    for (int r = 1; r < g->RowCount(); ++r)
      rows.append(QStringList{g->Cells(1, r), g->Cells(2, r), g->Cells(3, r), g->Cells(4, r)}.join(u'|'));
    EXPECT_EQ(rows, c.Rows);
    c.Edit();
    stratsum::StoreSamplingSheet(form, data);
    EXPECT_EQ(Describe(data.samplings), c.Stored);
  }
}

TEST_F(SamplingSheetTest, HiddenSamplingsAndNoBoringShowOneEmptyRow) {
  TBedAccumulateForm& form = Start(true, 3);
  TAdvStringGrid* g = form.SamplingSheet;
  ASSERT_EQ(form.BoringTabs->tabText(3), u"BH-1"_s);
  // BH-1's four samplings all carry laboratory tests only.
  const std::vector<TAccumulateSampling> before = form.CurrentData->samplings;
  ASSERT_EQ(before.size(), 4u);
  for (const TAccumulateSampling& s : before) EXPECT_FALSE(s.record);
  // Two rows are the title and one empty data row.
  EXPECT_EQ(g->RowCount(), 2);
  EXPECT_EQ(Column(g, 1), QStringList{QString()});
  // Leaving the tab stores a sheet that holds nothing but its empty row. That row must neither
  // become a fifth sampling nor alter the four hidden ones.
  SelectBoring(0);
  SelectBoring(3);  // stored on the way out
  EXPECT_EQ(Describe(form.CurrentData->samplings), Describe(before));

  stratsum::ShowSamplingSheet(form, nullptr, false);
  EXPECT_EQ(g->RowCount(), 2);
  EXPECT_EQ(Column(g, 3), QStringList{QString()});
}

TEST_F(SamplingSheetTest, DepthsAreCheckedAndAcceptedEditsRecorded) {
  TBedAccumulateForm& form = Start();
  TAdvStringGrid* g = form.SamplingSheet;
  form.TestsPageControl->setCurrentWidget(form.SamplingTab);
  // The record is changed directly and then shown, which must not count as an edit. Modified has
  // to be false here, or the checks further down could not tell a refused text from an accepted
  // one.
  form.CurrentData->samplings = {Sampling("1", "1.8", u"T"_s, u"S-1"_s, true)};
  form.ShowBoring();
  ASSERT_FALSE(form.Modified);
  // No number, a negative depth and a malformed number: in both depth columns the old text must
  // come back.
  for (const QString& bad : {u"abc"_s, u"-1.5"_s, u"1..2"_s}) {
    SCOPED_TRACE(bad.toStdString());
    Type(g, 1, 1, bad);
    EXPECT_EQ(g->Cells(1, 1), u"1.00"_s);
    Type(g, 2, 1, bad);
    EXPECT_EQ(g->Cells(2, 1), u"1.80"_s);
  }
  EXPECT_FALSE(form.Modified);
  // Blanks around the number are dropped and the text is brought to two decimals, so " 2.5 " ends
  // as 2.50.
  Type(g, 2, 1, u" 2.5 "_s);
  EXPECT_EQ(g->Cells(2, 1), u"2.50"_s);
  EXPECT_TRUE(form.Modified);
  // One undo step brings the text back.
  g->setFocus();
  form.BedAccumulateEditUndo->trigger();
  EXPECT_EQ(g->Cells(2, 1), u"1.80"_s);
  // The hint of the column and the sampling list as the drop-down's items.
  EXPECT_EQ(stratsum::SamplingSheetColumnHint(4), u"サンプリングの積算区分を選択してください"_s);
  EXPECT_EQ(g->EditorTypeOf(4, 1), edComboList);
  EXPECT_EQ(g->EditorTypeOf(1, 1), edPositiveFloat);
  EXPECT_EQ(g->EditorTypeOf(3, 1), edNormal);
}

TEST_F(SamplingSheetTest, TakeoffClassReachesTheSummarysSamplingColumn) {
  TBedAccumulateForm& form = Start();
  TAdvStringGrid* g = form.SamplingSheet;
  ASSERT_EQ(form.BoringTabs->tabText(0), u"No.1"_s);
  ASSERT_EQ(g->RowCount(), 3);
  EXPECT_EQ(Column(g, 3), (QStringList{u"T"_s, u"T"_s}));
  form.TestsPageControl->setCurrentWidget(form.SamplingTab);
  Type(g, 4, 1, u"シンウォール"_s);
  Type(g, 4, 2, u"シンウォール"_s);
  EXPECT_EQ(Column(g, 4), QStringList(2, u"シンウォール"_s));

  // Starting from -1 keeps "class not found in the summary" apart from a count of 0.
  int count = -1;
  // The hook looks for the class name in rows 1 to 4 and takes the count from row 5 of the same
  // column. It closes the form itself, and it holds a reference to the local count, so it has to
  // be removed before the test ends.
  SetAccumulateSumHook([&](TAccumulateSumForm& f) {
    const TAdvStringGrid* t = f.TestSamplingSumSheet;
    for (int c = 1; c < t->ColCount(); ++c)
      for (int r = 1; r < 5; ++r)
        if (t->Cells(c, r) == u"シンウォール"_s) count = t->Cells(c, 5).toInt();
    f.close();
  });
  form.moSheet->trigger();
  SetAccumulateSumHook(nullptr);
  EXPECT_EQ(count, 2);
  // The classes were only typed into the sheet, so finding them in the record shows that opening
  // the summary stored the sheet first.
  for (const TAccumulateSampling& s : form.CurrentData->samplings) EXPECT_EQ(s.accumulate_test, u"シンウォール"_s);
}

}  // namespace
