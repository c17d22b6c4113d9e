// What a user types on the shown window, offscreen, key by key and click by click: a row below
// the last layer by Down or Tab, one undo step for a blow count with the penetrations it filled
// in, no negative penetration or core mass, the question before a file without a layer, undo at
// once after a page change, and the caption marked by a header choice.
#include "SheetFormTest.h"
#include "Shelldialogs.h"

#include "Soileditfrm_rocksoilsheet.h"
#include "Soileditfrm_sptsheet.h"
#include "Varenadvstringgrid_common.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using soil_edit_form_spt_sheet::SPTSheetHolder;

namespace {

class SheetKeyEntryTest : public TSheetFormTest {
 protected:
  void TearDown() override {
    SPTSheetHolder().Store.ChangeListener = nullptr;
    TSheetFormTest::TearDown();
  }
  static void Page(TSoilEditForm& f, QWidget* page) {
    f.SheetPageControls->setCurrentWidget(page);
    QApplication::processEvents();
  }
  // A key to whatever has the focus, as the keyboard gives it.
  static void Press(QKeyCombination key) {
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
  }
  // Characters to the focused editor; those beyond ASCII as the input method hands them over.
  static void TypeText(const QString& text) {
    for (QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
      } else {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &key);
      }
    }
  }
  static void Click(TAdvStringGrid* g, int col, int row) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(col, row).center());
    QApplication::processEvents();
  }
  // The cell made current by a click (unless it is already), the text typed into its editor;
  // leaving the cell commits it.
  static void Type(TAdvStringGrid* g, int col, int row, const QString& text) {
    if (g->Col() != col || g->Row() != row) Click(g, col, row);
    TypeText(text);
    ASSERT_TRUE(g->EditMode()) << "typing opens the cell's editor";
  }
  // A cell typed and committed by Enter.
  static void Enter(TAdvStringGrid* g, int col, int row, const QString& text) {
    Type(g, col, row, text);
    Press(Qt::Key_Return);
  }
  static int Titled(const TAdvStringGrid* g, const QString& title) {
    for (int c = 0; c < g->ColCount(); ++c)
      if (g->Cells(c, 0) == title) return c;
    return -1;
  }
  QString PathOf(const QString& name) const { return FDir.filePath(name); }

  QTemporaryDir FDir;
};

QStringList LayerDepths(const TBoringLogDataLists& lists) {
  QStringList depths;
  for (const TRockSoil& layer : lists.RockSoils) depths << layer.Depth.GetText() + u' ' + layer.Name;
  return depths;
}

