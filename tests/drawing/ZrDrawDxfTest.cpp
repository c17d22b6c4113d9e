// The DXF back end in memory: number texts, sections, handles, entities, texts, pictures and
// the pen and font state, checked on the written groups.

#include "ZrDrawDxf.h"
#include "ZrDxfTestSupport.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using TEntity = std::vector<TDxfGroup>;

// The entities drawn by `draw` on a fresh document at scale 1.
std::vector<TEntity> EntitiesDrawnBy(const std::function<void(TZrDrawDxf&)>& draw, int scale = 1) {
  // The scale is set before BeginDraw and the lines are read after EndDraw. That order matters
  // because a path still pending is written by EndDraw, so a callback that ends on LineTo still
  // yields its entity.
  TZrDrawDxf dxf;
  dxf.SetScale(scale);
  dxf.BeginDraw();
  draw(dxf);
  dxf.EndDraw();
  return DxfEntitiesOf(dxf.Lines());
}

// EXPECT is used because a fatal ASSERT needs a function returning void. After a wrong count the
// test goes on, so the empty list gets its own branch: front() on an empty vector is undefined.
TEntity OnlyEntity(const std::vector<TEntity>& entities) {
  EXPECT_EQ(entities.size(), 1u);
  return entities.empty() ? TEntity{} : entities.front();
}

// Relies on the type group standing first in its entity. The VERTEX and SEQEND records of a
// polyline count as entities of their own, so one path of three points gives five types.
QStringList TypesOf(const std::vector<TEntity>& entities) {
  QStringList types;
  for (const TEntity& e : entities) types << e.front().Value;
  return types;
}

// Needed where a code may repeat within the range, as in the layer table, whose slice holds the
// groups of two layers.
int CountCode(const TEntity& entity, int code) {
  int n = 0;
  for (const TDxfGroup& g : entity) n += g.Code == code ? 1 : 0;
  return n;
}

}  // namespace

// --- values ---------------------------------------------------------------------------

TEST(DxfValues, CoordinatesAreExactWithFiveDecimals) {
  struct TCase {
    qint64 Value;
    int Scale;
    const char16_t* Text;
  };
  // The value times the scale is a number of hundred-thousandths: 29700 at 1:100 gives 2970000,
  // written 29.70000. Two edges matter: -1 must keep its sign although its whole part is 0, and 0
  // must come out without one.
  const TCase cases[] = {
      {21000, 1, u"0.21000"},      {-29700, 1, u"-0.29700"},          {5, 1, u"0.00005"},
      {100000, 1, u"1.00000"},     {29700, 100, u"29.70000"},         {-1, 1, u"-0.00001"},
      {0, 1, u"0.00000"},          {123456789, 100, u"123456.78900"},
      {INT_MIN, 100, u"-2147483.64800"},  // the product needs 64 bits
  };
  for (const TCase& c : cases) {
    TZrDrawDxf dxf;
    dxf.SetScale(c.Scale);
    EXPECT_EQ(dxf.FormatCoord(c.Value), QString::fromUtf16(c.Text)) << c.Value << " at 1:" << c.Scale;
  }
}

TEST(DxfValues, ColoursMapToThePaletteOrToTheNearestEntryWithTrueColour) {
  struct TCase {
    TColor Color;
    int Number;
    int TrueColor;
  };
  // A true colour of 0 means the palette entry matches exactly. Otherwise the number is the
  // nearest entry and the true colour holds red in its high byte: (1, 2, 3) is 1 * 65536 + 2 * 256
  // + 3 = 66051. clNone is treated like white.
  const TCase cases[] = {
      {clBlack, 0, 0},
      {clWhite, 7, 0},
      {clRed, 1, 0},  // not 10, which has the same components
      {ZrRGB(1, 2, 3), 0, 66051},
      {clNone, 7, 0},
      {ZrRGB(204, 0, 0), 12, 0},
      {ZrRGB(76, 38, 38), 19, 0},
      {ZrRGB(255, 63, 0), 20, 0},
      {ZrRGB(51, 51, 51), 250, 0},
      {ZrRGB(214, 214, 214), 254, 0},
      {ZrRGB(0, 128, 255), 150, 0x0080FF},  // (0, 127, 255) at distance 1
  };
  for (const TCase& c : cases) {
    // Neither -1 is an expected result, so an output that ColorToAci leaves unset shows up as a
    // failure.
    int number = -1, trueColor = -1;
    TZrDrawDxf::ColorToAci(c.Color, number, trueColor);
    EXPECT_EQ(number, c.Number) << std::hex << c.Color;
    EXPECT_EQ(trueColor, c.TrueColor) << std::hex << c.Color;
  }
}

// --- document frame and sections --------------------------------------------------------

TEST(DxfDocument, GroupCodesAreRightAlignedInThreeCharacters) {
  TZrDrawDxf dxf;
  dxf.BeginDraw();
  const QStringList& lines = dxf.Lines();
  // Lines come in pairs, the group code at an even index and its value at the next odd one.
  EXPECT_EQ(lines.mid(0, 4), (QStringList{u"  0"_s, u"SECTION"_s, u"  2"_s, u"HEADER"_s}));
  // One and two digits are padded on the left and three fill the field, while 1071 is wider than
  // the field and must be written whole.
  for (const QString& code : {u"  5"_s, u" 20"_s, u"330"_s, u"1071"_s, u"105"_s})
    EXPECT_TRUE(lines.contains(code)) << code.toStdString();
  // The step of two visits just the code lines. Values are left out, since a value may be shorter
  // than three characters.
  for (qsizetype i = 0; i < lines.size(); i += 2) ASSERT_GE(lines.at(i).size(), 3) << i;
}

TEST(DxfDocument, VersionNumberSelectsReleaseCodePageAndSections) {
  struct TCase {
    int Version;
    const char16_t* Release;
    const char16_t* CodePage;
    bool Seed;     // $HANDSEED and $MEASUREMENT, BLOCKS, OBJECTS, full tables
    bool Classes;  // CLASSES
  };
  // Release and sections are chosen separately: 11 and 13 both write AC1012, but 11 has the short
  // form without seed, BLOCKS and OBJECTS. 16 and 17 write AC1012 too, yet include CLASSES, which
  // 13 does not.
  const TCase cases[] = {
      {12, u"AC1009", u"dos932", false, false}, {11, u"AC1012", u"dos932", false, false},
      {13, u"AC1012", u"dos932", true, false},  {14, u"AC1014", u"ANSI_932", true, true},
      {15, u"AC1015", u"ANSI_932", true, true}, {16, u"AC1012", u"dos932", true, true},
      {17, u"AC1012", u"dos932", true, true},   {18, u"AC1018", u"ANSI_932", true, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Version);
    TZrDrawDxf dxf;
    dxf.SetVersion(c.Version);
    dxf.BeginDraw();
    dxf.EndDraw();
    const auto groups = DxfGroupsOf(dxf.Lines());
    ASSERT_GE(groups.size(), 3u);
    // Header variables are a group 9 with the name followed by the value, so after SECTION and
    // HEADER the first two values stand at indexes 3 and 5.
    EXPECT_EQ(groups[3], (TDxfGroup{1, QString::fromUtf16(c.Release)}));
    EXPECT_EQ(groups[5], (TDxfGroup{3, QString::fromUtf16(c.CodePage)}));
    EXPECT_EQ(FindDxfGroup(groups, 9, u"$HANDSEED"_s) >= 0, c.Seed);
    EXPECT_EQ(FindDxfGroup(groups, 9, u"$MEASUREMENT"_s) >= 0, c.Seed);
    EXPECT_EQ(FindDxfGroup(groups, 2, u"BLOCKS"_s) >= 0, c.Seed);
    EXPECT_EQ(FindDxfGroup(groups, 2, u"OBJECTS"_s) >= 0, c.Seed);
    EXPECT_EQ(FindDxfGroup(groups, 2, u"VPORT"_s) >= 0, c.Seed);
    EXPECT_EQ(FindDxfGroup(groups, 2, u"CLASSES"_s) >= 0, c.Classes);
    bool has100 = false;
    for (const TDxfGroup& g : groups) has100 |= g.Code == 100;
    // Subclass markers (group 100) depend on the release and not on the short form: version 11
    // lacks the full tables but still has them, and just 12 goes without.
    EXPECT_EQ(has100, c.Version != 12);
    EXPECT_EQ(groups.back(), (TDxfGroup{0, u"EOF"_s}));
  }
}

