// The title block: item selection and the log area below it, the purpose, target and period
// texts, the form and the values on the recorder, blanking, and the orientation gauges.
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "RecordedTextInk.h"
#include "Titleblock.h"
#include "Textink.h"
#include "Titlegauge.h"
#include "ZrDrawBase.h"
#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"
#include "ZrDrawRecorder.h"
#include "ZrLogPageFixture.h"
#include "ZrTestSupport.h"
#include "ZrTextFace.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

struct TTitleLog {
  explicit TTitleLog(int logType = ltRock2015, int pageWidth = pwA4, int language = 1) {
    auto back = std::make_unique<TZrDrawRecorder>();
    Recorder = back.get();
    Log = std::make_unique<TDrawLog>(std::move(back), 1);
    Setting.log_type = logType;
    Setting.page_width = pageWidth;
    Setting.output_lang = language;
    Log->SetSetting(&Setting, nullptr);
  }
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
  TLogViewerSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawLog> Log;
};

}  // namespace

TEST(TitleBlock, PlacesTheLogAreaBelowLineH4) {
  struct TCase {
    int Width, Height, Left, LogWidth;
  };
  for (const TCase& t : {TCase{pwA4, 6900, 1400, 19000}, TCase{pwA3, 10100, 900, 27700}}) {
    TTitleLog log(ltRock2015, t.Width);
    int left = 0, width = 0;
    GetLogExtent(*log.Log, left, width);
    EXPECT_EQ(GetTitleHeight(*log.Log), t.Height);
    EXPECT_EQ(left, t.Left);
    EXPECT_EQ(width, t.LogWidth);
  }
}

TEST(TitleBlock, OtherPageSizeSelectsNothing) {
  ASSERT_TRUE(SelectLinesAndLabels(1));
  ASSERT_TRUE(SelectValueItems(1));
  EXPECT_FALSE(SelectLinesAndLabels(3));
  EXPECT_FALSE(SelectValueItems(3));
  EXPECT_EQ(TitleHLine(3).Pos.y, 2900);
  EXPECT_EQ(TitleHLine(3).End.x, 19000);
  EXPECT_EQ(TitleLabel(5).Pos.x, 850);
  EXPECT_EQ(TitleValue(5).Width, 3900);
  ASSERT_TRUE(SelectValueItems(2));
  EXPECT_EQ(TitleValue(5).Width, 5800);
  TitleValue(5).SelectPageSize(0);  // an item itself moves to (0, 0) and keeps its width
  EXPECT_EQ(TitleValue(5).Pos.x, 0);
  EXPECT_EQ(TitleValue(5).Width, 5800);
}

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
    EXPECT_EQ(PeriodText(QString::fromUtf16(t.Start), QString::fromUtf16(t.End), t.Era),
              QString::fromUtf16(t.Text));
  }
  SetOutputLanguage(1);
}

TEST(TitleBlockForm, RowsLabelsAndRulesFollowTheLogKind) {
  TTitleLog rock(ltRock2015);
  QStringList texts = rock.Draw(nullptr);
  EXPECT_TRUE(texts.contains(u"調　　　査　　　名"_s));
  EXPECT_TRUE(texts.contains(u"事業名または工事名"_s));
  EXPECT_TRUE(texts.contains(u"調査目的及び調査対象"_s));
  EXPECT_TRUE(texts.contains(u"総 削 孔 長"_s));
  EXPECT_TRUE(texts.contains(u"岩盤ボーリング柱状図"_s));
  EXPECT_TRUE(texts.contains(u"地質調査技士"_s));
  EXPECT_FALSE(texts.contains(u"ハンマー"_s));
  QStringList calls = rock.Recorder->CallTexts({u"MoveTo"_s});
  EXPECT_TRUE(calls.contains(u"MoveTo(4200,2300)"_s));   // H0
  EXPECT_TRUE(calls.contains(u"MoveTo(15450,6300)"_s));  // V20
  EXPECT_FALSE(calls.contains(u"MoveTo(15450,5700)"_s)); // V19

  TTitleLog soil(ltSoilOldJacic);
  texts = soil.Draw(nullptr);
  EXPECT_TRUE(texts.contains(u"調　 査 　名"_s));
  EXPECT_TRUE(texts.contains(u"事業・工事名"_s));
  EXPECT_FALSE(texts.contains(u"調査目的及び調査対象"_s));
  EXPECT_TRUE(texts.contains(u"総 掘 進 長"_s));
  EXPECT_TRUE(texts.contains(u"ハンマー"_s));
  EXPECT_TRUE(texts.contains(u"落下用具"_s));
  EXPECT_FALSE(texts.contains(u"地質調査技士"_s));
  calls = soil.Recorder->CallTexts({u"MoveTo"_s});
  EXPECT_FALSE(calls.contains(u"MoveTo(4200,2300)"_s));
  EXPECT_TRUE(calls.contains(u"MoveTo(15450,5700)"_s));  // V19
  EXPECT_TRUE(calls.contains(u"MoveTo(16650,5700)"_s));  // V22
  EXPECT_FALSE(calls.contains(u"MoveTo(15450,6300)"_s)); // V20

  TTitleLog old(ltRockOldJacic);
  old.Draw(nullptr);
  calls = old.Recorder->CallTexts({u"MoveTo"_s});
  EXPECT_FALSE(calls.contains(u"MoveTo(15450,5700)"_s));
  EXPECT_FALSE(calls.contains(u"MoveTo(16650,5700)"_s));
  EXPECT_TRUE(calls.contains(u"MoveTo(15450,6300)"_s));
  EXPECT_TRUE(calls.contains(u"MoveTo(16650,6300)"_s));
  EXPECT_FALSE(old.Texts().contains(u"ハンマー"_s));

  // Registration numbers only on 2015 pages.
  TBoringLogData doc;
  doc.Info.ChiefEngineerNumber = u"T-123"_s;
  EXPECT_TRUE(rock.Draw(&doc).contains(u"T-123"_s));
  EXPECT_FALSE(old.Draw(&doc).contains(u"T-123"_s));
}

TEST(TitleBlockForm, UserTitleReplacesTheLogTitleAndAnEmptyOneDrawsNone) {
  TTitleLog log(ltRock2015);
  log.Setting.header.user_title = true;
  log.Setting.header.title = u"別の柱状図"_s;
  EXPECT_EQ(log.CallOf(u"x"_s), QString());
  log.Draw(nullptr);
  EXPECT_EQ(log.CallOf(u"別の柱状図"_s), u"DrawString(10500,1300,18,\"別の柱状図\")"_s);
  log.Setting.header.title.clear();
  log.Draw(nullptr);
  for (const QString& call : log.Recorder->CallTexts({u"DrawString"_s}))
    EXPECT_FALSE(call.startsWith(u"DrawString(10500,1300,"_s)) << call.toStdString();
}

