// Editing the layer sheet on the real main window: editors, banding and grey defaults, hints,
// the typed names and articles, the cell checks with their number shortcuts and the underline
// check, the side list, the fold button, the rock-form button and the table menus.
#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "ColorSelectorSettingDlg.h"
#include "DensityConsistencyTextDlg.h"
#include "ExtTableEditFrm.h"
#include "RockFormFrm.h"
#include "RockSoilCodeSelectorSettingDlg.h"
#include "Shelldialogs.h"
#include "Soileditfrm.h"
#include "Soileditfrm_rocksoil_undo.h"
#include "Soileditfrm_rocksoilsheet.h"
#include "TableEditFrm.h"
#include "Varenbasiclogsetting.h"
#include "Varenselectsubsheet.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrundoredo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// Declared at global scope because inside the unnamed namespace the name would mean a separate
// function with internal linkage, which nothing defines.
QString NormalizeLineBreaks(const QString& text);

namespace {

// Sets depth and name and leaves the rest at its defaults, so the layer has no rock-class list
// until the sheet works one out from the name.
TRockSoil Layer(double depth, const QString& name) {
  TRockSoil layer;
  layer.Depth = TDepth(depth);
  layer.Name = name;
  return layer;
}

// One key press per character (the test library's key clicks take ASCII only).
void TypeText(QWidget* widget, const QString& text) {
  // The character travels as the event's text under Key_unknown. sendEvent delivers at once, so
  // the editor has taken the whole text when this returns.
  for (const QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &release);
  }
}

// Builds a real window over a temporary program folder with all eighteen column kinds switched on.
// Most tests call the window's handlers directly, in the order the grid would: select a cell,
// validate, then write. Those that depend on painting, focus or layout call Show first.
class RockSoilEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first, so whatever the store, the sheet objects and the window look up in the program
    // folder is taken from the temporary home.
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    FObjects = std::make_unique<TRockSoilSheetObjects>();
    FForm = std::make_unique<TSoilEditForm>();
    FForm->FSetting.target_version = 400;
    FForm->FSetting.log_type = 8;
    TSoilEditColumns c;
    for (bool* flag : {&c.depth, &c.rock_name, &c.enh_depth, &c.eng_class, &c.color, &c.weather, &c.altaration,
                       &c.crush, &c.hard_sediment, &c.core_shape, &c.crack_state, &c.dencity, &c.consistency,
                       &c.rock_class, &c.observed_article, &c.observed_upper_depth, &c.observed_lower_depth,
                       &c.observed_line})
      *flag = true;
    c.force_show_inputed_column = false;
    c.show_command_panel = true;
    // With all flags on, Col finds a column for each of the kinds 1 to 18. With a flag off, a test
    // for that kind would get -1.
    FForm->FSetting.soil_edit_columns = c;
    // The error list is shared by the whole process, so entries from an earlier test have to go.
    ClearErrors();
  }
  void TearDown() override {
    // The hooks are static and outlive a test. One left set by a test that stopped early would run
    // in the next test, and some of them hold references to locals that are gone by then.
    TFirstSelectDialog::ModalHook = nullptr;
    TRockFormForm::ModalHook = nullptr;
    TTableEditsForm::ModalHook = nullptr;
    TExtraTableEditForm::ModalHook = nullptr;
    TRockSoilCodeSelectorSettingDialog::ModalHook = nullptr;
    TColorSelectorSettingDialog::ModalHook = nullptr;
    TDensityconsistencyTextDialog::ModalHook = nullptr;
    // Taken down in the reverse of the order in SetUp, the window first, and the program folder is
    // reset once nothing built on it is left.
    FForm.reset();
    FObjects.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  TSoilEditForm& F() { return *FForm; }
  TAdvStringGrid* Grid() { return FForm->RockSoilEditSheet; }
  // The position in RockSoilColumnKinds is the grid column itself, with no offset. A kind that is
  // not shown gives -1, which must not be passed on to the grid.
  int Col(int kind) const {
    const std::vector<int>& kinds = FForm->RockSoilColumnKinds;
    const auto found = std::find(kinds.begin(), kinds.end(), kind);
    return found == kinds.end() ? -1 : static_cast<int>(found - kinds.begin());
  }
  // A failed load ends this helper but not the test that called it, because the assertion returns
  // from the current function alone.
  void Load(const std::vector<TRockSoil>& layers) {
    TBoringLogDataLists lists;
    lists.RockSoils = layers;
    ASSERT_TRUE(F().LoadRockSoilSheet(lists));
    // The loaded state becomes a recorded step, so the first change a test makes has something to
    // be undone to.
    F().RecordRockSoilUndo();
  }
  // Writes straight into the cells, past the checks, the undo steps and the layer memos. The grid
  // grows so that an empty row stays below the written one: for row 3 it gets at least five rows.
  void Put(int row, std::initializer_list<std::pair<int, QString>> cells) {
    if (Grid()->RowCount() <= row + 1) Grid()->SetRowCount(row + 2);
    for (const auto& [kind, text] : cells) Grid()->SetCells(Col(kind), row, text);
  }
  // Validates a typed text as the grid does after the cell was selected.
  bool Type(int kind, int row, QString& text) {
    // The text is passed by reference because the check rewrites it: " 12.3 " comes back as
    // "12.30", and a refused depth comes back as the text the cell held at selection.
    const int col = Col(kind);
    // An impossible column, so that the cell selected next cannot count as the current one when
    // two calls in a row use the same cell.
    F().FGridCommon.CurCol = -1;
    F().FGridCommon.SelectCell(Grid(), col, row);
    bool valid = true;
    F().RockSoilEditSheetCellValidate(Grid(), col, row, text, valid);
    // The grid is not involved in this call, so the accepted text has to be stored here. A refused
    // one leaves the cell as it was.
    if (valid) Grid()->SetCells(col, row, text);
    return valid;
  }

  // Declared before the objects that use the folder, so it is built first and destroyed last.
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TRockSoilSheetObjects> FObjects;
  std::unique_ptr<TSoilEditForm> FForm;
  // Shows the window without its start dialog.
  void Show(int width, int height) {
    // The start dialog would hold up show() in its own event loop. The hook rejects it as soon as
    // it opens.
    TFirstSelectDialog::ModalHook = [](TFirstSelectDialog& d) { d.reject(); };
    FForm->CloseHook = [] {};
    FForm->resize(width, height);
    FForm->show();
    // Lets the pending layout and paint events run, so that sizes and cell rectangles read
    // afterwards are those of a shown window.
    QApplication::processEvents();
  }

  // Answers each message with No and keeps its text, so tests compare messages instead of waiting
  // at a dialog.
  TZrMessageRecorder Messages{ZrMsgNo};
  // Twelve colour names for the selector (the test home has no colour file).
  void SetColours() {
    // Twelve is two more than the ten that the colour drop-down takes, so the cut between the two
    // lists can be seen.
    QStringList colours;
    for (int i = 1; i <= 12; ++i) colours << u"色"_s + QString::number(i) + u"番"_s;
    FObjects->ReferSubSheet.SetColorList(&colours);
  }
};

// --- names and articles ---

