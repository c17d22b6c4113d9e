// The header check before a delivery: its findings and its corrections, on a table of cases
// that each change one thing in a header that passes.
#include <gtest/gtest.h>

#include <functional>

#include "BedTestHelpers.h"
#include "Bedheadercheck.h"
#include "Zrerror.h"
#include "ZrTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

// A header that passes the check for the target.
TBoringLogInfo CleanHeader(const TBoringVersion& target) {
  // The shared full header is adapted so that nothing in it is reported for the given target. A
  // rule added to the check that the full header breaks for some version needs an adjustment here,
  // or the table rows for that version gain a second, unrelated finding.
  TBoringLogInfo info = FullHeader(target);
  // Up to 2.01 a filled description is itself a finding, as the row "note in 201" shows, so it has
  // to be blank there. Later targets keep the text from the full header.
  if (target.Version <= 201) {
    info.LongLatInfos.front().AcquisitionMethodDescription.clear();
  }
  // Value 2 is reported at 300, and 0 is reported at 300 for kAgencyMoA, so 1 is the setting that
  // suits both agencies below 400.
  if (target.Version < 400) info.LongLatInfos.front().GeodeticSystem = 1;
  // Style 8 is reported as undefined at 300, so targets below 400 get 1.
  info.LogStyle = target.Version >= 400 ? 8 : 1;
  // 1 passes on both sides of the version split. A 4 would be changed to 9 at 201 and reported at
  // 210, and a 9 is reported at 200.
  info.DrillingMethod = 1;
  return info;
}

// Takes the header by non-const reference because the check writes its corrections into it; the
// caller inspects the same object afterwards. Returns the findings in the order they were raised,
// each as message, item and value joined by "|".
QStringList Check(TBoringLogInfo& info, const TBoringVersion& target) {
  // The error list outlives a single call, so it is emptied first; otherwise the findings of the
  // previous row would show up in this one.
  ClearErrors();
  // The check returns true even when it has findings, so the result says nothing about whether the
  // header passed. EXPECT is needed here: the ASSERT macros of GoogleTest do not compile in a
  // function that returns a value.
  EXPECT_TRUE(CheckBedHeader(info, target));
  return ErrorTexts();
}

}  // namespace

// This is the premise of the case table below: if the unchanged header raises nothing for any of
// the twelve combinations, a finding in a row comes from that row's change. When both tests fail,
// start with this one.
TEST(BedHeaderCheck, CleanHeaderPassesEveryTarget) {
  for (const int version : {110, 200, 201, 210, 300, 400}) {
    for (const int agency : {kAgencyMlit, kAgencyMoA}) {
      const TBoringVersion target = MakeVersion(version, agency);
      // Built anew for each combination, since its content depends on the version and the check
      // may alter it.
      TBoringLogInfo info = CleanHeader(target);
      EXPECT_EQ(Check(info, target), QStringList{}) << version << " agency " << agency;
    }
  }
}