TEST(TitleBlockForm, ChiefLabelByLanguageAndWording) {
  struct TCase {
    int Language;
    int Chief;
    QStringList Shown;
    QStringList Absent;
  };
  const TCase cases[] = {
      {1, chcChief, {u"主任技師"_s}, {u"主    任"_s, u"技    師"_s}},
      {2, chcChief, {u"CHIEF"_s, u"ENGINEER"_s}, {u"CHIEF ENGINNER"_s}},
      {1, chcSupervisor, {u"監    理"_s, u"技 術 者"_s}, {u"主任技師"_s, u"主    任"_s}},
  };
  for (const TCase& t : cases) {
    TTitleLog log(ltRock2015, pwA4, t.Language);
    log.Setting.header.chief_name = t.Chief;
    const QStringList texts = log.Draw(nullptr);
    for (const QString& s : t.Shown) EXPECT_TRUE(texts.contains(s)) << s.toStdString();
    for (const QString& s : t.Absent) EXPECT_FALSE(texts.contains(s)) << s.toStdString();
  }
}

namespace {

constexpr std::int64_t kLat351240 = 1284123400;  // 35°40′12.34″ in 1/10000″

struct TValueCase {
  const char* Name;
  int Language;
  int LogType;
  std::function<void(TBoringLogData&, TLogHeaderSetting&)> Setup;
  QStringList Shown;
  QStringList Absent;
};

}  // namespace

TEST(TitleBlockValues, BoxesShowTheHeaderAfterTheLayoutSettings) {
  const auto meters = [](TMeter& m, int raw) { m.SetRawValue(raw); };
  const QString spaces12(12, u' ');
  const TValueCase cases[] = {
      {"dam only dam", 1, ltRock2015,
       [](TBoringLogData& d, TLogHeaderSetting& h) {
         d.Info.SurveyPurpose = 19;
         d.Info.SurveyTarget = 6;
         h.dam_is_only_dam = true;
       },
       {u"ダム　　　ダム"_s}, {u"ダム　　　ダム・溜池"_s}},
      {"dam and pond", 1, ltRock2015,
       [](TBoringLogData& d, TLogHeaderSetting&) {
         d.Info.SurveyPurpose = 19;
         d.Info.SurveyTarget = 6;
       },
       {u"ダム　　　ダム・溜池"_s}, {}},
      {"other blank", 1, ltRock2015,
       [](TBoringLogData& d, TLogHeaderSetting&) {
         d.Info.SurveyPurpose = 99;
         d.Info.SurveyTarget = 0;
       },
       {u"　　　"_s}, {u"その他　　　"_s}},
      {"t.p.", 1, ltRock2015,
       [&](TBoringLogData& d, TLogHeaderSetting& h) {
         h.show_refer = erkTP;
         meters(d.Info.CollarElevation, 1234500);
       },
       {u"12.35m"_s, u"T.P."_s}, {}},
      {"user with equal", 1, ltRock2015,
       [&](TBoringLogData& d, TLogHeaderSetting&) {
         meters(d.Info.CollarElevation, 1234500);
         meters(d.Info.Height, 1000000);
         d.Info.HeightDatum = u"基準"_s;
       },
       {u"基準=10.00m"_s, u"(T.P.=12.35m)"_s}, {}},
      {"user with signs", 1, ltRock2015,
       [&](TBoringLogData& d, TLogHeaderSetting& h) {
         h.show_elv_equal = false;
         meters(d.Info.CollarElevation, 1234500);
         meters(d.Info.Height, 1000000);
         d.Info.HeightDatum = u"基準"_s;
       },
       {u"基準+10.00m"_s, u"(T.P.+12.35m)"_s}, {}},
      {"user without T.P.", 1, ltRock2015,
       [&](TBoringLogData& d, TLogHeaderSetting& h) {
         h.show_elv_equal = false;
         h.show_TP = false;
         meters(d.Info.CollarElevation, 1234500);
         meters(d.Info.Height, 1000000);
         d.Info.HeightDatum = u"基準"_s;
       },
       {u"+10.00m"_s, u"基準"_s}, {}},
      {"other", 1, ltRock2015,
       [&](TBoringLogData& d, TLogHeaderSetting& h) {
         h.show_refer = erkOther;
         h.show_elv_equal = false;
         h.elevation_correct = 200000;
         meters(d.Info.CollarElevation, 1234500);
       },
       {u"T.P.+10.35m"_s, u"(T.P.+12.35m)"_s}, {}},
      {"other unset", 1, ltRock2015,
       [](TBoringLogData&, TLogHeaderSetting& h) {
         h.show_refer = erkOther;
         h.show_elv_equal = false;
         h.elevation_correct = 200000;
       },
       {u"T.P.m"_s, u"(T.P.m)"_s}, {}},
      {"other beyond 32 bits", 1, ltRock2015,
       [&](TBoringLogData& d, TLogHeaderSetting& h) {
         h.show_refer = erkOther;
         h.elevation_correct = 2147483647;
         meters(d.Info.CollarElevation, -1000);
       },
       {u"T.P.=m"_s, u"(T.P.=-0.01m)"_s}, {}},
      {"between -1 and 0", 1, ltRock2015,
       [&](TBoringLogData& d, TLogHeaderSetting& h) {
         h.show_elv_equal = false;
         meters(d.Info.CollarElevation, -50000);
         meters(d.Info.Height, -50000);
         d.Info.HeightDatum = u"基準"_s;
       },
       {u"基準-0.50m"_s, u"(T.P.-0.50m)"_s}, {}},
      {"north english", 2, ltRock2015,
       [](TBoringLogData& d, TLogHeaderSetting&) {
         d.Info.LongLatInfos[0].Latitude.SetValue(kLat351240);
         d.Info.LongLatInfos[0].ReadingPrecision = 2;
       },
       {u"N.35°40′12.34″"_s, u"LATITUDE"_s}, {}},
      {"south english", 2, ltRock2015,
       [](TBoringLogData& d, TLogHeaderSetting&) {
         d.Info.LongLatInfos[0].Latitude.SetValue(-kLat351240);
         d.Info.LongLatInfos[0].ReadingPrecision = 2;
       },
       {u"S.35°40′12.34″"_s}, {}},
      {"south japanese", 1, ltRock2015,
       [](TBoringLogData& d, TLogHeaderSetting&) {
         d.Info.LongLatInfos[0].Latitude.SetValue(-kLat351240);
         d.Info.LongLatInfos[0].ReadingPrecision = 2;
       },
       {u"35°40′12.34″"_s, u"南   緯"_s}, {u"北   緯"_s}},
      {"precision 7", 1, ltRock2015,
       [](TBoringLogData& d, TLogHeaderSetting&) {
         d.Info.LongLatInfos[0].Latitude.SetValue(kLat351240);
         d.Info.LongLatInfos[0].ReadingPrecision = 7;
       },
       {u"35°40′12.3400″"_s, u"北   緯"_s}, {}},
      {"precision -1", 1, ltRock2015,
       [](TBoringLogData& d, TLogHeaderSetting&) {
         d.Info.LongLatInfos[0].Latitude.SetValue(kLat351240);
         d.Info.LongLatInfos[0].ReadingPrecision = -1;
       },
       {u"35°40′12″"_s}, {}},
      {"period western", 1, ltRock2015,
       [](TBoringLogData& d, TLogHeaderSetting& h) {
         h.gengo = false;
         d.Info.SurveyStart = u"2015-04-01"_s;
         d.Info.SurveyEnd = u"2015-06-30"_s;
       },
       {u"2015年4月1日～2015年6月30日"_s}, {}},
      {"period era, no date kept", 1, ltRock2015,
       [](TBoringLogData& d, TLogHeaderSetting&) {
         d.Info.SurveyStart = u"2015-04-01"_s;
         d.Info.SurveyEnd = u"平成31年4月"_s;
       },
       {u"平成27年4月1日～平成31年4月"_s}, {}},
      {"period english", 2, ltRock2015,
       [](TBoringLogData& d, TLogHeaderSetting&) {
         d.Info.SurveyStart = u"2015-04-01"_s;
       },
       {u"2015-04-01  -  "_s}, {}},
      {"hammer 400", 1, ltSoilOldJacic,
       [](TBoringLogData& d, TLogHeaderSetting&) {
         d.Version.Version = 400;
         d.Info.HammerDropToolCode = 5;
       },
       {}, {u"その他・不明"_s}},
      {"hammer 300", 1, ltSoilOldJacic,
       [](TBoringLogData& d, TLogHeaderSetting&) {
         d.Version.Version = 300;
         d.Info.HammerDropToolCode = 5;
       },
       {u"その他・不明"_s}, {}},
      {"hammer note", 1, ltSoilOldJacic,
       [](TBoringLogData& d, TLogHeaderSetting&) {
         d.Version.Version = 300;
         d.Info.HammerDropToolCode = 5;
         d.Info.HammerDropToolName = u"手動"_s;
       },
       {u"手動"_s}, {u"その他・不明"_s}},
      {"old phone", 1, ltSoilOldJacic, [](TBoringLogData&, TLogHeaderSetting&) {},
       {u'(' + spaces12 + u')'}, {}},
      {"2015 phone", 1, ltRock2015, [](TBoringLogData&, TLogHeaderSetting&) {},
       {spaces12}, {u'(' + spaces12 + u')'}},
      {"reference number", 1, ltRock2015,
       [](TBoringLogData& d, TLogHeaderSetting& h) {
         h.show_self_number = true;
         d.Info.ReferenceNumber = u"ABCDEFGHIJKLMNO"_s;
       },
       {u"A"_s, u"L"_s}, {u"M"_s, u"O"_s}},
      {"datum old japan", 1, ltRock2015,
       [](TBoringLogData& d, TLogHeaderSetting&) { d.Info.SetGeodeticSystem(0); },
       {u"日本測地系"_s}, {}},
      {"datum JGD2011 only old", 1, ltRock2015,
       [](TBoringLogData& d, TLogHeaderSetting&) { d.Info.SetGeodeticSystem(2); },
       {}, {u"世界測地系(JGD2011)"_s}},
      {"datum JGD2011 always", 1, ltRock2015,
       [](TBoringLogData& d, TLogHeaderSetting& h) {
         h.show_only_old_japan = false;
         d.Info.SetGeodeticSystem(2);
       },
       {u"世界測地系(JGD2011)"_s}, {}},
  };
  for (const TValueCase& t : cases) {
    TTitleLog log(t.LogType, pwA4, t.Language);
    TBoringLogData doc;
    t.Setup(doc, log.Setting.header);
    const QStringList texts = log.Draw(&doc);
    for (const QString& s : t.Shown)
      EXPECT_TRUE(texts.contains(s)) << t.Name << ": " << s.toStdString();
    for (const QString& s : t.Absent)
      EXPECT_FALSE(texts.contains(s)) << t.Name << ": " << s.toStdString();
  }
}

