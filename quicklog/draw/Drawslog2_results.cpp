// The result graphs of the simplified log: the Lugeon column, the scale frame of the stacked
// graph positions, the N-value, RQD and PS logging graphs and the permeability graph on its
// logarithmic scale.
#include "Drawslog2.h"

#include "Boringlogdata.h"
#include "Simpleboringlogsettingdata.h"
#include "Slogdrawif.h"

#include <cmath>
#include <cstdlib>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int kAlignCentre = 18;
constexpr int kAlignCentreBottom = 34;
constexpr int kAlignLeftMiddle = 17;
constexpr int kAlignRightMiddle = 20;
constexpr std::int32_t kNoSection = -100000;  // -1 m: no previous section
constexpr std::int32_t kMetre = 100000;
constexpr TColor kGrey = 0x808080;

// Truncation towards zero, held within 32 bits (an out-of-range conversion is undefined).
std::int32_t Trunc(double v) {
  if (std::isnan(v)) return 0;
  if (!(v > -2147483648.0)) return std::numeric_limits<std::int32_t>::min();
  if (!(v < 2147483647.0)) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}

bool IsSet(const TDepth& d) { return !d.IsNoValue(); }

TDepth Middle(const TDepth& upper, const TDepth& lower) {
  return TDepth(static_cast<std::int32_t>((static_cast<std::int64_t>(upper.GetValue()) + lower.GetValue()) / 2));
}

TDepth Less(const TDepth& a, const TDepth& b) {
  return TDepth(static_cast<std::int32_t>(static_cast<std::int64_t>(a.GetValue()) - b.GetValue()));
}

// A Lugeon value in hundredths, whatever places it was stored with.
std::int32_t LugeonRaw(const TFixFloat& value) {
  if (value.GetPlaces() == 2) return value.GetValue();
  return Trunc(std::llround(value.GetDouble() * 100.0));
}

// The N-value graph shares the graph's position with a scale of 60.
bool NValueAt60In(const TSimpleBoringLogSettingData& s, std::int32_t group) {
  return s.n_value.show && s.n_value.max_n == 60 && s.n_value.group == group;
}
}  // namespace

// --- Lugeon ---

QString TDrawSBorLog::LugeonValueText(const TLugeon& test) const {
  if (test.LugeonValue.IsNoValue()) return QString();
  const std::int32_t raw = LugeonRaw(test.LugeonValue);
  const bool converted = test.LugeonValueClass == 2;
  if (converted && raw > 4999) return u"(50<)"_s;
  QString text;
  if (raw <= 100) {
    text = TFixFloat(2, raw).FormatDecimals(2);
  } else {
    // Two significant digits, half up, on the raw value (2 decimals).
    std::int64_t power = 1000;
    while (power < raw) power *= 10;
    const std::int64_t unit = power / 100;
    const std::int64_t rounded = (raw + unit / 2) / unit * unit;
    if (rounded >= 1000)
      text = QString::number(rounded / 100);
    else
      text = QString::number(rounded / 100) + u'.' + QString::number(rounded / 10 % 10);
  }
  return converted ? u'(' + text + u')' : text;
}

QString TDrawSBorLog::LimitPressureText(const TLugeon& test) const {
  if (test.CriticalPressure.IsNoValue()) return u"-"_s;
  return u"(("_s + test.CriticalPressure.GetText() + u"))"_s;
}

