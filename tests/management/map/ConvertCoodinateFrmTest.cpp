// The coordinate conversion window on its real widgets, offscreen: the system choice and the
// header layout, both conversions with their reading of the cells, the two fills through
// services registered by a fake main window, the popup and the undo steps of the edits.
#include "ConvertCoodinateFrm.h"

#include "Basicdataobject.h"
#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridundo.h"
#include "ZrAdvStringGrid.h"
#include "Varennumutil.h"
#include "ZrMessage.h"
#include "Zrconvcoodinatexy.h"
#include "Zrundoredo.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

struct TDms {
  const char16_t* D;
  const char16_t* M;
  const char16_t* S;
};

TCoodinate MakeCoodinate(const TDms& dms) {
  TCoodinate c;
  c.SetDegreeText(QString::fromUtf16(dms.D));
  c.SetMinuteText(QString::fromUtf16(dms.M));
  c.SetSecondText(QString::fromUtf16(dms.S));
  return c;
}

TFixFloat MakeFour(const QString& text) {
  TFixFloat value(4);
  value = text;
  return value;
}

// The ten sample borings' positions (latitude, longitude) as their files hold them.
const TDms kSampleLatitudes[10] = {
    {u"36", u"7", u"29.8"},  {u"35", u"29", u"49.1741"}, {u"35", u"30", u"30"},    {u"35", u"25", u"45.6"},
    {u"36", u"12", u"31.6153"}, {u"36", u"2", u"19"},     {u"35", u"22", u"37.2"}, {u"35", u"56", u"42.6120"},
    {u"36", u"03", u"43.9920"}, {u"35", u"27", u"33.9000"},
};
const TDms kSampleLongitudes[10] = {
    {u"136", u"14", u"40.3"}, {u"135", u"37", u"13.4385"}, {u"135", u"45", u"56.4"},   {u"135", u"53", u"52.3"},
    {u"136", u"14", u"11.4894"}, {u"136", u"0", u"49.3"},  {u"136", u"15", u"50.4"},   {u"136", u"03", u"30.3840"},
    {u"136", u"57", u"2.9880"}, {u"136", u"08", u"22.1100"},
};

class ConvertCoodinateWindow : public testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TConvertCoodinateForm>();
    Form->show();
    QApplication::processEvents();
    Grid = Form->CoodinateConvSheet;
  }
  void TearDown() override {
    RegisterConvertCoodinateServices({});
    Form.reset();
  }

  void SetRow(int row, std::initializer_list<const char16_t*> texts, int firstCol = 1) {
    int col = firstCol;
    for (const char16_t* text : texts) Grid->SetCells(col++, row, QString::fromUtf16(text));
  }
  QStringList Row(int row) const {
    QStringList cells;
    for (int col = 1; col < Grid->ColCount(); ++col) cells << Grid->Cells(col, row);
    return cells;
  }
  QList<QStringList> AllRows() const {
    QList<QStringList> rows;
    for (int row = 0; row < Grid->RowCount(); ++row) rows << Row(row);
    return rows;
  }
  QStringList PopupVisible() const {
    QStringList names;
    for (QAction* item : Form->SheetPopupMenu->actions())
      if (item->isVisible()) names << item->objectName();
    return names;
  }
  TZrUndoRedoHistory& History() { return *Form->UndoSet().History(); }
  void FocusCell(int col, int row, bool edit) {
    Form->activateWindow();
    Grid->setFocus();
    Grid->SetColRow(col, row);
    QApplication::processEvents();
    if (!edit && Grid->EditMode()) Grid->HideInplaceEdit();
    if (edit && !Grid->EditMode()) Grid->SetEditMode(true);
    QApplication::processEvents();
  }

  std::unique_ptr<TConvertCoodinateForm> Form;
  TAdvStringGrid* Grid = nullptr;
};