TEST(TitleBlockValues, DatumLineSitsAboveTheLatitude) {
  TTitleLog log(ltRock2015);
  TBoringLogData doc;
  doc.Info.SetGeodeticSystem(0);
  log.Draw(&doc);
  EXPECT_EQ(log.CallOf(u"日本測地系"_s), u"DrawString(19000,3800,18,\"日本測地系\")"_s);
}

TEST(TitleBlockValues, BlankingBarsCoverOnlyNamesWithText) {
  TTitleLog log(ltRock2015);
  TBoringLogData doc;
  doc.Info.ChiefEngineerName = u"山田太郎"_s;
  doc.Info.ChiefEngineerNumber = u"G-1"_s;
  doc.Info.SurveyName = u"調査"_s;
  TBlankOption blank;
  blank.Mode = 2;
  log.Log->SetBlankOption(blank);
  QStringList texts = log.Draw(&doc);
  EXPECT_FALSE(texts.contains(u"山田太郎"_s));
  EXPECT_FALSE(texts.contains(u"G-1"_s));
  EXPECT_TRUE(texts.contains(u"調査"_s));
  // T15 at 8 points (align 17) and T28 at 6 points, both from x to x + Width.
  EXPECT_EQ(log.Recorder->CallTexts({u"FillRect"_s}),
            QStringList({u"FillRect(8500,5130,10400,5370)"_s, u"FillRect(9500,5460,10500,5640)"_s}));
  blank.Mode = 1;
  log.Log->SetBlankOption(blank);
  texts = log.Draw(&doc);
  EXPECT_FALSE(texts.contains(u"山田太郎"_s));
  EXPECT_TRUE(log.Recorder->CallTexts({u"FillRect"_s}).isEmpty());
  blank.Mode = 0;
  log.Log->SetBlankOption(blank);
  EXPECT_TRUE(log.Draw(&doc).contains(u"山田太郎"_s));
}

TEST(TitleBlockValues, ADrawLeavesNothingForTheNextPage) {
  {
    TTitleLog first(ltRock2015);
    first.Setting.header.chief_name = chcSupervisor;
    first.Setting.header.show_only_old_japan = false;
    TBoringLogData doc;
    doc.Info.LongLatInfos[0].Latitude.SetValue(-kLat351240);
    doc.Info.SetGeodeticSystem(1);
    const QStringList texts = first.Draw(&doc);
    EXPECT_TRUE(texts.contains(u"南   緯"_s));
    EXPECT_TRUE(texts.contains(u"世界測地系(JGD2000)"_s));
  }
  TTitleLog second(ltRock2015);
  second.Setting.header.show_geodetic_system = false;
  TBoringLogData doc;
  doc.Info.LongLatInfos[0].Latitude.SetValue(kLat351240);
  const QStringList texts = second.Draw(&doc);
  EXPECT_TRUE(texts.contains(u"北   緯"_s));
  EXPECT_TRUE(texts.contains(u"主任技師"_s));
  EXPECT_EQ(second.CallOf(u"35°40′12″"_s), u"DrawStringFit(19000,4200,2600,18,\"35°40′12″\")"_s);
}

