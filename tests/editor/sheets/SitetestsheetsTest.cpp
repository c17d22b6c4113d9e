// The in-situ test sheets on the real main window: other tests, permeability with its unit
// switch and the PS logging pair; their cells and checks, the rows back as items, and the
// samples through load, collect and save.
#include "Soileditfrm_othertestsheet.h"
#include "Soileditfrm_permeabilitysheet.h"
#include "Soileditfrm_pswavesheet.h"

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Shelldialogs.h"
#include "SheetFormTest.h"
#include "Soileditfrm.h"
#include "Varenadvstringgridhelper.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a depth from its text, so an expected value goes through the same text constructor as the
// depths in GeneratedDocument.
TDepth D(const char16_t* text) { return TDepth(QString::fromUtf16(text)); }
QString S(const char16_t* text) { return QString::fromUtf16(text); }
// A plain TExponential takes no text in its constructor here, so the value is made first and
// SetText fills it. Expected coefficients are therefore parsed just as the ones in the test
// documents are.
TExponential E(const char16_t* text) {
  TExponential value(2, 2);
  value.SetText(S(text));
  return value;
}

// The tests on this fixture compare documents mostly as exchange text and not field by field. A
// difference in whatever the writer puts out then fails the test and shows in the message,
// including fields nobody thought to list.
class SiteTestSheetTest : public TSheetFormTest {
 protected:
  // Follows the grid's Tag to its undo set. The tests compare a count taken before an action with
  // one taken after it, so they do not depend on how many steps the load itself left behind.
  static int Steps(TAdvStringGrid* grid) {
    return TVarenAdvStringGridUndoSet::FromTag(grid->Tag)->History()->Count();
  }
  // Writes in the document's own Version, so two documents are comparable only when their versions
  // agree. EXPECT is used because ASSERT needs a function returning void; after a failed write the
  // text is still returned and the caller goes on.
  static QString Bed(TBoringLogData doc) {
    QString text;
    EXPECT_TRUE(WriteBedText(text, doc, doc.Version));
    return text;
  }
  // The in-situ test lists of a document alone, as the exchange text writes them.
  static QString SiteTestText(const TBoringLogData& doc) {
    // Only the version and the four in-situ lists are copied into a fresh document, so a change
    // elsewhere cannot reach the text. A further list shown on these sheets has to be copied here
    // too, or a loss in it would go unnoticed.
    TBoringLogData only;
    only.Version = doc.Version;
    only.DataLists.Permeabilities = doc.DataLists.Permeabilities;
    only.DataLists.PWaves = doc.DataLists.PWaves;
    only.DataLists.SWaves = doc.DataLists.SWaves;
    only.DataLists.SiteTests = doc.DataLists.SiteTests;
    return Bed(only);
  }
  // What the editor's own save makes of a document: every sheet rebuilds from its grid by
  // its own rules. The in-situ test lists come back as they were.
  static TBoringLogData SavedUnedited(TSoilEditForm& form, const TBoringLogData& sample, const QString& path) {
    // The result serves as a baseline: a test changes the one field it edits in it and then
    // expects the whole text of later saves to match. What the other sheets rebuild is then on
    // both sides of the comparison and does not disturb it.
    TBoringLogData reread;
    EXPECT_TRUE(form.SaveDocumentAs(path));
    EXPECT_TRUE(ReadBedFile(path, reread, false));
    EXPECT_EQ(SiteTestText(reread), SiteTestText(sample));
    return reread;
  }
  // An installation list file in the program's org folder (CP932, CR LF).
  void PutListFile(const QString& name, const QStringList& lines) {
    const QString path = FStore->GetOrgFolder() + name;
    // QFile::open does not create folders, so the parent has to exist before the file is opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // ASSERT leaves this helper only. The calling test carries on with the failure recorded, and
    // its later checks on the list entries will fail as well.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes are the UTF-8 byte order mark and then UTF-8 text. join puts CR LF between the
    // lines and none after the last.
    file.write(("\xEF\xBB\xBF" + lines.join(u"\r\n"_s).toUtf8()));
  }

};

