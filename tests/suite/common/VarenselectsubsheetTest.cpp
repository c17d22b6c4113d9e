// The layer sheet's choice selector on real grids: its tables, the choices written into the
// main grid with an Enter, the user list files and the typed soil codes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>

#include <memory>

#include "Basicboringlogappsetting.h"
#include "Varenselectsubsheet.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray Cp932Lines(const QStringList& lines) {
  QByteArray bytes;
  EXPECT_TRUE(ZrEncodeText(lines.join(u"\r\n"_s) + u"\r\n"_s, TZrTextEncoding::ShiftJis, bytes).Ok);
  return bytes;
}

QStringList Numbered(const QString& stem, int count) {
  QStringList list;
  for (int i = 1; i <= count; ++i) list << stem + QString::number(i);
  return list;
}

// A temporary home, the build's bin folder as the program folder (its org folder holds the
// installed rock_color.dat) and the suite's setting store, for the whole test program.
class TSelectorEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    Home = std::make_unique<TZrTempHome>();
    ZrSetProgramFolder(ZrTestBinDir());
    Store = std::make_unique<TBoringLogSetting>();
  }
  void TearDown() override {
    Store.reset();
    ZrSetProgramFolder(QString());
    Home.reset();
  }
  static inline std::unique_ptr<TZrTempHome> Home;
  static inline std::unique_ptr<TBoringLogSetting> Store;
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TSelectorEnvironment);

class SubSheetSelector : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char16_t* name : {TVarenSelectSubSheet::kSoilListFile, TVarenSelectSubSheet::kColorListFile,
                                 TVarenSelectSubSheet::kDefaultColorFile})
      QFile::remove(DataFile(QString::fromUtf16(name)));
    Main.SetColCount(4);
    Main.SetRowCount(5);
    Main.SetColRow(2, 3);
    // Records each Enter with the text the current cell held when it arrived.
    Main.OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
      if (key == Qt::Key_Return) Entered << Main.Cells(Main.Col(), Main.Row());
    };
    Selector.SetTickCount([this] { return Tick; });
  }

  static QString DataFile(const QString& name) {
    return QDir(TSelectorEnvironment::Store->GetDataFolder()).filePath(name);
  }
  static void PutDataFile(const char16_t* name, const QByteArray& bytes) {
    ASSERT_TRUE(ZrWriteFileBytes(DataFile(QString::fromUtf16(name)), bytes));
  }
  bool Bind() { return Selector.Setup(&Main, &Table); }
  // Clicks a soil-name cell a second after the last click.
  bool ClickSoil(int col, int row) {
    Tick += 1000;
    return Selector.SoilNameCellClicked(col, row);
  }

  TAdvStringGrid Main;
  TAdvStringGrid Table;
  TVarenSelectSubSheet Selector;
  std::uint32_t Tick = 100000;
  QStringList Entered;
};

TEST_F(SubSheetSelector, SoilNameTableGrowsOneColumnPerTenUserEntries) {
  ASSERT_TRUE(Bind());
  struct {
    int Entries;
    int Columns;
  } cases[] = {{0, 6}, {1, 7}, {10, 7}, {11, 8}, {20, 8}, {25, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Entries);
    const QStringList list = Numbered(u"土"_s, c.Entries);
    Selector.SetSoilList(&list);
    Selector.ShowSoilNameTable();
    EXPECT_EQ(Table.ColCount(), c.Columns);
    EXPECT_EQ(Table.RowCount(), 11);
    EXPECT_EQ(Table.FixedRows(), 1);
    EXPECT_EQ(Table.FixedCols(), 1);
    EXPECT_EQ(Table.Col(), 1);
    EXPECT_EQ(Table.Row(), 1);
    EXPECT_TRUE(Table.isEnabled());
    EXPECT_EQ(Table.columnWidth(5), 120);
    if (c.Columns > 6) {
      EXPECT_EQ(Table.columnWidth(c.Columns - 1), 120);
    }
  }
  // A list set in code keeps every entry: entry 24 is the fifth of the ninth column.
  EXPECT_EQ(Table.Cells(8, 5), u"944 土25");
  EXPECT_EQ(Table.Cells(8, 6), u" ");
  EXPECT_EQ(Table.columnWidth(0), 30);
  EXPECT_EQ(Table.columnWidth(2), 65);
  EXPECT_EQ(Table.Cells(4, 0), u"その他");
  EXPECT_EQ(Table.Cells(1, 10), QString());
  EXPECT_EQ(Table.Cells(5, 8), u" ");
  EXPECT_EQ(Table.Cells(5, 10), u"999 その他");
  EXPECT_EQ(Selector.GetTableKind(), 2);
}

