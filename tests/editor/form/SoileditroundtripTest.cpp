// A file opened in the real form and saved without a change re-reads equal to the file as read by
// the exchange reader; the same holds for what an edit of one unrelated cell leaves on its sheet.

#include "SoileditsampleFixture.h"

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "RockSoilSheetSetupDlg.h"
#include "SelVerAgencyDlg.h"
#include "Shelldialogs.h"
#include "Soileditfrm.h"
#include "Soileditfrm_rocksoil_undo.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrAdvStringGrid.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "ZrModalAnswer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class SoilEditRoundTripTest : public TSampleWindowTest {
 protected:
  // Opens the file as the command line does: every tab shown, every question answered No (the
  // judgement table keeps its codes).
  static std::unique_ptr<TSoilEditForm> Open(const QString& path) {
    TModalAnswer<TShowTabVisibleSelectDialog> tabs([](TShowTabVisibleSelectDialog& d) { d.SelAllButtonClick(); });
    auto form = std::make_unique<TSoilEditForm>(QStringList{path});
    form->CloseHook = [] {};
    form->show();
    return form;
  }
};

// Every depth the layer sheet's records hold besides the layers, the upper ends of the ranged
// ones with them.
std::vector<std::int32_t> SheetRecordDepths(const TBoringLogDataLists& l) {
  std::vector<std::int32_t> held;
  const auto hold = [&held](const auto& list) {
    for (const auto& item : list) held.push_back(item.Depth.GetValue());
  };
  hold(l.ColorTones), hold(l.GroundClassifications), hold(l.WeatheringClasses), hold(l.AlterationClasses);
  hold(l.HardnessClasses), hold(l.CoreShapeClasses), hold(l.CrackClasses), hold(l.RockClasses);
  hold(l.DensityConsistencies), hold(l.ObservationLines), hold(l.CrushingDegrees), hold(l.ObservationNotes);
  for (const TRangeDepthTextObject& note : l.ObservationNotes) held.push_back(note.UpperDepth.GetValue());
  for (const TRangeDepthIntObject& crush : l.CrushingDegrees) held.push_back(crush.UpperDepth.GetValue());
  return held;
}

// The delivered samples: the copies of the tests, or the folder ZR_BORING_XML_SAMPLES names.
QString SampleFolder() {
  const QString folder = qEnvironmentVariable("ZR_BORING_XML_SAMPLES");
  return folder.isEmpty() ? ZrTestDataPath(u"boring-xml"_s) : folder;
}

TEST_F(SoilEditRoundTripTest, EverySampleSavedUntouchedReReadsAsItsPlainRead) {
  const QStringList names = QDir(SampleFolder()).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QString source = QDir(SampleFolder()).filePath(name);
    TBoringLogData plain;
    ASSERT_TRUE(ReadBedFile(source, plain, false));
    auto form = Open(source);
    for (const QString& saved : {u"saved.xml"_s, u"saved.bdf"_s}) {
      SCOPED_TRACE(saved.toStdString());
      const QString path = FDir.filePath(saved);
      QFile::remove(path);
      ASSERT_TRUE(form->SaveDocumentAs(path));
      TBoringLogData reread;
      ASSERT_TRUE(ReadBedFile(path, reread, false));
      const QStringList expected = SampleBedLines(plain);
      const QStringList got = SampleBedLines(reread);
      EXPECT_TRUE(expected == got) << SampleLineDifference(expected, got);
    }
  }
}

// --- one fixture a rule: the file holds the case, the sheet is saved untouched and after an
// edit of one unrelated cell of the same sheet ---

TDepth Metres(int centimetres) { return TDepth(centimetres * 1000); }

// A layer as the sheet analyses a typed name (version 4.00 codes); an empty name stays bare.
TRockSoil Layer(int centimetres, const QString& name) {
  TRockSoil layer;
  if (!name.isEmpty()) layer = AnalyseRockSoilRowName(name, 400, 1);
  layer.Depth = Metres(centimetres);
  return layer;
}

// One cell typed, and what it changes in the plain read.
struct TTypedCell {
  const char* Name;
  std::function<void(TSoilEditForm&)> Edit;
  std::function<void(TBoringLogData&)> Expect;
};

struct TStoreCase {
  const char* Name;
  std::function<void(TBoringLogData&)> Make;  // the case, on the lists of a delivered file
  // The edit of one cell of the case's sheet in another row (or box), and what it changes in
  // the plain read.
  std::function<void(TSoilEditForm&)> Edit;
  std::function<void(TBoringLogData&)> Expect;
  // The same in the row that holds the case, where a case has one.
  std::function<void(TSoilEditForm&)> SameRowEdit = nullptr;
  std::function<void(TBoringLogData&)> SameRowExpect = nullptr;
  // The delivered file the case starts from; the 4.00 base when empty.
  QString Base = QString();
  // More typed cells of the case (a layer depth typed deeper and shallower, ...).
  std::vector<TTypedCell> Typed = {};
  // What the save of the public file asks (answered はい), where the case makes it ask.
  QStringList Asked = {};
};

// Retypes a cell of the layer sheet with another text and back: the sheet is edited, every
// cell shows what the load wrote.
void RetypeLayerCell(TSoilEditForm& form, int kind, int row) {
  const std::vector<int>& kinds = form.RockSoilColumnKinds;
  const auto found = std::find(kinds.begin(), kinds.end(), kind);
  ASSERT_NE(found, kinds.end());
  const int col = static_cast<int>(found - kinds.begin());
  TAdvStringGrid* grid = form.RockSoilEditSheet;
  const QString old = grid->Cells(col, row);
  ASSERT_TRUE(Type(form, grid, col, row, old + u"層"_s));
  ASSERT_TRUE(Type(form, grid, col, row, old));
}

const QString kBase = u"BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"_s;

// A delivered file's layer sheet reduced to the case: the layers, one engineering class at the
// top (the retyped cell) and nothing else of the sheet.
void OnlyLayers(TBoringLogDataLists& lists, std::vector<TRockSoil> layers) {
  TBoringLogDataLists empty;
  lists.RockSoils = std::move(layers);
  lists.ColorTones = empty.ColorTones;
  lists.ObservationNotes = empty.ObservationNotes;
  lists.ObservationLines = empty.ObservationLines;
  lists.DensityConsistencies = empty.DensityConsistencies;
  lists.WeatheringClasses = empty.WeatheringClasses;
  lists.AlterationClasses = empty.AlterationClasses;
  lists.CrushingDegrees = empty.CrushingDegrees;
  lists.HardnessClasses = empty.HardnessClasses;
  lists.CoreShapeClasses = empty.CoreShapeClasses;
  lists.CrackClasses = empty.CrackClasses;
  lists.RockClasses = empty.RockClasses;
  TDepthTextObject engineering;
  engineering.Depth = lists.RockSoils.front().Depth;
  engineering.Text = u"砂質土"_s;
  lists.GroundClassifications = {engineering};
}

TDepthIntObject CodeAt(int centimetres, std::int32_t code) {
  TDepthIntObject item;
  item.Depth = Metres(centimetres);
  item.Value = code;
  return item;
}

// The first layer's line, where the engineering class of the case stands.
void RetypeTopLine(TSoilEditForm& form) { RetypeLayerCell(form, 4, form.RockSoilEditSheet->FixedRows()); }

// Types a text into the cell of a column kind on the first line of the layer whose bottom the
// grid shows as `depth`.
void TypeLayerCell(TSoilEditForm& form, int kind, const QString& depth, const QString& text) {
  const std::vector<int>& kinds = form.RockSoilColumnKinds;
  const auto found = std::find(kinds.begin(), kinds.end(), kind);
  ASSERT_NE(found, kinds.end());
  TAdvStringGrid* grid = form.RockSoilEditSheet;
  int row = -1;
  for (int r = grid->FixedRows(); r < grid->RowCount() && row < 0; ++r)
    if (grid->Cells(1, r) == depth) row = r;
  ASSERT_GE(row, 0) << depth.toStdString();
  ASSERT_TRUE(Type(form, grid, static_cast<int>(found - kinds.begin()), row, text));
}

// The engineering class typed on the first layer (2.00 m), where the case stands, and on the
// second (5.00 m).
void TypeTopClass(TSoilEditForm& form) { TypeLayerCell(form, 4, u"2.00"_s, u"砂質土層"_s); }
void ExpectTopClass(TBoringLogData& doc) { doc.DataLists.GroundClassifications.front().Text = u"砂質土層"_s; }
void TypeSecondClass(TSoilEditForm& form) { TypeLayerCell(form, 4, u"5.00"_s, u"粘性土"_s); }
void ExpectSecondClass(TBoringLogData& doc) {
  TDepthTextObject typed;
  typed.Depth = Metres(500);
  typed.Text = u"粘性土"_s;
  doc.DataLists.GroundClassifications.push_back(typed);
}

// Types a colour on the first line of a layer; the colour record there takes the text.
std::function<void(TSoilEditForm&)> TypeColour(const QString& depth, const QString& text) {
  return [depth, text](TSoilEditForm& form) { TypeLayerCell(form, 5, depth, text); };
}
std::function<void(TBoringLogData&)> ExpectColour(int centimetres, const QString& text) {
  return [centimetres, text](TBoringLogData& doc) {
    for (TDepthTextObject& colour : doc.DataLists.ColorTones)
      if (colour.Depth == Metres(centimetres)) colour.Text = text;
  };
}

TRangeDepthTextObject Article(int upper, int lower, const QString& text) {
  TRangeDepthTextObject note;
  note.UpperDepth = Metres(upper);
  note.Depth = Metres(lower);
  note.Text = text;
  return note;
}

// Types an SPT remark on the pair of a test.
std::function<void(TSoilEditForm&)> TypeSPTRemark(int test, const QString& text) {
  return [test, text](TSoilEditForm& form) {
    TAdvStringGrid* grid = form.SPTSheet;
    ASSERT_TRUE(Type(form, grid, 5, grid->FixedRows() + 2 * test, text));
  };
}