// Down on the last row, or Tab in its last cell, gives a row below it; the layer typed there is
// saved after the one above, on a new boring and after a loaded file's spare row is filled.
TEST_F(SheetKeyEntryTest, DownOrTabOnTheLastLayerRowGivesARowBelowIt) {
  const struct {
    const char* Name;
    bool Loaded;
    Qt::Key Key;
  } cases[] = {
      {"new boring, Down", false, Qt::Key_Down},
      {"new boring, Tab in the last cell", false, Qt::Key_Tab},
      {"loaded file, its spare row filled, Down", true, Qt::Key_Down},
      {"loaded file, its spare row filled, Tab in the last cell", true, Qt::Key_Tab},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TBoringLogData doc;
    if (c.Loaded) doc.DataLists.RockSoils = {Layer(1.0, u"表土"_s)};
    auto f = Shown(doc);
    Page(*f, f->RockSoilTab);
    TAdvStringGrid* g = f->RockSoilEditSheet;
    const int depth = Titled(g, u"下端深度"_s);
    const int name = Titled(g, u"地質名"_s);
    ASSERT_GE(depth, 1);
    ASSERT_GE(name, 1);
    const int last = g->RowCount() - 1;
    ASSERT_TRUE(g->Cells(depth, last).isEmpty()) << "the spare row";
    Type(g, depth, last, u"2.50"_s);
    Type(g, name, last, u"粘土"_s);
    if (c.Key == Qt::Key_Tab) {
      // On to the last cell, a Tab a column at most.
      for (int presses = 0; presses < g->ColCount() && g->Col() < g->ColCount() - 1; ++presses)
        Press(Qt::Key_Tab);
      ASSERT_EQ(g->Col(), g->ColCount() - 1) << "Tab reaches the last cell";
      ASSERT_EQ(g->Row(), last);
    }
    ASSERT_EQ(g->RowCount(), last + 1) << "nothing below the last row yet";
    Press(c.Key);  // Down from the name still being typed, or Tab in the last cell
    ASSERT_EQ(g->RowCount(), last + 2) << "a row below the last one";
    EXPECT_EQ(g->Row(), last + 1);
    Type(g, depth, last + 1, u"6.00"_s);
    Type(g, name, last + 1, u"砂礫"_s);
    Click(g, depth, 1);
    const QStringList want = c.Loaded ? QStringList{u"1.00 表土"_s, u"2.50 粘土"_s, u"6.00 砂礫"_s}
                                      : QStringList{u"2.50 粘土"_s, u"6.00 砂礫"_s};
    EXPECT_EQ(LayerDepths(SavedAndReread(*f, PathOf(u"layers.xml"_s)).DataLists), want);
    EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
  }
}

// A name picked from the side list into the last row, after its depth was typed and Tab led to
// the name, is the row's layer: saved with its depth, marked as a change even right after a save,
// and undone as a step of its own, whether Enter then goes down in the same column or back to
// the column where the row was begun.
TEST_F(SheetKeyEntryTest, ANamePickedIntoTheLastRowIsSavedMarkedAndUndone) {
  for (const int mode : {int(gemDown), int(gemFirstTabDown)}) {
    SCOPED_TRACE(mode == gemDown ? "Enter goes down" : "Enter goes down to where the row began");
    TBoringLogData doc;
    doc.DataLists.RockSoils = {Layer(1.0, u"表土"_s)};
    auto f = Shown(doc);
    f->FGridCommon.EnterMode = mode;
    Page(*f, f->RockSoilTab);
    TAdvStringGrid* g = f->RockSoilEditSheet;
    const int depth = Titled(g, u"下端深度"_s);
    const int name = Titled(g, u"地質名"_s);
    ASSERT_EQ(name, depth + 1);
    const int last = g->RowCount() - 1;
    ASSERT_TRUE(g->Cells(depth, last).isEmpty()) << "the spare row";
    Type(g, depth, last, u"2.50"_s);
    Press(Qt::Key_Tab);
    ASSERT_EQ(g->Col(), name);
    ASSERT_EQ(g->Row(), last);
    // Saved with the depth alone, after the question a nameless layer asks: the pick is then
    // the only change.
    Messages.QueueAnswers({ZrMsgYes});
    ASSERT_EQ(LayerDepths(SavedAndReread(*f, PathOf(u"depth.xml"_s)).DataLists),
              (QStringList{u"1.00 表土"_s, u"2.50 "_s}));
    ASSERT_EQ(Messages.Texts(),
              QStringList{u"地質名が入力されていない層があるため、電子納品のDTDに適合しないファイルになりますが宜しいですか?"_s});
    Messages.Clear();
    ASSERT_FALSE(f->IsDocumentModified());
    TAdvStringGrid* refer = f->SoilReferSheet;
    const int pickRow = 4;  // a plain soil name
    const QString picked = refer->Cells(3, pickRow);
    ASSERT_FALSE(picked.isEmpty()) << "the soil-name table beside the name column";
    const QRect cell = refer->CellRect(3, pickRow);
    f->SoilReferSheetMouseUp(refer, Qt::LeftButton, Qt::NoModifier, cell.center().x(), cell.center().y());
    ASSERT_EQ(g->Cells(name, last), picked);
    ASSERT_EQ(g->RowCount(), last + 2) << "Enter on the last row gives a row below it";
    EXPECT_TRUE(f->IsDocumentModified()) << "the pick is a change the close asks about";
    const TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
    ASSERT_NE(objects, nullptr);
    const auto memo = std::find_if(objects->RowMemoList.begin(), objects->RowMemoList.end(),
                                   [last](const TRockSoilRowMemo& m) { return m.Row == last; });
    EXPECT_NE(memo, objects->RowMemoList.end()) << "the picked row's layer memo";
    if (memo != objects->RowMemoList.end()) {
      EXPECT_EQ(memo->NameText, picked);
      EXPECT_EQ(memo->DepthText, u"2.50"_s);
    }
    EXPECT_EQ(LayerDepths(SavedAndReread(*f, PathOf(u"picked.xml"_s)).DataLists),
              (QStringList{u"1.00 表土"_s, u"2.50 "_s + picked}));
    // The row below goes first, then the pick, then the typed depth.
    g->setFocus();
    Press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(g->RowCount(), last + 1);
    EXPECT_EQ(g->Cells(name, last), picked);
    Press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(g->Cells(name, last), QString());
    EXPECT_EQ(g->Cells(depth, last), u"2.50"_s);
    Press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(g->Cells(depth, last), QString());
    EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
  }
}