TEST_F(RockSoilEditingTest, TypedNamesResolvePaletteCodesAndKeepSuffixes) {
  Load({});
  struct TCase {
    QString Typed;
    bool Valid;
    QString Result;
  };
  // Three groups of cases. Codes turn into names joined by "・", whichever of the three commas
  // separates them, and a suffix such as 互層 stays on. Full-width brackets, the ASCII dot and the
  // half-width dot are normalised. A refused text is replaced by the previous name.
  const TCase cases[] = {
      {u""_s, true, u""_s},
      {u"CM-CL"_s, true, u"CM-CL"_s},
      {u"CH"_s, true, u"CH"_s},
      {u"CM.CL"_s, true, u"CM・CL"_s},
      {u"900,916"_s, true, u"表土・泥炭"_s},
      {u"900，916"_s, true, u"表土・泥炭"_s},
      {u"900、916"_s, true, u"表土・泥炭"_s},
      {u"900,916互層"_s, true, u"表土・泥炭互層"_s},
      {u"900,916混在岩"_s, true, u"表土・泥炭混在岩"_s},
      {u"900,916混在岩互層"_s, true, u"表土・泥炭混在岩互層"_s},
      {u"900混在層"_s, true, u"表土混在層"_s},
      {u"砂・礫・（粘土）互層"_s, true, u"砂・礫・(粘土)互層"_s},
      {u"（砂）･礫"_s, true, u"(砂)・礫"_s},
      {u"917"_s, false, u"前の名"_s},
      {u"12,900"_s, false, u"前の名"_s},
      {u"砂、"_s, true, u"砂、"_s},
      {u"、砂"_s, false, u"前の名"_s},
      {u"互層"_s, true, u"互層"_s},
      {u"900,917"_s, true, u"900,917"_s},
  };
  for (const TCase& c : cases) {
    // 917 alone and "12,900" are refused, yet "900,917" passes and stays exactly as typed. A
    // change to the code lookup has to keep these outcomes apart.
    SCOPED_TRACE(c.Typed.toStdString());
    QString name = c.Typed;
    // The second argument is the name from before the edit, which the function puts into the first
    // one when it refuses.
    EXPECT_EQ(F().NormalizeRockSoilName(name, u"前の名"_s), c.Valid);
    EXPECT_EQ(name, c.Result);
  }
  // A lone line feed gains its carriage return, an existing pair is not doubled, and a carriage
  // return without a line feed is dropped, so "a\rb" becomes "ab".
  const std::pair<QString, QString> breaks[] = {{u"a\nb"_s, u"a\r\nb"_s},
                                                {u"a\r\nb"_s, u"a\r\nb"_s},
                                                {u"a\r\n\r\nb"_s, u"a\r\n\r\nb"_s},
                                                {u"a\rb"_s, u"ab"_s}};
  for (const auto& [typed, stored] : breaks) EXPECT_EQ(NormalizeLineBreaks(typed), stored);
}

// --- the cell checks ---

TEST_F(RockSoilEditingTest, CellChecksByKindWithNumberShortcuts) {
  Load({Layer(2, u"砂"_s), Layer(5, u"粘土"_s)});
  // The table of cases reads the second item, so the list has to hold at least two before the
  // table is built.
  ASSERT_GE(FObjects->WeatherSymbolList->size(), 2);
  const QStringList& weather = *FObjects->WeatherSymbolList;
  const QStringList& density = *FObjects->DensityNameList;
  // The shortcuts for kind 12 are tied to this length: 1 takes the first item and 9 the last,
  // while 6 is refused although there are six items.
  ASSERT_EQ(density.size(), 6);
  struct TCase {
    int Kind;
    QString Typed;
    bool Valid;
    QString Result;
  };
  // Line breaks vanish in kinds 2 and 4 and become CR LF in kind 15. In kind 6 a number picks by
  // position counted from 1, 0 empties the cell, and one past the end is refused with the text
  // left as typed. The full-width ３ is no shortcut and stays a text.
  const TCase cases[] = {
      {1, u" 12.3 "_s, true, u"12.30"_s},
      {1, u"-1"_s, false, u"2.00"_s},
      {2, u"砂\n礫"_s, true, u"砂礫"_s},
      {4, u"S\r\nM"_s, true, u"SM"_s},
      {15, u"一行目\n二行目"_s, true, u"一行目\r\n二行目"_s},
      {6, u"0"_s, true, u""_s},
      {6, u"1"_s, true, u"-"_s},
      {6, u"2"_s, true, weather[1]},
      {6, QString::number(weather.size() + 1), false, QString::number(weather.size() + 1)},
      {6, u"３"_s, true, u"３"_s},
      {12, u"6"_s, false, u"6"_s},
      {12, u"9"_s, true, density.back()},
      {12, u"1"_s, true, density[0]},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Kind << " " << c.Typed.toStdString());
    QString text = c.Typed;
    // Set again on each pass, because the first case leaves 12.30 in this cell and the refused
    // "-1" has to bring back 2.00.
    Grid()->SetCells(Col(1), 1, u"2.00"_s);
    EXPECT_EQ(Type(c.Kind, 1, text), c.Valid);
    EXPECT_EQ(text, c.Result);
  }
  // Typing what the cell holds records nothing and leaves the flag as it was.
  FObjects->RockSoilData.Modified = false;
  // Row 2 is the second layer, untouched by the cases above, so its name is still the one that was
  // loaded.
  QString same = Grid()->Cells(Col(2), 2);
  EXPECT_TRUE(Type(2, 2, same));
  EXPECT_FALSE(FObjects->RockSoilData.Modified);
  QString other = u"礫"_s;
  EXPECT_TRUE(Type(2, 2, other));
  EXPECT_TRUE(FObjects->RockSoilData.Modified);
  // The accepted text is also kept for the Tab key, which puts it back into a cell that shows
  // something else.
  EXPECT_EQ(F().FGridCommon.TabRestoreText, u"礫"_s);
}

TEST_F(RockSoilEditingTest, UnderlineInsideAnotherArticleIsRefused) {
  // One layer down to 10 m, so that both article ranges lie within the same layer.
  Load({Layer(10, u"砂"_s)});
  Put(2, {{15, u"上の記事"_s}, {16, u"3.00"_s}, {17, u"5.00"_s}});
  // The range of the article above is open at both ends: 4.00 lies between 3.00 and 5.00 and is
  // refused, while a line exactly at 3.00 or 5.00 is accepted.
  const std::pair<QString, bool> cases[] = {{u"4.00"_s, false}, {u"3.00"_s, true}, {u"5.00"_s, true}};
  for (const auto& [bottom, accepted] : cases) {
    SCOPED_TRACE(bottom.toStdString());
    // The count below is for this case alone, so the messages of the one before are dropped.
    Messages.Clear();
    // Column 18 is emptied on each pass, because an accepted underline stays in the cell and would
    // be the starting text of the next case.
    Put(3, {{15, u"記事"_s}, {17, bottom}, {18, QString()}});
    QString text = u"有"_s;
    EXPECT_EQ(Type(18, 3, text), accepted);
    // The short "有" is completed to the choice "有り" in refused cases too, so the text alone does
    // not tell whether the underline was taken.
    EXPECT_EQ(text, u"有り"_s);
    if (accepted) {
      EXPECT_EQ(Messages.Count(), 0);
    } else {
      ASSERT_EQ(Messages.Count(), 1);
      EXPECT_EQ(Messages.Texts().first(),
                u"深度範囲が3.00～5.00mの観察記事があるため4.00mの位置に下線を設定できません"_s);
    }
  }
}

