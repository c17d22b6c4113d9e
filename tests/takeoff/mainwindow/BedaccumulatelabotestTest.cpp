// The laboratory-test sheet of Stratsum's main window: the tests of every sampling in order, the
// formal names written at once (with the question for a data name other borings share), the
// definition dialog and the particle-size split reaching the summary and the drawing.
#include "Accumulatedata.h"
#include "Accumulatesumsheet.h"
#include "Bedaccumulatemain_labotest.h"
#include "Drawaccumulate.h"
#include "Labotestsettingdlg.h"
#include "Particlesizetestsplitdlg.h"
#include "TakeoffSheetTestSupport.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;
using stratsum::TBedAccumulateForm;

namespace {

// The same text fills UpperDepth and Depth, and fromLatin1 means the depth must be plain ASCII
// such as "1". The tests come in by value and are moved on, so callers can pass a braced list.
TAccumulateSampling Sample(const char* upper, std::vector<TAccumulateSampleTest> tests, bool record = true) {
  TAccumulateSampling s;
  s.UpperDepth = TDepth(QString::fromLatin1(upper));
  s.Depth = TDepth(QString::fromLatin1(upper));
  s.record = record;
  s.tests = std::move(tests);
  return s;
}

// Flattens the tests of all samplings into one list in the order the sheet shows them. Entry i
// therefore belongs to grid row i + 1, row 0 being the heading; typing in row 2 changes entry 1.
QStringList FormalNames(const TAccumulateData& data) {
  QStringList names;
  for (const TAccumulateSampling& s : data.samplings)
    for (const TAccumulateSampleTest& t : s.tests) names.append(t.test);
  return names;
}

using LaboTestSheetTest = TakeoffSheetTest;

TEST_F(LaboTestSheetTest, TestsOfEverySamplingShowInSamplingOrder) {
  TBedAccumulateForm& form = Start();
  TAdvStringGrid* g = form.LaboTestSheet;
  // The first sampling has record set to false, yet its tests are expected in the sheet: the flag
  // does not filter rows here. Its second test has no formal name and must keep a row with an
  // empty cell.
  form.CurrentData->samplings = {Sample("1", {{u"w"_s, u"A"_s}, {u"ρs"_s, QString()}}, false),
                                 Sample("2", {{u"粒度"_s, u"B"_s}, {u"qu"_s, u"C"_s}})};
  form.ShowBoring();
  EXPECT_EQ(Column(g, 1), (QStringList{u"w"_s, u"ρs"_s, u"粒度"_s, u"qu"_s}));
  EXPECT_EQ(Column(g, 2), (QStringList{u"A"_s, QString(), u"B"_s, u"C"_s}));
  // Only the formal name in column 2 is picked from a list; the data name in column 1 cannot be
  // edited.
  EXPECT_EQ(g->EditorTypeOf(2, 1), edComboList);
  EXPECT_EQ(g->EditorTypeOf(1, 1), edNone);

  // No tests, and no boring: one empty row; typing into it is refused.
  form.CurrentData->samplings = {Sample("1", {})};
  form.ShowBoring();
  // Two rows are the heading and one blank row, so the grid keeps a body row even with nothing to
  // list.
  ASSERT_EQ(g->RowCount(), 2);
  // A widget on a hidden tab page cannot receive the keyboard, so the page is brought forward
  // before anything is typed.
  form.TestsPageControl->setCurrentWidget(form.LaboTestTab);
  Type(g, 2, 1, form.SettingData.labo_test_store.Definitions.at(0).FullName);
  EXPECT_EQ(g->Cells(2, 1), QString());
  EXPECT_FALSE(form.Modified);
  stratsum::ShowLaboTestSheet(form, nullptr);
  EXPECT_EQ(g->RowCount(), 2);
}

TEST_F(LaboTestSheetTest, FormalNamesAreWrittenAtOnceAndSharedNamesAsked) {
  TBedAccumulateForm& form = Start();
  TAdvStringGrid* g = form.LaboTestSheet;
  const QString formal = form.SettingData.labo_test_store.Definitions.at(1).FullName;
  TAccumulateData& other = form.SettingData.datas[1];
  other.samplings = {Sample("4", {{u"w"_s, u"old"_s}})};
  // Each case writes into both borings, so this puts them back: rows 1 and 3 hold "w", row 2 holds
  // a name only this boring has, and the other boring has one "w". Modified is cleared after the
  // refill so that a later check sees only the edit itself.
  const auto prepare = [&] {
    form.CurrentData->samplings = {Sample("1", {{u"w"_s, u"old"_s}, {u"独自"_s, u"old"_s}}),
                                   Sample("2", {{u"w"_s, u"old"_s}})};
    other.samplings = {Sample("4", {{u"w"_s, u"old"_s}})};
    form.ShowBoring();
    form.Modified = false;
    form.TestsPageControl->setCurrentWidget(form.LaboTestTab);
  };

  // A data name of this boring alone: written without a question.
  prepare();
  Type(g, 2, 2, formal);
  EXPECT_TRUE(FMessages.Texts().isEmpty());
  EXPECT_EQ(FormalNames(*form.CurrentData), (QStringList{u"old"_s, formal, u"old"_s}));
  EXPECT_TRUE(form.Modified);

  // Shared with Br.5, answered No: only the edited row, not the same name above it.
  prepare();
  // The answer has to be in place before typing, because the question comes up while the edit is
  // being taken over.
  FMessages.SetAnswer(ZrMsgNo);
  Type(g, 2, 3, formal);
  EXPECT_EQ(FMessages.Texts(), QStringList{u"同名の試験名も同じ正式名称にしますか?"_s});
  EXPECT_EQ(FormalNames(*form.CurrentData), (QStringList{u"old"_s, u"old"_s, formal}));
  EXPECT_EQ(FormalNames(other), QStringList{u"old"_s});

  // Answered Yes: every test of the name in every boring, and the sheet refilled.
  prepare();
  FMessages.SetAnswer(ZrMsgYes);
  Type(g, 2, 3, formal);
  // Row 3 was edited, and row 1 follows because it has the same data name "w". Row 2 has another
  // data name and keeps "old".
  EXPECT_EQ(FormalNames(*form.CurrentData), (QStringList{formal, u"old"_s, formal}));
  EXPECT_EQ(FormalNames(other), QStringList{formal});
  EXPECT_EQ(Column(g, 2), (QStringList{formal, u"old"_s, formal}));
  // Undo restores the cells only.
  g->setFocus();
  form.BedAccumulateEditUndo->trigger();
  // After the undo the sheet and the record differ: row 3 shows "old" again while the last test of
  // the record still has the formal name.
  EXPECT_EQ(g->Cells(2, 3), u"old"_s);
  EXPECT_EQ(FormalNames(*form.CurrentData).last(), formal);

  // Selecting a cell and leaving it unchanged writes nothing.
  prepare();
  FMessages.Clear();
  g->setFocus();
  g->SetColRow(2, 1);
  // Opening and closing the editor with the text untouched, then moving to another row, must not
  // count as an edit.
  g->SetEditMode(true);
  g->HideInplaceEdit();
  g->SetColRow(2, 2);
  EXPECT_EQ(FormalNames(*form.CurrentData), QStringList(3, u"old"_s));
  EXPECT_FALSE(form.Modified);
  EXPECT_TRUE(FMessages.Texts().isEmpty());

  // The helpers on their own: positions count every test of the boring.
  stratsum::SetLaboTestFormalName(*form.CurrentData, 2, u"w"_s, u"X"_s);
  // Positions start at 0 and run on across samplings: 2 is the only test of the second sampling, 1
  // is the second test of the first. The name passed must match the test at that position, or
  // nothing is written.
  stratsum::SetLaboTestFormalName(*form.CurrentData, 1, u"w"_s, u"Y"_s);  // the test there is not "w"
  EXPECT_EQ(FormalNames(*form.CurrentData), (QStringList{u"old"_s, u"old"_s, u"X"_s}));
  EXPECT_TRUE(stratsum::IsLaboTestNameUsedElsewhere(form, u"w"_s));
  EXPECT_FALSE(stratsum::IsLaboTestNameUsedElsewhere(form, u"独自"_s));
  // Blanks and tabs go from the ends, but the full-width space U+3000 stays.
  EXPECT_EQ(stratsum::TrimLaboTestText(u" \t名\u3000 "_s), u"名\u3000"_s);
}

TEST_F(LaboTestSheetTest, DefinitionDialogRefillsTheChoicesWhenApplied) {
  TBedAccumulateForm& form = Start();
  const std::size_t before = form.SettingData.labo_test_store.Definitions.size();
  // The hook acts as the user of the modal dialog, so click() on the button that opens it returns
  // with the dialog already answered.
  TLaboTestSettingDialog::ModalHook = [](TLaboTestSettingDialog& d) { d.CancelButton->click(); };
  form.AddLaboTestButton->click();
  EXPECT_FALSE(form.Modified);
  TLaboTestSettingDialog::ModalHook = [](TLaboTestSettingDialog& d) {
    d.Definitions.Definitions.push_back({u"新しい試験"_s, u"新"_s, u"新"_s});
    d.ApplyButton->click();
  };
  form.AddLaboTestButton->click();
  TLaboTestSettingDialog::ModalHook = nullptr;
  EXPECT_EQ(form.SettingData.labo_test_store.Definitions.size(), before + 1);
  EXPECT_TRUE(form.Modified);
  EXPECT_TRUE(form.LaboTestSheet->property("LaboTestChoices").toStringList().contains(u"新しい試験"_s));
}

TEST_F(LaboTestSheetTest, ParticleSizeSplitReachesTheSummaryAndTheDrawing) {
  // No current boring: the button does nothing.
  {
    TBedAccumulateForm& empty = Start(false);
    int shown = 0;
    // This hook refers to a counter that ends with the block. It is replaced below before the
    // button is clicked again.
    TParticleSizeTestSplitDialog::ModalHook = [&](TParticleSizeTestSplitDialog&) { ++shown; };
    empty.ParticleSizeSplitButton->click();
    EXPECT_EQ(shown, 0);
  }
  TBedAccumulateForm& form = Start();
  const QString grain = QString::fromUtf16(kParticleSizeTestName);
  // The test starts with its particle-size type undecided. Ticking sedimentation and sieve for all
  // rows must turn it into the combined type.
  form.CurrentData->samplings[0].tests = {{u"粒度"_s, grain, kParticleSizeIndiscriminate}};
  form.ShowBoring();
  TParticleSizeTestSplitDialog::ModalHook = [](TParticleSizeTestSplitDialog& d) {
    d.CheckAllSedimentationButton->click();
    d.CheckAllSieveButton->click();
    d.OkButton->click();
  };
  form.ParticleSizeSplitButton->click();
  TParticleSizeTestSplitDialog::ModalHook = nullptr;
  EXPECT_EQ(form.CurrentData->samplings[0].tests[0].particle_size_test_type, kParticleSizeTogether);
  EXPECT_TRUE(form.Modified);

  QStringList headers;
  SetAccumulateSumHook([&](TAccumulateSumForm& f) {
    const TAdvStringGrid* t = f.LaboTestSumSheet;
    // The column titles are read from row 1, and they are copied out before the form closes
    // because its grid is not used afterwards.
    for (int c = 0; c < t->ColCount(); ++c) headers.append(t->Cells(c, 1));
    f.close();
  });
  form.moSheet->trigger();
  SetAccumulateSumHook(nullptr);
  EXPECT_TRUE(headers.join(u'|').contains(u"(沈降)"_s)) << headers.join(u'|').toStdString();
  EXPECT_TRUE(headers.join(u'|').contains(u"(フルイ)"_s)) << headers.join(u'|').toStdString();

  form.SettingData.show_labo_test = true;
  auto recorder = std::make_unique<TZrDrawRecorder>();
  // The recorder is about to be moved into the drawing, so a plain pointer is kept to read it; it
  // is valid only as long as the drawing lives.
  TZrDrawRecorder* calls = recorder.get();
  TDrawAccumulate drawing(std::make_unique<TZrDrawIF>(std::move(recorder), 1));
  drawing.Setup(&form.SettingData, nullptr);
  // Drops what Setup recorded, so the search below sees only the calls made by Draw.
  calls->Clear();
  ASSERT_TRUE(drawing.Draw(0, 1));
  EXPECT_TRUE(calls->CallTexts().join(u'\n').contains(u"・フルイ)"_s)) << calls->CallTexts().filter(u"Fit"_s).join(u'\n').toStdString();
}

}  // namespace
