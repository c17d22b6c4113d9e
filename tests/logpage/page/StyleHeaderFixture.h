#pragma once
// A column header style drawing on a recorder, as its DrawHeader sets it up (the column's font
// size pushed, font 3), the column and call texts every header test compares, and a whole
// sample page of a log type replayed into a picture and exported as DXF.
#include "Boringlogdata.h"
#include "Drawcolumnframe.h"
#include "Drawcolumnheader.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

template <class THeader>
struct TStyleFixture {
  // The band height of the style and page width; a log of logLength below it.
  TStyleFixture(int logType, int language, int pageWidth, int headerHeight,
                const TBoringLogData* doc = nullptr, int logLength = 20000, int englishStyle = 0) {
    auto back = std::make_unique<TZrDrawRecorder>();
    Recorder = back.get();
    Draw = std::make_unique<TZrDrawIF>(std::move(back), 1);
    Setting.log_type = logType;
    Setting.output_lang = language;
    Setting.page_width = pageWidth;
    Setting.english_style = englishStyle;
    SetEnglishStyle(englishStyle);
    SetOutputLanguage(language);
    Header = std::make_unique<THeader>(nullptr, Draw.get(), Setting, headerHeight, logLength,
                                       doc, &Lines);
    Header->PushFontSize(pageWidth == pwA4 ? 8 : 10);
    Draw->SetStandardFont(3);
    Header->Setup();
    Recorder->Clear();
  }
  ~TStyleFixture() {
    SetEnglishStyle(0);
    SetOutputLanguage(olJapanese);
  }
  // One column as the walk draws it: title and unit prepared, then the style's dispatcher.
  void DrawColumn(const TColumnSetting& column) {
    Header->PrepareColumn(column);
    Header->DrawColumnHeader(column, Setting);
  }
  QStringList Calls(const QStringList& only = {}) const { return Recorder->CallTexts(only); }
  QStringList Texts() const { return Calls({QStringLiteral("DrawString"), QStringLiteral("DrawStringFit")}); }
  // The font selected last; 3, the one the fixture starts on, when none was.
  int LastFont() const {
    int font = 3;
    for (const TZrDrawCall& c : Recorder->Calls())
      if (c.Name == u"SetStandardFont") font = c.Args[0];
    return font;
  }
  TLogViewerSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TZrDrawIF> Draw;
  std::vector<TColumnLine> Lines;
  std::unique_ptr<THeader> Header;
};

inline TColumnSetting StyleColumn(int type, int x = 0, int width = 1000) {
  TColumnSetting c;
  c.column_type = type;
  c.show = true;
  c.x0 = x;
  c.width = width;
  return c;
}

inline QString Str(int x, int y, int align, const QString& text) {
  return QStringLiteral("DrawString(%1,%2,%3,\"%4\")").arg(x).arg(y).arg(align).arg(text);
}
inline QString Fit(int x, int y, int w, int align, const QString& text) {
  return QStringLiteral("DrawStringFit(%1,%2,%3,%4,\"%5\")").arg(x).arg(y).arg(w).arg(align).arg(text);
}
// A recorded text call with the height of a unit mark that stands in a bracket's blank left
// out ("DrawStringFit(200,*,400,18,\"cm\")"): the header finds those blanks where the face lays
// the bracket out, so the lists compare whatever the face; the page ink tests check that the
// marks keep clear of their brackets.
inline QString WithoutUnitMarkHeight(QString call) {
  static const QStringList marks{QStringLiteral("cm"),  QStringLiteral("時"),  QStringLiteral("h"),
                                 QStringLiteral("mm"),  QStringLiteral("MPa"), QStringLiteral("kPa"),
                                 QStringLiteral("kN"),  QStringLiteral("㎡"),  QStringLiteral("kgf"),
                                 QStringLiteral("c㎡"), QStringLiteral("rpm"), QStringLiteral("L"),
                                 QStringLiteral("分"),  QStringLiteral("min")};
  for (const QString& mark : marks)
    if (call.startsWith(QStringLiteral("DrawStringFit(")) && call.endsWith(QStringLiteral(",18,\"") + mark + u'"' + u')')) {
      const qsizetype first = call.indexOf(u',');
      const qsizetype second = call.indexOf(u',', first + 1);
      call.replace(first + 1, second - first - 1, QStringLiteral("*"));
      break;
    }
  return call;
}
inline QStringList WithoutUnitMarkHeights(QStringList calls) {
  for (QString& c : calls) c = WithoutUnitMarkHeight(c);
  return calls;
}

// The font heights SetFontSizePt gives for the sizes, in order, as recorded calls.
QStringList FontHeights(const QList<double>& points);

// A page of the log type on the 297 mm page for a sample borehole, drawn through the metafile
// back end and replayed into a picture at 1/20 (kept under ZR_DRAWING_DUMP as pngName), then
// drawn again through the DXF back end and checked by ezdxf's audit when python3 with ezdxf
// is there.
struct TSamplePage {
  QImage Picture;
  int LogLeft = 0;
  int HeaderTop = 0;
  int HeaderHeight = 0;
  int LogTop = 0;
  QString DxfAudit;  // "" when passed or skipped, else what went wrong
  bool DxfChecked = false;
};
TSamplePage DrawSamplePage(int logType, const QString& sample, const QString& pngName);