// A paste keeps the layer memos in step with the rows it filled, the repeated ones included.
TEST_F(RockSoilEditingTest, PastedLayersGetTheirMemosAlsoWhereThePasteRepeats) {
  struct TCase {
    const char* Name;
    int SelectionBottom;
    std::vector<int> Rows;  // the memo rows after the paste
  };
  // The pasted block is two rows high. A selection down to row 3 takes it once, and one down to
  // row 5 covers four rows and takes it twice. Row 1 holds the loaded layer in both cases.
  const TCase cases[] = {{"once", 3, {1, 2, 3}}, {"repeated down a selection twice as high", 5, {1, 2, 3, 4, 5}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Load({Layer(2, u"砂"_s)});
    Grid()->SetRowCount(8);
    // What the paste put in at rows 2 and 3.
    Put(2, {{1, u"3.00"_s}, {2, u"礫"_s}});
    Put(3, {{1, u"4.00"_s}, {2, u"粘土"_s}});
    // The selection has to be set before the call: the rectangle handed over covers the two pasted
    // rows, and the selection tells how far they repeat.
    Grid()->SetSelection({Col(1), 2, Col(2), c.SelectionBottom});
    F().RockSoilEditSheetClipboardPasteDone(Grid(), TGridRect{Col(1), 2, Col(2), 3});
    std::vector<int> rows;
    for (const TRockSoilRowMemo& memo : FObjects->RowMemoList) rows.push_back(memo.Row);
    EXPECT_EQ(rows, c.Rows);
    // A memo on the right row but with another row's name would pass the check above, so each
    // memo's text is compared with its own cell.
    for (const TRockSoilRowMemo& memo : FObjects->RowMemoList)
      EXPECT_EQ(memo.NameText, Grid()->Cells(Col(2), memo.Row)) << memo.Row;
  }
}

// --- display ---

TEST_F(RockSoilEditingTest, EditorsFormatsAlignmentItemsAndHintsByKind) {
  Load({Layer(2, u"砂"_s)});
  struct TCase {
    int Kind;
    TEditorType Editor;
    bool Float;
    TAlignment H;
    TVAlignment V;
    const QStringList* Items;
    QString HintStart;
  };
  const TRockSoilSheetObjects& o = *FObjects;
  const TCase cases[] = {
      {1, edFloat, true, taCenter, vtaCenter, nullptr, u"下端深度(GL-m)を入力してください。"_s},
      {2, edNormal, false, taCenter, vtaCenter, nullptr, u"現場土質名を入力してください。\n下の"_s},
      {3, edFloat, true, taCenter, vtaCenter, nullptr, u"下端深度(GL-m)を入力してください。\n深度は"_s},
      {4, edNormal, false, taCenter, vtaCenter, nullptr, u"地盤材料の工学的分類"_s},
      {5, edComboEdit, false, taCenter, vtaCenter, o.ColorDropDownList.get(), u"色調を入力してください。"_s},
      {6, edComboEdit, false, taCenter, vtaCenter, o.WeatherSymbolList.get(), u"風化の程度を選択して下さい。"_s},
      {7, edComboEdit, false, taCenter, vtaCenter, o.AlterationSymbolList.get(), u"変質の程度を選択してください。"_s},
      {8, edComboEdit, false, taCenter, vtaCenter, o.CrushSymbolList.get(), u"破砕度を選択してください。"_s},
      {9, edComboEdit, false, taCenter, vtaCenter, o.HardSedimentSymbolList.get(), u"硬軟区分を選択してください。"_s},
      {10, edComboEdit, false, taCenter, vtaCenter, o.CoreShapeSymbolList.get(), u"コア形状を選択してください。"_s},
      {11, edComboEdit, false, taCenter, vtaCenter, o.CrackStateSymbolList.get(), u"割れ目の状態を選択してください。"_s},
      {12, edComboEdit, false, taCenter, vtaCenter, o.DensityNameList.get(),
       u"相対密度(砂質土)を選択してください。\nその他の場合は直接入力してください。"_s},
      {13, edComboEdit, false, taCenter, vtaCenter, o.ConsistencyNameList.get(),
       u"相対稠度(粘性土)を選択してください。\nその他の場合は直接入力してください。"_s},
      {14, edComboEdit, false, taCenter, vtaCenter, o.RockClassSymbolList.get(), u"岩級区分を選択してください。"_s},
      {15, edNormal, false, taLeftJustify, vtaTop, nullptr, u"記事を入力してください。\nCtrl+Enter"_s},
      {16, edFloat, true, taCenter, vtaCenter, nullptr, u"必要であれば記事の上端深度"_s},
      {17, edFloat, true, taCenter, vtaCenter, nullptr, u"必要であれば記事の下端深度"_s},
      {18, edComboList, false, taCenter, vtaCenter, o.UnderlineChoiceList.get(), u"枠線が必要であれば"_s},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Kind);
    const int col = Col(c.Kind);
    ASSERT_GE(col, 0);
    // Starts at a value none of the cases expects, so a handler that sets nothing is noticed. The
    // alignments below start the same way.
    TEditorType editor = edNone;
    F().RockSoilEditSheetGetEditorType(Grid(), col, 1, editor);
    EXPECT_EQ(editor, c.Editor);
    // Starts as the opposite of the expected answer, which makes the handler set it in both
    // directions.
    bool isFloat = !c.Float;
    QString format;
    F().RockSoilEditSheetGetFloatFormat(Grid(), col, 1, isFloat, format);
    EXPECT_EQ(isFloat, c.Float);
    if (c.Float) {
      EXPECT_EQ(format, u"0.00"_s);
    }
    TAlignment h = taRightJustify;
    TVAlignment v = vtaBottom;
    // Row comes before column here, as in the cell colour handler. The editor, format and hint
    // handlers take the column first, and swapping the two would still compile.
    F().RockSoilEditSheetGetAlignment(Grid(), 1, col, h, v);
    EXPECT_EQ(h, c.H);
    EXPECT_EQ(v, c.V);
    h = taRightJustify;
    F().RockSoilEditSheetGetAlignment(Grid(), 0, col, h, v);
    EXPECT_EQ(h, taRightJustify);  // header rows keep theirs
    // A leftover entry: columns with a list have to replace it, and columns without one have to
    // leave it there.
    Grid()->ComboItems() = QStringList{u"old"_s};
    F().RockSoilEditSheetGetEditorProp(Grid(), col, 1);
    EXPECT_EQ(Grid()->ComboItems(), c.Items ? *c.Items : QStringList{u"old"_s});
    QString hint;
    // Asked on header row 0, where a column gives its hint as well.
    F().RockSoilEditSheetGridHint(Grid(), col, 0, hint);
    EXPECT_TRUE(hint.startsWith(c.HintStart)) << hint.toStdString();
  }
  // Starts filled, because the row-header column has to clear the hint and not merely leave it
  // alone.
  QString hint = u"x"_s;
  F().RockSoilEditSheetGridHint(Grid(), 0, 1, hint);
  EXPECT_EQ(hint, QString());
  TEditorType editor = edNone;
  // Column 99 lies outside the column map and gets the positive-number editor as the fallback.
  F().RockSoilEditSheetGetEditorType(Grid(), 99, 1, editor);
  EXPECT_EQ(editor, edPositiveNumeric);
  // The row-header column keeps the grid's editor and number format; outside the map no number.
  editor = edNone;
  F().RockSoilEditSheetGetEditorType(Grid(), 0, 1, editor);
  EXPECT_EQ(editor, edNone);
  bool isFloat = true;
  QString format = u"0.0"_s;
  // Flag and format start with values the handler could have changed, and both have to come back
  // as they were.
  F().RockSoilEditSheetGetFloatFormat(Grid(), 0, 1, isFloat, format);
  EXPECT_TRUE(isFloat);
  EXPECT_EQ(format, u"0.0"_s);
  F().RockSoilEditSheetGetFloatFormat(Grid(), 99, 1, isFloat, format);
  EXPECT_FALSE(isFloat);
}