void TDrawSBorLog::DrawLugeon(const TBoringLogData& doc, bool) {
  const TLugeonSetting& b = FSetting->lugeon;
  if (!b.show) return;
  TSLogDrawIF& f = *FSurface;
  const std::int32_t d = Direction;
  const std::int32_t w = d * b.width;
  // Frame and captions.
  int originX = 0;
  f.GetOriginX(originX);
  f.SetOriginX(originX + b.x0);
  const std::int32_t fit = Trunc(b.width * 0.6);
  f.SetFontHeight(GraphTitleHeight);
  f.SetFontWidthRatio(75);
  f.DrawStringFit(w / 2, -600, fit, kAlignCentreBottom, u"ルジオン"_s);
  f.SetFontHeight(Trunc(GraphTitleHeight * 0.8));
  f.DrawStringFit(w / 2, -350, fit, kAlignCentreBottom, u"(換算ルジオン値)"_s);
  f.DrawStringFit(w / 2, -100, fit, kAlignCentreBottom, u"((限界圧力))"_s);
  f.SetFontHeight(GraphTextHeight);
  f.SetFontWidthRatio(50);
  const std::int32_t t = GraphTextHeight / 2;
  const auto& tests = doc.DataLists.Lugeons;
  auto drawable = [](const TLugeon& l) { return !l.LugeonValue.IsNoValue() && IsSet(l.UpperDepth) && IsSet(l.Depth); };
  TDepth prevTop(kNoSection);
  TDepth prevBottom(kNoSection);
  bool previous = false;

  if (b.fixed_width) {
    auto close = [&] {
      f.MoveTo(w, prevTop);
      f.LineTo(w, prevBottom);
      f.LineTo(0, prevBottom);
    };
    for (const TLugeon& l : tests) {
      if (!drawable(l)) continue;
      if (previous) close();
      if (prevBottom != l.UpperDepth) {
        f.MoveTo(0, l.UpperDepth);
        f.LineTo(w, l.UpperDepth);
      }
      prevTop = l.UpperDepth;
      prevBottom = l.Depth;
      previous = true;
    }
    if (previous) close();
    for (const TLugeon& l : tests) {
      if (!drawable(l)) continue;
      const std::int32_t y = DepthToPaper(Middle(l.UpperDepth, l.Depth));
      f.DrawStringFit(w / 2, y - t, b.width, kAlignCentre, LugeonValueText(l));
      f.DrawStringFit(w / 2, y + t, b.width, kAlignCentre, LimitPressureText(l));
    }
  } else {
    // The shortest bar, on the bar's side of the column.
    std::int32_t shortest = 0;
    if (b.minimam_width) shortest = b.width > 999 ? 200 : b.width / 5;
    const std::int32_t A = d * shortest;
    std::int32_t fullRaw = 1;  // 0.01
    for (const TLugeon& l : tests)
      if (!l.LugeonValue.IsNoValue() && LugeonRaw(l.LugeonValue) > fullRaw) fullRaw = LugeonRaw(l.LugeonValue);
    const double F = static_cast<double>(b.width - shortest) * d / (fullRaw / 100.0);
    auto barEnd = [&](const TLugeon& l) { return A + l.LugeonValue.GetDouble() * F; };
    std::int32_t I = 0;
    for (const TLugeon& l : tests) {
      if (!drawable(l)) continue;
      const std::int32_t K = Trunc(barEnd(l));
      if (previous && prevBottom == l.UpperDepth) {
        // Touching sections: only the longer edge at the common depth.
        if (std::abs(static_cast<std::int64_t>(I)) >= std::abs(static_cast<std::int64_t>(K))) {
          f.MoveTo(I, prevBottom);
          f.LineTo(0, prevBottom);
          f.MoveTo(K, l.UpperDepth);
        } else {
          f.MoveTo(0, l.UpperDepth);
          f.LineTo(K, l.UpperDepth);
        }
      } else {
        if (previous) {
          f.MoveTo(I, prevBottom);
          f.LineTo(0, prevBottom);
        }
        f.MoveTo(0, l.UpperDepth);
        f.LineTo(K, l.UpperDepth);
      }
      f.LineTo(K, l.Depth);
      I = K;
      prevTop = l.UpperDepth;
      prevBottom = l.Depth;
      previous = true;
    }
    if (previous) {
      f.MoveTo(I, prevTop);
      f.LineTo(I, prevBottom);
      f.LineTo(0, prevBottom);
    }
    for (const TLugeon& l : tests) {
      if (!drawable(l)) continue;
      const std::int32_t x = Trunc(0.5 * barEnd(l));
      const std::int32_t y = DepthToPaper(Middle(l.UpperDepth, l.Depth));
      f.DrawString(x, y - t, kAlignCentre, LugeonValueText(l));
      f.DrawString(x, y + t, kAlignCentre, LimitPressureText(l));
    }
  }
  f.SetFontWidthRatio(100);
  f.SetOriginX(originX);
  XCursor = b.x0 + originX + w;
}