// A layer's lower depth typed anew: the layer and what stands at its bottom follow it
// (FollowBottom); a sub-line at a depth of its own stays.
TTypedCell TypedBottom(int from, int to) {
  const QString fromText = Metres(from).GetText();
  const QString toText = Metres(to).GetText();
  const char* name = to > from ? "a layer depth typed 0.01 m deeper" : "a layer depth typed 0.01 m shallower";
  return {name, [fromText, toText](TSoilEditForm& form) { TypeLayerCell(form, 1, fromText, toText); },
          [from, to](TBoringLogData& doc) { FollowBottom(doc.DataLists, Metres(from), Metres(to)); }};
}
std::vector<TTypedCell> TypedBottoms(int depth) { return {TypedBottom(depth, depth + 1), TypedBottom(depth, depth - 1)}; }
// The same with the articles of the case as they read back after it.
TTypedCell TypedBottomWithArticles(int from, int to, std::vector<TRangeDepthTextObject> notes) {
  TTypedCell cell = TypedBottom(from, to);
  cell.Expect = [follow = cell.Expect, notes = std::move(notes)](TBoringLogData& doc) {
    follow(doc);
    doc.DataLists.ObservationNotes = notes;
  };
  return cell;
}

// Types a text into the cell of a column kind on the line whose cell of kind `lineKind` shows
// `shown`.
void TypeOnLine(TSoilEditForm& form, int lineKind, const QString& shown, int kind, const QString& text) {
  const std::vector<int>& kinds = form.RockSoilColumnKinds;
  const auto line = std::find(kinds.begin(), kinds.end(), lineKind);
  const auto found = std::find(kinds.begin(), kinds.end(), kind);
  ASSERT_NE(line, kinds.end());
  ASSERT_NE(found, kinds.end());
  TAdvStringGrid* grid = form.RockSoilEditSheet;
  for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
    if (grid->Cells(static_cast<int>(line - kinds.begin()), r) == shown) {
      ASSERT_TRUE(Type(form, grid, static_cast<int>(found - kinds.begin()), r, text));
      return;
    }
  FAIL() << shown.toStdString();
}

TBoringLogTable JudgementRow(std::int32_t code, const QString& symbol) { return TBoringLogTable(code, symbol, symbol, symbol); }

// A rock class table with a "-" row (910) and "CM" (1).
TExtraTable RockClassTable() {
  TExtraTable rocks;
  rocks.ItemNames = {u"説明"_s};
  TExtraTableRow dash, graded;
  dash.Code = 910;
  dash.Symbol = u"-"_s;
  dash.Descriptions = {u"-"_s};
  graded.Code = 1;
  graded.Symbol = u"CM"_s;
  graded.Descriptions = {u"中硬"_s};
  rocks.Rows = {dash, graded};
  return rocks;
}

TDepthTextObject ColourAt(int centimetres, const QString& text) {
  TDepthTextObject colour;
  colour.Depth = Metres(centimetres);
  colour.Text = text;
  return colour;
}

// One placeholder record (no depth, no code) in every code kind of the layer sheet, the density
// list and the tables.
void Placeholders(TBoringLogData& doc) {
  TBoringLogDataLists& lists = doc.DataLists;
  TDepthIntObject placeholder;
  placeholder.Depth = TDepth();
  placeholder.Value = kNoValueInt;
  for (std::vector<TDepthIntObject>* list : {&lists.HardnessClasses, &lists.CoreShapeClasses, &lists.CrackClasses,
                                             &lists.WeatheringClasses, &lists.AlterationClasses, &lists.RockClasses})
    *list = {placeholder};
  TDensityConsistency empty;
  empty.Depth = TDepth();
  lists.DensityConsistencies = {empty};
  for (std::vector<TBoringLogTable>* table : {&lists.HardnessTable, &lists.CoreShapeTable, &lists.CrackTable,
                                              &lists.WeatheringTable, &lists.AlterationTable})
    *table = {TBoringLogTable()};
  TExtraTable rocks;
  rocks.Rows = {TExtraTableRow()};
  lists.RockClassTables = {rocks};
}

const QString k300Base = u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s;
const QString k210Base = u"BOREHOLE_K-NET_BED10118000010002.xml"_s;

