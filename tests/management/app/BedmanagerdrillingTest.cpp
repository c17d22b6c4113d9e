// Siteboard's drilling page on the real window with the ten sample borings: the cells against
// the record and a save that keeps it, the cell checks of each column, the reference boxes, a
// project without borings, and the two-decimal texts that values travel as.
#include "BedmanagerpagesFixture.h"

#include "Basicdataobject.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

using BedManagerDrillingTest = BedManagerPagesTest;

// Covers the way out and back: the record fills the cells, the page gives the record back, and
// neither step may change a value or mark the form as modified.
TEST_F(BedManagerDrillingTest, CellsShowTheRecordAndASaveKeepsItWhole) {
  // Raw lengths count hundred-thousandths of a metre: 123456 is 1.23456 m, which the box shows as
  // 1.23.
  Sample.ReferenceElevation = TMeter(123456);
  Sample.ReferenceElevationName = u"A.P."_s;
  Open(Sample);
  TAdvStringGrid* grid = Form->DrillingSheet;
  ASSERT_EQ(grid->RowCount() - grid->FixedRows(), 10);
  EXPECT_EQ(Form->HeightDiffEdit->text(), u"1.23"_s);
  EXPECT_EQ(Form->HeightNameEdit->text(), u"A.P."_s);
  // Data row i belongs to boring i. Column 0 is a running number from 1 and has no field in the
  // record.
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const TBedManagerBoring& b = Read.Borings[i];
    const int r = grid->FixedRows() + i;
    EXPECT_EQ(grid->Cells(0, r), QString::number(i + 1));
    EXPECT_EQ(grid->Cells(1, r), b.name);
    EXPECT_EQ(grid->Cells(2, r), b.elevation.FormatDecimals(2));
    EXPECT_EQ(grid->Cells(3, r), b.height.FormatDecimals(2));
    EXPECT_EQ(grid->Cells(4, r), b.total_length.FormatDecimals(2));
    EXPECT_EQ(grid->Cells(5, r), b.angle.GetText());
    EXPECT_EQ(grid->Cells(6, r), b.azimuth.GetText());
    EXPECT_EQ(grid->Cells(7, r), b.ground_slope.GetText());
  }
  // Without a real value here, the cell comparisons could pass on blank texts alone.
  EXPECT_FALSE(Read.Borings[0].elevation.IsNoValue());  // the sample carries drilling values
  EXPECT_EQ(Form->GetDrillingHint(4), u"総掘進長(m)を入力してください"_s);
  EXPECT_EQ(ZrProjectDifferences(Collected(), Read), QStringList());
  EXPECT_EQ(SavedDifferences(), QStringList());
  EXPECT_FALSE(Form->IsModified());
  EXPECT_EQ(Messages.Count(), 0);
}

TEST_F(BedManagerDrillingTest, CellsAreCheckedByColumn) {
  Open(Sample);
  TAdvStringGrid* grid = Form->DrillingSheet;
  const int r = grid->FixedRows();
  struct TCase {
    int Col;
    const char16_t* Typed;
    const char16_t* Stored;  // null: refused, the previous text comes back
  } cases[] = {
      {2, u"-1.5", u"-1.50"},    {3, u" 2 ", u"2.00"},      {4, u"-1", nullptr},       {4, u"3", u"3.00"},
      {5, u"180", u"180.00"},    {5, u"180.01", nullptr},   {5, u"-0.01", nullptr},    {6, u"359.99", u"359.99"},
      {6, u"360", nullptr},      {7, u"-90", u"-90.00"},    {7, u"90", u"90.00"},      {7, u"-90.01", nullptr},
      {7, u"abc", nullptr},      {3, u"", u""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString() + " in " + std::to_string(c.Col));
    const QString before = grid->Cells(c.Col, r);
    QString text = QString::fromUtf16(c.Typed);
    EXPECT_EQ(Type(grid, c.Col, r, text), c.Stored != nullptr);
    EXPECT_EQ(grid->Cells(c.Col, r), c.Stored ? QString::fromUtf16(c.Stored) : before);
  }
  EXPECT_TRUE(Form->IsModified());
  EXPECT_EQ(Messages.Count(), 0);  // refusals say nothing
  // The copy is held in a local because b refers into it; a reference into the temporary itself
  // would dangle after the statement.
  const TBedManagerData collected = Collected();
  const TBedManagerBoring& b = collected.Borings[0];
  // -1.50 m in raw units: -1.5 times 100000.
  EXPECT_EQ(b.elevation.GetValue(), -150000);
  // An emptied cell is accepted and means no value, which is different from 0.
  EXPECT_TRUE(b.height.IsNoValue());  // emptied
  EXPECT_EQ(b.total_length.GetValue(), 300000);
  EXPECT_EQ(b.angle.GetText(), u"180.00"_s);
  EXPECT_EQ(b.azimuth.GetText(), u"359.99"_s);
  EXPECT_EQ(b.ground_slope.GetText(), u"90.00"_s);
  // Only the first boring was edited, so no difference may name the second one.
  EXPECT_EQ(ZrProjectDifferences(collected, Read).filter(u"Borings[1]"_s), QStringList());
}

