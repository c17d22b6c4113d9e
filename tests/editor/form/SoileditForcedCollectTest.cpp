// The commands that gather every sheet at once (the data check, the standard change, the forced
// collection of the preview and the imports) give back what nobody changed: a record whose
// values are all empty stays in the file saved after them, and the save asks nothing. A sheet
// edited elsewhere keeps such a record too.

#include "SoileditsampleFixture.h"

#include "CheckDlg.h"
#include "SelVerAgencyDlg.h"
#include "ZrAdvStringGrid.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSample = u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s;

// The 3.00 sample with, in each of six sections, one record whose children are all there and
// empty (the sections a sample holds get one more record, the others their only one).
const std::vector<TSampleEdit> kEmptyRecords = {
    {u"\t\t</透水試験>\r\n"_s,
     u"\t\t</透水試験>\r\n\t\t<その他原位置試験><その他原位置試験_試験名/><その他原位置試験_上端深度/>"
     u"<その他原位置試験_下端深度/><その他原位置試験_試験結果/></その他原位置試験>\r\n"_s},
    {u"\t\t<孔内水位>\r\n"_s,
     u"\t\t<試料採取><試料採取_上端深度/><試料採取_下端深度/><試料採取_試料番号/><試料採取_採取方法コード/>"
     u"</試料採取>\r\n\t\t<地質時代><地質時代_上端深度/><地質時代_下端深度/><地質時代_地質時代名/></地質時代>\r\n"
     u"\t\t<孔内水位>\r\n"_s},
    {u"\t\t<フリー情報>"_s,
     u"\t\t<掘削工程><掘削工程_測定年月日/><掘削工程_掘進深度/><掘削工程_ケーシング下端深度/></掘削工程>\r\n"
     u"\t\t<断層破砕帯区分><断層破砕帯区分_上端深度/><断層破砕帯区分_下端深度/><断層破砕帯区分_性状コード/>"
     u"</断層破砕帯区分>\r\n"
     u"\t\t<備考><備考_タイトル/><備考_上端深度/><備考_下端深度/><備考_備考内容/></備考>\r\n\t\t<フリー情報>"_s},
};

// The delivered samples: the copies of the tests, or the folder ZR_BORING_XML_SAMPLES names.
QString SampleFolder() {
  const QString folder = qEnvironmentVariable("ZR_BORING_XML_SAMPLES");
  return folder.isEmpty() ? ZrTestDataPath(u"boring-xml"_s) : folder;
}

class ForcedCollectTest : public TSampleWindowTest {
 protected:
  // The fixture written, checked to hold its empty records as read.
  QString EmptyRecordFile() {
    const QString path = PathOf(u"empty-records.xml"_s);
    if (!WriteDerivedSample(kSample, path, kEmptyRecords)) return QString();
    TBoringLogData plain;
    TBoringLogData read = ReadSaved(path);
    ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + kSample), plain, false);
    const TBoringLogDataLists& a = read.DataLists;
    const TBoringLogDataLists& b = plain.DataLists;
    EXPECT_EQ(a.SiteTests.size(), b.SiteTests.size() + 1);
    EXPECT_EQ(a.Samplings.size(), b.Samplings.size() + 1);
    EXPECT_EQ(a.GeologicalAges.size(), b.GeologicalAges.size() + 1);
    EXPECT_EQ(a.DateDrillingInfos.size(), b.DateDrillingInfos.size() + 1);
    EXPECT_EQ(a.FaultFractureClasses.size(), b.FaultFractureClasses.size() + 1);
    EXPECT_EQ(a.Remarks.size(), b.Remarks.size() + 1);
    return path;
  }
};

// A command that gathers every sheet, run on the window as the user runs it; nothing is meant to
// change.
struct TGatherCommand {
  const char* Name;
  std::function<void(TSoilEditForm&)> Run;
};

void PrintTo(const TGatherCommand& command, std::ostream* os) { *os << command.Name; }

const TGatherCommand kCommands[] = {
    {"data check",
     [](TSoilEditForm& f) {
       f.MenuItem(u"mzCheckData"_s)->trigger();
       if (CheckDialog) CheckDialog->close();
       QApplication::processEvents();
     }},
    // Another log style chosen, the conversion question answered No.
    {"standard change answered no",
     [](TSoilEditForm& f) {
       const int style = f.FSetting.log_type == 1 ? 2 : 1;
       TModalAnswer<TSelectVersionAgencyDialog> choose([style](TSelectVersionAgencyDialog& d) {
         d.LogOldButtons->button(style == 1 ? 0 : 1)->click();
         d.OkButton->click();
       });
       f.MenuItem(u"msSelFormat"_s)->trigger();
       EXPECT_EQ(choose.Runs, 1);
     }},
};

