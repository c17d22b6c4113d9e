// The ten-sample project through both forms in every edition: as a ".bmf" read back equal but
// for the losses the format states, and as BORING.XML checked by xmllint and by a table-driven
// script.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "BmdTestHelpers.h"
#include "Bmdioboring.h"
#include "Bmdiofile.h"
#include "Varennumutil.h"
#include "ZrProjectFixture.h"

using namespace Qt::StringLiterals;

namespace {

const std::int32_t kEditions[] = {110, 200, 201, 210, 300, 400};

std::int32_t BrgOf(std::int32_t edition) { return BmdBrgVersionOf(edition); }

// Log kinds after a save in the edition and a reading: the older and the newer families share
// their texts per edition.
std::int32_t LogKindAfter(std::int32_t code, std::int32_t edition) {
  if (edition <= 300) {
    switch (code) {
      case 1:
      case 8: return 1;
      case 2:
      case 16:
      case 32: return 2;
      case 4:
      case 64:
      case 128: return 4;
      case 4098: return 4098;
      default: return 0;
    }
  }
  switch (code) {
    case 1:
    case 8: return 8;
    case 2:
    case 32: return 32;
    case 4:
    case 64: return 64;
    case 16:
    case 128:
    case 4098: return code;
    default: return 0;
  }
}

std::int32_t DeviceAfter(std::int32_t code) { return code == -1 ? -1 : (code >= 1 && code <= 4 ? code : 9); }
std::int32_t RecorderAfter(std::int32_t code) { return code == -1 ? -1 : (code == 1 || code == 2 ? code : 9); }
std::int32_t AcquisitionAfter(std::int32_t code, std::int32_t edition) {
  if (code == -1) return -1;
  const std::int32_t written = code >= 1 && code <= 3 ? code : 9;
  return written == 9 && edition < 200 ? 3 : written;
}

// year-MM-DD of a date that passes, empty for one that does not.
QString NormalDate(const QString& date) {
  const QStringList parts = date.split(u'-');
  bool y = false, m = false, d = false;
  if (parts.size() != 3) return QString();
  const int year = parts[0].trimmed().toInt(&y);
  const int month = parts[1].trimmed().toInt(&m);
  const int day = parts[2].trimmed().toInt(&d);
  if (!y || !m || !d || month < 1 || month > 12 || day < 1 || day > 31) return QString();
  return QString::number(year) + u'-' + QString::number(month).rightJustified(2, u'0') + u'-' +
         QString::number(day).rightJustified(2, u'0');
}

template <typename T>
void RoundToTwo(T& value) {
  if (!value.IsNoValue()) value.SetText(value.FormatDecimals(2));
}

// The project as it reads back from a ".bmf" of its edition. The losses the format states:
// - 公開フラグ is not read below BRG 1.50: publication back to its construction values;
// - the exchange file name is the delivery name of the boring's position;
// - coordinate texts: decimal degrees up to BRG 1.30 (seconds to four places), numbers in
//   their plain form above;
// - log kinds of the other family become those of the edition;
// - list codes through the writer's code tables; 取得方法説明 only from edition 210;
// - dates in the normal form, dates that do not pass (and an end after such a start) dropped;
// - elevations, heights and lengths with two decimals;
// - a geodetic system outside 0 to 2 becomes 99.
TBedManagerData ExpectedAfterProjectSave(const TBedManagerData& saved) {
  TBedManagerData expected = saved;
  const std::int32_t edition = saved.ExchangeVersion;
  const std::int32_t brg = BrgOf(edition);
  if (brg < 150) {
    expected.Published = true;
    expected.PublishRemarks.clear();
  }
  if (expected.GeodeticSystem != -1 && (expected.GeodeticSystem < 0 || expected.GeodeticSystem > 2))
    expected.GeodeticSystem = 99;
  int n = 0;
  for (TBedManagerBoring& b : expected.Borings) {
    ++n;
    b.exchange_file_name = b.file_name.isEmpty() ? QString() : u"BED"_s + QString::number(n).rightJustified(4, u'0') + u".XML"_s;
    const auto position = [brg](QString& degrees, QString& minutes, QString& seconds, const QString& degreePattern) {
      if (brg <= 130) {
        // texts that are no integer count as 0 (QString::toInt gives 0 for them)
        const double decimal =
            degrees.trimmed().toInt() + minutes.trimmed().toInt() / 60.0 + TextToDouble(seconds, 0) / 3600.0;
        SplitBmdDecimalDegrees(FormatFloatPattern(u"0.00000000"_s, decimal), degrees, minutes, seconds);
      } else {
        degrees = FormatBmdIntText(degrees, degreePattern, false);
        minutes = FormatBmdIntText(minutes, u"00"_s, false);
        seconds = FormatBmdDecText(seconds, u"00.0000"_s, false);
      }
    };
    position(b.longitude_degree, b.longitude_minute, b.longitude_second, u"000"_s);
    position(b.latitude_degree, b.latitude_minute, b.latitude_second, u"00"_s);
    b.log_style = LogKindAfter(b.log_style, edition);
    b.acquisition_method = AcquisitionAfter(b.acquisition_method, edition);
    if (edition < 210) b.acquisition_description.clear();
    b.hammer_tool_code = DeviceAfter(b.hammer_tool_code);
    b.machine_method = DeviceAfter(b.machine_method);
    b.tower_type = DeviceAfter(b.tower_type);
    b.spt_recorder_code = RecorderAfter(b.spt_recorder_code);
    const QString start = NormalDate(b.period_start);
    b.period_end = (start.isEmpty() && !b.period_start.isEmpty()) ? QString() : NormalDate(b.period_end);
    b.period_start = start;
    RoundToTwo(b.elevation);
    RoundToTwo(b.height);
    RoundToTwo(b.total_length);
  }
  return expected;
}

class BmdProjectFiles : public BmdFileTest {};

TEST_F(BmdProjectFiles, TenSampleProjectReopensInEveryEdition) {
  for (const std::int32_t agency : {2, 3}) {
    for (const std::int32_t edition : kEditions) {
      SCOPED_TRACE(std::to_string(agency) + " " + std::to_string(edition));
      const TBedManagerData project = ZrTenSampleProject(agency, edition, Dir.path());
      ASSERT_EQ(project.Borings.size(), 10u);
      const QString path = PathOf(QStringLiteral("p%1-%2.bmf").arg(agency).arg(edition));
      ASSERT_TRUE(WriteBmdFile(path, project, nullptr));
      TBedManagerData read;
      ASSERT_TRUE(ReadBmdFile(path, read));
      EXPECT_EQ(Messages.Count(), 0);
      EXPECT_EQ(ZrProjectDifferences(ExpectedAfterProjectSave(project), read), QStringList());

      // Saved again untouched, the project is written exactly as the first time. Each save
      // leaves its one generation; the first one is in the backup.
      const QString first = WrittenText(path);
      ASSERT_EQ(GenerationCount(path), 1);
      ASSERT_TRUE(WriteBmdFile(path, read, nullptr));
      EXPECT_EQ(WrittenText(path), first);
      EXPECT_EQ(GenerationCount(path), 1);
      const QString backup = QFileInfo(path).path() + u'/' + QFileInfo(path).completeBaseName() + u".bak"_s;
      EXPECT_EQ(GenerationCount(backup), 1);
      EXPECT_EQ(WrittenText(backup), first);
      TBedManagerData again;
      ASSERT_TRUE(ReadBmdFile(path, again));
      EXPECT_EQ(ZrProjectDifferences(read, again), QStringList());
    }
  }
}

TEST_F(BmdProjectFiles, TenSampleProjectAsDeliveryFileInEveryEdition) {
  const QString xmllint = QStandardPaths::findExecutable(u"xmllint"_s);
  const QString python = QStandardPaths::findExecutable(u"python3"_s);
  if (xmllint.isEmpty() || python.isEmpty()) GTEST_SKIP() << "xmllint or python3 missing";
  const QString cases = PathOf(u"cases"_s);
  for (const std::int32_t agency : {2, 3}) {
    for (const std::int32_t edition : kEditions) {
      SCOPED_TRACE(std::to_string(agency) + " " + std::to_string(edition));
      const TBedManagerData project = ZrTenSampleProject(agency, edition, Dir.path());
      const QString folder = QDir(cases).filePath(QStringLiteral("%1-%2-%3").arg(edition).arg(agency).arg(10));
      ASSERT_TRUE(QDir().mkpath(folder));
      const QString path = QDir(folder).filePath(u"BORING.XML"_s);
      ASSERT_TRUE(WriteBmdFile(path, project, nullptr));
      QProcess lint;
      lint.start(xmllint, {u"--noout"_s, path});
      ASSERT_TRUE(lint.waitForFinished(30000));
      EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
    }
  }
  QProcess check;
  check.start(python, {QStringLiteral(ZR_BORING_XML_CHECK), cases});
  ASSERT_TRUE(check.waitForFinished(60000));
  EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString()
                                 << check.readAllStandardError().toStdString();
}

}  // namespace
