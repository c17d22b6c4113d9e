// The header and data-section frames: reading and writing order, version and form gates, the
// structural faults of a header, and sections not registered being passed over.
#include "Bedioreaddata.h"
#include "Bedioreadinfo.h"
#include "Bediowritedata.h"
#include "Bediowriteinfo.h"
#include "Boriohelper.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList gCalls;

QStringList WarningTexts() {
  QStringList texts;
  for (int i = 0; i < GetWarningCount(); ++i) texts << GetWarning(i).Message;
  return texts;
}

// Builds an element tree from a compact text: "name" children separated by ",", "(...)" nesting.
void AddTree(TZrXmlNode* parent, const QString& layout, qsizetype& i) {
  QString name;
  TZrXmlNode* last = nullptr;
  auto flush = [&] {
    if (!name.isEmpty()) last = parent->AddChild(name);
    name.clear();
  };
  while (i < layout.size()) {
    const QChar c = layout[i++];
    if (c == u',') {
      flush();
    } else if (c == u'(') {
      flush();
      AddTree(last, layout, i);
    } else if (c == u')') {
      flush();
      return;
    } else {
      name.append(c);
    }
  }
  flush();
}

TZrXmlNode* AddRoot(TZrXmlNode& document, const QString& layout) {
  TZrXmlNode* root = document.AddChild(u"ボーリング情報"_s);
  qsizetype i = 0;
  AddTree(root, layout, i);
  return root;
}

// ---- header group recorders -----------------------------------------------------------------

#define HEADER_READERS(X)                                                                                \
  X(ReadSurveyBasics) X(ReadLongLatInfo) X(ReadLocalCoordinate) X(ReadSurveySite) X(ReadOrderingAgency) \
  X(ReadSurveyPeriod) X(ReadSurveyCompany) X(ReadBoringBasics) X(ReadBoringMachine) X(ReadEngine)       \
  X(ReadHammerDevice) X(ReadNValueRecorder) X(ReadPump) X(ReadRigType) X(ReadMakerExtension)

#define HEADER_WRITERS(X)                                                                                     \
  X(WriteSurveyBasics) X(WriteLongLatInfos) X(WriteLocalCoordinates) X(WriteSurveySite) X(WriteOrderingAgency) \
  X(WriteSurveyPeriod) X(WriteSurveyCompany) X(WriteBoringBasics) X(WriteBoringMachine) X(WriteEngine)         \
  X(WriteHammerDevice) X(WriteNValueRecorder) X(WritePump) X(WriteRigType) X(WriteMakerExtension)

#define DEFINE_HEADER_READER(name)                                                           \
  bool Rec##name(TZrXmlNode* group, TBoringLogInfo&, TBoringVersion&, bool) {               \
    gCalls << (u"" #name ":"_s + (group != nullptr ? group->Name : u"-"_s));                \
    return true;                                                                             \
  }
HEADER_READERS(DEFINE_HEADER_READER)

#define DEFINE_HEADER_WRITER(name)                                                           \
  bool Rec##name(TZrXmlNode* title, TBoringLogInfo&, const TBoringVersion&, bool, bool) {   \
    gCalls << u"" #name ""_s;                                                                \
    title->AddChild(u"" #name ""_s);                                                         \
    return true;                                                                             \
  }
HEADER_WRITERS(DEFINE_HEADER_WRITER)

// Installs recorders in every slot for the life of the object and restores the tables after.
class THeaderRecorders {
 public:
  THeaderRecorders() : FReaders(BedHeaderReaders()), FWriters(BedHeaderWriters()) {
#define SET_READER(name) BedHeaderReaders().name = &Rec##name;
    HEADER_READERS(SET_READER)
#define SET_WRITER(name) BedHeaderWriters().name = &Rec##name;
    HEADER_WRITERS(SET_WRITER)
    gCalls.clear();
    ClearErrors();
  }
  ~THeaderRecorders() {
    BedHeaderReaders() = FReaders;
    BedHeaderWriters() = FWriters;
  }

 private:
  TBedHeaderReaders FReaders;
  TBedHeaderWriters FWriters;
};

TBoringVersion Version(int number, int agency = kAgencyMlit) {
  TBoringVersion version(number);
  version.Agency = agency;
  return version;
}

const QString kTitle400 =
    u"基礎情報(適用規格,適用規格,公開フラグ(公開フラグ_コード)),"
    u"標題情報(調査基本情報,経度緯度情報,経度緯度情報,ローカル座標,ローカル座標,調査位置,発注機関,調査期間,"
    u"調査会社,ボーリング基本情報,試錐機,エンジン,ポンプ,櫓種類,ヴァレンソフトウェア拡張),コア情報"_s;

// ---- data section recorders -----------------------------------------------------------------