TEST_F(RockSoilEditingTest, LayersAlternatePalettesAndRowsStripe) {
  Load({Layer(2, u"砂"_s), Layer(5, u"粘土"_s), Layer(8, u"礫"_s)});
  Put(2, {{3, u"1.00"_s}});
  // One memo for each loaded layer, in layer order. The colours below are looked up through the
  // memo's row, so they hold wherever the layers lie.
  ASSERT_EQ(FObjects->RowMemoList.size(), 3u);
  // Rows 1 (layer 1), 2 (layer 2), 3 (layer 3) in kind 3: A even, B odd, A even.
  const auto color = [this](int row) {
    // The brush starts white, so a cell the handler does not colour can be told from a coloured
    // one.
    QBrush brush(Qt::white);
    TGridCellFont font;
    F().RockSoilEditSheetGetCellColor(Grid(), row, Col(3), brush, font);
    return brush.color().name();
  };
  const int first = FObjects->RowMemoList[0].Row;
  EXPECT_EQ(color(first), u"#f0e8d0"_s);
  // The layer's position picks the palette and the row the stripe. For layer 2 in row 2, (2 - 1) %
  // 2 is 1 and gives the light shade of palette B. For layer 3 in row 3 the remainder is 0, which
  // gives the same colour as row 1.
  EXPECT_EQ(color(FObjects->RowMemoList[1].Row), (FObjects->RowMemoList[1].Row - 1) % 2 ? u"#ffeee8"_s : u"#f0d8c0"_s);
  EXPECT_EQ(color(FObjects->RowMemoList[2].Row), (FObjects->RowMemoList[2].Row - 1) % 2 ? u"#fffef8"_s : u"#f0e8d0"_s);
  QBrush fixed(Qt::white);
  TGridCellFont font;
  // Column 0 is the fixed row header, which takes neither palette nor stripe.
  F().RockSoilEditSheetGetCellColor(Grid(), 1, 0, fixed, font);
  EXPECT_EQ(fixed.color(), QColor(Qt::white));
}

TEST_F(RockSoilEditingTest, GreyDefaultsOfEmptyDepthCells) {
  Load({Layer(12.5, u"砂"_s), Layer(20, u"礫"_s)});
  // Layer 1: row 1 its name line with an article, row 2 another article from 5.20, row 3 a
  // continuation article; layer 2 starts below.
  Grid()->InsertRows(2, 2);
  Put(1, {{15, u"上"_s}});
  Put(2, {{15, u"中"_s}, {16, u"5.20"_s}});
  Put(3, {{15, u"下"_s}});
  // The layer's own depth is removed, so the 5.20 expected next can come from nowhere but the
  // upper depth of the article below.
  Grid()->SetCells(Col(1), 1, QString());
  EXPECT_EQ(F().GetArticleDefaultBottom(1), u"5.20"_s);
  // With the next article's upper depth gone as well, nothing is left to derive a bottom from, and
  // the answer is empty instead of zero.
  Grid()->SetCells(Col(16), 2, QString());
  EXPECT_EQ(F().GetArticleDefaultBottom(1), QString());
  Grid()->SetCells(Col(1), 1, u"12.50"_s);
  // Row 3 is the last article of the layer, so its default is the layer's bottom, read from the
  // name line two rows further up.
  Grid()->SetCells(Col(1), 3, QString());
  EXPECT_EQ(F().GetArticleDefaultBottom(3), u"12.50"_s);
  Grid()->SetCells(Col(1), 1, QString());
  EXPECT_EQ(F().GetArticleDefaultBottom(3), QString());
  // The drawing checks below need the layer's depth again as the source of the grey text.
  Grid()->SetCells(Col(1), 1, u"12.50"_s);

  // The 下端深度2 of the name line shows 12.50 in grey; once typed, nothing is drawn over it.
  const auto drawn = [this](int kind, int row) {
    // Draws one cell into an image of its own and counts the pixels that are no longer white,
    // whatever their shade. Zero means the handler added nothing.
    QImage image(80, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    F().RockSoilEditSheetDrawCell(Grid(), Col(kind), row, QRect(0, 0, 80, 24), false, false, false, painter);
    painter.end();
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) grey += image.pixelColor(x, y) != QColor(Qt::white);
    return grey;
  };
  EXPECT_GT(drawn(3, 1), 0);
  Grid()->SetCells(Col(3), 1, u"3.00"_s);
  EXPECT_EQ(drawn(3, 1), 0);
  // Emptied again, so the default would be due once more and the blank result below comes from the
  // changed flag.
  Grid()->SetCells(Col(3), 1, QString());
  QImage image(80, 24, QImage::Format_RGB32);
  QPainter painter(&image);
  image.fill(Qt::white);
  // Same cell, but with the first of the three flags set, the one for a selected cell in the
  // grid's draw event. The pixel in the middle then has to stay white.
  F().RockSoilEditSheetDrawCell(Grid(), Col(3), 1, QRect(0, 0, 80, 24), true, false, false, painter);
  painter.end();
  EXPECT_EQ(image.pixelColor(40, 12), QColor(Qt::white));
}

TEST_F(RockSoilEditingTest, SelectingCellsWarnsOfMissingTablesAndSwitchesCtrlEnter) {
  Load({Layer(2, u"砂"_s)});
  // The warning belongs to an empty table. With a crushing-degree list present there would be no
  // message to check.
  ASSERT_TRUE(FObjects->CrushSymbolList->isEmpty());
  // Starts false, so the handler itself has to allow the selection: the warning informs and does
  // not block.
  bool ok = false;
  F().RockSoilEditSheetSelectCell(Grid(), Col(8), 1, ok);
  EXPECT_TRUE(ok);
  ASSERT_EQ(Messages.Count(), 1);
  EXPECT_EQ(Messages.Texts().first(),
            u"破砕度の判定表が設定されていません。メニューの「設定」→「判定表」で判定表を設定してください"_s);
  // Kind 15 is the article column, where Ctrl+Enter breaks a line. The permission sits on the grid
  // and not on the column, so the next selection has to take it back.
  F().RockSoilEditSheetSelectCell(Grid(), Col(15), 1, ok);
  EXPECT_TRUE(Grid()->Navigation.AllowCtrlEnter);
  F().RockSoilEditSheetSelectCell(Grid(), Col(8), 1, ok);
  // Coming back to the column warns again, so the message is tied to entering it and is not shown
  // just once.
  EXPECT_EQ(Messages.Count(), 2);
  EXPECT_FALSE(Grid()->Navigation.AllowCtrlEnter);
  EXPECT_TRUE(Grid()->Navigation.AutoComboSelect);
  // The colour column switches the automatic choice off, because there a typed text has to stay as
  // typed.
  F().RockSoilEditSheetSelectCell(Grid(), Col(5), 1, ok);
  EXPECT_FALSE(Grid()->Navigation.AutoComboSelect);
  EXPECT_EQ(Messages.Count(), 2);
}

TEST_F(RockSoilEditingTest, LeavingTheNameColumnRepaintsTheGridAtOnce) {
  Show(1000, 700);
  F().SheetPageControls->setCurrentWidget(F().RockSoilTab);
  Load({Layer(2, u"砂"_s), Layer(5, u"粘土"_s)});
  QApplication::processEvents();
  int painted = 0;
  // The original handler is kept and called from the counting one, so the grid looks the same
  // while its cell paints are counted.
  const auto draw = Grid()->OnDrawCell;
  Grid()->OnDrawCell = [&](QObject* s, int c, int r, const QRect& rect, bool sel, bool foc, bool fix, QPainter& p) {
    ++painted;
    draw(s, c, r, rect, sel, foc, fix, p);
  };
  bool ok = true;
  const std::pair<int, int> moves[] = {{2, 4}, {4, 2}};  // grid columns left and entered
  for (const auto& [from, to] : moves) {
    SCOPED_TRACE(from);
    // The cell being left is set by hand, because the handler compares it with the cell it is
    // called for.
    F().FGridCommon.CurCol = from;
    F().FGridCommon.CurRow = 1;
    painted = 0;
    // The count is read before events are processed, so a repaint that was merely queued would not
    // show up in it. Leaving column 2 has to paint within the call, and leaving column 4 must not.
    F().RockSoilEditSheetSelectCell(Grid(), to, 1, ok);
    EXPECT_EQ(painted > 0, from == 2);
    // Runs paints still queued from this move, before the counter starts again for the next one.
    QApplication::processEvents();
  }
}

