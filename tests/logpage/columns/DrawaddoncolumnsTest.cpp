// Add-on columns drawn by a real add-on library (the viewer test add-on of tests/logpage/addons)
// on the recorder: bodies and headers at their origins, the text style after them, a missing
// add-on, and an add-on's depth texts (from the data add-on of tests/foundation/addons) laid
// out in the joint layer-text group; then a real page as a picture and a PDF.
#include "AddOnTestSupport.h"

#include "Additionaldatamanager.h"
#include "Bedioreadfile.h"
#include "Boringhachdata.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawaddoncolumns.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Hachcorrection.h"
#include "Logvieweradditionalmanager.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"
#include "ZrDrawRecorder.h"
#include "ZrMessage.h"
#include "ZrMetafile.h"
#include "ZrTestSupport.h"
#include "Zrxmldata.h"

#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TDepth Metres(const char* text) { return TDepth(QString::fromLatin1(text)); }

TColumnSetting AddonColumn(std::int32_t id, int x, int width, bool show, bool depthText = false) {
  TColumnSetting column;
  column.column_type = ctAddon;
  column.show = show;
  column.x0 = x;
  column.width = width;
  column.SetAddon(TAddonColumn(3, u"ZrViewerAddOn"_s, u"列"_s, id, width, width, depthText));
  return column;
}

// The viewer test add-on (base 512) and the data add-on (data kind 0x1200) loaded from a
// temporary machine-wide store.
class AddonColumns : public ::testing::Test {
 protected:
  void SetUp() override {
    Env.Register(TLogViewerAdditionalManager::ProgramKey(), u"a1"_s, u"ZrViewerAddOn"_s, AddOnPath(ZR_VADDON_FIRST));
    Env.Register(TAdditionalDataManager::ProgramKey(), u"d1"_s, u"ZrTestAddOn"_s, AddOnPath(ZR_TESTADDON_GOOD));
    TLogViewerAdditionalManager::Instance().LoadAddOns();
    // Created and loaded once for the process: the data add-ons are not loaded again.
    TAdditionalDataManager::GetInstance();
    ASSERT_EQ(TLogViewerAdditionalManager::Instance().Count(), 1);
    ASSERT_EQ(TAdditionalDataManager::GetInstance()->AdditionalList.size(), 1u);
  }
  void TearDown() override { TLogViewerAdditionalManager::ReplaceItemsForTest({}); }

  // The 297 mm page at 1:100, the log area at (1000, 5000), log bottom at 20 m, only the given
  // columns.
  void Page(TColumnSettingList columns) {
    Setting.page_width = pwA3;
    Setting.combine_same_cells = cscAll;
    Setting.columns = std::move(columns);
    auto back = std::make_unique<TZrDrawRecorder>();
    Recorder = back.get();
    Log = std::make_unique<TDrawLog>(std::move(back), 1);
    Log->SetSetting(&Setting, nullptr);
    Log->LogLeft = 1000;
    Log->LogTop = 5000;
    Log->LogWidth = 27700;
    Log->LogBottomY = 20000;
    Log->BottomDepth = Metres("20");
  }
  // A document whose data item 0x1200 holds the (depth, text) pairs.
  static TBoringLogData WithDepthTexts(TBoringLogData doc, const std::vector<std::pair<const char*, QString>>& pairs) {
    TAdditionalDataManager& data = *TAdditionalDataManager::GetInstance();
    data.CreateStoreData(doc.AdditionalData);
    TZrXmlNode root;
    TZrXmlNode* addOns = root.AddChild(u"AddOns"_s);
    TZrXmlNode* kind = addOns->AddChild(u"ZrTestKindA"_s);
    for (const auto& [depth, text] : pairs) {
      TZrXmlNode* pair = kind->AddChild(u"pair"_s);
      pair->Attribute.SetValue(u"depth"_s, QString::number(Metres(depth).GetValue()));
      pair->Text = text;
    }
    EXPECT_TRUE(data.ReadXml(addOns, doc.AdditionalData));
    return doc;
  }
  QStringList Calls(const QStringList& only) const { return Recorder->CallTexts(only); }