#define PLAIN_READERS(X)                                                                                        \
  X(ReadGeologicalDivisions) X(ReadSoilRockTypes) X(ReadRockSoilDivisions) X(ReadEngineeringGeologyNames)       \
  X(ReadColourTones110) X(ReadColourTones) X(ReadObservationRemarks) X(ReadObservationFrameLines)              \
  X(ReadSPTTests) X(ReadSPTDetails) X(ReadLugeonTests) X(ReadLugeonDetails) X(ReadDensityConsistencies)        \
  X(ReadCrushingJudgementTable) X(ReadCrushingDegrees) X(ReadLoadingTests) X(ReadPermeabilityTests)            \
  X(ReadOtherSiteTests) X(ReadSamplings) X(SkipSoilTestResults) X(ReadGroundClassifications)                    \
  X(ReadGeologicalAges) X(ReadFormations) X(ReadWaterLevels110) X(ReadWaterLevels) X(ReadDrillingProgress110)   \
  X(ReadDrillingProgress) X(ReadHoleProtection110) X(ReadHoleProtection) X(ReadCoreDrillingInfo)               \
  X(ReadTubeBits) X(ReadPressingConditions) X(ReadRotationSpeeds) X(ReadWaterSupplies) X(ReadFaultZones)        \
  X(ReadCoreLengthInfo) X(ReadCoreMasses) X(ReadRockClassJudgementTable) X(ReadRockClasses)                    \
  X(ReadProtectionTubes) X(ReadMeasuringEquipment) X(ReadGroundwaterLoggings) X(ReadTracerLoggingDetails)      \
  X(ReadGroundwaterLoggingDetails) X(ReadGroundwaterLoggingResults) X(ReadRemarks) X(ReadFreeInfo)
#define TEMPORARY_READERS(X) X(ReadDrillingSpeeds) X(ReadCoreRecoveries) X(ReadMaxCoreLengths) X(ReadRQDs)

#define PLAIN_WRITERS(X)                                                                                       \
  X(WriteLayerSection) X(WriteColourTones110) X(WriteColourTones) X(WriteObservationRemarks)                   \
  X(WriteObservationFrameLines) X(WriteSPTTests10cm) X(WriteSPTTests100mm) X(WriteSPTDetails)                 \
  X(WriteLugeonTests) X(WriteLugeonDetails) X(WriteDensityConsistencies) X(WriteCoreShapeJudgementTable)       \
  X(WriteCoreShapeClasses) X(WriteCrackJudgementTable) X(WriteCrackClasses) X(WriteWeatheringJudgementTable)   \
  X(WriteWeatheringClasses) X(WriteAlterationJudgementTable) X(WriteAlterationClasses) X(WriteLoadingTests)    \
  X(WritePermeabilityTests) X(WriteOtherSiteTests) X(WriteSamplings) X(WriteGroundClassifications)             \
  X(WriteGeologicalAges) X(WriteFormations) X(WriteWaterLevels110) X(WriteWaterLevels)                         \
  X(WriteDrillingProgress110) X(WriteDrillingProgress) X(WriteHoleProtection110) X(WriteHoleProtection)        \
  X(WriteCoreDrillingInfo) X(WriteTubeBits) X(WritePressingConditions) X(WriteRotationSpeeds)                  \
  X(WriteWaterSupplies) X(WriteFaultZones) X(WriteCoreLengthInfo) X(WriteCoreMasses) X(WriteProtectionTubes)   \
  X(WriteMeasuringEquipment) X(WriteGroundwaterLoggings) X(WriteGroundwaterLoggingDetails)                     \
  X(WriteTracerLoggingDetails) X(WriteGroundwaterLoggingResults) X(WriteRemarks)
#define TEMPORARY_WRITERS(X) X(WriteDrillingSpeeds) X(WriteCoreRecoveries) X(WriteMaxCoreLengths) X(WriteRQDs)

#define DEFINE_PLAIN_READER(name)                                 \
  bool Rec##name(TBedSectionContext&, TBorElementReader&) {       \
    gCalls << u"" #name ""_s;                                     \
    return true;                                                  \
  }
PLAIN_READERS(DEFINE_PLAIN_READER)
#define DEFINE_TEMPORARY_READER(name)                                                         \
  bool Rec##name(TBedSectionContext&, TBorElementReader&, std::vector<TDepthIntObject>& t) { \
    gCalls << u"" #name ""_s;                                                                 \
    t.push_back(TDepthIntObject());                                                           \
    return true;                                                                              \
  }
TEMPORARY_READERS(DEFINE_TEMPORARY_READER)
#define DEFINE_PLAIN_WRITER(name)                        \
  bool Rec##name(TBedSectionContext&, TZrXmlNode* d) {   \
    gCalls << u"" #name ""_s;                            \
    d->AddChild(u"" #name ""_s);                         \
    return true;                                         \
  }
PLAIN_WRITERS(DEFINE_PLAIN_WRITER)
#define DEFINE_TEMPORARY_WRITER(name)                                                     \
  bool Rec##name(TBedSectionContext&, TZrXmlNode*, std::vector<TDepthIntObject>& t) {     \
    gCalls << u"" #name ":"_s + QString::number(t.size());                                \
    return true;                                                                          \
  }
TEMPORARY_WRITERS(DEFINE_TEMPORARY_WRITER)