TEST_F(SubSheetSelector, UserSoilFileLoadsItsFirstTwentyLines) {
  // No file: the list stays as it was.
  const QStringList kept{u"残る"_s};
  Selector.SetSoilList(&kept);
  EXPECT_FALSE(Selector.LoadSoilList());
  QStringList list;
  Selector.GetSoilList(&list);
  EXPECT_EQ(list, kept);

  PutDataFile(TVarenSelectSubSheet::kSoilListFile, Cp932Lines(Numbered(u"砂"_s, 25)));
  ASSERT_TRUE(Bind());
  Selector.GetSoilList(&list);
  EXPECT_EQ(list, Numbered(u"砂"_s, 20));
  Selector.GetSoilList(nullptr);  // ignored
}

TEST_F(SubSheetSelector, FirstUserEntryIsShownTrimmedAndTypedAsStored) {
  ASSERT_TRUE(Bind());
  const QStringList list{u"  ローム質砂 \t"_s, u"   "_s, u"礫"_s};
  Selector.SetSoilList(&list);
  Selector.ShowSoilNameTable();
  EXPECT_EQ(Table.Cells(6, 1), u"920 ローム質砂");
  EXPECT_EQ(Table.Cells(6, 2), u" ");  // empty after trimming
  EXPECT_EQ(Table.Cells(6, 3), u"922 礫");
  EXPECT_EQ(Table.Cells(6, 4), u" ");
  EXPECT_TRUE(ClickSoil(6, 1));
  EXPECT_EQ(Main.Cells(2, 3), u"ローム質砂");
  bool fill = false;
  EXPECT_EQ(Selector.CodeToSoilName(u"920"_s, fill), u"  ローム質砂 \t");
  EXPECT_EQ(Selector.CodeToSoilName(u"922"_s, fill), u"礫");
  EXPECT_EQ(Selector.CodeToSoilName(u"923"_s, fill), QString());
  EXPECT_FALSE(fill);
}

TEST_F(SubSheetSelector, PicksComposeTheSoilNameAndEnterReachesTheMainGrid) {
  ASSERT_TRUE(Bind());
  Selector.ShowSoilNameTable();
  // The cell and its text as the write hook sees them, and whether Enter had come before.
  QStringList hooked;
  Selector.OnCellWritten = [&](int col, int row) {
    hooked << QString::number(col) + u',' + QString::number(row) + u' ' + Main.Cells(col, row) +
                  (Entered.isEmpty() ? u""_s : u" after Enter"_s);
  };
  struct {
    std::vector<std::pair<int, int>> Clicks;  // the last one writes
    const char16_t* Written;
  } cases[] = {
      {{{1, 3}, {2, 4}, {3, 6}}, u"礫混じり砂質粘土"},
      {{{1, 1}, {2, 4}, {3, 4}}, u"砂質砂"},
      {{{3, 6}}, u"粘土"},
      {{{2, 5}, {1, 4}, {4, 4}}, u"廃棄物"},  // the other columns ignore the picks
      {{{5, 8}}, u""},                          // a blank cell writes an empty text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Written).toStdString());
    Main.SetCells(2, 3, u"前の値"_s);
    Entered.clear();
    hooked.clear();
    for (size_t i = 0; i + 1 < c.Clicks.size(); ++i)
      EXPECT_FALSE(ClickSoil(c.Clicks[i].first, c.Clicks[i].second));
    EXPECT_TRUE(ClickSoil(c.Clicks.back().first, c.Clicks.back().second));
    EXPECT_EQ(Main.Cells(2, 3), QString::fromUtf16(c.Written));
    // The Enter arrived, once, after the text was in the cell.
    EXPECT_EQ(Entered, QStringList{QString::fromUtf16(c.Written)});
    EXPECT_EQ(hooked, QStringList{u"2,3 "_s + QString::fromUtf16(c.Written)}) << "once, before the Enter";
    EXPECT_EQ(Selector.GetMixRow(), -1);
    EXPECT_EQ(Selector.GetQualityRow(), -1);
    EXPECT_EQ(Selector.GetLastWriteTick(), Tick);
  }
  // Empty cells take no click.
  EXPECT_FALSE(ClickSoil(3, 1));
  EXPECT_FALSE(ClickSoil(2, 2));
  EXPECT_EQ(Selector.GetQualityRow(), -1);
}

