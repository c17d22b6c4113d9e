#pragma once
// The simplified log's renderer for tests: over a recording back end reported as a drawing
// type, or over the real back ends; with the standard hatch set, no add-ons, the default
// setting, and the sample boreholes of the shared test data.
#include "Boringhachdata.h"
#include "Boringlogdata.h"
#include "Bedioreadfile.h"
#include "Drawslog2.h"
#include "Hachcorrection.h"
#include "Sborlogaddonmanager.h"
#include "Simpleboringlogsettingdata.h"
#include "Slogdrawif.h"
#include "ZrDrawRecorder.h"
#include "ZrTestSupport.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// The installed standard hatch set, else the one in the source tree.
inline QString SLogStandardHachPath() {
  const QString installed = ZrTestBinDir() + QStringLiteral("/org/Drillsuite/default.vbhach");
  if (QFileInfo::exists(installed)) return installed;
  return ZrTestDataDir() + QStringLiteral("/../../drawing/hatch/data/default.vbhach");
}

// One sample of the shared borehole files, read whole.
inline TBoringLogData SLogSample(const QString& name) {
  TBoringLogData doc;
  EXPECT_TRUE(ReadBedFile(ZrTestDataPath(QStringLiteral("boring-xml/") + name), doc, false)) << name.toStdString();
  return doc;
}

inline constexpr char16_t kSLogSample52m[] = u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml";

// A renderer with its setting and hatch lookup. With a recorder (the default) the surface
// records every call and reports the given type; without one the surface makes its own back
// ends.
struct TSLogTestLog {
  explicit TSLogTestLog(int type = 1, bool record = true) {
    if (record) {
      auto recorder = std::make_unique<TZrDrawRecorder>();
      Recorder = recorder.get();
      Log = std::make_unique<TDrawSBorLog>(std::make_unique<TSLogDrawIF>(std::move(recorder), type));
    } else {
      Log = std::make_unique<TDrawSBorLog>();
    }
    Log->SetAddonManager(&NoAddons);
    EXPECT_TRUE(Hach.LoadFromFile(SLogStandardHachPath()));
    Type = type;
  }
  // Over a recorder of the test's own kind (one that measures texts, for instance).
  TSLogTestLog(std::unique_ptr<TZrDrawRecorder> recorder, int type) {
    Recorder = recorder.get();
    Log = std::make_unique<TDrawSBorLog>(std::make_unique<TSLogDrawIF>(std::move(recorder), type));
    Log->SetAddonManager(&NoAddons);
    EXPECT_TRUE(Hach.LoadFromFile(SLogStandardHachPath()));
    Type = type;
  }
  // SetDrawType, SetSetting and CalcLayout as a redraw runs them; the calls recorded so far
  // are dropped.
  bool Layout(const TBoringLogData& doc, bool right = true) {
    Correction.Setup(&Hach, std::vector<std::int32_t>(Setting.log.priority.begin(), Setting.log.priority.end()));
    Log->SetDrawType(Type);
    Log->SetSetting(&Setting, &Correction);
    PageWidth = 0;
    const bool laidOut = Log->CalcLayout(&doc, 0, right, Page, PageWidth);
    if (Recorder) Recorder->Clear();
    return laidOut;
  }
  QStringList Calls(const QStringList& only = {}) const { return Recorder->CallTexts(only); }
  TSLogDrawIF& Surface() const { return Log->GetSurface(); }

  int Type = 1;
  TZrDrawRecorder* Recorder = nullptr;
  TSBorLogAdditionalManager NoAddons;
  TBoringHachData Hach;
  THachCorrection Correction;
  TSimpleBoringLogSettingData Setting;
  std::unique_ptr<TDrawSBorLog> Log;
  TSLogPageRect Page;
  std::int32_t PageWidth = 0;
};
