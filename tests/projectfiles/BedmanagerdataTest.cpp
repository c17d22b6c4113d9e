/*
 * Checks the in-memory project record and its boring entries: the values a fresh object holds,
 * what assignment and table copying carry over, how borings are ordered by serial, and what an
 * entry takes from a loaded boring document. The cases build small records by hand, run one
 * operation and compare the result field by field or through a compact order string. No files are
 * read or written; the paths that appear are plain strings. Several cases fill the target with
 * other values first, so that they can tell replacing from merging and from leaving alone.
 */
#include "Bedmanagerdata.h"

#include <gtest/gtest.h>

#include "Bedmanagerboring.h"
#include "Boringlogdata.h"
#include "ZrProjectFixture.h"
#include "ZrTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

// Sets just the two fields the order checks need; the rest keep their construction values, so
// differences between entries come from name and serial alone.
TBedManagerBoring Named(const QString& name, std::int32_t serial) {
  TBedManagerBoring boring;
  boring.name = name;
  boring.serial = serial;
  return boring;
}

// Joins the names without a separator. The order is unambiguous because the tests use one-letter
// names: borings C, A, D, B give "CADB".
QString OrderOf(const TBedManagerData& project) {
  QString order;
  for (const TBedManagerBoring& boring : project.Borings) order += boring.name;
  return order;
}

// Two kinds of "nothing chosen" are pinned here: integer selections such as AgencyKind and
// GeodeticSystem start at -1, while number objects such as TecrisCode start in their own no-value
// state. TotalBorings and ExchangeVersion start at a plain 0, and a new project counts as
// published.
TEST(BedManagerData, NewRecordHoldsTheConstructionValues) {
  const TBedManagerData project;
  EXPECT_EQ(project.AgencyKind, -1);
  EXPECT_EQ(project.ExchangeVersion, 0);
  EXPECT_FALSE(project.TotalSetByUser);
  EXPECT_EQ(project.TotalBorings, 0);
  EXPECT_TRUE(project.Published);
  EXPECT_EQ(project.GeodeticSystem, -1);
  EXPECT_TRUE(project.TecrisCode.IsNoValue());
  EXPECT_TRUE(project.ReferenceElevation.IsNoValue());
  EXPECT_EQ(project.ReferenceElevation.GetKind(), 0x1202);
  EXPECT_TRUE(project.SurveyName.isEmpty() && project.ProjectName.isEmpty() && project.AgencyName.isEmpty());
  EXPECT_TRUE(project.PublishRemarks.isEmpty() && project.ReferenceElevationName.isEmpty());
  EXPECT_TRUE(project.CompanyName.isEmpty() && project.CompanyTel.isEmpty());
  EXPECT_TRUE(project.Borings.empty() && project.CoordinateDefinitions.isEmpty() && project.Comments.isEmpty());
  EXPECT_TRUE(project.HardnessTable.empty() && project.CoreShapeTable.empty() && project.CrackStateTable.empty());
  EXPECT_TRUE(project.WeatheringTable.empty() && project.AlterationTable.empty());
  EXPECT_TRUE(project.CrushingTables.empty() && project.RockClassTables.empty());
}

TEST(BedManagerBoring, NewEntryHoldsTheConstructionValues) {
  const TBedManagerBoring boring;
  EXPECT_TRUE(boring.name.isEmpty() && boring.file_name.isEmpty() && boring.exchange_file_name.isEmpty());
  // A new entry has no serial. This differs from the -1 of the list codes below and decides the
  // entry's place when the borings are sorted, as the sort cases show.
  EXPECT_EQ(boring.serial, kNoValueInt);
  EXPECT_EQ(boring.log_style, 0);
  EXPECT_EQ(boring.acquisition_method, -1);
  EXPECT_EQ(boring.hammer_tool_code, -1);
  EXPECT_EQ(boring.spt_recorder_code, -1);
  EXPECT_EQ(boring.machine_method, -1);
  EXPECT_EQ(boring.tower_type, -1);
  // The accuracy and the two capacities are quantities, so their empty state is kNoValueInt; the
  // codes above them are list selections, whose empty state is -1. Mixing the two up would change
  // what "not set" means for a field.
  EXPECT_EQ(boring.reading_accuracy, kNoValueInt);
  EXPECT_EQ(boring.engine_capacity, kNoValueInt);
  EXPECT_EQ(boring.pump_capacity, kNoValueInt);
  EXPECT_TRUE(boring.purpose.IsNoValue() && boring.target.IsNoValue());
  EXPECT_EQ(boring.purpose.GetKind(), 0x102);
  EXPECT_TRUE(boring.elevation.IsNoValue() && boring.height.IsNoValue() && boring.total_length.IsNoValue());
  EXPECT_EQ(boring.elevation.GetKind(), 0x1202);
  EXPECT_EQ(boring.total_length.GetKind(), 0x11202);
  EXPECT_TRUE(boring.angle.IsNoValue() && boring.azimuth.IsNoValue() && boring.ground_slope.IsNoValue());
  EXPECT_EQ(boring.angle.GetPlaces(), 2);
  EXPECT_EQ(boring.angle.GetKind(), 0x202);
  EXPECT_TRUE(boring.local_coodinates.isEmpty() && boring.comments.isEmpty());
}

