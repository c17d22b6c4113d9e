// Reading a site report from bytes into the site report model: a report of 300 work days, two
// holes with ten drilling runs each a day, two SPTs a day, made from the fixture's root,
// header and definitions. Goal: 300 ms or less a read on one core ("cpu_ms").
//
//   build/bench/bench_reportbridge

#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "Basicdataobject.h"
#include "Sitereportdata.h"
#include "Sitereportreadfile.h"
#include "ZrTextCodec.h"

#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds the XML text of a long report once, then times how long the reader takes to turn its
// bytes into a fresh model. The day writer appends each day's elements with the small formatting
// helpers, and the result is spliced into the fixture between its own header and tail. Before
// timing, one read is checked against these constants, so the day and test counts expected there
// follow any change made here.
constexpr int kDays = 300;
constexpr int kHoles = 2;
constexpr int kRunsPerHole = 10;
constexpr int kSptsPerDay = 2;

// Whole centimetres as metres with two decimals, in integer arithmetic: 5 gives "0.05", 1230 gives
// "12.30". Takes values of 0 or more.
QString Metres(int centimetres) {
  return QString::number(centimetres / 100) + u'.' + QString::number(centimetres % 100).rightJustified(2, u'0');
}

// Minutes since midnight; the hour is not padded, so 480 gives "8:00".
QString Clock(int minutes) {
  return QString::number(minutes / 60) + u':' + QString::number(minutes % 60).rightJustified(2, u'0');
}

// Name and text go in unescaped, so neither may hold markup characters such as < or &.
void AppendElement(QString& out, const QString& name, const QString& text) {
  out += u'<' + name + u'>' + text + u"</"_s + name + u">\r\n"_s;
}

// One work day: each hole drills ten runs of 10 cm from where the day before ended.
void AppendDay(QString& out, int day) {
  out += u"<作業日>\r\n"_s;
  // Months of 28 days keep every date valid, and no date repeats within 336 days. Day 299 gives
  // 2024/11/20.
  AppendElement(out, u"作業日_作業日"_s, u"2024/"_s + QString::number(day / 28 % 12 + 1) + u'/' + QString::number(day % 28 + 1));
  AppendElement(out, u"作業日_天候"_s, u"晴れ"_s);
  out += u"<作業日_孔別作業>\r\n"_s;
  for (int hole = 0; hole < kHoles; ++hole) {
    // In centimetres, the same for both holes: day 3 starts at 300, written "3.00", and ends at
    // "4.00".
    const int start = day * kRunsPerHole * 10;
    out += u"<作業日_孔>\r\n"_s;
    AppendElement(out, u"孔_作業"_s, u"作業実施"_s);
    AppendElement(out, u"作業日_作業開始時間"_s, u"8:00"_s);
    AppendElement(out, u"作業日_作業終了時間"_s, u"17:00"_s);
    AppendElement(out, u"孔_ボーリング責任者"_s, u"山田"_s);
    AppendElement(out, u"孔_助手人数"_s, u"2"_s);
    AppendElement(out, u"孔_助手"_s, u"佐藤、鈴木"_s);
    AppendElement(out, u"孔_開始深度"_s, Metres(start));
    AppendElement(out, u"孔_終了深度"_s, Metres(start + kRunsPerHole * 10));
    out += u"<孔_ケーシング情報>\r\n<ケーシング>\r\n"_s;
    AppendElement(out, u"ケーシング_孔径"_s, u"86"_s);
    AppendElement(out, u"ケーシング_下端深度"_s, Metres(start));
    out += u"</ケーシング>\r\n</孔_ケーシング情報>\r\n<孔_水位情報>\r\n<水位_観測データ>\r\n"_s;
    AppendElement(out, u"観測データ_水位"_s, u"1.20"_s);
    AppendElement(out, u"観測データ_種類"_s, u"清水"_s);
    AppendElement(out, u"観測データ_作業状況"_s, u"作業前"_s);
    out += u"</水位_観測データ>\r\n</孔_水位情報>\r\n<孔_地質土質>\r\n<地質土質>\r\n"_s;
    AppendElement(out, u"地質土質_下端深度"_s, Metres(start + kRunsPerHole * 10));
    AppendElement(out, u"地質土質_地質土質名"_s, u"砂質シルト"_s);
    AppendElement(out, u"地質土質_色調"_s, u"暗灰"_s);
    out += u"</地質土質>\r\n</孔_地質土質>\r\n<孔_削孔情報>\r\n"_s;
    for (int run = 0; run < kRunsPerHole; ++run) {
      out += u"<削孔情報>\r\n"_s;
      // The last run's bottom, start + 100, meets the end depth written for the hole above.
      AppendElement(out, u"削孔情報_下端深度"_s, Metres(start + (run + 1) * 10));
      AppendElement(out, u"削孔情報_掘進速度"_s, u"20"_s);
      AppendElement(out, u"削孔情報_掘進長"_s, u"10"_s);
      AppendElement(out, u"削孔情報_コア採取長"_s, u"9"_s);
      AppendElement(out, u"削孔情報_コア採取率"_s, u"90"_s);
      // Runs start 45 minutes apart and last 40: the first is 8:00 to 8:40, the last 14:45 to
      // 15:25, inside the working hours above.
      AppendElement(out, u"削孔情報_開始時間"_s, Clock(480 + run * 45));
      AppendElement(out, u"削孔情報_終了時間"_s, Clock(480 + run * 45 + 40));
      // Half the runs give their minutes, the others have them computed from the times.
      if (run % 2 == 0) AppendElement(out, u"削孔情報_掘進時間"_s, u"40"_s);
      AppendElement(out, u"削孔情報_チューブ"_s, u"シングル"_s);
      AppendElement(out, u"削孔情報_ビット"_s, u"メタル"_s);
      AppendElement(out, u"削孔情報_給圧"_s, u"2.5"_s);
      AppendElement(out, u"削孔情報_回転数"_s, u"120"_s);
      AppendElement(out, u"削孔情報_送水圧"_s, u"0.8"_s);
      AppendElement(out, u"削孔情報_送水種類"_s, u"清水"_s);
      AppendElement(out, u"削孔情報_送水量"_s, u"30"_s);
      AppendElement(out, u"削孔情報_排水量"_s, u"25"_s);
      out += u"</削孔情報>\r\n"_s;
    }
    out += u"</孔_削孔情報>\r\n</作業日_孔>\r\n"_s;
  }
  out += u"</作業日_孔別作業>\r\n<作業日_標準貫入試験>\r\n"_s;
  for (int spt = 0; spt < kSptsPerDay; ++spt) {
    out += u"<標準貫入試験>\r\n"_s;
    // The tests start 0 and 50 cm into the day's metre; three steps of 10 cm each end the first
    // before the second begins.
    AppendElement(out, u"標準貫入試験_開始深度"_s, Metres(day * kRunsPerHole * 10 + spt * 50));
    for (int step = 0; step < 3; ++step) {
      out += u"<標準貫入試験_打撃回>\r\n"_s;
      AppendElement(out, u"標準貫入試験_打撃回数"_s, QString::number(5 + step));
      AppendElement(out, u"標準貫入試験_貫入量"_s, u"10"_s);
      out += u"</標準貫入試験_打撃回>\r\n"_s;
    }
    out += u"</標準貫入試験>\r\n"_s;
  }
  out += u"</作業日_標準貫入試験>\r\n<作業日_原位置試験/>\r\n<作業日_試料採取/>\r\n"_s;
  AppendElement(out, u"作業日_メモ"_s, u"順調"_s);
  out += u"</作業日>\r\n"_s;
}

