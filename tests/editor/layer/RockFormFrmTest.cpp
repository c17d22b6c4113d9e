// The rock-form code entry on its real widgets: the two layouts by version, the code cells with
// their "auto"/"user" comments, the write-back, the name search, the reanalysis, the soil code
// builder and the user list whose saved entry the next reanalysis sees.
#include "AddSoilCodeDlg.h"
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "MasterTestSupport.h"
#include "RockFormFrm.h"
#include "Rocksoilnameanalysis.h"
#include "SelRockClassDlg.h"
#include "UserDefineListDlg.h"
#include "UserSoilCodeDlg.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"

#include <QFile>

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>
#include <vector>

namespace {

class RockFormCodes : public MasterFolders {
 protected:
  // The shipped reference file of the build beside the program.
  void SetUp() override {
    // The base class prepares the folders first, since Org() is the target of the copy.
    // QFile::copy does not overwrite, so a file already there would stay.
    MasterFolders::SetUp();
    QFile::copy(ZrTestBinDir() + u"/org/Drillsuite/RockFormData.dat"_s, Org() + u"/RockFormData.dat"_s);
  }
  // The entry form opens further dialogs from inside its hook, so the hooks of all five are
  // cleared, and that before the base class takes its folders down.
  void TearDown() override {
    TRockFormForm::ModalHook = {};
    TSelectRockClassDialog::ModalHook = {};
    TSetSoilCodeDialog::ModalHook = {};
    TUserDefineListDialog::ModalHook = {};
    TAddSoilCodeDialog::ModalHook = {};
    MasterFolders::TearDown();
  }
  static TRockSoil Layer(const QString& name, double depth) {
    TRockSoil layer;
    layer.Name = name;
    layer.Depth = TDepth(depth);
    return layer;
  }
  // Gives the rock code and its form code the same tag; the two metamorphic codes stay as a new
  // entry has them.
  static TRockClassEntry Entry(int rock, int form, int tag) {
    TRockClassEntry e;
    e.Rock = TTaggedInt(rock, tag);
    e.RockForm = TTaggedInt(form, tag);
    return e;
  }
  // The result follows the button the hook presses: true after Apply, also when nothing was
  // changed, and false after Cancel. The hook stays installed until the next Run or TearDown.
  bool Run(int version, std::vector<TRockSoil>& layers, const std::function<void(TRockFormForm&)>& hook) {
    TRockFormForm::ModalHook = hook;
    return EditRockFormCodes(version, QString(), layers, TRockFormEditSettings{});
  }
  static QString Comment(const TRockFormForm& f, int col, int row) {
    QString c;
    // The dash marks a cell without a comment, which would otherwise look like one with an empty
    // comment.
    return f.RockFormSheet->IsComment(col, row, c) ? c : u"-"_s;
  }
  // Ends an edit of the cell as the grid does: the validation, then the text.
  static bool Type(TRockFormForm& f, int col, int row, QString text) {
    bool valid = true;
    // CellText holds the text from before the edit, and the validation needs it in place before it
    // is called.
    f.GridCommon.CellText = f.RockFormSheet->Cells(col, row);
    // The validation may rewrite text, for instance completing "3 混" to "3 混在層", so the rewritten
    // text is what goes into the cell. A refused text leaves the cell as it was.
    f.RockFormSheet->OnCellValidate(f.RockFormSheet, col, row, text, valid);
    if (valid) f.RockFormSheet->SetCells(col, row, text);
    return valid;
  }
};

}  // namespace

