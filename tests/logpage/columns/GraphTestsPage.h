#pragma once
// The recorder page the graph-tests blocks and the in-situ tests column are tested on: the
// 297 mm page at 1:100, the log area at the page origin, log bottom at 20 m (y 20000). The
// facade remembers every origin it is given, with the number of calls recorded by then, so a
// test can tell at which x a block drew.
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"
#include "ZrTestSupport.h"

#include <QStringList>

#include <functional>
#include <string>
#include <memory>
#include <vector>

class TOriginRecordingDrawIF : public TZrDrawIF {
 public:
  TOriginRecordingDrawIF(std::unique_ptr<TZrDrawRecorder> backEnd, int type)
      : TZrDrawIF(std::move(backEnd), type), Recorder(static_cast<TZrDrawRecorder*>(BackEnd())) {}
  void SetOrigin(int x, int y) override {
    Origins.push_back({x, static_cast<int>(Recorder->Calls().size())});
    TZrDrawIF::SetOrigin(x, y);
  }
  struct TOrigin {
    int X;
    int CallCount;
  };
  TZrDrawRecorder* Recorder;
  std::vector<TOrigin> Origins;
};

struct TGraphTestsPage {
  explicit TGraphTestsPage(int logType = ltRock2015) {
    Setting.page_width = pwA3;
    Setting.log_type = logType;
    for (TColumnSetting& c : Setting.columns) c.show = false;
    // Every block hidden until a test shows it, with the blocks' own defaults (not those the
    // log type gives them).
    TGraphTestsSetting& g = Setting.graph_tests;
    g.spt.show = false;
    g.lugeon = TViewerLugeonSetting();
    g.ps = TViewerPsSetting();
    g.groundwater = TViewerGroundwaterSetting();
    g.blank1 = g.blank2 = TViewerBlankSetting();
    auto facade = std::make_unique<TOriginRecordingDrawIF>(std::make_unique<TZrDrawRecorder>(), 1);
    Spy = facade.get();
    Recorder = facade->Recorder;
    Log = std::make_unique<TDrawLog>();
    Log->Facade = std::move(facade);
    Log->DrawIF = Log->Facade.get();
    Log->SetSetting(&Setting, nullptr);
    Log->LogLeft = Log->LogTop = 0;
    Log->LogWidth = 27700;
    Log->LogBottomY = 20000;
    Log->BottomDepth = TDepth(2000000);
  }
  TColumnSetting& Show(int kind, int x0, int width) {
    TColumnSetting& c = *Setting.FindColumn(kind);
    c.show = true;
    c.x0 = x0;
    c.width = width;
    return c;
  }
  QStringList Calls(const QStringList& only = {}) const { return Recorder->CallTexts(only); }
  // The origin x in force at the first recorded call that matches; -1 when none matches.
  int OriginAt(const std::function<bool(const TZrDrawCall&)>& match) const {
    const QList<TZrDrawCall>& calls = Recorder->Calls();
    for (int i = 0; i < calls.size(); ++i) {
      if (!match(calls[i])) continue;
      int x = -1;
      for (const auto& origin : Spy->Origins)
        if (origin.CallCount <= i) x = origin.X;
      return x;
    }
    return -1;
  }
  TLogViewerSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  TOriginRecordingDrawIF* Spy = nullptr;
  std::unique_ptr<TDrawLog> Log;
};

inline TDepth Metres(double metres) { return TDepth(metres); }

// Lists of recorded calls compared as one text, one call a line, so a failure shows them.
inline std::string Joined(const QStringList& lines) { return lines.join(u'\n').toStdString(); }
#define EXPECT_LINES(actual, expected) EXPECT_EQ(Joined(actual), Joined(expected))