std::vector<TStoreCase> StoreCases() {
  return {
      {"a hardness code that the table lacks",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(200, u"砂"_s), Layer(500, u"粘土"_s)});
         doc.DataLists.HardnessTable.clear();
         doc.DataLists.HardnessClasses = {CodeAt(100, 0), CodeAt(500, 0)};
       },
       RetypeTopLine, nullptr},
      // Without a name the layer has no rock group, which the 4.00 file requires of it.
      {"a 0.30 m layer without a name",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(200, u"砂"_s), Layer(230, QString()), Layer(500, u"粘土"_s)});
       },
       RetypeTopLine, nullptr, nullptr, nullptr, QString(), {},
       {u"地質名が入力されていない層があるため、電子納品のDTDに適合しないファイルになりますが宜しいですか?"_s}},
      {"a density record 7.10-11.80 m under empty ones",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(500, u"砂"_s), Layer(1200, u"砂"_s)});
         std::vector<TDensityConsistency> records(5);
         const int depths[] = {100, 300, 500, 710, 1180};
         for (std::size_t i = 0; i < records.size(); ++i) records[i].Depth = Metres(depths[i]);
         records.back().DensityCode = 30;
         doc.DataLists.DensityConsistencies = records;
       },
       RetypeTopLine, nullptr},
      {"weathering records with empty codes, saved also as a container (which spells -1 \"-001\")",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(200, u"砂"_s), Layer(500, u"粘土"_s)});
         doc.DataLists.WeatheringTable.clear();
         doc.DataLists.WeatheringClasses = {CodeAt(100, kNoValueInt), CodeAt(300, -1), CodeAt(500, 0)};
       },
       RetypeTopLine, nullptr},
      {"a colour record over three layers, and a split of the file inside one",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(200, u"砂"_s), Layer(350, u"粘土"_s), Layer(500, u"礫"_s), Layer(800, u"砂"_s)});
         TDepthTextObject top, grey, again;
         top.Depth = Metres(100);
         top.Text = u"褐色"_s;
         grey.Depth = Metres(600);
         grey.Text = u"灰色"_s;
         again.Depth = Metres(800);
         again.Text = u"灰色"_s;
         doc.DataLists.ColorTones = {top, grey, again};
       },
       RetypeTopLine, nullptr},
      {"a partial date \"2004-00-00\" of a water level reading, its kind and situation unset",
       [](TBoringLogData& doc) {
         TDateWaterInfo partial, full;
         partial.Date = u"2004-00-00"_s;
         partial.WaterLevel = Metres(100);
         partial.DrillingStateCode = -1;
         partial.WaterLevelTypeCode = kNoValueInt;
         full.Date = u"2004-05-10"_s;
         full.WaterLevel = Metres(200);
         full.DrillingStateCode = 1;
         full.WaterLevelTypeCode = 12;
         doc.DataLists.DateWaterInfos = {partial, full};
       },
       [](TSoilEditForm& form) { ASSERT_TRUE(Type(form, form.DateWaterInfoSheet, 6, 2, u"晴れ"_s)); },
       [](TBoringLogData& doc) { doc.DataLists.DateWaterInfos[1].WaterLevelTypeRemark = u"晴れ"_s; },
       [](TSoilEditForm& form) { ASSERT_TRUE(Type(form, form.DateWaterInfoSheet, 6, 1, u"晴れ"_s)); },
       [](TBoringLogData& doc) { doc.DataLists.DateWaterInfos[0].WaterLevelTypeRemark = u"晴れ"_s; }},
      {"a water level situation of its own text with an unset code",
       [](TBoringLogData& doc) {
         TDateWaterInfo own, listed;
         own.Date = u"2005-00-00"_s;
         own.DrillingState = u"降雨後"_s;
         own.DrillingStateCode = kNoValueInt;
         own.WaterLevel = Metres(150);
         listed.Date = u"2005-06-01"_s;
         listed.DrillingStateCode = 3;
         listed.WaterLevel = Metres(250);
         listed.WaterLevelTypeCode = 10;
         doc.DataLists.DateWaterInfos = {own, listed};
       },
       [](TSoilEditForm& form) { ASSERT_TRUE(Type(form, form.DateWaterInfoSheet, 6, 2, u"曇り"_s)); },
       [](TBoringLogData& doc) { doc.DataLists.DateWaterInfos[1].WaterLevelTypeRemark = u"曇り"_s; },
       [](TSoilEditForm& form) { ASSERT_TRUE(Type(form, form.DateWaterInfoSheet, 6, 1, u"曇り"_s)); },
       [](TBoringLogData& doc) { doc.DataLists.DateWaterInfos[0].WaterLevelTypeRemark = u"曇り"_s; }},
      {"a permeability code 01 with the file's own method text",
       [](TBoringLogData& doc) {
         TPermeability own, listed;
         own.UpperDepth = Metres(100);
         own.Depth = Metres(150);
         own.TestCode = 1;
         own.TestMethod = u"現場透水試験"_s;
         listed.UpperDepth = Metres(300);
         listed.Depth = Metres(350);
         listed.TestCode = 2;
         doc.DataLists.Permeabilities = {own, listed};
       },
       [](TSoilEditForm& form) { ASSERT_TRUE(Type(form, form.PermeabilitySheet, 2, 2, u"3.60"_s)); },
       [](TBoringLogData& doc) { doc.DataLists.Permeabilities[1].Depth = Metres(360); }},
      {"a self-sinking test with N = 0 and no intervals beside a counted one",
       [](TBoringLogData& doc) {
         TSPT sinking, counted;
         sinking.UpperDepth = Metres(100);
         sinking.Depth = Metres(145);
         sinking.TotalBlows = TTaggedInt(0, 1);
         sinking.TotalPenetration = TTaggedInt(450, 1);
         sinking.Remark = u"自沈"_s;
         counted.UpperDepth = Metres(200);
         counted.Depth = Metres(230);
         for (int i = 0; i < 3; ++i) {
           counted.Blows[i] = TTaggedInt(3 + 2 * i, 1);
           counted.Penetration[i] = TTaggedInt(100, 1);
         }
         counted.TotalBlows = TTaggedInt(15, 0);
         counted.TotalPenetration = TTaggedInt(300, 0);
         doc.DataLists.SPTs = {sinking, counted};
         doc.DataLists.SPTDetails.clear();
       },
       [](TSoilEditForm& form) {
         TAdvStringGrid* grid = form.SPTSheet;
         ASSERT_TRUE(Type(form, grid, 5, grid->FixedRows() + 2, u"締まる"_s));
       },
       [](TBoringLogData& doc) { doc.DataLists.SPTs[1].Remark = u"締まる"_s; }},
      {"a sampling method 250 with the file's own text \"T\"",
       [](TBoringLogData& doc) {
         TSampling own, listed;
         own.UpperDepth = Metres(100);
         own.Depth = Metres(180);
         own.SampleNo = u"T-1"_s;
         own.MethodCode = 250;
         own.Method = u"T"_s;
         listed.UpperDepth = Metres(300);
         listed.Depth = Metres(345);
         listed.SampleNo = u"P-2"_s;
         listed.MethodCode = 100;
         doc.DataLists.Samplings = {own, listed};
       },
       [](TSoilEditForm& form) { ASSERT_TRUE(Type(form, form.SamplingSheet, 3, 2, u"P-9"_s)); },
       [](TBoringLogData& doc) { doc.DataLists.Samplings[1].SampleNo = u"P-9"_s; }},
      {"a loading method 11 with the file's own text",
       [](TBoringLogData& doc) {
         TPoreLoading own, listed;
         own.Depth = Metres(500);
         own.TestMethodCode = 11;
         own.TestMethod = u"孔内水平載荷試験(等分布荷重方式)"_s;
         own.LoadingPattern = u"単調載荷"_s;
         listed.Depth = Metres(800);
         listed.TestMethodCode = 1;
         doc.DataLists.PoreLoadings = {own, listed};
       },
       [](TSoilEditForm& form) { ASSERT_TRUE(Type(form, form.LoadingSheet, 1, 2, u"8.50"_s)); },
       [](TBoringLogData& doc) { doc.DataLists.PoreLoadings[1].Depth = Metres(850); }},
      {"an automatic total of 0 blows with no intervals",
       [](TBoringLogData& doc) {
         TSPT sinking, counted;
         sinking.UpperDepth = Metres(100);
         sinking.Depth = Metres(130);
         sinking.TotalBlows = TTaggedInt(0, kTagAuto);
         sinking.TotalPenetration = TTaggedInt(300, kTagAuto);
         counted.UpperDepth = Metres(200);
         counted.Depth = Metres(230);
         for (int i = 0; i < 3; ++i) {
           counted.Blows[i] = TTaggedInt(4, kTagUser);
           counted.Penetration[i] = TTaggedInt(100, kTagUser);
         }
         counted.TotalBlows = TTaggedInt(12, kTagAuto);
         counted.TotalPenetration = TTaggedInt(300, kTagAuto);
         doc.DataLists.SPTs = {sinking, counted};
         doc.DataLists.SPTDetails.clear();
       },
       TypeSPTRemark(1, u"締まる"_s), [](TBoringLogData& doc) { doc.DataLists.SPTs[1].Remark = u"締まる"_s; },
       TypeSPTRemark(0, u"自沈"_s), [](TBoringLogData& doc) { doc.DataLists.SPTs[0].Remark = u"自沈"_s; }},
      {"judgement rows with the symbol \"-\" (990, 901, 910)",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(200, u"砂"_s), Layer(500, u"粘土"_s)});
         doc.DataLists.HardnessTable = {TBoringLogTable(990, u"-"_s, u"-"_s, u"-"_s), TBoringLogTable(1, u"A"_s, u"硬"_s, u"硬い"_s)};
         doc.DataLists.HardnessClasses = {CodeAt(200, 990), CodeAt(500, 1)};
         doc.DataLists.WeatheringTable = {TBoringLogTable(901, u"-"_s, u"-"_s, u"-"_s), TBoringLogTable(1, u"α"_s, u"新鮮"_s, u"新鮮"_s)};
         doc.DataLists.WeatheringClasses = {CodeAt(200, 901), CodeAt(500, 1)};
         doc.DataLists.RockClassTables = {RockClassTable()};
         doc.DataLists.RockClasses = {CodeAt(200, 910), CodeAt(500, 1)};
       },
       TypeSecondClass, ExpectSecondClass, TypeTopClass, ExpectTopClass},
      {"codes of kinds whose tables the file lacks",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(200, u"砂"_s), Layer(500, u"粘土"_s)});
         doc.DataLists.HardnessTable.clear();
         doc.DataLists.HardnessClasses = {CodeAt(200, 3)};
         doc.DataLists.CrackTable.clear();
         doc.DataLists.CrackClasses = {CodeAt(200, 2)};
         doc.DataLists.RockClassTables.clear();
         doc.DataLists.RockClasses = {CodeAt(200, 5)};
       },
       TypeSecondClass, ExpectSecondClass, TypeTopClass, ExpectTopClass},
      {"density and consistency codes with texts of their own, and a text without a code",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(200, u"砂"_s), Layer(500, u"粘土"_s)});
         TDensityConsistency own, bare;
         own.Depth = Metres(200);
         own.DensityCode = 1;
         own.DensityState = u"締まった(一部)"_s;
         own.ConsistencyCode = 3;
         own.ConsistencyState = u"硬い(一部)"_s;
         bare.Depth = Metres(500);
         bare.DensityState = u"中位"_s;
         doc.DataLists.DensityConsistencies = {own, bare};
       },
       TypeSecondClass, ExpectSecondClass, TypeTopClass, ExpectTopClass},
      {"a consistency typed beside a density text of its own",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(200, u"砂"_s), Layer(500, u"粘土"_s)});
         TDensityConsistency own;
         own.Depth = Metres(200);
         own.DensityCode = 1;
         own.DensityState = u"締まった(一部)"_s;
         doc.DataLists.DensityConsistencies = {own};
       },
       TypeSecondClass, ExpectSecondClass,
       [](TSoilEditForm& form) { TypeLayerCell(form, 13, u"2.00"_s, u"やや硬い"_s); },
       [](TBoringLogData& doc) {
         doc.DataLists.DensityConsistencies[0].ConsistencyCode = 90;
         doc.DataLists.DensityConsistencies[0].ConsistencyState = u"やや硬い"_s;
       }},
      {"a layer whose rock group has no rocks",
       [](TBoringLogData& doc) {
         TRockSoil empty;
         empty.Depth = Metres(350);
         TRockClassList group;
         group.AddEntry(TRockClassEntry());
         empty.AddRockClassList(group);
         OnlyLayers(doc.DataLists, {Layer(200, u"砂"_s), empty, Layer(500, u"粘土"_s)});
       },
       TypeSecondClass, ExpectSecondClass,
       [](TSoilEditForm& form) { TypeLayerCell(form, 4, u"3.50"_s, u"礫質土"_s); },
       [](TBoringLogData& doc) {
         TDepthTextObject typed;
         typed.Depth = Metres(350);
         typed.Text = u"礫質土"_s;
         doc.DataLists.GroundClassifications.push_back(typed);
       }},
      {"an article with a range and no text, and underline marks of untouched articles",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(200, u"砂"_s), Layer(500, u"粘土"_s), Layer(800, u"礫"_s)});
         doc.DataLists.ObservationNotes = {Article(0, 200, u"細砂。"_s), Article(200, 350, QString()),
                                           Article(350, 800, u"粘土と礫。"_s)};
         TBasicDepthDataObject mark;
         mark.Depth = Metres(20);
         doc.DataLists.ObservationLines = {mark};
       },
       TypeSecondClass, ExpectSecondClass, TypeTopClass, ExpectTopClass},
      {"an article ending at its layer's bottom follows a typed layer depth",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(200, u"砂"_s), Layer(500, u"粘土"_s)});
         doc.DataLists.ObservationNotes = {Article(0, 200, u"細砂。"_s), Article(200, 500, u"粘土。"_s)};
       },
       [](TSoilEditForm& form) { TypeLayerCell(form, 1, u"5.00"_s, u"6.00"_s); },
       [](TBoringLogData& doc) {
         doc.DataLists.RockSoils[1].Depth = Metres(600);
         doc.DataLists.ObservationNotes[1].Depth = Metres(600);
       }},
      {"placeholder records with no depth and no code in every layer kind",
       Placeholders,
       TypeColour(u"4.70"_s, u"暗灰色"_s), ExpectColour(470, u"暗灰色"_s),
       // The placeholders stand on a line of their own atop the first layer; a colour typed there
       // is one more record at the layer's bottom.
       TypeColour(u"0.70"_s, u"黄褐"_s),
       [](TBoringLogData& doc) {
         TDepthTextObject typed;
         typed.Depth = Metres(70);
         typed.Text = u"黄褐"_s;
         doc.DataLists.ColorTones.insert(doc.DataLists.ColorTones.begin(), typed);
       },
       k300Base},
      {"purpose 18 and target 21 of a 3.00 file",
       [](TBoringLogData& doc) {
         doc.Info.SurveyPurpose = 18;
         doc.Info.SurveyTarget = 21;
       },
       [](TSoilEditForm& form) { form.SurveyEdit->setText(form.SurveyEdit->text() + u"（再）"_s); },
       [](TBoringLogData& doc) { doc.Info.SurveyName += u"（再）"_s; },
       // "その他" chosen anew stores the land ministry's 18 and 21 below 4.00.
       [](TSoilEditForm& form) {
         form.ObjectivesCombo->setCurrentIndex(0);
         form.ObjectivesCombo->setCurrentIndex(form.ObjectivesCombo->count() - 1);
         form.TargetCombo->setCurrentIndex(0);
         form.TargetCombo->setCurrentIndex(form.TargetCombo->count() - 1);
       },
       nullptr, k300Base},
      {"a 2.10 layer name with full-width brackets",
       [](TBoringLogData& doc) {
         TRockSoil& top = doc.DataLists.RockSoils.front();
         ASSERT_EQ(top.Depth, Metres(320));
         TRockSoil named = AnalyseRockSoilRowName(u"混在岩（チャート優勢）"_s, 210, 1);
         named.Depth = top.Depth;
         named.UpdateClassification();
         named.Name = u"混在岩（チャート優勢）"_s;
         named.Division.Name[0] = named.Name;
         top = named;
       },
       TypeColour(u"7.10"_s, u"灰色"_s), ExpectColour(710, u"灰色"_s), TypeColour(u"3.20"_s, u"茶色"_s),
       ExpectColour(320, u"茶色"_s), k210Base},
      {"a 2.10 layer name with full-width brackets under a typed layer depth",
       [](TBoringLogData& doc) {
         TRockSoil& top = doc.DataLists.RockSoils.front();
         TRockSoil named = AnalyseRockSoilRowName(u"混在岩（チャート優勢）"_s, 210, 1);
         named.Depth = top.Depth;
         named.UpdateClassification();
         named.Name = u"混在岩（チャート優勢）"_s;
         named.Division.Name[0] = named.Name;
         top = named;
       },
       TypeColour(u"7.10"_s, u"灰色"_s), ExpectColour(710, u"灰色"_s),
       [](TSoilEditForm& form) { TypeLayerCell(form, 1, u"3.20"_s, u"3.30"_s); },
       // The sub-lines at the layer bottom follow it with the articles' ends there.
       [](TBoringLogData& doc) { FollowBottom(doc.DataLists, Metres(320), Metres(330)); }, k210Base},
      {"a text-less article between two articles whose ends take the layer bottom",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(280, u"砂"_s), Layer(480, u"粘土"_s), Layer(1140, u"礫"_s)});
         doc.DataLists.ObservationNotes = {Article(470, 480, u"粘土。"_s), Article(480, 510, QString()),
                                           Article(510, 650, u"礫。"_s), Article(650, 1140, QString())};
       },
       nullptr, nullptr, nullptr, nullptr, QString(),
       {TypedBottom(480, 481), TypedBottom(480, 479), TypedBottom(1140, 1141), TypedBottom(1140, 1139),
        {"the shown end of the text-less article typed",
         [](TSoilEditForm& form) { TypeOnLine(form, 17, u"5.10"_s, 17, u"5.05"_s); },
         [](TBoringLogData& doc) { doc.DataLists.ObservationNotes[1].Depth = Metres(505); }}}},
      {"one class record over three layers, under an underline mark at a layer bottom",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(300, u"砂岩"_s), Layer(500, u"泥岩"_s), Layer(1265, u"砂岩"_s)});
         TBoringLogDataLists& l = doc.DataLists;
         l.RockClassTables = {RockClassTable()};
         l.RockClasses = {CodeAt(1265, 1)};
         l.HardnessTable = {JudgementRow(1, u"A"_s)};
         l.HardnessClasses = {CodeAt(1265, 1)};
         // An empty code shows "-" like -1, which a container spells "-001".
         l.WeatheringTable = {JudgementRow(1, u"α"_s)};
         l.WeatheringClasses = {CodeAt(1265, kNoValueInt)};
         TBasicDepthDataObject mark;
         mark.Depth = Metres(300);
         l.ObservationLines = {mark};
       },
       nullptr, nullptr, nullptr, nullptr, QString(), TypedBottoms(300)},
      {"a \"-\" colour and a \"-\" alteration row over a layer bottom",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(100, u"砂"_s), Layer(400, u"粘土"_s)});
         TBoringLogDataLists& l = doc.DataLists;
         l.ColorTones = {ColourAt(50, u"暗灰"_s), ColourAt(105, u"-"_s), ColourAt(400, u"淡青灰"_s)};
         l.AlterationTable = {JudgementRow(990, u"-"_s), JudgementRow(1, u"A"_s)};
         l.AlterationClasses = {CodeAt(400, 990)};
       },
       nullptr, nullptr, nullptr, nullptr, QString(),
       {TypedBottom(100, 101), TypedBottom(100, 99),
        // The colour typed below the bottom splits the "-" record; its upper part still shows "-".
        {"the colour typed below the layer bottom",
         [](TSoilEditForm& form) { TypeOnLine(form, 3, u"1.05"_s, 5, u"青灰"_s); },
         [](TBoringLogData& doc) {
           std::vector<TDepthTextObject>& colours = doc.DataLists.ColorTones;
           colours[1].Text = u"青灰"_s;
           colours.insert(colours.begin() + 1, ColourAt(100, u"-"_s));
         }}}},
      // A real line break inside, and the line break the file spells \n at the end.
      {"articles with line breaks of their own whose ends take the layer bottom",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(200, u"砂"_s), Layer(500, u"粘土"_s)});
         doc.DataLists.ObservationNotes = {Article(0, 200, u"細砂。\r\n礫混じり。"_s), Article(200, 500, u"粘土。\\n"_s)};
       },
       nullptr, nullptr, nullptr, nullptr, QString(), TypedBottoms(200)},
      {"two articles of one range and a text-less zero-length one",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(842, u"砂礫"_s), Layer(1000, u"粘土"_s), Layer(1800, u"砂"_s)});
         doc.DataLists.ObservationNotes = {Article(60, 842, u"砂礫。"_s), Article(60, 842, u"玉石混じり。"_s),
                                           Article(1000, 1000, QString())};
       },
       nullptr, nullptr, nullptr, nullptr, QString(),
       {TypedBottom(842, 843), TypedBottom(842, 841),
        // The article's start follows the bottom as far as its own end and no further.
        TypedBottomWithArticles(1000, 1001, {Article(60, 842, u"砂礫。"_s), Article(60, 842, u"玉石混じり。"_s),
                                             Article(1000, 1000, QString())}),
        TypedBottomWithArticles(1000, 999, {Article(60, 842, u"砂礫。"_s), Article(60, 842, u"玉石混じり。"_s),
                                            Article(999, 1000, QString())}),
        {"the text of the second article typed",
         [](TSoilEditForm& form) { TypeOnLine(form, 15, u"玉石混じり。"_s, 15, u"玉石混じり。礫径50mm。"_s); },
         [](TBoringLogData& doc) { doc.DataLists.ObservationNotes[1].Text = u"玉石混じり。礫径50mm。"_s; }}}},
      // The grid shows the first article's start empty (its layer's top) and its end; the second
      // starts where the first ends.
      {"a zero-length article with text at a layer bottom",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(500, u"砂"_s), Layer(1000, u"粘土"_s), Layer(1800, u"砂礫"_s)});
         doc.DataLists.ObservationNotes = {Article(0, 500, u"砂。"_s), Article(1000, 1000, u"礫点在。"_s),
                                           Article(1000, 1800, u"砂礫。"_s)};
       },
       nullptr, nullptr, nullptr, nullptr, QString(),
       {TypedBottomWithArticles(1000, 1001, {Article(0, 500, u"砂。"_s), Article(1000, 1000, u"礫点在。"_s),
                                             Article(1000, 1800, u"砂礫。"_s)}),
        TypedBottomWithArticles(1000, 999, {Article(0, 500, u"砂。"_s), Article(999, 1000, u"礫点在。"_s),
                                            Article(1000, 1800, u"砂礫。"_s)})}},
      // The middle layer's line holds no article text: its article ends typed make an article
      // without text, from the typed start (else where the layer starts) to the typed end (else
      // where the layer ends).
      {"article ends typed on a line without article text",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(200, u"砂"_s), Layer(500, u"粘土"_s), Layer(800, u"礫"_s)});
         doc.DataLists.ObservationNotes = {Article(0, 200, u"細砂。"_s), Article(500, 800, u"礫。"_s)};
       },
       nullptr, nullptr, nullptr, nullptr, QString(),
       {{"its end typed", [](TSoilEditForm& form) { TypeLayerCell(form, 17, u"5.00"_s, u"4.00"_s); },
         [](TBoringLogData& doc) {
           auto& notes = doc.DataLists.ObservationNotes;
           notes.insert(notes.begin() + 1, Article(200, 400, QString()));
         }},
        // Ending at the layer's bottom with an empty 下線 cell, the typed article takes the
        // automatic bottom mark.
        {"its start typed", [](TSoilEditForm& form) { TypeLayerCell(form, 16, u"5.00"_s, u"3.00"_s); },
         [](TBoringLogData& doc) {
           auto& notes = doc.DataLists.ObservationNotes;
           notes.insert(notes.begin() + 1, Article(300, 500, QString()));
           TBasicDepthDataObject mark;
           mark.Depth = Metres(500);
           doc.DataLists.ObservationLines = {mark};
         }},
        {"both its ends typed",
         [](TSoilEditForm& form) {
           TypeLayerCell(form, 16, u"5.00"_s, u"3.00"_s);
           TypeLayerCell(form, 17, u"5.00"_s, u"4.00"_s);
         },
         [](TBoringLogData& doc) {
           auto& notes = doc.DataLists.ObservationNotes;
           notes.insert(notes.begin() + 1, Article(300, 400, QString()));
         }}}},
      {"placeholder records alone in every layer kind under a typed first layer depth",
       [](TBoringLogData& doc) {
         Placeholders(doc);
         TDepthTextObject ground;
         ground.Depth = TDepth();
         doc.DataLists.GroundClassifications = {ground};
       },
       nullptr, nullptr, nullptr, nullptr, k300Base, TypedBottoms(70)},
      {"an empty acquisition method code on the header page",
       [](TBoringLogData& doc) {
         ASSERT_FALSE(doc.Info.LongLatInfos.empty());
         doc.Info.LongLatInfos.front().AcquisitionMethod = kNoValueInt;
       },
       [](TSoilEditForm& form) { form.SurveyEdit->setText(form.SurveyEdit->text() + u"（再）"_s); },
       [](TBoringLogData& doc) { doc.Info.SurveyName += u"（再）"_s; }},
  };
}