TEST_F(SheetKeyEntryTest, ScreenshotOfTheLayerSheetAfterDown) {
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR is not set";
  auto f = Shown(TBoringLogData());
  Page(*f, f->RockSoilTab);
  TAdvStringGrid* g = f->RockSoilEditSheet;
  Type(g, Titled(g, u"下端深度"_s), 1, u"2.50"_s);
  Type(g, Titled(g, u"地質名"_s), 1, u"粘土"_s);
  Press(Qt::Key_Down);
  ASSERT_EQ(g->RowCount(), 3);
  EXPECT_TRUE(f->grab().save(QDir(folder).filePath(u"layer-sheet-after-down.png"_s)));
}

// Blow counts typed one by one fill the penetrations; each undo gives back one typed cell with
// what it filled in, redo brings both back, and the file holds what the sheet shows.
TEST_F(SheetKeyEntryTest, UndoAndRedoOfABlowCountTakeTheFilledPenetrationsAlong) {
  auto f = Shown(TBoringLogData());
  f->FSetting.auto_collect_spt = true;
  Page(*f, f->SPTTab);
  TAdvStringGrid* g = f->SPTSheet;
  const auto pair = [g] {
    QStringList texts;
    for (int row : {2, 3})
      for (int col = 2; col <= 4; ++col) texts << g->Cells(col, row);
    return texts << g->Cells(5, 2);
  };
  Enter(g, 1, 2, u"1.00"_s);
  const QStringList none{u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s};
  ASSERT_EQ(pair(), none);
  // What the pair shows after each typed cell, in order.
  const QStringList steps[] = {
      {u"3"_s, u""_s, u""_s, u"30"_s, u""_s, u""_s, u""_s},
      {u"3"_s, u"4"_s, u""_s, u"10"_s, u"10"_s, u""_s, u""_s},
      {u"3"_s, u"4"_s, u"5"_s, u"10"_s, u"10"_s, u"10"_s, u""_s},
      {u"3"_s, u"4"_s, u"5"_s, u"10"_s, u"10"_s, u"10"_s, u"a"_s},
      {u"3"_s, u"4"_s, u"5"_s, u"10"_s, u"10"_s, u"10"_s, u"b"_s},
  };
  Enter(g, 2, 2, u"3"_s);
  EXPECT_EQ(pair(), steps[0]);
  Enter(g, 3, 2, u"4"_s);
  EXPECT_EQ(pair(), steps[1]);
  Enter(g, 4, 2, u"5"_s);
  EXPECT_EQ(pair(), steps[2]);
  Enter(g, 5, 2, u"a"_s);
  Enter(g, 5, 2, u"b"_s);
  EXPECT_EQ(pair(), steps[4]);
  Press(Qt::Key_Escape);
  for (int i = 3; i >= 0; --i) {
    SCOPED_TRACE(testing::Message() << "undo to step " << i);
    Press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(pair(), steps[i]);
  }
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(testing::Message() << "redo to step " << i);
    Press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    EXPECT_EQ(pair(), steps[i]);
  }
  EXPECT_EQ(g->Cells(7, 3), u"30.0"_s) << "the total penetration follows";
  const TBoringLogDataLists saved = SavedAndReread(*f, PathOf(u"spt.bdf"_s)).DataLists;
  ASSERT_EQ(saved.SPTs.size(), 1u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(saved.SPTs[0].Blows[i].GetValue(), 3 + i);
    EXPECT_EQ(saved.SPTs[0].Penetration[i].GetValue(), 100) << "10 cm";
  }
  EXPECT_EQ(saved.SPTs[0].Remark, u"a"_s);
}

