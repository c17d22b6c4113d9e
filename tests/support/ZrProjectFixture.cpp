/*
 * Builds a sample project from exchange files on disk and compares two projects field by field.
 * The builder walks the sorted sample list, adds one boring per file and, at the one file that
 * matches a fixed name, fills the project-wide values as well. The comparison runs through small
 * helpers that append a line to a shared list when two values differ and add nothing when they
 * agree, so an empty list means that no compared field differs. Neither half stops a test itself:
 * callers judge the returned project or list. The reader's settings have to be in place before the
 * builder runs, because it reads the samples straight away.
 */
#include "ZrProjectFixture.h"

#include <QDir>
#include <QVariant>

#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "ZrTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

// Matched against the bare file name of each sample. If no sample carries this name, the survey
// values, coordinate definitions and judgement tables of the project keep their defaults.
const QString kSurveySample = u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s;

// Both values must have the same type, since T is deduced from each of them, and that type needs
// operator== and a place in QVariant. Counts of 10 and 9 under the name TotalBorings give
// "TotalBorings: 10 | 9". A type that QVariant cannot turn into text still gets its line, with
// blanks for the values.
template <typename T>
void Check(QStringList& out, const QString& name, const T& a, const T& b) {
  if (!(a == b)) out.append(name + u": "_s + QVariant::fromValue(a).toString() + u" | "_s + QVariant::fromValue(b).toString());
}

// QString compares a null string equal to an empty one, so a field that was never set matches one
// read back as empty text.
void CheckText(QStringList& out, const QString& name, const QString& a, const QString& b) {
  if (a != b) out.append(name + u": "_s + a + u" | "_s + b);
}

// GetValue decides whether there is a difference and GetText supplies what the line shows, so two
// numbers with equal values but different texts produce no line.
void CheckValue(QStringList& out, const QString& name, const TBasicNumeric& a, const TBasicNumeric& b) {
  if (a.GetValue() != b.GetValue()) out.append(name + u": "_s + a.GetText() + u" | "_s + b.GetText());
}

// Order and count matter here, not just content. The lists themselves are compared and joined only
// for display, so {"a;b"} against {"a", "b"} is still reported although both sides print as a;b.
void CheckList(QStringList& out, const QString& name, const QStringList& a, const QStringList& b) {
  if (a != b) out.append(name + u": "_s + a.join(u';') + u" | "_s + b.join(u';'));
}

// Rows are paired by position, so one row inserted in the middle would shift all later pairs. The
// index in the name counts from 0: a different symbol in the third row is reported under
// "HardnessTable[2].Symbol".
void CheckRows(QStringList& out, const QString& name, const std::vector<TBoringLogTable>& a,
               const std::vector<TBoringLogTable>& b) {
  // Unequal counts yield a single line and end the comparison; the loop below indexes b with a's
  // size and would run past the end of a shorter b.
  if (a.size() != b.size()) {
    out.append(name + u": "_s + QString::number(a.size()) + u" rows | "_s + QString::number(b.size()) + u" rows"_s);
    return;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    const QString row = name + u'[' + QString::number(i) + u']';
    Check(out, row + u".Code"_s, a[i].Code, b[i].Code);
    CheckText(out, row + u".Symbol"_s, a[i].Symbol, b[i].Symbol);
    CheckText(out, row + u".ClassName"_s, a[i].ClassName, b[i].ClassName);
    CheckText(out, row + u".Description"_s, a[i].Description, b[i].Description);
  }
}

// Works on two levels: tables are paired by position, then the rows inside each pair. A differing
// number of tables ends the whole comparison.
void CheckTables(QStringList& out, const QString& name, const std::vector<TExtraTable>& a,
                 const std::vector<TExtraTable>& b) {
  if (a.size() != b.size()) {
    out.append(name + u": "_s + QString::number(a.size()) + u" tables | "_s + QString::number(b.size()) + u" tables"_s);
    return;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    const QString table = name + u'[' + QString::number(i) + u']';
    CheckList(out, table + u".ItemNames"_s, a[i].ItemNames, b[i].ItemNames);
    // A differing row count gives up this table alone, after its item names have been compared;
    // the tables behind it are still checked.
    if (a[i].Rows.size() != b[i].Rows.size()) {
      out.append(table + u".Rows: count"_s);
      continue;
    }
    for (qsizetype r = 0; r < a[i].Rows.size(); ++r) {
      const QString row = table + u".Rows["_s + QString::number(r) + u']';
      Check(out, row + u".Code"_s, a[i].Rows[r].Code, b[i].Rows[r].Code);
      CheckText(out, row + u".Symbol"_s, a[i].Rows[r].Symbol, b[i].Rows[r].Symbol);
      CheckList(out, row + u".Descriptions"_s, a[i].Rows[r].Descriptions, b[i].Rows[r].Descriptions);
    }
  }
}

}  // namespace