TEST_F(RockFormCodes, VersionsChooseTheLayout) {
  struct Case {
    int version;
    int cols;
    bool enabled;
    bool buttons;
  };
  // The versions sit on both sides of the two limits: the grid is enabled from 200, and the
  // 13-column layout with its three buttons begins at 211.
  for (const Case c : {Case{199, 10, false, false}, Case{200, 10, true, false}, Case{210, 10, true, false},
                       Case{211, 13, true, true}, Case{400, 13, true, true}}) {
    SCOPED_TRACE(c.version);
    std::vector<TRockSoil> layers{Layer(u"砂"_s, 1.5)};
    EXPECT_FALSE(Run(c.version, layers, [&](TRockFormForm& f) {
      EXPECT_EQ(f.windowTitle(), u"岩石・岩相の設定"_s);
      EXPECT_EQ(f.RockFormSheet->ColCount(), c.cols);
      EXPECT_EQ(f.RockFormSheet->isEnabled(), c.enabled);
      // isVisibleTo asks whether the button would show along with the form, so the answer does not
      // depend on the form being on the screen.
      EXPECT_EQ(f.ReanalyzeButton->isVisibleTo(&f), c.buttons);
      EXPECT_EQ(f.SetSoilCodeButton->isVisibleTo(&f), c.buttons);
      EXPECT_EQ(f.UserDefineListButton->isVisibleTo(&f), c.buttons);
      // Rows 0 and 1 are headings, so layer i stands in row i + 2. The depth is shown with two
      // decimals.
      EXPECT_EQ(f.RockFormSheet->Cells(1, 2), u"1.50"_s);
      EXPECT_EQ(f.RockFormSheet->Cells(2, 2), u"砂"_s);
      EXPECT_EQ(RockGroupKindList, (QStringList{u"1 単一"_s, u"2 互層"_s, u"3 混在層"_s}));
      f.CancelButton->click();
    }));
  }
  // The same column 9 means different things in the two layouts, so its hint depends on the
  // version. Column 10 does not exist in the ten-column layout and has no hint.
  EXPECT_EQ(GetRockFormColumnHint(211, 9), u"互層・混在層の場合、2つめの岩石コードを入力してください。"_s);
  EXPECT_EQ(GetRockFormColumnHint(210, 9), u"互層の場合、2つめの分類コードを入力してください。"_s);
  EXPECT_EQ(GetRockFormColumnHint(210, 10), QString());
}

