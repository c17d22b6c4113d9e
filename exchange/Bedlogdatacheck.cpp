/*
 * Checks the lists of a boring log row by row: texts go through the character check, which may
 * also correct them, and depths are compared with one common check depth. Findings are reported
 * with the list's kind and the row number, and each list function returns false when it had at
 * least one. The check depth and the corrected flag are file-wide state that lasts between calls,
 * so the depth has to be set before a list is checked and the flag reset before its answer means
 * anything. CheckWholeBedLog sets the depth itself and then runs the list checks in a fixed order.
 */
#include "Bedlogdatacheck.h"

#include "Bedheadercheck.h"
#include "Boriohelper.h"
#include "Zrerror.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The limit for every depth comparison in this code. It keeps the value of the last document until
// it is set again, and while it is unset no depth is reported.
TDepth gCheckDepth;
// Only ever raised by the checks, so it sums up all lists checked since the last reset.
bool gCorrected = false;

const QString kTooDeep = u"総削孔長より深い深度があります"_s;

// The place of a finding: the list's kind and the row (from 1).
QString Place(const QString& kind, std::size_t row) { return kind + u" "_s + QString::number(row + 1) + u"行目"_s; }

// One list under check: its texts through the character check, its depths against the check
// depth; `ok` falls at the first finding.
class TListCheck {
 public:
  // The kind must be a zero-terminated string, as fromUtf16 without a length reads up to the
  // terminator. The u"" literals passed here are. It becomes the first part of every place
  // reported for the list.
  explicit TListCheck(const char16_t* kind) : FKind(QString::fromUtf16(kind)) {}

  // The character check receives the document's own string and may change it, so a copy is kept to
  // notice that. A rejected text always fails the list, but it counts as corrected only when it
  // also differs from the copy. No error is added here; the check gets the place for that purpose.
  void Text(QString& text, std::size_t row) {
    const QString before = text;
    if (CheckAvailableChars(text, Place(FKind, row))) return;
    Ok = false;
    if (text != before) gCorrected = true;
  }
  // All strings of one row are checked, even after a finding, and they share the same row number
  // in the place.
  void Texts(QStringList& texts, std::size_t row) {
    for (QString& text : texts) Text(text, row);
  }
  void Depth(const TDepth& depth, std::size_t row) {
    // A depth equal to the limit passes: with a limit of 25.00, 25.00 is accepted and 25.01 is
    // reported. When the limit or the depth is unset there is nothing to compare and the row
    // passes.
    if (gCheckDepth.IsNoValue() || depth.IsNoValue() || !(depth > gCheckDepth)) return;
    AddError(kTooDeep, Place(FKind, row), depth.GetText());
    Ok = false;
  }
  // Both ends are tested on their own, so one row can give two findings. Their order relative to
  // each other is not looked at.
  void Range(const TBasicRangeDepthDataObject& item, std::size_t row) {
    Depth(item.UpperDepth, row);
    Depth(item.Depth, row);
  }
  // For findings that are neither a character nor a depth problem. There is no offending value to
  // show, so the third argument stays empty.
  void Error(const QString& message, std::size_t row) {
    AddError(message, Place(FKind, row), QString());
    Ok = false;
  }

  // Starts true and is never set back to true, so one finding anywhere in the list decides the
  // result while the remaining rows are still checked.
  bool Ok = true;

 private:
  QString FKind;
};

// The depth items of a list without texts.
template <class TItem>
bool CheckDepthList(const char16_t* kind, std::vector<TItem>& list) {
  // The item type decides at compile time whether both ends of a range or a single Depth are
  // tested. It has to be if constexpr, because the branch not taken would not compile for items
  // without an UpperDepth.
  TListCheck check(kind);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if constexpr (std::is_base_of_v<TBasicRangeDepthDataObject, TItem>)
      check.Range(list[i], i);
    else
      check.Depth(list[i].Depth, i);
  }
  return check.Ok;
}

// A list with one text member besides its depth or range.
template <class TItem>
bool CheckTextList(const char16_t* kind, std::vector<TItem>& list, QString TItem::*text) {
  // The member pointer says which text to check, so a list type with one text needs no loop of its
  // own. TItem is deduced from both arguments and must agree, so the member has to be declared in
  // the item type itself; one inherited from a base would give a pointer of the base type. The
  // list is not const because the text may be rewritten.
  TListCheck check(kind);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if constexpr (std::is_base_of_v<TBasicRangeDepthDataObject, TItem>)
      check.Range(list[i], i);
    else
      check.Depth(list[i].Depth, i);
    check.Text(list[i].*text, i);
  }
  return check.Ok;
}