TEST_F(SoilEditRoundTripTest, EveryRuleKeepsTheFileUntouchedAndBesideAnEditedCell) {
  for (const TStoreCase& c : StoreCases()) {
    SCOPED_TRACE(c.Name);
    TBoringLogData doc;
    ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + (c.Base.isEmpty() ? kBase : c.Base)), doc, false));
    c.Make(doc);
    if (::testing::Test::HasFatalFailure()) return;
    const QString fixture = FDir.filePath(u"case.xml"_s);
    QFile::remove(fixture);
    ClearErrors();
    const bool written = WriteBedFile(fixture, doc, doc.Version, nullptr);
    ASSERT_TRUE(written) << (GetErrorCount() > 0 ? GetError(0).Message.toStdString() : std::string());
    TBoringLogData plain;
    ASSERT_TRUE(ReadBedFile(fixture, plain, false));
    std::vector<TTypedCell> edits{{"untouched", nullptr, nullptr}};
    if (c.Edit) edits.push_back({"one cell edited in another row", c.Edit, c.Expect});
    if (c.SameRowEdit) edits.push_back({"one cell edited in the same row", c.SameRowEdit, c.SameRowExpect});
    edits.insert(edits.end(), c.Typed.begin(), c.Typed.end());
    for (const TTypedCell& e : edits) {
      SCOPED_TRACE(e.Name);
      auto form = Open(fixture);
      if (e.Edit) e.Edit(*form);
      if (::testing::Test::HasFatalFailure()) return;
      // Both forms: the plain file and the container, which spells -1 as "-001".
      for (const QString& name : {u"saved.xml"_s, u"saved.bdf"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = FDir.filePath(name);
        QFile::remove(path);
        const QStringList asked = name.endsWith(u".xml"_s) ? c.Asked : QStringList();
        Messages.Clear();
        Messages.QueueAnswers(std::vector<int>(static_cast<std::size_t>(asked.size()), ZrMsgYes));
        // A save that stops (it would lose a whole kind) fails the case and leaves the others to run.
        if (!form->SaveDocumentAs(path)) {
          ADD_FAILURE() << "the save stopped";
          continue;
        }
        if (!asked.isEmpty()) {
          EXPECT_EQ(Messages.Texts(), asked);
        }
        TBoringLogData reread;
        ASSERT_TRUE(ReadBedFile(path, reread, false));
        TBoringLogData expected = plain;
        if (e.Expect) e.Expect(expected);
        const QStringList want = SampleBedLines(expected);
        const QStringList got = SampleBedLines(reread);
        EXPECT_TRUE(want == got) << SampleLineDifference(want, got);
      }
    }
  }
}