TEST_F(RockFormCodes, RockGroupCellsCommentsAndWriteBack) {
  std::vector<TRockSoil> layers{Layer(u"砂岩"_s, 1), Layer(u"砂岩泥岩互層"_s, 2), Layer(u"泥岩"_s, 3)};
  // Layer 1: kind 2 with one entry, auto codes and a code 0. Layer 2: a user code.
  TRockClassList two;
  // Kind 2 calls for two entries but only one is given, so the second group of cells starts empty
  // and Apply has to fill the list up.
  two.Kind = 2;
  TRockClassEntry e = Entry(111111111, 0, kTagAuto);
  two.AddEntry(e);
  layers[1].AddRockClassList(two);
  TRockClassList one;
  one.AddEntry(Entry(222222222, 333333333, kTagUser));
  layers[2].AddRockClassList(one);
  EXPECT_TRUE(Run(211, layers, [](TRockFormForm& f) {
    TAdvStringGrid* g = f.RockFormSheet;
    // A layer without any class list is shown as the single kind with empty codes.
    EXPECT_EQ(g->Cells(4, 2), u"1 単一"_s);
    EXPECT_EQ(g->Cells(5, 2), QString());
    EXPECT_EQ(g->Cells(4, 3), u"2 互層"_s);
    EXPECT_EQ(g->Cells(5, 3), u"111111111"_s);
    EXPECT_EQ(Comment(f, 5, 3), u"auto"_s);
    EXPECT_EQ(g->Cells(6, 3), QString());  // code 0 shows empty
    EXPECT_EQ(Comment(f, 6, 3), u"-"_s);
    EXPECT_EQ(g->Cells(9, 3), QString());
    EXPECT_EQ(Comment(f, 5, 4), u"user"_s);
    std::uint32_t color = 0;
    EXPECT_TRUE(g->CommentColor(5, 4, color));
    EXPECT_EQ(color, 0xFF0000u);
    // The same number over an auto code stays auto, another one is the user's; a stored user
    // code stays the user's; an emptied cell loses its comment.
    EXPECT_TRUE(Type(f, 5, 3, u"111111111"_s));
    EXPECT_EQ(Comment(f, 5, 3), u"auto"_s);
    EXPECT_TRUE(Type(f, 5, 3, u"111111112"_s));
    EXPECT_EQ(Comment(f, 5, 3), u"user"_s);
    // The comparison is with the code stored in the layer, not with the cell's last text. After
    // 111111112 had turned the comment to "user", typing the stored number brings "auto" back.
    EXPECT_TRUE(Type(f, 5, 3, u"111111111"_s));
    EXPECT_EQ(Comment(f, 5, 3), u"auto"_s);
    EXPECT_TRUE(Type(f, 5, 4, u"222222222"_s));
    EXPECT_EQ(Comment(f, 5, 4), u"user"_s);
    EXPECT_TRUE(Type(f, 6, 4, QString()));
    EXPECT_EQ(Comment(f, 6, 4), u"-"_s);
    // The symbol completes a typed beginning of a kind text; a two-character one is refused.
    EXPECT_TRUE(Type(f, 3, 2, u"SS"_s));
    // Free text is taken as typed; only the beginning of a kind text, as in the next call, is
    // completed.
    EXPECT_EQ(g->Cells(3, 2), u"SS"_s);
    EXPECT_TRUE(Type(f, 3, 2, u"3 混"_s));
    EXPECT_EQ(g->Cells(3, 2), u"3 混在層"_s);
    EXPECT_TRUE(Type(f, 3, 2, u"S1"_s));
    f.ApplyButton->click();
  }));
  // This layer came in without a list. Apply gives it one, of kind 1 with a single entry whose
  // empty codes carry kTagOther.
  ASSERT_EQ(layers[0].GetRockClassListCount(), 1);
  const TRockClassList* l0 = layers[0].GetRockClassList(0);
  EXPECT_EQ(l0->Kind, 1);
  ASSERT_EQ(l0->GetCount(), 1);
  EXPECT_EQ(l0->GetEntry(0)->Rock.GetTag(), kTagOther);
  EXPECT_EQ(layers[0].Symbol, u"S1"_s);
  const TRockClassList* l1 = layers[1].GetRockClassList(0);
  EXPECT_EQ(l1->Kind, 2);
  // The missing second entry has been added, with codes that have no value.
  ASSERT_EQ(l1->GetCount(), 2);
  EXPECT_EQ(l1->GetEntry(0)->Rock.GetValue(), 111111111);
  EXPECT_EQ(l1->GetEntry(0)->Rock.GetTag(), kTagAuto);
  // The form code was 0 with the auto tag. It is shown as an empty cell, and an empty cell is
  // written back as kTagOther, so the tag does not survive the round trip.
  EXPECT_EQ(l1->GetEntry(0)->RockForm.GetTag(), kTagOther);
  EXPECT_EQ(l1->GetEntry(1)->Rock.GetTag(), kTagOther);
  EXPECT_TRUE(l1->GetEntry(1)->MetamorphicRockForm.IsNoValue());
  const TRockClassList* l2 = layers[2].GetRockClassList(0);
  EXPECT_EQ(l2->GetEntry(0)->Rock.GetTag(), kTagUser);
  EXPECT_EQ(l2->GetEntry(0)->RockForm.GetTag(), kTagOther);

  // Kind 2 to 1 drops the second entry.
  EXPECT_TRUE(Run(211, layers, [](TRockFormForm& f) {
    // Only the kind cell is changed. The number of entries follows from it when Apply writes back.
    f.RockFormSheet->SetCells(4, 3, u"1 単一"_s);
    f.ApplyButton->click();
  }));
  EXPECT_EQ(layers[1].GetRockClassList(0)->Kind, 1);
  EXPECT_EQ(layers[1].GetRockClassList(0)->GetCount(), 1);
  // Cancel leaves the layers alone.
  EXPECT_FALSE(Run(211, layers, [](TRockFormForm& f) {
    f.RockFormSheet->SetCells(3, 2, u"X"_s);
    f.CancelButton->click();
  }));
  EXPECT_EQ(layers[0].Symbol, u"S1"_s);
  // No layers: no data rows, nothing written.
  std::vector<TRockSoil> none;
  EXPECT_TRUE(Run(211, none, [](TRockFormForm& f) {
    // Just the two heading rows remain.
    EXPECT_EQ(f.RockFormSheet->RowCount(), 2);
    f.ApplyButton->click();
  }));
}