// Table rows describe classes and have no depth, so only their three texts are checked and the
// check depth plays no part.
bool CheckJudgementTable(const char16_t* kind, std::vector<TBoringLogTable>& list) {
  TListCheck check(kind);
  for (std::size_t i = 0; i < list.size(); ++i) {
    check.Text(list[i].Symbol, i);
    check.Text(list[i].ClassName, i);
    check.Text(list[i].Description, i);
  }
  return check.Ok;
}

// These tables have a list of item names in each row. A finding names the row, not the position
// within it.
bool CheckExtraTable(const char16_t* kind, std::vector<TExtraTable>& list) {
  TListCheck check(kind);
  for (std::size_t i = 0; i < list.size(); ++i) check.Texts(list[i].ItemNames, i);
  return check.Ok;
}

}  // namespace

// Has to be called before a single sheet is checked on its own, otherwise the limit of an earlier
// document applies. An unset depth switches the depth findings off.
void SetCheckDrillingDepth(const TDepth& depth) { gCheckDepth = depth; }
void ResetCorrectedFlag() { gCorrected = false; }
// True once a rejected text was changed since the last reset, which tells the caller that the
// document now differs from what it was before the check.
bool WasCorrected() { return gCorrected; }

bool CheckRockSoilSheet(std::vector<TRockSoil>& list, const TBoringVersion&) {
  TListCheck check(u"層情報");
  for (std::size_t i = 0; i < list.size(); ++i) {
    check.Depth(list[i].Depth, i);
    check.Text(list[i].Name, i);
    check.Text(list[i].Symbol, i);
  }
  return check.Ok;
}

bool CheckColorSheet(std::vector<TDepthTextObject>& list) {
  return CheckTextList(u"色調", list, &TDepthTextObject::Text);
}
bool CheckObservationSheet(std::vector<TRangeDepthTextObject>& list, const TBoringVersion&) {
  return CheckTextList(u"観察記事", list, &TRangeDepthTextObject::Text);
}
bool CheckObservationUnderlines(std::vector<TBasicDepthDataObject>& list) { return CheckDepthList(u"観察記事枠線", list); }

bool CheckSPTSheet(std::vector<TSPT>& list) { return CheckTextList(u"標準貫入試験", list, &TSPT::Remark); }

// A detail holds its blow records as an inner list. Their remarks are reported under the row of
// the detail, so several findings can carry the same place.
bool CheckSPTDetailSheet(std::vector<TSPTDetail>& list) {
  TListCheck check(u"標準貫入試験詳細");
  for (std::size_t i = 0; i < list.size(); ++i) {
    check.Range(list[i], i);
    for (TSPTDetailData& record : list[i].Data) check.Text(record.Remark, i);
  }
  return check.Ok;
}

// Two list checks are kept so that a finding names either the tests or the steps, each with its
// own row count. The first loop must finish before the second, because the set of test numbers has
// to be complete when the steps look themselves up.
bool CheckLugeonSheet(std::vector<TLugeon>& tests, std::vector<TLugeonStep>& steps, const TBoringVersion&) {
  TListCheck main(u"原位置試験-ルジオン試験");
  QSet<std::int32_t> numbers;
  for (std::size_t i = 0; i < tests.size(); ++i) {
    main.Range(tests[i], i);
    main.Text(tests[i].PressureControlMethod, i);
    numbers.insert(tests[i].TestNo);
  }
  TListCheck detail(u"原位置試験-ルジオン試験詳細データ");
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The three tests are independent, so one step can give three findings. With tests 1 and 2 in
    // the list, a step for test 3 is reported as having no test; with no tests at all, every step
    // is.
    if (steps[i].Pressure.IsNoValue()) detail.Error(u"有効圧力が設定されていません"_s, i);
    if (steps[i].Injection.IsNoValue()) detail.Error(u"注入量が設定されていません"_s, i);
    if (!numbers.contains(steps[i].TestNo)) detail.Error(u"試験番号に合致するルジオン試験データがありません"_s, i);
  }
  // Both loops have already run at this point, so joining the flags skips no check.
  return main.Ok && detail.Ok;
}