// --- the frame of the stacked graphs and the N-value graph ---

void TDrawSBorLog::DrawResultGrid(bool) {
  const TSimpleBoringLogSettingData& s = *FSetting;
  TSLogDrawIF& f = *FSurface;
  const TBasicSLogGroupSetting* const graphs[3] = {&s.n_value, &s.rqd, &s.ps_wave};
  const std::int32_t w = Direction * s.n_value.width;
  for (std::int32_t position = 0; position < 3; ++position) {
    const TBasicSLogGroupSetting* at = nullptr;
    for (const TBasicSLogGroupSetting* g : graphs)
      if (g->show && g->group == position) {
        at = g;
        break;
      }
    if (!at) continue;
    const std::int32_t x = at->x0;
    const std::int32_t divisions = NValueAt60In(s, position) ? 6 : 5;
    if (BottomY >= 0) {
      const std::int32_t step = w / divisions;
      for (std::int32_t j = 0; j <= divisions; ++j) f.VLine(x + step * j, TDepth(0), BottomDepth);
      f.HLine(x, BottomDepth, w);
    }
    f.HLine(x, TDepth(0), w);
  }
}

void TDrawSBorLog::DrawNValueGraph(const TBoringLogData& doc, bool rightArrangement) {
  const TSimpleBoringLogSettingData& s = *FSetting;
  const TSPTSetting& b = s.n_value;
  if (!b.show) return;
  SPTGraph.Setup(FSurface.get(), s.scale, CodeVersion >= 400, GraphTextHeight, b.ShowText, b.max_n,
                 b.graph_setting);
  SPTGraph.Draw(doc.DataLists.SPTs, doc.DataLists.SPTDetails, b.x0, b.width, rightArrangement, b.caption_y0,
                GraphTitleHeight, GraphGaugeHeight);
  int originX = 0;
  FSurface->GetOriginX(originX);
  XCursor = b.x0 + originX + Direction * b.width;
}

// --- RQD ---