TEST(DxfDocument, HandlesFollowTheWritingOrderAndTheSeedLiesSixteenAbove) {
  TZrDrawDxf dxf;
  dxf.BeginDraw();
  auto groups = DxfGroupsOf(dxf.Lines());
  // The same word is searched under two codes: group 2 finds the name of a table, group 0 the
  // first entry inside it. The handle follows directly in both cases, except for the block record,
  // where it stands three groups before the name. Handles are hexadecimal and count upwards from
  // 83.
  const std::pair<int, const char16_t*> tableHandles[] = {
      {FindDxfGroup(groups, 2, u"VPORT"_s) + 1, u"83"},
      {FindDxfGroup(groups, 0, u"VPORT"_s) + 1, u"84"},
      {FindDxfGroup(groups, 2, u"LAYER"_s) + 1, u"8C"},
      {FindDxfGroup(groups, 2, u"STYLE"_s) + 1, u"8F"},
      {FindDxfGroup(groups, 0, u"DIMSTYLE"_s) + 1, u"9A"},
      {FindDxfGroup(groups, 2, u"*PAPER_SPACE"_s) - 3, u"9D"},
      {FindDxfGroup(groups, 0, u"BLOCK"_s) + 1, u"9E"},
  };
  for (const auto& [index, handle] : tableHandles) {
    // A failed search gives -1, which becomes 0 after the + 1 and -4 after the - 3, so this stops
    // the test before a wrong index is used.
    ASSERT_GT(index, 0);
    EXPECT_EQ(groups[static_cast<size_t>(index)].Value, QString::fromUtf16(handle));
  }
  // A DIMSTYLE entry carries its handle in group 105, where the other entries use 5.
  EXPECT_EQ(groups[static_cast<size_t>(FindDxfGroup(groups, 0, u"DIMSTYLE"_s) + 1)].Code, 105);
  // every style names the STYLE table as its owner
  int owners = 0;
  // A foreign owner adds 100 instead of 1, so the sum of 5 proves two things at once: there are
  // five owner groups at this stage, and none of them points anywhere but to the STYLE table.
  for (const TDxfGroup& g : groups)
    if (g.Code == 330) owners += g.Value == u"8F" ? 1 : 100;
  EXPECT_EQ(owners, 5);

  dxf.MoveTo(0, 0);
  dxf.LineTo(10, 0);
  dxf.EndDraw();
  // The groups are a snapshot of the lines, so they must be taken again once EndDraw has added the
  // entities and objects.
  groups = DxfGroupsOf(dxf.Lines());
  const int line = FindDxfGroup(groups, 0, u"LINE"_s);
  EXPECT_EQ(groups[static_cast<size_t>(line) + 1].Value, u"A2"_s);
  // The root dictionary is numbered after the drawn entities, so its handle depends on the
  // drawing: with one line at A2 it is A3. Its handle stands two groups after the section name,
  // behind the group 0 that opens it.
  const int root = FindDxfGroup(groups, 2, u"OBJECTS"_s) + 2;
  EXPECT_EQ(groups[static_cast<size_t>(root)], (TDxfGroup{5, u"A3"_s}));
  // the mline style is the last handle (AA), so the seed is BA
  EXPECT_EQ(groups[static_cast<size_t>(FindDxfGroup(groups, 9, u"$HANDSEED"_s)) + 1].Value, u"BA"_s);

  // a second document starts again at 83 with an empty list
  dxf.BeginDraw();
  groups = DxfGroupsOf(dxf.Lines());
  EXPECT_EQ(groups[static_cast<size_t>(FindDxfGroup(groups, 2, u"VPORT"_s)) + 1].Value, u"83"_s);
  EXPECT_EQ(FindDxfGroup(groups, 0, u"LINE"_s), -1);
}

TEST(DxfDocument, LayerTableListsTheTwoStandardLayers) {
  TZrDrawDxf dxf;
  dxf.BeginDraw();
  const auto groups = DxfGroupsOf(dxf.Lines());
  const int table = FindDxfGroup(groups, 2, u"LAYER"_s);
  // The search starts at the table, because the tables before LAYER have an ENDTAB of their own.
  // The slice then ends before the closing group, which keeps the counts below to this one table.
  const int end = FindDxfGroup(groups, 0, u"ENDTAB"_s, table);
  const std::vector<TDxfGroup> layerTable(groups.begin() + table, groups.begin() + end);
  // The fourth group of the slice is the entry count, padded to three characters like a group
  // code.
  EXPECT_EQ(layerTable[3], (TDxfGroup{70, u"  2"_s}));
  EXPECT_NE(FindDxfGroup(layerTable, 2, u"0"_s), -1);
  EXPECT_NE(FindDxfGroup(layerTable, 2, u"S-BGD-BRG"_s), -1);
  EXPECT_EQ(CountCode(layerTable, 62), 2);
  // Both layer colours are exact palette entries, so no true colour (420) goes with them.
  EXPECT_EQ(CountCode(layerTable, 420), 0);
  int weights = 0;
  // The layer weight is padded to three characters, while the weight on an entity is not: the pen
  // tests below expect a plain 13.
  for (const TDxfGroup& g : layerTable) weights += g.Code == 370 && g.Value == u" 13" ? 1 : 0;
  EXPECT_EQ(weights, 2);
}

TEST(DxfDocument, VersionTwelveHasTheShortTablesAndNoObjects) {
  TZrDrawDxf dxf;
  dxf.SetVersion(12);
  dxf.BeginDraw();
  dxf.MoveTo(0, 0);
  dxf.LineTo(100, 0);
  dxf.EndDraw();
  const auto groups = DxfGroupsOf(dxf.Lines());
  // Without a VPORT table the line types come first and take the starting handle 83, which moves
  // the layer table from 8C down to 8A.
  EXPECT_EQ(groups[static_cast<size_t>(FindDxfGroup(groups, 2, u"LTYPE"_s)) + 1].Value, u"83"_s);
  EXPECT_EQ(groups[static_cast<size_t>(FindDxfGroup(groups, 2, u"LAYER"_s)) + 1].Value, u"8A"_s);
  const auto entities = DxfEntitiesOf(dxf.Lines());
  const TEntity line = OnlyEntity(entities);
  // 8D is three above the layer table's 8A, the same distance as from LAYER to STYLE in the full
  // form, so nothing written between the layers and the first entity uses up a handle.
  EXPECT_EQ(DxfValueOf(line, 5), u"8D"_s);
  EXPECT_FALSE(DxfHasCode(line, 370));
  EXPECT_FALSE(DxfHasCode(line, 6));
  EXPECT_TRUE(DxfHasCode(line, 62));
  // ENTITIES follows TABLES directly
  const int tablesEnd = FindDxfGroup(groups, 0, u"ENDSEC"_s, FindDxfGroup(groups, 2, u"TABLES"_s));
  // From the ENDSEC of TABLES it is one group to the next SECTION and one more to its name, hence
  // the 2. A BLOCKS section in between would push ENTITIES further down.
  EXPECT_EQ(FindDxfGroup(groups, 2, u"ENTITIES"_s), tablesEnd + 2);
}