  TAddOnTestEnv Env;
  TLogViewerSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawLog> Log;
};

const QStringList kMarks{u"MoveTo"_s, u"LineTo"_s, u"DrawString"_s};
const QStringList kStyle{u"SetStandardFont"_s, u"SetFontHeight"_s, u"SetFontWidthRatio"_s};

TEST_F(AddonColumns, BodiesAreDrawnAtTheirColumnsInListOrderAndTheStyleIsResetAfterEach) {
  Page({AddonColumn(514, 6000, 1000, true), AddonColumn(512, 3000, 1500, true), AddonColumn(515, 9000, 800, false),
        AddonColumn(513, 12000, 1200, true, true)});
  TBoringLogData doc;
  Env.ClearEvents();
  DrawAddonColumns(*Log, doc);
  EXPECT_EQ(Env.Events(), (QStringList{u"first draw_column 514 1000"_s, u"first draw_column 512 1500"_s}));
  EXPECT_EQ(Calls(kMarks), (QStringList{u"MoveTo(7000,5500)"_s, u"LineTo(8000,5500)"_s,
                                        u"DrawString(7500,5800,18,\"本体514\")"_s, u"MoveTo(4000,5500)"_s,
                                        u"LineTo(5500,5500)"_s, u"DrawString(4750,5800,18,\"本体512\")"_s}));
  // Before each body: width ratio 100 and 9 pt (266); after it the drawer's reset style
  // (font 1, 8 pt, 100 %), whatever the add-on left (font 2, 20 pt, 50 %).
  const QStringList reset{u"SetStandardFont(1)"_s, u"SetFontHeight(236)"_s, u"SetFontWidthRatio(100)"_s};
  const QStringList body{u"SetFontWidthRatio(100)"_s, u"SetFontHeight(266)"_s, u"SetStandardFont(2)"_s,
                         u"SetFontHeight(592)"_s, u"SetFontWidthRatio(50)"_s};
  EXPECT_EQ(Calls(kStyle), body + reset + body + reset);
}

TEST_F(AddonColumns, HeadersComeFromTheAddonBesideTheHeaderOriginAndLeaveFontThree) {
  Page({AddonColumn(512, 3000, 1500, true), AddonColumn(513, 12000, 1200, true, true)});
  TBoringLogData doc;
  Log->Facade->SetOrigin(1000, 2000);
  Env.ClearEvents();
  DrawAddonColumnHeader(*Log, 1, &doc);
  EXPECT_EQ(Env.Events(), QStringList{u"first draw_column_header 513 1200"_s});
  EXPECT_EQ(Calls(kMarks), (QStringList{u"MoveTo(13000,2100)"_s, u"LineTo(14200,2100)"_s,
                                        u"DrawString(13600,2400,18,\"見出513\")"_s}));
  int x = 0, y = 0;
  Log->Facade->GetOrigin(x, y);
  EXPECT_EQ(x, 1000);
  EXPECT_EQ(y, 2000);
  EXPECT_EQ(Calls(kStyle).last(), u"SetStandardFont(3)"_s);
  // The header band of the page asks for the shown add-on columns only.
  Recorder->Clear();
  Env.ClearEvents();
  Setting.columns.push_back(AddonColumn(514, 15000, 900, false));
  std::vector<TColumnLine> separators;
  Log->DrawColumnHeader(&doc, separators);
  EXPECT_EQ(Env.Events(), (QStringList{u"first draw_column_header 512 1500"_s, u"first draw_column_header 513 1200"_s}));
}

TEST_F(AddonColumns, ColumnsOfAnAddonNotInstalledStayEmptyWithoutAMessage) {
  TZrMessageRecorder messages(ZrMsgOk);
  Page({AddonColumn(0x900, 3000, 1500, true), AddonColumn(0x901, 6000, 1500, true, true)});
  TBoringLogData doc;
  DrawAddonColumns(*Log, doc);
  Log->Facade->SetOrigin(0, 0);
  DrawAddonColumnHeader(*Log, 0, &doc);
  DrawAddonColumnHeader(*Log, 1, &doc);
  EXPECT_TRUE(Calls(kMarks).isEmpty());
  EXPECT_EQ(messages.Count(), 0);
}