// Depth and the two state texts are checked; the codes beside them are not.
bool CheckDensityConsistencySheet(std::vector<TDensityConsistency>& list, const TBoringVersion&) {
  TListCheck check(u"相対密度・稠度");
  for (std::size_t i = 0; i < list.size(); ++i) {
    check.Depth(list[i].Depth, i);
    check.Text(list[i].DensityState, i);
    check.Text(list[i].ConsistencyState, i);
  }
  return check.Ok;
}

// The five judgement tables share one check and differ only in the kind shown to the user, so the
// label has to match the list passed in.
bool CheckHardnessTable(std::vector<TBoringLogTable>& list, const TBoringVersion&) {
  return CheckJudgementTable(u"硬軟区分判定表", list);
}
bool CheckCoreShapeTable(std::vector<TBoringLogTable>& list, const TBoringVersion&) {
  return CheckJudgementTable(u"コア形状区分判定表", list);
}
bool CheckCrackTable(std::vector<TBoringLogTable>& list, const TBoringVersion&) {
  return CheckJudgementTable(u"割れ目区分判定表", list);
}
bool CheckWeatheringTable(std::vector<TBoringLogTable>& list, const TBoringVersion&) {
  return CheckJudgementTable(u"風化区分判定表", list);
}
bool CheckAlterationTable(std::vector<TBoringLogTable>& list, const TBoringVersion&) {
  return CheckJudgementTable(u"変質区分判定表", list);
}
// This table and the rock class table have rows with a variable number of names, hence the other
// helper.
bool CheckCrushingTable(std::vector<TExtraTable>& list, const TBoringVersion&) {
  return CheckExtraTable(u"破砕度判定表", list);
}
bool CheckRockClassTable(std::vector<TExtraTable>& list, const TBoringVersion&) {
  return CheckExtraTable(u"岩級区分判定表", list);
}

// The class sheets hold a number for each depth. Only the depth is tested; whether the number
// exists in the matching judgement table is not.
bool CheckHardnessSheet(std::vector<TDepthIntObject>& list, const TBoringVersion&) {
  return CheckDepthList(u"硬軟区分", list);
}
bool CheckCoreShapeSheet(std::vector<TDepthIntObject>& list, const TBoringVersion&) {
  return CheckDepthList(u"コア形状区分", list);
}
bool CheckCrackSheet(std::vector<TDepthIntObject>& list, const TBoringVersion&) {
  return CheckDepthList(u"割れ目の状態", list);
}
bool CheckWeatheringSheet(std::vector<TDepthIntObject>& list, const TBoringVersion&) {
  return CheckDepthList(u"風化区分", list);
}
bool CheckAlterationSheet(std::vector<TDepthIntObject>& list, const TBoringVersion&) {
  return CheckDepthList(u"変質区分", list);
}
// The one class sheet whose items are ranges. The same helper then tests the upper depth too,
// without any change in the call.
bool CheckCrushingSheet(std::vector<TRangeDepthIntObject>& list, const TBoringVersion&) {
  return CheckDepthList(u"破砕度", list);
}
bool CheckRockClassSheet(std::vector<TDepthIntObject>& list, const TBoringVersion&) {
  return CheckDepthList(u"岩級区分", list);
}

bool CheckLoadingTestSheet(std::vector<TPoreLoading>& list, const TBoringVersion&) {
  TListCheck check(u"孔内載荷試験");
  for (std::size_t i = 0; i < list.size(); ++i) {
    check.Depth(list[i].Depth, i);
    check.Text(list[i].TestMethod, i);
    check.Text(list[i].LoadingPattern, i);
  }
  return check.Ok;
}

bool CheckPermeabilitySheet(std::vector<TPermeability>& list) {
  return CheckTextList(u"現場透水試験", list, &TPermeability::TestMethod);
}
// P and S waves have the same item type and the same text member, so only the kind separates their
// findings.
bool CheckPWaveSheet(std::vector<TPSWave>& list, const TBoringVersion&) {
  return CheckTextList(u"P波検層", list, &TPSWave::ExcitationMethod);
}
bool CheckSWaveSheet(std::vector<TPSWave>& list, const TBoringVersion&) {
  return CheckTextList(u"S波検層", list, &TPSWave::ExcitationMethod);
}

bool CheckOtherSiteTestSheet(std::vector<TSiteTest>& list) {
  TListCheck check(u"原位置試験");
  for (std::size_t i = 0; i < list.size(); ++i) {
    check.Range(list[i], i);
    check.Text(list[i].TestName, i);
    check.Text(list[i].TestResult, i);
  }
  return check.Ok;
}

