// One log page composed as the viewer's screen composes it (the layout's defaults of the log
// type and page width, the standard hatch set, the page recorded into the metafile, not
// replayed), behind three plain functions. The compose bench builds this unit twice, once on
// today's page and drawing libraries and once on those of an earlier commit, and loads each
// into a process of its own to time it (Composebaselinebench.cpp).

#include "Bedioreadfile.h"
#include "Boringhachdata.h"
#include "Boringlogdata.h"
#include "Drawlog.h"
#include "Hachcorrection.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrMetafile.h"
#include "ZrPageRecorder.h"
#include "ZrTextFace.h"

#include <QString>

#include <memory>

namespace {

struct TComposedPage {
  TBoringHachData Hach;
  TLogViewerSettingData Setting;
  THachCorrection Correction;
  TDrawLog Log;
  TBoringLogData Doc;
};

}  // namespace

#define ZR_COMPOSE_EXPORT extern "C" __attribute__((visibility("default")))

// The sample read and the layout set up; null when the sample cannot be read. The bench opens
// every page before it composes any.
ZR_COMPOSE_EXPORT void* ZrComposeOpen(const char* sample, const char* hachFile, int logType, int pageWidth) {
  // The faces go into the font database before anything is laid out (ZrLoadFaces).
  ZrLoadFaces();
  auto page = std::make_unique<TComposedPage>();
  if (!ReadBedFile(QString::fromUtf8(sample), page->Doc, false)) return nullptr;
  page->Hach.LoadFromFile(QString::fromUtf8(hachFile));
  if (logType != 0) page->Setting.SetLogType(logType, false);
  page->Setting.SetPageWidth(pageWidth);
  page->Setting.hach_data = page->Hach;
  return page.release();
}

// The page composed once; the number of drawing calls its recording holds.
ZR_COMPOSE_EXPORT int ZrComposeRun(void* handle) {
  auto* page = static_cast<TComposedPage*>(handle);
  page->Correction.Setup(&page->Setting.hach_data, page->Setting.log.priority);
  page->Correction.ClearUsed();
  page->Correction.CollectDocument(page->Doc);
  page->Log.SetSetting(&page->Setting, &page->Correction);
  page->Log.SetDrawType(1);
  page->Log.Facade->SetMetafileMode(0);
  page->Log.CalcPageSize(&page->Doc);
  page->Log.Draw(&page->Doc, 0, false, false);
  const TZrMetafile* metafile = page->Log.GetMetafile();
  return metafile && metafile->Recording() ? metafile->Recording()->CommandCount() : 0;
}

ZR_COMPOSE_EXPORT void ZrComposeClose(void* handle) {
  delete static_cast<TComposedPage*>(handle);
}
