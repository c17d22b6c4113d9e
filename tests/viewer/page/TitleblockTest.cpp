// The title block: item selection and the log area below it, the purpose, target and period
// texts, the form and the values on the recorder, blanking, and the orientation gauges.
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "Titleblock.h"
#include "Titlegauge.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TTitleLog {
  // The recorder's address is taken before the back end is moved into the log, which owns it from
  // then on; Recorder is valid only as long as Log is.
  explicit TTitleLog(int logType = ltRock2015, int pageWidth = pwA4, int language = 1) {
    auto back = std::make_unique<TZrDrawRecorder>();
    Recorder = back.get();
    Log = std::make_unique<TDrawLog>(std::move(back), 1);
    Setting.log_type = logType;
    Setting.page_width = pageWidth;
    Setting.output_lang = language;
    Log->SetSetting(&Setting, nullptr);
  }
  // The output language is shared by the whole process, not held per log, so a log made with
  // another language must put 1 back for the tests that follow.
  ~TTitleLog() { SetOutputLanguage(1); }
  // Draws the title block alone and answers the texts drawn.
  QStringList Draw(const TBoringLogData* doc) {
    Recorder->Clear();
    Log->DrawTitleBlock(doc);
    return Texts();
  }
  QStringList Texts() const {
    QStringList texts;
    for (const TZrDrawCall& call : Recorder->Calls())
      if (call.Name == u"DrawString" || call.Name == u"DrawStringFit") texts << call.Text;
    return texts;
  }
  // The drawn call of a text, "" when none.
  QString CallOf(const QString& text) const {
    for (const TZrDrawCall& call : Recorder->Calls())
      if (call.Text == text) return call.ToString();
    return QString();
  }
  // Declared before Log and therefore destroyed after it, because the log is handed the address of
  // this object.
  TLogViewerSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawLog> Log;
};

}  // namespace

TEST(TitleBlock, PlacesTheLogAreaBelowLineH4) {
  struct TCase {
    int Width, Height, Left, LogWidth;
  };
  // The title height is also where the log area begins. Left edge and width together give its
  // right edge: 1400 + 19000 = 20400 on the narrow page, 900 + 27700 = 28600 on the wide one.
  for (const TCase& t : {TCase{pwA4, 6900, 1400, 19000}, TCase{pwA3, 10100, 900, 27700}}) {
    TTitleLog log(ltRock2015, t.Width);
    int left = 0, width = 0;
    GetLogExtent(*log.Log, left, width);
    EXPECT_EQ(GetTitleHeight(*log.Log), t.Height);
    EXPECT_EQ(left, t.Left);
    EXPECT_EQ(width, t.LogWidth);
  }
}

// The selected items are shared state that the Title functions read afterwards. A refused page
// size must leave the earlier selection in force, so the positions checked after the two refusals
// are still those of size 1.
TEST(TitleBlock, OtherPageSizeSelectsNothing) {
  ASSERT_TRUE(SelectLinesAndLabels(1));
  ASSERT_TRUE(SelectValueItems(1));
  EXPECT_FALSE(SelectLinesAndLabels(3));
  EXPECT_FALSE(SelectValueItems(3));
  EXPECT_EQ(TitleHLine(3).Pos.y, 2900);
  EXPECT_EQ(TitleHLine(3).End.x, 19000);
  EXPECT_EQ(TitleLabel(5).Pos.x, 850);
  EXPECT_EQ(TitleValue(5).Width, 3900);
  // Values are selected apart from lines and labels, so a page needs both calls. Here only the
  // values move to size 2, and the width of item 5 goes from 3900 to 5800.
  ASSERT_TRUE(SelectValueItems(2));
  EXPECT_EQ(TitleValue(5).Width, 5800);
  // This alters the shared item itself, as the next TitleValue(5) shows.
  TitleValue(5).SelectPageSize(0);  // an item itself moves to (0, 0) and keeps its width
  EXPECT_EQ(TitleValue(5).Pos.x, 0);
  EXPECT_EQ(TitleValue(5).Width, 5800);
}

// Purpose and target come from the same code but from separate lists: 20 has only a target, 51
// only a purpose, 21 neither. Codes outside the lists, such as 0 and 100, give empty texts, and
// the blank flag empties even a known code.
TEST(TitleBlock, PurposeAndTargetTextsByCode) {
  SetOutputLanguage(1);
  struct TCase {
    int Code;
    bool Blank;
    const char16_t* Purpose;
    const char16_t* Target;
  };
  const TCase cases[] = {
      {1, false, u"道路", u"構造物基礎"},        {19, false, u"ダム", u"資源調査"},
      {20, false, u"", u"岩石(土)材料調査"},       {21, false, u"", u""},
      {22, false, u"", u"自然斜面"},              {51, false, u"測量", u""},
      {85, false, u"水文・水利", u""},            {86, false, u"ダム", u""},
      {99, false, u"その他", u"その他"},           {99, true, u"", u""},
      {0, false, u"", u""},                       {100, false, u"", u""},
  };
  for (const TCase& t : cases) {
    EXPECT_EQ(PurposeText(t.Code, t.Blank), QString::fromUtf16(t.Purpose)) << t.Code;
    EXPECT_EQ(TargetText(t.Code, t.Blank), QString::fromUtf16(t.Target)) << t.Code;
  }
}

// Language 2 joins the two texts as they are and ignores the era flag. Language 1 rewrites each
// end on its own, so a real date is converted even beside a text that is none. In era form
// 2019-04-30 is still 平成31年 and the next day is 令和元年, the first year being written 元 and not 1.
TEST(TitleBlock, PeriodTextInEachFormKeepsWhatIsNoDate) {
  struct TCase {
    int Language;
    bool Era;
    const char16_t* Start;
    const char16_t* End;
    const char16_t* Text;
  };
  const TCase cases[] = {
      {1, false, u"2015-04-01", u"2015-06-30", u"2015年4月1日～2015年6月30日"},
      {1, false, u"", u"2015-06-30", u"～2015年6月30日"},
      {1, false, u"平成31年4月", u"2019-05-01", u"平成31年4月～2019年5月1日"},
      {1, true, u"2019-04-30", u"2019-05-01", u"平成31年4月30日～令和元年5月1日"},
      {1, true, u"", u"2019-05-01", u"～令和元年5月1日"},
      {1, true, u"平成31年4月", u"", u"平成31年4月～"},
      {2, true, u"2015-04-01", u"2015-06-30", u"2015-04-01  -  2015-06-30"},
      {2, false, u"", u"x", u"  -  x"},
  };
  for (const TCase& t : cases) {
    SetOutputLanguage(t.Language);
    // A failed EXPECT lets the loop go on, so the language is still set back to 1 after it.
    EXPECT_EQ(PeriodText(QString::fromUtf16(t.Start), QString::fromUtf16(t.End), t.Era),
              QString::fromUtf16(t.Text));
  }
  SetOutputLanguage(1);
}