// One cell typed on a delivered sample: a layer's colour, a layer's observation text, an SPT
// remark, a water level's remark, each one character longer. The saved file re-reads as the
// plain read with that one field changed; beside a typed article only the underline marks
// inside it may follow the rules.
TEST_F(SoilEditRoundTripTest, EverySampleWithOneTypedCellChangesOnlyThatField) {
  struct TTyped {
    const char* Name;
    // Types on the open form and changes the plain read to match; false when the sample has no
    // such cell. `marks` gets the range whose underline marks are the rules' to set.
    std::function<bool(TSoilEditForm&, TBoringLogData&, std::vector<std::pair<TDepth, TDepth>>& marks)> Run;
  };
  const auto layerColumn = [](TSoilEditForm& form, int kind) {
    const std::vector<int>& kinds = form.RockSoilColumnKinds;
    const auto found = std::find(kinds.begin(), kinds.end(), kind);
    return found == kinds.end() ? -1 : static_cast<int>(found - kinds.begin());
  };
  // The depth a layer grid line stands at: its sub-depth cell, else its layer depth cell.
  const auto lineDepth = [layerColumn](TSoilEditForm& form, int row) {
    const int sub = layerColumn(form, 3);
    const QString text = sub >= 0 && !form.RockSoilEditSheet->Cells(sub, row).isEmpty()
                             ? form.RockSoilEditSheet->Cells(sub, row)
                             : form.RockSoilEditSheet->Cells(1, row);
    return text.isEmpty() ? TDepth() : TDepth(text);
  };
  std::vector<TTyped> edits = {
      {"a layer's colour",
       [&](TSoilEditForm& form, TBoringLogData& doc, std::vector<std::pair<TDepth, TDepth>>&) {
         TAdvStringGrid* grid = form.RockSoilEditSheet;
         const int col = layerColumn(form, 5);
         if (col < 0) return false;
         for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
           const QString text = grid->Cells(col, row);
           if (text.isEmpty()) continue;
           const TDepth depth = lineDepth(form, row);
           std::vector<TDepthTextObject>& colours = doc.DataLists.ColorTones;
           const auto at = std::find_if(colours.begin(), colours.end(),
                                        [&](const TDepthTextObject& c) { return c.Depth == depth && c.Text == text; });
           if (at == colours.end()) continue;  // a piece of a record over several layers
           EXPECT_TRUE(Type(form, grid, col, row, text + u"色"_s));
           at->Text += u"色"_s;
           return true;
         }
         return false;
       }},
      {"a layer's observation text",
       [&](TSoilEditForm& form, TBoringLogData& doc, std::vector<std::pair<TDepth, TDepth>>& marks) {
         TAdvStringGrid* grid = form.RockSoilEditSheet;
         const int col = layerColumn(form, 15);
         if (col < 0) return false;
         for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
           const QString text = grid->Cells(col, row);
           if (text.isEmpty() || text.contains(u'\n')) continue;
           std::vector<TRangeDepthTextObject>& notes = doc.DataLists.ObservationNotes;
           if (std::count_if(notes.begin(), notes.end(), [&](const TRangeDepthTextObject& n) { return n.Text == text; }) != 1)
             continue;
           const auto at =
               std::find_if(notes.begin(), notes.end(), [&](const TRangeDepthTextObject& n) { return n.Text == text; });
           EXPECT_TRUE(Type(form, grid, col, row, text + u"。"_s));
           at->Text += u"。"_s;
           marks = {{at->UpperDepth, at->Depth}};
           return true;
         }
         return false;
       }},
      {"an SPT remark",
       [](TSoilEditForm& form, TBoringLogData& doc, std::vector<std::pair<TDepth, TDepth>>&) {
         if (doc.DataLists.SPTs.empty()) return false;
         TAdvStringGrid* grid = form.SPTSheet;
         const int row = grid->FixedRows();
         EXPECT_TRUE(Type(form, grid, 5, row, grid->Cells(5, row) + u"締"_s));
         doc.DataLists.SPTs.front().Remark += u"締"_s;
         return true;
       }},
      {"a water level's remark",
       [](TSoilEditForm& form, TBoringLogData& doc, std::vector<std::pair<TDepth, TDepth>>&) {
         if (doc.DataLists.DateWaterInfos.empty()) return false;
         TAdvStringGrid* grid = form.DateWaterInfoSheet;
         const int row = grid->FixedRows();
         EXPECT_TRUE(Type(form, grid, 6, row, grid->Cells(6, row) + u"晴"_s));
         doc.DataLists.DateWaterInfos.front().WaterLevelTypeRemark += u"晴"_s;
         return true;
       }},
  };
  // A middle layer's lower depth typed 0.01 m deeper or shallower, inside its neighbours and at a
  // depth no record of the sheet holds: the layer, the records at its bottom (FollowBottom), the
  // article ends the grid shows as empty cells (the bottom above an article's layer, its layer's
  // bottom) and a mark at the old bottom follow, and nothing else changes, no underline mark
  // either.
  const auto middleDepth = [](int step) {
    return [step](TSoilEditForm& form, TBoringLogData& doc, std::vector<std::pair<TDepth, TDepth>>&) {
      TBoringLogDataLists& l = doc.DataLists;
      std::vector<TDepth> bottoms;
      for (const TRockSoil& layer : l.RockSoils)
        if (!layer.Depth.IsNoValue()) bottoms.push_back(layer.Depth);
      if (bottoms.size() < 3 || !std::is_sorted(bottoms.begin(), bottoms.end())) return false;
      const std::vector<std::int32_t> held = SheetRecordDepths(l);
      const std::size_t i = bottoms.size() / 2;
      const TDepth from = bottoms[i];
      const TDepth to(from.GetValue() + step * 1000);
      if (!(bottoms[i - 1] < to) || !(to < bottoms[i + 1])) return false;
      if (std::find(held.begin(), held.end(), to.GetValue()) != held.end()) return false;
      // The ends the fill shows as empty cells, by the layer that takes each article.
      std::vector<TRangeDepthTextObject> notes = l.ObservationNotes;
      for (TRangeDepthTextObject& note : notes) {
        std::size_t r = 0;
        while (r < bottoms.size() && bottoms[r] < note.Depth) ++r;
        if (r < bottoms.size() && bottoms[r] == note.UpperDepth) ++r;
        const bool upper = r > 0 && r - 1 == i && note.UpperDepth == from;
        const bool lower = r == i && note.Depth == from;
        if (upper) note.UpperDepth = to;
        if (lower) note.Depth = to;
      }
      FollowBottom(l, from, to);
      l.ObservationNotes = std::move(notes);
      TypeLayerCell(form, 1, from.GetText(), to.GetText());
      return !::testing::Test::HasFatalFailure();
    };
  };
  edits.push_back({"a middle layer's depth typed 0.01 m deeper", middleDepth(1)});
  edits.push_back({"a middle layer's depth typed 0.01 m shallower", middleDepth(-1)});
  const auto dropMarks = [](TBoringLogData& doc, const std::vector<std::pair<TDepth, TDepth>>& ranges) {
    for (const std::pair<TDepth, TDepth>& range : ranges) {
      if (range.first.IsNoValue() || range.second.IsNoValue()) continue;
      std::vector<TBasicDepthDataObject>& marks = doc.DataLists.ObservationLines;
      marks.erase(std::remove_if(marks.begin(), marks.end(),
                                 [&](const TBasicDepthDataObject& m) {
                                   return !(m.Depth < range.first) && !(range.second < m.Depth);
                                 }),
                  marks.end());
    }
  };
  const QStringList names = QDir(SampleFolder()).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
  ASSERT_FALSE(names.isEmpty());
  int typed = 0;
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QString source = QDir(SampleFolder()).filePath(name);
    TBoringLogData plain;
    ASSERT_TRUE(ReadBedFile(source, plain, false));
    for (const TTyped& edit : edits) {
      SCOPED_TRACE(edit.Name);
      auto form = Open(source);
      TBoringLogData expected = plain;
      std::vector<std::pair<TDepth, TDepth>> marks;
      if (!edit.Run(*form, expected, marks)) continue;
      ++typed;
      dropMarks(expected, marks);
      for (const QString& saved : {u"saved.xml"_s, u"saved.bdf"_s}) {
        SCOPED_TRACE(saved.toStdString());
        const QString path = FDir.filePath(saved);
        QFile::remove(path);
        if (!form->SaveDocumentAs(path)) {
          ADD_FAILURE() << "the save stopped";
          continue;
        }
        TBoringLogData reread;
        ASSERT_TRUE(ReadBedFile(path, reread, false));
        dropMarks(reread, marks);
        const QStringList want = SampleBedLines(expected);
        const QStringList got = SampleBedLines(reread);
        EXPECT_TRUE(want == got) << SampleLineDifference(want, got);
      }
    }
  }
  EXPECT_GT(typed, 0);
}