TEST_F(ConvertCoodinateWindow, SystemChoiceHoldsTheNineteenTextsAndStartsAtSystemSix) {
  // Spelt out by code unit: U+3000 between the prefectures of items 2 to 7, a blank and a tab
  // closing item 9, two blanks in item 10.
  const char16_t* const expected[19] = {
      u"I(1系) 長崎県 鹿児島県(一部)",
      u"II(2系) 福岡県 佐賀県 熊本県 大分県 宮崎県 鹿児島県(大部)",
      u"III(3系) 山口県\x3000島根県\x3000広島県",
      u"IV(4系) 香川県\x3000愛媛県\x3000徳島県\x3000高知県",
      u"V(5系) 兵庫県\x3000鳥取県\x3000岡山県",
      u"VI(6系) 京都府\x3000大阪府\x3000福井県\x3000滋賀県\x3000三重県\x3000奈良県\x3000和歌山県",
      u"VII(7系) 石川県\x3000富山県\x3000岐阜県\x3000愛知県",
      u"VIII(8系) 新潟県\x3000長野県\x3000山梨県\x3000静岡県",
      u"IX(9系) 福島県 栃木県 茨城県 埼玉県 千葉県 群馬県 神奈川県 東京都(北緯28度以北)",
      u"X(10系) 青森県 秋田県 山形県 岩手県 宮城県\x20\x09",
      u"XI(11系)\x20\x20北海道(西部)",
      u"XII(12系) 北海道(中央部)",
      u"XIII(13系) 北海道(東部)",
      u"XIV(14系) 東京都 (北緯28度以南、東経140度30分～143度)",
      u"XV(15系) 沖縄県(東経126度～130度)",
      u"XVI(16系) 沖縄県(東経126度以西)",
      u"XVII(17系) 沖縄県(東経130度以東)",
      u"XVIII(18系) 東京都 (北緯28度以南、東経140度30分以西)",
      u"XIX(19系) 東京都(北緯28度以南、東経143度以東)",
  };
  ASSERT_EQ(Form->SystemCombo->count(), 19);
  for (int i = 0; i < 19; ++i) {
    const QString text = Form->SystemCombo->itemText(i);
    const QString want = QString::fromUtf16(expected[i]);
    ASSERT_EQ(text.size(), want.size()) << i;
    for (qsizetype k = 0; k < want.size(); ++k) EXPECT_EQ(text.at(k).unicode(), want.at(k).unicode()) << i << ":" << k;
  }
  EXPECT_EQ(Form->SystemCombo->currentIndex(), 5);
  EXPECT_FALSE(Form->SystemCombo->isEditable());
  EXPECT_EQ(Form->windowTitle(), u"座標系変換"_s);
}

TEST_F(ConvertCoodinateWindow, HeadersAreMergedAndTheUnitRowWrittenAtEveryShow) {
  for (int show = 0; show < 2; ++show) {
    SCOPED_TRACE(show);
    EXPECT_EQ(Grid->CellSpanY(0, 0), 1);
    EXPECT_EQ(Grid->CellSpanX(1, 0), 2);
    EXPECT_EQ(Grid->CellSpanX(4, 0), 2);
    EXPECT_EQ(Grid->CellSpanY(7, 0), 1);
    EXPECT_EQ(Grid->CellSpanY(8, 0), 1);
    EXPECT_EQ(Row(0), (QStringList{u"緯度"_s, {}, {}, u"経度"_s, {}, {}, u"X"_s, u"Y"_s}));
    EXPECT_EQ(Row(1), (QStringList{u"度"_s, u"分"_s, u"秒"_s, u"度"_s, u"分"_s, u"秒"_s, {}, {}}));
    EXPECT_EQ(Grid->RowCount(), 3);
    // Taken apart and shown again: the layout comes back.
    Grid->SplitAllCells();
    for (int col = 1; col < 7; ++col) Grid->SetCells(col, 1, QString());
    Form->hide();
    Form->show();
    QApplication::processEvents();
  }
}