TEST(TitleBlockValues, ArrowsAreRedWithColourModeAndOutlinesBlack) {
  TTitleLog log(ltRock2015);
  TBoringLogData doc;
  doc.Info.Angle.SetRawValue(9000);
  log.Draw(&doc);
  const QStringList calls = log.Recorder->CallTexts({u"SetLineColor"_s, u"Arc"_s, u"DrawString"_s});
  const int red = calls.indexOf(u"SetLineColor(255)"_s);
  ASSERT_GE(red, 0);
  EXPECT_GT(red, calls.lastIndexOf(QRegularExpression(u"Arc.*"_s)));
  EXPECT_GT(calls.indexOf(QRegularExpression(u".*90\\.00°.*"_s)), red);
  EXPECT_EQ(calls.last(), u"SetLineColor(0)"_s);
}

TEST(TitleGauge, ArrowsTruncateTheTipThenTheBarbs) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  struct TCase {
    const char* Name;
    int Gauge;  // 0 angle, 1 direction, 2 slope
    int Cx, Cy, Length, Raw;
    QStringList Calls;  // empty: no arrow
  };
  // The texts at the tips of the title block's gauges where they clear the marks: 90.00° hung
  // 0.2 mm below the ink of "90°" and drawn a little left to keep 0.2 mm from the cell's right
  // rule, 0.00° moved right 0.2 mm clear of "0°"; on the 297 mm page 90.00° goes down and
  // further left for the same rule.
  const TCase cases[] = {
      {"angle 90", 0, 4450, 5300, 400, 9000,
       {u"MoveTo(4450,5300)"_s, u"LineTo(4850,5300)"_s, u"MoveTo(4771,5285)"_s, u"LineTo(4850,5300)"_s,
        u"LineTo(4771,5314)"_s, u"DrawString(4843,5350,9,\"90.00°\")"_s}},
      {"angle 0", 0, 4450, 5300, 400, 0,
       {u"MoveTo(4450,5300)"_s, u"LineTo(4450,5700)"_s, u"MoveTo(4464,5621)"_s, u"LineTo(4450,5700)"_s,
        u"LineTo(4435,5621)"_s, u"DrawString(4509,5700,9,\"0.00°\")"_s}},
      {"direction 45", 1, 6350, 5300, 400, 4500,
       {u"MoveTo(6350,5300)"_s, u"LineTo(6632,5017)"_s, u"MoveTo(6586,5082)"_s, u"LineTo(6632,5017)"_s,
        u"LineTo(6566,5062)"_s, u"DrawString(6632,5017,33,\"45.00°\")"_s}},
      {"slope 30", 2, 7850, 5150, 400, 3000,
       {u"MoveTo(7850,5150)"_s, u"LineTo(8196,5350)"_s, u"MoveTo(8134,5298)"_s, u"LineTo(8196,5350)"_s,
        u"LineTo(8120,5323)"_s, u"DrawString(8196,5350,9,\"30.00°\")"_s}},
      {"angle 90 on 297 mm", 0, 6500, 7350, 600, 9000,
       {u"MoveTo(6500,7350)"_s, u"LineTo(7100,7350)"_s, u"MoveTo(6981,7328)"_s, u"LineTo(7100,7350)"_s,
        u"LineTo(6981,7371)"_s, u"DrawString(7077,7414,9,\"90.00°\")"_s}},
      {"angle 90.01", 0, 4450, 5300, 400, 9001, {}},
      {"angle 180.01", 0, 4450, 5300, 400, 18001, {}},
      {"angle negative", 0, 4450, 5300, 400, -100, {}},
      {"direction 360", 1, 6350, 5300, 400, 36000, {}},
      {"slope 90", 2, 7850, 5150, 400, 9000, {}},
      {"slope unset", 2, 7850, 5150, 400, kNoValueInt, {}},
      {"angle unset", 0, 4450, 5300, 400, kNoValueInt, {}},
  };
  for (const TCase& t : cases) {
    auto back = std::make_unique<TZrDrawRecorder>();
    TZrDrawRecorder* recorder = back.get();
    TZrDrawIF facade(std::move(back), 1);
    const TFixFloat value(2, t.Raw);
    if (t.Gauge == 0) DrawAngleGauge(facade, t.Cx, t.Cy, t.Length, value);
    if (t.Gauge == 1) DrawDirectionGauge(facade, t.Cx, t.Cy, t.Length, value);
    if (t.Gauge == 2) DrawSlopeGauge(facade, t.Cx, t.Cy, t.Length, value);
    const QStringList calls = recorder->CallTexts();
    if (t.Raw == 9001) {  // above 90° the text sits left-bottom
      ASSERT_FALSE(calls.isEmpty());
      EXPECT_TRUE(calls.last().contains(u",33,\"90.01°\""_s)) << calls.last().toStdString();
      continue;
    }
    EXPECT_EQ(calls, t.Calls) << t.Name;
  }
}

namespace {

QString RunTool(const QString& tool, const QStringList& args) {
  QProcess process;
  process.start(tool, args);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The page printed to a PDF with the given blanking; the text pdftotext reads from it.
QString PrintedTitleText(TDrawLog& log, const TBoringLogData& doc, const QString& pdf) {
  QPrinter* printer = ZrPrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(pdf);
  printer->setPageSize(QPageSize(QPageSize::A3));
  printer->setResolution(300);
  log.CalcPageSize(&doc);
  if (!log.Facade->BeginPrint()) return u"<no job>"_s;
  log.Draw(&doc, 0, false, false);
  log.Facade->EndPrint();
  // The PDF's text may map ideographs to their radical forms: compare after NFKC.
  return RunTool(u"pdftotext"_s, {pdf, u"-"_s}).normalized(QString::NormalizationForm_KC);
}

}  // namespace

TEST(TitleBlockPrint, RealHeaderOnA297mmSheetAndBlankedNames) {
  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "no pdftotext";
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s), doc, false));
  doc.Info.ChiefEngineerName = u"山田太郎"_s;
  TLogViewerSettingData setting;
  setting.page_width = pwA3;
  TDrawLog log;
  log.SetDrawType(3);
  log.SetSetting(&setting, nullptr);
  QTemporaryDir dir;
  TBlankOption blank;
  blank.Mode = 0;
  log.SetBlankOption(blank);
  const QString pdf = dir.filePath(u"shown.pdf"_s);
  QString text = PrintedTitleText(log, doc, pdf);
  text.remove(u' ').remove(u'\n');
  EXPECT_TRUE(text.contains(u"TrmBrNo.2"_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"調査業務委託02-03-0503"_s));
  EXPECT_TRUE(text.contains(u"令和2年5月26日"_s));
  EXPECT_TRUE(text.contains(u"令和2年6月3日"_s));
  EXPECT_TRUE(text.contains(u"山田太郎"_s));
  EXPECT_TRUE(text.contains(u"17964"_s));
  const QString fonts = RunTool(u"pdffonts"_s, {pdf});
  EXPECT_TRUE(fonts.contains(u"IPAexMincho"_s)) << fonts.toStdString();
  EXPECT_TRUE(fonts.contains(u"IPAexGothic"_s)) << fonts.toStdString();
  for (const QString& line : fonts.split(u'\n'))
    if (line.contains(u"IPAex"_s)) {
      EXPECT_TRUE(line.contains(u" yes "_s)) << line.toStdString();
    }
  // The DXF of the same page passes the audit.
  const QString dxf = dir.filePath(u"page.dxf"_s);
  log.SetDrawType(2);
  log.CalcPageSize(&doc);
  ASSERT_TRUE(log.Draw(&doc, 0, false, false));
  ASSERT_TRUE(log.SaveDxf(dxf));
  QProcess audit;
  audit.start(u"/usr/bin/python3"_s,
              {u"-c"_s, u"import sys, ezdxf\nd = ezdxf.readfile(sys.argv[1])\n"
                        u"sys.exit(1 if d.audit().has_errors else 0)"_s, dxf});
  ASSERT_TRUE(audit.waitForFinished(60000));
  EXPECT_EQ(audit.exitCode(), 0) << audit.readAllStandardError().toStdString();

  // Blanking mode 2 of the names: neither the name nor the numbers reach the PDF.
  log.SetDrawType(3);
  blank.Mode = 2;
  log.SetBlankOption(blank);
  const QString blankPdf = dir.filePath(u"blank.pdf"_s);
  text = PrintedTitleText(log, doc, blankPdf);
  text.remove(u' ').remove(u'\n');
  EXPECT_TRUE(text.contains(u"TrmBrNo.2"_s));
  EXPECT_FALSE(text.contains(u"山田太郎"_s));
  EXPECT_FALSE(text.contains(u"17964"_s));
  EXPECT_FALSE(text.contains(u"23521"_s));
  const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
  if (!folder.isEmpty()) {
    QFile::remove(QDir(folder).filePath(u"title-block.pdf"_s));
    QFile::copy(pdf, QDir(folder).filePath(u"title-block.pdf"_s));
  }
}

