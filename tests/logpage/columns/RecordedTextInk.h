#pragma once
// Texts of a recorded drawing as a reader sees them: each recorded text drawn again alone on a
// screen bitmap (one pixel per 0.01 mm) with the font state in force at it, and its ink box
// taken in page units. A recorder that answers the width ratio as the screen does, so that
// texts condensed by a measured ratio are recorded condensed.
#include "ZrDrawDisp.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"

#include <cstring>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>


inline bool IsTextCall(const TZrDrawCall& c) {
  return c.Name == u"DrawString" || c.Name == u"DrawStringFit" || c.Name == u"DrawStringBox";
}

inline bool IsFontCall(const TZrDrawCall& c) {
  return c.Name == u"SetStandardFont" || c.Name == u"SetFontHeight" || c.Name == u"SetFontWidthRatio" ||
         c.Name == u"SetFontAngle" || c.Name == u"SetFontName" || c.Name == u"SetFontStyle";
}

// The font state of a recording up to some call: the last call of each font operation, in the
// order of those last calls (each operation sets the same font fields whatever came before,
// so replaying these gives the state that replaying every call gives).
class TRecordedFontState {
 public:
  void Take(const TZrDrawCall& c) {
    if (!IsFontCall(c)) return;
    FCalls.erase(std::remove_if(FCalls.begin(), FCalls.end(), [&c](const TZrDrawCall& o) { return o.Name == c.Name; }),
                 FCalls.end());
    FCalls.push_back(c);
  }
  void ApplyTo(TZrDrawIF& draw) const {
    for (const TZrDrawCall& c : FCalls) {
      if (c.Name == u"SetStandardFont") draw.SetStandardFont(c.Args[0]);
      else if (c.Name == u"SetFontHeight") draw.SetFontHeight(c.Args[0]);
      else if (c.Name == u"SetFontWidthRatio") draw.SetFontWidthRatio(c.Args[0]);
      else if (c.Name == u"SetFontAngle") draw.SetFontAngle(c.Args[0]);
      else if (c.Name == u"SetFontName") draw.BackEnd()->SetFontName(c.Text);
      else if (c.Name == u"SetFontStyle") draw.BackEnd()->SetFontStyle(c.Args[0], c.Args[1], c.Args[2]);
    }
  }
  // The state as one text, to tell equal states apart.
  QString Key() const {
    QString key;
    for (const TZrDrawCall& c : FCalls) key += c.ToString() + u'|';
    return key;
  }
  int StandardFont() const { return Last(u"SetStandardFont", 1); }
  int Height() const { return Last(u"SetFontHeight", 266); }
  // Whether texts run downwards (the vertical faces or a quarter-turned font).
  bool Vertical() const {
    for (auto it = FCalls.rbegin(); it != FCalls.rend(); ++it) {
      if (it->Name == u"SetStandardFont" && (it->Args[0] == 3 || it->Args[0] == 4)) return true;
      if (it->Name == u"SetStandardFont" && (it->Args[0] == 1 || it->Args[0] == 2)) return false;
      if (it->Name == u"SetFontName") return it->Text.startsWith(u'@');
      if (it->Name == u"SetFontAngle") return it->Args[0] == 900 || it->Args[0] == 2700;
    }
    return false;
  }

 private:
  int Last(const char16_t* name, int fallback) const {
    for (auto it = FCalls.rbegin(); it != FCalls.rend(); ++it)
      if (it->Name == name) return it->Args[0];
    return fallback;
  }
  std::vector<TZrDrawCall> FCalls;
};

struct TTextInk {
  QString Text;
  QPoint At;  // the recorded reference point (page units)
  QRect Ink;  // the ink box in page units, empty when nothing was inked
  int Font = 1;      // the standard font in force (1 horizontal Mincho, 3 vertical, ...)
  int Height = 0;    // the font height in force (0.01 mm)
  QString Call;      // the recorded call, for messages
  TRecordedFontState State;  // the font state it was drawn with
  TZrDrawCall Source;        // the recorded call
};