TEST(DxfDocument, ExtentsPatchLimitsAndViewInPlace) {
  struct TCase {
    int X1, Y1, X2, Y2;
    const char16_t* Limits[4];  // $LIMMIN x, y; $LIMMAX x, y
    const char16_t* View[4];    // centre x, centre y, height, aspect ratio
  };
  // Y changes sign in the file, so 29700 becomes -0.29700. The view centre is the middle of the
  // two corners, its height is the extent's height plus a tenth (0.297 * 1.1 = 0.3267), and the
  // aspect ratio is 21000 / 29700. With no height the width takes its place: 0.21 * 1.1 = 0.231.
  // The limits keep the order of the arguments; they are not sorted.
  const TCase cases[] = {
      {0, 29700, 21000, 0,
       {u"0.00000", u"-0.29700", u"0.21000", u"0.00000"},
       {u"0.10500", u"-0.14850", u"0.326700000", u"0.70707071"}},
      // no height: a square view instead of a division by zero
      {0, 5000, 21000, 5000,
       {u"0.00000", u"-0.05000", u"0.21000", u"-0.05000"},
       {u"0.10500", u"-0.05000", u"0.231000000", u"1.00000000"}},
      // upper edge first: the same view as the other way round
      {0, 0, 21000, 29700,
       {u"0.00000", u"0.00000", u"0.21000", u"-0.29700"},
       {u"0.10500", u"-0.14850", u"0.326700000", u"0.70707071"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Y1);
    TZrDrawDxf dxf;
    dxf.BeginDraw();
    dxf.EndDraw();
    // The extents are set after the drawing is finished and must overwrite existing lines. A
    // changed line count would mean groups were inserted, which would shift the pairs behind them.
    const qsizetype before = dxf.Lines().size();
    dxf.SetExtents(1, 2, 3, 4);  // the second call's values stand
    dxf.SetExtents(c.X1, c.Y1, c.X2, c.Y2);
    EXPECT_EQ(dxf.Lines().size(), before);
    const auto groups = DxfGroupsOf(dxf.Lines());
    const size_t min = static_cast<size_t>(FindDxfGroup(groups, 9, u"$LIMMIN"_s));
    const size_t max = static_cast<size_t>(FindDxfGroup(groups, 9, u"$LIMMAX"_s));
    EXPECT_EQ(groups[min + 1], (TDxfGroup{10, QString::fromUtf16(c.Limits[0])}));
    EXPECT_EQ(groups[min + 2], (TDxfGroup{20, QString::fromUtf16(c.Limits[1])}));
    EXPECT_EQ(groups[max + 1], (TDxfGroup{10, QString::fromUtf16(c.Limits[2])}));
    EXPECT_EQ(groups[max + 2], (TDxfGroup{20, QString::fromUtf16(c.Limits[3])}));
    // Group 0 leads to the viewport entry, not to the table of the same name. The offsets below
    // count from there, so a group added to or removed from the entry's head moves them.
    const size_t vport = static_cast<size_t>(FindDxfGroup(groups, 0, u"VPORT"_s));
    EXPECT_EQ(groups[vport + 10], (TDxfGroup{12, QString::fromUtf16(c.View[0])}));
    EXPECT_EQ(groups[vport + 11], (TDxfGroup{22, QString::fromUtf16(c.View[1])}));
    EXPECT_EQ(groups[vport + 24], (TDxfGroup{40, QString::fromUtf16(c.View[2])}));
    EXPECT_EQ(groups[vport + 25], (TDxfGroup{41, QString::fromUtf16(c.View[3])}));
  }
}

TEST(DxfDocument, ExtentsBeforeBeginDrawOrWithoutViewportChangeOnlyWhatExists) {
  TZrDrawDxf fresh;
  // No lines exist yet, so there is nothing to patch; the call must neither fail nor start a
  // document.
  fresh.SetExtents(0, 29700, 21000, 0);
  EXPECT_TRUE(fresh.Lines().isEmpty());

  TZrDrawDxf r12;
  r12.SetVersion(12);
  r12.BeginDraw();
  r12.EndDraw();
  // This has to be a copy. A reference, as used for the group code test, would show the patched
  // lines and make the comparison below empty.
  const QStringList before = r12.Lines();
  r12.SetExtents(0, 29700, 21000, 0);
  const auto groups = DxfGroupsOf(r12.Lines());
  const size_t min = static_cast<size_t>(FindDxfGroup(groups, 9, u"$LIMMIN"_s));
  EXPECT_EQ(groups[min + 2].Value, u"-0.29700"_s);
  int changed = 0;
  // The count of 4 includes the two limits that become 0.00000, so the text standing there before
  // the call must differ from that.
  for (qsizetype i = 0; i < before.size(); ++i) changed += before.at(i) != r12.Lines().at(i) ? 1 : 0;
  EXPECT_EQ(changed, 4);  // the four limit values, nothing else
}

// --- lines and shapes -----------------------------------------------------------------

TEST(DxfShapes, PathBecomesLineOrPolylineWhenFlushed) {
  struct TCase {
    const char* Name;
    std::function<void(TZrDrawDxf&)> Draw;
    QStringList Types;
  };
  // Points are collected until MoveTo, SetLineColor or EndDraw writes them out: two give a LINE,
  // more a POLYLINE, and a single one is dropped. A LineTo with no path open sets the starting
  // point. After a colour change the path does not continue from the old position, so in the last
  // case LineTo(9, 0) is a lone point and leaves no second line.
  const TCase cases[] = {
      {"two points", [](TZrDrawDxf& d) { d.MoveTo(0, 0); d.LineTo(1000, 0); }, {u"LINE"_s}},
      {"three points", [](TZrDrawDxf& d) { d.MoveTo(0, 0); d.LineTo(100, 0); d.LineTo(100, 100); d.MoveTo(5, 5); },
       {u"POLYLINE"_s, u"VERTEX"_s, u"VERTEX"_s, u"VERTEX"_s, u"SEQEND"_s}},
      {"single points", [](TZrDrawDxf& d) { d.MoveTo(5, 5); d.MoveTo(6, 6); }, {}},
      {"LineTo alone", [](TZrDrawDxf& d) { d.LineTo(1, 1); d.LineTo(2, 2); }, {u"LINE"_s}},
      {"colour change flushes", [](TZrDrawDxf& d) { d.MoveTo(0, 0); d.SetLineColor(clRed); d.LineTo(7, 0); d.LineTo(9, 0); },
       {u"LINE"_s}},
      {"same colour still flushes", [](TZrDrawDxf& d) { d.MoveTo(0, 0); d.LineTo(7, 0); d.SetLineColor(clWhite); d.LineTo(9, 0); },
       {u"LINE"_s}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(TypesOf(EntitiesDrawnBy(c.Draw)), c.Types);
  }

  const TEntity line = OnlyEntity(EntitiesDrawnBy([](TZrDrawDxf& d) { d.MoveTo(0, 0); d.LineTo(1000, 0); }));
  EXPECT_EQ(DxfValueOf(line, 11), u"0.01000"_s);
  EXPECT_EQ(DxfValueOf(line, 21), u"0.00000"_s);
  EXPECT_EQ(DxfValueOf(line, 62), u"256"_s);  // the layer's pen
  EXPECT_FALSE(DxfHasCode(line, 370));

  const auto poly = EntitiesDrawnBy([](TZrDrawDxf& d) { d.MoveTo(0, 0); d.LineTo(100, 0); d.LineTo(100, 100); });
  // Index 3 is the third vertex, as the POLYLINE header takes index 0. Its y of 100 is written
  // negated.
  EXPECT_EQ(DxfValueOf(poly[3], 20), u"-0.00100"_s);
  EXPECT_FALSE(DxfHasCode(poly[0], 70));  // open

  const auto recoloured = EntitiesDrawnBy([](TZrDrawDxf& d) { d.MoveTo(0, 0); d.SetLineColor(clRed); d.LineTo(7, 0); d.LineTo(9, 0); });
  // The line starts at x = 7 and not at 0, which shows that the point from MoveTo was discarded by
  // the colour change and the first LineTo opened a new path.
  EXPECT_EQ(DxfValueOf(recoloured[0], 10), u"0.00007"_s);
  EXPECT_EQ(DxfValueOf(recoloured[0], 62), u"  1"_s);
}

TEST(DxfShapes, PenStateGivesLineWeightTypeAndColourUnlessTheLayerHasThem) {
  struct TCase {
    int Width;
    int Type;
    TColor Color;
    const char16_t* Weight;  // null: no 370
    const char16_t* TypeName;
    const char16_t* ColorNumber;
  };
  // Width 1 and white are what the layer already has, so the weight is left out and the colour
  // becomes 256. Widths outside the table, here 10 and -1, fall back to an explicit 13. Line types
  // 0 and 5 are unknown and write no group 6.
  const TCase cases[] = {
      {1, 1, clWhite, nullptr, u"CONTINUOUS", u"256"},
      {3, 1, clWhite, u"25", u"CONTINUOUS", u"256"},
      {10, 2, clBlack, u"13", u"DASHED2", u"  0"},
      {-1, 3, clRed, u"13", u"DOT", u"  1"},
      {0, 4, clWhite, u"9", u"DASHDOT2", u"256"},
      {9, 0, clWhite, u"200", nullptr, u"256"},
      {1, 5, clWhite, nullptr, nullptr, u"256"},
  };
  for (const TCase& c : cases) {
    // Width and type together give a distinct label for each case, such as 1002 for width 10 with
    // type 2; the width alone would name two cases 1.
    SCOPED_TRACE(c.Width * 100 + c.Type);
    const TEntity circle = OnlyEntity(EntitiesDrawnBy([&](TZrDrawDxf& d) {
      d.SetLineWidth(c.Width);
      d.SetLineType(c.Type, 100);
      d.SetLineColor(c.Color);
      // A circle is written as one entity, so the pen groups can be read without picking them out
      // of a polyline.
      d.Circle(0, 0, 100, false);
    }));
    EXPECT_EQ(DxfHasCode(circle, 370), c.Weight != nullptr);
    if (c.Weight) {
      EXPECT_EQ(DxfValueOf(circle, 370), QString::fromUtf16(c.Weight));
    }
    EXPECT_EQ(DxfHasCode(circle, 6), c.TypeName != nullptr);
    if (c.TypeName) {
      EXPECT_EQ(DxfValueOf(circle, 6), QString::fromUtf16(c.TypeName));
    }
    EXPECT_EQ(DxfValueOf(circle, 62), QString::fromUtf16(c.ColorNumber));
  }
}

TEST(DxfShapes, ArcTakesCentreRadiusAndDirections) {
  struct TCase {
    // The box holds two opposite corners. Start and end merely give directions from its centre and
    // need not lie on the arc.
    int Box[4];
    int Start[2];
    int End[2];
    const char16_t* CentreX;
    const char16_t* Radius;
    const char16_t* StartAngle;
    const char16_t* EndAngle;
  };
  // Angles are taken with y pointing up, so (-50, -50) lies at 135 degrees. The right half runs
  // from -90 to 90 and the left half on to 270; a start on the centre itself counts as 270. Halves
  // are cut towards zero: a box from 0 to 101 has centre 50 and radius 50, and one from -2 to -1
  // has centre -1 and radius 0. The radius comes from the width, since that last box is 10 high.
  const TCase cases[] = {
      {{-100, -100, 100, 100}, {100, 0}, {-100, 0}, u"0.00000", u"0.00100", u"0.00000", u"180.00000"},
      {{-100, -100, 100, 100}, {-50, -50}, {0, -100}, u"0.00000", u"0.00100", u"135.00000", u"90.00000"},
      {{-100, -100, 100, 100}, {50, 50}, {0, 100}, u"0.00000", u"0.00100", u"-45.00000", u"270.00000"},
      {{-100, -100, 100, 100}, {0, 0}, {100, 1}, u"0.00000", u"0.00100", u"270.00000", u"-0.57294"},
      {{0, 0, 101, 101}, {101, 50}, {0, 50}, u"0.00050", u"0.00050", u"0.00000", u"180.00000"},
      {{-2, 0, -1, 10}, {0, 5}, {-5, 5}, u"-0.00001", u"0.00000", u"0.00000", u"180.00000"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.StartAngle).toStdString());
    const TEntity arc = OnlyEntity(EntitiesDrawnBy([&](TZrDrawDxf& d) {
      d.Arc(c.Box[0], c.Box[1], c.Box[2], c.Box[3], c.Start[0], c.Start[1], c.End[0], c.End[1]);
    }));
    EXPECT_EQ(DxfValueOf(arc, 10), QString::fromUtf16(c.CentreX));
    EXPECT_EQ(DxfValueOf(arc, 40), QString::fromUtf16(c.Radius));
    EXPECT_EQ(DxfValueOf(arc, 50), QString::fromUtf16(c.StartAngle));
    EXPECT_EQ(DxfValueOf(arc, 51), QString::fromUtf16(c.EndAngle));
  }
}

TEST(DxfShapes, FilledShapesCarryTheirOwnColour) {
  // a disc is a closed wide polyline of two half circles
  const auto disc = EntitiesDrawnBy([](TZrDrawDxf& d) { d.Circle(0, 0, 100, true); });
  // The count is asserted first because the checks below index into the list.
  ASSERT_EQ(TypesOf(disc), (QStringList{u"POLYLINE"_s, u"VERTEX"_s, u"VERTEX"_s, u"SEQEND"_s}));
  EXPECT_EQ(DxfValueOf(disc[0], 70), u"1"_s);
  // The line is as wide as the radius and runs along a circle of half the radius. For radius 100
  // the vertices lie at -50 and 50, and the width of 100 covers everything from the centre out to
  // 100.
  EXPECT_EQ(DxfValueOf(disc[0], 40), u"0.00100"_s);
  EXPECT_EQ(DxfValueOf(disc[0], 41), u"0.00100"_s);
  EXPECT_EQ(DxfValueOf(disc[1], 10), u"-0.00050"_s);
  EXPECT_EQ(DxfValueOf(disc[2], 10), u"0.00050"_s);
  // A bulge is the tangent of a quarter of the arc's angle, so 1.0 stands for a half circle.
  EXPECT_EQ(DxfValueOf(disc[1], 42), u"1.0"_s);
  EXPECT_EQ(DxfValueOf(disc[2], 42), u"1.0"_s);

  const auto solids = EntitiesDrawnBy([](TZrDrawDxf& d) {
    d.SetLineColor(clRed);
    d.FillRect(0, 0, 10, 10);  // the brush was never set: white, the layer's colour
    d.SetBrushColor(clBlack);
    d.FillRect(0, 0, 10, 10);
    // A filled rectangle takes the line colour, red here, whereas FillRect takes the brush. The
    // brush is black at this point, so the two cannot be mixed up.
    d.Rectangle(0, 0, 10, 10, true);
    // The arguments are the left end of the base, its y, the width and the height. The apex is
    // therefore at x = 0 + 10 / 2 = 5 and y = 10 - 8 = 2.
    d.Triangle(0, 10, 10, 8, true);
  });
  ASSERT_EQ(TypesOf(solids), (QStringList(4, u"SOLID"_s)));
  EXPECT_EQ(DxfValueOf(solids[0], 62), u"256"_s);
  EXPECT_EQ(DxfValueOf(solids[1], 62), u"  0"_s);
  EXPECT_EQ(DxfValueOf(solids[2], 62), u"  1"_s);
  // The triangle writes no colour group at all, unlike the first solid, which names the layer's
  // colour as 256.
  EXPECT_FALSE(DxfHasCode(solids[3], 62));
  for (const TEntity& solid : solids) {
    EXPECT_FALSE(DxfHasCode(solid, 370));
    EXPECT_FALSE(DxfHasCode(solid, 6));
  }
  // the colour follows the subclass marker
  EXPECT_EQ(solids[1][4], (TDxfGroup{100, u"AcDbTrace"_s}));
  EXPECT_EQ(solids[1][5].Code, 62);
  // the triangle's apex is above its base
  EXPECT_EQ(DxfValueOf(solids[3], 12), u"0.00005"_s);
  EXPECT_EQ(DxfValueOf(solids[3], 22), u"-0.00002"_s);
  // A SOLID has four corners, so the triangle repeats its apex as the fourth.
  EXPECT_EQ(DxfValueOf(solids[3], 13), u"0.00005"_s);
}

// --- texts ----------------------------------------------------------------------------

TEST(DxfTexts, WidthIsEstimatedFromCharacterClasses) {
  struct TCase {
    int Font;
    const char16_t* Text;
    int Width;
  };
  // A full-width character counts twice a half-width one. Half-width katakana count as half, but
  // the half-width full stop counts as full. Fractions are dropped once for the whole text: one
  // full-width character gives 374, two give 749 and not 748.
  const TCase cases[] = {
      {2, u"AB", 374},      {2, u"漢字", 749},  {1, u"A", 139},   {1, u"漢", 280},
      {2, u"ｱｲ", 374},      {2, u"｡", 374},     {2, u"\u3000", 374},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
    // right-aligned at x = 100000, the first point lies the width to the left
    const TEntity text = OnlyEntity(EntitiesDrawnBy([&](TZrDrawDxf& d) {
      d.SetStandardFont(c.Font);
      d.SetFontHeight(250);
      d.DrawString(100000, 0, 4, QString::fromUtf16(c.Text));
    }));
    // The probe keeps its initial scale, which has to equal the scale of 1 used for drawing, or
    // the two texts would differ.
    TZrDrawDxf probe;
    EXPECT_EQ(DxfValueOf(text, 10), probe.FormatCoord(100000 - c.Width));
  }
}

TEST(DxfTexts, AlignCodeSetsJustificationAndSecondPoint) {
  // The code is a sum of 1, 2, 4 for left, centre, right and 8, 16, 32 for top, middle, bottom.
  // For 18 the first point is 10000 - 374 / 2 = 9813 across and 10000 + 250 / 2 = 10125 down.
  // Vertical text swaps the roles: the length of 374 shifts y, and half the size, 125, shifts x.
  struct TCase {
    int Align;
    bool Vertical;
    const char16_t* H;  // null: no 72
    const char16_t* V;  // null: no 73
    bool Second;
    const char16_t* X1;
    const char16_t* Y1;
  };
  // "AB" in Gothic 250: width 374, size 250; anchor (10000, 10000)
  const TCase cases[] = {
      {1, false, nullptr, nullptr, false, u"0.10000", u"-0.10000"},
      {9, false, nullptr, u"3", true, u"0.10000", u"-0.10250"},
      {34, false, u"1", u"1", true, u"0.09813", u"-0.10000"},
      {18, false, u"1", u"2", true, u"0.09813", u"-0.10125"},
      {4, false, u"2", nullptr, true, u"0.09626", u"-0.10000"},
      {3, false, nullptr, nullptr, false, u"0.10000", u"-0.10000"},  // no named anchor
      {17, true, nullptr, u"3", true, u"0.10125", u"-0.09813"},
      {36, true, nullptr, u"3", true, u"0.09875", u"-0.09626"},
      {8, true, nullptr, u"3", true, u"0.10000", u"-0.10000"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Align);
    const TEntity text = OnlyEntity(EntitiesDrawnBy([&](TZrDrawDxf& d) {
      // Fonts 4 and 2 are the vertical and horizontal form of the same face, so the measured width
      // stays the same and just the placement differs.
      d.SetStandardFont(c.Vertical ? 4 : 2);
      d.SetFontHeight(250);
      d.DrawString(10000, 10000, c.Align, u"AB"_s);
    }));
    EXPECT_EQ(DxfHasCode(text, 72), c.H != nullptr);
    if (c.H) {
      EXPECT_EQ(DxfValueOf(text, 72), QString::fromUtf16(c.H));
    }
    EXPECT_EQ(DxfHasCode(text, 73), c.V != nullptr);
    if (c.V) {
      EXPECT_EQ(DxfValueOf(text, 73), QString::fromUtf16(c.V));
    }
    EXPECT_EQ(DxfHasCode(text, 11), c.Second);
    EXPECT_EQ(DxfValueOf(text, 10), QString::fromUtf16(c.X1));
    EXPECT_EQ(DxfValueOf(text, 20), QString::fromUtf16(c.Y1));
    if (c.Second) {
      // Horizontal text keeps the anchor as its second point and lets the first one carry the
      // computed offset. Vertical text has the offset in both, because its justification is the
      // same for every vertical case here.
      EXPECT_EQ(DxfValueOf(text, 11), c.Vertical ? QString::fromUtf16(c.X1) : u"0.10000"_s);
      EXPECT_EQ(DxfValueOf(text, 21), c.Vertical ? QString::fromUtf16(c.Y1) : u"-0.10000"_s);
    }
    EXPECT_EQ(DxfValueOf(text, 7), c.Vertical ? u"Gothic-Tate"_s : u"Gothic"_s);
    EXPECT_EQ(DxfValueOf(text, 40), u"0.00250"_s);
  }
}

TEST(DxfTexts, WidthRatioAndAngleAreWrittenWithTheirDecimals) {
  struct TCase {
    int Ratio;
    int Degrees;
    const char16_t* RatioText;  // null: no 41
    const char16_t* AngleText;
  };
  // A negative angle gets one full turn added and nothing more: -90 becomes 270, but -400 becomes
  // -40. A full 360 is not reduced to 0. The ratio is a percentage written as a factor, and 100 is
  // left out.
  const TCase cases[] = {
      {100, 0, nullptr, u"0.0"}, {80, 90, u"0.80", u"90.0"}, {150, -90, u"1.50", u"270.0"},
      {100, 360, nullptr, u"360.0"}, {5, -400, u"0.05", u"-40.0"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Ratio);
    const TEntity text = OnlyEntity(EntitiesDrawnBy([&](TZrDrawDxf& d) {
      d.SetFontWidthRatio(c.Ratio);
      d.SetFontAngle(c.Degrees);
      d.DrawString(0, 0, 1, u"x"_s);
    }));
    EXPECT_EQ(DxfHasCode(text, 41), c.RatioText != nullptr);
    if (c.RatioText) {
      EXPECT_EQ(DxfValueOf(text, 41), QString::fromUtf16(c.RatioText));
    }
    EXPECT_EQ(DxfValueOf(text, 50), QString::fromUtf16(c.AngleText));
    EXPECT_EQ(DxfValueOf(text, 62), u"  0"_s);  // the default font colour, black
  }
}

TEST(DxfTexts, TextValuesCannotAddGroupsOrEntities) {
  // A text from an imported document may carry line breaks and control characters.
  const auto entities = EntitiesDrawnBy([](TZrDrawDxf& d) {
    // A line break inside a value would end it early, and the rest would be read as a new group:
    // here a 0 followed by LINE. Control characters are removed and the spaces stay, giving abc
    // 0LINE.
    d.DrawString(0, 0, 1, u"abc\r\n  0\nLINE\x01\t"_s);
    // A text that is empty just after the removal still gives a TEXT with an empty value, while
    // the null string on the next line draws nothing. That is why two texts are expected from
    // three calls.
    d.DrawString(0, 0, 1, u"\r\n"_s);
    d.DrawString(0, 0, 1, QString());
    TZrLayer layer{u"A\r\n  0\nB"_s, 1, 0xFFFFFF};
    d.AddLayer(layer);
    // The layer is looked up by its raw name, line breaks included. The cleaning shows in what is
    // written, so the entity's group 8 reads A  0B.
    d.FindLayer(layer.Name);
    d.MoveTo(0, 0);
    d.LineTo(1, 1);
  });
  ASSERT_EQ(TypesOf(entities), (QStringList{u"TEXT"_s, u"TEXT"_s, u"LINE"_s}));
  EXPECT_EQ(DxfValueOf(entities[0], 1), u"abc  0LINE"_s);
  // The presence of the group is checked apart from its value, because a missing group 1 is a
  // different result from an empty one.
  EXPECT_TRUE(DxfHasCode(entities[1], 1));
  EXPECT_EQ(DxfValueOf(entities[1], 1), QString());
  EXPECT_EQ(DxfValueOf(entities[2], 8), u"A  0B"_s);
}

TEST(DxfTexts, FitCondensesOnlyForItsOwnText) {
  TZrDrawDxf dxf;
  dxf.BeginDraw();
  dxf.SetFontHeight(250);
  dxf.DrawStringFit(0, 0, 1000, 1, u"AB"_s);  // 374 fits
  // 374 / 749 is 49.9 %, and the fraction is dropped: rounding up to 50 could exceed the given
  // width.
  dxf.DrawStringFit(0, 0, 374, 1, u"ABAB"_s);   // 749: condensed to 49 %
  // The condensed ratio applies to the one text. If it stayed in the font state, the texts drawn
  // after it would be narrowed as well.
  EXPECT_EQ(dxf.Font().WidthRatio, 100);
  dxf.SetFontWidthRatio(80);
  // four kanji measure 1199 at 80 %; 600 of them is 50 % of that width
  EXPECT_EQ(dxf.CalcTextWidthRatio(600, u"漢字漢字"_s), 50);
  // A text that fits returns the ratio already set, 80, and is not widened to 100 or beyond.
  EXPECT_EQ(dxf.CalcTextWidthRatio(5000, u"漢字漢字"_s), 80);
  dxf.EndDraw();
  const auto entities = DxfEntitiesOf(dxf.Lines());
  ASSERT_EQ(entities.size(), 2u);
  EXPECT_FALSE(DxfHasCode(entities[0], 41));
  EXPECT_EQ(DxfValueOf(entities[1], 41), u"0.49"_s);
}

TEST(DxfTexts, MTextEscapesLineBreaksAndItsOwnCodes) {
  struct TCase {
    const char16_t* Text;
    const char16_t* Escaped;
  };
  // CR LF counts as one break, as do a lone CR and a lone LF. The literal with 0x7F is split in
  // two because the hex escape would otherwise take the following a as another digit.
  const TCase cases[] = {
      {u"a\r\nb\nc\rd", u"a\\Pb\\Pc\\Pd"},
      {u"{x}\\", u"\\{x\\}\\\\"},
      {u"\t\x01\x7F" u"a", u"a"},
      {u"表ソ", u"表ソ"},  // trail bytes 0x5C are bytes, not backslashes
      {u"\u00A5100", u"\\\u00A5100"},  // the yen sign is written as the byte of '\'
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TZrDrawDxf::EscapeMText(QString::fromUtf16(c.Text)), QString::fromUtf16(c.Escaped));

  const TEntity mtext = OnlyEntity(EntitiesDrawnBy([](TZrDrawDxf& d) {
    // Here the line breaks become codes inside the value, so the 0 and LINE from the text stay on
    // the same line of the file.
    d.DrawStringBox(0, 0, 5000, 36, u"一行目\r\n  0\r\nLINE"_s);
  }));
  EXPECT_EQ(DxfValueOf(mtext, 1), u"一行目\\P  0\\PLINE"_s);
  EXPECT_EQ(DxfValueOf(mtext, 71), u"9"_s);
  // A box text names no colour, whereas a single-line TEXT does.
  EXPECT_FALSE(DxfHasCode(mtext, 62));
}

TEST(DxfTexts, MTextPiecesAreCutAtCharacterBoundaries) {
  const QString ascii249 = QString(249, u'a');
  const QString ascii248 = QString(248, u'a');
  struct TCase {
    const char* Name;
    QString Text;
    std::vector<int> Bytes;  // the byte length of each piece, the last one group 1
  };
  // A piece holds at most 250 bytes in Shift-JIS, where a kanji or kana takes two. With 249 bytes
  // before it the character would end at 251, so it moves whole to the next piece; with 248 it
  // still fits. An escape such as \{ also takes two bytes and must not be split, or the backslash
  // would lose its partner. Exactly 250 bytes make one piece, and no empty piece follows.
  const TCase cases[] = {
      {"251 single bytes", QString(251, u'a'), {250, 1}},
      {"lead byte at the cut", ascii249 + u"漢"_s, {249, 2}},
      {"character ends at the cut", ascii248 + u"漢"_s + u"b"_s, {250, 1}},
      // the trail byte of ぁ (0x829F) lies in the lead-byte range
      {"trail byte looks like a lead byte", ascii248 + u"ぁ"_s + u"b"_s, {250, 1}},
      // the trail byte of 表 (0x955C) is the byte of '\'
      {"trail byte looks like a backslash", ascii248 + u"表"_s + u"b"_s, {250, 1}},
      {"escape pair at the cut", ascii249 + u"{"_s, {249, 2}},
      {"exactly 250", QString(250, u'a'), {250}},
      {"empty", QString(), {}},
      {"two cuts", QString(501, u'a'), {250, 250, 1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TEntity mtext = OnlyEntity(EntitiesDrawnBy([&](TZrDrawDxf& d) { d.DrawStringBox(0, 0, 5000, 9, c.Text); }));
    std::vector<int> bytes;
    QString joined;
    for (const TDxfGroup& g : mtext) {
      if (g.Code != 3 && g.Code != 1) continue;
      // The number of pieces read so far plus one equals the expected total just at the last
      // piece, which must be group 1; those before it are group 3.
      EXPECT_EQ(g.Code, bytes.size() + 1 == c.Bytes.size() ? 1 : 3);
      QByteArray encoded;
      // The length is measured on the encoded bytes, since the limit applies to these and a
      // QString counts a kanji as one.
      ZrEncodeText(g.Value, TZrTextEncoding::ShiftJis, encoded);
      bytes.push_back(static_cast<int>(encoded.size()));
      joined += g.Value;
    }
    EXPECT_EQ(bytes, c.Bytes);
    // Joined together, the pieces must give the escaped text again, so no character is lost or
    // doubled at a cut.
    EXPECT_EQ(joined, TZrDrawDxf::EscapeMText(c.Text));
  }
}

TEST(DxfTexts, MTextAttachmentAndVerticalRotation) {
  // Attachment points run from 1 to 9 by rows, top left to bottom right. Codes without a vertical
  // part fall back to 1: even 4, which is right-aligned, becomes top left.
  const std::pair<int, const char16_t*> cases[] = {
      {9, u"1"}, {10, u"2"}, {12, u"3"}, {17, u"4"}, {18, u"5"}, {20, u"6"},
      {33, u"7"}, {34, u"8"}, {36, u"9"}, {4, u"1"}, {0, u"1"}};
  for (const auto& c : cases) {
    const int align = c.first;
    const char16_t* attachment = c.second;
    const TEntity mtext = OnlyEntity(EntitiesDrawnBy([&](TZrDrawDxf& d) { d.DrawStringBox(0, 0, 100, align, u"x"_s); }));
    EXPECT_EQ(DxfValueOf(mtext, 71), QString::fromUtf16(attachment)) << align;
    EXPECT_FALSE(DxfHasCode(mtext, 50));
  }
  const TEntity vertical = OnlyEntity(EntitiesDrawnBy([](TZrDrawDxf& d) {
    d.SetStandardFont(3);
    d.SetFontHeight(400);
    d.DrawStringBox(0, 0, 100, 9, u"x"_s);
  }));
  // The vertical font brings its own rotation, so 270 degrees is written although no angle was set
  // here; horizontal boxes leave group 50 out.
  EXPECT_EQ(DxfValueOf(vertical, 50), u"270.0"_s);
  EXPECT_EQ(DxfValueOf(vertical, 7), u"Mincho-Tate"_s);
  EXPECT_EQ(DxfValueOf(vertical, 40), u"0.00300"_s);
}

// --- state ----------------------------------------------------------------------------

TEST(DxfState, StandardFontsSetFaceAndAngle) {
  TZrDrawDxf dxf;
  EXPECT_EQ(dxf.GetBrushColor(), clWhite);
  dxf.SetStandardFont(3);
  EXPECT_EQ(dxf.Font().Name, u"Mincho-Tate"_s);
  // The font state holds tenths of a degree, whereas SetFontAngle takes whole degrees.
  EXPECT_EQ(dxf.Font().Angle, 2700);
  // The angle can be changed on its own: the vertical face stays selected although the text is now
  // upright.
  dxf.SetFontAngle(0);
  EXPECT_EQ(dxf.Font().Name, u"Mincho-Tate"_s);
  EXPECT_EQ(dxf.Font().Angle, 0);
  // There is no face for 7, so the previous one remains, yet the number is stored and returned as
  // given.
  dxf.SetStandardFont(7);
  EXPECT_EQ(dxf.Font().Name, u"Mincho-Tate"_s);
  EXPECT_EQ(dxf.GetStandardFont(), 7);
  // Gives BeginDraw an angle to reset; with the angle still at 0 the check below would prove
  // nothing.
  dxf.SetFontAngle(45);
  dxf.BeginDraw();  // every drawing starts in Gothic, upright
  EXPECT_EQ(dxf.Font().Name, u"Gothic"_s);
  EXPECT_EQ(dxf.Font().Angle, 0);
  EXPECT_EQ(dxf.GetStandardFont(), 2);
}

// --- pictures -------------------------------------------------------------------------

TEST(DxfPictures, PixelVectorsFollowTheScale) {
  struct TCase {
    int Scale;
    const char16_t* Pixel;
  };
  // The picture is 6400 units wide with 640 pixels, so a pixel measures 10 units. At 1:100 that is
  // 1000 hundred-thousandths, or 0.01. The height gives the same, 4800 / 480, so both vectors
  // share one value.
  const TCase cases[] = {{100, u"0.010000"}, {1, u"0.000100"}, {200, u"0.020000"}, {500, u"0.050000"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Scale);
    TZrDrawDxf dxf;
    dxf.SetScale(c.Scale);
    dxf.BeginDraw();
    dxf.DrawPicture(1000, 2000, 6400, 4800, nullptr, 640, 480, u"D:\\photos\\core1.jpg"_s);
    dxf.EndDraw();
    const TEntity image = OnlyEntity(DxfEntitiesOf(dxf.Lines()));
    EXPECT_EQ(DxfValueOf(image, 11), QString::fromUtf16(c.Pixel));
    EXPECT_EQ(DxfValueOf(image, 22), QString::fromUtf16(c.Pixel));
    EXPECT_EQ(DxfValueOf(image, 13), u"640.0"_s);
    EXPECT_EQ(DxfValueOf(image, 23), u"480.0"_s);
    // The picture is placed by its upper edge, while the file wants the lower left corner: 2000 +
    // 4800 = 6800, then negated.
    EXPECT_EQ(DxfValueOf(image, 20), dxf.FormatCoord(-6800));  // the lower left corner
    const auto groups = DxfGroupsOf(dxf.Lines());
    const size_t def = static_cast<size_t>(FindDxfGroup(groups, 0, u"IMAGEDEF"_s));
    // The search starts at the definition, and the exact distance of 9 also fixes the order of the
    // groups before the file name.
    EXPECT_EQ(FindDxfGroup(groups, 1, u"D:\\photos\\core1.jpg"_s, static_cast<int>(def)), static_cast<int>(def) + 9);
    EXPECT_EQ(groups[def + 10], (TDxfGroup{10, u"640.0"_s}));
    EXPECT_EQ(groups[def + 12], (TDxfGroup{11, u"10000.000000"_s}));
    EXPECT_EQ(groups[def + 13], (TDxfGroup{21, u"10000.000000"_s}));
  }
}

TEST(DxfPictures, OneImageDictionaryOwnedByTheRootNamesEveryDefinition) {
  TZrDrawDxf dxf;
  dxf.BeginDraw();
  dxf.SetLineColor(clRed);
  dxf.MoveTo(0, 0);
  dxf.LineTo(10, 0);
  dxf.DrawPicture(0, 0, 100, 100, nullptr, 10, 10, u"D:\\photos\\core1.jpg"_s);
  // Continues the path begun before the first picture. A picture does not write the pending
  // points, so the three points end up in one POLYLINE.
  dxf.LineTo(20, 0);
  dxf.DrawPicture(0, 0, 100, 100, nullptr, 10, 10, u"/tmp/CORE1.png"_s);
  // A pixel count of zero or below gives no picture and uses no handle, as the handles checked
  // below show. It would otherwise be the divisor for the pixel size.
  dxf.DrawPicture(0, 0, 100, 100, nullptr, 0, 10, u"/tmp/none.png"_s);
  dxf.DrawPicture(0, 0, 100, 100, nullptr, 10, -1, u"/tmp/none.png"_s);
  dxf.DrawPicture(0, 0, 100, 100, nullptr, 10, 10, QString());
  dxf.EndDraw();
  // the pictures come before the path that was still pending
  const auto entities = DxfEntitiesOf(dxf.Lines());
  // Cut to four because the vertices and the end of the polyline follow.
  EXPECT_EQ(TypesOf(entities).mid(0, 4), (QStringList{u"IMAGE"_s, u"IMAGE"_s, u"IMAGE"_s, u"POLYLINE"_s}));
  // handles: the dictionary with the first picture, then reactor, definition, image each
  EXPECT_EQ(DxfValueOf(entities[0], 5), u"A5"_s);
  EXPECT_EQ(DxfValueOf(entities[0], 340), u"A4"_s);
  EXPECT_EQ(DxfValueOf(entities[0], 360), u"A3"_s);
  EXPECT_EQ(DxfValueOf(entities[1], 5), u"A8"_s);
  EXPECT_EQ(DxfValueOf(entities[2], 5), u"AB"_s);
  EXPECT_EQ(DxfValueOf(entities[3], 5), u"AC"_s);

  const auto groups = DxfGroupsOf(dxf.Lines());
  const int objects = FindDxfGroup(groups, 2, u"OBJECTS"_s);
  const QString root = groups[static_cast<size_t>(objects) + 2].Value;
  const int listed = FindDxfGroup(groups, 3, u"ACAD_IMAGE_DICT"_s, objects);
  ASSERT_GT(listed, objects);
  EXPECT_EQ(groups[static_cast<size_t>(listed) + 1], (TDxfGroup{350, u"A2"_s}));
  // The search starts in OBJECTS so that the handle is found at the dictionary's own record.
  const size_t dict = static_cast<size_t>(FindDxfGroup(groups, 5, u"A2"_s, objects));
  EXPECT_EQ(groups[dict - 1], (TDxfGroup{0, u"DICTIONARY"_s}));
  // The root stands twice in the record, two and four groups after the handle, and both must
  // agree.
  EXPECT_EQ(groups[dict + 2], (TDxfGroup{330, root}));
  EXPECT_EQ(groups[dict + 4], (TDxfGroup{330, root}));
  const std::vector<TDxfGroup> entries(groups.begin() + static_cast<long>(dict) + 7,
                                       groups.begin() + static_cast<long>(dict) + 13);
  // Entries are named after the file without folder and extension. Names are compared without
  // regard to case, so CORE1 collides with core1 and gets _2. The picture without a file name is
  // listed as image.
  EXPECT_EQ(entries, (std::vector<TDxfGroup>{{3, u"core1"_s}, {350, u"A4"_s}, {3, u"CORE1_2"_s},
                                             {350, u"A7"_s}, {3, u"image"_s}, {350, u"AA"_s}}));
  // Three pictures must share a single entry in the root; one entry per picture would repeat the
  // key.
  int dictionaries = 0;
  for (const TDxfGroup& g : groups) dictionaries += g == TDxfGroup{3, u"ACAD_IMAGE_DICT"_s} ? 1 : 0;
  EXPECT_EQ(dictionaries, 1);
}

TEST(DxfPictures, NoImageDictionaryWithoutPicturesOrObjects) {
  TZrDrawDxf plain;
  plain.BeginDraw();
  plain.DrawPicture(0, 0, 100, 100, nullptr, 0, 0, u"a.png"_s);
  plain.EndDraw();
  EXPECT_FALSE(plain.Lines().contains(u"ACAD_IMAGE_DICT"_s));
  EXPECT_TRUE(DxfEntitiesOf(plain.Lines()).empty());

  TZrDrawDxf r12;
  r12.SetVersion(12);
  r12.BeginDraw();
  // The picture itself is valid here. It is left out because version 12 has no OBJECTS section to
  // hold its definition.
  r12.DrawPicture(0, 0, 100, 100, nullptr, 10, 10, u"a.png"_s);
  r12.EndDraw();
  EXPECT_TRUE(DxfEntitiesOf(r12.Lines()).empty());
}

// --- saving ---------------------------------------------------------------------------

TEST(DxfSave, WritesCodePage932WithCrLfAndKeepsTheTargetOnFailure) {
  TZrDrawDxf dxf;
  dxf.BeginDraw();
  dxf.DrawString(0, 0, 1, u"表ソ\u00E9"_s);  // é is not in code page 932
  dxf.EndDraw();
  QTemporaryDir dir;
  const QString path = dir.filePath(u"out.dxf"_s);
  ASSERT_TRUE(dxf.SaveToFile(path));
  const QByteArray bytes = ZrReadFileBytes(path);
  EXPECT_TRUE(bytes.startsWith("  0\r\nSECTION\r\n  2\r\nHEADER\r\n"));
  EXPECT_TRUE(bytes.endsWith("  0\r\nEOF\r\n"));
  // The second byte of both characters is 0x5C, the code of the backslash, and must arrive
  // unchanged. The character missing from the code page becomes a question mark.
  EXPECT_TRUE(bytes.contains("\r\n\x95\x5C\x83\x5C?\r\n"));
  EXPECT_EQ(bytes.count("\r\n"), dxf.Lines().size());
  // Equal counts of CR LF and of LF alone mean that no line ends with a bare LF.
  EXPECT_EQ(bytes.count('\n'), dxf.Lines().size());
  // Saving again has to replace the existing file, not append to it, and must leave the document
  // as it was.
  ASSERT_TRUE(dxf.SaveToFile(path));
  EXPECT_EQ(ZrReadFileBytes(path), bytes);

  // The folder does not exist, so the file cannot be created; the failure is reported by the
  // return value.
  EXPECT_FALSE(dxf.SaveToFile(dir.filePath(u"missing/out.dxf"_s)));

  // Reading back comes last, so the byte checks above have run whatever the outcome here.
  READ_BACK_OR_SKIP(back, path);
  EXPECT_TRUE(back.Report[u"errors"_s].toArray().isEmpty());
  EXPECT_EQ(back.Report[u"texts"_s].toArray().at(0).toString(), u"表ソ?"_s);
}
