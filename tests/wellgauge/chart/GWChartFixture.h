#pragma once
// Small borehole documents for the chart rows and a facade over a recording back end.
#include "Boringlogdata.h"
#include "ZrDrawRecorder.h"
#include "ZrDrawSxfIF.h"

#include <QString>

#include <memory>

// The SXF facade with a recording back end reported as the given drawing type.
class TGWRecordingFacade : public TZrDrawSxfIF {
 public:
  explicit TGWRecordingFacade(int type = 1) {
    auto recorder = std::make_unique<TZrDrawRecorder>();
    Recorder = recorder.get();
    PutBackEnd(std::move(recorder), type);
  }
  bool SetType(int) override { return true; }
  TZrDrawRecorder* Recorder = nullptr;
};

inline TDateWaterInfo GWReading(const QString& date, int state, double depth, int kind = 11,
                                const QString& remark = QString()) {
  TDateWaterInfo r;
  r.Date = date;
  r.DrillingStateCode = state;
  r.WaterLevel = TDepth(depth);
  r.WaterLevelTypeCode = kind;
  r.WaterLevelTypeRemark = remark;
  return r;
}

inline TDateDrillingInfo GWProgress(const QString& date, double bottom, double casing = -1, int size = 0) {
  TDateDrillingInfo p;
  p.Date = date;
  p.DrilledDepth = TDepth(bottom);
  if (casing >= 0) {
    TCasingBottom c;
    c.Depth = TDepth(casing);
    c.Size = size;
    p.CasingBottoms.append(c);
  }
  return p;
}