namespace {

// The title block of a shared sample drawn on the measuring recorder with the gauges' values
// set, its texts inked one by one as a reader sees them.
struct TGaugePage {
  TGaugePage(int pageWidth, const TFixFloat& angle, const TFixFloat& direction, const TFixFloat& slope) {
    EXPECT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_K-NET_BED10118000010002.xml"_s), Doc, false));
    Doc.Info.Angle = angle;
    Doc.Info.Bearing = direction;
    Doc.Info.GroundSlope = slope;
    auto back = std::make_unique<TMeasuringRecorder>();
    Recorder = back.get();
    Log = std::make_unique<TDrawLog>(std::move(back), 1);
    Setting.SetPageWidth(pageWidth);
    Setting.SetLogType(ltRock2015, true);
    Log->SetSetting(&Setting, nullptr);
    Log->CalcPageSize(&Doc);
    Log->Draw(&Doc, 0, false, false);
    Inks = TextInks(*Recorder);
    Small = pageWidth == pwA4;
    OriginX = Small ? 1400 : 900;
    OriginY = Small ? 1000 : 2000;
  }
  // A gauge's cell on the page: between its vertical rules, from row H7 down to H4.
  QRect Cell(int leftRule, int rightRule) const {
    const auto x = [&](int v) { return OriginX + (Small ? TitleVLine(v).Pos1.x : TitleVLine(v).Pos2.x); };
    const auto y = [&](int h) { return OriginY + (Small ? TitleHLine(h).Pos1.y : TitleHLine(h).Pos2.y); };
    return QRect(QPoint(x(leftRule), y(7)), QPoint(x(rightRule), y(4)));
  }
  TLogViewerSettingData Setting;
  TBoringLogData Doc;
  TMeasuringRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawLog> Log;
  std::vector<TTextInk> Inks;
  bool Small = true;
  int OriginX = 0, OriginY = 0;
};

// A line or curve the recorder holds, as the points it runs through (a curve every half unit),
// with the half width of the line it was drawn with.
struct TDrawnPiece {
  qsizetype Call = 0;  // the recorded call that drew it
  std::vector<QPointF> Points;
  double HalfWidth = 0;
};

std::vector<TDrawnPiece> DrawnPieces(const TZrDrawRecorder& recorder) {
  std::vector<TDrawnPiece> pieces;
  int code = 1;
  QPointF at;
  const QList<TZrDrawCall>& calls = recorder.Calls();
  const auto curve = [](QPointF centre, double rx, double ry, double from, double span) {
    std::vector<QPointF> points;
    const int n = std::max(2, static_cast<int>(std::ceil(span * std::max(rx, ry) / 0.5)));
    for (int k = 0; k <= n; ++k) {
      const double t = from + span * k / n;
      points.emplace_back(centre.x() + rx * std::cos(t), centre.y() - ry * std::sin(t));
    }
    return points;
  };
  for (qsizetype i = 0; i < calls.size(); ++i) {
    const TZrDrawCall& c = calls[i];
    const double half = ZrLineWidthOfCode(code) / 2.0;
    if (c.Name == u"SetLineWidth") code = c.Args[0];
    else if (c.Name == u"MoveTo") at = QPointF(c.Args[0], c.Args[1]);
    else if (c.Name == u"LineTo") {
      const QPointF to(c.Args[0], c.Args[1]);
      pieces.push_back({i, {at, to}, half});
      at = to;
    } else if (c.Name == u"Circle") {
      pieces.push_back({i, curve(QPointF(c.Args[0], c.Args[1]), c.Args[2], c.Args[2], 0, 2 * std::numbers::pi), half});
    } else if (c.Name == u"Arc") {
      // Anticlockwise on the page from the ray through the start point to the one through the end.
      const QPointF centre((c.Args[0] + c.Args[2]) / 2.0, (c.Args[1] + c.Args[3]) / 2.0);
      const double rx = (c.Args[2] - c.Args[0]) / 2.0, ry = (c.Args[3] - c.Args[1]) / 2.0;
      const auto angle = [&](int x, int y) { return std::atan2(-(y - centre.y()) / ry, (x - centre.x()) / rx); };
      const double from = angle(c.Args[4], c.Args[5]);
      double span = angle(c.Args[6], c.Args[7]) - from;
      while (span <= 1e-9) span += 2 * std::numbers::pi;
      pieces.push_back({i, curve(centre, rx, ry, from, span), half});
    }
  }
  return pieces;
}

// The points of a piece half a unit apart along its polyline.
template <typename F>
void ForEachPoint(const TDrawnPiece& piece, F&& f) {
  for (std::size_t k = 0; k + 1 < piece.Points.size(); ++k) {
    const QLineF l(piece.Points[k], piece.Points[k + 1]);
    const int n = std::max(1, static_cast<int>(std::ceil(l.length() / 0.5)));
    for (int j = k == 0 ? 0 : 1; j <= n; ++j) f(l.pointAt(static_cast<double>(j) / n));
  }
}

// How far the point lies outside the ink box (each inked pixel a unit square), along x or y
// whichever is farther; 0 inside.
double OffBox(const QRect& box, QPointF p) {
  const double dx = std::max({box.left() - p.x(), p.x() - (box.right() + 1), 0.0});
  const double dy = std::max({box.top() - p.y(), p.y() - (box.bottom() + 1), 0.0});
  return std::max(dx, dy);
}

// The places a box may take inside a region, as a sum table of the units it must not cover.
class TForbidden {
 public:
  explicit TForbidden(const QRect& region)
      : FRegion(region), FWidth(region.width()), FMarks(static_cast<std::size_t>(region.width()) * region.height()) {}
  // The units (each a unit square) nearer than `clearance` to the point along x and y.
  void AddPoint(QPointF p, double clearance) {
    Mark(QRect(QPoint(static_cast<int>(std::floor(p.x() - clearance)) - 1, static_cast<int>(std::floor(p.y() - clearance)) - 1),
               QPoint(static_cast<int>(std::ceil(p.x() + clearance)), static_cast<int>(std::ceil(p.y() + clearance)))));
  }
  void Mark(const QRect& r) {
    const QRect in = r.intersected(FRegion);
    for (int y = in.top(); y <= in.bottom(); ++y)
      for (int x = in.left(); x <= in.right(); ++x) FMarks[Index(x, y)] = 1;
  }
  void Sum() {
    FSums.assign(static_cast<std::size_t>(FWidth + 1) * (FRegion.height() + 1), 0);
    for (int y = 0; y < FRegion.height(); ++y)
      for (int x = 0; x < FWidth; ++x)
        FSums[(y + 1) * (FWidth + 1) + x + 1] = FMarks[y * FWidth + x] + FSums[y * (FWidth + 1) + x + 1] +
                                                FSums[(y + 1) * (FWidth + 1) + x] - FSums[y * (FWidth + 1) + x];
  }
  // Whether the box lies inside the region and covers no marked unit.
  bool Free(const QRect& box) const {
    if (!FRegion.contains(box)) return false;
    const int l = box.left() - FRegion.left(), t = box.top() - FRegion.top();
    const int r = box.right() - FRegion.left() + 1, b = box.bottom() - FRegion.top() + 1;
    const auto at = [&](int x, int y) { return FSums[static_cast<std::size_t>(y) * (FWidth + 1) + x]; };
    return at(r, b) - at(l, b) - at(r, t) + at(l, t) == 0;
  }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y - FRegion.top()) * FWidth + (x - FRegion.left());
  }
  QRect FRegion;
  int FWidth;
  std::vector<int> FMarks, FSums;
};

}  // namespace