// --- the side list and the fold button ---

TEST_F(RockSoilEditingTest, SideListComposesNamesOnceWithinTheGuardTime) {
  Show(1000, 700);
  F().SheetPageControls->setCurrentWidget(F().RockSoilTab);
  Load({Layer(2, u"砂"_s)});
  std::uint32_t tick = 100000;
  // Replaces the clock, so the guard time can be tested by moving a number instead of waiting.
  FObjects->ReferSubSheet.SetTickCount([&tick] { return tick; });
  Grid()->setFocus();
  // The name is composed into row 2, below the only layer.
  Grid()->SetColRow(Col(2), 2);
  bool ok = true;
  F().RockSoilEditSheetSelectCell(Grid(), Col(2), 2, ok);
  QApplication::processEvents();
  TAdvStringGrid* refer = F().SoilReferSheet;
  ASSERT_EQ(FObjects->ReferSubSheet.GetTableKind(), 2);
  const auto click = [&](int col, int row) {
    // The handler gets a position and not a cell, so the centre of the cell stands for the click
    // and has to be mapped back to the same column and row.
    const QRect r = refer->CellRect(col, row);
    F().SoilReferSheetMouseUp(refer, Qt::LeftButton, Qt::NoModifier, r.center().x(), r.center().y());
  };
  // A fixed cell does nothing.
  click(0, 0);
  EXPECT_EQ(FObjects->ReferSubSheet.GetMixRow(), -1);
  // A pick in column 1 or 2 is merely remembered. The pick in column 3 joins the three texts,
  // writes them into the sheet and forgets the remembered rows.
  click(1, 3);
  click(2, 4);
  EXPECT_EQ(FObjects->ReferSubSheet.GetMixRow(), 3);
  EXPECT_EQ(FObjects->ReferSubSheet.GetQualityRow(), 4);
  QBrush brush(Qt::white);
  TGridCellFont font;
  // Row before column again: this is row 3 of column 1, the cell picked first.
  F().SoilReferSheetGetCellColor(refer, 3, 1, brush, font);
  EXPECT_EQ(brush.color(), QColor(Qt::cyan));
  // Read before the last click, while the side list still shows the rows that were picked.
  const QString expected = refer->Cells(1, 3) + refer->Cells(2, 4) + refer->Cells(3, 5);
  FObjects->RockSoilData.Modified = false;
  click(3, 5);
  EXPECT_EQ(Grid()->Cells(Col(2), 2), expected);
  EXPECT_EQ(FObjects->ReferSubSheet.GetMixRow(), -1);
  EXPECT_TRUE(FObjects->RockSoilData.Modified);
  // A second pick 100 ms later writes nothing.
  Grid()->SetColRow(Col(2), 2);
  // The target cell has just been selected again, so nothing but the 100 ms since the last pick
  // can keep the new text out.
  tick += 100;
  click(3, 6);
  EXPECT_EQ(Grid()->Cells(Col(2), 2), expected);

  // Folding and unfolding keep the panel's height.
  const int height = F().RockSoilCommandPanel->height();
  F().OpenCloseButtonClick();
  QApplication::processEvents();
  EXPECT_EQ(F().OpenCloseButton->text(), u"+"_s);
  EXPECT_FALSE(refer->isVisible());
  EXPECT_LT(F().RockSoilCommandPanel->height(), height);
  F().OpenCloseButtonClick();
  QApplication::processEvents();
  EXPECT_EQ(F().OpenCloseButton->text(), u"-"_s);
  EXPECT_EQ(F().RockSoilCommandPanel->height(), height);
}

// --- the rock-form button and the table menus ---

TEST_F(RockSoilEditingTest, RockFormsOfferLayersWithRockClassesAndUndoBringsMemosBack) {
  Load({Layer(2, u"砂岩"_s), Layer(5, u"表土"_s)});
  ASSERT_EQ(FObjects->RowMemoList.size(), 2u);
  // The second layer as one whose name analysis gave no rock-class list.
  FObjects->RowMemoList[1].RockSoil = Layer(5, u"表土"_s);
  // Recorded again after that change. Otherwise the undo at the end would go back to the memos as
  // loaded and not to these.
  F().RecordRockSoilUndo();
  const int offered = FObjects->RowMemoList[0].RockSoil.GetRockClassListCount() > 0 ? 1 : 0;
  const int offered2 = FObjects->RowMemoList[1].RockSoil.GetRockClassListCount() > 0 ? 1 : 0;
  // Stays at -1 if the dialog does not open, which a plain zero could not tell from a dialog
  // without rows.
  int shown = -1;
  TRockFormForm::ModalHook = [&shown](TRockFormForm& form) {
    shown = form.RockFormSheet->RowCount() - form.RockFormSheet->FixedRows();
    form.reject();
  };
  FObjects->RockSoilData.Modified = false;
  F().SelectRockFormButtonClick();
  // Pins down that the first layer does have a list; with none in either memo the next comparison
  // would hold at zero and prove nothing.
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(shown, offered + offered2);
  EXPECT_FALSE(FObjects->RockSoilData.Modified);

  TRockFormForm::ModalHook = [](TRockFormForm& form) { form.accept(); };
  // A copy, needed because the dialog's OK and the undo both change the list in place.
  const TRockSoilRowMemos before = FObjects->RowMemoList;
  F().SelectRockFormButtonClick();
  EXPECT_TRUE(FObjects->RockSoilData.Modified);
  // The soil layer without rock-class list was not offered and keeps its memo.
  ASSERT_EQ(offered2, 0);
  EXPECT_EQ(FObjects->RowMemoList[1].RockSoil.Name, before[1].RockSoil.Name);
  EXPECT_EQ(FObjects->RowMemoList[1].RockSoil.Depth, before[1].RockSoil.Depth);
  EXPECT_EQ(FObjects->RowMemoList[1].RockSoil.GetRockClassListCount(), 0);
  TZrUndoRedoHistory* history = FObjects->RockSoilUndoSet.History();
  ASSERT_NE(history, nullptr);
  ASSERT_TRUE(history->CanUndo());
  // Undo brings the memos of before the dialog back.
  FObjects->RowMemoList[0].NameText = u"変えた"_s;
  // The list is damaged by hand, one text changed and one memo dropped, so the checks below pass
  // only if the undo really brings the memos back.
  FObjects->RowMemoList.pop_back();
  ASSERT_TRUE(history->Undo());
  ASSERT_EQ(FObjects->RowMemoList.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(FObjects->RowMemoList[i].Row, before[i].Row);
    EXPECT_EQ(FObjects->RowMemoList[i].NameText, before[i].NameText);
    EXPECT_EQ(FObjects->RowMemoList[i].RockSoil.GetRockClassListCount(), before[i].RockSoil.GetRockClassListCount());
  }
}

