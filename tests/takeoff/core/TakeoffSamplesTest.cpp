// The sample borehole logs of tests/data/boring-xml taken off and compared with what was
// reckoned by hand from the files; each again from a container (.bdf) that the writer made of it.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <map>

#include "Accumulatedata.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Boringlogdata.h"
#include "Bedaccumulatesettingdata.h"
#include "Loadaccumulatedata.h"
#include "TakeoffTestHome.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString Sample(const QString& name) { return ZrTestDataPath(u"boring-xml/"_s + name); }

// Centimetres of the sub-layers by their first ground class.
std::map<QString, int> ClassLengths(const TAccumulateData& data) {
  std::map<QString, int> lengths;
  for (const TAccumulateSoil& soil : data.rock_soils)
    for (const TAccumulateSoilSub& sub : soil.subs) lengths[sub.type1] += sub.length.GetValue();
  return lengths;
}

// One line a hole: "length:depth/size,depth/size".
QStringList Holes(const TAccumulateData& data) {
  QStringList holes;
  for (const TAccumulateBoring& boring : data.borings) {
    QString line = boring.Depth.GetText() + u':';
    for (const TDepthIntObject& pore : boring.pore_sizes)
      line += pore.Depth.GetText() + u'/' + QString::number(pore.Value) + u',';
    holes.append(line);
  }
  return holes;
}

// Everything a comparison of two take-offs of one log looks at.
QString Digest(const TAccumulateData& data) {
  QStringList parts{data.boring, QString::number(data.accumulate_type), QString::number(data.angle)};
  parts += Holes(data);
  for (const auto& [name, length] : ClassLengths(data)) parts.append(name + u'=' + QString::number(length));
  for (const TAccumulateSoil& soil : data.rock_soils)
    for (const TAccumulateSoilSub& sub : soil.subs) parts.append(sub.Depth.GetText() + sub.rock_class);
  for (const TAccumulateSPT& spt : data.spts) parts.append(spt.Text + u'|' + spt.accumulate_soil);
  for (const TAccumulateSiteTest& test : data.site_tests) parts.append(test.Text + test.UpperDepth.GetText());
  for (const TAccumulateSampling& s : data.samplings) parts.append(s.Text + s.accumulate_test);
  return parts.join(u'\n');
}

// On a temporary home with its own setting store, which the container's save reaches.
class TakeoffSamples : public TTakeoffHome {
 protected:
  void SetUp() override {
    TTakeoffHome::SetUp();
    FMessages.SetAnswer(ZrMsgOk);
  }

  TAccumulateData Load(const QString& name) {
    TAccumulateData data;
    EXPECT_TRUE(LoadAccumulateDataFromFile(Sample(name), data, FSetting)) << name.toStdString();
    // The same file in a container gives the same record.
    const QString bdf = QDir(FTemp.path()).filePath(name + u".bdf"_s);
    {
      TBoringLogData log;
      EXPECT_TRUE(ReadBedFile(Sample(name), log, false));
      EXPECT_TRUE(WriteBedFile(bdf, log, log.Version, nullptr));
    }
    TAccumulateData fromBdf;
    EXPECT_TRUE(LoadAccumulateDataFromFile(bdf, fromBdf, FSetting)) << FMessages.Texts().join(u"|"_s).toStdString();
    EXPECT_EQ(Digest(fromBdf), Digest(data));
    return data;
  }

  TBedAccumulateSettingData FSetting;
  QTemporaryDir FTemp;
};

int CountClass(const TAccumulateData& data, const QString& name) {
  int count = 0;
  for (const TAccumulateSPT& spt : data.spts) count += spt.accumulate_soil == name;
  return count;
}

}  // namespace

TEST_F(TakeoffSamples, SoilLogWithSptRowsTestAndSamplings) {
  const TAccumulateData data = Load(u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s);
  EXPECT_EQ(data.boring, u"No.1"_s);
  EXPECT_EQ(data.accumulate_type, kAccumulateTypeSoil);
  ASSERT_EQ(data.borings.size(), 1u);
  EXPECT_FALSE(data.borings[0].is_all_core);
  EXPECT_EQ(Holes(data), QStringList{u"20.44:20.44/66,"_s});
  const auto lengths = ClassLengths(data);
  EXPECT_EQ(lengths, (std::map<QString, int>{{u"粘土・シルト"_s, 1360}, {u"礫混じり土砂"_s, 684}}));
  ASSERT_EQ(data.spts.size(), 20u);
  EXPECT_EQ(CountClass(data, u"粘土・シルト"_s), 13);
  EXPECT_EQ(CountClass(data, u"礫混じり土砂"_s), 7);
  EXPECT_EQ(data.spts[0].Text, u"粘土"_s);
  ASSERT_EQ(data.site_tests.size(), 1u);
  EXPECT_EQ(data.site_tests[0].Text, u"現場透水試験"_s);
  EXPECT_EQ(data.site_tests[0].UpperDepth, TDepth(14.0));
  EXPECT_EQ(data.site_tests[0].Depth, TDepth(14.5));
  ASSERT_EQ(data.samplings.size(), 2u);
  for (const TAccumulateSampling& s : data.samplings) {
    EXPECT_EQ(s.Text, u"T"_s);
    EXPECT_TRUE(s.accumulate_test.isEmpty());
  }
}