// A layer depth typed below the next layer's bottom puts the grid's layers out of depth order:
// the save asks before it writes, stops when told to, and otherwise writes every record, the
// layers read in depth order: the typed depth with the colour at its bottom, and the article
// ends the grid leaves empty taken from the layers' new neighbours.
TEST_F(SoilEditRoundTripTest, ALayerDepthTypedPastTheNextLayerAsksAndLosesNothing) {
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + kBase), doc, false));
  OnlyLayers(doc.DataLists, {Layer(280, u"砂"_s), Layer(480, u"粘土"_s), Layer(1140, u"礫"_s)});
  doc.DataLists.ObservationNotes = {Article(0, 280, u"砂。"_s), Article(280, 480, u"粘土。"_s),
                                    Article(480, 1140, u"礫。"_s)};
  doc.DataLists.ColorTones = {ColourAt(280, u"褐"_s), ColourAt(480, u"灰"_s), ColourAt(1140, u"青灰"_s)};
  const QString fixture = FDir.filePath(u"case.xml"_s);
  ASSERT_TRUE(WriteBedFile(fixture, doc, doc.Version, nullptr));
  TBoringLogData plain;
  ASSERT_TRUE(ReadBedFile(fixture, plain, false));
  // The records in depth order (the articles by their text): the order the save leaves them in
  // is not what is checked.
  const auto ordered = [](TBoringLogData data) {
    TBoringLogDataLists& l = data.DataLists;
    std::stable_sort(l.RockSoils.begin(), l.RockSoils.end(),
                     [](const TRockSoil& a, const TRockSoil& b) { return a.Depth < b.Depth; });
    std::stable_sort(l.ObservationNotes.begin(), l.ObservationNotes.end(),
                     [](const TRangeDepthTextObject& a, const TRangeDepthTextObject& b) { return a.Text < b.Text; });
    return SampleBedLines(std::move(data));
  };
  const QString outOfOrder = u"層情報の下端深度が深度順に並んでいません。保存を取りやめしますか?"_s;
  for (const int to : {500, 1200}) {
    SCOPED_TRACE(to);
    auto form = Open(fixture);
    TypeLayerCell(*form, 1, u"2.80"_s, Metres(to).GetText());
    const QString path = FDir.filePath(u"saved.xml"_s);
    QFile::remove(path);
    Messages.Clear();
    Messages.QueueAnswers({ZrMsgYes});
    EXPECT_FALSE(form->SaveDocumentAs(path));
    EXPECT_EQ(Messages.Texts(), QStringList{outOfOrder});
    EXPECT_FALSE(QFile::exists(path));
    Messages.Clear();
    ASSERT_TRUE(form->SaveDocumentAs(path));
    EXPECT_EQ(Messages.Texts(), QStringList{outOfOrder});
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedFile(path, reread, false));
    TBoringLogData expected = plain;
    // The layer's colour at its bottom follows it; the layers are read in depth order.
    FollowBottom(expected.DataLists, Metres(280), Metres(to));
    std::vector<TDepthTextObject>& colours = expected.DataLists.ColorTones;
    std::stable_sort(colours.begin(), colours.end(),
                     [](const TDepthTextObject& a, const TDepthTextObject& b) { return a.Depth < b.Depth; });
    // Read in depth order, the layers' derived article ends take their new neighbours.
    if (to == 500)
      expected.DataLists.ObservationNotes = {Article(480, 500, u"砂。"_s), Article(0, 480, u"粘土。"_s),
                                             Article(500, 1140, u"礫。"_s)};
    else
      expected.DataLists.ObservationNotes = {Article(1140, 1200, u"砂。"_s), Article(0, 480, u"粘土。"_s),
                                             Article(480, 1140, u"礫。"_s)};
    const QStringList want = ordered(expected), got = ordered(reread);
    EXPECT_TRUE(want == got) << SampleLineDifference(want, got);
  }
}

// A working copy whose layers are not in depth order (a depth typed past the next bottom keeps
// the moved layer where it stood, and the column setup fills the sheet again from that copy):
// the sheet shows them sorted, and a depth typed then still moves the layer it was typed on,
// with its article ends, its mark and its sub-line at the bottom.
TEST_F(SoilEditRoundTripTest, ADepthTypedOverLayersHeldOutOfOrderMovesThatLayer) {
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + kBase), doc, false));
  OnlyLayers(doc.DataLists, {Layer(280, u"砂"_s), Layer(480, u"粘土"_s), Layer(1140, u"礫"_s)});
  doc.DataLists.ObservationNotes = {Article(0, 280, u"砂。"_s), Article(280, 480, u"粘土。"_s),
                                    Article(480, 1140, u"礫。"_s)};
  doc.DataLists.ObservationLines.clear();
  for (const int at : {280, 480, 1140}) {
    TBasicDepthDataObject mark;
    mark.Depth = Metres(at);
    doc.DataLists.ObservationLines.push_back(mark);
  }
  const QString fixture = FDir.filePath(u"unordered.xml"_s);
  ASSERT_TRUE(WriteBedFile(fixture, doc, doc.Version, nullptr));
  TBoringLogData plain;
  ASSERT_TRUE(ReadBedFile(fixture, plain, false));
  auto form = Open(fixture);
  TBoringLogDataLists held = plain.DataLists;
  std::swap(held.RockSoils[0], held.RockSoils[1]);  // 4.80 粘土 before 2.80 砂
  form->LoadRockSoilSheet(held);
  TypeLayerCell(*form, 1, u"2.80"_s, u"3.00"_s);
  const QString path = FDir.filePath(u"saved.xml"_s);
  QFile::remove(path);
  Messages.Clear();
  ASSERT_TRUE(form->SaveDocumentAs(path));
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u'\n').toStdString();
  TBoringLogData reread;
  ASSERT_TRUE(ReadBedFile(path, reread, false));
  TBoringLogData expected = plain;
  FollowBottom(expected.DataLists, Metres(280), Metres(300));
  const QStringList want = SampleBedLines(expected), got = SampleBedLines(reread);
  EXPECT_TRUE(want == got) << SampleLineDifference(want, got);
}

// A layer depth typed on a delivered sample, saved in both forms: the file holds the plain read
// with the typed bottom moved and what derives from it (the article ends at the old bottom, the
// underline mark there), every record kept. On the first sample the article below the moved
// bottom starts in another layer's row, so its start is a text the fill wrote; on the second the
// depth is typed past the next layer's bottom and the bottoms out of depth order are saved (いいえ).
struct TMovedBottomCase {
  const char* Name;
  QString Sample;
  QString From;
  QString To;
  QStringList Questions;  // what the save asks (answered いいえ)
  // The case made on the sample's lists and saved as a file of its own; the sample itself when
  // empty.
  std::function<void(TBoringLogDataLists&)> Make = nullptr;
};

// Four rock layers with their bottoms, an article of two lines (a line break in the file's text)
// over each and a mark at each bottom.
std::function<void(TBoringLogDataLists&)> FourRockLayers(std::array<int, 4> bottoms) {
  return [bottoms](TBoringLogDataLists& l) {
    const QString names[] = {u"砂岩"_s, u"泥岩"_s, u"礫岩"_s, u"凝灰岩"_s};
    std::vector<TRockSoil> layers;
    for (std::size_t i = 0; i < bottoms.size(); ++i) layers.push_back(Layer(bottoms[i], names[i]));
    OnlyLayers(l, layers);
    int top = 0;
    for (std::size_t i = 0; i < bottoms.size(); ++i) {
      l.ObservationNotes.push_back(Article(top, bottoms[i], names[i] + u"。\n割れ目が多い。"_s));
      TBasicDepthDataObject mark;
      mark.Depth = Metres(bottoms[i]);
      l.ObservationLines.push_back(mark);
      top = bottoms[i];
    }
  };
}

// The same with the second article running on over the second bottom to the third, its mark
// left out: the fill writes that article's start as a text on the third layer's line.
std::function<void(TBoringLogDataLists&)> AnArticleOverTwoLayers() {
  return [](TBoringLogDataLists& l) {
    FourRockLayers({180, 350, 860, 900})(l);
    l.ObservationNotes = {Article(0, 180, u"砂岩。"_s), Article(180, 860, u"泥岩から礫岩。\n割れ目が多い。"_s),
                          Article(860, 900, u"凝灰岩。"_s)};
    l.ObservationLines.erase(l.ObservationLines.begin() + 1);
  };
}

void PrintTo(const TMovedBottomCase& c, std::ostream* os) { *os << c.Name; }

class SoilEditMovedBottomTest : public SoilEditRoundTripTest,
                                public ::testing::WithParamInterface<TMovedBottomCase> {};