// Draws the text call alone with the font state on a screen bitmap around the text's point,
// large enough for the whole text whatever its align code, and gives its ink box.
inline TTextInk InkOf(const TRecordedFontState& font, const TZrDrawCall& t) {
  const int x = t.Args[0], y = t.Args[1];
  const int h = std::max(100, font.Height());
  const int along = std::min(30000, static_cast<int>(t.Text.size()) * h * 6 / 5 + h);
  const int across = 2 * h + 200;
  const bool vertical = font.Vertical();
  const int halfX = vertical ? across : along, halfY = vertical ? along : across;
  TZrDrawIF draw;
  draw.SetType(0);
  draw.SetPageSize(2 * halfX, 2 * halfY);
  draw.BeginDraw();
  font.ApplyTo(draw);
  draw.SetFontColor(0);
  draw.SetOrigin(halfX - x, halfY - y);
  if (t.Name == u"DrawString") draw.DrawString(x, y, t.Args[2], t.Text);
  else if (t.Name == u"DrawStringFit") draw.DrawStringFit(x, y, t.Args[2], t.Args[3], t.Text);
  else draw.DrawStringBox(x, y, t.Args[2], t.Args[3], t.Text);
  draw.EndDraw();
  const QImage& image = static_cast<TZrDrawDisp*>(draw.BackEnd())->Bitmap();
  const int width = image.width(), height = image.height(), bytes = image.depth() / 8;
  int left = width, top = height, right = -1, bottom = -1;
  const auto inked = [bytes](const uchar* row, int xx) {
    const uchar* p = row + bytes * xx;
    return p[0] + p[1] + p[2] < 3 * 160;
  };
  // Most rows are blank paper: a row all of 0xff bytes holds no ink and is passed whole; in
  // the others only the ink outside the box found so far can widen it.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * bytes;
  const std::vector<uchar> blank(rowBytes, 0xff);
  for (int yy = 0; yy < height; ++yy) {
    const uchar* row = image.constScanLine(yy);
    if (std::memcmp(row, blank.data(), rowBytes) == 0) continue;
    int first = 0;
    while (first < width && first < left && !inked(row, first)) ++first;
    if (first == width) continue;
    bool any = first < left || inked(row, first);
    left = std::min(left, first);
    int last = width - 1;
    while (last > right && !inked(row, last)) --last;
    if (last > right) {
      right = last;
      any = true;
    }
    if (!any)
      for (int xx = left; xx <= right && !any; ++xx) any = inked(row, xx);
    if (any) {
      top = std::min(top, yy);
      bottom = std::max(bottom, yy);
    }
  }
  TTextInk ink{t.Text, QPoint(x, y), {}, font.StandardFont(), font.Height(), t.ToString(), font, t};
  if (right >= 0) ink.Ink = QRect(QPoint(left, top), QPoint(right, bottom)).translated(x - halfX, y - halfY);
  return ink;
}

// The ink of every text among the first `count` calls of the recorder (all when negative), in
// call order. A text drawn again with the same font, operation and arguments but at another
// point (on this page or an earlier one) is inked once and moved.
inline std::vector<TTextInk> TextInks(const TZrDrawRecorder& recorder, qsizetype count = -1) {
  std::vector<TTextInk> inks;
  TRecordedFontState font;
  // Inking is pure (the same font state, operation and arguments ink the same glyphs), so
  // one memo serves every page a test draws.
  static QHash<QString, TTextInk> drawn;
  const QList<TZrDrawCall>& calls = recorder.Calls();
  if (count < 0 || count > calls.size()) count = calls.size();
  for (qsizetype i = 0; i < count; ++i) {
    const TZrDrawCall& c = calls[i];
    if (!IsTextCall(c)) {
      font.Take(c);
      continue;
    }
    QString key = font.Key() + c.Name;
    for (qsizetype a = 2; a < c.Args.size(); ++a) key += u',' + QString::number(c.Args[a]);
    key += u'|' + c.Text;
    const QPoint at(c.Args[0], c.Args[1]);
    auto it = drawn.constFind(key);
    if (it == drawn.constEnd()) {
      TTextInk ink = InkOf(font, c);
      drawn.insert(key, ink);
      inks.push_back(ink);
    } else {
      TTextInk ink = *it;
      if (!ink.Ink.isEmpty()) ink.Ink.translate(at - ink.At);
      ink.At = at;
      ink.Call = c.ToString();
      ink.Source = c;
      inks.push_back(ink);
    }
  }
  return inks;
}