// A document with every permeability code, other tests and velocities left unset.
TBoringLogData GeneratedDocument() {
  TBoringLogData doc;
  doc.Version.Version = 400;
  doc.Version.Agency = kAgencyMlit;  // the agency a new editor window works for
  // Code 99 comes twice, once bare and once with its own method text, because the sheet has to
  // tell the two apart. An empty Coefficient stands for an unset one: SetText is skipped for it
  // below and the item keeps its default.
  const struct {
    int Code;
    const char16_t* Text;
    const char16_t* Coefficient;
  } permeabilities[] = {
      {1, u"", u"1.50E-05"}, {2, u"", u"2.34E-07"}, {3, u"", u""},          {10, u"", u"9.99E+00"},
      {20, u"", u"1.00E-03"}, {30, u"", u"0"},      {99, u"", u"5.55E-09"}, {99, u"独自の方法", u"3.21E-04"},
  };
  double depth = 1;
  for (const auto& p : permeabilities) {
    TPermeability item;
    // The first item runs from 1 to 1.5 and the eighth from 8 to 8.5, so the intervals do not
    // touch and a row that moved would show in the text.
    item.UpperDepth = TDepth(QString::number(depth));
    item.Depth = TDepth(QString::number(depth + 0.5));
    item.TestCode = p.Code;
    item.TestMethod = S(p.Text);
    if (*p.Coefficient) item.Coefficient.SetText(S(p.Coefficient));
    doc.DataLists.Permeabilities.push_back(item);
    depth += 1;
  }
  // std::tuple deduces pointers from the literals, which gives the three entries one type, as a
  // braced list needs. The second entry holds a result alone and the third has no result, so
  // partly filled rows are covered.
  for (const auto& [upper, lower, name, result] :
       {std::tuple{u"1", u"2", u"ベーン試験", u"12.5 kN/m2"}, std::tuple{u"", u"", u"", u"結果のみ"},
        std::tuple{u"3", u"3.5", u"独自の試験", u""}}) {
    TSiteTest test;
    if (*upper) test.UpperDepth = D(upper);
    if (*lower) test.Depth = D(lower);
    test.TestName = S(name);
    test.TestResult = S(result);
    doc.DataLists.SiteTests.push_back(test);
  }
  // The P list gets the intervals 0 to 2, 2 to 4 and 4 to 6 with velocities 300, unset and 302.
  // The S list gets the last two of them, so the two lists differ in length and a mix-up between
  // the grids cannot pass.
  for (int i = 0; i < 3; ++i) {
    TPSWave wave;
    wave.UpperDepth = TDepth(QString::number(i * 2));
    wave.Depth = TDepth(QString::number(i * 2 + 2));
    wave.ExcitationMethod = u"板たたき"_s;
    if (i != 1) wave.Velocity = 300 + i;  // the middle one unset
    doc.DataLists.PWaves.push_back(wave);
    if (i != 0) doc.DataLists.SWaves.push_back(wave);
  }
  // The S copy of the last wave still carries 302 at this point. Unsetting it leaves the S list
  // without a velocity while the P list keeps its own.
  doc.DataLists.SWaves.back().Velocity = kNoValueInt;
  return doc;
}

// --- the whole documents ---

TEST_F(SiteTestSheetTest, SamplesComeBackWholeUneditedAndAfterAForcedCommitInBothUnits) {
  // The documents are read before a form is built, so the checks on what the samples contain come
  // first. A round trip of samples without these items would pass and prove nothing.
  std::vector<std::pair<std::string, TBoringLogData>> docs;
  for (const QString& name :
       {u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s, u"BOREHOLE_K-NET_BED10118000010002.xml"_s,
        u"BOREHOLE_K-NET_BED10125000010003.xml"_s, u"BOREHOLE_KIK-NET_BED10118000020002.xml"_s,
        u"BOREHOLE_KIK-NET_BED10121000020005.xml"_s}) {
    TBoringLogData read;
    ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + name), read, false)) << name.toStdString();
    docs.emplace_back(name.toStdString(), read);
  }
  docs.emplace_back("generated", GeneratedDocument());
  // The samples carry what these sheets show: a typed method with code 99, and P and S items.
  EXPECT_EQ(docs[0].second.DataLists.Permeabilities.at(0).TestCode, 99);
  EXPECT_EQ(docs[0].second.DataLists.Permeabilities.at(0).TestMethod, u"現場透水試験"_s);
  EXPECT_EQ(docs[1].second.DataLists.PWaves.at(0).ExcitationMethod, u"不明"_s);
  EXPECT_FALSE(docs[4].second.DataLists.SWaves.empty());
  for (auto& [name, read] : docs) {
    SCOPED_TRACE(name);
    // The in-situ lists: other sheets rebuild theirs by their own rules.
    const QString want = SiteTestText(read);
    auto form = Loaded(read, read.Version.Version);
    TBoringLogData unedited = read;
    form->CollectDocument(unedited, false);
    EXPECT_EQ(SiteTestText(unedited), want);
    // One expected text serves both units. A coefficient stored as 1.50E-05 is shown as 1.50E-03
    // in cm/sec and as 1.50E-05 in m/sec, and has to be collected as 1.50E-05 either way.
    for (QRadioButton* unit : {form->PermeabilityUnitCMPSRadio, form->PermeabilityUnitMPSRadio}) {
      unit->setChecked(true);
      // The flags are set by hand, so the three sheets count as modified although no cell was
      // typed. Without this the second half would repeat the unedited collection above.
      form->SetPermeabilityModified(true);
      form->SetPSWaveModified(true);
      form->SetOtherTestModified(true);
      // Each pass starts from a new copy of the document as read, so the result for one unit
      // cannot hide a fault in the other.
      TBoringLogData forced = read;
      form->CollectDocument(forced, false);
      EXPECT_EQ(SiteTestText(forced), want) << unit->text().toStdString();
    }
  }
}

