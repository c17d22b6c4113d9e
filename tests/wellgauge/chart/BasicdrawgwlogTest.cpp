#include "Basicdrawgwlog.h"
#include "Bedioreadfile.h"
#include "GWChartFixture.h"
#include "ZrTestSupport.h"
#include "Zrgengo.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

using namespace wellgauge;

namespace {

// The base with trivial conversions, enough to collect rows.
class TTestDrawer : public TBasicDrawGWLog {
 public:
  TTestDrawer() : TBasicDrawGWLog(std::make_unique<TGWRecordingFacade>()) {}
  std::int32_t DepthToPaper(const TDepth& d) const override { return d.GetValue(); }
  std::int32_t LengthToPaper(const TMeter& m) const override { return m.GetValue(); }
  std::int32_t ScaledToPaper(std::int32_t s) const override { return s; }
  bool CalcPageRect(const TBoringLogData*, std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&,
                    std::int32_t) override {
    return true;
  }
  bool DrawPage(const TBoringLogData*, std::int32_t) override { return true; }
};

// A row as text: "date start/kind end/kind bottom casing/value remarks flags".
QString RowText(const TGWDailyWaterLevel& r) {
  auto depth = [](const TDepth& d) { return d.IsNoValue() ? QStringLiteral("-") : d.FormatDecimals(2); };
  QString date = QStringLiteral("0");
  if (r.Date != 0) date = QString::number(static_cast<qint64>(r.Date - DateFromYmdText(QStringLiteral("2020-01-01"))));
  return date + u' ' + depth(r.StartLevel) + u'/' + QString::number(r.StartKind) + u' ' + depth(r.EndLevel) + u'/' +
         QString::number(r.EndKind) + u' ' + depth(r.BottomDepth) + u' ' + depth(r.CasingDepth) + u'/' +
         QString::number(r.CasingValue) + u' ' + u'[' + r.Remarks + u']' + QString::fromUtf8(r.StartIsInitial ? "I" : "") +
         QString::fromUtf8(r.EndIsCompletion ? "C" : "");
}

// A sample row: "yyyy-mm-dd start/kind end/kind bottom casing".
QString SampleRowText(const TGWDailyWaterLevel& r) {
  auto depth = [](const TDepth& d) { return d.IsNoValue() ? QStringLiteral("-") : d.FormatDecimals(2); };
  const QString date = QDate(1899, 12, 30).addDays(static_cast<qint64>(r.Date)).toString(Qt::ISODate);
  return date + u' ' + depth(r.StartLevel) + u'/' + QString::number(r.StartKind) + u' ' + depth(r.EndLevel) + u'/' +
         QString::number(r.EndKind) + u' ' + depth(r.BottomDepth) + u' ' + depth(r.CasingDepth);
}

struct TRowCase {
  const char* name;
  std::vector<TDateWaterInfo> readings;
  std::vector<TDateDrillingInfo> progress;
  QStringList rows;
};

const QString D1 = QStringLiteral("2020-01-02");
const QString D2 = QStringLiteral("2020-01-03");
const QString D3 = QStringLiteral("2020-01-04");

}  // namespace

