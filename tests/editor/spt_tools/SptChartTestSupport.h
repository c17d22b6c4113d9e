#pragma once
// Building tests and reading back what the chart drew on a recording facade: the line
// segments with their colour and width, the filled circles with their brush, the texts.

#include "Sptdata.h"
#include "Rocksoil.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"

#include <QList>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace spt_chart_test {

// A detail item from start to start + the summed penetration, one record per (blow number,
// penetration of the step) pair.
inline TSPTDetail Detail(int startCm, const std::vector<std::pair<int, int>>& steps) {
  TSPTDetail detail;
  detail.UpperDepth = TDepth(startCm * 1000);
  detail.Depth = TDepth(startCm * 1000);
  for (const auto& [blows, penetration] : steps) {
    TSPTDetailData record;
    record.BlowNumber = blows;
    record.Penetration = penetration;
    detail.AddData(record);
  }
  detail.UpdateDepths();
  return detail;
}

inline TRockSoil Layer(int bottomCm) {
  TRockSoil layer;
  layer.Depth = TDepth(bottomCm * 1000);
  return layer;
}

struct TSegment {
  int X1, Y1, X2, Y2;
  int Colour;
  int Width;
  bool operator==(const TSegment&) const = default;
};

struct TMarker {
  int X, Y, Radius, Fill, Brush;
};

struct TText {
  QString Name;  // DrawString or DrawStringFit
  int X, Y, Align;
  QString Text;
  int Colour;
};

// A facade over a recorder, as the editor's printer type.
struct TRecordingFacade {
  TRecordingFacade() : Draw(std::make_unique<TZrDrawRecorder>(), 2, kZrEditorDrawTypes) {}
  TZrDrawRecorder& Recorder() const { return *static_cast<TZrDrawRecorder*>(Draw.BackEnd()); }

  // Every LineTo as a segment from the pen, with the line colour and width in effect.
  std::vector<TSegment> Segments() const {
    std::vector<TSegment> segments;
    int x = 0, y = 0, colour = 0, width = 0;
    for (const TZrDrawCall& call : Recorder().Calls()) {
      if (call.Name == u"SetLineColor") colour = call.Args.at(0);
      if (call.Name == u"SetLineWidth") width = call.Args.at(0);
      if (call.Name == u"MoveTo") x = call.Args.at(0), y = call.Args.at(1);
      if (call.Name == u"LineTo") {
        segments.push_back({x, y, call.Args.at(0), call.Args.at(1), colour, width});
        x = call.Args.at(0), y = call.Args.at(1);
      }
    }
    return segments;
  }
  std::vector<TMarker> Markers() const {
    std::vector<TMarker> markers;
    int brush = 0;
    for (const TZrDrawCall& call : Recorder().Calls()) {
      if (call.Name == u"SetBrushColor") brush = call.Args.at(0);
      if (call.Name == u"Circle") markers.push_back({call.Args.at(0), call.Args.at(1), call.Args.at(2), call.Args.at(3), brush});
    }
    return markers;
  }
  std::vector<TText> Texts() const {
    std::vector<TText> texts;
    int colour = 0;
    for (const TZrDrawCall& call : Recorder().Calls()) {
      if (call.Name == u"SetFontColor") colour = call.Args.at(0);
      if (call.Name == u"DrawString") texts.push_back({call.Name, call.Args.at(0), call.Args.at(1), call.Args.at(2), call.Text, colour});
      if (call.Name == u"DrawStringFit") texts.push_back({call.Name, call.Args.at(0), call.Args.at(1), call.Args.at(3), call.Text, colour});
    }
    return texts;
  }
  QStringList TextsStartingWith(const QString& head) const {
    QStringList found;
    for (const TText& text : Texts())
      if (text.Text.startsWith(head)) found << text.Text;
    return found;
  }

  mutable TZrDrawIF Draw;
};

}  // namespace spt_chart_test