// A minus never enters a penetration in centimetres or a core mass, typed or pasted; 0 does.
TEST_F(SheetKeyEntryTest, PenetrationAndCoreMassTakeNoMinusButZero) {
  TBoringLogData doc;
  doc.DataLists.RockSoils = {Layer(8.0, u"砂礫"_s)};
  auto f = Shown(doc);
  const struct {
    const char* Name;
    QWidget* Page;
    TAdvStringGrid* Grid;
    int Col, Row;
    QString Typed, Shows;
  } cells[] = {
      {"SPT start depth", f->SPTTab, f->SPTSheet, 1, 2, u"1.15"_s, u"1.15"_s},
      {"penetration, minus", f->SPTTab, f->SPTSheet, 2, 3, u"-5"_s, u"5"_s},
      {"penetration, zero", f->SPTTab, f->SPTSheet, 3, 3, u"0"_s, u"0"_s},
      {"core mass depth", f->CoreMassTab, f->CoreMassSheet, 1, 1, u"3.00"_s, u"3.00"_s},
      {"core mass, minus", f->CoreMassTab, f->CoreMassSheet, 2, 1, u"-7"_s, u"7"_s},
      {"core mass depth below", f->CoreMassTab, f->CoreMassSheet, 1, 2, u"4.00"_s, u"4.00"_s},
      {"core mass, zero", f->CoreMassTab, f->CoreMassSheet, 2, 2, u"0"_s, u"0"_s},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(c.Name);
    Page(*f, c.Page);
    Enter(c.Grid, c.Col, c.Row, c.Typed);
    EXPECT_EQ(c.Grid->Cells(c.Col, c.Row), c.Shows);
  }
  const TBoringLogDataLists saved = SavedAndReread(*f, PathOf(u"entered.xml"_s)).DataLists;
  ASSERT_EQ(saved.SPTs.size(), 1u);
  EXPECT_EQ(saved.SPTs[0].Penetration[0].GetValue(), 50);
  EXPECT_EQ(saved.SPTs[0].Penetration[1].GetValue(), 0);
  ASSERT_EQ(saved.CoreMasses.size(), 2u);
  EXPECT_EQ(saved.CoreMasses[0].Mass.GetText(), u"7.0"_s);
  EXPECT_EQ(saved.CoreMasses[1].Mass.GetText(), u"0.0"_s);
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
}

