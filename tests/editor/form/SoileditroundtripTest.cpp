// A file opened in the real form and saved without a change re-reads equal to the file as read by
// the exchange reader; the same holds for what an edit of one unrelated cell leaves on its sheet.

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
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

#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

template <class D>
struct TModalAnswer {
  explicit TModalAnswer(std::function<void(D&)> hook) {
    D::ModalHook = [hook = std::move(hook)](D& dialog) {
      if (hook) hook(dialog);
      if (dialog.isVisible()) dialog.done(QDialog::Rejected);
    };
  }
  ~TModalAnswer() { D::ModalHook = nullptr; }
};

// The document as the exchange writer spells it, one element a line, in its own version.
QStringList BedLines(TBoringLogData data) {
  QString text;
  const TBoringVersion target = data.Version;
  WriteBedText(text, data, target);
  QStringList lines;
  for (QString line : text.split(u'\n')) {
    line = line.trimmed();
    if (!line.isEmpty()) lines.append(line);
  }
  return lines;
}

// The lines only one side holds, in the order of each side, for a readable failure.
QString LineDifference(const QStringList& read, const QStringList& saved) {
  QStringList a = read, b = saved;
  QString out;
  std::size_t i = 0, j = 0;
  // Common head and tail first; what is left between is shown whole.
  while (i < static_cast<std::size_t>(a.size()) && i < static_cast<std::size_t>(b.size()) && a[i] == b[i]) ++i;
  std::size_t ea = a.size(), eb = b.size();
  while (ea > i && eb > i && a[ea - 1] == b[eb - 1]) --ea, --eb;
  (void)j;
  for (std::size_t k = i; k < ea && k < i + 40; ++k) out += u"- "_s + a[k] + u'\n';
  for (std::size_t k = i; k < eb && k < i + 40; ++k) out += u"+ "_s + b[k] + u'\n';
  return out;
}

class SoilEditRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    ASSERT_TRUE(FDir.isValid());
  }
  void TearDown() override {
    FStore.reset();
    ZrSetProgramFolder(QString());
  }

  // Opens the file as the command line does: every tab shown, every question answered No (the
  // judgement table keeps its codes).
  static std::unique_ptr<TSoilEditForm> Open(const QString& path) {
    TModalAnswer<TShowTabVisibleSelectDialog> tabs([](TShowTabVisibleSelectDialog& d) { d.SelAllButtonClick(); });
    auto form = std::make_unique<TSoilEditForm>(QStringList{path});
    form->CloseHook = [] {};
    form->show();
    return form;
  }

  TZrTempHome FHome;
  // A save that would lose a whole kind asks in a dialog: it is closed, so the save stops
  // and the case fails instead of waiting.
  TModalAnswer<TDisappearanceDialog> FLostData{nullptr};
  std::unique_ptr<TBoringLogSetting> FStore;
  QTemporaryDir FDir;
  TZrMessageRecorder Messages{ZrMsgNo};
};

TEST_F(SoilEditRoundTripTest, EverySampleSavedUntouchedReReadsAsItsPlainRead) {
  const QStringList names = QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QString source = ZrTestDataPath(u"boring-xml/"_s + name);
    TBoringLogData plain;
    ASSERT_TRUE(ReadBedFile(source, plain, false));
    auto form = Open(source);
    const QString path = FDir.filePath(u"saved.xml"_s);
    QFile::remove(path);
    ASSERT_TRUE(form->SaveDocumentAs(path));
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedFile(path, reread, false));
    const QStringList expected = BedLines(plain);
    const QStringList got = BedLines(reread);
    EXPECT_TRUE(expected == got) << LineDifference(expected, got).toStdString();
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

// Types a text into a cell as the grid's editor hands it over.
bool Type(TSoilEditForm& form, TAdvStringGrid* grid, int col, int row, const QString& typed) {
  form.FGridCommon.CellText = grid->Cells(col, row);
  QString value = typed;
  bool valid = true;
  grid->OnCellValidate(grid, col, row, value, valid);
  if (valid) grid->SetCells(col, row, value);
  return valid;
}

struct TStoreCase {
  const char* Name;
  std::function<void(TBoringLogData&)> Make;  // the case, on the lists of a delivered file
  // The edit of one cell of the case's sheet, and what it changes in the plain read.
  std::function<void(TSoilEditForm&)> Edit;
  std::function<void(TBoringLogData&)> Expect;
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

std::vector<TStoreCase> StoreCases() {
  return {
      {"a hardness code that the table lacks",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(200, u"砂"_s), Layer(500, u"粘土"_s)});
         doc.DataLists.HardnessTable.clear();
         doc.DataLists.HardnessClasses = {CodeAt(100, 0), CodeAt(500, 0)};
       },
       RetypeTopLine, nullptr},
      {"a 0.30 m layer without a name",
       [](TBoringLogData& doc) {
         OnlyLayers(doc.DataLists, {Layer(200, u"砂"_s), Layer(230, QString()), Layer(500, u"粘土"_s)});
       },
       RetypeTopLine, nullptr},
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
      {"a partial date \"2004-00-00\" of a water level reading",
       [](TBoringLogData& doc) {
         TDateWaterInfo partial, full;
         partial.Date = u"2004-00-00"_s;
         partial.WaterLevel = Metres(100);
         full.Date = u"2004-05-10"_s;
         full.WaterLevel = Metres(200);
         doc.DataLists.DateWaterInfos = {partial, full};
       },
       [](TSoilEditForm& form) { ASSERT_TRUE(Type(form, form.DateWaterInfoSheet, 6, 2, u"晴れ"_s)); },
       [](TBoringLogData& doc) { doc.DataLists.DateWaterInfos[1].WaterLevelTypeRemark = u"晴れ"_s; }},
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
  TBoringLogData base;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + kBase), base, false));
  for (const TStoreCase& c : StoreCases()) {
    SCOPED_TRACE(c.Name);
    TBoringLogData doc = base;
    c.Make(doc);
    const QString fixture = FDir.filePath(u"case.xml"_s);
    QFile::remove(fixture);
    ClearErrors();
    const bool written = WriteBedFile(fixture, doc, doc.Version, nullptr);
    ASSERT_TRUE(written) << (GetErrorCount() > 0 ? GetError(0).Message.toStdString() : std::string());
    TBoringLogData plain;
    ASSERT_TRUE(ReadBedFile(fixture, plain, false));
    for (const bool edited : {false, true}) {
      SCOPED_TRACE(edited ? "one cell edited" : "untouched");
      auto form = Open(fixture);
      if (edited) c.Edit(*form);
      // Both forms: the plain file and the container, which spells -1 as "-001".
      for (const QString& name : {u"saved.xml"_s, u"saved.bdf"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = FDir.filePath(name);
        QFile::remove(path);
        ASSERT_TRUE(form->SaveDocumentAs(path));
        TBoringLogData reread;
        ASSERT_TRUE(ReadBedFile(path, reread, false));
        TBoringLogData expected = plain;
        if (edited && c.Expect) c.Expect(expected);
        const QStringList want = BedLines(expected);
        const QStringList got = BedLines(reread);
        EXPECT_TRUE(want == got) << LineDifference(want, got).toStdString();
      }
    }
  }
}

}  // namespace