TEST_F(RockSoilEditingTest, RockFormDepthsComeFromTheDepthTextsAndAnUnreadableOneGivesNoDepth) {
  Load({Layer(2, u"砂岩"_s), Layer(5, u"泥岩"_s)});
  ASSERT_EQ(FObjects->RowMemoList.size(), 2u);
  // Both layers need a rock-class list to be offered by the dialog, whose opening is what renews
  // the depths checked here.
  ASSERT_GT(FObjects->RowMemoList[0].RockSoil.GetRockClassListCount(), 0);
  ASSERT_GT(FObjects->RowMemoList[1].RockSoil.GetRockClassListCount(), 0);
  // A depth that no check let in, as a paste may leave it.
  Grid()->SetCells(Col(1), FObjects->RowMemoList[1].Row, u"abc"_s);
  F().SetRockSoilModified(true);  // as the paste would
  // The dialog is rejected and the depths are renewed all the same, so this belongs to opening it
  // and not to its OK.
  TRockFormForm::ModalHook = [](TRockFormForm& form) { form.reject(); };
  F().SelectRockFormButtonClick();
  ASSERT_EQ(FObjects->RowMemoList.size(), 2u);
  EXPECT_EQ(FObjects->RowMemoList[0].RockSoil.Depth, TDepth(2.0));
  // The unreadable text gives a depth without a value, neither zero nor the 5 m that was loaded.
  EXPECT_TRUE(FObjects->RowMemoList[1].RockSoil.Depth.IsNoValue());
}

TEST_F(RockSoilEditingTest, CancelledTableEditorsChangeNothing) {
  Load({Layer(2, u"砂"_s)});
  // Copies, since the table menus rebuild the lists in place and a reference would compare a list
  // with itself.
  const QStringList weather = *FObjects->WeatherSymbolList;
  const QStringList crush = *FObjects->CrushSymbolList;
  FObjects->RockSoilData.Modified = false;
  TTableEditsForm::ModalHook = [](TTableEditsForm& form) { form.reject(); };
  TExtraTableEditForm::ModalHook = [](TExtraTableEditForm& form) { form.reject(); };
  F().msWeatherTableClick();
  F().msCrushingDegreeTableClick();
  F().msRockTableClick();
  EXPECT_EQ(*FObjects->WeatherSymbolList, weather);
  EXPECT_EQ(*FObjects->CrushSymbolList, crush);
  EXPECT_FALSE(FObjects->RockSoilData.Modified);
}

// --- typing in the real editors ---

TEST_F(RockSoilEditingTest, DropDownsSelectTheFirstMatchingItemWhileTypingButNotInTheColourColumn) {
  Show(1000, 700);
  F().SheetPageControls->setCurrentWidget(F().RockSoilTab);
  SetColours();
  Load({Layer(2, u"砂"_s)});
  const QStringList& density = *FObjects->DensityNameList;
  ASSERT_GE(density.size(), 2);
  QStringList colors;
  FObjects->ReferSubSheet.GetColorList(&colors);
  ASSERT_FALSE(colors.isEmpty());
  const QString color = colors.first();
  ASSERT_GE(color.size(), 2);
  struct TCase {
    int Kind;
    QString Typed;
    QString Shown;
  };
  // One typed character has to bring up the whole item. The two density cases start with different
  // characters, so the match is shown not to be simply the first item.
  const TCase cases[] = {
      {12, density[1].left(1), density[1]},   // "緩" gives "緩い"
      {12, density[0].left(1), density[0]},   // "非" gives "非常に緩い"
      {5, color.left(1), color.left(1)},      // the colour column takes the text as typed
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Kind);
    Grid()->setFocus();
    // Goes through another column first, so that entering the target is a change of cell even when
    // two cases in a row use the same kind.
    Grid()->SetColRow(Col(4), 1);
    Grid()->SetColRow(Col(c.Kind), 1);
    EXPECT_EQ(Grid()->Navigation.AutoComboSelect, c.Kind != 5);
    Grid()->SetEditMode(true);
    auto* combo = qobject_cast<TGridCombo*>(Grid()->InplaceEditor());
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->lineEdit(), nullptr);
    // The cell still holds the item chosen in the case before, and typing has to start from an
    // empty line.
    combo->lineEdit()->clear();
    TypeText(combo->lineEdit(), c.Typed);
    EXPECT_EQ(combo->lineEdit()->text(), c.Shown);
    // Closing the editor is what stores its text, so the cell is read afterwards.
    Grid()->HideInplaceEdit();
    EXPECT_EQ(Grid()->Cells(Col(c.Kind), 1), c.Shown);
  }
}

TEST_F(RockSoilEditingTest, TabPutsTheLastAcceptedTextBackIntoACellThatShowsAnother) {
  Load({Layer(2, u"砂"_s), Layer(5, u"粘土"_s)});
  enum TShown { kOther, kAtSelection, kAccepted };
  const std::pair<TShown, const char*> cases[] = {
      {kOther, "another text"}, {kAtSelection, "the text at selection"}, {kAccepted, "the accepted text"}};
  int n = 0;
  for (const auto& [shown, name] : cases) {
    SCOPED_TRACE(name);
    // Each case accepts a text of its own, so that each records a step.
    const QString accepted = u"礫"_s + QString::number(++n);
    // Written before the selection, as the selection remembers it as the text to go back to.
    Grid()->SetCells(Col(2), 1, u"砂"_s);
    Grid()->SetColRow(Col(2), 1);
    QString typed = accepted;
    ASSERT_TRUE(Type(2, 1, typed));
    ASSERT_EQ(F().FGridCommon.TabRestoreText, accepted);
    // Changes the cell behind the editing state's back: the last accepted text is still remembered
    // while the cell shows one of the three.
    Grid()->SetCells(Col(2), 1, shown == kOther ? u"泥"_s : shown == kAtSelection ? u"砂"_s : accepted);
    int key = Qt::Key_Tab;
    // With the first case's 礫1 accepted and 泥 in the cell, Tab writes 礫1 back. A cell that shows
    // the text at selection, 砂, is left as it is.
    F().RockSoilEditSheetKeyDown(Grid(), key, Qt::NoModifier);
    EXPECT_EQ(Grid()->Cells(Col(2), 1), shown == kAtSelection ? u"砂"_s : accepted);
    EXPECT_EQ(F().FGridCommon.TabRestoreText, u"砂"_s) << "the text at selection is the next one restored";
  }
}

TEST_F(RockSoilEditingTest, ArticleLinesBreakOnCtrlEnterAndRefitOnlyTheirRow) {
  Show(1000, 700);
  F().SheetPageControls->setCurrentWidget(F().RockSoilTab);
  Load({Layer(2, u"砂"_s), Layer(5, u"粘土"_s)});
  const int standard = Grid()->verticalHeader()->defaultSectionSize();
  const int first = FObjects->RowMemoList[0].Row;
  const int second = FObjects->RowMemoList[1].Row;
  // A text of two lines put in without an edit keeps its row's height.
  Grid()->SetCells(Col(15), second, u"上\r\n下"_s);
  ASSERT_EQ(Grid()->rowHeight(second), standard);
  const auto type = [this](int kind, int row) {
    Grid()->setFocus();
    // Enters the cell by way of the depth column, so its selection handling runs and sets the
    // Ctrl+Enter permission for the kind.
    Grid()->SetColRow(Col(1), row);
    Grid()->SetColRow(Col(kind), row);
    Grid()->SetEditMode(true);
    QWidget* editor = Grid()->InplaceEditor();
    EXPECT_NE(editor, nullptr);
    if (!editor) return;
    TypeText(editor, u"一行目"_s);
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    TypeText(editor, u"二行目"_s);
    Grid()->HideInplaceEdit();
    // Work that closing the editor has queued has to be done before the row heights are read.
    QApplication::processEvents();
  };
  type(15, first);
  EXPECT_EQ(Grid()->Cells(Col(15), first), u"一行目\r\n二行目"_s);
  EXPECT_GT(Grid()->rowHeight(first), standard);
  EXPECT_EQ(Grid()->rowHeight(second), standard);
  // Outside 観察記事 Ctrl+Enter breaks no line.
  type(4, first);
  EXPECT_FALSE(Grid()->Cells(Col(4), first).contains(u'\n'));
  EXPECT_FALSE(Grid()->Navigation.AllowCtrlEnter);
}