// A boring without a layer asks before it is written as an exchange file, which its document
// type would refuse; No writes nothing, Yes writes it. The container and a boring with a layer
// ask nothing.
TEST_F(SheetKeyEntryTest, ABoringWithoutALayerAsksBeforeItsExchangeFileIsWritten) {
  const QString question = u"層情報が1層も入力されていないため、電子納品のDTDに適合しないファイルになりますが宜しいですか?"_s;
  const struct {
    const char* Name;
    bool Layer;
    const char16_t* File;
    bool Asks;
  } cases[] = {
      {"no layer, exchange file", false, u"nolayer.xml", true},
      {"no layer, upper-case extension", false, u"NOLAYER.XML", true},
      {"no layer, container", false, u"nolayer.bdf", false},
      {"a layer, exchange file", true, u"layer.xml", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TBoringLogData doc;
    doc.Info.TotalLength = TDepth(4.0);
    if (c.Layer) doc.DataLists.RockSoils = {Layer(4.0, u"粘土"_s)};
    auto f = Shown(doc);
    Page(*f, f->SPTTab);
    Enter(f->SPTSheet, 1, 2, u"1.15"_s);
    Enter(f->SPTSheet, 2, 2, u"5"_s);
    const QString path = PathOf(QString::fromUtf16(c.File));
    f->FSetting.current_path = path;  // as after 名前を付けて保存: Ctrl+S saves there
    for (const int answer : {ZrMsgNo, ZrMsgYes}) {
      Messages.Clear();
      Messages.SetAnswer(answer);
      Press(Qt::CTRL | Qt::Key_S);
      const bool saved = !f->IsDocumentModified();
      Messages.SetAnswer(ZrMsgNo);
      EXPECT_EQ(Messages.Texts(), c.Asks ? QStringList{question} : QStringList());
      if (c.Asks) {
        EXPECT_EQ(Messages.Messages().at(0).Icon, TZrMsgIcon::Warning);
      }
      EXPECT_EQ(saved, !c.Asks || answer == ZrMsgYes);
      EXPECT_EQ(QFile::exists(path), saved);
      if (saved) break;
    }
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedFile(path, reread, false));
    EXPECT_EQ(reread.DataLists.SPTs.size(), 1u);
    QFile::remove(path);
  }
}

// After a page change Ctrl+Z acts on the new page's grid at once, without a click into it.
TEST_F(SheetKeyEntryTest, UndoActsAtOnceAfterAPageChange) {
  TBoringLogData doc;
  doc.DataLists.RockSoils = {Layer(8.0, u"砂礫"_s), Layer(9.0, u"粘土"_s)};
  TCoreMass mass;
  mass.Depth = TDepth(3.0);
  mass.Mass.SetText(u"1.5"_s);
  TCoreMass deeper = mass;
  deeper.Depth = TDepth(4.0);
  doc.DataLists.CoreMasses = {mass, deeper};
  TSPT spt;
  spt.UpperDepth = TDepth(u"1.15"_s);
  for (int i = 0; i < 3; ++i) spt.Blows[i] = TTaggedInt(i + 1, 1);
  doc.DataLists.SPTs = {spt, spt};
  doc.DataLists.SPTs[1].UpperDepth = TDepth(u"2.15"_s);
  auto f = Shown(doc);
  QTabBar* tabs = f->SheetPageControls->tabBar();
  const auto clickTab = [&](QWidget* page) {
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(f->SheetPageControls->indexOf(page)).center());
    QApplication::processEvents();
    ASSERT_EQ(f->SheetPageControls->currentWidget(), page);
  };
  const struct {
    const char* Name;
    QWidget* Page;
    TAdvStringGrid* Grid;
    int Col, Row;
    QString Typed;
  } cases[] = {
      {"core mass", f->CoreMassTab, f->CoreMassSheet, 2, 1, u"2.5"_s},
      {"SPT blow count", f->SPTTab, f->SPTSheet, 3, 2, u"7"_s},
      {"layer name", f->RockSoilTab, f->RockSoilEditSheet, Titled(f->RockSoilEditSheet, u"地質名"_s), 1, u"礫"_s},
  };
  // Each cell typed and left by Enter (the next cell's editor open or closed by Escape) or by a
  // click elsewhere; the page left for 基本情報 and entered again by its tab.
  for (const auto& c : cases) {
    for (const char* leave : {"Enter", "Enter, Escape", "click", "tab"}) {
      SCOPED_TRACE(std::string(c.Name) + ", left by " + leave);
      clickTab(c.Page);
      TAdvStringGrid* g = c.Grid;
      const QString before = g->Cells(c.Col, c.Row);
      Type(g, c.Col, c.Row, c.Typed);
      if (leave == std::string("tab")) {
        clickTab(f->BasicInfoTab);  // from the open editor
      } else if (leave == std::string("click")) {
        Click(g, c.Col, c.Row + 2);
      } else {
        Press(Qt::Key_Return);
        if (leave != std::string("Enter")) Press(Qt::Key_Escape);
      }
      ASSERT_EQ(g->Cells(c.Col, c.Row), c.Typed);
      clickTab(f->BasicInfoTab);
      clickTab(c.Page);
      ASSERT_TRUE(g->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == g);
      Press(Qt::CTRL | Qt::Key_Z);
      EXPECT_EQ(g->Cells(c.Col, c.Row), before);
    }
  }
}