TEST_F(BedManagerDrillingTest, ValuesTravelAsTextsOfTwoDecimals) {
  Open(Sample);
  // As a boring file gives it (the project file keeps two decimals).
  TBedManagerData project = Read;
  project.Borings[0].total_length = TDepth(1234567);  // 12.34567 m
  Form->ShowProject(project);
  TAdvStringGrid* grid = Form->DrillingSheet;
  const int r = grid->FixedRows();
  EXPECT_EQ(grid->Cells(4, r), u"12.35"_s);
  // No cell has been edited yet, so the full 12.34567 m comes back although the cell reads 12.35.
  EXPECT_EQ(Collected().Borings[0].total_length.GetValue(), 1234567);  // untouched: kept
  // This edits the second boring's elevation. That is enough for the first boring's total length
  // to be taken from its cell text, 12.35, which gives 1235000.
  ASSERT_TRUE(Type(grid, 2, r + 1, u"5"_s));
  EXPECT_EQ(Collected().Borings[0].total_length.GetValue(), 1235000);
}

TEST_F(BedManagerDrillingTest, ReferenceBoxesAndAProjectWithoutBorings) {
  TBedManagerData empty;
  empty.ReferenceElevation = TMeter(-250000);
  empty.ReferenceElevationName = u"DL."_s;
  Open(empty);
  TAdvStringGrid* grid = Form->DrillingSheet;
  // One numbered row is shown even without borings. It is a placeholder, and the last check makes
  // sure that collecting does not turn it into a boring.
  EXPECT_EQ(grid->RowCount(), grid->FixedRows() + 1);
  EXPECT_EQ(grid->Cells(0, grid->FixedRows()), u"1"_s);
  EXPECT_EQ(Form->HeightDiffEdit->text(), u"-2.50"_s);
  EXPECT_EQ(Form->HeightNameEdit->text(), u"DL."_s);
  EXPECT_FALSE(Form->IsModified());

  Form->HeightNameEdit->setText(u"T.P."_s);
  // setText does not move the focus, so the exit handler is called by hand, as leaving the box
  // would do.
  Form->EditExit(Form->HeightNameEdit);
  bool modified = false;
  Form->GetDrillingModified(modified);
  EXPECT_TRUE(modified);
  Form->HeightDiffEdit->setText(u"10000"_s);  // outside the box's range: the last text returns
  Form->FloatExit(Form->HeightDiffEdit);
  // The refused 10000 leaves neither text nor value behind: the record still holds -250000, which
  // is -2.50 m.
  EXPECT_EQ(Form->HeightDiffEdit->text(), u"-2.50"_s);
  const TBedManagerData collected = Collected();
  EXPECT_EQ(collected.ReferenceElevationName, u"T.P."_s);
  EXPECT_EQ(collected.ReferenceElevation.GetValue(), -250000);
  EXPECT_TRUE(collected.Borings.empty());
}

}  // namespace