TEST(BedHeaderCheck, FindingsAndCorrectionsOnACaseTable) {
  struct Case {
    const char* Name;
    // The version times one hundred: 300 is the one the messages call 3.00.
    int Version;
    int Agency;
    // Applied to a passing header before the check runs.
    std::function<void(TBoringLogInfo&)> Change;
    // The complete list in order, so an extra, missing or swapped finding fails the row. An empty
    // list means the check stays silent, which does not imply that it left the header alone.
    QStringList Findings;
    // Looks at the header after the check and separates three outcomes. Acquisition method 3 at
    // 200 becomes 9 without a finding; 7 at 300 is reported and becomes 9; a LocationCode2 of 15
    // is reported but stays 15.
    std::function<void(const TBoringLogInfo&)> After;
  };
  // Stands in for an empty std::function, which would throw when called in the loop. A row using
  // it makes no statement about the corrected values.
  const auto none = [](const TBoringLogInfo&) {};
  // The explicit reference return type matters: with plain deduction the lambda would return a
  // copy, and the rows would change that instead of the header.
  const auto pos = [](TBoringLogInfo& i) -> TLongLatInfo& { return i.LongLatInfos.front(); };
  // Many rows come in pairs around a limit or a version change. Purpose 18 passes at 300 while 19
  // does not, and at 400 the 18 is refused but 99 passes. One change can also raise several
  // findings: a latitude minute of 61 leaves the latitude without a value, so all three stored
  // location codes are then reported as differing from the computed ones.
  const Case cases[] = {
      {"publish flag unset", 400, kAgencyMlit, [](TBoringLogInfo& i) { i.PublicFlagCode = kNoValueInt; },
       {u"公開フラグが設定されていません|基本情報-公開の有無|"_s}, none},
      {"publish flag 2", 400, kAgencyMlit, [](TBoringLogInfo& i) { i.PublicFlagCode = 2; },
       {u"公開フラグ_コードは0か1です|基本情報-公開の有無|2"_s}, none},
      {"private without reason", 400, kAgencyMlit, [](TBoringLogInfo& i) { i.PublicFlagCode = 0; i.PublicFlagRemark.clear(); },
       {u"非公開の場合には公開フラグ_備考に理由を記載する必要があります|基本情報-公開の有無|"_s}, none},
      {"publish flag not checked for 300", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.PublicFlagCode = kNoValueInt; }, {}, none},
      {"MAFF purpose 50", 300, kAgencyMoA, [](TBoringLogInfo& i) { i.SurveyPurpose = 50; },
       {u"農林水産省の定義値に合致しません|基本情報-調査目的|50"_s},
       [](const TBoringLogInfo& i) { EXPECT_TRUE(i.SurveyPurpose.IsNoValue()); }},
      {"MAFF purpose 85", 300, kAgencyMoA, [](TBoringLogInfo& i) { i.SurveyPurpose = 85; }, {}, none},
      {"MAFF purpose 99", 400, kAgencyMoA, [](TBoringLogInfo& i) { i.SurveyPurpose = 99; }, {}, none},
      {"purpose 18 in 300", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.SurveyPurpose = 18; }, {}, none},
      {"purpose 19 in 300", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.SurveyPurpose = 19; },
       {u"値が範囲外です|基本情報-調査目的|19"_s}, none},
      {"purpose 18 in 400", 400, kAgencyMlit, [](TBoringLogInfo& i) { i.SurveyPurpose = 18; },
       {u"値が範囲外です|基本情報-調査目的|18"_s}, none},
      {"purpose 99 in 400", 400, kAgencyMlit, [](TBoringLogInfo& i) { i.SurveyPurpose = 99; }, {}, none},
      {"purpose negative", 400, kAgencyMlit, [](TBoringLogInfo& i) { i.SurveyPurpose = -1; },
       {u"値が範囲外です|基本情報-調査目的|-1"_s}, [](const TBoringLogInfo& i) { EXPECT_TRUE(i.SurveyPurpose.IsNoValue()); }},
      {"target 21 MAFF 200", 200, kAgencyMoA, [](TBoringLogInfo& i) { i.SurveyTarget = 21; },
       {u"値が範囲外です|基本情報-調査対象|21"_s}, [](const TBoringLogInfo& i) { EXPECT_TRUE(i.SurveyTarget.IsNoValue()); }},
      {"target 99 MAFF 200", 200, kAgencyMoA, [](TBoringLogInfo& i) { i.SurveyTarget = 99; }, {}, none},
      {"target 22 in 300", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.SurveyTarget = 22; },
       {u"値が範囲外です|基本情報-調査対象|22"_s}, none},
      {"project name required before 201", 200, kAgencyMlit, [](TBoringLogInfo& i) { i.ProjectName.clear(); },
       {u"データが設定されていません|基本情報-事業工事名|"_s}, none},
      {"project name optional from 201", 201, kAgencyMlit, [](TBoringLogInfo& i) { i.ProjectName.clear(); }, {}, none},
      {"count unset and number 1", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.BoringTotalCount = kNoValueInt; },
       {u"データが設定されていません|基本情報-ボーリング総数|"_s, u"値がボーリング総数より大きくなっています|基本情報-ボーリング連番|1"_s},
       none},
      {"number 0", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.BoringSerialNumber = 0; },
       {u"値が0以下です|基本情報-ボーリング連番|0"_s}, none},
      {"boring name empty", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.BoringName.clear(); },
       {u"データが設定されていません|ボーリング名|"_s}, none},
      {"acquisition 3 of a 200 record", 200, kAgencyMlit, [pos](TBoringLogInfo& i) { pos(i).AcquisitionMethod = 3; }, {},
       [](const TBoringLogInfo& i) { EXPECT_EQ(i.LongLatInfos.front().AcquisitionMethod, 9); }},
      {"acquisition 3 of a 400 record", 400, kAgencyMlit, [pos](TBoringLogInfo& i) { pos(i).AcquisitionMethod = 3; }, {},
       [](const TBoringLogInfo& i) { EXPECT_EQ(i.LongLatInfos.front().AcquisitionMethod, 3); }},
      {"acquisition 9 of a 201 record", 201, kAgencyMlit, [pos](TBoringLogInfo& i) { pos(i).AcquisitionMethod = 9; },
       {u"値が設定されていません|基本情報-位置情報-経度・緯度取得方法|"_s}, none},
      {"acquisition 7", 300, kAgencyMlit, [pos](TBoringLogInfo& i) { pos(i).AcquisitionMethod = 7; },
       {u"値が正しくありません|基本情報-位置情報-経度・緯度取得方法|7"_s},
       [](const TBoringLogInfo& i) { EXPECT_EQ(i.LongLatInfos.front().AcquisitionMethod, 9); }},
      {"note in 201", 201, kAgencyMlit, [pos](TBoringLogInfo& i) { pos(i).AcquisitionMethodDescription = u"GPS"_s; },
       {u"このバージョンでは設定できません|経度緯度情報_取得方法説明|GPS"_s}, none},
      {"minute text empty", 300, kAgencyMlit,
       [pos](TBoringLogInfo& i) {
         // The setters change only the text, and the stored value stays until the check recomputes
         // it. A single empty part stops this for both coordinates, so the latitude keeps its
         // value and no location code is reported.
         pos(i).Longitude.SetMinuteText(QString());
         pos(i).Latitude.SetSecondText(u"99"_s);  // would fail, but nothing is recomputed
       },
       {u"データが設定されていません|基本情報-位置情報-経度_分|"_s},
       [](const TBoringLogInfo& i) { EXPECT_FALSE(i.LongLatInfos.front().Latitude.IsNoValue()); }},
      {"latitude out of range", 300, kAgencyMlit, [pos](TBoringLogInfo& i) { pos(i).Latitude.SetMinuteText(u"61"_s); },
       {u"値が異常です|基本情報-位置情報-緯度|"_s, u"値が経度緯度から計算した結果と異なります|標題情報-調査位置-コード1次|5335"_s,
        u"値が経度緯度から計算した結果と異なります|標題情報-調査位置-コード2次|14"_s,
        u"値が経度緯度から計算した結果と異なります|標題情報-調査位置-コード3次|99"_s},
       [](const TBoringLogInfo& i) { EXPECT_TRUE(i.LongLatInfos.front().Latitude.IsNoValue()); }},
      {"precision 5", 300, kAgencyMlit, [pos](TBoringLogInfo& i) { pos(i).ReadingPrecision = 5; },
       {u"値が異常です|基本情報-位置情報-読み取り精度コード|5"_s}, none},
      {"Tokyo datum MAFF 300", 300, kAgencyMoA, [pos](TBoringLogInfo& i) { pos(i).GeodeticSystem = 0; },
       {u"農林水産省のバージョン3.00では日本測地系を設定できません|基本情報-位置情報-測地系|"_s}, none},
      {"JGD2011 in 300", 300, kAgencyMlit, [pos](TBoringLogInfo& i) { pos(i).GeodeticSystem = 2; },
       {u"このバージョンにおいて世界測地系(JGD2011)を設定できません|基本情報-位置情報-測地系|"_s}, none},
      {"datum 7", 400, kAgencyMlit, [pos](TBoringLogInfo& i) { pos(i).GeodeticSystem = 7; },
       {u"値が異常です|基本情報-位置情報-測地系|7"_s},
       [](const TBoringLogInfo& i) { EXPECT_EQ(i.LongLatInfos.front().GeodeticSystem, 1); }},
      {"three empty definitions 201", 201, kAgencyMlit,
       [](TBoringLogInfo& i) { for (auto& p : i.LocalCoordinates) p.Definition.clear(); }, {}, none},
      {"three empty definitions 300", 300, kAgencyMlit,
       [](TBoringLogInfo& i) { for (auto& p : i.LocalCoordinates) p.Definition.clear(); },
       {u"座標定義がありません|基本情報-ローカル座標-座標定義|"_s, u"座標定義がありません|基本情報-ローカル座標-座標定義|"_s,
        u"座標定義がありません|基本情報-ローカル座標-座標定義|"_s},
       none},
      {"two pairs 200", 200, kAgencyMlit, [](TBoringLogInfo& i) { i.LocalCoordinates.pop_back(); },
       {u"座標はXYZの3座標のみです|基本情報-ローカル座標-|"_s}, none},
      {"two pairs 300", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.LocalCoordinates.pop_back(); }, {}, none},
      {"stored code differs", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.LocationCode2 = 15; },
       {u"値が経度緯度から計算した結果と異なります|標題情報-調査位置-コード2次|15"_s},
       [](const TBoringLogInfo& i) { EXPECT_EQ(i.LocationCode2, 15); }},
      {"agency code unset", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.AgencyCode.SetNoValue(); },
       {u"コードが設定されていません|基本情報-発注機関情報-テクリスコード|"_s}, none},
      {"29 February 2023", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.SurveyStart = u"2023-02-29"_s; },
       {u"正しい日付ではありません|基本情報-調査期間-作業開始日|2023-02-29"_s}, none},
      {"31 April", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.SurveyEnd = u"2023-4-31"_s; },
       {u"正しい日付ではありません|基本情報-調査期間-作業終了日|2023-4-31"_s}, none},
      {"slashes", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.SurveyStart = u"2023/04/01"_s; },
       {u"フォーマットが異常です|基本情報-調査期間-作業開始日|2023/04/01"_s}, none},
      {"month missing and day bad", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.SurveyStart = u"2023--x"_s; },
       {u"月が設定されていません|基本情報-調査期間-作業開始日|"_s, u"日が正しくありません|基本情報-調査期間-作業開始日|x"_s}, none},
      {"company TEL empty", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.CompanyTel.clear(); },
       {u"データが設定されていません|基本情報-調査業者情報-TEL|"_s}, none},
      {"elevation and length", 300, kAgencyMlit,
       [](TBoringLogInfo& i) { i.CollarElevation.SetNoValue(); i.TotalLength = u"-1.00"_s; },
       {u"値が設定されていません|基本情報-削孔情報-標高|"_s, u"値が負の値です|基本情報-削孔情報-総削孔長(総掘進長)|"_s}, none},
      {"new log style in 300", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.LogStyle = 8; },
       {u"定義されていない様式コードです|基本情報-削孔情報-柱状図様式|岩盤ボーリング-JACIC H2706版"_s}, none},
      {"log style other", 210, kAgencyMlit, [](TBoringLogInfo& i) { i.LogStyle = 4098; }, {}, none},
      {"log style none", 400, kAgencyMlit, [](TBoringLogInfo& i) { i.LogStyle = 0; },
       {u"柱状図様式の指定が設定されていません||"_s}, none},
      {"direction 360, angle unset", 300, kAgencyMlit,
       [](TBoringLogInfo& i) { i.Bearing = u"360.00"_s; i.Angle.SetNoValue(); i.GroundSlope = u"90.00"_s; },
       {u"値が正しくありません|基本情報-削孔情報-方向|360.00"_s},
       [](const TBoringLogInfo& i) {
         // 360.00 is already outside the range and is reported, then reset to 0.
         EXPECT_EQ(i.Bearing.GetValue(), 0);
         // An unset angle becomes 0 without a finding.
         EXPECT_EQ(i.Angle.GetValue(), 0);
         // 90.00 is accepted and kept. The value is held in hundredths, so 90.00 reads as 9000.
         EXPECT_EQ(i.GroundSlope.GetValue(), 9000);
       }},
      {"slope negative", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.GroundSlope = u"-0.01"_s; },
       {u"値が正しくありません|基本情報-削孔情報-地盤勾配|-0.01"_s}, none},
      {"method 4 old", 201, kAgencyMlit, [](TBoringLogInfo& i) { i.DrillingMethod = 4; }, {},
       [](const TBoringLogInfo& i) { EXPECT_EQ(i.DrillingMethod, 9); }},
      {"method 4 new", 210, kAgencyMlit, [](TBoringLogInfo& i) { i.DrillingMethod = 4; },
       {u"値が異常です|基本情報-掘削機械情報-掘削方法|"_s}, none},
      {"method 9 old", 200, kAgencyMlit, [](TBoringLogInfo& i) { i.DrillingMethod = 9; },
       {u"値が異常です|基本情報-掘削機械情報-掘削方法|"_s}, none},
      {"method unset", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.DrillingMethod = kNoValueInt; },
       {u"値が異常です|基本情報-掘削機械情報-掘削方法|"_s}, none},
      {"hammer -1 old", 201, kAgencyMlit, [](TBoringLogInfo& i) { i.HammerDropToolCode = -1; },
       {u"このバージョンにおいてハンマー落下用具_コードは必須です|基本情報-標準貫入試験情報-|"_s}, none},
      {"hammer -1 new", 210, kAgencyMlit, [](TBoringLogInfo& i) { i.HammerDropToolCode = -1; }, {}, none},
      {"hammer 5 and tool 3", 300, kAgencyMlit,
       [](TBoringLogInfo& i) { i.HammerDropToolCode = 5; i.NValueRecorderCode = 3; },
       {u"ハンマー落下用具_コードの値が異常です|基本情報-標準貫入試験情報-|5"_s,
        u"N値記録用具_コードの値が異常です|基本情報-標準貫入試験情報-|3"_s},
       none},
      {"tools not checked in 400", 400, kAgencyMlit,
       [](TBoringLogInfo& i) { i.HammerDropToolCode = 5; i.NValueRecorderCode = -1; }, {}, none},
      {"tool -1 old", 200, kAgencyMlit, [](TBoringLogInfo& i) { i.NValueRecorderCode = -1; },
       {u"N値記録用具_コードは必須です|基本情報-標準貫入試験情報-|"_s}, none},
      {"pump name empty", 300, kAgencyMlit, [](TBoringLogInfo& i) { i.PumpName.clear(); },
       {u"データが設定されていません|基本情報-標準貫入試験情報-ポンプ名称|"_s}, none},
      {"tower 4 old", 201, kAgencyMlit, [](TBoringLogInfo& i) { i.ScaffoldTypeCode = 4; }, {},
       [](const TBoringLogInfo& i) { EXPECT_EQ(i.ScaffoldTypeCode, 9); }},
      {"tower 9 old", 200, kAgencyMlit, [](TBoringLogInfo& i) { i.ScaffoldTypeCode = 9; },
       {u"櫓種類コードの値が異常です|基本情報-櫓情報-|"_s}, none},
      {"tower 0", 400, kAgencyMlit, [](TBoringLogInfo& i) { i.ScaffoldTypeCode = 0; },
       {u"櫓種類コードの値が異常です|基本情報-櫓情報-|0"_s}, none},
  };
  for (const Case& c : cases) {
    // All rows share the same assertions, so the name is what identifies the failing row,
    // including for the expectation inside Check.
    SCOPED_TRACE(c.Name);
    const TBoringVersion target = MakeVersion(c.Version, c.Agency);
    // Built for the row's own target, as a header prepared for another version could raise
    // findings of its own.
    TBoringLogInfo info = CleanHeader(target);
    c.Change(info);
    EXPECT_EQ(Check(info, target), c.Findings);
    // Has to follow Check, which makes the corrections. It runs even if the findings differ,
    // because EXPECT_EQ does not end the test.
    c.After(info);
  }
}

