// The basic information page's set-up and load of the 4.00 sample, with 1,000 entries in each
// master list (agencies, companies, engineers with every qualification, machines, engines and
// pumps), on one core. Goal: 30 ms or less.

#include "ZrBenchApp.h"
#include "ZrBenchGoal.h"
#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Soileditfrm.h"
#include "ZrKnownFolders.h"
#include "ZrTempHome.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times repeated loads of the basic information page into one long-lived form. The fixture is
// built once, on the first call of Bench(), so reading the XML and filling the master lists stay
// out of the timed lambda. Each iteration then loads the same Sample.Info into the same form, and
// the agency combo box is checked after the loop.
struct TBench {
  TBench() {
    ZrSetProgramFolder(Home.Root());
    Store = std::make_unique<TBoringLogSetting>();
    ReadBedFile(QStringLiteral(ZR_BENCH_DATA "/boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"), Sample,
                false);
    Form = std::make_unique<TSoilEditForm>();
    Form->FSetting.target_version = 400;
    Form->FSetting.target_agency = 2;
    for (int i = 0; i < 1000; ++i) {
      const QString n = QString::number(i);
      TAgencyData agency;
      agency.name = QStringLiteral("発注機関") + n;
      Form->FAgencys.Items.push_back(agency);
      TCompanyData company;
      company.name = QStringLiteral("調査会社") + n;
      Form->FCompanys.Items.push_back(company);
      TEngineerData engineer;
      engineer.name = QStringLiteral("技術者") + n;
      engineer.qualifications.fill(true);
      Form->FEngineers.Items.push_back(engineer);
      TMachineData machine;
      machine.name = QStringLiteral("機械") + n;
      Form->FMachines.Machines.push_back(machine);
      Form->FMachines.Engines.push_back(machine);
      Form->FMachines.Pumps.push_back(machine);
    }
  }
  // Declared first, so it is destroyed last: the form and the settings object go before the
  // temporary home does.
  TZrTempHome Home;
  std::unique_ptr<TBoringLogSetting> Store;
  TBoringLogData Sample;
  std::unique_ptr<TSoilEditForm> Form;
};

// The application call comes before the static because the fixture's constructor creates a form,
// and Qt widgets need an existing QApplication.
TBench& Bench() {
  ZrBenchApplication("bench_editor_basicinfo");
  static TBench bench;
  return bench;
}

void BM_BasicInfoSetUpAndLoad(benchmark::State& state) {
  TBench& bench = Bench();
  const double ms = ZrTimedLoopMs(state, [&] { bench.Form->LoadBasicInfoPage(bench.Sample.Info); });
  // A load that filled nothing would meet the time goal easily, so the count is tested before the
  // goal is reported.
  if (!ZrBenchDidWork(state, bench.Form->AgencyCombo->count() >= 1000, "the agencies' list was not loaded")) return;
  ReportGoal(state, "basic information page set up and loaded, CPU", ms, 30, "ms");
}
BENCHMARK(BM_BasicInfoSetUpAndLoad)->Unit(benchmark::kMillisecond);

}  // namespace