// --- the table editors' and choice-list menus' OK ---

TEST_F(RockSoilEditingTest, BasicTableOkRebuildsItsListsAndTheSideList) {
  Load({Layer(2, u"砂"_s)});
  // Set beforehand, because the dialog's OK has to keep this choice while it replaces the table.
  FObjects->RockSoilData.StoreWeatherTable = true;
  FObjects->RockSoilData.Modified = false;
  bool ok = true;
  F().FGridCommon.CurCol = -1;
  Grid()->SetColRow(Col(6), 1);
  // With the weather column selected the side list shows the weather table, so it is the list that
  // has to follow the OK.
  F().RockSoilEditSheetSelectCell(Grid(), Col(6), 1, ok);
  TTableEditsForm::ModalHook = [](TTableEditsForm& form) {
    TAdvStringGrid* grid = form.TableGrid;
    // One header row and two entries, with the data beginning in column 1 of row 1.
    grid->SetRowCount(3);
    const QStringList rows[] = {{u"901"_s, u"W1"_s, u"弱"_s, u"説明1"_s}, {u"902"_s, u"W2"_s, u"強"_s, u"説明2"_s}};
    for (int r = 0; r < 2; ++r)
      for (int i = 0; i < 4; ++i) grid->SetCells(1 + i, 1 + r, rows[r][i]);
    form.OkButton->click();
  };
  F().msWeatherTableClick();
  const auto& data = FObjects->RockSoilData;
  ASSERT_EQ(data.WeatherTable.size(), 2u);
  EXPECT_EQ(data.WeatherTable[1].Code, 902);
  EXPECT_TRUE(data.StoreWeatherTable);
  // The lists start with an entry for "not set" ahead of the table's own, so the first symbol sits
  // at index 1. That is why typing 2 picks it.
  EXPECT_EQ(*FObjects->WeatherSymbolList, (QStringList{u"-"_s, u"W1"_s, u"W2"_s}));
  EXPECT_EQ(*FObjects->WeatherNoteList, (QStringList{u"設定無し"_s, u"説明1"_s, u"説明2"_s}));
  EXPECT_TRUE(data.Modified);
  // The side list shows the new table at once.
  EXPECT_EQ(F().SoilReferSheet->Cells(1, 3), u"W2"_s);
  EXPECT_EQ(F().SoilReferSheet->Cells(2, 3), u"説明2"_s);
}

TEST_F(RockSoilEditingTest, RockClassTableOkRebuildsItsListButTheSideListWaitsForTheNextSelection) {
  Load({Layer(2, u"砂"_s)});
  FObjects->RockSoilData.Modified = false;
  bool ok = true;
  const auto select = [&](int kind) {
    Grid()->SetColRow(Col(kind), 1);
    F().RockSoilEditSheetSelectCell(Grid(), Col(kind), 1, ok);
  };
  select(14);
  const QString before = F().SoilReferSheet->Cells(1, 1);
  TExtraTableEditForm::ModalHook = [](TExtraTableEditForm& form) {
    TAdvStringGrid* grid = form.TableGrid;
    // This editor has an item name above its classes: the name goes into row 2 and the classes
    // start in row 3, hence five rows for two classes.
    grid->SetCells(3, 2, u"項目"_s);
    grid->SetRowCount(5);
    const QStringList rows[] = {{u"910"_s, u"CH"_s, u"硬い"_s}, {u"920"_s, u"CM"_s, u"中位"_s}};
    for (int r = 0; r < 2; ++r)
      for (int i = 0; i < 3; ++i) grid->SetCells(1 + i, 3 + r, rows[r][i]);
    form.OkButton->click();
  };
  F().msRockTableClick();
  // The two rows are classes of a single item, so the table has one element while the symbol list
  // gets both symbols.
  ASSERT_EQ(FObjects->RockSoilData.RockClassTable.size(), 1u);
  EXPECT_EQ(*FObjects->RockClassSymbolList, (QStringList{u"-"_s, u"CH"_s, u"CM"_s}));
  EXPECT_TRUE(FObjects->RockSoilData.Modified);
  EXPECT_EQ(F().SoilReferSheet->Cells(1, 1), before);
  // Moves to another column and back, which makes the side list load its content anew.
  select(4);
  select(14);
  EXPECT_EQ(F().SoilReferSheet->Cells(1, 2), u"CH"_s);
  EXPECT_EQ(F().SoilReferSheet->Cells(1, 3), u"CM"_s);

  // The crushing-degree table fills its own list.
  TExtraTableEditForm::ModalHook = [](TExtraTableEditForm& form) {
    TAdvStringGrid* grid = form.TableGrid;
    grid->SetCells(3, 2, u"項目"_s);
    grid->SetRowCount(4);
    // A single class, with its code, symbol and description in columns 1 to 3.
    for (int i = 0; i < 3; ++i) grid->SetCells(1 + i, 3, QStringList{u"930"_s, u"Cr"_s, u"破砕"_s}[i]);
    form.OkButton->click();
  };
  F().msCrushingDegreeTableClick();
  EXPECT_EQ(*FObjects->CrushSymbolList, (QStringList{u"-"_s, u"Cr"_s}));
  // The two tables share one editor form, so the list of the other table is checked to be
  // untouched.
  EXPECT_EQ(*FObjects->RockClassSymbolList, (QStringList{u"-"_s, u"CH"_s, u"CM"_s}));
}

