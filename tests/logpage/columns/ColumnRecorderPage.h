#pragma once
// Page drawers on the recorder for the column tests. TRecorderLog: a setting the test lays out
// and a drawer on a recorder, its log area at the page origin, 277 mm wide. TColumnRecorderPage:
// one column on the 297 mm page at 1:100 (or the given scale), the log bottom at 20 m (y 20000
// at 1:100), all other columns hidden.
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Logviewersettingdata.h"
#include "ZrDrawRecorder.h"

#include <QStringList>

#include <memory>
#include <string>

inline TDepth Metres(double metres) { return TDepth(metres); }

struct TRecorderLog {
  // The drawer on back (a new recorder when none) for Setting as laid out by then; the log
  // bottom at the given depth and page y.
  void OpenLog(TDepth bottom = Metres(20), int bottomY = 20000, std::unique_ptr<TZrDrawRecorder> back = nullptr) {
    if (!back) back = std::make_unique<TZrDrawRecorder>();
    Recorder = back.get();
    Log = std::make_unique<TDrawLog>(std::move(back), 1);
    Log->SetSetting(&Setting, nullptr);
    Log->LogLeft = Log->LogTop = 0;
    Log->LogWidth = 27700;
    Log->LogBottomY = bottomY;
    Log->BottomDepth = bottom;
  }
  QStringList Calls(const QStringList& only = {}) const { return Recorder->CallTexts(only); }
  TLogViewerSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawLog> Log;
};

struct TColumnRecorderPage : TRecorderLog {
  explicit TColumnRecorderPage(int kind, int width = 1000, int scale = 100,
                               std::unique_ptr<TZrDrawRecorder> back = nullptr) {
    Setting.page_width = pwA3;
    Setting.log_type = ltRock2015;
    for (TColumnSetting& c : Setting.columns) c.show = false;
    Column = Setting.FindColumn(kind);
    Column->show = true;
    Column->x0 = 0;
    Column->width = width;
    OpenLog(Metres(20), 20000, std::move(back));
    Log->Scale = scale;
    Log->LogBottomY = Log->DepthToY(Log->BottomDepth, false);
    Log->DataBottomY = Log->LogBottomY;
    Recorder->Clear();
  }
  // The calls of the named operations after the first call that starts with from, up to the
  // first call after it that starts with to (the whole rest without to).
  QStringList CallsBetween(const QString& from, const QString& to, const QStringList& only) const {
    const QStringList all = Recorder->CallTexts();
    QStringList out;
    qsizetype i = 0;
    while (i < all.size() && !all[i].startsWith(from)) ++i;
    for (++i; i < all.size() && (to.isEmpty() || !all[i].startsWith(to)); ++i)
      for (const QString& name : only)
        if (all[i].startsWith(name + u'(')) out << all[i];
    return out;
  }
  TColumnSetting* Column = nullptr;
};

// A call list as one text, one call a line, for readable failures.
inline std::string CallLines(const QStringList& calls) { return calls.join(u'\n').toStdString(); }
