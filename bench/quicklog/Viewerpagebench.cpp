// The viewer's page for the simplified log's bench.
#include "Viewerpagebench.h"

#include "Boringlogdata.h"
#include "Drawlog.h"
#include "Hachcorrection.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"

// Keeps the viewer's settings, hatch correction and drawing object alive between draws. The
// correction is set up once with pointers into the settings, which are declared first and so
// destroyed last.
struct TBenchViewerPage::TImpl {
  TLogViewerSettingData Setting;
  THachCorrection Correction;
  TDrawLog Log;
};

TBenchViewerPage::TBenchViewerPage() : F(std::make_unique<TImpl>()) {
  F->Setting.hach_data.LoadFromFile(QStringLiteral(ZR_BENCH_DATA) + "/../../drawing/hatch/data/default.vbhach");
  F->Correction.Setup(&F->Setting.hach_data, F->Setting.log.priority);
}

// Defaulted here, where TImpl is complete, as the unique_ptr needs to delete it.
TBenchViewerPage::~TBenchViewerPage() = default;

void TBenchViewerPage::Draw(const TBoringLogData& doc) {
  // Collected anew from the document before the log is handed the correction.
  F->Correction.ClearUsed();
  F->Correction.CollectDocument(doc);
  F->Log.SetSetting(&F->Setting, &F->Correction);
  F->Log.SetDrawType(1);
  F->Log.Facade->SetMetafileMode(1);
  F->Log.CalcPageSize(&doc);
  F->Log.Draw(&doc, 0, false, false);
}