TEST(GWChartRows, RowsFollowTheReadingsAndProgress) {
  const std::vector<TRowCase> cases = {
      {"two start readings keep the first",
       {GWReading(D1, 1, 1.0), GWReading(D1, 1, 2.0)}, {}, {"1 1.00/10 -/-1 - -/0 []"}},
      {"two completion readings keep the last",
       {GWReading(D1, 4, 1.0), GWReading(D1, 4, 2.0, 21)}, {}, {"1 -/-1 2.00/20 - -/0 []C"}},
      {"end of work after completion changes only remarks",
       {GWReading(D1, 4, 1.0, 11, "a"), GWReading(D1, 3, 2.0, 21, "b")}, {}, {"1 -/-1 1.00/10 - -/0 [a b]C"}},
      {"initial level during work without a start reading",
       {GWReading(D1, 2, 1.5, 11, QStringLiteral("初期水位"))}, {}, {QStringLiteral("1 1.50/10 -/-1 - -/0 [初期水位]I")}},
      {"initial level after a start reading is ignored",
       {GWReading(D1, 1, 1.0), GWReading(D1, 2, 1.5, 11, QStringLiteral("初期水位"))}, {}, {QStringLiteral("1 1.00/10 -/-1 - -/0 [初期水位]")}},
      {"during work with another remark opens a row without a level",
       {GWReading(D1, 2, 1.5, 11, "x")}, {}, {"1 -/-1 -/-1 - -/0 [x]"}},
      {"a first reading of state 9 is dropped, the next opens the row",
       {GWReading(D1, 9, 1.0, 11, "drop"), GWReading(D1, 3, 2.0)}, {}, {"1 -/-1 2.00/10 - -/0 []"}},
      {"empty date before a row is skipped, after a row opens one dated 0",
       {GWReading("", 1, 1.0), GWReading(D1, 1, 2.0), GWReading("", 3, 3.0)},
       {GWProgress("", 9.0), GWProgress(D1, 4.0)},
       {"1 2.00/10 -/-1 4.00 -/0 []", "0 -/-1 3.00/10 4.00 -/0 []"}},
      {"a progress date without readings gives no row",
       {GWReading(D1, 1, 1.0)}, {GWProgress(D2, 5.0)}, {"1 1.00/10 -/-1 - -/0 []"}},
      {"bottom and casing carried, the casing value not",
       {GWReading(D1, 1, 1.0), GWReading(D2, 1, 1.1), GWReading(D3, 1, 1.2)},
       {GWProgress(D1, 3.0, 2.0, 66), GWProgress(D1, 3.5, 2.5, 86)},
       {"1 1.00/10 -/-1 3.50 2.50/86 []", "2 1.10/10 -/-1 3.50 2.50/0 []", "3 1.20/10 -/-1 3.50 2.50/0 []"}},
      {"kind codes",
       {GWReading(D1, 1, 1.0, 15), GWReading(D2, 1, 1.0, 25), GWReading(D3, 1, 1.0, 9),
        GWReading("2020-01-05", 1, 1.0, 30), GWReading("2020-01-06", 1, 1.0, kNoValueInt)},
       {},
       {"1 1.00/10 -/-1 - -/0 []", "2 1.00/20 -/-1 - -/0 []", "3 1.00/90 -/-1 - -/0 []",
        "4 1.00/90 -/-1 - -/0 []", "5 1.00/90 -/-1 - -/0 []"}},
  };
  TTestDrawer drawer;
  for (const TRowCase& c : cases) {
    TBoringLogData doc;
    doc.DataLists.DateWaterInfos = c.readings;
    doc.DataLists.DateDrillingInfos = c.progress;
    TGWDailyWaterLevels rows;
    drawer.CollectWaterLevels(rows, &doc);
    QStringList got;
    for (const auto& r : rows) got << RowText(r);
    EXPECT_EQ(got, c.rows) << c.name;
  }
}

TEST(GWChartRows, NullDocumentClearsTheRows) {
  TTestDrawer drawer;
  TGWDailyWaterLevels rows(3);
  drawer.CollectWaterLevels(rows, nullptr);
  EXPECT_TRUE(rows.isEmpty());
}

// The samples with readings: each row's date, levels with their kinds, bottom and casing.
TEST(GWChartRows, SampleBoreholesGiveTheirRows) {
  struct TSample {
    const char* file;
    QStringList rows;
  };
  const TSample samples[] = {
      {"BOREHOLE_FUKUI_18000230751502402-BED0001.xml", {"2015-11-06 1.27/90 -/-1 - -"}},
      {"BOREHOLE_FUKUI_18000231551801418-BED0002.xml",
       {"2018-09-12 -/-1 0.53/20 13.50 1.25", "2018-09-13 0.51/20 -/-1 20.34 1.25"}},
      {"BOREHOLE_FUKUI_18000234650901407-BED0001.xml",
       {"2009-06-29 5.10/10 5.10/10 10.00 5.00", "2009-07-01 4.10/10 4.10/10 20.00 5.00",
        "2009-07-02 11.00/10 11.00/10 25.00 5.00", "2009-07-03 17.60/10 17.60/10 30.00 5.00",
        "2009-07-04 26.80/10 26.80/10 35.00 5.00", "2009-07-06 34.10/10 34.10/10 44.20 5.00",
        "2009-07-07 29.80/10 29.80/10 50.00 5.00", "2009-07-08 29.90/10 29.90/10 55.00 5.00"}},
      {"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml",
       {"2020-05-27 -/-1 2.35/90 14.00 10.10", "2020-05-28 5.16/90 0.64/90 23.00 23.00",
        "2020-05-29 3.27/90 4.26/90 31.00 31.00", "2020-05-30 3.35/90 3.60/90 38.00 37.00",
        "2020-06-01 5.30/90 4.19/90 45.00 37.00", "2020-06-02 5.89/90 7.98/90 50.00 49.00",
        "2020-06-03 7.07/90 5.01/90 52.00 50.00"}},
  };
  TTestDrawer drawer;
  for (const TSample& s : samples) {
    TBoringLogData doc;
    ASSERT_TRUE(ReadBedFile(ZrTestDataPath(QStringLiteral("boring-xml/") + QString::fromUtf8(s.file)), doc, false));
    TGWDailyWaterLevels rows;
    drawer.CollectWaterLevels(rows, &doc);
    QStringList got;
    for (const auto& r : rows) got << SampleRowText(r);
    EXPECT_EQ(got, s.rows) << s.file;
  }
}