bool RecTableRows(TBedSectionContext&, TBorElementReader&, const QString& name, std::vector<TBoringLogTable>&) {
  gCalls << u"Table:"_s + name;
  return true;
}
bool RecDepthClasses(TBedSectionContext&, TBorElementReader&, const QString& name, std::vector<TDepthIntObject>&) {
  gCalls << u"Classes:"_s + name;
  return true;
}
bool RecPSWave(TBedSectionContext&, TBorElementReader&, const QString& name, std::vector<TPSWave>&) {
  gCalls << u"PSWave:"_s + name;
  return true;
}
bool RecMerge(const char16_t* what, std::vector<TDepthIntObject>& a, std::vector<TDepthIntObject>& b) {
  gCalls << QString::fromUtf16(what) + u':' + QString::number(a.size()) + u'/' + QString::number(b.size());
  return true;
}
bool RecWriteTable(TBedSectionContext&, TZrXmlNode*, const QString& name, std::vector<TBoringLogTable>&) {
  gCalls << u"Table:"_s + name;
  return true;
}
bool RecWriteClasses(TBedSectionContext&, TZrXmlNode*, const QString& name, std::vector<TDepthIntObject>&) {
  gCalls << u"Classes:"_s + name;
  return true;
}
bool RecWriteExtra(TBedSectionContext&, TZrXmlNode*, const QString& name, std::vector<TExtraTable>&) {
  gCalls << u"Extra:"_s + name;
  return true;
}
bool RecWriteRange(TBedSectionContext&, TZrXmlNode*, const QString& name, std::vector<TRangeDepthIntObject>&) {
  gCalls << u"Range:"_s + name;
  return true;
}
bool RecWritePSWave(TBedSectionContext&, TZrXmlNode*, const QString& name, std::vector<TPSWave>&) {
  gCalls << u"PSWave:"_s + name;
  return true;
}
bool RecSplit(const char16_t* what, std::vector<TDepthIntObject>& a, std::vector<TDepthIntObject>& b) {
  gCalls << QString::fromUtf16(what);
  a.resize(2);
  b.resize(3);
  return true;
}

class TDataRecorders {
 public:
  TDataRecorders() : FReaders(BedDataReaders()), FWriters(BedDataWriters()) {
    TBedDataReaders& r = BedDataReaders();
#define SET_DATA_READER(name) r.name = &Rec##name;
    PLAIN_READERS(SET_DATA_READER)
    TEMPORARY_READERS(SET_DATA_READER)
    r.ReadJudgementTableRows = &RecTableRows;
    r.ReadDepthClasses = &RecDepthClasses;
    r.ReadPSWaveTests = &RecPSWave;
    r.MergeCoreLengthInfo = [](TBedSectionContext&, std::vector<TDepthIntObject>& a, std::vector<TDepthIntObject>& b) {
      return RecMerge(u"MergeCoreLengthInfo", a, b);
    };
    r.MergeCoreDrillingInfo = [](TBedSectionContext&, std::vector<TDepthIntObject>& a, std::vector<TDepthIntObject>& b) {
      return RecMerge(u"MergeCoreDrillingInfo", a, b);
    };
    TBedDataWriters& w = BedDataWriters();
#define SET_DATA_WRITER(name) w.name = &Rec##name;
    PLAIN_WRITERS(SET_DATA_WRITER)
    TEMPORARY_WRITERS(SET_DATA_WRITER)
    w.WriteJudgementTableRows = &RecWriteTable;
    w.WriteDepthClasses = &RecWriteClasses;
    w.WriteExtraJudgementTables = &RecWriteExtra;
    w.WriteRangeClasses = &RecWriteRange;
    w.WritePSWaveTests = &RecWritePSWave;
    w.SplitCoreLengthInfo = [](TBedSectionContext&, std::vector<TDepthIntObject>& a, std::vector<TDepthIntObject>& b) {
      return RecSplit(u"SplitCoreLengthInfo", a, b);
    };
    w.SplitCoreDrillingInfo = [](TBedSectionContext&, std::vector<TDepthIntObject>& a, std::vector<TDepthIntObject>& b) {
      return RecSplit(u"SplitCoreDrillingInfo", a, b);
    };
    gCalls.clear();
  }
  ~TDataRecorders() {
    BedDataReaders() = FReaders;
    BedDataWriters() = FWriters;
  }

 private:
  TBedDataReaders FReaders;
  TBedDataWriters FWriters;
};

QStringList ClassPairs(bool current) {
  QStringList calls;
  for (int kind = 0; kind < 5; ++kind) {
    const TBedClassSectionNames names = BedClassSectionNames(kind, current ? 400 : 300);
    calls << u"Table:"_s + names.Table << u"Classes:"_s + names.Classes;
  }
  return calls;
}

}  // namespace

// ---- header reading -----------------------------------------------------------------------

TEST(BedHeaderFrame, Version400ReadsEveryGroupInTheFormatOrder) {
  THeaderRecorders recorders;
  TZrXmlNode document;
  TZrXmlNode* root = AddRoot(document, kTitle400);
  root->FindFirst(u"基礎情報"_s)->FindFirst(u"公開フラグ"_s)->FindFirst(u"公開フラグ_コード"_s)->Text = u"0"_s;
  root->ResetIteration();
  TBoringLogInfo info;
  TBoringVersion version = Version(400);
  ASSERT_TRUE(ReadBedHeader(root->NextChild(), info, version, true, false));
  EXPECT_EQ(root->NextChild()->Name, u"コア情報"_s);
  EXPECT_EQ(info.PublicFlagCode, 0);
  EXPECT_EQ(gCalls, QStringList({u"ReadSurveyBasics:調査基本情報"_s, u"ReadLongLatInfo:経度緯度情報"_s,
                                 u"ReadLongLatInfo:経度緯度情報"_s, u"ReadLocalCoordinate:ローカル座標"_s,
                                 u"ReadLocalCoordinate:ローカル座標"_s, u"ReadSurveySite:調査位置"_s,
                                 u"ReadOrderingAgency:発注機関"_s, u"ReadSurveyPeriod:調査期間"_s,
                                 u"ReadSurveyCompany:調査会社"_s, u"ReadBoringBasics:ボーリング基本情報"_s,
                                 u"ReadBoringMachine:試錐機"_s, u"ReadEngine:エンジン"_s, u"ReadPump:ポンプ"_s,
                                 u"ReadRigType:櫓種類"_s, u"ReadMakerExtension:ヴァレンソフトウェア拡張"_s}));
  EXPECT_EQ(GetWarningCount(), 0);
}