// A row can give many findings: two depths, the sample number, the method and each of its test
// names.
bool CheckSamplingSheet(std::vector<TSampling>& list, const TBoringVersion&) {
  TListCheck check(u"試料採取");
  for (std::size_t i = 0; i < list.size(); ++i) {
    check.Range(list[i], i);
    check.Text(list[i].SampleNo, i);
    check.Text(list[i].Method, i);
    check.Texts(list[i].TestNames, i);
  }
  return check.Ok;
}

bool CheckEngineeringClassSheet(std::vector<TDepthTextObject>& list, const TBoringVersion&) {
  return CheckTextList(u"地盤分類", list, &TDepthTextObject::Text);
}
bool CheckGeologicalAgeSheet(std::vector<TGeologicalAge>& list, const TBoringVersion&) {
  return CheckTextList(u"地質時代区分", list, &TGeologicalAge::Name);
}
bool CheckFormationSheet(std::vector<TRangeDepthTextObject>& list, const TBoringVersion&) {
  return CheckTextList(u"地層岩体区分", list, &TRangeDepthTextObject::Text);
}

// The water level counts as a depth here, so a level below the drilled length is reported like any
// other depth. The texts are checked for characters only.
bool CheckDailyWaterLevelSheet(std::vector<TDateWaterInfo>& list, const TBoringVersion&) {
  TListCheck check(u"孔内水位");
  for (std::size_t i = 0; i < list.size(); ++i) {
    check.Depth(list[i].WaterLevel, i);
    check.Text(list[i].DrillingState, i);
    check.Text(list[i].WaterLevelTypeRemark, i);
  }
  return check.Ok;
}

// A day can have several casing bottoms. Each is tested against the limit and reported under the
// row of that day.
bool CheckDailyDrillingSheet(std::vector<TDateDrillingInfo>& list, const TBoringVersion&) {
  TListCheck check(u"掘進情報");
  for (std::size_t i = 0; i < list.size(); ++i) {
    check.Depth(list[i].DrilledDepth, i);
    for (const TCasingBottom& casing : list[i].CasingBottoms) check.Depth(casing.Depth, i);
  }
  return check.Ok;
}

bool CheckPoreProtectionSheet(std::vector<TPoreSizeProtection>& list) {
  TListCheck check(u"孔径孔壁保護");
  for (std::size_t i = 0; i < list.size(); ++i) {
    check.Depth(list[i].Depth, i);
    check.Text(list[i].WallProtectionMethod, i);
    check.Text(list[i].ProtectionReason, i);
  }
  return check.Ok;
}

// Start and end time are stored as text and go through the character check alone, so a well-formed
// but impossible time is not noticed.
bool CheckDrillingWaterSheet(std::vector<TDrillingCoreInfo>& list) {
  TListCheck check(u"削孔情報");
  for (std::size_t i = 0; i < list.size(); ++i) {
    check.Depth(list[i].Depth, i);
    check.Text(list[i].StartTime, i);
    check.Text(list[i].EndTime, i);
  }
  return check.Ok;
}

bool CheckTubeBitSheet(std::vector<TTubeBit>& list, const TBoringVersion&) {
  TListCheck check(u"チューブビット");
  for (std::size_t i = 0; i < list.size(); ++i) {
    check.Depth(list[i].Depth, i);
    check.Text(list[i].CoreTubeName, i);
    check.Text(list[i].BitName, i);
  }
  return check.Ok;
}

bool CheckPressingSheet(std::vector<TPressingCondition>& list) { return CheckDepthList(u"削孔圧力", list); }
bool CheckRotationSheet(std::vector<TDepthIntObject>& list) { return CheckDepthList(u"回転数", list); }
bool CheckWaterSupplySheet(std::vector<TWaterSupply>& list) {
  return CheckTextList(u"送水排水", list, &TWaterSupply::WaterKind);
}

// Depths of both ends first, then the two texts, so the findings of one row appear in that order.
bool CheckFaultSheet(std::vector<TFaultFractureClass>& list, const TBoringVersion&) {
  TListCheck check(u"断層破砕帯");
  for (std::size_t i = 0; i < list.size(); ++i) {
    check.Range(list[i], i);
    check.Text(list[i].Character, i);
    check.Text(list[i].Remark, i);
  }
  return check.Ok;
}