TEST_F(TakeoffSamples, SptOverTwoLayersWithoutClass) {
  const TAccumulateData data = Load(u"BOREHOLE_FUKUI_18000231551801418-BED0002.xml"_s);
  EXPECT_EQ(data.boring, u"Br.5"_s);
  EXPECT_EQ(ClassLengths(data),
            (std::map<QString, int>{{QString(), 864}, {u"粘土・シルト"_s, 1140}, {u"礫混じり土砂"_s, 30}}));
  const TAccumulateSPT* at1115 = nullptr;
  for (const TAccumulateSPT& spt : data.spts)
    if (spt.UpperDepth == TDepth(11.15)) at1115 = &spt;
  ASSERT_NE(at1115, nullptr);
  EXPECT_EQ(at1115->Text, u"砂礫(25.0cm), 粘土質砂礫(25.0cm)"_s);
  EXPECT_TRUE(at1115->accumulate_soil.isEmpty());
}

TEST_F(TakeoffSamples, RockLogCutByRockClasses) {
  const TAccumulateData data = Load(u"BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"_s);
  EXPECT_EQ(data.boring, u"Br5"_s);
  EXPECT_EQ(data.accumulate_type, kAccumulateTypeRock);
  EXPECT_TRUE(data.borings.at(0).is_all_core);
  EXPECT_EQ(Holes(data), QStringList{u"6.00:2.60/86,6.00/66,"_s});
  const TAccumulateSoil* green = nullptr;
  for (const TAccumulateSoil& soil : data.rock_soils)
    if (soil.Text == u"緑色岩"_s) green = &soil;
  ASSERT_NE(green, nullptr);
  ASSERT_EQ(green->subs.size(), 3u);
  EXPECT_EQ(green->subs[0].Depth, TDepth(2.85));
  EXPECT_EQ(green->subs[1].Depth, TDepth(5.0));
  EXPECT_EQ(green->subs[0].rock_class, u"D"_s);
  EXPECT_EQ(green->subs[1].rock_class, u"CL"_s);
  EXPECT_EQ(green->subs[2].rock_class, u"D"_s);
}

TEST_F(TakeoffSamples, DeepLogWithCoreBarrelSamplings) {
  const TAccumulateData data = Load(u"BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s);
  EXPECT_EQ(data.boring, u"BH-1"_s);
  EXPECT_EQ(data.angle, 90);
  EXPECT_EQ(Holes(data), QStringList{u"120.00:36.40/86,120.00/66,"_s});
  ASSERT_EQ(data.samplings.size(), 4u);
  for (const TAccumulateSampling& s : data.samplings) {
    EXPECT_EQ(s.Text, u"コアバアレルによるサンプリング"_s);
    EXPECT_EQ(s.accumulate_test, u"オーガー"_s);
    EXPECT_FALSE(s.record);
  }
}

TEST_F(TakeoffSamples, HoleEndsAtItsDiameterRecordNotTheTotalLength) {
  const TAccumulateData data = Load(u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s);
  EXPECT_EQ(data.boring, u"21-B-89"_s);
  EXPECT_EQ(Holes(data), QStringList{u"5.00:5.00/116,"_s});
  // The 50 m below the one diameter record are not counted, and that is said.
  EXPECT_EQ(AccumulateUncountedLength(data).GetText(), u"50.00"_s);
  EXPECT_EQ(AccumulateUncountedNote(data), u"孔径記録より下 50.00m（数量に含まず）"_s);
  ASSERT_EQ(data.site_tests.size(), 10u);
  for (const TAccumulateSiteTest& test : data.site_tests) EXPECT_EQ(test.Text, u"ルジオン試験"_s);
}

TEST_F(TakeoffSamples, EverySampleTakesOffAlikeFromItsContainer) {
  const QStringList names = QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files);
  ASSERT_EQ(names.size(), 10);
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const TAccumulateData data = Load(name);
    // Of the samples only 21-B-89 has drilling below its last diameter record.
    EXPECT_EQ(AccumulateUncountedLength(data).IsNoValue(), data.boring != u"21-B-89"_s);
  }
}

// A log holding, beside one real test and one real sampling with only their upper depths, an
// empty record of every in-situ test kind and of the sampling: the empty ones are no tests.
TEST_F(TakeoffSamples, EmptyPlaceholderRecordsAreNoTestsOrSamplings) {
  TAccumulateData data;
  ASSERT_TRUE(LoadAccumulateDataFromFile(ZrTestDataPath(u"takeoff/placeholder-records-300.xml"_s), data, FSetting));
  ASSERT_EQ(data.site_tests.size(), 1u);
  EXPECT_EQ(data.site_tests[0].Text, u"現場透水試験 非定常法(回復法)"_s);
  EXPECT_EQ(data.site_tests[0].UpperDepth.GetText(), u"3.00"_s);
  EXPECT_TRUE(data.site_tests[0].Depth.IsNoValue());
  ASSERT_EQ(data.samplings.size(), 1u);
  EXPECT_EQ(data.samplings[0].id, u"1-T-1"_s);
  EXPECT_EQ(data.samplings[0].UpperDepth.GetText(), u"5.00"_s);
  EXPECT_TRUE(data.samplings[0].Depth.IsNoValue());
}