// The fixture with its work days replaced by the generated ones, as UTF-8 bytes.
const QByteArray& ReportBytes() {
  // Built at the first call and kept for the process, so later calls cost nothing and the returned
  // reference stays valid.
  static const QByteArray bytes = [] {
    QFile file(QStringLiteral(ZR_BENCH_DATA "/reportbridge/report-100.srd"));
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "bench_reportbridge: cannot read the fixture\n");
      std::exit(1);
    }
    QString text;
    ZrDecodeText(file.readAll(), TZrTextEncoding::Utf8, text);
    const qsizetype from = text.indexOf(u"<日別作業>"_s);
    const qsizetype to = text.indexOf(u"</日別作業>"_s);
    // With the opening tag found, a missing closing tag gives -1 and is caught by the second test.
    if (from < 0 || to < from) std::exit(1);
    // Opened but not closed here: the replaced range stops just before the fixture's closing tag,
    // which then ends the generated days.
    QString days = u"<日別作業>\r\n"_s;
    for (int day = 0; day < kDays; ++day) AppendDay(days, day);
    text.replace(from, to - from, days);
    QByteArray out;
    ZrEncodeText(text, TZrTextEncoding::Utf8, out);
    return out;
  }();
  return bytes;
}

void BM_ReadGeneratedReport(benchmark::State& state) {
  const QByteArray& bytes = ReportBytes();
  {  // the report must read whole
    // The timed loop ignores the reader's result, so success and the counts, 300 days and 600
    // tests, are established here first.
    reportbridge::TSiteReportData report;
    if (!reportbridge::ReadSiteReportDocument(bytes, report) || report.WorkDays.size() != kDays ||
        report.SPTs.Items.size() != kDays * kSptsPerDay) {
      state.SkipWithError("the generated report does not read");
      return;
    }
  }
  double cpu = 0;
  std::size_t days = 0;
  for (auto _ : state) {
    const auto t0 = TThreadCpuClock::now();
    // A new model for each read, its construction inside the timed span. It is destroyed after the
    // clock is read, so freeing it does not count in cpu_ms.
    reportbridge::TSiteReportData report;
    benchmark::DoNotOptimize(reportbridge::ReadSiteReportDocument(bytes, report));
    cpu += std::chrono::duration<double, std::milli>(TThreadCpuClock::now() - t0).count();
    days = report.WorkDays.size();
  }
  // Also stops a run without iterations, where days is still 0, before the division below.
  if (!ZrBenchDidWork(state, days == std::size_t(kDays), "the report read has not its work days")) return;
  state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
  ReportGoal(state, "site report of 300 work days read, CPU", state.counters["cpu_ms"].value, 300, "ms");
  state.counters["mb"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_ReadGeneratedReport)->Unit(benchmark::kMillisecond);

}  // namespace