bool CheckMaxCoreRQDSheet(std::vector<TCoreLengthInfo>& list) { return CheckDepthList(u"最大コア長RQD", list); }
bool CheckCoreMassSheet(std::vector<TCoreMass>& list) { return CheckDepthList(u"コア質量", list); }
bool CheckProtectionTubeSheet(std::vector<TProtectionTube>& list) {
  return CheckTextList(u"補孔管", list, &TProtectionTube::Remark);
}

bool CheckMeasuringEquipmentSheet(std::vector<TMeasuringEquipment>& list) {
  TListCheck check(u"観測機器");
  for (std::size_t i = 0; i < list.size(); ++i) {
    check.Range(list[i], i);
    check.Text(list[i].EquipmentKind, i);
    check.Text(list[i].Remark, i);
  }
  return check.Ok;
}

// Besides its range, a test has the drilled depth and the water level, so up to four depth
// findings can come from one row.
bool CheckGroundwaterLoggingSheet(std::vector<TGroundwaterFlow>& tests, std::vector<TGroundwaterFlowDetail>& details) {
  TListCheck check(u"地下水流動試験");
  for (std::size_t i = 0; i < tests.size(); ++i) {
    check.Range(tests[i], i);
    check.Depth(tests[i].DrilledDepth, i);
    check.Depth(tests[i].WaterLevel, i);
  }
  // The result is taken into a variable before it is joined. Written directly after the && it
  // would be skipped once the tests had a finding, and the errors in the details would stay
  // hidden.
  const bool detailsOk = CheckDepthList(u"地下水流動試験詳細", details);
  return check.Ok && detailsOk;
}

bool CheckGroundwaterLoggingResults(std::vector<TRangeDepthTextObject>& list) {
  return CheckTextList(u"地下水流動試験結果", list, &TRangeDepthTextObject::Text);
}

bool CheckRemarkSheet(std::vector<TRemark>& list) {
  TListCheck check(u"備考");
  for (std::size_t i = 0; i < list.size(); ++i) {
    check.Range(list[i], i);
    check.Text(list[i].Title, i);
    check.Text(list[i].Content, i);
  }
  return check.Ok;
}

// The list is plain strings without depths, and the row is the position in it. The cast only
// bridges Qt's signed index and the unsigned row used for the place; the index is never negative
// here.
bool CheckFreeInfoSheet(QStringList& list) {
  TListCheck check(u"フリー情報");
  for (qsizetype i = 0; i < list.size(); ++i) check.Text(list[i], static_cast<std::size_t>(i));
  return check.Ok;
}