TEST_F(ConvertCoodinateWindow, PointsConvertBothWaysInTheChosenSystem) {
  Form->SystemCombo->setCurrentIndex(8);
  Grid->SetRowCount(4);
  SetRow(2, {u"35", u"40", u"51.24", u"139", u"46", u"1.56"});
  SetRow(3, {u"35", u"40", u"", u"139", u"46", u""});  // empty seconds count as 0
  Form->ToXYButtonClick();
  EXPECT_EQ(Grid->Cells(7, 2), u"-35400.5127"_s);
  EXPECT_EQ(Grid->Cells(8, 2), u"-5995.2076"_s);
  TZrConvCoodinateXY conv;
  conv.SetSystem(9);
  const double noSeconds[2] = {35 + 40 / 60.0, 139 + 46 / 60.0};
  double xy[2] = {};
  conv.LatLongToXY(xy, noSeconds);
  EXPECT_EQ(Grid->Cells(7, 3), FormatFloatPattern(u"0.0000"_s, xy[0]));
  EXPECT_EQ(Grid->Cells(8, 3), FormatFloatPattern(u"0.0000"_s, xy[1]));
  for (int col = 1; col < 7; ++col) Grid->SetCells(col, 2, QString());
  Form->ToCoodinateButtonClick();
  EXPECT_EQ(Row(2), (QStringList{u"35"_s, u"40"_s, u"51.2400"_s, u"139"_s, u"46"_s, u"1.5600"_s, u"-35400.5127"_s,
                                 u"-5995.2076"_s}));
  EXPECT_EQ(Row(3).mid(0, 6), (QStringList{u"35"_s, u"40"_s, u"0.0000"_s, u"139"_s, u"46"_s, u"0.0000"_s}));
}

TEST_F(ConvertCoodinateWindow, AnEmptyRowGoesBackToTheOriginOfTheChosenSystem) {
  struct TCase {
    int Item;
    QStringList Origin;
  };
  const TCase cases[] = {
      {5, {u"36"_s, u"0"_s, u"0.0000"_s, u"136"_s, u"0"_s, u"0.0000"_s}},
      {8, {u"36"_s, u"0"_s, u"0.0000"_s, u"139"_s, u"50"_s, u"0.0000"_s}},
      {9, {u"40"_s, u"0"_s, u"0.0000"_s, u"140"_s, u"50"_s, u"0.0000"_s}},
      {0, {u"33"_s, u"0"_s, u"0.0000"_s, u"129"_s, u"30"_s, u"0.0000"_s}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Item);
    Grid->ClearNormalCells();
    Form->SystemCombo->setCurrentIndex(c.Item);
    Form->ToCoodinateButtonClick();
    EXPECT_EQ(Row(2).mid(0, 6), c.Origin);
  }
}

TEST(DegreesMinutesSeconds, TextsReadAndWriteAsTheCellsShowThem) {
  struct TRead {
    const char16_t* D;
    const char16_t* M;
    const char16_t* S;
    bool Reads;
    double Degrees;
  };
  const TRead reads[] = {
      {u"35", u"40", u"51.24", true, 35 + (40 * 60.0 + 51.24) / 3600.0},
      {u"35", u"40", u"", true, 35 + 40 / 60.0},
      {u"", u"", u"", true, 0.0},
      {u" +35 ", u"0", u"36", true, 35.01},
      {u"-35", u"30", u"0", true, -34.5},  // minutes and seconds add to the degrees as they stand
      {u"35.5", u"0", u"0", false, 0},     // degrees must be whole
      {u"35", u"1.5", u"0", false, 0},     // minutes too
      {u"35", u"0", u"1x", false, 0},
      {u"a", u"0", u"0", false, 0},
  };
  for (const TRead& r : reads) {
    SCOPED_TRACE(QString::fromUtf16(r.D).toStdString() + "/" + QString::fromUtf16(r.M).toStdString() + "/" +
                 QString::fromUtf16(r.S).toStdString());
    double value = -999.0;
    EXPECT_EQ(DmsTextsToDegrees(QString::fromUtf16(r.D), QString::fromUtf16(r.M), QString::fromUtf16(r.S), value),
              r.Reads);
    if (r.Reads)
      EXPECT_NEAR(value, r.Degrees, 1e-12);
    else
      EXPECT_EQ(value, -999.0);
  }
  struct TWrite {
    double Value;
    QStringList Texts;
  };
  const TWrite writes[] = {
      {35 + (40 * 60.0 + 51.24) / 3600.0, {u"35"_s, u"40"_s, u"51.2400"_s}},
      {35.99999999999, {u"36"_s, u"0"_s, u"0.0000"_s}},             // 59' 60.0000" carries twice
      {35.5 - 1e-11, {u"35"_s, u"30"_s, u"0.0000"_s}},               // 29' 60.0000" carries once
      {-34.5, {u"-34"_s, u"-30"_s, u"0.0000"_s}},                    // truncated toward zero
      {-35.99999999999, {u"-36"_s, u"0"_s, u"0.0000"_s}},
  };
  for (const TWrite& w : writes) {
    SCOPED_TRACE(w.Value);
    QString d, m, s;
    DegreesToDmsTexts(w.Value, d, m, s);
    EXPECT_EQ((QStringList{d, m, s}), w.Texts);
  }
}