// The gauges of a shared sample on both page widths: every value's ink stays off the labels'
// ink and the other values', inside its gauge's cell (between its vertical rules, below row
// H7 and above the frame's bottom H4). The values straight down, level and due north meet
// their "0°" and "90°" marks at the tips the gauges give them. A place is taken from the first
// of four tiers in which the test's own search finds one that keeps the value's ink 0.2 mm from
// the labels and the other values, off its arrow but at the tip and off its gauge's outline:
// (1) no farther than 2.5 mm from the tip (the length of the text's move) with the ink 0.2 mm
// from the rules' ink; (2) as near with the ink inside the cell; (3) and (4) the same within
// 3.5 mm. The value is drawn off the outline's drawn lines and curves, in that tier or a better
// one, and in that tier no farther than the search's nearest place (to its step).
class TitleGaugeValues : public ::testing::TestWithParam<int> {};

TEST_P(TitleGaugeValues, ValuesClearTheLabelsInsideTheirCells) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  struct TCase {
    const char* Name;
    int Angle, Direction, Slope;  // degrees x 100
  };
  // Directions whose values met the compass circle or the cell's rules on real logs, and the
  // angles level and past level whose values reach the arc.
  const TCase cases[] = {
      {"straight-down", 0, 0, 0},        {"level", 9000, 9000, 3000},      {"past-level", 9001, 18000, 0},
      {"oblique", 4500, 27000, 3000},    {"north-north-east", 0, 1600, 0}, {"east-north-east", 10000, 7000, 0},
      {"south-by-east", 0, 17800, 3000}, {"south-west", 10000, 23300, 0},  {"west-by-north", 9000, 27500, 0},
      {"north-west", 0, 30700, 3000},    {"east-by-south", 0, 9100, 0},    {"west-south-west", 0, 25000, 0},
      {"west-by-south", 0, 25646, 0},    {"west-by-north-2", 0, 28000, 0},
  };
  // The values for which no tier has a place, by the test's own search ("case-gauge"): on the
  // 297 mm page 270° and 275°, left of the circle under the cell's "西" against its left rule.
  const std::set<std::string> noRoom =
      GetParam() == pwA4 ? std::set<std::string>{} : std::set<std::string>{"oblique-direction", "west-by-north-direction"};
  const QRegularExpression valueText(u"^\\d+\\.\\d\\d°$"_s);
  // What the test's own search keeps beyond the clearances the values must keep (0.01 mm),
  // so that a place it finds is clear however the ink boxes round.
  constexpr int kMargin = 2;
  constexpr int kReach = 250, kWideReach = 350, kStep = 10;
  constexpr int kClearance = 20;  // from labels, values and the rules' ink
  constexpr double kTip = 20;     // the stretch of the arrow at its tip a value may touch
  const char* const gauges[] = {"angle", "direction", "slope"};
  // Per gauge, the values the test's own search found room for, which the outline and rule
  // checks then held: the search must find some for every gauge, else they held nothing.
  int withRoom[3] = {0, 0, 0};
  for (const TCase& t : cases) {
    SCOPED_TRACE(t.Name);
    TGaugePage page(GetParam(), TFixFloat(2, t.Angle), TFixFloat(2, t.Direction), TFixFloat(2, t.Slope));
    // The angle, direction and slope cells; the texts drawn inside them.
    const QRect cells[] = {page.Cell(4, 5), page.Cell(6, 10), page.Cell(11, 13)};
    const QRect area = cells[0].united(cells[2]);
    const QList<TZrDrawCall>& calls = page.Recorder->Calls();
    std::vector<qsizetype> textCalls;
    for (qsizetype i = 0; i < calls.size(); ++i)
      if (IsTextCall(calls[i])) textCalls.push_back(i);
    ASSERT_EQ(textCalls.size(), page.Inks.size());
    std::vector<TTextInk> values, labels;
    std::vector<qsizetype> valueCalls;
    for (std::size_t k = 0; k < page.Inks.size(); ++k) {
      const TTextInk& ink = page.Inks[k];
      if (!area.contains(ink.At) && !area.contains(ink.Ink.center())) continue;
      if (valueText.match(ink.Text).hasMatch()) {
        values.push_back(ink);
        valueCalls.push_back(textCalls[k]);
      } else {
        labels.push_back(ink);
      }
    }
    ASSERT_EQ(values.size(), 3u);
    ASSERT_GE(labels.size(), 17u);
    // The outlines: the circle of the direction gauge with the lines and arcs drawn about it.
    const QPoint compass(page.OriginX + (page.Small ? 6350 : 9300), page.OriginY + (page.Small ? 5300 : 7350));
    qsizetype circle = -1;
    for (qsizetype i = 0; i < calls.size() && circle < 0; ++i)
      if (calls[i].Name == u"Circle" && calls[i].Args[0] == compass.x() && calls[i].Args[1] == compass.y()) circle = i;
    ASSERT_GE(circle, 5);
    const qsizetype outlineFirst = circle - 5, outlineLast = circle + 8;
    QStringList outlineCalls;
    for (qsizetype i = outlineFirst; i <= outlineLast; ++i) outlineCalls << calls[i].Name;
    ASSERT_EQ(outlineCalls.join(u' '), u"MoveTo LineTo MoveTo LineTo Arc Circle MoveTo LineTo MoveTo LineTo MoveTo "
                                       u"LineTo LineTo Arc"_s);
    const std::vector<TDrawnPiece> pieces = DrawnPieces(*page.Recorder);
    for (std::size_t i = 0; i < values.size(); ++i) {
      const TTextInk& v = values[i];
      // Clear of the rules' ink: half of 0.13 mm beside the vertical rules and below H7, half of
      // the frame's 0.25 mm above H4.
      const int rule = (ZrLineWidthOfCode(1) + 1) / 2, frame = (ZrLineWidthOfCode(3) + 1) / 2;
      const QRect inner = cells[i].adjusted(rule, rule, -rule, -frame);
      EXPECT_TRUE(inner.contains(v.Ink)) << "outside its cell " << Describe(v);
      for (const TTextInk& l : labels)
        if (v.Ink.intersects(l.Ink)) ADD_FAILURE() << Describe(v) << " over " << Describe(l);
      for (std::size_t j = i + 1; j < values.size(); ++j)
        if (v.Ink.intersects(values[j].Ink)) ADD_FAILURE() << Describe(v) << " over " << Describe(values[j]);

      // The arrow drawn just before the value: shaft to the tip, then the head through it.
      const qsizetype at = valueCalls[i];
      ASSERT_GE(at, 5);
      ASSERT_EQ(calls[at - 5].Name + calls[at - 4].Name + calls[at - 3].Name + calls[at - 2].Name + calls[at - 1].Name,
                u"MoveToLineToMoveToLineToLineTo"_s);
      const QPointF tip(calls[at - 4].Args[0], calls[at - 4].Args[1]);
      const QPoint move = v.At - tip.toPoint();
      const QRect anchored = v.Ink.translated(-move);
      const auto isArrow = [&](qsizetype c) { return c == at - 4 || c == at - 2 || c == at - 1; };
      const auto isOutline = [&](qsizetype c) { return c >= outlineFirst && c <= outlineLast; };
      const auto isRule = [&](const TDrawnPiece& p) {
        if (p.Call >= outlineFirst) return false;
        QRectF bounds(p.Points.front(), p.Points.back());
        return bounds.normalized().adjusted(-0.5, -0.5, 0.5, 0.5).intersects(QRectF(cells[i]));
      };

      // The test's own search: moves of 0.1 mm no longer than 3.5 mm, with the ink 0.2 mm from
      // the rules' ink (`far`) or just off it; the nearest free move of each tier (-1: none).
      const QRect region = cells[i].intersected(anchored.adjusted(-kWideReach, -kWideReach, kWideReach, kWideReach));
      const QRectF reach = QRectF(region).adjusted(-60, -60, 60, 60);
      double nearest[5] = {-1, -1, -1, -1, -1};
      for (const bool far : {true, false}) {
        TForbidden forbidden(region);
        for (const TDrawnPiece& p : pieces) {
          double clearance = -1;
          bool arrow = false;
          if (isOutline(p.Call)) clearance = p.HalfWidth + kMargin;
          else if (isArrow(p.Call)) clearance = p.HalfWidth + kMargin, arrow = true;
          else if (isRule(p)) clearance = p.HalfWidth + (far ? kClearance : 0) + kMargin;
          if (clearance < 0) continue;
          ForEachPoint(p, [&](QPointF q) {
            if (!reach.contains(q)) return;
            if (arrow && QLineF(q, tip).length() < kTip - kMargin) return;
            forbidden.AddPoint(q, clearance);
          });
        }
        const int gap = kClearance + kMargin;
        for (const TTextInk& l : labels) forbidden.Mark(l.Ink.adjusted(-gap, -gap, gap, gap));
        for (std::size_t j = 0; j < values.size(); ++j)
          if (j != i) forbidden.Mark(values[j].Ink.adjusted(-gap, -gap, gap, gap));
        forbidden.Sum();
        for (int dy = -kWideReach; dy <= kWideReach; dy += kStep)
          for (int dx = -kWideReach; dx <= kWideReach; dx += kStep) {
            const int d2 = dx * dx + dy * dy;
            if (d2 > kWideReach * kWideReach || !forbidden.Free(anchored.translated(dx, dy))) continue;
            // A place within 2.5 mm serves the tier within 3.5 mm too.
            const double length = std::sqrt(d2);
            for (int t = (d2 <= kReach * kReach ? 1 : 3) + (far ? 0 : 1); t <= 4; t += 2)
              if (nearest[t] < 0 || length < nearest[t]) nearest[t] = length;
          }
      }
      int roomTier = 0;
      for (int t = 1; t <= 4 && roomTier == 0; ++t)
        if (nearest[t] >= 0) roomTier = t;
      const bool room = roomTier > 0;
      const std::string key = std::string(t.Name) + "-" + gauges[i];
      EXPECT_EQ(!room, noRoom.count(key) > 0) << key << (room ? " has room by the test's search" : " has no room");

      // Where the value went: off the outline at least 0.2 mm from the rules, off it inside the
      // cell, or on it (the moves clear of the labels, values and arrow only).
      bool onOutline = false, nearRule = false;
      for (const TDrawnPiece& p : pieces) {
        const bool outline = isOutline(p.Call), ruleLine = !outline && isRule(p);
        if (!outline && !ruleLine) continue;
        const double clearance = outline ? p.HalfWidth : p.HalfWidth + kClearance;
        bool met = false;
        QPointF where;
        ForEachPoint(p, [&](QPointF q) {
          if (!met && OffBox(v.Ink, q) < clearance) met = true, where = q;
        });
        if (!met) continue;
        (outline ? onOutline : nearRule) = true;
        if (outline && room)
          ADD_FAILURE() << Describe(v) << " on its gauge's outline at " << where.x() << "," << where.y()
                        << " though it has room off it near its tip";
      }
      const double length = std::sqrt(QPoint::dotProduct(move, move));
      const int tier = onOutline ? 5 : (length <= kReach ? 1 : length <= kWideReach ? 3 : 5) + (nearRule ? 1 : 0);
      const bool offOutline = tier <= 4;
      if (room) {
        ++withRoom[i];
        EXPECT_LE(tier, roomTier) << Describe(v) << " in tier " << tier << ", moved " << length << ", though tier "
                                  << roomTier << " has a place " << nearest[roomTier] << " from its tip";
        if (tier == roomTier) {
          EXPECT_LE(length, nearest[roomTier] + kStep) << Describe(v) << " farther than the nearest place of tier "
                                                        << tier;
        }
      }
      const char* place = offOutline ? "off-outline" : move.isNull() ? "anchor" : "moved";
      RecordProperty(key, QStringLiteral("%1 %2,%3 tier %4%5").arg(QString::fromLatin1(place)).arg(move.x()).arg(move.y())
                              .arg(tier).arg(room ? QString() : u" (no room)"_s).toStdString());
    }
    // A picture of the gauges to look at, under ZR_DRAWING_DUMP.
    const QRect region = area.adjusted(-300, -200, 300, 200);
    DumpLogPage(page.Setting, page.Doc,
                u"title-gauges-%1-%2.png"_s.arg(QString::fromLatin1(t.Name)).arg(GetParam() == pwA4 ? 210 : 297), 1200,
                region);
  }
  for (int g = 0; g < 3; ++g) EXPECT_GT(withRoom[g], 0) << gauges[g] << ": no value had room off its outline";
}