TEST_F(RockFormCodes, SoilRockTypeCodesKeepTheirComment) {
  std::vector<TRockSoil> layers{Layer(u"砂"_s, 1), Layer(u"粘土"_s, 2)};
  layers[0].Division.Name[0] = u"砂"_s;
  // In this layout a code 0 is a real code, shown as 00000 with five digits. In the 13-column
  // layout a 0 leaves the cell empty.
  layers[0].Division.Code[0] = TTaggedInt(0, kTagAuto);
  layers[1].Division.Name[0] = u"粘土"_s;
  layers[1].Division.Code[0] = TTaggedInt(12345, kTagUser);
  EXPECT_TRUE(Run(210, layers, [](TRockFormForm& f) {
    TAdvStringGrid* g = f.RockFormSheet;
    EXPECT_EQ(g->Cells(6, 2), u"00000"_s);
    EXPECT_EQ(Comment(f, 6, 2), u"auto"_s);
    EXPECT_EQ(Comment(f, 6, 3), u"user"_s);
    EXPECT_TRUE(Type(f, 6, 2, u"54321"_s));
    // Here a typed code keeps its "auto" comment, unlike in the 13-column layout where another
    // number becomes the user's. The write-back below therefore has the new value 54321 with the
    // old tag.
    EXPECT_EQ(Comment(f, 6, 2), u"auto"_s);
    // The names complete from the kind texts.
    EXPECT_TRUE(Type(f, 4, 2, u"2 互"_s));
    EXPECT_EQ(g->Cells(4, 2), u"2 互層"_s);
    f.ApplyButton->click();
  }));
  EXPECT_EQ(layers[0].Division.Code[0].GetValue(), 54321);
  EXPECT_EQ(layers[0].Division.Code[0].GetTag(), kTagAuto);
  EXPECT_EQ(layers[1].Division.Code[0].GetValue(), 12345);
  EXPECT_EQ(layers[1].Division.Code[0].GetTag(), kTagUser);
  // The second group was left empty, so its code has no value rather than 0.
  EXPECT_TRUE(layers[1].Division.Code[1].IsNoValue());
}

TEST_F(RockFormCodes, SearchRoutesTheCodeToItsColumn) {
  TZrMessageRecorder messages(ZrMsgOk);
  std::vector<TRockFormHit> hits;
  // The hits are fetched separately so that the test knows which code to expect; the first one is
  // read below and must exist.
  ASSERT_TRUE(FindRockFormHits(u"砂岩"_s, hits));
  ASSERT_FALSE(hits.empty());
  std::vector<TRockSoil> layers{Layer(u"砂岩"_s, 1)};
  EXPECT_FALSE(Run(211, layers, [&](TRockFormForm& f) {
    TAdvStringGrid* g = f.RockFormSheet;
    int chooserLines = -1;
    // OK is pressed without choosing a line, so the chooser's initial line counts, expected to be
    // the first hit. The count stays -1 if the chooser does not open.
    TSelectRockClassDialog::ModalHook = [&](TSelectRockClassDialog& d) {
      chooserLines = d.SelectCodeList->count();
      d.OkButton->click();
    };
    // Column 10 belongs to the second group, columns 9 to 12, so the code found has to land in
    // that group.
    g->SetColRow(10, 2);
    f.FindEdit->setText(u"砂岩"_s);
    f.FindButton->click();
    const TRockFormHit& first = hits[0];
    if (hits.size() > 1) {
      EXPECT_GE(chooserLines, 1);
    }
    // The column follows the kind of the hit and not the current cell: 4 + Kind is the place in
    // the first group, and 4 more leads to the second. Kind 1 gives 9, although column 10 is
    // current.
    const int target = 4 + first.Kind + 4;
    EXPECT_EQ(g->Cells(target, 2).toInt(), first.Code);
    EXPECT_EQ(Comment(f, target, 2), u"user"_s);
    // Cancelled chooser or nothing found: no change.
    const QString before = g->Cells(5, 2);
    // The current cell moves to the first group, where a search without a hit must leave column 5
    // unchanged.
    g->SetColRow(6, 2);
    f.FindEdit->setText(u"存在しない名前ＺＺ"_s);
    f.FindButton->click();
    EXPECT_EQ(messages.Texts().value(0), u"\"存在しない名前ＺＺ\"は見つかりませんでした"_s);
    EXPECT_EQ(g->Cells(5, 2), before);
    f.CancelButton->click();
  }));
}

TEST_F(RockFormCodes, SoilRockTypeSearchFillsTheGroupOfTheColumn) {
  TRockSoilDivision division;
  ASSERT_TRUE(FindRockSoilDivision(u"砂"_s, division));
  std::vector<TRockSoil> layers{Layer(u"砂"_s, 1)};
  EXPECT_FALSE(Run(210, layers, [&](TRockFormForm& f) {
    TAdvStringGrid* g = f.RockFormSheet;
    // Column 9 is the code of the second group, whose name and symbol stand in columns 7 and 8.
    // One search fills all three.
    g->SetColRow(9, 2);
    f.FindEdit->setText(u"砂"_s);
    f.FindButton->click();
    EXPECT_EQ(g->Cells(7, 2), division.Name[0]);
    EXPECT_EQ(g->Cells(8, 2), division.Symbol[0]);
    EXPECT_EQ(Comment(f, 9, 2), u"user"_s);
    f.CancelButton->click();
  }));
}