TEST_F(ConvertCoodinateWindow, RowsWithUnreadableCellsAreLeftOutAndNamed) {
  TZrMessageRecorder messages;
  Grid->SetRowCount(5);
  SetRow(2, {u"35.5", u"40", u"51.24", u"139", u"46", u"1.56", u"1", u"2"});
  SetRow(3, {u"35", u"40", u"51.24", u"139", u"46", u"1.56"});
  SetRow(4, {u"35", u"40", u"5l.24", u"139", u"46", u"1.56", u"1", u"2"});
  Form->SystemCombo->setCurrentIndex(8);
  Form->ToXYButtonClick();
  EXPECT_EQ(Row(2).mid(6), (QStringList{{}, {}}));
  EXPECT_EQ(Row(3).mid(6), (QStringList{u"-35400.5127"_s, u"-5995.2076"_s}));
  EXPECT_EQ(Row(4).mid(6), (QStringList{{}, {}}));
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(messages.Texts().front().contains(u"1行目, 3行目"_s)) << messages.Texts().front().toStdString();

  messages.Clear();
  SetRow(2, {u"x", u"2"}, 7);
  Form->ToCoodinateButtonClick();
  EXPECT_EQ(Row(2).mid(0, 6), (QStringList{{}, {}, {}, {}, {}, {}}));
  EXPECT_EQ(Row(3).mid(0, 6), (QStringList{u"35"_s, u"40"_s, u"51.2400"_s, u"139"_s, u"46"_s, u"1.5600"_s}));
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(messages.Texts().front().contains(u"1行目"_s));
  EXPECT_FALSE(messages.Texts().front().contains(u"3行目"_s));
}

TEST_F(ConvertCoodinateWindow, BoringPositionsFillTheGridThroughTheMainWindow) {
  TZrMessageRecorder messages(ZrMsgYes);
  Grid->SetRowCount(9);
  SetRow(5, {u"old"});
  RegisterConvertCoodinateServices({[](std::vector<TCoodinate>& lat, std::vector<TCoodinate>& lon) {
                                      lat.clear();
                                      lon.clear();
                                      for (int i = 0; i < 5; ++i) {
                                        lat.push_back(MakeCoodinate(kSampleLatitudes[i]));
                                        lon.push_back(MakeCoodinate(kSampleLongitudes[i]));
                                      }
                                      return true;
                                    },
                                    {}});
  Form->mfSetBoringCoodinateClick();
  ASSERT_EQ(Grid->RowCount(), 2 + 5);
  for (int i = 0; i < 5; ++i) {
    const TDms& la = kSampleLatitudes[i];
    const TDms& lo = kSampleLongitudes[i];
    EXPECT_EQ(Row(2 + i), (QStringList{QString::fromUtf16(la.D), QString::fromUtf16(la.M), QString::fromUtf16(la.S),
                                       QString::fromUtf16(lo.D), QString::fromUtf16(lo.M), QString::fromUtf16(lo.S),
                                       {}, {}}));
  }
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Messages().front().Buttons, TZrMsgButtons::YesNo);
  EXPECT_EQ(History().Count(), 0);  // a fill is no undo step
}

TEST_F(ConvertCoodinateWindow, LocalCoodinatesFillXAndY) {
  TZrMessageRecorder messages(ZrMsgYes);
  RegisterConvertCoodinateServices({{}, [](std::vector<TFixFloat>& xs, std::vector<TFixFloat>& ys) {
                                      xs = {MakeFour(u"-35400.5127"_s), MakeFour(u"12.5"_s)};
                                      ys = {MakeFour(u"-5995.2076"_s), MakeFour(u"-0.25"_s)};
                                      return true;
                                    }});
  Form->mfSetLocalCoodinateClick();
  ASSERT_EQ(Grid->RowCount(), 4);
  EXPECT_EQ(Row(2), (QStringList{{}, {}, {}, {}, {}, {}, u"-35400.5127"_s, u"-5995.2076"_s}));
  EXPECT_EQ(Row(3), (QStringList{{}, {}, {}, {}, {}, {}, u"12.5000"_s, u"-0.2500"_s}));
}