// Shows that the texts win over the stored numbers, and that the location codes are compared with
// the recomputed position.
TEST(BedHeaderCheck, CoordinatesAreRecomputedFromTheirTexts) {
  const TBoringVersion target = MakeVersion(400, kAgencyMlit);
  TBoringLogInfo info = CleanHeader(target);
  // A reference into the header, so the results of the check can be read through it below.
  TLongLatInfo& position = info.LongLatInfos.front();
  position.Longitude.SetDegreeText(u"136"_s);  // the stored value still says 135
  position.ReadingPrecision = 1;
  // Only the first code differs. A first-level mesh is one degree wide, so moving exactly one
  // degree east lands on the same second and third codes in the neighbouring mesh.
  EXPECT_EQ(Check(info, target),
            QStringList{u"値が経度緯度から計算した結果と異なります|標題情報-調査位置-コード1次|5335"_s});
  // Values count ten-thousandths of a second: 136 degrees, 37 minutes and 13.4385 seconds give
  // 4918334385. That exceeds a 32-bit int, hence the LL on the first factor. The reading precision
  // of 1 does not round the value, which would otherwise end in 134000.
  EXPECT_EQ(position.Longitude.GetValue(), ((136LL * 60 + 37) * 60) * 10000 + 134385);
  // The reading precision belongs to the position as a whole, so it reaches the latitude too,
  // although only the longitude text was changed.
  EXPECT_EQ(position.Latitude.GetSecondDecimals(), 1);
}