TEST(BedHeaderFrame, MissingGroupsGoToTheirReaderAndVersionGatesHold) {
  const struct {
    const char* Name;
    int Version;
    bool Extended;
    QString Tree;
    QStringList Calls;
  } cases[] = {
      {"public form reads the first position, version 200 only the first local coordinate", 200, false,
       u"標題情報(経度緯度情報,経度緯度情報,ローカル座標,ローカル座標,ハンマー落下用具,N値記録用具)"_s,
       {u"ReadSurveyBasics:-"_s, u"ReadLongLatInfo:経度緯度情報"_s, u"ReadLocalCoordinate:ローカル座標"_s,
        u"ReadSurveySite:-"_s, u"ReadOrderingAgency:-"_s, u"ReadSurveyPeriod:-"_s, u"ReadSurveyCompany:-"_s,
        u"ReadBoringBasics:-"_s, u"ReadBoringMachine:-"_s, u"ReadEngine:-"_s,
        u"ReadHammerDevice:ハンマー落下用具"_s, u"ReadNValueRecorder:N値記録用具"_s, u"ReadPump:-"_s}},
      {"version 110 has its engine after the N-value recorder and the old rig name", 110, false,
       u"標題情報(ハンマ落下用具,N値記録用具,エンジン,港湾局指定コード)"_s,
       {u"ReadSurveyBasics:-"_s, u"ReadLongLatInfo:-"_s, u"ReadSurveySite:-"_s, u"ReadOrderingAgency:-"_s,
        u"ReadSurveyPeriod:-"_s, u"ReadSurveyCompany:-"_s, u"ReadBoringBasics:-"_s, u"ReadBoringMachine:-"_s,
        u"ReadHammerDevice:ハンマ落下用具"_s, u"ReadNValueRecorder:N値記録用具"_s, u"ReadEngine:エンジン"_s,
        u"ReadPump:-"_s, u"ReadRigType:港湾局指定コード"_s}},
      {"public 4.00 has no hammer or recorder lookup", 400, false,
       u"基礎情報(適用規格,適用規格,公開フラグ(公開フラグ_コード)),標題情報(ハンマー落下用具,N値記録用具)"_s,
       {u"ReadSurveyBasics:-"_s, u"ReadLongLatInfo:-"_s, u"ReadSurveySite:-"_s, u"ReadOrderingAgency:-"_s,
        u"ReadSurveyPeriod:-"_s, u"ReadSurveyCompany:-"_s, u"ReadBoringBasics:-"_s, u"ReadBoringMachine:-"_s,
        u"ReadEngine:-"_s, u"ReadPump:-"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    THeaderRecorders recorders;
    TZrXmlNode document;
    TZrXmlNode* root = AddRoot(document, c.Tree);
    root->ResetIteration();
    TBoringLogInfo info;
    TBoringVersion version = Version(c.Version);
    EXPECT_TRUE(ReadBedHeader(root->NextChild(), info, version, c.Extended, false));
    EXPECT_EQ(gCalls, c.Calls);
  }
}

TEST(BedHeaderFrame, HeaderOnlyReadStopsAfterTheBoringBasics) {
  THeaderRecorders recorders;
  TZrXmlNode document;
  // No 公開フラグ: a header-only read only checks the name of 基礎情報.
  TZrXmlNode* root = AddRoot(document,
                             u"基礎情報(適用規格),標題情報(調査基本情報,経度緯度情報,ローカル座標,調査位置,発注機関,"
                             u"調査期間,調査会社,ボーリング基本情報,試錐機,ポンプ)"_s);
  root->ResetIteration();
  TBoringLogInfo info;
  info.PublicFlagCode = 7;
  TBoringVersion version = Version(400);
  ASSERT_TRUE(ReadBedHeader(root->NextChild(), info, version, false, true));
  EXPECT_EQ(info.PublicFlagCode, 7);
  EXPECT_EQ(gCalls, QStringList({u"ReadSurveyBasics:調査基本情報"_s, u"ReadLongLatInfo:経度緯度情報"_s,
                                 u"ReadSurveyCompany:調査会社"_s, u"ReadBoringBasics:ボーリング基本情報"_s}));
}

TEST(BedHeaderFrame, StructuralFaultsEndTheHeaderRead) {
  const struct {
    const char* Name;
    int Version;
    int Agency;
    bool Extended;
    QString Tree;
    bool Result;
    QStringList Warnings;
    QStringList Messages;
    bool MakerExtensionRead;
  } cases[] = {
      {"3.00 without base information", 300, 2, false, u"標題情報(調査基本情報)"_s, false, {u"基礎情報がありません"_s}, {}, false},
      {"base information without children", 300, 2, false, u"基礎情報,標題情報(調査基本情報)"_s, false,
       {u"基礎情報中にデータが存在しません"_s}, {}, false},
      {"4.00 without standards", 400, 2, false, u"基礎情報(公開フラグ(公開フラグ_コード)),標題情報(調査基本情報)"_s, false, {}, {}, false},
      {"4.00 without publish flag", 400, 2, false, u"基礎情報(適用規格,適用規格),標題情報(調査基本情報)"_s, false, {}, {}, false},
      {"4.00 publish flag without code", 400, 2, false, u"基礎情報(適用規格,適用規格,公開フラグ(公開フラグ_備考)),標題情報(調査基本情報)"_s,
       false, {}, {}, false},
      {"3.00 public without publish flag", 300, 2, false, u"基礎情報(適用規格,適用規格),標題情報(調査基本情報)"_s, true, {}, {}, false},
      {"3.00 extended needs the publish flag", 300, 2, true, u"基礎情報(適用規格,適用規格),標題情報(調査基本情報)"_s, false, {}, {}, false},
      {"one standard is read with a note", 300, 2, false, u"基礎情報(適用規格),標題情報(調査基本情報)"_s, true,
       {u"適用規格が足りません"_s}, {}, false},
      {"title missing", 210, 2, false, u"コア情報"_s, false, {u"標題情報がありません"_s}, {}, false},
      {"title without children", 210, 2, false, u"標題情報,コア情報"_s, false, {u"標題情報中にデータが存在しません"_s}, {}, false},
      {"2.10 without hammer device", 210, 2, false, u"標題情報(調査基本情報)"_s, true, {}, {}, false},
      {"2.00 without hammer device", 200, 2, false, u"標題情報(N値記録用具)"_s, false,
       {u"標題情報でハンマー落下用具が存在しません"_s}, {}, false},
      {"2.01 without N-value recorder", 201, 2, false, u"標題情報(ハンマー落下用具)"_s, false,
       {u"標題情報でN値記録用具が存在しません"_s}, {}, false},
      {"MAFF 2.10 with rig type", 210, 3, false, u"標題情報(櫓種類,ヴァレンソフトウェア拡張)"_s, false, {},
       {u"読み込みしたバージョンにおいて櫓種類は定義されていません"_s}, false},
      {"MAFF 2.00 with the old rig name", 200, 3, false, u"標題情報(ハンマー落下用具,N値記録用具,港湾局指定コード)"_s, false, {},
       {u"読み込みしたバージョンにおいて港湾局指定コードは定義されていません"_s}, false},
      {"MLIT 2.10 with rig type", 210, 2, false, u"標題情報(櫓種類,ヴァレンソフトウェア拡張)"_s, true, {}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    THeaderRecorders recorders;
    TZrMessageRecorder messages;
    TZrXmlNode document;
    TZrXmlNode* root = AddRoot(document, c.Tree);
    root->ResetIteration();
    TBoringLogInfo info;
    TBoringVersion version = Version(c.Version, c.Agency);
    EXPECT_EQ(ReadBedHeader(root->NextChild(), info, version, c.Extended, false), c.Result);
    EXPECT_EQ(WarningTexts(), c.Warnings);
    EXPECT_EQ(messages.Texts(), c.Messages);
    EXPECT_EQ(gCalls.contains(u"ReadMakerExtension:ヴァレンソフトウェア拡張"_s), c.MakerExtensionRead);
  }
}

TEST(BedHeaderFrame, UnregisteredGroupsArePassedOverWithoutLossOfTheOthers) {
  const TBedHeaderReaders saved = BedHeaderReaders();
  BedHeaderReaders() = TBedHeaderReaders{};
  BedHeaderReaders().ReadPump = [](TZrXmlNode* group, TBoringLogInfo& info, TBoringVersion&, bool) {
    info.PumpName = group != nullptr ? group->Name : u"-"_s;
    return true;
  };
  ClearErrors();
  TZrXmlNode document;
  TZrXmlNode* root = AddRoot(document, kTitle400);
  root->ResetIteration();
  TBoringLogInfo info;
  TBoringVersion version = Version(400);
  const bool ok = ReadBedHeader(root->NextChild(), info, version, false, false);
  BedHeaderReaders() = saved;
  EXPECT_TRUE(ok);
  EXPECT_EQ(info.PumpName, u"ポンプ"_s);
  EXPECT_EQ(GetWarningCount(), 0);
}

// ---- header writing -----------------------------------------------------------------------

TEST(BedHeaderFrame, WriterPlacesBaseInformationAndTheGroupsByVersionAndForm) {
  const QStringList common = {u"WriteSurveyBasics"_s, u"WriteLongLatInfos"_s, u"WriteLocalCoordinates"_s,
                              u"WriteSurveySite"_s, u"WriteOrderingAgency"_s, u"WriteSurveyPeriod"_s,
                              u"WriteSurveyCompany"_s, u"WriteBoringBasics"_s, u"WriteBoringMachine"_s};
  const QStringList tail = {u"WritePump"_s, u"WriteRigType"_s, u"WriteMakerExtension"_s};
  const struct {
    const char* Name;
    int Version;
    bool Extended;
    int PublishCode;
    QString Base;  // the base information as text, empty when there is none
    QStringList Middle;
  } cases[] = {
      {"public 1.10: engine after the recorder", 110, false, 1, QString(),
       {u"WriteHammerDevice"_s, u"WriteNValueRecorder"_s, u"WriteEngine"_s}},
      {"extended 1.10: engine after the machine", 110, true, 1, QString(),
       {u"WriteEngine"_s, u"WriteHammerDevice"_s, u"WriteNValueRecorder"_s}},
      {"public 3.00: 2008 standards, no publish flag", 300, false, 1,
       u"<基礎情報><適用規格>JIS A 0205-2008</適用規格><適用規格>JIS A 0206-2008</適用規格></基礎情報>"_s,
       {u"WriteEngine"_s, u"WriteHammerDevice"_s, u"WriteNValueRecorder"_s}},
      {"extended 3.00 has the publish flag", 300, true, 1,
       u"<基礎情報><適用規格>JIS A 0205-2008</適用規格><適用規格>JIS A 0206-2008</適用規格><公開フラグ>"
       u"<公開フラグ_コード>1</公開フラグ_コード><公開フラグ_備考>備考</公開フラグ_備考></公開フラグ></基礎情報>"_s,
       {u"WriteEngine"_s, u"WriteHammerDevice"_s, u"WriteNValueRecorder"_s}},
      {"public 4.00, publish code 2 written as 0", 400, false, 2,
       u"<基礎情報><適用規格>JIS A 0205-2012</適用規格><適用規格>JIS A 0206-2013</適用規格><公開フラグ>"
       u"<公開フラグ_コード>0</公開フラグ_コード><公開フラグ_備考>備考</公開フラグ_備考></公開フラグ></基礎情報>"_s,
       {u"WriteEngine"_s, u"WriteHammerDevice"_s, u"WriteNValueRecorder"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    THeaderRecorders recorders;
    TZrXmlNode document;
    TZrXmlNode* root = document.AddChild(u"ボーリング情報"_s);
    TBoringLogInfo info;
    info.PublicFlagCode = c.PublishCode;
    info.PublicFlagRemark = u"備考"_s;
    EXPECT_TRUE(WriteBedHeader(root, info, Version(c.Version), c.Extended, false));
    EXPECT_EQ(gCalls, common + c.Middle + tail);
    QString text;
    document.SaveToText(text, QString(), true);
    text.remove(u"\r\n"_s);
    if (c.Base.isEmpty()) {
      EXPECT_TRUE(text.startsWith(u"<ボーリング情報><標題情報><WriteSurveyBasics />"_s)) << text.toStdString();
    } else {
      EXPECT_TRUE(text.startsWith(u"<ボーリング情報>"_s + c.Base + u"<標題情報><WriteSurveyBasics />"_s)) << text.toStdString();
    }
  }
}

// ---- data sections ------------------------------------------------------------------------

TEST(BedDataFrame, ReadingOrderFollowsVersionAndForm) {
  const QStringList tests = {u"ReadObservationRemarks"_s, u"ReadObservationFrameLines"_s, u"ReadSPTTests"_s,
                             u"ReadSPTDetails"_s, u"ReadLugeonTests"_s, u"ReadLugeonDetails"_s,
                             u"ReadDensityConsistencies"_s};
  const QStringList sites = {u"ReadCrushingJudgementTable"_s, u"ReadCrushingDegrees"_s, u"ReadLoadingTests"_s,
                             u"ReadPermeabilityTests"_s, u"PSWave:P波試験"_s, u"PSWave:S波試験"_s,
                             u"ReadOtherSiteTests"_s, u"ReadSamplings"_s};
  const QStringList drilling = {u"ReadTubeBits"_s, u"ReadPressingConditions"_s, u"ReadRotationSpeeds"_s,
                                u"ReadWaterSupplies"_s, u"ReadFaultZones"_s};
  const QStringList later = {u"ReadRockClassJudgementTable"_s, u"ReadRockClasses"_s, u"ReadProtectionTubes"_s,
                             u"ReadMeasuringEquipment"_s, u"ReadGroundwaterLoggings"_s};
  const struct {
    const char* Name;
    int Version;
    bool Extended;
    QStringList Calls;
  } cases[] = {
      {"public 1.10", 110, false,
       QStringList{u"ReadGeologicalDivisions"_s, u"ReadColourTones110"_s} + tests + ClassPairs(false) + sites +
           QStringList{u"SkipSoilTestResults"_s, u"ReadGroundClassifications"_s, u"ReadGeologicalAges"_s,
                       u"ReadFormations"_s, u"ReadWaterLevels110"_s, u"ReadDrillingProgress110"_s,
                       u"ReadHoleProtection110"_s, u"ReadFaultZones"_s, u"ReadFreeInfo"_s,
                       u"MergeCoreLengthInfo:0/0"_s, u"MergeCoreDrillingInfo:0/0"_s}},
      {"public 3.00", 300, false,
       QStringList{u"ReadRockSoilDivisions"_s, u"ReadColourTones"_s} + tests + ClassPairs(false) + sites +
           QStringList{u"ReadGroundClassifications"_s, u"ReadGeologicalAges"_s, u"ReadFormations"_s,
                       u"ReadWaterLevels"_s, u"ReadDrillingProgress"_s, u"ReadHoleProtection"_s,
                       u"ReadDrillingSpeeds"_s} +
           drilling + QStringList{u"ReadCoreRecoveries"_s, u"ReadMaxCoreLengths"_s, u"ReadRQDs"_s} + later +
           QStringList{u"ReadGroundwaterLoggingDetails"_s, u"ReadGroundwaterLoggingResults"_s, u"ReadRemarks"_s,
                       u"ReadFreeInfo"_s, u"MergeCoreLengthInfo:1/1"_s, u"MergeCoreDrillingInfo:1/1"_s}},
      {"extended 4.00", 400, true,
       QStringList{u"ReadEngineeringGeologyNames"_s, u"ReadColourTones"_s} + tests + ClassPairs(true) + sites +
           QStringList{u"ReadGroundClassifications"_s, u"ReadGeologicalAges"_s, u"ReadFormations"_s,
                       u"ReadWaterLevels"_s, u"ReadDrillingProgress"_s, u"ReadHoleProtection"_s,
                       u"ReadCoreDrillingInfo"_s} +
           drilling + QStringList{u"ReadCoreLengthInfo"_s, u"ReadCoreMasses"_s} + later +
           QStringList{u"ReadTracerLoggingDetails"_s, u"ReadGroundwaterLoggingResults"_s, u"ReadRemarks"_s,
                       u"ReadFreeInfo"_s}},
      {"a version without a layer section", 999, false,
       QStringList{u"ReadColourTones"_s} + tests + ClassPairs(true) + sites +
           QStringList{u"ReadGroundClassifications"_s, u"ReadGeologicalAges"_s, u"ReadFormations"_s,
                       u"ReadWaterLevels"_s, u"ReadDrillingProgress"_s, u"ReadHoleProtection"_s,
                       u"ReadDrillingSpeeds"_s} +
           drilling + QStringList{u"ReadCoreRecoveries"_s, u"ReadMaxCoreLengths"_s, u"ReadRQDs"_s} + later +
           QStringList{u"ReadTracerLoggingDetails"_s, u"ReadGroundwaterLoggingResults"_s, u"ReadRemarks"_s,
                       u"ReadFreeInfo"_s, u"MergeCoreLengthInfo:1/1"_s, u"MergeCoreDrillingInfo:1/1"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TDataRecorders recorders;
    TZrXmlNode document;
    TZrXmlNode* data = document.AddChild(u"コア情報"_s);
    TBoringLogDataLists lists;
    TBoringVersion version(c.Version);
    EXPECT_TRUE(ReadBedData(data, lists, version, c.Extended));
    EXPECT_EQ(gCalls, c.Calls);
  }
}

TEST(BedDataFrame, ReadingSortsByDepthBeforeTheMerges) {
  const TBedDataReaders saved = BedDataReaders();
  BedDataReaders() = TBedDataReaders{};
  BedDataReaders().ReadColourTones = [](TBedSectionContext& context, TBorElementReader&) {
    for (int depth : {300, 100, 200}) {
      TDepthTextObject tone;
      tone.Depth = TDepth(depth);
      context.Lists.ColorTones.push_back(tone);
    }
    return true;
  };
  // The merge sees the sorted lists.
  static std::vector<int> seen;
  seen.clear();
  BedDataReaders().MergeCoreLengthInfo = [](TBedSectionContext& context, std::vector<TDepthIntObject>&,
                                            std::vector<TDepthIntObject>&) {
    for (const auto& tone : context.Lists.ColorTones) seen.push_back(tone.Depth.GetValue());
    return true;
  };
  TBoringLogDataLists lists;
  TBoringVersion version(300);
  // No data element at all: every section simply finds nothing.
  const bool ok = ReadBedData(nullptr, lists, version, false);
  BedDataReaders() = saved;
  EXPECT_TRUE(ok);
  EXPECT_EQ(seen, std::vector<int>({100, 200, 300}));
}

TEST(BedDataFrame, WritingOrderFollowsVersionAndForm) {
  const QStringList head = {u"SplitCoreLengthInfo"_s, u"SplitCoreDrillingInfo"_s, u"WriteLayerSection"_s};
  const QStringList tests = {u"WriteObservationRemarks"_s, u"WriteObservationFrameLines"_s};
  const QStringList tests2 = {u"WriteSPTDetails"_s, u"WriteLugeonTests"_s, u"WriteLugeonDetails"_s,
                              u"WriteDensityConsistencies"_s, u"Table:硬軟区分判定表"_s, u"Classes:硬軟区分"_s,
                              u"WriteCoreShapeJudgementTable"_s, u"WriteCoreShapeClasses"_s,
                              u"WriteCrackJudgementTable"_s, u"WriteCrackClasses"_s,
                              u"WriteWeatheringJudgementTable"_s, u"WriteWeatheringClasses"_s,
                              u"WriteAlterationJudgementTable"_s, u"WriteAlterationClasses"_s};
  const QStringList sites = {u"WriteLoadingTests"_s, u"WritePermeabilityTests"_s, u"PSWave:P波試験"_s,
                             u"PSWave:S波試験"_s, u"WriteOtherSiteTests"_s, u"WriteSamplings"_s,
                             u"WriteGroundClassifications"_s, u"WriteGeologicalAges"_s, u"WriteFormations"_s};
  const QStringList drilling = {u"WriteTubeBits"_s, u"WritePressingConditions"_s, u"WriteRotationSpeeds"_s,
                                u"WriteWaterSupplies"_s, u"WriteFaultZones"_s};
  const QStringList later = {u"Extra:岩級区分判定表"_s, u"Classes:岩級区分"_s, u"WriteProtectionTubes"_s,
                             u"WriteMeasuringEquipment"_s, u"WriteGroundwaterLoggings"_s};
  const struct {
    const char* Name;
    int Version;
    bool Extended;
    QStringList Calls;
  } cases[] = {
      {"public 1.10", 110, false,
       head + QStringList{u"WriteColourTones110"_s} + tests + QStringList{u"WriteSPTTests10cm"_s} + tests2 + sites +
           QStringList{u"WriteWaterLevels110"_s, u"WriteDrillingProgress110"_s, u"WriteHoleProtection110"_s,
                       u"WriteFaultZones"_s}},
      {"extended 1.10 keeps the current water and drilling forms", 110, true,
       head + QStringList{u"WriteColourTones110"_s} + tests + QStringList{u"WriteSPTTests10cm"_s} + tests2 + sites +
           QStringList{u"WriteWaterLevels"_s, u"WriteDrillingProgress"_s, u"WriteHoleProtection110"_s,
                       u"WriteFaultZones"_s}},
      {"public 3.00", 300, false,
       head + QStringList{u"WriteColourTones"_s} + tests + QStringList{u"WriteSPTTests10cm"_s} + tests2 + sites +
           QStringList{u"WriteWaterLevels"_s, u"WriteDrillingProgress"_s, u"WriteHoleProtection"_s,
                       u"WriteDrillingSpeeds:2"_s} +
           drilling + QStringList{u"WriteCoreRecoveries:3"_s, u"WriteMaxCoreLengths:2"_s, u"WriteRQDs:3"_s} + later +
           QStringList{u"WriteGroundwaterLoggingDetails"_s, u"WriteGroundwaterLoggingResults"_s, u"WriteRemarks"_s}},
      {"extended 4.00", 400, true,
       head + QStringList{u"WriteColourTones"_s} + tests + QStringList{u"WriteSPTTests100mm"_s} + tests2 +
           QStringList{u"Extra:破砕度判定表"_s, u"Range:破砕度"_s} + sites +
           QStringList{u"WriteWaterLevels"_s, u"WriteDrillingProgress"_s, u"WriteHoleProtection"_s,
                       u"WriteCoreDrillingInfo"_s} +
           drilling + QStringList{u"WriteCoreLengthInfo"_s, u"WriteCoreMasses"_s} + later +
           QStringList{u"WriteTracerLoggingDetails"_s, u"WriteGroundwaterLoggingResults"_s, u"WriteRemarks"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TDataRecorders recorders;
    TZrXmlNode document;
    TZrXmlNode* root = document.AddChild(u"ボーリング情報"_s);
    root->AddChild(u"標題情報"_s);
    TBoringLogDataLists lists;
    lists.FreeInfos = QStringList{u"一"_s, QString()};
    EXPECT_TRUE(WriteBedData(root, lists, TBoringVersion(c.Version), c.Extended));
    EXPECT_EQ(gCalls, c.Calls);
    // コア情報 follows the header; the free information comes last, an empty text included.
    ASSERT_EQ(root->Children.size(), 2u);
    TZrXmlNode* data = root->Children[1].get();
    EXPECT_EQ(data->Name, u"コア情報"_s);
    const size_t n = data->Children.size();
    ASSERT_GE(n, 2u);
    EXPECT_EQ(data->Children[n - 2]->Name, u"フリー情報"_s);
    EXPECT_EQ(data->Children[n - 2]->Text, u"一"_s);
    EXPECT_EQ(data->Children[n - 1]->Name, u"フリー情報"_s);
    EXPECT_EQ(data->Children[n - 1]->Text, QString());
  }
}

TEST(BedDataFrame, WritingSortsTheFiveOrderedListsInPlace) {
  const TBedDataWriters saved = BedDataWriters();
  BedDataWriters() = TBedDataWriters{};  // nothing registered: the frame still writes コア情報
  TBoringLogDataLists lists;
  for (int depth : {300, 100, 200}) {
    TDepthTextObject tone;
    tone.Depth = TDepth(depth);
    lists.ColorTones.push_back(tone);
    TSPT spt;
    spt.Depth = TDepth(depth);
    lists.SPTs.push_back(spt);
    TGroundwaterFlowDetail detail;
    detail.Depth = TDepth(depth);
    lists.GroundwaterFlowDetails.push_back(detail);
  }
  for (const char16_t* date : {u"2024-05-03", u"2024-05-01", u"2024-05-02"}) {
    TDateWaterInfo water;
    water.Date = QString::fromUtf16(date);
    lists.DateWaterInfos.push_back(water);
    TDateDrillingInfo drilling;
    drilling.Date = QString::fromUtf16(date);
    lists.DateDrillingInfos.push_back(drilling);
  }
  TZrXmlNode document;
  TZrXmlNode* root = document.AddChild(u"ボーリング情報"_s);
  const bool ok = WriteBedData(root, lists, TBoringVersion(400), false);
  BedDataWriters() = saved;
  EXPECT_TRUE(ok);
  ASSERT_EQ(root->Children.size(), 1u);
  EXPECT_EQ(root->Children[0]->Name, u"コア情報"_s);
  for (size_t i = 0; i < 3; ++i) {
    const int depth = 100 * static_cast<int>(i + 1);
    EXPECT_EQ(lists.ColorTones[i].Depth.GetValue(), depth);
    EXPECT_EQ(lists.SPTs[i].Depth.GetValue(), depth);
    EXPECT_EQ(lists.GroundwaterFlowDetails[i].Depth.GetValue(), depth);
    EXPECT_EQ(lists.DateWaterInfos[i].Date, u"2024-05-0"_s + QString::number(i + 1));
    EXPECT_EQ(lists.DateDrillingInfos[i].Date, u"2024-05-0"_s + QString::number(i + 1));
  }
}