TEST_F(ConvertCoodinateWindow, FillsThatFindNothingOrAreDeclinedLeaveTheGrid) {
  const auto noBorings = [](std::vector<TCoodinate>&, std::vector<TCoodinate>&) { return true; };
  const auto noColumn = [](std::vector<TFixFloat>&, std::vector<TFixFloat>&) { return false; };
  const auto noValues = [](std::vector<TFixFloat>&, std::vector<TFixFloat>&) { return true; };
  const auto someXY = [](std::vector<TFixFloat>& xs, std::vector<TFixFloat>& ys) {
    xs = {MakeFour(u"1"_s)};
    ys = {MakeFour(u"2"_s)};
    return true;
  };
  const auto someBorings = [](std::vector<TCoodinate>& lat, std::vector<TCoodinate>& lon) {
    lat = {MakeCoodinate(kSampleLatitudes[0])};
    lon = {MakeCoodinate(kSampleLongitudes[0])};
    return true;
  };
  struct TCase {
    const char* Name;
    TConvertCoodinateServices Services;
    bool Borings;  // which fill
    int Answer;
    QString Message;  // after the confirmation; empty: none
  };
  const TCase cases[] = {
      {"nothing registered, borings", {}, true, ZrMsgYes, u"ボーリング情報はありません"_s},
      {"nothing registered, local", {}, false, ZrMsgYes, u"XY情報がありません"_s},
      {"no boring", {noBorings, {}}, true, ZrMsgYes, u"ボーリング情報はありません"_s},
      {"no X column", {{}, noColumn}, false, ZrMsgYes, u"XY情報がありません"_s},
      {"no values", {{}, noValues}, false, ZrMsgYes, u"XYをセットしたローカル座標の情報がありません"_s},
      {"borings declined", {someBorings, {}}, true, ZrMsgNo, {}},
      {"local declined", {{}, someXY}, false, ZrMsgNo, {}},
  };
  Grid->SetRowCount(4);
  SetRow(2, {u"35", u"40", u"51.24", u"139", u"46", u"1.56", u"7", u"8"});
  const QList<QStringList> before = AllRows();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TZrMessageRecorder messages(c.Answer);
    RegisterConvertCoodinateServices(c.Services);
    if (c.Borings)
      Form->mfSetBoringCoodinateClick();
    else
      Form->mfSetLocalCoodinateClick();
    EXPECT_EQ(AllRows(), before);
    ASSERT_EQ(messages.Count(), c.Message.isEmpty() ? 1 : 2);
    if (!c.Message.isEmpty()) {
      EXPECT_EQ(messages.Texts().back(), c.Message);
    }
  }
}

TEST_F(ConvertCoodinateWindow, PopupShowsRowItemsOverTheRowNumbersOnly) {
  const QRect cell = Grid->CellRect(0, 2);
  const QRect data = Grid->CellRect(3, 2);
  Grid->OnMouseMove(Grid, {}, cell.center().x(), cell.center().y());
  EXPECT_EQ(PopupVisible(), (QStringList{u"spmInsertRow"_s, u"spmDeleteRow"_s}));
  Grid->OnMouseMove(Grid, {}, data.center().x(), data.center().y());
  EXPECT_EQ(PopupVisible(), (QStringList{u"spmCut"_s, u"spmCopy"_s, u"spmPaste"_s}));
  // The undo item is there, hidden and disabled, as is its action.
  QAction* undo = Form->SheetPopupMenu->findChild<QAction*>(u"spmUndo"_s);
  ASSERT_TRUE(undo);
  EXPECT_FALSE(undo->isVisible());
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_FALSE(Form->ConvUndo->isEnabled());
  EXPECT_EQ(Form->ConvCopy->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}));
  EXPECT_EQ(Form->ConvDeleteRow->text(), u"行の削除(&E)"_s);
  EXPECT_EQ(Form->ConvCut->statusTip(), u"選択部分を切り取ってクリップボードに入れます"_s);
}