TEST(BedManagerData, AssignmentCopiesCommentsBoringsAndTables) {
  TBedManagerData source;
  source.Comments = {u"一"_s, u"二"_s};
  source.Borings = {Named(u"A"_s, 1), Named(u"B"_s, 2), Named(u"C"_s, 3)};
  // Only the middle entry gets a coordinate, so a copy that lost a nested list would show up both
  // in the comparison of the records and in the copy of the single entry below.
  source.Borings[1].local_coodinates = {u"10.5"_s};
  TExtraTable rockClass;
  rockClass.ItemNames = {u"硬さ"_s};
  rockClass.Rows.append(TExtraTableRow{1, u"CH"_s, {u"硬い"_s}});
  source.RockClassTables.push_back(rockClass);
  TBedManagerData copy;
  copy = source;
  // The helper returns a list of differences, so an empty list means that the records agree, and a
  // failure prints what differs.
  EXPECT_EQ(ZrProjectDifferences(copy, source), QStringList());
  EXPECT_EQ(OrderOf(copy), u"ABC"_s);
  // The reference lets the record stand on both sides of the assignment. An operator= that cleared
  // its lists before copying would empty them here.
  const TBedManagerData& same = copy;
  copy = same;  // assigning a record to itself changes nothing
  EXPECT_EQ(ZrProjectDifferences(copy, source), QStringList());
  TBedManagerBoring entry;
  // Assigns one entry on its own, apart from the record that holds it, and checks that its
  // coordinate list comes along.
  entry = source.Borings[1];
  EXPECT_EQ(entry.local_coodinates, QStringList{u"10.5"_s});
}

// CopyTables replaces the judgement tables and leaves the rest of the target alone. The target
// starts with a hardness and a crushing table that the source lacks; both must be empty
// afterwards, which shows that tables are not merged. Name, comments and borings must stay the
// target's own.
TEST(BedManagerData, CopyTablesTakesTheSevenTablesOnly) {
  TBedManagerData source;
  TExtraTable rockClass;
  rockClass.ItemNames = {u"硬さ"_s};
  source.RockClassTables.push_back(rockClass);
  source.Comments = {u"source"_s};
  TBedManagerData project;
  project.Borings = {Named(u"A"_s, 1)};
  project.SurveyName = u"調査"_s;
  project.Comments = {u"mine"_s};
  project.HardnessTable.push_back(TBoringLogTable(1, u"A"_s, u"極硬"_s, QString()));
  // An empty extra table is still an element of the list, so this entry has to disappear as well
  // when the source has no crushing tables.
  project.CrushingTables.push_back(TExtraTable());
  project.CopyTables(source);
  EXPECT_EQ(project.RockClassTables.size(), 1u);
  EXPECT_EQ(project.RockClassTables[0].ItemNames, QStringList{u"硬さ"_s});
  EXPECT_TRUE(project.HardnessTable.empty());
  EXPECT_TRUE(project.CrushingTables.empty());
  EXPECT_EQ(OrderOf(project), u"A"_s);
  EXPECT_EQ(project.SurveyName, u"調査"_s);
  EXPECT_EQ(project.Comments, QStringList{u"mine"_s});
}

struct TSortCase {
  const char* Name;
  // The position in this list decides the letter: {5, 5, 1} makes A=5, B=5, C=1.
  std::vector<std::int32_t> Serials;  // borings A, B, C, ... in this order
  const char16_t* Expected;
};