TEST_F(SubSheetSelector, PickedCellsArePaintedAquaOnlyInTheSoilNameTable) {
  ASSERT_TRUE(Bind());
  Selector.ShowSoilNameTable();
  ClickSoil(1, 3);
  ClickSoil(2, 4);
  const QBrush white(Qt::white);
  struct {
    int Col, Row;
    bool Aqua;
  } cases[] = {{1, 3, true}, {2, 4, true}, {1, 4, false}, {2, 3, false}, {3, 3, false}};
  for (const auto& c : cases) {
    QBrush brush = white;
    Selector.GetTableCellColor(c.Col, c.Row, brush);
    EXPECT_EQ(brush.color(), c.Aqua ? QColor(0, 255, 255) : QColor(Qt::white)) << c.Col << "," << c.Row;
  }
  // The colour table keeps the picks but paints nothing.
  Selector.ShowColorTable();
  QBrush brush = white;
  Selector.GetTableCellColor(1, 3, brush);
  EXPECT_EQ(brush.color(), QColor(Qt::white));
  EXPECT_EQ(Selector.GetMixRow(), 3);
}

TEST_F(SubSheetSelector, TwoClicksWithinTwoHundredMillisecondsWriteOnce) {
  ASSERT_TRUE(Bind());
  Selector.ShowSoilNameTable();
  ASSERT_TRUE(ClickSoil(3, 4));  // 砂
  EXPECT_EQ(Entered, QStringList{u"砂"_s});
  Entered.clear();
  Tick += 150;
  int hooked = 0;
  Selector.OnCellWritten = [&hooked](int, int) { ++hooked; };
  EXPECT_TRUE(Selector.SoilNameCellClicked(3, 6));  // the soil-name click still reports true
  EXPECT_EQ(hooked, 0) << "a skipped write is not reported";
  EXPECT_EQ(Main.Cells(2, 3), u"砂");
  EXPECT_TRUE(Entered.isEmpty());
  // The colour and code clicks report the skipped write.
  const QStringList colors{u"褐色"_s};
  Selector.SetColorList(&colors);
  EXPECT_FALSE(Selector.ColorCellClicked(0, 0));
  EXPECT_FALSE(Selector.CodeRowClicked(1, {u"A"_s}));
  // 201 ms after the write, and across the 32-bit wrap of the clock, the next one goes through.
  Tick = Selector.GetLastWriteTick() + 201;
  EXPECT_TRUE(Selector.ColorCellClicked(0, 0));
  EXPECT_EQ(Main.Cells(2, 3), u"褐色");
  Selector.SetTickCount([] { return std::uint32_t{50}; });
  Selector.Setup(&Main, &Table);  // LastWriteTick 0: 50 ms later is too soon
  EXPECT_FALSE(Selector.ColorCellClicked(0, 0));
  Selector.SetTickCount([] { return std::uint32_t{0xFFFFFF00u}; });
  EXPECT_TRUE(Selector.ColorCellClicked(0, 0));
  Selector.SetTickCount([] { return std::uint32_t{0x00000010u}; });  // 0x110 ms later
  EXPECT_TRUE(Selector.ColorCellClicked(0, 0));
}

TEST_F(SubSheetSelector, CodeTablesNumberTheirRowsAndWriteTheCode) {
  ASSERT_TRUE(Bind());
  const QStringList codes{u"ゆるい"_s, u"中位"_s, u"密な"_s};
  const QStringList notes{u"N値 4以下"_s, u"N値 4～10"_s};
  Selector.ShowCodeTable(u"相対密度"_s, codes, notes, 100, 300, true, 12);
  EXPECT_EQ(Selector.GetTableKind(), 12);
  EXPECT_TRUE(Table.isEnabled());
  EXPECT_TRUE(Table.RowSelectReadOnly());
  ASSERT_EQ(Table.ColCount(), 3);
  ASSERT_EQ(Table.RowCount(), 4);
  EXPECT_EQ((QStringList{Table.Cells(0, 0), Table.Cells(1, 0), Table.Cells(2, 0)}),
            (QStringList{u"No."_s, u"相対密度"_s, u"備考"_s}));
  EXPECT_EQ((QStringList{Table.Cells(0, 1), Table.Cells(0, 2), Table.Cells(0, 3)}),
            (QStringList{u"1"_s, u"2"_s, u"9"_s}));
  EXPECT_EQ(Table.Cells(1, 3), u"密な");
  EXPECT_EQ(Table.Cells(2, 2), u"N値 4～10");
  EXPECT_EQ(Table.Cells(2, 3), QString());
  EXPECT_EQ(Table.columnWidth(0), 30);
  EXPECT_EQ(Table.columnWidth(1), 100);
  EXPECT_EQ(Table.columnWidth(2), 300);

  Tick += 1000;
  EXPECT_TRUE(Selector.CodeRowClicked(2, codes));
  EXPECT_EQ(Main.Cells(2, 3), u"中位");
  Tick += 1000;
  EXPECT_TRUE(Selector.CodeRowClicked(7, codes));  // past the list: an empty text
  EXPECT_EQ(Main.Cells(2, 3), QString());

  Selector.ShowCodeTable(u"記号"_s, codes, notes, 50, 600, false, 6);
  EXPECT_EQ(Table.Cells(0, 3), u"3");

  Selector.ShowCodeTable(u"記号"_s, {}, {}, 50, 600, false, 7);
  EXPECT_EQ(Selector.GetTableKind(), 7);
  EXPECT_FALSE(Table.isEnabled());
  EXPECT_EQ(Table.ColCount(), 2);
  EXPECT_EQ(Table.RowCount(), 2);
  EXPECT_EQ(Table.columnWidth(1), 300);
  EXPECT_EQ(Table.Cells(1, 1), u"テーブルが設定されていません");
  EXPECT_EQ(Table.Cells(0, 0), QString());

  Selector.ClearTable();
  EXPECT_EQ(Selector.GetTableKind(), 7);
  EXPECT_FALSE(Table.isEnabled());
  EXPECT_EQ(Table.Cells(1, 1), QString());
}