TEST_P(SoilEditMovedBottomTest, TheFileHoldsTheMovedBottomAndEveryRecordBesideIt) {
  const TMovedBottomCase& c = GetParam();
  QString source = ZrTestDataPath(u"boring-xml/"_s + c.Sample);
  if (c.Make) {
    TBoringLogData doc;
    ASSERT_TRUE(ReadBedFile(source, doc, false));
    c.Make(doc.DataLists);
    source = FDir.filePath(u"case.xml"_s);
    ASSERT_TRUE(WriteBedFile(source, doc, doc.Version, nullptr));
  }
  TBoringLogData plain;
  ASSERT_TRUE(ReadBedFile(source, plain, false));
  const TDepth from(c.From), to(c.To);
  TBoringLogData expected = plain;
  FollowBottom(expected.DataLists, from, to);
  // Past the next bottom the layers read in depth order: the articles' derived ends take their
  // layers' new neighbours, and what a layer showed at its bottom without a record there stands
  // as a record of its own where the swapped layers part it from its like.
  std::vector<TDepth> bottoms;
  for (const TRockSoil& layer : plain.DataLists.RockSoils) bottoms.push_back(layer.Depth);
  const auto at = std::find(bottoms.begin(), bottoms.end(), from);
  ASSERT_NE(at, bottoms.end());
  const std::size_t i = static_cast<std::size_t>(at - bottoms.begin());
  const bool pastTheNext = i + 1 < bottoms.size() && bottoms[i + 1] < to;
  if (pastTheNext) {
    expected.DataLists.ObservationNotes = plain.DataLists.ObservationNotes;
    ReadArticlesAfterTypedBottom(expected.DataLists.ObservationNotes, bottoms, i, to);
  }
  const auto ordered = [](TBoringLogData data) {
    TBoringLogDataLists& lists = data.DataLists;
    std::stable_sort(lists.RockSoils.begin(), lists.RockSoils.end(),
                     [](const TRockSoil& a, const TRockSoil& b) { return a.Depth < b.Depth; });
    std::stable_sort(lists.ObservationNotes.begin(), lists.ObservationNotes.end(),
                     [](const TRangeDepthTextObject& a, const TRangeDepthTextObject& b) { return a.Text < b.Text; });
    return SampleBedLines(std::move(data));
  };
  auto form = Open(source);
  if (pastTheNext) KeepSwappedPieces(expected, plain, *form, i > 0 ? bottoms[i - 1] : TDepth(), from, to, bottoms[i + 1]);
  TypeLayerCell(*form, 1, c.From, c.To);
  for (const QString& saved : {u"saved.xml"_s, u"saved.bdf"_s}) {
    SCOPED_TRACE(saved.toStdString());
    const QString path = FDir.filePath(saved);
    QFile::remove(path);
    Messages.Clear();
    ASSERT_TRUE(form->SaveDocumentAs(path));
    EXPECT_EQ(Messages.Texts(), c.Questions);
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedFile(path, reread, false));
    EXPECT_EQ(reread.DataLists.ObservationLines.size(), plain.DataLists.ObservationLines.size());
    const QStringList want = ordered(expected), got = ordered(reread);
    EXPECT_TRUE(want == got) << SampleLineDifference(want, got);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SoilEditMovedBottomTest,
    ::testing::Values(
        TMovedBottomCase{"FillWrittenStartFollowsDeeper", u"BOREHOLE_K-NET_BED10118000010002.xml"_s, u"3.60"_s,
                         u"3.61"_s, {}},
        TMovedBottomCase{"FillWrittenStartFollowsShallower", u"BOREHOLE_K-NET_BED10118000010002.xml"_s, u"3.60"_s,
                         u"3.59"_s, {}},
        TMovedBottomCase{"PastTheNextBottomKeepsEveryMark", u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s,
                         u"8.50"_s, u"12.00"_s, {u"層情報の下端深度が深度順に並んでいません。保存を取りやめしますか?"_s}},
        TMovedBottomCase{"JustPastTheNextBottomOfFourRockLayers", kBase, u"3.50"_s, u"8.61"_s,
                         {u"層情報の下端深度が深度順に並んでいません。保存を取りやめしますか?"_s}, FourRockLayers({180, 350, 860, 900})},
        TMovedBottomCase{"JustPastTheNextBottomOfFourDeeperRockLayers", kBase, u"4.90"_s, u"15.76"_s,
                         {u"層情報の下端深度が深度順に並んでいません。保存を取りやめしますか?"_s},
                         FourRockLayers({245, 490, 1575, 1900})},
        TMovedBottomCase{"ArticleOverTwoLayersFollowsShallower", kBase, u"1.80"_s, u"1.79"_s, {}, AnArticleOverTwoLayers()},
        TMovedBottomCase{"ArticleOverTwoLayersFollowsDeeper", kBase, u"1.80"_s, u"1.81"_s, {}, AnArticleOverTwoLayers()}),
    [](const ::testing::TestParamInfo<TMovedBottomCase>& info) { return std::string(info.param.Name); });


// The layers of a file by depth and name.
std::vector<std::string> LayersOf(const TBoringLogData& data) {
  std::vector<std::string> layers;
  for (const TRockSoil& layer : data.DataLists.RockSoils)
    layers.push_back((layer.Depth.GetText() + u' ' + layer.Name).toStdString());
  return layers;
}

// The underline marks of a file by depth.
std::vector<std::string> MarksOf(const TBoringLogData& data) {
  std::vector<std::string> marks;
  for (const TBasicDepthDataObject& mark : data.DataLists.ObservationLines) marks.push_back(mark.Depth.GetText().toStdString());
  return marks;
}

// A layer named on a line of its own without a lower depth: the save says such lines are not
// saved, and they are not (no layer without a depth goes into the file); every save asks again
// while the line stands, and the grid keeps it.
TEST_F(SoilEditRoundTripTest, ALayerLineWithoutADepthIsLeftOutAndAskedAboutAtEverySave) {
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + kBase), doc, false));
  OnlyLayers(doc.DataLists, {Layer(100, u"砂岩A"_s)});
  const QString fixture = FDir.filePath(u"case.xml"_s);
  ASSERT_TRUE(WriteBedFile(fixture, doc, doc.Version, nullptr));
  const QString question = u"層情報タブで下端深度・下端深度2が指定されていないため保存されない行がありますが宜しいですか?"_s;
  const std::vector<std::string> kept = {"1.00 砂岩A", "3.00 砂岩C"};
  for (const int answer : {ZrMsgYes, ZrMsgNo}) {
    SCOPED_TRACE(answer == ZrMsgYes ? "はい" : "いいえ");
    auto form = Open(fixture);
    TAdvStringGrid* grid = form->RockSoilEditSheet;
    const int nameCol = LayerColumn(*form, 2);
    ASSERT_GE(nameCol, 0);
    const int spare = grid->RowCount() - 1;
    grid->SetRowCount(spare + 2);
    ASSERT_TRUE(Type(*form, grid, nameCol, spare, u"砂岩B"_s));
    ASSERT_TRUE(Type(*form, grid, 1, spare + 1, u"3.00"_s));
    ASSERT_TRUE(Type(*form, grid, nameCol, spare + 1, u"砂岩C"_s));
    const QString path = FDir.filePath(u"saved.xml"_s);
    for (int save = 0; save < 2; ++save) {
      SCOPED_TRACE(save);
      QFile::remove(path);
      Messages.Clear();
      Messages.QueueAnswers({answer});
      EXPECT_EQ(form->SaveDocumentAs(path), answer == ZrMsgYes);
      EXPECT_EQ(Messages.Texts(), QStringList{question});
      EXPECT_EQ(QFile::exists(path), answer == ZrMsgYes);
      if (QFile::exists(path)) {
        TBoringLogData reread;
        ASSERT_TRUE(ReadBedFile(path, reread, false));
        EXPECT_EQ(LayersOf(reread), kept);
      }
      EXPECT_EQ(grid->Cells(nameCol, spare), u"砂岩B"_s);
      EXPECT_TRUE(grid->Cells(1, spare).isEmpty());
    }
  }
}

// A layer's depth and name typed together on a delivered sample: the layer is its row, so its
// underline mark moves to the typed bottom as for a depth typed alone, and none is left at the
// old bottom, where no boundary stands any more.
TEST_F(SoilEditRoundTripTest, ALayerRetypedWithItsNameTakesItsMarkToTheTypedBottom) {
  const QString source = ZrTestDataPath(u"boring-xml/"_s + k210Base);
  TBoringLogData plain;
  ASSERT_TRUE(ReadBedFile(source, plain, false));
  TBoringLogData moved = plain;
  for (TBasicDepthDataObject& mark : moved.DataLists.ObservationLines)
    if (mark.Depth == TDepth(u"7.10"_s)) mark.Depth = TDepth(u"8.00"_s);
  const std::vector<std::string> expected = MarksOf(moved);
  ASSERT_NE(MarksOf(plain), expected) << "the sample has its 7.10 mark";
  auto form = Open(source);
  TAdvStringGrid* grid = form->RockSoilEditSheet;
  int row = -1;
  for (int r = grid->FixedRows(); r < grid->RowCount() && row < 0; ++r)
    if (grid->Cells(1, r) == u"7.10"_s) row = r;
  ASSERT_GE(row, 0);
  ASSERT_TRUE(Type(*form, grid, 1, row, u"8.00"_s));
  ASSERT_TRUE(Type(*form, grid, LayerColumn(*form, 2), row, u"砂礫"_s));
  const QString path = FDir.filePath(u"saved.xml"_s);
  ASSERT_TRUE(form->SaveDocumentAs(path));
  TBoringLogData reread;
  ASSERT_TRUE(ReadBedFile(path, reread, false));
  EXPECT_EQ(MarksOf(reread), expected);
}


// Every layer of a delivered sample typed in turn to just below the next layer's bottom (the
// save's question about the inverted article answered いいえ), 0.01 m deeper and 0.01 m
// shallower: the file holds every underline mark the sample had, the moved one at the typed
// bottom, and no other.
enum class TBottomStep { PastTheNext, Deeper, Shallower };
struct TEveryBottomCase {
  QString Sample;
  TBottomStep Step;
};
std::string EveryBottomCaseName(const TEveryBottomCase& c) {
  std::string name = SampleCaseName(c.Sample);
  const char* step = c.Step == TBottomStep::PastTheNext ? "PastTheNext" : c.Step == TBottomStep::Deeper ? "Deeper" : "Shallower";
  return name + "_" + step;
}
void PrintTo(const TEveryBottomCase& c, std::ostream* os) { *os << EveryBottomCaseName(c); }