TEST_F(SiteTestSheetTest, EditsThroughTheGridsReachBothSavedForms) {
  QTemporaryDir dir;
  {
    // The typed coefficient, under m/sec.
    const QString path = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s);
    TBoringLogData sample;
    ASSERT_TRUE(ReadBedFile(path, sample, false));
    auto form = Loaded(sample, sample.Version.Version);
    // SaveDocumentAs is given a path and no document, so the form must hold the sample as its
    // current document beforehand.
    form->FCurrentData = sample;
    TBoringLogData expected = SavedUnedited(*form, sample, dir.filePath(u"fukui-unedited.bdf"_s));
    // The unit has to be chosen before typing, because a typed number is taken in the unit shown.
    // Under m/sec 1.5e-5 is stored as 1.50E-05; under cm/sec it would become 1.50E-07.
    form->PermeabilityUnitMPSRadio->setChecked(true);
    ASSERT_TRUE(Type(*form, form->PermeabilitySheet, 4, 1, u"1.5e-5"_s));
    EXPECT_EQ(form->PermeabilitySheet->Cells(4, 1), u"1.50E-05"_s);
    expected.DataLists.Permeabilities.at(0).Coefficient = E(u"1.50E-05");
    const QString want = Bed(expected);
    // Both saves come from the same form, so the second also shows that the first one left the
    // sheets and their edits intact.
    for (const QString& file : {u"fukui.bdf"_s, u"fukui.xml"_s}) {
      SCOPED_TRACE(file.toStdString());
      ASSERT_TRUE(form->SaveDocumentAs(dir.filePath(file)));
      TBoringLogData reread;
      ASSERT_TRUE(ReadBedFile(dir.filePath(file), reread, false));
      EXPECT_EQ(Bed(reread), want);
    }
  }
  {
    // One S-wave velocity typed over and one other test added.
    const QString path = ZrTestDataPath(u"boring-xml/BOREHOLE_KIK-NET_BED10121000020005.xml"_s);
    TBoringLogData sample;
    ASSERT_TRUE(ReadBedFile(path, sample, false));
    auto form = Loaded(sample, sample.Version.Version);
    form->FCurrentData = sample;
    TBoringLogData expected = SavedUnedited(*form, sample, dir.filePath(u"kik-unedited.bdf"_s));
    // Row 0 is the heading, so grid row 2 is the second item, the one changed as SWaves.at(1) in
    // the expected document.
    ASSERT_TRUE(Type(*form, form->SWaveSheet, 4, 2, u"275"_s));
    TAdvStringGrid* other = form->OtherTestSheet;
    // Typing starts at row 1, the first data row, while the expected item is appended to the list.
    // The two agree only for a sample that has no other tests, which matters when choosing another
    // sample.
    ASSERT_TRUE(Type(*form, other, 1, 1, u"10"_s));
    ASSERT_TRUE(Type(*form, other, 2, 1, u"10.5"_s));
    ASSERT_TRUE(Type(*form, other, 3, 1, u"ベーン試験"_s));
    ASSERT_TRUE(Type(*form, other, 4, 1, u"25 kN/m2"_s));
    expected.DataLists.SWaves.at(1).Velocity = 275;
    TSiteTest added;
    added.UpperDepth = D(u"10");
    added.Depth = D(u"10.5");
    added.TestName = u"ベーン試験"_s;
    added.TestResult = u"25 kN/m2"_s;
    expected.DataLists.SiteTests.push_back(added);
    const QString want = Bed(expected);
    for (const QString& file : {u"kik.bdf"_s, u"kik.xml"_s}) {
      SCOPED_TRACE(file.toStdString());
      ASSERT_TRUE(form->SaveDocumentAs(dir.filePath(file)));
      TBoringLogData reread;
      ASSERT_TRUE(ReadBedFile(dir.filePath(file), reread, false));
      EXPECT_EQ(Bed(reread), want);
    }
  }
  // Checked after both blocks, so a message box raised by a load, an edit or a save in either one
  // fails the test.
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
}

// --- permeability ---