// Sorting by name keeps the order the same from run to run, and serials and output paths depend on
// that order. A folder that is missing or has no XML files gives an empty list, not an error.
QStringList ZrBoringSampleFiles() {
  const QDir dir(ZrTestDataPath(u"boring-xml"_s));
  QStringList files;
  for (const QString& name : dir.entryList({u"*.xml"_s}, QDir::Files, QDir::Name)) files.append(dir.absoluteFilePath(name));
  return files;
}

// The number of borings follows the number of sample files; nothing here enforces ten.
TBedManagerData ZrTenSampleProject(int agencyKind, int exchangeVersion, const QString& folder) {
  TBedManagerData project;
  project.AgencyKind = agencyKind;
  project.ExchangeVersion = exchangeVersion;
  const QStringList files = ZrBoringSampleFiles();
  int n = 0;
  for (const QString& file : files) {
    TBoringLogData data;
    ReadBedFile(file, data, true);
    TBedManagerBoring boring;
    // The fill from the file comes first, so the serial and paths assigned below have the last
    // word over whatever it wrote into those fields.
    SetBoringManagerDataFromBed(boring, data);
    ++n;
    boring.serial = n;
    boring.file_name = file;
    // Only path text is built and no file is created. The third sample in folder /p gets
    // /p/BRG0003.pdf and /p/BRG0003.sfc, the fourth /p/BRG0004.pdf and /p/BRG0004.p21.
    const QString stem = QDir(folder).filePath(u"BRG"_s + QString::number(n).rightJustified(4, u'0'));
    boring.log_file_name = stem + u".pdf"_s;
    boring.simple_log_file_name = stem + (n % 2 == 1 ? u".sfc"_s : u".p21"_s);
    // The first boring gets no added comment, so the project covers borings with and without one.
    if (n > 1) boring.comments.append(u"孔内水位は掘進終了後に測定"_s);
    project.Borings.push_back(boring);

    // dirName returns the last part of a path, which for a file path is the file name. This test
    // stands after push_back because the survey sample is a boring of the project too.
    if (QDir(file).dirName() != kSurveySample) continue;
    TBoringLogData whole;
    // A second read into a fresh object, this time with the last argument false, supplies both the
    // survey values and the judgement tables taken below.
    ReadBedFile(file, whole, false);
    const TBoringLogInfo& info = whole.Info;
    project.SurveyName = info.SurveyName;
    project.ProjectName = info.ProjectName;
    project.AgencyName = info.AgencyName;
    project.TecrisCode = info.AgencyCode;
    // Just code 1 counts as published; any other code gives false.
    project.Published = info.PublicFlagCode == 1;
    project.PublishRemarks = info.PublicFlagRemark;
    project.GeodeticSystem = info.GetGeodeticSystem();
    project.ReferenceElevation = info.TPCorrection;
    project.ReferenceElevationName = info.HeightDatum;
    project.CompanyName = info.CompanyName;
    project.CompanyTel = info.CompanyTel;
    for (const TLocalCoordinate& local : info.LocalCoordinates) project.CoordinateDefinitions.append(local.Definition);
    const TBoringLogDataLists& lists = whole.DataLists;
    project.HardnessTable = lists.HardnessTable;
    project.CoreShapeTable = lists.CoreShapeTable;
    project.CrackStateTable = lists.CrackTable;
    project.WeatheringTable = lists.WeatheringTable;
    project.AlterationTable = lists.AlterationTable;
    project.CrushingTables = lists.CrushingDegreeTables;
    project.RockClassTables = lists.RockClassTables;
  }
  // Taken from the finished list, so it has to stay after the loop. TotalSetByUser is left at its
  // default.
  project.TotalBorings = static_cast<int>(project.Borings.size());
  project.Comments = {u"ボーリング位置は発注者の指示による"_s, u"コア写真は別途提出"_s};
  return project;
}