// Pins the exact order, including that equal serials may change places. For {5, 5, 1} the
// smallest, C, is exchanged with A, giving C, B, A, and the two fives stay reversed. A stable sort
// would give CAB and fail. For {3, none, 1, 3} the entry without a serial ends last, giving CADB.
TEST(BedManagerData, SortBoringsBySerialFollowsTheSelectionWithExchange) {
  const TSortCase cases[] = {
      {"withoutSerialLast", {3, kNoValueInt, 1, 3}, u"CADB"},
      {"exchangeSwapsEqualSerials", {5, 5, 1}, u"CBA"},
      {"noneHasASerial", {kNoValueInt, kNoValueInt}, u"AB"},
      {"negativeFirst", {0, 2, -4}, u"CAB"},
      {"noBorings", {}, u""},
  };
  for (const TSortCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBedManagerData project;
    char16_t name = u'A';
    for (std::int32_t serial : c.Serials) project.Borings.push_back(Named(QString(QChar(name++)), serial));
    // The result is true in each of these cases, also for an empty list and for one in which no
    // boring has a serial.
    EXPECT_TRUE(project.SortBoringsBySerial());
    EXPECT_EQ(OrderOf(project), QString::fromUtf16(c.Expected));
  }
}

// Splits the fields of an entry into two groups: those the project owns, which must survive the
// refresh, and those the document owns, which are overwritten even when the document has no value
// for them.
TEST(BedManagerBoring, FillFromDocumentKeepsTheProjectValues) {
  TBoringLogData data;
  data.Info.BoringName = u"B-1"_s;
  data.Info.SurveyPurpose.SetValue(8);
  data.Info.LogStyle = 32;
  data.Info.SurveyStart = u"2024-01-05"_s;
  // The position values are read from the first element of this list, so one element is created
  // before its fields are set.
  data.Info.LongLatInfos.resize(1);
  data.Info.LongLatInfos[0].Longitude.SetDegreeText(u"135"_s);
  data.Info.LongLatInfos[0].Latitude.SetSecondText(u"45.6"_s);
  data.Info.LongLatInfos[0].AcquisitionMethod = 2;
  data.Info.LongLatInfos[0].GeodeticSystem = 2;
  data.Info.BoringManagerNumber = u"R-55"_s;
  data.Info.ScaffoldTypeCode = 3;
  // Each pair is a coordinate name and its value; the entry receives just the value, "12.5".
  data.Info.LocalCoordinates = {{u"X"_s, u"12.5"_s}};
  // data.Info.CollarElevation stays unset

  TBedManagerBoring entry;
  entry.file_name = u"/p/b1.bdf"_s;
  entry.exchange_file_name = u"BED0001.XML"_s;
  entry.log_file_name = u"/p/b1.pdf"_s;
  entry.simple_log_file_name = u"/p/b1.sfc"_s;
  entry.core_photo_file_name = u"/p/b1.cpd"_s;
  entry.serial = 7;
  entry.comments = {u"keep"_s};
  // Preset to a real value so the check below can tell that the unset elevation of the document
  // overwrites it.
  entry.elevation = u"12.5"_s;
  // Two old values against one in the document: the list must end with one element, so it is
  // replaced and not appended to.
  entry.local_coodinates = {u"old"_s, u"older"_s};
  SetBoringManagerDataFromBed(entry, data);

  EXPECT_EQ(entry.file_name, u"/p/b1.bdf"_s);
  EXPECT_EQ(entry.exchange_file_name, u"BED0001.XML"_s);
  EXPECT_EQ(entry.log_file_name, u"/p/b1.pdf"_s);
  EXPECT_EQ(entry.simple_log_file_name, u"/p/b1.sfc"_s);
  EXPECT_EQ(entry.core_photo_file_name, u"/p/b1.cpd"_s);
  EXPECT_EQ(entry.serial, 7);
  EXPECT_EQ(entry.comments, QStringList{u"keep"_s});
  EXPECT_EQ(entry.name, u"B-1"_s);
  EXPECT_EQ(entry.purpose.GetValue(), 8);
  EXPECT_EQ(entry.log_style, 32);
  EXPECT_EQ(entry.period_start, u"2024-01-05"_s);
  EXPECT_EQ(entry.longitude_degree, u"135"_s);
  EXPECT_EQ(entry.latitude_second, u"45.6"_s);
  EXPECT_EQ(entry.acquisition_method, 2);
  EXPECT_EQ(entry.boring_manager_number, u"R-55"_s);
  EXPECT_EQ(entry.tower_type, 3);
  EXPECT_TRUE(entry.elevation.IsNoValue());  // the document's unset value is taken too
  EXPECT_EQ(entry.local_coodinates, QStringList{u"12.5"_s});

  // With no coordinates left in the document, a second refresh must empty the list instead of
  // keeping the earlier value.
  data.Info.LocalCoordinates.clear();
  SetBoringManagerDataFromBed(entry, data);
  EXPECT_TRUE(entry.local_coodinates.isEmpty());
}

}  // namespace