// A key typed into a drop-down cell replaces its text, as in a one-line cell: a number reads as
// the column's shortcut alone, whether the cell was clicked or entered by Tab.
TEST_F(SheetKeyEntryTest, AKeyTypedIntoADropDownCellReplacesItsText) {
  using TLists = TRockSoilSheetObjects;
  const struct {
    const char* Name;
    const char16_t* Title;
    QString Typed;
    bool ByTab;  // entered by Tab from the column before it, else by a click
    std::function<QString(const TLists&)> Shows;  // from the sheet's lists
  } cases[] = {
      {"相対密度 2, clicked", u"相対密度", u"2"_s, false, [](const TLists&) { return u"緩い"_s; }},
      {"相対密度 2, by Tab", u"相対密度", u"2"_s, true, [](const TLists&) { return u"緩い"_s; }},
      {"相対密度 9: the last entry", u"相対密度", u"9"_s, false, [](const TLists& o) { return o.DensityNameList->last(); }},
      {"相対密度 6: refused", u"相対密度", u"6"_s, false, [](const TLists&) { return u"密な"_s; }},
      {"色調 5: the fifth colour", u"色調", u"5"_s, false, [](const TLists& o) { return o.ColorNameList->at(4); }},
      {"色調 5 by Tab", u"色調", u"5"_s, true, [](const TLists& o) { return o.ColorNameList->at(4); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TBoringLogData doc;
    doc.DataLists.RockSoils = {Layer(5.0, u"砂"_s), Layer(8.0, u"粘土"_s)};
    TDensityConsistency dense;
    dense.Depth = TDepth(5.0);
    dense.DensityCode = 40;  // 密な
    doc.DataLists.DensityConsistencies = {dense};
    TDepthTextObject color;
    color.Depth = TDepth(5.0);
    color.Text = u"青灰"_s;
    doc.DataLists.ColorTones = {color};
    auto f = Shown(doc);
    TLists* lists = TLists::Current();
    ASSERT_NE(lists, nullptr);
    // The colour names as the colour settings give them (the home holds no list of its own).
    *lists->ColorNameList = QStringList{u"赤"_s, u"橙"_s, u"黄"_s, u"緑"_s, u"青"_s, u"紫"_s, u"茶"_s};
    Page(*f, f->RockSoilTab);
    TAdvStringGrid* g = f->RockSoilEditSheet;
    const int col = Titled(g, QString::fromUtf16(c.Title));
    ASSERT_GT(col, 1);
    const int row = g->FixedRows();
    ASSERT_EQ(g->Cells(Titled(g, u"相対密度"_s), row), u"密な"_s);
    ASSERT_EQ(g->Cells(Titled(g, u"色調"_s), row), u"青灰"_s);
    if (c.ByTab) {
      Click(g, col - 1, row);
      Press(Qt::Key_Tab);
      ASSERT_EQ(g->Col(), col);
    } else {
      Click(g, col, row);
    }
    ASSERT_EQ(g->Row(), row);
    TypeText(c.Typed);
    ASSERT_TRUE(g->EditMode());
    Press(Qt::Key_Return);
    EXPECT_EQ(g->Cells(col, row).toStdString(), c.Shows(*lists).toStdString());
  }
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
}

// In a grid whose editor stays open on the current cell, a letter typed into a drop-down cell
// replaces its text too: the drilling data's 削孔水.
TEST_F(SheetKeyEntryTest, ALetterTypedIntoAnAlwaysOpenDropDownReplacesItsText) {
  TBoringLogData doc;
  doc.DataLists.RockSoils = {Layer(8.0, u"砂礫"_s)};
  TWaterSupply water;
  water.Depth = TDepth(5.0);
  water.WaterKindCode = 1;
  doc.DataLists.WaterSupplies = {water};
  auto f = Shown(doc);
  Page(*f, f->DrillingDataTab);
  TAdvStringGrid* g = f->DrillingDataSheet;
  ASSERT_TRUE(g->Navigation.AlwaysEdit);
  const int col = Titled(g, u"削孔水"_s);
  ASSERT_GT(col, 0);
  int row = -1;
  for (int r = g->FixedRows(); r < g->RowCount() && row < 0; ++r)
    if (!g->Cells(col, r).isEmpty()) row = r;
  ASSERT_GE(row, 0) << "the loaded water kind";
  Click(g, col, row);
  ASSERT_TRUE(g->EditMode()) << "the editor open on the current cell";
  TypeText(u"a"_s);
  Press(Qt::Key_Return);
  EXPECT_EQ(g->Cells(col, row).toStdString(), "a");
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
}

// A depth copied from its cell and pasted into an open depth editor (F2, Ctrl+V) gives that
// depth: the copied text is the cell's alone.
TEST_F(SheetKeyEntryTest, ADepthCopiedIntoAnOpenDepthEditorPastesIt) {
  TBoringLogData doc;
  doc.DataLists.RockSoils = {Layer(2.5, u"砂"_s), Layer(8.0, u"粘土"_s)};
  auto f = Shown(doc);
  Page(*f, f->RockSoilTab);
  TAdvStringGrid* g = f->RockSoilEditSheet;
  const int depth = Titled(g, u"下端深度"_s);
  const int first = g->FixedRows();
  Click(g, depth, first);
  Press(Qt::CTRL | Qt::Key_C);
  Click(g, depth, first + 1);
  ASSERT_EQ(g->Cells(depth, first + 1), u"8.00"_s);
  Press(Qt::Key_F2);
  ASSERT_TRUE(g->EditMode());
  Press(Qt::CTRL | Qt::Key_V);
  Press(Qt::Key_Return);
  EXPECT_EQ(g->Cells(depth, first + 1), u"2.50"_s);
}

// A choice made in a header box marks the caption at once, as any other change does.
TEST_F(SheetKeyEntryTest, AHeaderChoiceMarksTheCaptionAtOnce) {
  auto f = Shown(TBoringLogData());
  Page(*f, f->BasicInfoTab);
  ASSERT_FALSE(f->windowTitle().contains(u"*変更あり*"_s));
  QComboBox* box = f->ObjectivesCombo;
  ASSERT_GT(box->count(), 1);
  box->setFocus();
  QApplication::processEvents();
  const QString before = box->currentText();
  QTest::keyClick(box, Qt::Key_Down);
  ASSERT_NE(box->currentText(), before);
  ASSERT_EQ(QApplication::focusWidget(), box) << "still in the box";
  EXPECT_TRUE(f->windowTitle().endsWith(u" *変更あり*"_s)) << f->windowTitle().toStdString();
}

}  // namespace