// Lines are appended and out is not cleared, so several borings can share one list. The prefix is
// used as given and must bring its own separator, as in "Borings[3]." before "name". The fields
// are listed by hand: a member added to TBedManagerBoring needs its own line here, or tests will
// not notice when it is lost.
void ZrBoringDifferences(const TBedManagerBoring& a, const TBedManagerBoring& b, const QString& p, QStringList& out) {
  CheckText(out, p + u"name"_s, a.name, b.name);
  CheckText(out, p + u"file_name"_s, a.file_name, b.file_name);
  CheckText(out, p + u"exchange_file_name"_s, a.exchange_file_name, b.exchange_file_name);
  CheckText(out, p + u"log_file_name"_s, a.log_file_name, b.log_file_name);
  CheckText(out, p + u"simple_log_file_name"_s, a.simple_log_file_name, b.simple_log_file_name);
  CheckText(out, p + u"core_photo_file_name"_s, a.core_photo_file_name, b.core_photo_file_name);
  Check(out, p + u"serial"_s, a.serial, b.serial);
  CheckValue(out, p + u"purpose"_s, a.purpose, b.purpose);
  CheckValue(out, p + u"target"_s, a.target, b.target);
  CheckText(out, p + u"period_start"_s, a.period_start, b.period_start);
  CheckText(out, p + u"period_end"_s, a.period_end, b.period_end);
  Check(out, p + u"log_style"_s, a.log_style, b.log_style);
  CheckText(out, p + u"address"_s, a.address, b.address);
  // Degrees, minutes and seconds are compared as text, so "05" and "5" count as different.
  CheckText(out, p + u"longitude_degree"_s, a.longitude_degree, b.longitude_degree);
  CheckText(out, p + u"longitude_minute"_s, a.longitude_minute, b.longitude_minute);
  CheckText(out, p + u"longitude_second"_s, a.longitude_second, b.longitude_second);
  CheckText(out, p + u"latitude_degree"_s, a.latitude_degree, b.latitude_degree);
  CheckText(out, p + u"latitude_minute"_s, a.latitude_minute, b.latitude_minute);
  CheckText(out, p + u"latitude_second"_s, a.latitude_second, b.latitude_second);
  Check(out, p + u"acquisition_method"_s, a.acquisition_method, b.acquisition_method);
  CheckText(out, p + u"acquisition_description"_s, a.acquisition_description, b.acquisition_description);
  Check(out, p + u"reading_accuracy"_s, a.reading_accuracy, b.reading_accuracy);
  CheckValue(out, p + u"elevation"_s, a.elevation, b.elevation);
  CheckValue(out, p + u"height"_s, a.height, b.height);
  CheckValue(out, p + u"total_length"_s, a.total_length, b.total_length);
  CheckValue(out, p + u"angle"_s, a.angle, b.angle);
  CheckValue(out, p + u"azimuth"_s, a.azimuth, b.azimuth);
  CheckValue(out, p + u"ground_slope"_s, a.ground_slope, b.ground_slope);
  CheckText(out, p + u"chief_engineer"_s, a.chief_engineer, b.chief_engineer);
  CheckText(out, p + u"site_agent"_s, a.site_agent, b.site_agent);
  CheckText(out, p + u"core_appraiser"_s, a.core_appraiser, b.core_appraiser);
  CheckText(out, p + u"boring_manager"_s, a.boring_manager, b.boring_manager);
  CheckText(out, p + u"delivery_manager"_s, a.delivery_manager, b.delivery_manager);
  CheckText(out, p + u"chief_engineer_number"_s, a.chief_engineer_number, b.chief_engineer_number);
  CheckText(out, p + u"site_agent_number"_s, a.site_agent_number, b.site_agent_number);
  CheckText(out, p + u"core_appraiser_number"_s, a.core_appraiser_number, b.core_appraiser_number);
  CheckText(out, p + u"boring_manager_number"_s, a.boring_manager_number, b.boring_manager_number);
  CheckText(out, p + u"delivery_manager_number"_s, a.delivery_manager_number, b.delivery_manager_number);
  Check(out, p + u"hammer_tool_code"_s, a.hammer_tool_code, b.hammer_tool_code);
  CheckText(out, p + u"hammer_tool_name"_s, a.hammer_tool_name, b.hammer_tool_name);
  Check(out, p + u"spt_recorder_code"_s, a.spt_recorder_code, b.spt_recorder_code);
  CheckText(out, p + u"spt_recorder_name"_s, a.spt_recorder_name, b.spt_recorder_name);
  CheckText(out, p + u"machine_name"_s, a.machine_name, b.machine_name);
  CheckText(out, p + u"machine_capacity"_s, a.machine_capacity, b.machine_capacity);
  Check(out, p + u"machine_method"_s, a.machine_method, b.machine_method);
  CheckText(out, p + u"engine_name"_s, a.engine_name, b.engine_name);
  Check(out, p + u"engine_capacity"_s, a.engine_capacity, b.engine_capacity);
  CheckText(out, p + u"engine_unit"_s, a.engine_unit, b.engine_unit);
  CheckText(out, p + u"pump_name"_s, a.pump_name, b.pump_name);
  Check(out, p + u"pump_capacity"_s, a.pump_capacity, b.pump_capacity);
  CheckText(out, p + u"pump_unit"_s, a.pump_unit, b.pump_unit);
  Check(out, p + u"tower_type"_s, a.tower_type, b.tower_type);
  CheckList(out, p + u"local_coodinates"_s, a.local_coodinates, b.local_coodinates);
  CheckList(out, p + u"comments"_s, a.comments, b.comments);
}