void TDrawSBorLog::DrawRQD(const TBoringLogData& doc, bool rightArrangement) {
  const TSimpleBoringLogSettingData& s = *FSetting;
  const TRQDSetting& b = s.rqd;
  if (!b.show) return;
  TSLogDrawIF& f = *FSurface;
  int originX = 0;
  f.GetOriginX(originX);
  f.SetOriginX(originX + b.x0);
  f.SetFontHeight(GraphTextHeight);
  // 100 % at N = 50 when the N-value graph of 60 shares the position.
  const std::int32_t L = NValueAt60In(s, b.group) ? Trunc(b.width * 50 / 60.0) : b.width;
  const std::int32_t w = Direction * L;
  const double p = w / 100.0;
  const std::int32_t cap = b.caption_y0;
  static constexpr int kMarks[] = {0, 20, 40, 60, 80, 100};
  if (cap != 0) {
    for (const int v : kMarks) {
      f.MoveTo(Trunc(p * v), cap);
      f.LineTo(Trunc(p * v), cap + 100);
    }
    f.HLine(0, cap, w);
  }
  const int nearAlign = rightArrangement ? kAlignLeftMiddle : kAlignRightMiddle;
  const int farAlign = rightArrangement ? kAlignRightMiddle : kAlignLeftMiddle;
  f.SetFontHeight(GraphGaugeHeight);
  f.SetFontWidthRatio(50);
  for (const int v : kMarks) f.DrawString(Trunc(p * v), cap, kAlignCentreBottom, QString::number(v));
  f.SetLineColor(static_cast<TColor>(b.color));
  f.SetFontColor(static_cast<TColor>(b.color));
  f.SetFontHeight(GraphTitleHeight);
  f.SetFontWidthRatio(75);
  f.DrawString(w / 2, cap - GraphTextHeight - 100, kAlignCentreBottom, u"RQD (%)"_s);
  const std::int32_t x1 = Trunc(GraphTextHeight * 2.5 + w / 2);
  const std::int32_t y1 = Trunc(GraphTextHeight * -1.6 + cap - 100);
  f.MoveTo(x1, y1 - 80);
  f.LineTo(x1 + 200, y1 - 80);
  f.LineTo(x1 + 200, y1 + 80);
  f.LineTo(x1, y1 + 80);
  f.SetFontHeight(GraphTextHeight);

  std::vector<TDepthIntObject> rqds;
  doc.DataLists.GetRQDs(rqds, true);
  TDepth d0(0);
  std::int32_t vp = 0;
  for (const TDepthIntObject& r : rqds) {
    if (r.Value == kNoValueInt) {
      d0 = r.Depth;
      vp = 0;
      continue;
    }
    const TDepth& depth = r.Depth;
    const std::int32_t v = r.Value;
    const bool long_run = static_cast<std::int64_t>(depth.GetValue()) - d0.GetValue() > kMetre;
    const TDepth top = long_run ? TDepth(depth.GetValue() - kMetre) : d0;
    f.MoveTo(Trunc(p * vp), d0);
    if (top != d0) {
      f.LineTo(0, d0);
      f.MoveTo(0, top);
      f.LineTo(Trunc(p * v), top);
    } else if (v != vp) {
      f.LineTo(Trunc(p * v), d0);
    }
    f.LineTo(Trunc(p * v), depth);
    if (b.show_text) {
      const TDepth middle = Middle(top, depth);
      if (v < 81)
        f.DrawString(Trunc(p * (v + 5)), middle, nearAlign, QString::number(v));
      else
        f.DrawString(Trunc(p * (v - 5)), middle, farAlign, QString::number(v));
    }
    d0 = depth;
    vp = v;
  }
  f.MoveTo(Trunc(p * vp), d0);
  f.LineTo(0, d0);
  f.SetFontWidthRatio(100);
  f.SetLineColor(0);
  f.SetFontColor(0);
  f.SetOriginX(originX);
  XCursor = b.x0 + originX + Direction * b.width;
}

// --- PS logging ---

void TDrawSBorLog::DrawVelocitySteps(const std::vector<TPSWave>& sections, std::int32_t xOffset,
                                     std::int32_t minimum, double lengthPerMs) {
  TSLogDrawIF& f = *FSurface;
  TDepth prevBottom(0);
  std::int64_t vp = 0;
  f.MoveTo(xOffset, TDepth(0));
  for (const TPSWave& sec : sections) {
    if (!IsSet(sec.UpperDepth) || !IsSet(sec.Depth) || sec.Velocity == kNoValueInt) continue;
    const std::int64_t v = static_cast<std::int64_t>(sec.Velocity) - minimum;
    const std::int32_t x = Trunc(lengthPerMs * static_cast<double>(v) + xOffset);
    if (sec.UpperDepth != prevBottom) {
      f.MoveTo(x, sec.UpperDepth);
    } else if (v != vp) {
      f.MoveTo(Trunc(xOffset + lengthPerMs * static_cast<double>(vp)), prevBottom);
      f.LineTo(x, sec.UpperDepth);
    }
    f.LineTo(x, sec.Depth);
    prevBottom = sec.Depth;
    vp = v;
  }
}

