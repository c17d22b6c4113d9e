#pragma once
// Small take-off records and a calculation drawing over a recording back end for the tests of
// the drawing page and its tables. The recorder sees page coordinates (the origin added).

#include "Accumulatedata.h"
#include "Bedaccumulatesettingdata.h"
#include "Drawaccumulate.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"
#include "ZrMessage.h"

#include <QStringList>

#include <memory>
#include <vector>

inline TDepth AccMetres(const char* text) { return TDepth(QString::fromLatin1(text)); }

// A hole of one diameter down to its length.
inline TAccumulateBoring AccHole(const char* length, int diameter = 66, bool allCore = false) {
  TAccumulateBoring hole;
  hole.Depth = AccMetres(length);
  hole.is_all_core = allCore;
  TDepthIntObject pore;
  pore.Depth = AccMetres(length);
  pore.Value = diameter;
  hole.pore_sizes.push_back(pore);
  return hole;
}

// One layer from upper to lower with one sub-layer per (bottom, ground class).
inline TAccumulateSoil AccLayer(const char* upper, const char* lower,
                                std::vector<std::pair<const char*, QString>> pieces) {
  TAccumulateSoil soil;
  soil.SetRange(AccMetres(upper), AccMetres(lower));
  TDepth top = AccMetres(upper);
  for (const auto& [bottom, type] : pieces) {
    TAccumulateSoilSub sub;
    sub.Depth = AccMetres(bottom);
    sub.length = AccumulateThickness(top, sub.Depth);
    top = sub.Depth;
    sub.type1 = type;
    soil.subs.push_back(sub);
  }
  return soil;
}

inline TAccumulateSiteTest AccSiteTest(const char* upper, const QString& name) {
  TAccumulateSiteTest test;
  test.UpperDepth = AccMetres(upper);
  test.Depth = AccMetres(upper);
  test.accumulate_test = name;
  return test;
}

inline TAccumulateSampling AccSampling(const char* upper, const QString& method) {
  TAccumulateSampling sampling;
  sampling.UpperDepth = AccMetres(upper);
  sampling.Depth = AccMetres(upper);
  sampling.accumulate_test = method;
  return sampling;
}

inline TAccumulateSPT AccSpt(const char* upper, const QString& soil) {
  TAccumulateSPT spt;
  spt.UpperDepth = AccMetres(upper);
  spt.Depth = AccMetres(upper);
  spt.accumulate_soil = soil;
  return spt;
}

// A document with one record and a drawing on a recorder.
struct TAccDrawing {
  TAccDrawing() {
    TZrMessageRecorder quiet(ZrMsgOk);
    Setting = std::make_unique<TBedAccumulateSettingData>();
    auto recorder = std::make_unique<TZrDrawRecorder>();
    Recorder = recorder.get();
    Drawing = std::make_unique<TDrawAccumulate>(std::make_unique<TZrDrawIF>(std::move(recorder), 1));
  }
  TAccumulateData& Data() {
    if (Setting->datas.empty()) {
      Setting->datas.emplace_back();
      Setting->datas.back().borings.clear();
    }
    return Setting->datas.front();
  }
  // Setup, then Draw of the record; the calls of this drawing only.
  bool Draw(int kind = 1, int index = 0) {
    Setting->SortDatas();
    Drawing->Setup(Setting.get(), nullptr);
    Recorder->Clear();
    return Drawing->Draw(index, kind);
  }
  bool Has(const QString& call) const { return Recorder->CallTexts().contains(call); }
  // A line from a MoveTo to the LineTo right after it.
  bool HasLine(int x1, int y1, int x2, int y2) const {
    const QStringList calls = Recorder->CallTexts();
    const QString from = QStringLiteral("MoveTo(%1,%2)").arg(x1).arg(y1);
    const QString to = QStringLiteral("LineTo(%1,%2)").arg(x2).arg(y2);
    for (int i = 0; i + 1 < calls.size(); ++i)
      if (calls[i] == from && calls[i + 1] == to) return true;
    return false;
  }
  int Count(const QString& call) const { return static_cast<int>(Recorder->CallTexts().count(call)); }
  // Where the table block starts: 28700 - H, H = 25000 - column-area height.
  int TablesTop() const { return 28700 - (25000 - Drawing->ColumnAreaHeight); }

  std::unique_ptr<TBedAccumulateSettingData> Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawAccumulate> Drawing;
};