TEST_F(SiteTestSheetTest, TheUnitSwitchMovesOnlyTheExponentAndTheStoreKeepsMetresPerSecond) {
  TBoringLogData doc;
  TPermeability item;
  item.Coefficient = E(u"1.50E-05");
  item.TestCode = 1;
  doc.DataLists.Permeabilities = {item};
  auto form = Loaded(doc);
  TAdvStringGrid* grid = form->PermeabilitySheet;
  EXPECT_TRUE(form->PermeabilityUnitCMPSRadio->isChecked());
  EXPECT_EQ(grid->Cells(4, 1), u"1.50E-03"_s);
  // Counted after the load and before the first switch, so the comparison below covers the two
  // switches and nothing else.
  const int steps = Steps(grid);
  form->PermeabilityUnitMPSRadio->setChecked(true);
  EXPECT_EQ(grid->Cells(4, 1), u"1.50E-05"_s);
  form->PermeabilityUnitCMPSRadio->setChecked(true);
  EXPECT_EQ(grid->Cells(4, 1), u"1.50E-03"_s);
  EXPECT_EQ(grid->Cells(4, 2), QString());  // the empty row stays empty
  // No undo step, no flag: the switch changes no stored value.
  EXPECT_EQ(Steps(grid), steps);
  bool modified = false;
  form->IsPermeabilityModified(modified);
  EXPECT_FALSE(modified);
  for (QRadioButton* unit : {form->PermeabilityUnitCMPSRadio, form->PermeabilityUnitMPSRadio}) {
    unit->setChecked(true);
    // The switch leaves the flag off, as just checked, so the sheet is marked by hand before it is
    // collected in each unit.
    form->SetPermeabilityModified(true);
    const TBoringLogDataLists lists = Collected(*form);
    ASSERT_EQ(lists.Permeabilities.size(), 1u);
    EXPECT_EQ(lists.Permeabilities[0].Coefficient.GetText(), u"1.50E-05"_s);
  }
  // The hint names the unit shown.
  EXPECT_EQ(form->GetPermeabilityHint(4, true),
            u"透水係数を指数形式(0.00E±00)cm/秒で入力してください。\n指数(Eの後)は-99～+99までです。"_s);
  EXPECT_EQ(form->GetPermeabilityHint(4, false),
            u"透水係数を指数形式(0.00E±00)m/秒で入力してください。\n指数(Eの後)は-99～+99までです。"_s);
  QString hint;
  // The loop above ended on the m/sec button, so the grid's own hint has to match the text asked
  // for with false.
  grid->OnGridHint(grid, 4, 1, hint);
  EXPECT_EQ(hint, form->GetPermeabilityHint(4, false));
  // Columns 0 and 5 lie on either side of the data columns 1 to 4 and have no hint.
  EXPECT_TRUE(form->GetPermeabilityHint(0, true).isEmpty());
  EXPECT_TRUE(form->GetPermeabilityHint(5, true).isEmpty());
  EXPECT_EQ(grid->ValidChars, u"+-.0123456789eE"_s);
}