// Layer names 1 m 砂, 2 m a name needing four lines, 10 m 粘土; beside them texts ending at
// 1, 2, 6 and 10 m, the last two equal.
TBoringLogData PushedNames() {
  TBoringLogData doc;
  for (const auto& [depth, name] : {std::pair{"1", u"砂"_s}, std::pair{"2", u"シルト混じり細砂と粗砂の互層状の砂礫層"_s},
                                     std::pair{"10", u"粘土"_s}}) {
    TRockSoil layer;
    layer.Depth = Metres(depth);
    layer.Name = name;
    doc.DataLists.RockSoils.push_back(layer);
  }
  return doc;
}

TEST_F(AddonColumns, DepthTextsJoinTheLayerNamesLikeAColourColumn) {
  // The same texts as a colour column and as the add-on's depth texts: the same cells, merged
  // the same way, with the boundary the long name pushes down bracketed across both columns.
  TBoringLogData colours = PushedNames();
  for (const auto& [depth, text] : {std::pair{"1", u"茶"_s}, std::pair{"2", u"灰"_s}, std::pair{"6", u"黒"_s},
                                     std::pair{"10", u"黒"_s}}) {
    TDepthTextObject item;
    item.Depth = Metres(depth);
    item.Text = text;
    colours.DataLists.ColorTones.push_back(item);
  }
  TColumnSetting names;
  names.column_type = ctLayerName;
  names.show = true;
  names.x0 = 0;
  names.width = 1000;
  TColumnSetting colour = names;
  colour.column_type = ctColor;
  colour.x0 = 1000;
  Page({names, colour});
  DrawJointTextColumns(*Log, colours, 0);
  const QStringList expected = Calls({u"MoveTo"_s, u"LineTo"_s, u"DrawString"_s, u"DrawStringFit"_s});
  ASSERT_TRUE(expected.contains(u"LineTo(2925,7300)"_s));  // the bracket at 2 m, pushed to 23 mm

  const TBoringLogData addon = WithDepthTexts(PushedNames(), {{"1", u"茶"_s}, {"2", u"灰"_s}, {"6", u"黒"_s}, {"10", u"黒"_s}});
  Page({names, AddonColumn(513, 1000, 1000, true, true)});
  Env.ClearEvents();
  DrawJointTextColumns(*Log, addon, 0);
  EXPECT_EQ(Calls({u"MoveTo"_s, u"LineTo"_s, u"DrawString"_s, u"DrawStringFit"_s}), expected);
  // The data add-on was asked with the low byte of the column id.
  EXPECT_TRUE(Env.Events().contains(u"good count 1"_s));
  // No body for a depth-text column.
  Recorder->Clear();
  DrawAddonColumns(*Log, addon);
  EXPECT_TRUE(Calls(kMarks).isEmpty());
}

TEST_F(AddonColumns, DepthTextsWithoutAListKeepTheGroupOpenAndOtherAddonColumnsCloseIt) {
  TColumnSetting names;
  names.column_type = ctLayerName;
  names.show = true;
  names.x0 = 0;
  names.width = 1000;
  TColumnSetting colour = names;
  colour.column_type = ctColor;
  colour.x0 = 2000;
  TBoringLogData doc = PushedNames();
  TDepthTextObject item;
  item.Depth = Metres("2");
  item.Text = u"灰"_s;
  doc.DataLists.ColorTones.push_back(item);
  // Not installed (0x900), and a column whose add-on names no data item (514): no column, the
  // bracket at 2 m runs from the names across to the colour.
  for (std::int32_t id : {0x900, 514}) {
    Page({names, AddonColumn(id, 1000, 1000, true, true), colour});
    DrawJointTextColumns(*Log, doc, 0);
    EXPECT_TRUE(Calls({u"LineTo"_s}).contains(u"LineTo(3925,7300)"_s)) << id;
  }
  // A body column of an add-on splits the group: the colour keeps its own boundary.
  Page({names, AddonColumn(512, 1000, 1000, true), colour});
  DrawJointTextColumns(*Log, doc, 0);
  EXPECT_FALSE(Calls({u"LineTo"_s}).contains(u"LineTo(3925,7300)"_s));
  EXPECT_TRUE(Calls({u"LineTo"_s}).contains(u"LineTo(4000,7000)"_s));
}

