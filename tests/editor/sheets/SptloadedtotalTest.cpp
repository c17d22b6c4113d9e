// A self-sinking SPT test loaded into the real window: the total the file holds for a test
// without intervals is shown, and its N value follows it.
#include "SheetFormTest.h"

#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

class SptLoadedTotalTest : public TSheetFormTest {};

TEST_F(SptLoadedTotalTest, ASelfSinkingTestShowsItsLoadedTotalAndN) {
  struct TCase {
    const char* Name;
    int TotalPenetration;  // mm, automatic
    bool UnitMM;
    QString Blows, Penetration, N;  // the cells shown
  };
  const TCase cases[] = {
      {"sunk 30 cm", 300, false, u"0"_s, u"30.0"_s, u"0"_s},
      {"sunk 45 cm", 450, false, u"0"_s, u"45.0"_s, u"0/45.0"_s},
      {"sunk 450 mm, shown in mm", 450, true, u"0"_s, u"450"_s, u"0/450"_s},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSPT sinking, counted;
    sinking.UpperDepth = TDepth(u"1.00"_s);
    sinking.TotalBlows = TTaggedInt(0, kTagAuto);
    sinking.TotalPenetration = TTaggedInt(c.TotalPenetration, kTagAuto);
    sinking.Remark = u"自沈"_s;
    counted.UpperDepth = TDepth(u"2.00"_s);
    for (int i = 0; i < 3; ++i) {
      counted.Blows[i] = TTaggedInt(4, kTagUser);
      counted.Penetration[i] = TTaggedInt(100, kTagUser);
    }
    counted.TotalBlows = TTaggedInt(12, kTagAuto);
    counted.TotalPenetration = TTaggedInt(300, kTagAuto);
    TBoringLogData doc;
    doc.DataLists.SPTs = {sinking, counted};
    auto form = LoadedWith(doc, 400, [&c](TSoilEditForm& f) { f.SPTPanetraitUnitMMRadio->setChecked(c.UnitMM); });
    const TAdvStringGrid* g = form->SPTSheet;
    const int row = g->FixedRows();
    ASSERT_EQ(g->Cells(1, row), u"1.00"_s);
    EXPECT_EQ(g->Cells(7, row), c.Blows);
    EXPECT_EQ(g->Cells(7, row + 1), c.Penetration);
    EXPECT_EQ(g->Cells(6, row), c.N);
    // The counted test beside it sums its intervals as ever.
    EXPECT_EQ(g->Cells(7, row + 2), u"12"_s);
    EXPECT_EQ(g->Cells(6, row + 2), u"12"_s);
  }
}

// The unit switched after the load rewrites the shown totals in the new unit: a total no
// interval gives stays, and N follows it.
TEST_F(SptLoadedTotalTest, ASelfSinkingTestKeepsItsTotalAndNThroughAUnitSwitch) {
  struct TCase {
    const char* Name;
    int TotalPenetration;  // mm, automatic
    QString MMPenetration, MMN, CMPenetration, CMN;
  };
  const TCase cases[] = {
      {"sunk 30 cm", 300, u"300"_s, u"0"_s, u"30.0"_s, u"0"_s},
      {"sunk 45 cm", 450, u"450"_s, u"0/450"_s, u"45.0"_s, u"0/45.0"_s},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSPT sinking;
    sinking.UpperDepth = TDepth(u"1.00"_s);
    sinking.TotalBlows = TTaggedInt(0, kTagAuto);
    sinking.TotalPenetration = TTaggedInt(c.TotalPenetration, kTagAuto);
    sinking.Remark = u"自沈"_s;
    TBoringLogData doc;
    doc.DataLists.SPTs = {sinking};
    auto form = LoadedWith(doc, 400, [](TSoilEditForm& f) { f.SPTPanetraitUnitCMRadio->setChecked(true); });
    const TAdvStringGrid* g = form->SPTSheet;
    const int row = g->FixedRows();
    ASSERT_EQ(g->Cells(7, row + 1), c.CMPenetration);
    struct TStep {
      QRadioButton* Button;
      QString Penetration, N;
    };
    for (const TStep& step : {TStep{form->SPTPanetraitUnitMMRadio, c.MMPenetration, c.MMN},
                              TStep{form->SPTPanetraitUnitCMRadio, c.CMPenetration, c.CMN}}) {
      SCOPED_TRACE(step.Button->text().toStdString());
      step.Button->setChecked(true);
      EXPECT_EQ(g->Cells(7, row), u"0"_s);
      EXPECT_EQ(g->Cells(7, row + 1), step.Penetration);
      EXPECT_EQ(g->Cells(6, row), step.N);
    }
  }
}

}  // namespace