TEST_F(SiteTestSheetTest, PermeabilityCellsAreCheckedAndRowsStoredByTheMethodRead) {
  auto form = Loaded(TBoringLogData());
  TAdvStringGrid* grid = form->PermeabilitySheet;
  // Seven data rows below the heading, one for each item expected at the end. The cases address
  // rows up to 6 and the pasted cells use row 7.
  grid->SetRowCount(8);
  // Shown is the cell's text after the attempt, so for a refused entry it is what the cell held
  // before. The cases build on each other in one grid: row 6 first refuses -2, stays empty, and
  // then takes 2 as 2.00.
  const struct {
    int Col, Row;
    const char16_t* Typed;
    bool Valid;
    const char16_t* Shown;
  } cases[] = {
      {4, 1, u"0.00002", true, u"2.00E-05"},  // cm/sec: stored 2.00E-07
      {4, 2, u"-1.0E-5", false, u""},         // negative: refused
      {4, 2, u"1e", false, u""},
      {3, 2, u"03", true, u"03 定常法(定水位法)"},  // a method only
      {3, 3, u"1", false, u""},                      // "10 ..." goes on with a digit
      {3, 3, u"99", true, u"99 その他"},
      {3, 4, u"独自の方法", true, u"独自の方法"},
      {3, 5, u"その他", true, u"その他"},  // the last entry's text after its number
      {1, 6, u"-2", false, u""},
      {1, 6, u"2", true, u"2.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(S(c.Typed).toStdString());
    EXPECT_EQ(Type(*form, grid, c.Col, c.Row, S(c.Typed)), c.Valid);
    EXPECT_EQ(grid->Cells(c.Col, c.Row), S(c.Shown));
  }
  // SetCells writes past the checks that Type goes through, so the collection itself has to cope
  // with text that is no number.
  grid->SetCells(4, 7, u"not a number"_s);  // a paste may put anything anywhere
  grid->SetCells(3, 7, u"2"_s);
  const TBoringLogDataLists lists = Collected(*form);
  ASSERT_EQ(lists.Permeabilities.size(), 7u);
  // Item i comes from grid row i + 1. The first one was shown as 2.00E-05 in cm/sec, and a
  // hundredth of that, 2.00E-07, is stored.
  const auto& p = lists.Permeabilities;
  EXPECT_EQ(p[0].Coefficient.GetText(), u"2.00E-07"_s);
  EXPECT_EQ(p[0].TestCode, -1);
  EXPECT_EQ(p[1].TestCode, 3);
  EXPECT_TRUE(p[1].UpperDepth.IsNoValue());
  EXPECT_TRUE(p[1].Depth.IsNoValue());
  EXPECT_TRUE(p[1].Coefficient.IsNoValue());
  EXPECT_EQ(p[2].TestCode, 99);
  EXPECT_TRUE(p[2].TestMethod.isEmpty());
  EXPECT_EQ(p[3].TestCode, 99);
  EXPECT_EQ(p[3].TestMethod, u"独自の方法"_s);
  // The bare word for "other" gives the same item as the numbered entry, code 99 without a text.
  // The typed spelling is not kept, which is why row 5 shows the numbered entry after the reload.
  EXPECT_EQ(p[4].TestCode, 99);
  EXPECT_TRUE(p[4].TestMethod.isEmpty());
  EXPECT_EQ(p[5].UpperDepth, D(u"2"));
  EXPECT_EQ(p[5].TestCode, -1);
  EXPECT_EQ(p[6].TestCode, 2);  // a pasted plain number of the first three
  EXPECT_TRUE(p[6].Coefficient.IsNoValue());
  // Reloaded: the chosen entry and the typed text come back as they were.
  TBoringLogData doc;
  doc.DataLists.Permeabilities = p;
  auto again = Loaded(doc);
  EXPECT_EQ(again->PermeabilitySheet->Cells(3, 3), u"99 その他"_s);
  EXPECT_EQ(again->PermeabilitySheet->Cells(3, 4), u"独自の方法"_s);
  EXPECT_EQ(again->PermeabilitySheet->Cells(3, 5), u"99 その他"_s);
  EXPECT_EQ(again->PermeabilitySheet->Cells(4, 1), u"2.00E-05"_s);
}

TEST_F(SiteTestSheetTest, MethodEntriesFollowTheVersionAndAnUnknownCodeShowsEmpty) {
  TBoringLogData doc;
  TPermeability item;
  item.TestCode = 20;
  item.UpperDepth = D(u"1");
  doc.DataLists.Permeabilities = {item};
  // The same item is reused with only the code changed, so both rows have the depth 1. Code 4 has
  // no entry in the method list, so its cell is empty.
  item.TestCode = 4;
  doc.DataLists.Permeabilities.push_back(item);
  for (const auto& [version, text] : {std::pair{200, u"20 湧水圧による岩盤の透水試験方法"},
                                      std::pair{400, u"20 孔内水位回復法による岩盤の透水試験方法"}}) {
    SCOPED_TRACE(version);
    auto form = Loaded(doc, version);
    EXPECT_EQ(form->PermeabilitySheet->Cells(3, 1), S(text));
    EXPECT_EQ(form->PermeabilitySheet->Cells(3, 2), QString());
    // The list has seven entries for both versions; for code 20 it is the wording that changes,
    // not the code.
    EXPECT_EQ(PermeabilitySheetHolder().Methods->size(), 7);
    // Unedited the code survives, also on a marked sheet; a commit of the edited row stores
    // "none".
    EXPECT_EQ(Collected(*form).Permeabilities.at(1).TestCode, 4);
    form->SetPermeabilityModified(true);
    EXPECT_EQ(Collected(*form).Permeabilities.at(1).TestCode, 4);
    // The edit is in the depth column, not in the method. Rebuilding the row still reads its empty
    // method cell, so code 4 gives way to -1, while the untouched first row keeps 20.
    ASSERT_TRUE(Type(*form, form->PermeabilitySheet, 1, 2, u"1.5"_s));
    const TBoringLogDataLists lists = Collected(*form);
    EXPECT_EQ(lists.Permeabilities.at(0).TestCode, 20);
    EXPECT_EQ(lists.Permeabilities.at(1).TestCode, -1);
  }
}

TEST_F(SiteTestSheetTest, AnOpenAndAClearReturnTheUnitToCentimetresPerSecond) {
  TBoringLogData doc;
  TPermeability item;
  item.Coefficient = E(u"3.00E-06");
  doc.DataLists.Permeabilities = {item};
  auto form = Loaded(doc);
  form->PermeabilityUnitMPSRadio->setChecked(true);
  // Loads into the same form with m/sec still selected. The stored 3.00E-06 must then show as
  // 3.00E-04, which proves that the button and the cells both went back to cm/sec.
  form->LoadDocumentToSheets(doc);
  EXPECT_TRUE(form->PermeabilityUnitCMPSRadio->isChecked());
  EXPECT_EQ(form->PermeabilitySheet->Cells(4, 1), u"3.00E-04"_s);
  form->PermeabilityUnitMPSRadio->setChecked(true);
  form->InitPermeabilitySheet();
  EXPECT_TRUE(form->PermeabilityUnitCMPSRadio->isChecked());
  // An empty sheet keeps its heading and one blank row to type in.
  EXPECT_EQ(form->PermeabilitySheet->RowCount(), 2);
  EXPECT_TRUE(Collected(*form).Permeabilities.empty());
}

// --- other tests ---

TEST_F(SiteTestSheetTest, OtherTestNamesCompleteFromTheListFileAndResultsStayAsTyped) {
  auto form = Loaded(TBoringLogData());
  EXPECT_TRUE(OtherTestSheetHolder().SiteTests->isEmpty());  // no list file anywhere
  TAdvStringGrid* grid = form->OtherTestSheet;
  ASSERT_TRUE(Type(*form, grid, 3, 1, u"何でも"_s));
  EXPECT_EQ(grid->Cells(3, 1), u"何でも"_s);
  PutListFile(u"site_tests.dat"_s, {u"ベーン試験"_s, u"平板載荷試験"_s});
  // The list file was written after the form was built, so the sheet has to be set up again before
  // the names are known.
  form->InitOtherTestSheet();
  EXPECT_EQ(*OtherTestSheetHolder().SiteTests, (QStringList{u"ベーン試験"_s, u"平板載荷試験"_s}));
  // The test put the file in the org folder alone, so finding it in the data folder shows that the
  // set-up brought it there.
  EXPECT_TRUE(QFile::exists(FStore->GetDataFolder(u"site_tests.dat"_s)));
  // No cell editor is opened here, so the handler that fills the drop-down is called directly,
  // with the column before the row.
  grid->OnGetEditorProp(grid, 3, 1);
  EXPECT_EQ(grid->ComboItems(), *OtherTestSheetHolder().SiteTests);
  const int steps = Steps(grid);
  EXPECT_FALSE(Type(*form, grid, 1, 1, u"-1"_s));  // refused: no step
  EXPECT_EQ(grid->Cells(1, 1), QString());
  EXPECT_EQ(Steps(grid), steps);
  grid->SetRowCount(4);
  // The typed start fits one list entry and is completed to it. The name typed in the next row
  // fits none and stays as it is, so the list helps but does not restrict.
  ASSERT_TRUE(Type(*form, grid, 3, 1, u"平板"_s));
  EXPECT_EQ(grid->Cells(3, 1), u"平板載荷試験"_s);
  ASSERT_TRUE(Type(*form, grid, 3, 2, u"孔内洗浄"_s));
  ASSERT_TRUE(Type(*form, grid, 4, 2, u" 1.2 m/s  "_s));
  EXPECT_EQ(grid->Cells(4, 2), u" 1.2 m/s  "_s);
  TAlignment h = taCenter;
  TVAlignment v = vtaTop;
  // This handler takes the row before the column, unlike the editor handlers. The alignment is
  // preset to centre so that a change by the handler can be seen: column 4 turns left, column 3 is
  // left alone.
  grid->OnGetAlignment(grid, 2, 4, h, v);
  EXPECT_EQ(h, taLeftJustify);
  h = taCenter;
  grid->OnGetAlignment(grid, 2, 3, h, v);
  EXPECT_EQ(h, taCenter);
  const TBoringLogDataLists lists = Collected(*form);
  // There are three data rows, but the third is blank and gives no item.
  ASSERT_EQ(lists.SiteTests.size(), 2u);
  EXPECT_EQ(lists.SiteTests[0].TestName, u"平板載荷試験"_s);
  EXPECT_EQ(lists.SiteTests[1].TestName, u"孔内洗浄"_s);
  EXPECT_EQ(lists.SiteTests[1].TestResult, u" 1.2 m/s  "_s);
  EXPECT_TRUE(lists.SiteTests[1].UpperDepth.IsNoValue());
  EXPECT_EQ(form->GetOtherTestHint(4), u"試験結果を単位をつけて入力してください。"_s);
  EXPECT_TRUE(form->GetOtherTestHint(5).isEmpty());
}

TEST_F(SiteTestSheetTest, AViewedSheetHandsBackItsItemsAndOneEditRebuildsTheList) {
  TBoringLogData doc = GeneratedDocument();
  // An item the grid cannot show as it is: only an unedited sheet keeps it.
  doc.DataLists.SiteTests[0].UpperDepth = D(u"-1");
  auto form = Loaded(doc);
  // Leaving the page after merely looking at it must not count as an edit; otherwise the item
  // would be read back from a grid that cannot show it.
  form->OtherTestTabHide();
  EXPECT_EQ(Collected(*form).SiteTests.at(0).UpperDepth, D(u"-1"));
  TAdvStringGrid* grid = form->OtherTestSheet;
  const int steps = Steps(grid);
  // A value equal to the old text is still an accepted edit.
  ASSERT_TRUE(Type(*form, grid, 3, 2, grid->Cells(3, 2)));
  EXPECT_EQ(Steps(grid), steps + 1);
  bool modified = false;
  form->IsOtherTestModified(modified);
  EXPECT_TRUE(modified);
  const TBoringLogDataLists lists = Collected(*form);
  EXPECT_EQ(lists.SiteTests.size(), doc.DataLists.SiteTests.size());
  EXPECT_EQ(lists.SiteTests.at(0).UpperDepth.GetText(), D(u"-1").GetText());  // now read off the grid
}

// --- PS logging ---

TEST_F(SiteTestSheetTest, PSGridsShareOneStoreAndEachClearEmptiesOneList) {
  TBoringLogData doc;
  TPSWave wave;
  wave.UpperDepth = D(u"0");
  wave.Depth = D(u"4");
  wave.ExcitationMethod = u"不明"_s;
  wave.Velocity = 310;
  doc.DataLists.PWaves = {wave, wave};
  doc.DataLists.PWaves[1].Velocity = kNoValueInt;
  auto form = Loaded(doc);
  TAdvStringGrid* p = form->PWaveSheet;
  TAdvStringGrid* s = form->SWaveSheet;
  // Heading, two items and one blank row; the empty S grid has only the heading and the blank row.
  EXPECT_EQ(p->RowCount(), 1 + 2 + 1);
  EXPECT_EQ(s->RowCount(), 2);
  EXPECT_EQ(p->Cells(4, 1), u"310"_s);
  EXPECT_EQ(p->Cells(4, 2), QString());
  // An edit of the P grid: the P items come back from the grid, the S list stays empty.
  ASSERT_TRUE(Type(*form, p, 3, 1, u"不明"_s));
  EXPECT_EQ(Collected(*form).PWaves.size(), 2u);
  EXPECT_TRUE(Collected(*form).SWaves.empty());
  // A source without depths, typed in the S grid: both lists come from the grids.
  const int pSteps = Steps(p);
  const int sSteps = Steps(s);
  // A source alone is enough to make an item. Its depths and velocity are stored as unset, not as
  // zero.
  ASSERT_TRUE(Type(*form, s, 3, 1, u"板たたき"_s));
  EXPECT_EQ(Steps(p), pSteps);  // each grid its own undo history
  EXPECT_EQ(Steps(s), sSteps + 1);
  TBoringLogDataLists lists = Collected(*form);
  ASSERT_EQ(lists.PWaves.size(), 2u);
  EXPECT_EQ(lists.PWaves[0].Velocity, 310);
  EXPECT_EQ(lists.PWaves[1].Velocity, kNoValueInt);
  ASSERT_EQ(lists.SWaves.size(), 1u);
  EXPECT_TRUE(lists.SWaves[0].UpperDepth.IsNoValue());
  EXPECT_TRUE(lists.SWaves[0].Depth.IsNoValue());
  EXPECT_EQ(lists.SWaves[0].Velocity, kNoValueInt);
  // A pasted velocity that is no whole number stays unset.
  s->SetCells(4, 1, u"12.5"_s);
  form->SetPSWaveModified(true);
  EXPECT_EQ(Collected(*form).SWaves.at(0).Velocity, kNoValueInt);
  // Clearing P leaves S and the flags alone; the next commit reads both grids.
  form->SetPSWaveModified(false);
  form->ClearPWaveSheet();
  EXPECT_EQ(p->RowCount(), 2);
  EXPECT_EQ(s->Cells(3, 1), u"板たたき"_s);
  bool modified = false;
  form->IsPSWaveModified(modified);
  EXPECT_FALSE(modified);
  // The flag is off here, yet the P list comes back empty. The clear therefore has to empty the
  // stored list as well as the grid.
  lists = Collected(*form);
  EXPECT_TRUE(lists.PWaves.empty());
  EXPECT_EQ(lists.SWaves.size(), 1u);
  // Marking either grid goes through the grid pointer and ends in the one flag that both PS grids
  // share.
  form->SetSheetModified(p);
  form->IsPSWaveModified(modified);
  EXPECT_TRUE(modified);
  form->ClearSWaveSheet();
  EXPECT_TRUE(Collected(*form).SWaves.empty());
}

TEST_F(SiteTestSheetTest, PSCellsTakeTheirGridsSourcesStripesAndWholeNumberVelocity) {
  // The file must exist before the form is built, because the sources are read when the sheet is
  // set up. Only the P file is written, so the same typed character is completed in the P grid and
  // left alone in the S grid.
  PutListFile(u"quake_source_p.dat"_s, {u"板たたき"_s, u"重錘落下"_s});
  auto form = Loaded(TBoringLogData());
  EXPECT_EQ(*PSWaveSheetHolder().PSources, (QStringList{u"板たたき"_s, u"重錘落下"_s}));
  EXPECT_TRUE(PSWaveSheetHolder().SSources->isEmpty());  // no S file: typed freely
  TAdvStringGrid* p = form->PWaveSheet;
  TAdvStringGrid* s = form->SWaveSheet;
  ASSERT_TRUE(Type(*form, p, 3, 1, u"重"_s));
  EXPECT_EQ(p->Cells(3, 1), u"重錘落下"_s);
  ASSERT_TRUE(Type(*form, s, 3, 1, u"重"_s));
  EXPECT_EQ(s->Cells(3, 1), u"重"_s);
  EXPECT_FALSE(Type(*form, s, 2, 1, u"-3"_s));
  s->OnGetEditorProp(s, 3, 1);
  EXPECT_TRUE(s->ComboItems().isEmpty());
  p->OnGetEditorProp(p, 3, 1);
  EXPECT_EQ(p->ComboItems(), *PSWaveSheetHolder().PSources);
  TEditorType type = edNormal;
  p->OnGetEditorType(p, 4, 1, type);
  EXPECT_EQ(type, edPositiveNumeric);
  bool isFloat = false;
  QString format;
  p->OnGetFloatFormat(p, 4, 1, isFloat, format);
  EXPECT_TRUE(isFloat);
  EXPECT_EQ(format, u"0"_s);
  // The call before left isFloat true, so this also checks that the handler actively resets it for
  // a column without a number format.
  p->OnGetFloatFormat(p, 3, 1, isFloat, format);
  EXPECT_FALSE(isFloat);
  // Stripes as 0x00BBGGRR: 0xD0E8F0 is red 240, green 232, blue 208.
  QBrush brush;
  TGridCellFont font;
  // The row comes first in this handler, so the two calls ask for the same column in rows 2 and 1.
  p->OnGetCellColor(p, 2, 1, brush, font);
  const QBrush even = brush;
  p->OnGetCellColor(p, 1, 1, brush, font);
  EXPECT_NE(brush.color(), even.color());
  // Either row may carry the tinted stripe. The test requires that the two differ and that one of
  // them has this colour.
  EXPECT_TRUE(brush.color() == QColor(240, 232, 208) || even.color() == QColor(240, 232, 208));
  EXPECT_EQ(form->GetPSWaveHint(4), u"速度(m/秒)を整数でしてください"_s);
  EXPECT_TRUE(form->GetPSWaveHint(0).isEmpty());
}

// --- on the screen ---

class SiteTestPageShots : public SiteTestSheetTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SiteTestPageShots, PageWithDataIsShownOnTheScreen) {
  PutListFile(u"site_tests.dat"_s, {u"ベーン試験"_s, u"平板載荷試験"_s});
  // Set before the window is built, because a window opened with a file asks which tabs to show.
  // The hook answers "all" and closes the dialog if it is still open, since the test would
  // otherwise wait for a user.
  TShowTabVisibleSelectDialog::ModalHook = [](TShowTabVisibleSelectDialog& d) {
    d.SelAllButtonClick();
    if (d.isVisible()) d.done(QDialog::Rejected);
  };
  auto form = std::make_unique<TSoilEditForm>(
      QStringList{ZrTestDataPath(u"boring-xml/BOREHOLE_KIK-NET_BED10121000020005.xml"_s)});
  form->CloseHook = [] {};
  form->resize(1000, 700);
  form->show();
  // The hook is static and would otherwise answer the dialogs of later tests too.
  TShowTabVisibleSelectDialog::ModalHook = nullptr;
  // Starts from the opened sample, so the PS page shows the sample's own waves, while the
  // permeability and other tests come from the generated document.
  TBoringLogData doc = form->FCurrentData;
  const TBoringLogData generated = GeneratedDocument();
  doc.DataLists.Permeabilities = generated.DataLists.Permeabilities;
  doc.DataLists.SiteTests = generated.DataLists.SiteTests;
  form->LoadDocumentToSheets(doc);
  const std::string which = GetParam();
  const int page = form->SheetPageControls->indexOf(form->SiteTestTab);
  // FTabStates goes by page index, so the index is looked up from the tab and not written as a
  // number that a reordering would break.
  form->FTabStates.at(static_cast<std::size_t>(page)) = true;
  QWidget* sub = which == "permeability" ? form->PermeabilityTab
                 : which == "ps-wave"    ? form->PSWaveTab
                                         : form->OtherTestTab;
  for (QWidget* w : {form->SiteTestTab, sub}) w->setEnabled(true);
  // Enabling a parent does not enable a child that was disabled by its own call, so the controls
  // inside the page are switched on one by one.
  for (QWidget* w : sub->findChildren<QWidget*>()) w->setEnabled(true);
  form->SheetPageControls->setCurrentIndex(page);
  form->SiteTestPageControls->setCurrentWidget(sub);
  QApplication::processEvents();
  // A widget is visible only when its ancestors are shown as well, so both the outer and the inner
  // page have to be selected before this check.
  EXPECT_TRUE(sub->isVisible());
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  // Without the folder variable the test ends after the visibility check and writes no picture.
  if (folder.isEmpty()) return;
  form->grab().save(QDir(folder).filePath(u"stratedit-"_s + QString::fromStdString(which) + u"-sheet.png"_s));
  QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
}

INSTANTIATE_TEST_SUITE_P(SiteTestPages, SiteTestPageShots, ::testing::Values("permeability", "ps-wave", "other-test"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           // Google Test accepts only letters, digits and underscores in these
                           // names, so "ps-wave" becomes "pswave".
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