TEST_F(RockFormCodes, ReanalysisAndTheSoilCodeBuilder) {
  std::vector<TRockSoil> layers{Layer(u"砂岩"_s, 1), Layer(QString(), 2), Layer(u"砂混じりシルト"_s, 3)};
  TRockClassList kept;
  // A user code on the layer without a name, to show that a confirmed reanalysis empties even
  // that.
  kept.AddEntry(Entry(123456789, 0, kTagUser));
  layers[1].AddRockClassList(kept);
  TZrMessageRecorder messages(ZrMsgNo);
  EXPECT_TRUE(Run(211, layers, [&](TRockFormForm& f) {
    TAdvStringGrid* g = f.RockFormSheet;
    const QString before = g->Cells(5, 3);
    f.ReanalyzeButton->click();
    // With the answer No the question is asked, but the grid stays as it was.
    EXPECT_EQ(messages.Count(), 1);
    EXPECT_EQ(g->Cells(5, 3), before);
    messages.SetAnswer(ZrMsgYes);
    // A leftover in the second group; the reanalysis must clear it, not just fill the first group.
    g->SetCells(9, 2, u"1"_s);
    f.ReanalyzeButton->click();
    EXPECT_FALSE(g->Cells(5, 2).isEmpty());
    EXPECT_EQ(Comment(f, 5, 2), u"auto"_s);
    EXPECT_EQ(g->Cells(9, 2), QString());
    // An empty name cannot be analysed: single kind, eight empty codes, the layer kept.
    EXPECT_EQ(g->Cells(4, 3), u"1 単一"_s);
    for (int c = 5; c <= 12; ++c) EXPECT_EQ(g->Cells(c, 3), QString()) << c;
    // The builder on the current cell: cancelled nothing, confirmed the code, comment kept.
    g->SetColRow(5, 4);
    // Code and comment are set by hand, so the builder part does not depend on what the reanalysis
    // made of this name.
    g->SetCells(5, 4, u"532110002"_s);
    g->AddComment(5, 4, u"auto"_s, 0x808080);
    TSetSoilCodeDialog::ModalHook = [](TSetSoilCodeDialog& d) { d.CancelButton->click(); };
    f.SetSoilCodeButton->click();
    EXPECT_EQ(g->Cells(5, 4), u"532110002"_s);
    QString name;
    TSetSoilCodeDialog::ModalHook = [&](TSetSoilCodeDialog& d) {
      name = d.SoilNameEdit->text();
      d.OkButton->click();
    };
    // OK without a change builds the same number again from the dialog's choices. Because the code
    // is equal, the comment stays "auto".
    f.SetSoilCodeButton->click();
    EXPECT_EQ(name, u"砂混じりシルト"_s);
    EXPECT_EQ(g->Cells(5, 4), u"532110002"_s);
    EXPECT_EQ(Comment(f, 5, 4), u"auto"_s);
    f.ApplyButton->click();
  }));
  // The layer keeps its one class list even though all its codes were emptied.
  ASSERT_EQ(layers[1].GetRockClassListCount(), 1);
  EXPECT_EQ(layers[0].GetRockClassList(0)->GetEntry(0)->Rock.GetTag(), kTagAuto);
}

TEST_F(RockFormCodes, ASavedUserEntryServesTheNextReanalysis) {
  TZrMessageRecorder messages(ZrMsgYes);
  std::vector<TRockSoil> layers{Layer(u"夢幻岩"_s, 1)};
  EXPECT_FALSE(Run(211, layers, [&](TRockFormForm& f) {
    TUserDefineListDialog::ModalHook = [](TUserDefineListDialog& d) {
      // The inner hook has to be in place before AddButton is pressed, because that click opens
      // the add dialog and returns only after it has closed.
      TAddSoilCodeDialog::ModalHook = [](TAddSoilCodeDialog& e) {
        e.TextEdit->setText(u"夢幻岩"_s);
        // Setting the text from code does not leave the field, so the exit handlers are called by
        // hand, each right after its own field.
        e.TextEditExit();
        e.CodeEdit->setText(u"123456789"_s);
        e.CodeEditExit();
        e.TypeButtons->button(0)->setChecked(true);
        e.OkButton->click();
      };
      d.AddButton->click();
      d.OkButton->click();
    };
    f.UserDefineListButton->click();
    // The recorder answers Yes to the reanalysis. The name has now been saved with 123456789, and
    // that code must appear in the first code cell.
    f.ReanalyzeButton->click();
    EXPECT_EQ(f.RockFormSheet->Cells(5, 2), u"123456789"_s);
    if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
      f.RockFormSheet->SetColRow(5, 2);
      QApplication::processEvents();
      f.grab().save(shots + u"/layer-rock-form-codes.png"_s);
      QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
    }
    f.CancelButton->click();
  }));
}