void TDrawSBorLog::DrawPSWave(const TBoringLogData& doc, bool) {
  const TSimpleBoringLogSettingData& s = *FSetting;
  const TPSWaveSetting& b = s.ps_wave;
  if (!b.show) return;
  TSLogDrawIF& f = *FSurface;
  int originX = 0;
  f.GetOriginX(originX);
  f.SetOriginX(originX + b.x0);
  f.SetFontHeight(GraphTextHeight);
  const std::int32_t d = Direction;
  const std::int32_t divisions = NValueAt60In(s, b.group) ? 6 : 5;
  const double division = static_cast<double>(d) * b.width / divisions;
  // A setting file may hold an empty velocity range (the panel refuses one): no steps then.
  const std::int64_t range = static_cast<std::int64_t>(b.max_value) - b.min_value;
  const double perMs = range != 0 ? static_cast<double>(d) * b.width / static_cast<double>(range) : 0.0;
  const std::int32_t cap = b.caption_y0;
  if (cap != 0) {
    for (std::int32_t k = 0; k <= divisions; ++k) {
      f.MoveTo(Trunc(k * division), cap);
      f.LineTo(Trunc(k * division), cap + 100);
    }
    f.HLine(0, cap, d * b.width);
  }
  f.SetFontHeight(GraphGaugeHeight);
  f.SetFontWidthRatio(50);
  f.DrawString(0, cap, kAlignCentreBottom, QString::number(b.min_value));
  f.DrawString(d * b.width, cap, kAlignCentreBottom, QString::number(b.max_value));
  f.SetFontHeight(GraphTitleHeight);
  f.SetFontWidthRatio(75);
  const std::int32_t y = cap - GraphTextHeight;
  const std::int32_t cx = d * b.width / 2;
  auto legend = [&](std::int32_t titleY) {
    const std::int32_t x1 = Trunc(GraphTextHeight * 2.8 + cx);
    const std::int32_t y1 = Trunc(GraphTextHeight * -0.2 + titleY - 100);
    f.MoveTo(x1, y1 - 80);
    f.LineTo(x1 + 100, y1 - 80);
    f.LineTo(x1 + 100, y1 + 80);
    f.LineTo(x1 + 200, y1 + 80);
  };
  if (b.show_s_wave) {
    f.SetLineColor(static_cast<TColor>(b.s_color));
    f.SetFontColor(static_cast<TColor>(b.s_color));
    f.DrawString(cx, y - 100, kAlignCentreBottom, u"S波(m/sec)"_s);
    legend(y - 100);
  }
  if (b.show_p_wave) {
    f.SetLineColor(static_cast<TColor>(b.p_color));
    f.SetFontColor(static_cast<TColor>(b.p_color));
    const std::int32_t titleY = y - 200 - GraphTextHeight;
    f.DrawString(cx, titleY, kAlignCentreBottom, u"P波(m/sec)"_s);
    legend(titleY);
  }
  f.SetFontHeight(GraphTextHeight);
  if (range != 0) {
    if (b.show_p_wave) {
      f.SetLineColor(static_cast<TColor>(b.p_color));
      f.SetFontColor(static_cast<TColor>(b.p_color));
      DrawVelocitySteps(doc.DataLists.PWaves, 0, b.min_value, perMs);
    }
    if (b.show_s_wave) {
      f.SetLineColor(static_cast<TColor>(b.s_color));
      f.SetFontColor(static_cast<TColor>(b.s_color));
      DrawVelocitySteps(doc.DataLists.SWaves, 0, b.min_value, perMs);
    }
  }
  f.SetFontWidthRatio(100);
  f.SetLineColor(0);
  f.SetFontColor(0);
  f.SetOriginX(originX);
  XCursor = b.x0 + originX + d * b.width;
}

// --- permeability ---