// The results of the single checks are dropped, so the caller learns of findings only through the
// added errors and WasCorrected. The corrected flag is not reset here; a value left from an
// earlier run would remain. Texts in the document may be changed on the way.
void CheckWholeBedLog(TBoringLogData& document, const TBoringVersion& target,
                      const std::function<void(const char* check)>& step) {
  // The step function is optional, and the test is needed because calling an empty std::function
  // throws. Each name is announced before its check starts, so the caller can show what is
  // running.
  auto announce = [&step](const char* name) {
    if (step) step(name);
  };
  TBoringLogDataLists& l = document.DataLists;
  announce("CheckBedHeader");
  CheckBedHeader(document.Info, target);
  // Must come before the first list check, or the lists would be measured against the depth of the
  // document checked before. It stays in force after this function returns. A document without a
  // total length gets no depth findings.
  SetCheckDrillingDepth(document.Info.TotalLength);
  announce("CheckRockSoilSheet");
  CheckRockSoilSheet(l.RockSoils, target);
  announce("CheckColorSheet");
  CheckColorSheet(l.ColorTones);
  announce("CheckObservationSheet");
  CheckObservationSheet(l.ObservationNotes, target);
  announce("CheckObservationUnderlines");
  CheckObservationUnderlines(l.ObservationLines);
  announce("CheckSPTSheet");
  CheckSPTSheet(l.SPTs);
  announce("CheckSPTDetailSheet");
  CheckSPTDetailSheet(l.SPTDetails);
  announce("CheckLugeonSheet");
  // Tests and steps go in together, because the steps are matched with the test numbers.
  CheckLugeonSheet(l.Lugeons, l.LugeonSteps, target);
  announce("CheckDensityConsistencySheet");
  CheckDensityConsistencySheet(l.DensityConsistencies, target);
  announce("CheckHardnessTable");
  CheckHardnessTable(l.HardnessTable, target);
  announce("CheckCoreShapeTable");
  CheckCoreShapeTable(l.CoreShapeTable, target);
  announce("CheckCrackTable");
  CheckCrackTable(l.CrackTable, target);
  announce("CheckWeatheringTable");
  CheckWeatheringTable(l.WeatheringTable, target);
  announce("CheckAlterationTable");
  CheckAlterationTable(l.AlterationTable, target);
  announce("CheckCrushingTable");
  CheckCrushingTable(l.CrushingDegreeTables, target);
  announce("CheckRockClassTable");
  CheckRockClassTable(l.RockClassTables, target);
  announce("CheckHardnessSheet");
  CheckHardnessSheet(l.HardnessClasses, target);
  announce("CheckCoreShapeSheet");
  CheckCoreShapeSheet(l.CoreShapeClasses, target);
  announce("CheckCrackSheet");
  CheckCrackSheet(l.CrackClasses, target);
  announce("CheckWeatheringSheet");
  CheckWeatheringSheet(l.WeatheringClasses, target);
  announce("CheckAlterationSheet");
  CheckAlterationSheet(l.AlterationClasses, target);
  announce("CheckCrushingSheet");
  CheckCrushingSheet(l.CrushingDegrees, target);
  announce("CheckRockClassSheet");
  CheckRockClassSheet(l.RockClasses, target);
  announce("CheckLoadingTestSheet");
  CheckLoadingTestSheet(l.PoreLoadings, target);
  announce("CheckPermeabilitySheet");
  CheckPermeabilitySheet(l.Permeabilities);
  announce("CheckPWaveSheet");
  CheckPWaveSheet(l.PWaves, target);
  announce("CheckSWaveSheet");
  CheckSWaveSheet(l.SWaves, target);
  announce("CheckOtherSiteTestSheet");
  CheckOtherSiteTestSheet(l.SiteTests);
  announce("CheckSamplingSheet");
  CheckSamplingSheet(l.Samplings, target);
  announce("CheckEngineeringClassSheet");
  CheckEngineeringClassSheet(l.GroundClassifications, target);
  announce("CheckGeologicalAgeSheet");
  CheckGeologicalAgeSheet(l.GeologicalAges, target);
  announce("CheckFormationSheet");
  CheckFormationSheet(l.Formations, target);
  announce("CheckDailyWaterLevelSheet");
  CheckDailyWaterLevelSheet(l.DateWaterInfos, target);
  announce("CheckDailyDrillingSheet");
  CheckDailyDrillingSheet(l.DateDrillingInfos, target);
  announce("CheckPoreProtectionSheet");
  CheckPoreProtectionSheet(l.PoreSizeProtections);
  announce("CheckDrillingWaterSheet");
  CheckDrillingWaterSheet(l.DrillingCoreInfos);
  announce("CheckTubeBitSheet");
  CheckTubeBitSheet(l.TubeBits, target);
  announce("CheckPressingSheet");
  CheckPressingSheet(l.PressingConditions);
  announce("CheckRotationSheet");
  CheckRotationSheet(l.RotationSpeeds);
  announce("CheckWaterSupplySheet");
  CheckWaterSupplySheet(l.WaterSupplies);
  announce("CheckFaultSheet");
  CheckFaultSheet(l.FaultFractureClasses, target);
  announce("CheckMaxCoreRQDSheet");
  CheckMaxCoreRQDSheet(l.CoreLengthInfos);
  announce("CheckCoreMassSheet");
  CheckCoreMassSheet(l.CoreMasses);
  announce("CheckProtectionTubeSheet");
  CheckProtectionTubeSheet(l.ProtectionTubes);
  announce("CheckMeasuringEquipmentSheet");
  CheckMeasuringEquipmentSheet(l.MeasuringEquipments);
  announce("CheckGroundwaterLoggingSheet");
  // Covers the tests and their detail rows in one announced step; the results of the logging have
  // their own.
  CheckGroundwaterLoggingSheet(l.GroundwaterFlows, l.GroundwaterFlowDetails);
  announce("CheckGroundwaterLoggingResults");
  CheckGroundwaterLoggingResults(l.GroundwaterFlowResults);
  announce("CheckRemarkSheet");
  CheckRemarkSheet(l.Remarks);
  announce("CheckFreeInfoSheet");
  CheckFreeInfoSheet(l.FreeInfos);
}