TEST_F(RockSoilEditingTest, NameAndColourMenusGiveTheListsBackSaveThemAndReportAFailedSave) {
  SetColours();
  Load({Layer(2, u"砂"_s)});
  const QString folder = TVarenBasicLogSetting::Instance()->GetDataFolder();
  ASSERT_FALSE(folder.isEmpty());
  // The folder lies in the temporary home and may not exist yet, and both lists are saved into it.
  QDir().mkpath(folder);
  const QString soilFile = QDir(folder).filePath(QString::fromUtf16(TVarenSelectSubSheet::kSoilListFile));
  const QString colorFile = QDir(folder).filePath(QString::fromUtf16(TVarenSelectSubSheet::kColorListFile));
  bool ok = true;
  const auto select = [&](int kind) {
    Grid()->SetColRow(Col(kind), 1);
    F().RockSoilEditSheetSelectCell(Grid(), Col(kind), 1, ok);
  };
  const auto referHas = [this](const QString& text) {
    // The whole side list is searched, because where a name or colour lands in the palette does
    // not matter here.
    TAdvStringGrid* refer = F().SoilReferSheet;
    for (int r = 0; r < refer->RowCount(); ++r)
      for (int c = 0; c < refer->ColCount(); ++c)
        if (refer->Cells(c, r).contains(text)) return true;
    return false;
  };

  // Names: the selector takes the list, the file is written and the palette shows the name.
  select(2);
  TRockSoilCodeSelectorSettingDialog::ModalHook = [](TRockSoilCodeSelectorSettingDialog& d) {
    // Cell (1, 1) of the dialog is the first name of the list. In the colour dialog below the
    // first entry is cell (0, 0).
    d.SelList->SetCells(1, 1, u"自分の岩"_s);
    QTest::mouseClick(d.OkButton, Qt::LeftButton);
  };
  F().msRockSoilSelectorSettingClick();
  QStringList names;
  FObjects->ReferSubSheet.GetSoilList(&names);
  EXPECT_EQ(names.value(0), u"自分の岩"_s);
  EXPECT_TRUE(QFileInfo(soilFile).isFile());
  EXPECT_TRUE(referHas(u"自分の岩"_s));
  EXPECT_EQ(Messages.Count(), 0);

  // Colours: both colour lists follow, the file is written and the palette shows the colour.
  select(5);
  QStringList colors;
  FObjects->ReferSubSheet.GetColorList(&colors);
  // The drop-down keeps the first ten colours, so with fewer than eleven the cut below would prove
  // nothing.
  ASSERT_GE(colors.size(), 11);
  TColorSelectorSettingDialog::ModalHook = [](TColorSelectorSettingDialog& d) {
    d.SelList->SetCells(0, 0, u"自分の色"_s);
    QTest::mouseClick(d.OkButton, Qt::LeftButton);
  };
  F().msColorListClick();
  // The expected list is the old one with its first entry replaced, so any other entry the dialog
  // changed would fail the comparison.
  colors[0] = u"自分の色"_s;
  QStringList now;
  FObjects->ReferSubSheet.GetColorList(&now);
  EXPECT_EQ(now, colors);
  EXPECT_EQ(*FObjects->ColorNameList, colors);
  EXPECT_EQ(*FObjects->ColorDropDownList, colors.mid(0, 10));
  EXPECT_TRUE(QFileInfo(colorFile).isFile());
  EXPECT_TRUE(referHas(u"自分の色"_s));
  EXPECT_EQ(Messages.Count(), 0);

  // A file that cannot be written: the message, and the lists stay changed in memory.
  for (const QString& file : {soilFile, colorFile}) {
    QFile::remove(file);
    // A folder under the file's own name makes opening it for writing fail, without touching any
    // permissions.
    ASSERT_TRUE(QDir().mkpath(file));
  }
  TRockSoilCodeSelectorSettingDialog::ModalHook = [](TRockSoilCodeSelectorSettingDialog& d) {
    d.SelList->SetCells(1, 1, u"次の岩"_s);
    QTest::mouseClick(d.OkButton, Qt::LeftButton);
  };
  TColorSelectorSettingDialog::ModalHook = [](TColorSelectorSettingDialog& d) {
    d.SelList->SetCells(0, 0, u"次の色"_s);
    QTest::mouseClick(d.OkButton, Qt::LeftButton);
  };
  F().msRockSoilSelectorSettingClick();
  F().msColorListClick();
  // One message for each list, so a failed save of the names does not stop the colours from being
  // tried.
  EXPECT_EQ(Messages.Texts(), (QStringList{u"設定の保存に失敗しました"_s, u"設定の保存に失敗しました"_s}));
  FObjects->ReferSubSheet.GetSoilList(&names);
  EXPECT_EQ(names.value(0), u"次の岩"_s);
  EXPECT_EQ(FObjects->ColorNameList->value(0), u"次の色"_s);
  // The folders have to go, as the cancel check below expects nothing under the name of the soil
  // list.
  for (const QString& file : {soilFile, colorFile}) QDir(file).removeRecursively();

  // Cancel changes nothing.
  Messages.Clear();
  // Taken after the failed save, so it is the state in memory that cancelling has to leave alone.
  const QStringList dropDown = *FObjects->ColorDropDownList;
  TRockSoilCodeSelectorSettingDialog::ModalHook = [](TRockSoilCodeSelectorSettingDialog& d) { d.reject(); };
  TColorSelectorSettingDialog::ModalHook = [](TColorSelectorSettingDialog& d) { d.reject(); };
  F().msRockSoilSelectorSettingClick();
  F().msColorListClick();
  EXPECT_EQ(*FObjects->ColorDropDownList, dropDown);
  EXPECT_FALSE(QFileInfo::exists(soilFile));
  EXPECT_EQ(Messages.Count(), 0);
}

TEST_F(RockSoilEditingTest, DensityNotesMenuReloadsTheNotesOnOk) {
  Load({Layer(2, u"砂"_s)});
  // A copy from before the file is written, to compare with after the cancelled dialog.
  const QStringList before = *FObjects->DensityNoteList;
  const QString file = QDir(TVarenBasicLogSetting::Instance()->GetDataFolder()).filePath(u"DirIvazav/density.dat"_s);
  QDir().mkpath(QFileInfo(file).absolutePath());
  // Six notes, one for each of the six density names.
  const QStringList own{u"a1"_s, u"a2"_s, u"a3"_s, u"a4"_s, u"a5"_s, u"a6"_s};
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(own.join(u"\r\n"_s).toLatin1() + "\r\n");
  out.close();
  // The file already differs from the notes in memory, so unchanged notes here show that
  // cancelling does not read it.
  TDensityconsistencyTextDialog::ModalHook = [](TDensityconsistencyTextDialog& d) { d.reject(); };
  F().msDensityConsistencyTextClick();
  EXPECT_EQ(*FObjects->DensityNoteList, before);
  TDensityconsistencyTextDialog::ModalHook = [](TDensityconsistencyTextDialog& d) {
    QTest::mouseClick(d.OkButton, Qt::LeftButton);
  };
  F().msDensityConsistencyTextClick();
  EXPECT_EQ(*FObjects->DensityNoteList, own);
}

// --- the screen ---

TEST_F(RockSoilEditingTest, LayerSheetEditingIsShownOnTheScreen) {
  const QString sample = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s);
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(sample, doc, false));
  TSoilEditForm& f = F();
  Show(1200, 760);
  f.SheetPageControls->setCurrentWidget(f.RockSoilTab);
  // No document was opened through the window itself, so the tab and its grid are enabled by hand.
  f.RockSoilTab->setEnabled(true);
  Grid()->setEnabled(true);
  ASSERT_TRUE(f.LoadRockSoilSheet(doc.DataLists));
  f.RecordRockSoilUndo();
  // An article line without depths under the first layer shows the grey defaults.
  Grid()->InsertRows(2, 1);
  Grid()->SetCells(Col(15), 2, u"灰色の礫を混入する"_s);
  Grid()->setFocus();
  Grid()->SetColRow(Col(2), 1);
  bool ok = true;
  f.RockSoilEditSheetSelectCell(Grid(), Col(2), 1, ok);
  f.SoilReferSheet->setFocus();
  const QRect r1 = f.SoilReferSheet->CellRect(1, 3);
  // Two of the three picks that make up a name: the marked rows stay visible for the picture and
  // nothing is written into the sheet.
  f.SoilReferSheetMouseUp(f.SoilReferSheet, Qt::LeftButton, Qt::NoModifier, r1.center().x(), r1.center().y());
  const QRect r2 = f.SoilReferSheet->CellRect(2, 4);
  f.SoilReferSheetMouseUp(f.SoilReferSheet, Qt::LeftButton, Qt::NoModifier, r2.center().x(), r2.center().y());
  QApplication::processEvents();
  // Pictures are written when this variable names a folder. Without it the test still goes through
  // the same steps and checks the row count.
  const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (!dir.isEmpty()) {
    QDir().mkpath(dir);
    f.grab().save(QDir(dir).filePath(u"stratedit-layer-names.png"_s));
  }
  // The article columns with the underline choice open.
  Grid()->SetColRow(Col(18), 3);
  // Scrolls the article columns into view, so the open underline choice is inside the picture.
  Grid()->SetLeftCol(Col(12));
  Grid()->setFocus();
  Grid()->SetEditMode(true);
  if (auto* combo = qobject_cast<QComboBox*>(Grid()->InplaceEditor())) combo->showPopup();
  QApplication::processEvents();
  EXPECT_GT(Grid()->RowCount(), 3);
  if (!dir.isEmpty()) {
    if (auto* combo = qobject_cast<QComboBox*>(Grid()->InplaceEditor()))
      (void)QTest::qWaitForWindowExposed(combo->view()->window());
    f.grab().save(QDir(dir).filePath(u"stratedit-layer-editing.png"_s));
    // The variable gives a time in milliseconds to look at the window; unset, it reads as 0 and
    // the test goes straight on.
    QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
  }
  Messages.Clear();
}

}  // namespace