TEST_F(RockFormCodes, ARealDocumentKeepsItsCodesAndTheBuilderDecodesOne) {
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s), doc, false));
  ASSERT_FALSE(doc.DataLists.RockSoils.empty());
  // Works on a copy, so the document keeps the original codes for the comparison at the end.
  std::vector<TRockSoil> layers = doc.DataLists.RockSoils;
  int builderRow = -1;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const TRockClassList* list = static_cast<const TRockSoil&>(layers[i]).GetRockClassList(0);
    // The two heading rows are added to the layer index. The loop does not stop at a hit, so with
    // several layers of this code the last one is used.
    if (list && list->GetCount() > 0 && list->GetEntry(0)->Rock.GetValue() == 532110002) builderRow = static_cast<int>(i) + 2;
  }
  QStringList shown;
  EXPECT_TRUE(Run(400, layers, [&](TRockFormForm& f) {
    if (builderRow < 0) {
      // ADD_FAILURE does not leave the hook, so the form is still closed through Apply when no
      // such layer exists.
      ADD_FAILURE() << "no layer of code 532110002";
    } else {
      f.RockFormSheet->SetColRow(5, builderRow);
      TSetSoilCodeDialog::ModalHook = [&](TSetSoilCodeDialog& d) {
        // An ItemIndex below 0 means that nothing is chosen in the group, so only real choices are
        // collected. The buttons of MajGroup are found as its child widgets.
        for (const TSoilRadioGroup* g : {d.Class1Radio, d.Class2Radio, d.Class3Radio, d.Class4Radio, d.SitGroup})
          if (g->ItemIndex() >= 0) shown << g->Items().at(g->ItemIndex());
        for (QRadioButton* r : d.MajGroup->findChildren<QRadioButton*>())
          if (r->isChecked()) shown << r->text();
        d.CancelButton->click();
      };
      f.SetSoilCodeButton->click();
    }
    // Nothing was edited, so whatever differs below would come from loading the grid and writing
    // it back.
    f.ApplyButton->click();
  }));
  EXPECT_TRUE(shown.contains(u"粘性土"_s)) << shown.join(u',').toStdString();
  EXPECT_TRUE(shown.contains(u"シルト"_s)) << shown.join(u',').toStdString();
  EXPECT_TRUE(shown.contains(u"砂混じり"_s)) << shown.join(u',').toStdString();
  ASSERT_EQ(layers.size(), doc.DataLists.RockSoils.size());
  for (std::size_t i = 0; i < layers.size(); ++i) {
    SCOPED_TRACE(i);
    const TRockClassList* a = static_cast<const TRockSoil&>(doc.DataLists.RockSoils[i]).GetRockClassList(0);
    const TRockClassList* b = static_cast<const TRockSoil&>(layers[i]).GetRockClassList(0);
    // After Apply each layer has a class list, also one that came without; for those there is
    // nothing to compare.
    ASSERT_TRUE(b);
    if (!a) continue;
    EXPECT_EQ(b->Kind, a->Kind);
    // The write-back may add an entry to fill up the kind, so only entries present on both sides
    // are compared, and by value without their tags.
    for (int e = 0; e < a->GetCount() && e < b->GetCount(); ++e) {
      EXPECT_EQ(b->GetEntry(e)->Rock.GetValue(), a->GetEntry(e)->Rock.GetValue());
      EXPECT_EQ(b->GetEntry(e)->RockForm.GetValue(), a->GetEntry(e)->RockForm.GetValue());
      EXPECT_EQ(b->GetEntry(e)->MetamorphicRock.GetValue(), a->GetEntry(e)->MetamorphicRock.GetValue());
      EXPECT_EQ(b->GetEntry(e)->MetamorphicRockForm.GetValue(), a->GetEntry(e)->MetamorphicRockForm.GetValue());
    }
  }
}