INSTANTIATE_TEST_SUITE_P(BothWidths, TitleGaugeValues, ::testing::Values(pwA4, pwA3),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == pwA4 ? "210" : "297");
                         });

namespace {

// Whether some part of the segment lies in the rectangle (Liang-Barsky).
bool SegmentMeets(const QLineF& l, const QRectF& r) {
  double t0 = 0, t1 = 1;
  const double p[] = {-l.dx(), l.dx(), -l.dy(), l.dy()};
  const double q[] = {l.x1() - r.left(), r.right() - l.x1(), l.y1() - r.top(), r.bottom() - l.y1()};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  return t0 <= t1;
}

}  // namespace

// A value with no place in any tier (270° and 275° on the 297 mm page, see TitleGaugeValues)
// searches all four tiers with no more ink tests than the search of the first tier alone made,
// counted here by that search's rule: each move of 0.05 mm within 2.5 mm whose ink lies 0.2 mm
// inside the cell tested against the labels and the other value in turn up to the first it
// meets, then against the three lines of the arrow (each up to 0.2 mm short of the tip) up to
// the first it meets, then, where the ink lies on the ring of the circle (drawn as 96 chords),
// against each chord and line of the outline whose box meets the ink up to the first it meets.
TEST(TitleGauge, AValueWithNoPlaceMakesNoMoreInkTestsThanTheFirstTierAlone) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  const QPointF centre(9300, 7350);
  constexpr double r = 550;
  std::vector<QLineF> chords;
  for (int k = 0; k < 96; ++k) {
    const auto at = [&](int j) {
      const double t = 2 * std::numbers::pi * j / 96;
      return QPointF(centre.x() + r * std::cos(t), centre.y() - r * std::sin(t));
    };
    chords.emplace_back(at(k), at(k + 1));
  }
  const std::vector<QLineF> lines{QLineF(9300, 6750, 9300, 7950), QLineF(8700, 7350, 9900, 7350)};
  for (const auto& [angle, direction] : {std::pair{4500, 27000}, std::pair{9000, 27500}}) {
    SCOPED_TRACE(direction);
    auto back = std::make_unique<TZrDrawRecorder>();
    TZrDrawRecorder* recorder = back.get();
    TZrDrawIF facade(std::move(back), 1);
    std::vector<QRect> values;
    DrawAngleGauge(facade, 6500, 7350, 600, TFixFloat(2, angle), &values);
    ASSERT_EQ(values.size(), 1u);
    std::vector<QRect> obstacles;
    for (int i = 43; i <= 50; ++i) {  // the direction gauge's labels, as the title block draws them
      const TZrLabelData& label = TitleLabel(i);
      const QString text = label.Text.isEmpty() ? GetTitleBlockText(label.TextId) : label.Text;
      const QRect ink = TextInkBox({1, 6.0, 100}, label.Pos2.x, label.Pos2.y, label.Align, text, label.Width2);
      if (!ink.isEmpty()) obstacles.push_back(ink);
    }
    obstacles.push_back(values.front());
    const qsizetype first = recorder->Calls().size();
    TGaugeValueSearch search;
    DrawDirectionGauge(facade, 9300, 7350, 600, TFixFloat(2, direction), &values, &search);
    const QList<TZrDrawCall>& calls = recorder->Calls();
    ASSERT_EQ(calls.size(), first + 6);
    const QPointF tip(calls[first + 1].Args[0], calls[first + 1].Args[1]);
    std::vector<QLineF> arrow;
    for (const QPointF from : {centre, QPointF(calls[first + 2].Args[0], calls[first + 2].Args[1]),
                               QPointF(calls[first + 4].Args[0], calls[first + 4].Args[1])}) {
      const QLineF l(from, tip);
      arrow.emplace_back(from, l.pointAt(1 - 20 / l.length()));
    }
    const TZrDrawCall& text = calls.last();
    ASSERT_EQ(text.Name, u"DrawString"_s);
    const QRect ink = TextInkBox({1, 6.0, 100}, tip.x(), tip.y(), text.Args[2], text.Text);
    const QRect cell(QPoint(TitleVLine(6).Pos2.x + 7, TitleHLine(7).Pos2.y + 7),
                     QPoint(TitleVLine(10).Pos2.x - 7, TitleHLine(4).Pos2.y - 13));
    const QRect room = cell.adjusted(20, 20, -20, -20);
    int firstTier = 0;
    const auto meets = [&](const std::vector<QLineF>& all, const QRectF& grown, bool boxFirst) {
      for (const QLineF& l : all) {
        if (boxFirst && !QRectF(l.p1(), l.p2()).normalized().adjusted(-0.01, -0.01, 0.01, 0.01).intersects(grown))
          continue;
        ++firstTier;
        if (SegmentMeets(l, grown)) return true;
      }
      return false;
    };
    for (int dy = -250; dy <= 250; dy += 5)
      for (int dx = -250; dx <= 250; dx += 5) {
        const QRect box = ink.translated(dx, dy);
        if (dx * dx + dy * dy > 250 * 250 || !room.contains(box)) continue;
        bool met = false;
        for (const QRect& o : obstacles) {
          ++firstTier;
          if ((met = InkBoxesMeet(box, o, 20))) break;
        }
        if (met || meets(arrow, QRectF(box).adjusted(-7, -7, 7, 7), false)) continue;
        const QRectF grown = QRectF(box).adjusted(-8, -8, 8, 8);
        const double nx = std::clamp(centre.x(), grown.left(), grown.right()) - centre.x();
        const double ny = std::clamp(centre.y(), grown.top(), grown.bottom()) - centre.y();
        const double fx = std::max(std::abs(grown.left() - centre.x()), std::abs(grown.right() - centre.x()));
        const double fy = std::max(std::abs(grown.top() - centre.y()), std::abs(grown.bottom() - centre.y()));
        if (!(std::hypot(nx, ny) > r + 1 || std::hypot(fx, fy) < r - 1) && meets(chords, grown, true)) continue;
        meets(lines, grown, true);
      }
    EXPECT_EQ(search.Tier, 5);
    EXPECT_GT(search.InkTests, 0);
    EXPECT_LE(search.InkTests, firstTier);
    RecordProperty("ink-tests-" + std::to_string(direction),
                   std::to_string(search.InkTests) + " of " + std::to_string(firstTier));
  }
}