class GatherThenSaveTest : public ForcedCollectTest, public ::testing::WithParamInterface<TGatherCommand> {};

TEST_P(GatherThenSaveTest, TheSaveAfterItEqualsTheUntouchedSaveAndAsksNothing) {
  const QString path = EmptyRecordFile();
  ASSERT_FALSE(path.isEmpty());
  const QStringList want = UntouchedSave(path, u"untouched.xml"_s);
  auto form = ShowFile(path);
  Messages.Clear();
  GetParam().Run(*form);
  ASSERT_FALSE(HasFailure());
  const QString saved = PathOf(u"saved.xml"_s);
  ASSERT_TRUE(form->SaveDocumentAs(saved));
  EXPECT_EQ(FLostData.Runs, 0) << "the data-loss question";
  const QStringList got = SampleBedLines(ReadSaved(saved));
  EXPECT_TRUE(want == got) << SampleLineDifference(want, got);
}

INSTANTIATE_TEST_SUITE_P(Commands, GatherThenSaveTest, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<TGatherCommand>& info) {
                           std::string name = info.param.Name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

// Every delivered sample: a forced collection, as every such command makes, and then the save
// give what the untouched save gives.
TEST_F(ForcedCollectTest, EverySampleSavedAfterAForcedCollectionEqualsItsUntouchedSave) {
  const QStringList names = QDir(SampleFolder()).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QString source = QDir(SampleFolder()).filePath(name);
    auto form = ShowFile(source);
    const QString untouched = PathOf(u"untouched.xml"_s), forced = PathOf(u"forced.xml"_s);
    ASSERT_TRUE(form->SaveDocumentAs(untouched));
    TBoringLogData working;
    form->CollectDocument(working, true);
    EXPECT_TRUE(form->windowTitle().endsWith(u" *変更あり*"_s)) << "a forced collection marks the window";
    ASSERT_TRUE(form->SaveDocumentAs(forced));
    const QStringList want = SampleBedLines(ReadSaved(untouched));
    const QStringList got = SampleBedLines(ReadSaved(forced));
    EXPECT_TRUE(want == got) << SampleLineDifference(want, got);
  }
}

// A sheet edited elsewhere (a cell of its spare row typed and emptied again) still gives back
// the empty record nobody touched.
TEST_F(ForcedCollectTest, AnEditedSheetKeepsTheEmptyRecordNobodyTouched) {
  struct TCase {
    const char* Name;
    TAdvStringGrid* TSoilEditForm::*Grid;
    int Col;
    QString Text;
  };
  const TCase cases[] = {
      {"daily drilling", &TSoilEditForm::DateDrillingInfoSheet, 2, u"3.00"_s},
      {"fault", &TSoilEditForm::FaultSheet, 1, u"3.00"_s},
      {"geological age", &TSoilEditForm::FormationEraSheet, 1, u"3.00"_s},
      {"other in-situ test", &TSoilEditForm::OtherTestSheet, 2, u"3.00"_s},
      {"sampling", &TSoilEditForm::SamplingSheet, 1, u"3.00"_s},
      {"remark", &TSoilEditForm::RemarkSheet, 2, u"3.00"_s},
  };
  const QString path = EmptyRecordFile();
  ASSERT_FALSE(path.isEmpty());
  const QStringList want = UntouchedSave(path, u"untouched.xml"_s);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto form = ShowFile(path);
    TAdvStringGrid* grid = (*form).*c.Grid;
    const int spare = grid->RowCount() - 1;
    for (const QString& text : {c.Text, QString()}) {
      form->FGridCommon.CellText = grid->Cells(c.Col, spare);
      QString value = text;
      bool valid = true;
      grid->OnCellValidate(grid, c.Col, spare, value, valid);
      ASSERT_TRUE(valid) << text.toStdString();
      grid->SetCells(c.Col, spare, value);
    }
    ASSERT_TRUE(form->IsDocumentModified());
    const QString saved = PathOf(u"edited.xml"_s);
    const int asked = FLostData.Runs;
    const bool written = form->SaveDocumentAs(saved);
    EXPECT_EQ(FLostData.Runs, asked) << "the data-loss question";
    if (!written) {
      ADD_FAILURE() << "not saved";
      continue;
    }
    const QStringList got = SampleBedLines(ReadSaved(saved));
    EXPECT_TRUE(want == got) << SampleLineDifference(want, got);
  }
}

}  // namespace
