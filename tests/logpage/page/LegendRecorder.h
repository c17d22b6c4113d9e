#pragma once
// A legend record drawing on a recorder, with the lowest y any recorded call reaches and the
// two passes of a legend run side by side.
#include "Drawlegends.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>

struct TLegendRecorder {
  explicit TLegendRecorder(int pageSize = 1) {
    auto back = std::make_unique<TZrDrawRecorder>();
    Recorder = back.get();
    Facade = std::make_unique<TZrDrawIF>(std::move(back), 1);
    Legends.Facade = Facade.get();
    Legends.Setting = &Setting;
    Legends.PageSize = pageSize;
  }
  TDrawLegends Measuring() const {
    TDrawLegends m = Legends;
    m.Facade = nullptr;
    m.HachDrawer = nullptr;
    return m;
  }
  QStringList Calls(const QStringList& only = {}) const { return Recorder->CallTexts(only); }
  // The lowest point of every recorded call (line ends, text anchors, filled rectangles,
  // figure boxes); INT_MIN without calls.
  int LowestY() const {
    int low = INT_MIN;
    for (const TZrDrawCall& c : Recorder->Calls()) {
      const QList<int>& a = c.Args;
      if (c.Name == u"MoveTo" || c.Name == u"LineTo" || c.Name.startsWith(u"DrawString"))
        low = std::max(low, a[1]);
      else if (c.Name == u"FillRect")
        low = std::max(low, a[3]);
      else if (c.Name == u"Circle")
        low = std::max(low, a[1] + a[2]);
      else if (c.Name == u"Triangle" || c.Name == u"Rectangle")
        low = std::max(low, a[1] + a[3]);
    }
    return low;
  }
  // Runs the legend in both passes from y0; the two new y values.
  std::pair<int, int> BothPasses(
      const std::function<void(const TDrawLegends&, int&)>& legend, int y0 = 1000) {
    int measured = y0, drawn = y0;
    legend(Measuring(), measured);
    legend(Legends, drawn);
    return {measured, drawn};
  }
  // A legend operation at x = 0.
  std::pair<int, int> BothPasses(void (*legend)(const TDrawLegends&, int, int&), int y0 = 1000) {
    return BothPasses([legend](const TDrawLegends& l, int& y) { legend(l, 0, y); }, y0);
  }

  TLogViewerSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TZrDrawIF> Facade;
  TDrawLegends Legends;
};