void TDrawSBorLog::DrawPermeability(const TBoringLogData& doc, bool rightArrangement) {
  const TSimpleBoringLogSettingData& s = *FSetting;
  const TPermeabilitySetting& b = s.permeability;
  if (!b.show) return;
  TSLogDrawIF& f = *FSurface;
  int originX = 0;
  f.GetOriginX(originX);
  f.SetOriginX(originX + b.x0);
  const std::int32_t d = Direction;
  const std::int32_t h = d * b.width;
  const bool cm = b.permeability_unit == puCm || (b.permeability_unit == puDefault && CodeVersion < 400);
  const QString title = cm ? u"透水係数(cm/sec)"_s : u"透水係数(m/sec)"_s;
  const std::int32_t offset = cm ? 2 : 0;
  // A setting file may hold min_exp equal to max_exp (the panel refuses it): frame and
  // captions only then.
  const std::int64_t n = static_cast<std::int64_t>(b.max_exp) - b.min_exp;
  const double q = n != 0 ? static_cast<double>(d) * b.width / static_cast<double>(n) : 0.0;
  if (BottomY >= 0) {
    for (std::int64_t i = 0; i < n; ++i) {
      const std::int32_t xi = Trunc(q * static_cast<double>(i));
      f.SetLineColor(kGrey);
      for (int k = 2; k <= 9; ++k) f.VLine(Trunc(q * std::log10(k) + xi), TDepth(0), BottomDepth);
      f.SetLineColor(0);
      f.VLine(xi, TDepth(0), BottomDepth);
    }
    if (n == 0) f.VLine(0, TDepth(0), BottomDepth);
    f.VLine(h, TDepth(0), BottomDepth);
    f.HLine(0, BottomDepth, h);
  }
  f.HLine(0, TDepth(0), h);
  const std::int32_t text = GraphTextHeight;
  f.SetFontHeight(GraphGaugeHeight);
  f.SetFontWidthRatio(50);
  f.DrawString(0, 0, kAlignCentreBottom, u"10"_s);
  f.DrawString(h, 0, kAlignCentreBottom, u"10"_s);
  f.SetFontHeight(Trunc(text * 0.6));
  const std::int32_t ey = Trunc(-text * 0.5);
  f.DrawString(Trunc(text * 0.55), ey, kAlignCentreBottom, QString::number(static_cast<std::int64_t>(b.min_exp) + offset));
  f.DrawString(Trunc(text * 0.55 + h), ey, kAlignCentreBottom,
               QString::number(static_cast<std::int64_t>(b.max_exp) + offset));
  f.SetFontHeight(GraphTitleHeight);
  f.SetFontWidthRatio(50);
  f.SetLineColor(static_cast<TColor>(b.color));
  const std::int32_t c = d * b.width / 2;
  f.DrawString(c, Trunc(text * -1.5 + b.caption_y0 - 100), kAlignCentreBottom, title);
  const std::int32_t y2 = Trunc(text * -0.8 + b.caption_y0 - 100);
  f.MoveTo(c - 100, y2);
  f.LineTo(c + 100, y2);
  f.SetFontHeight(text);
  const std::int32_t scale = s.scale;
  const int align = rightArrangement ? kAlignLeftMiddle : kAlignRightMiddle;
  for (const TPermeability& t : doc.DataLists.Permeabilities) {
    if (n == 0) break;
    if (!IsSet(t.UpperDepth) || !IsSet(t.Depth)) continue;
    // An unset coefficient or one not above 0 has no place on a log scale.
    if (t.Coefficient.IsNoValue()) continue;
    const double mantissa = t.Coefficient.GetMantissa().GetDouble();
    if (!(mantissa > 0)) continue;
    const std::int32_t x =
        Trunc((std::log10(mantissa) + t.Coefficient.GetExponent() - b.min_exp) * q);
    f.VLine(x, t.UpperDepth, Less(t.Depth, t.UpperDepth));
    const TDepth m = Middle(t.UpperDepth, t.Depth);
    const std::int64_t head = 40LL * scale;
    f.MoveTo(x - d * 80, TDepth(static_cast<std::int32_t>(m.GetValue() - head)));
    f.LineTo(x, m);
    f.LineTo(x - d * 80, TDepth(static_cast<std::int32_t>(m.GetValue() + head)));
    f.HLine(x, m, d * -150);
    if (b.show_text) {
      TExponential shown = t.Coefficient;
      shown.SetExponent(t.Coefficient.GetExponent() + offset);
      f.DrawString(x + d * 100, m, align, shown.GetText());
    }
  }
  f.SetFontWidthRatio(100);
  f.SetLineColor(0);
  f.SetFontColor(0);
  f.SetOriginX(originX);
  XCursor = b.x0 + originX + h;
}