// The text drawn alone on a screen bitmap of the page's region (0.01 mm a pixel).
inline QImage TextPicture(const TTextInk& t, const QRect& region) {
  TZrDrawIF draw;
  draw.SetType(0);
  draw.SetPageSize(region.width(), region.height());
  draw.BeginDraw();
  t.State.ApplyTo(draw);
  draw.SetFontColor(0);
  draw.SetOrigin(-region.left(), -region.top());
  const TZrDrawCall& c = t.Source;
  if (c.Name == u"DrawString") draw.DrawString(c.Args[0], c.Args[1], c.Args[2], c.Text);
  else if (c.Name == u"DrawStringFit") draw.DrawStringFit(c.Args[0], c.Args[1], c.Args[2], c.Args[3], c.Text);
  else draw.DrawStringBox(c.Args[0], c.Args[1], c.Args[2], c.Args[3], c.Text);
  draw.EndDraw();
  return static_cast<TZrDrawDisp*>(draw.BackEnd())->Bitmap().copy();
}

// The number of pixels both texts ink (each drawn alone): 0 when their glyphs stay apart even
// where their ink boxes meet.
inline int SharedInk(const TTextInk& a, const TTextInk& b) {
  const QRect both = a.Ink.intersected(b.Ink);
  if (both.isEmpty()) return 0;
  const QImage pa = TextPicture(a, both), pb = TextPicture(b, both);
  const int bytes = pa.depth() / 8;
  int shared = 0;
  for (int y = 0; y < pa.height(); ++y) {
    const uchar *ra = pa.constScanLine(y), *rb = pb.constScanLine(y);
    for (int x = 0; x < pa.width(); ++x) {
      const uchar *p = ra + bytes * x, *q = rb + bytes * x;
      shared += p[0] + p[1] + p[2] < 3 * 160 && q[0] + q[1] + q[2] < 3 * 160;
    }
  }
  return shared;
}

// A recorder that answers CalcTextWidthRatio as the screen back end does with the font state
// recorded so far.
class TMeasuringRecorder : public TZrDrawRecorder {
 public:
  TMeasuringRecorder() {
    FScreen.SetType(0);
    FScreen.SetPageSize(100, 100);
    FScreen.BeginDraw();
  }
  ~TMeasuringRecorder() override { FScreen.EndDraw(); }
  int CalcTextWidthRatio(int width, QString text) override {
    TZrDrawRecorder::CalcTextWidthRatio(width, text);
    return FScreen.CalcTextWidthRatio(width, text);
  }
  void SetStandardFont(int number) override {
    TZrDrawRecorder::SetStandardFont(number);
    FScreen.SetStandardFont(number);
  }
  void SetFontHeight(int height) override {
    TZrDrawRecorder::SetFontHeight(height);
    FScreen.SetFontHeight(height);
  }
  void SetFontWidthRatio(int ratio) override {
    TZrDrawRecorder::SetFontWidthRatio(ratio);
    FScreen.SetFontWidthRatio(ratio);
  }

 private:
  TZrDrawIF FScreen;
};

inline std::string Describe(const TTextInk& t) {
  return QStringLiteral("%1 ink %2..%3 x %4..%5")
      .arg(t.Call)
      .arg(t.Ink.left())
      .arg(t.Ink.right())
      .arg(t.Ink.top())
      .arg(t.Ink.bottom())
      .toStdString();
}