// --- a real page ---

QString HachPath() {
  const QString installed = ZrTestBinDir() + "/org/Drillsuite/default.vbhach";
  if (QFileInfo::exists(installed)) return installed;
  return ZrTestDataDir() + "/../../drawing/hatch/data/default.vbhach";
}

TEST_F(AddonColumns, RealPageWithABodyColumnAndADepthTextColumnBesideTheLayerNames) {
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000231551801418-BED0002.xml"_s), doc, false));
  doc = WithDepthTexts(std::move(doc), {{"1.5", u"甲区間"_s}, {"3.2", u"乙区間"_s}, {"5", u"丙区間"_s}});
  TBoringHachData hach;
  ASSERT_TRUE(hach.LoadFromFile(HachPath()));
  THachCorrection correction;
  TLogViewerSettingData setting;
  setting.SetLogType(ltSoilSpt2015, true);
  setting.SetPageWidth(pwA3);
  // The add-on columns right after the layer names: the depth-text one first, then a body.
  TColumnSettingList columns;
  for (const TColumnSetting& c : setting.columns) {
    columns.push_back(c);
    if (c.column_type == ctLayerName) {
      columns.push_back(AddonColumn(513, 0, 1500, true, true));
      columns.push_back(AddonColumn(512, 0, 1500, true));
    }
  }
  setting.columns = columns;
  setting.LayoutColumns();
  correction.Setup(&hach, setting.log.priority);
  TDrawLog log;
  log.SetSetting(&setting, &correction);
  log.SetDrawType(1);
  log.Facade->SetMetafileMode(1);
  const int height = log.CalcPageSize(&doc);
  Env.ClearEvents();
  log.Draw(&doc, 0, false, false);
  EXPECT_TRUE(Env.Events().contains(u"first draw_column 512 1500"_s));
  EXPECT_TRUE(Env.Events().contains(u"first draw_column_header 513 1500"_s));
  QImage image(QSize(log.PageWidth, height) / 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  if (TZrMetafile* metafile = log.GetMetafile()) {
    QPainter painter(&image);
    metafile->Play(&painter, QRectF(image.rect()));
  }
  const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
  if (!folder.isEmpty()) image.save(QDir(folder).filePath(u"addon-columns.png"_s));

  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "no pdftotext";
  const QString pdf = Env.Root() + u"/addon-columns.pdf"_s;
  log.SetDrawType(3);
  const int printed = log.CalcPageSize(&doc);
  QPrinter* printer = ZrPrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(pdf);
  printer->setPageSize(QPageSize(QSizeF(log.PageWidth / 100.0, printed / 100.0), QPageSize::Millimeter));
  printer->setResolution(300);
  ASSERT_TRUE(log.Facade->BeginPrint());
  log.Draw(&doc, 0, false, false);
  log.Facade->EndPrint();
  if (!folder.isEmpty()) QFile::copy(pdf, QDir(folder).filePath(u"addon-columns.pdf"_s));
  QProcess tool;
  tool.start(u"pdftotext"_s, {pdf, u"-"_s});
  tool.waitForFinished(30000);
  QString text = QString::fromUtf8(tool.readAllStandardOutput());
  text.remove(u' ').remove(u'\n').remove(u'\u3000').remove(u'\f');
  text = text.normalized(QString::NormalizationForm_KC);
  for (const QString& wanted : {u"甲区間"_s, u"乙区間"_s, u"丙区間"_s, u"本体512"_s, u"見出512"_s, u"見出513"_s})
    EXPECT_TRUE(text.contains(wanted)) << wanted.toStdString();
}

}  // namespace