class SoilEditEveryBottomTest : public SoilEditRoundTripTest, public ::testing::WithParamInterface<TEveryBottomCase> {};

TEST_P(SoilEditEveryBottomTest, EveryMarkStaysAndTheMovedOneFollowsTheTypedBottom) {
  const TEveryBottomCase& c = GetParam();
  const QString source = ZrTestDataPath(u"boring-xml/"_s + c.Sample);
  TBoringLogData plain;
  ASSERT_TRUE(ReadBedFile(source, plain, false));
  const TBoringLogDataLists& l = plain.DataLists;
  std::vector<TDepth> bottoms;
  for (const TRockSoil& layer : l.RockSoils) bottoms.push_back(layer.Depth);
  if (bottoms.size() < 2 || !std::is_sorted(bottoms.begin(), bottoms.end()) ||
      std::any_of(bottoms.begin(), bottoms.end(), [](const TDepth& d) { return d.IsNoValue(); }))
    GTEST_SKIP() << "no layers in depth order";
  std::vector<std::int32_t> held = SheetRecordDepths(l);  // and the layers' own
  for (const TRockSoil& layer : l.RockSoils) held.push_back(layer.Depth.GetValue());
  int typed = 0;
  for (std::size_t i = 0; i + 1 < bottoms.size(); ++i) {
    const TDepth from = bottoms[i];
    TDepth to;
    if (c.Step == TBottomStep::PastTheNext) {
      to = TDepth(bottoms[i + 1].GetValue() + 1000);
      if (i + 2 < bottoms.size() && !(to < bottoms[i + 2])) continue;
    } else {
      to = TDepth(from.GetValue() + (c.Step == TBottomStep::Deeper ? 1000 : -1000));
      if (!(to < bottoms[i + 1]) || (i > 0 && !(bottoms[i - 1] < to)) || to < TDepth(0)) continue;
    }
    if (std::find(held.begin(), held.end(), to.GetValue()) != held.end()) continue;
    SCOPED_TRACE(from.GetText().toStdString() + " typed as " + to.GetText().toStdString());
    ++typed;
    TBoringLogData expected = plain;
    for (TBasicDepthDataObject& mark : expected.DataLists.ObservationLines)
      if (mark.Depth == from) mark.Depth = to;
    std::vector<std::string> want = MarksOf(expected);
    std::sort(want.begin(), want.end(), [](const std::string& a, const std::string& b) {
      return TDepth(QString::fromStdString(a)) < TDepth(QString::fromStdString(b));
    });
    auto form = Open(source);
    TypeLayerCell(*form, 1, from.GetText(), to.GetText());
    const QString path = FDir.filePath(u"saved.xml"_s);
    QFile::remove(path);
    Messages.Clear();
    if (!form->SaveDocumentAs(path)) {
      ADD_FAILURE() << "the save stopped: " << Messages.Texts().join(u'\n').toStdString();
      continue;
    }
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedFile(path, reread, false));
    EXPECT_EQ(MarksOf(reread), want);
  }
  if (typed == 0) GTEST_SKIP() << "no layer to type";
}

std::vector<TEveryBottomCase> EveryBottomCases() {
  std::vector<TEveryBottomCase> cases;
  for (const char16_t* sample : kEditorSamples)
    for (const TBottomStep step : {TBottomStep::PastTheNext, TBottomStep::Deeper, TBottomStep::Shallower})
      cases.push_back({QString::fromUtf16(sample), step});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Samples, SoilEditEveryBottomTest, ::testing::ValuesIn(EveryBottomCases()),
                         [](const ::testing::TestParamInfo<TEveryBottomCase>& info) { return EveryBottomCaseName(info.param); });


// The grey 記事下端 of an article that ends with its layer shows the end the save writes: the
// layer's depth as typed, not the 下端深度2 the fill wrote on the line.
TEST_F(SoilEditRoundTripTest, TheGreyArticleEndShowsTheTypedLayerDepthTheFileGets) {
  const QString source = ZrTestDataPath(u"boring-xml/"_s + k210Base);
  for (const QString& typed : {u"3.60"_s, u"3.61"_s, u"3.59"_s}) {
    SCOPED_TRACE(typed.toStdString());
    auto form = Open(source);
    TAdvStringGrid* grid = form->RockSoilEditSheet;
    int row = -1;
    for (int r = grid->FixedRows(); r < grid->RowCount() && row < 0; ++r)
      if (grid->Cells(1, r) == u"3.60"_s) row = r;
    ASSERT_GE(row, 0);
    ASSERT_FALSE(grid->Cells(LayerColumn(*form, 15), row).isEmpty()) << "the layer's article starts on its line";
    ASSERT_TRUE(grid->Cells(LayerColumn(*form, 17), row).isEmpty());
    if (typed != u"3.60"_s) {
      ASSERT_TRUE(Type(*form, grid, 1, row, typed));
    }
    EXPECT_EQ(form->GetArticleDefaultBottom(row).toStdString(), typed.toStdString());
    const QString path = FDir.filePath(u"saved.xml"_s);
    QFile::remove(path);
    ASSERT_TRUE(form->SaveDocumentAs(path));
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedFile(path, reread, false));
    const std::vector<TRangeDepthTextObject>& notes = reread.DataLists.ObservationNotes;
    const auto article = std::find_if(notes.begin(), notes.end(),
                                      [](const TRangeDepthTextObject& n) { return n.UpperDepth == TDepth(u"3.20"_s); });
    ASSERT_NE(article, notes.end());
    EXPECT_EQ(article->Depth.GetText().toStdString(), typed.toStdString());
  }
}

// A layer ending in a zero-length article below the last layer's article: a depth typed past
// the next bottom (the bottoms out of depth order saved, いいえ) moves that bottom's mark and leaves every
// other mark where it was, with none at the article boundary inside the last layer.
TEST_F(SoilEditRoundTripTest, AZeroLengthArticleAddsNoMarkWhenADepthIsTypedPastTheNextBottom) {
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s), doc, false));
  TBoringLogDataLists& l = doc.DataLists;
  OnlyLayers(l, {Layer(115, u"粘土"_s), Layer(190, u"砂"_s), Layer(300, u"礫"_s), Layer(860, u"シルト"_s)});
  l.ObservationNotes = {Article(0, 115, u"粘土。"_s), Article(115, 190, u"砂。"_s), Article(300, 800, u"礫。"_s),
                        Article(800, 860, u"シルト。"_s), Article(860, 860, u"孔底。"_s)};
  for (const int bottom : {115, 190, 300, 860}) {
    TBasicDepthDataObject mark;
    mark.Depth = Metres(bottom);
    l.ObservationLines.push_back(mark);
  }
  const QString fixture = FDir.filePath(u"case.xml"_s);
  ASSERT_TRUE(WriteBedFile(fixture, doc, doc.Version, nullptr));
  auto form = Open(fixture);
  TypeLayerCell(*form, 1, u"1.90"_s, u"3.01"_s);
  const QString path = FDir.filePath(u"saved.xml"_s);
  Messages.Clear();
  ASSERT_TRUE(form->SaveDocumentAs(path));
  EXPECT_EQ(Messages.Texts(), QStringList{u"層情報の下端深度が深度順に並んでいません。保存を取りやめしますか?"_s});
  TBoringLogData reread;
  ASSERT_TRUE(ReadBedFile(path, reread, false));
  EXPECT_EQ(MarksOf(reread), (std::vector<std::string>{"1.15", "3.00", "3.01", "8.60"}));
}

// Two crushing-degree ranges that meet at a layer bottom, with the sheet's 破砕度 column shown:
// the bottom typed 0.01 m deeper or shallower takes both ends at the bottom along (the sub-line
// there is the bottom, and the range below starts at the layer above's bottom), so the ranges
// still meet, at the typed depth.
TEST_F(SoilEditRoundTripTest, CrushingRangesThatMeetAtATypedBottomStillMeet) {
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s), doc, false));
  TExtraTable table;
  table.ItemNames = {u"説明"_s};
  TExtraTableRow graded;
  graded.Code = 950;
  graded.Symbol = u"C"_s;
  graded.Descriptions = {u"破砕"_s};
  table.Rows = {graded};
  doc.DataLists.CrushingDegreeTables = {table};
  const auto range = [](int upper, int lower) {
    TRangeDepthIntObject item;
    item.UpperDepth = Metres(upper);
    item.Depth = Metres(lower);
    item.Value = 950;
    return item;
  };
  doc.DataLists.CrushingDegrees = {range(1915, 2245), range(2245, 2335)};
  const QString fixture = FDir.filePath(u"case.xml"_s);
  ASSERT_TRUE(WriteBedFile(fixture, doc, doc.Version, nullptr));
  for (const QString& typed : {u"22.46"_s, u"22.44"_s}) {
    SCOPED_TRACE(typed.toStdString());
    auto form = Open(fixture);
    TModalAnswer<TRockFormSheetSeetupDialog> columns([](TRockFormSheetSeetupDialog& d) {
      d.CrushCheck->setChecked(true);
      d.OkButton->click();
    });
    form->SetupRockSoilColumnButtonClick();
    ASSERT_GE(LayerColumn(*form, 8), 0) << "the 破砕度 column shown";
    TypeLayerCell(*form, 1, u"22.45"_s, typed);
    const QString path = FDir.filePath(u"saved.xml"_s);
    QFile::remove(path);
    Messages.Clear();
    ASSERT_TRUE(form->SaveDocumentAs(path));
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedFile(path, reread, false));
    std::vector<std::string> ranges;
    for (const TRangeDepthIntObject& item : reread.DataLists.CrushingDegrees)
      ranges.push_back((item.UpperDepth.GetText() + u'-' + item.Depth.GetText() + u' ' + QString::number(item.Value)).toStdString());
    const std::string at = typed.toStdString();
    EXPECT_EQ(ranges, (std::vector<std::string>{"19.15-" + at + " 950", at + "-23.35 950"}));
  }
}

}  // namespace