TEST_F(SubSheetSelector, TypedCodesBecomeSoilNames) {
  ASSERT_TRUE(Bind());
  const QStringList list{u"腐植土"_s};
  Selector.SetSoilList(&list);
  Selector.ShowSoilNameTable();
  struct {
    const char16_t* Code;
    const char16_t* Name;
    bool Fill;
  } cases[] = {
      {u"035", u"砂質粘土", false},   {u"235", u"礫混じり砂質粘土", false},
      {u"015", u"", false},           {u"230", u"", false},
      {u"003", u"砂", false},         {u"900", u"表土", true},
      {u"901", u"盛土", true},        {u"902", u"埋土", true},
      {u"903", u"廃棄物", false},     {u"916", u"泥炭", false},
      {u"917", u"", false},           {u"919", u"", false},
      {u"920", u"腐植土", false},     {u"921", u"", false},
      {u"998", u"", false},           {u"999", u"その他", false},
      {u"砂質土", u"砂質土", false},  {u"abc", u"abc", false},
      {u"12", u"", false},            {u"1234", u"", false},
      {u"9a0", u"", false},           {u"0３5", u"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Code).toStdString());
    bool fill = false;
    EXPECT_EQ(Selector.CodeToSoilName(QString::fromUtf16(c.Code), fill), QString::fromUtf16(c.Name));
    EXPECT_EQ(fill, c.Fill);
  }
  // The flag is only ever set.
  bool fill = true;
  Selector.CodeToSoilName(u"903"_s, fill);
  EXPECT_TRUE(fill);
}

TEST_F(SubSheetSelector, ColourListIsWrittenOnlyOnceItDiffersFromTheStandard) {
  ASSERT_TRUE(Bind());  // no user file: the standard list
  QStringList standard;
  ASSERT_TRUE(LoadDefaultColorList(&standard));
  EXPECT_FALSE(LoadDefaultColorList(nullptr));
  ASSERT_GE(standard.size(), 10);
  EXPECT_EQ(standard.front(), u"茶褐色");
  QStringList list;
  Selector.GetColorList(&list);
  EXPECT_EQ(list, standard);

  const QString user = DataFile(QString::fromUtf16(TVarenSelectSubSheet::kColorListFile));
  EXPECT_TRUE(Selector.SaveColorList());
  EXPECT_FALSE(QFileInfo::exists(user));

  list.append(u"青緑色"_s);
  Selector.SetColorList(&list);
  ASSERT_TRUE(Selector.SaveColorList());
  EXPECT_EQ(ZrReadFileBytes(user), Cp932Lines(list));

  // From now on every save writes, the standard list too.
  Selector.SetColorList(&standard);
  ASSERT_TRUE(Selector.SaveColorList());
  EXPECT_EQ(ZrReadFileBytes(user), Cp932Lines(standard));

  // The soil list is written on every save.
  const QStringList soils{u"腐植土"_s};
  Selector.SetSoilList(&soils);
  ASSERT_TRUE(Selector.SaveSoilList());
  EXPECT_EQ(ZrReadFileBytes(DataFile(QString::fromUtf16(TVarenSelectSubSheet::kSoilListFile))),
            Cp932Lines(soils));
}

TEST_F(SubSheetSelector, HundredAndTwentyColoursLoadAsAHundred) {
  PutDataFile(TVarenSelectSubSheet::kColorListFile, Cp932Lines(Numbered(u"色"_s, 120)));
  ASSERT_TRUE(Bind());
  QStringList list;
  Selector.GetColorList(&list);
  EXPECT_EQ(list, Numbered(u"色"_s, 100));

  Selector.ShowColorTable();
  EXPECT_EQ(Selector.GetTableKind(), 5);
  ASSERT_EQ(Table.ColCount(), 10);
  ASSERT_EQ(Table.RowCount(), 10);
  EXPECT_EQ(Table.FixedRows(), 0);
  EXPECT_EQ(Table.FixedCols(), 0);
  EXPECT_EQ(Table.Cells(0, 0), u"1:色1");
  EXPECT_EQ(Table.Cells(3, 1), u"14:色14");
  EXPECT_EQ(Table.Cells(9, 9), u"100:色100");
  EXPECT_EQ(Table.columnWidth(4), 60);
  Tick += 1000;
  EXPECT_TRUE(Selector.ColorCellClicked(3, 1));
  EXPECT_EQ(Main.Cells(2, 3), u"色14");

  QStringList dropDown{u"古い"_s};
  Selector.FillColorDropDown(&dropDown);
  EXPECT_EQ(dropDown, Numbered(u"色"_s, 10));

  // A short list: fewer drop-down entries, clicks past its end take nothing.
  const QStringList few = Numbered(u"色"_s, 3);
  Selector.SetColorList(&few);
  Selector.FillColorDropDown(&dropDown);
  EXPECT_EQ(dropDown, few);
  Tick += 1000;
  EXPECT_FALSE(Selector.ColorCellClicked(3, 0));
  EXPECT_EQ(Main.Cells(2, 3), u"色14");

  TZrMessageRecorder messages;
  Selector.FillColorDropDown(nullptr);
  EXPECT_EQ(messages.Texts(), QStringList{u"色調ドロップダウンリストを初期化できませんでした"_s});
}

TEST_F(SubSheetSelector, NoColourFileAtAllFailsTheSetupWithTheListKept) {
  // Neither the user file nor the standard list in the data folders.
  QFile::remove(TSelectorEnvironment::Store->GetDefaultDataFolder(u"rock_color.dat"_s));
  const QStringList kept{u"残る"_s};
  Selector.SetColorList(&kept);
  EXPECT_FALSE(Bind());
  QStringList list;
  Selector.GetColorList(&list);
  EXPECT_EQ(list, kept);
  // Put back for the other cases.
  TSelectorEnvironment::Store->CopyOrgFile(u"rock_color.dat"_s);
}

// The soil-name table with two user columns on the screen. With ZR_SCREENSHOT_DIR set it writes
// the grid's picture there; ZR_SCREENSHOT_HOLD_MS keeps it on the screen for a screen capture.
TEST_F(SubSheetSelector, SoilNameTableIsShownOnTheScreen) {
  ASSERT_TRUE(Bind());
  const QStringList list{u"腐植土"_s, u"  ローム質砂  "_s, u"風化花崗岩"_s, u"砂岩"_s, u"泥岩"_s,
                         u"凝灰岩"_s, u"礫岩"_s, u"チャート"_s, u"粘板岩"_s, u"砂質片岩"_s, u"蛇紋岩"_s};
  Selector.SetSoilList(&list);
  Selector.ShowSoilNameTable();
  ClickSoil(1, 3);
  ClickSoil(2, 4);
  Table.OnGetCellColor = [this](QObject*, int row, int col, QBrush& brush, TGridCellFont&) {
    Selector.GetTableCellColor(col, row, brush);
  };
  int width = 2 * Table.frameWidth();
  for (int c = 0; c < Table.ColCount(); ++c) width += Table.columnWidth(c);
  Table.resize(width, Table.height());
  Table.setWindowTitle(u"土質名の選択"_s);
  Table.show();
  QApplication::processEvents();
  EXPECT_EQ(Table.ColCount(), 8);
  EXPECT_EQ(Table.height(), Table.verticalHeader()->defaultSectionSize() * 11 + 2 * Table.frameWidth());

  const QImage image = Table.grab().toImage();
  // The picked "礫混じり" cell shows aqua.
  const QRect picked = Table.CellRect(1, 3);
  EXPECT_EQ(image.pixelColor(picked.center() + QPoint(Table.frameWidth(), Table.frameWidth()) +
                             QPoint(0, picked.height() / 2 - 3)),
            QColor(0, 255, 255));

  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(QDir(folder).filePath(u"soil-name-table.png"_s)));
  }
  ZrHoldForScreenshot();
}

}  // namespace