// Also a hand-kept list, so a new project member has to be added here to be compared.
QStringList ZrProjectDifferences(const TBedManagerData& a, const TBedManagerData& b) {
  QStringList out;
  Check(out, u"AgencyKind"_s, a.AgencyKind, b.AgencyKind);
  Check(out, u"ExchangeVersion"_s, a.ExchangeVersion, b.ExchangeVersion);
  Check(out, u"TotalSetByUser"_s, a.TotalSetByUser, b.TotalSetByUser);
  Check(out, u"TotalBorings"_s, a.TotalBorings, b.TotalBorings);
  CheckText(out, u"SurveyName"_s, a.SurveyName, b.SurveyName);
  CheckText(out, u"ProjectName"_s, a.ProjectName, b.ProjectName);
  CheckText(out, u"AgencyName"_s, a.AgencyName, b.AgencyName);
  CheckValue(out, u"TecrisCode"_s, a.TecrisCode, b.TecrisCode);
  Check(out, u"Published"_s, a.Published, b.Published);
  CheckText(out, u"PublishRemarks"_s, a.PublishRemarks, b.PublishRemarks);
  Check(out, u"GeodeticSystem"_s, a.GeodeticSystem, b.GeodeticSystem);
  CheckValue(out, u"ReferenceElevation"_s, a.ReferenceElevation, b.ReferenceElevation);
  CheckText(out, u"ReferenceElevationName"_s, a.ReferenceElevationName, b.ReferenceElevationName);
  CheckText(out, u"CompanyName"_s, a.CompanyName, b.CompanyName);
  CheckText(out, u"CompanyTel"_s, a.CompanyTel, b.CompanyTel);
  // With unequal counts the borings are not compared one by one, but the lists and tables below
  // still are. The index counts from 0, so in the sample project "Borings[3]" is the boring with
  // serial 4.
  if (a.Borings.size() != b.Borings.size()) {
    out.append(u"Borings: "_s + QString::number(a.Borings.size()) + u" | "_s + QString::number(b.Borings.size()));
  } else {
    for (std::size_t i = 0; i < a.Borings.size(); ++i)
      ZrBoringDifferences(a.Borings[i], b.Borings[i], u"Borings["_s + QString::number(i) + u"]."_s, out);
  }
  CheckList(out, u"CoordinateDefinitions"_s, a.CoordinateDefinitions, b.CoordinateDefinitions);
  CheckList(out, u"Comments"_s, a.Comments, b.Comments);
  CheckRows(out, u"HardnessTable"_s, a.HardnessTable, b.HardnessTable);
  CheckRows(out, u"CoreShapeTable"_s, a.CoreShapeTable, b.CoreShapeTable);
  CheckRows(out, u"CrackStateTable"_s, a.CrackStateTable, b.CrackStateTable);
  CheckRows(out, u"WeatheringTable"_s, a.WeatheringTable, b.WeatheringTable);
  CheckRows(out, u"AlterationTable"_s, a.AlterationTable, b.AlterationTable);
  // These two members hold whole tables with their own item names, unlike the plain row lists
  // above, and so need the two-level comparison.
  CheckTables(out, u"CrushingTables"_s, a.CrushingTables, b.CrushingTables);
  CheckTables(out, u"RockClassTables"_s, a.RockClassTables, b.RockClassTables);
  return out;
}