TEST_F(ConvertCoodinateWindow, EditsOutsideTheEditorAreUndoSteps) {
  struct TCase {
    const char* Name;
    void (TConvertCoodinateForm::*Run)();
    bool EditMode;
    int Steps;
  };
  const TCase cases[] = {
      {"delete", &TConvertCoodinateForm::ConvDeleteExecute, false, 1},
      {"delete while editing", &TConvertCoodinateForm::ConvDeleteExecute, true, 0},
      {"cut", &TConvertCoodinateForm::ConvCutExecute, false, 1},
      {"cut while editing", &TConvertCoodinateForm::ConvCutExecute, true, 0},
      {"paste", &TConvertCoodinateForm::ConvPasteExecute, false, 1},
      {"paste while editing", &TConvertCoodinateForm::ConvPasteExecute, true, 0},
      {"copy", &TConvertCoodinateForm::ConvCopyExecute, false, 0},
      {"insert row", &TConvertCoodinateForm::ConvInsertRowExecute, false, 1},
      {"delete row", &TConvertCoodinateForm::ConvDeleteRowExecute, false, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    if (Grid->EditMode()) Grid->CancelInplaceEdit();
    Grid->SetRowCount(4);
    SetRow(2, {u"35", u"40", u"51.24"});
    SetRow(3, {u"36", u"41", u"52.24"});
    Form->UndoSet().Record(Grid);
    QApplication::clipboard()->setText(u"9"_s);
    FocusCell(2, 2, c.EditMode);
    ASSERT_EQ(Grid->EditMode(), c.EditMode);
    const QList<QStringList> before = AllRows();
    (Form.get()->*c.Run)();
    QApplication::processEvents();
    EXPECT_EQ(History().Count(), c.Steps);
    if (c.Steps == 1) {
      if (Grid->EditMode()) Grid->CancelInplaceEdit();
      EXPECT_NE(AllRows(), before);
      EXPECT_TRUE(History().Undo());
      EXPECT_EQ(AllRows(), before);
    }
  }
}

TEST_F(ConvertCoodinateWindow, OneWindowAtATimeDeletedOnClose) {
  Form.reset();
  QWidget owner;
  owner.resize(1000, 700);
  owner.show();
  TConvertCoodinateForm* first = ShowConvertCoodinateForm(&owner);
  ASSERT_TRUE(first);
  EXPECT_EQ(ConvertCoodinateForm(), first);
  EXPECT_EQ(ShowConvertCoodinateForm(&owner), first);
  EXPECT_TRUE(first->isVisible());
  QPointer<TConvertCoodinateForm> watch(first);
  first->mfCloseClick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ConvertCoodinateForm(), nullptr);
  EXPECT_TRUE(watch.isNull());
  TConvertCoodinateForm* second = ShowConvertCoodinateForm(&owner);
  EXPECT_NE(second, nullptr);
  delete second;
  EXPECT_EQ(ConvertCoodinateForm(), nullptr);
}

// The ten sample borings taken from the main window and converted to X/Y of system 6. With
// ZR_SCREENSHOT_DIR set the window's picture is written there and held on the screen.
TEST_F(ConvertCoodinateWindow, TenSampleBoringsFilledAndConvertedAreShownOnTheScreen) {
  TZrMessageRecorder messages(ZrMsgYes);
  RegisterConvertCoodinateServices({[](std::vector<TCoodinate>& lat, std::vector<TCoodinate>& lon) {
                                      for (int i = 0; i < 10; ++i) {
                                        lat.push_back(MakeCoodinate(kSampleLatitudes[i]));
                                        lon.push_back(MakeCoodinate(kSampleLongitudes[i]));
                                      }
                                      return true;
                                    },
                                    {}});
  Form->mfSetBoringCoodinateClick();
  Form->ToXYButtonClick();
  EXPECT_EQ(Grid->RowCount(), 12);
  EXPECT_FALSE(Grid->Cells(7, 11).isEmpty());
  EXPECT_EQ(messages.Count(), 1);  // the confirmation alone
  Form->activateWindow();
  QApplication::processEvents();
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    (void)QTest::qWaitForWindowExposed(Form.get());
    Form->grab().save(shots + u"/coordinate-conversion.png"_s);
    QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
  }
}

}  // namespace
