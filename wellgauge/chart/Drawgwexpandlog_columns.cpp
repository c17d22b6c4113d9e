// The three narrow columns beside the hole: the log column with its hatches and texts, the
// depth gauge and the strainer with the protection pipes. Each is drawn with the origin moved
// right by its x0.
#include "Drawgwexpandlog.h"

#include "Borhachif.h"
#include "Boringlogdata.h"
#include "Groundwaterlogsettingdata.h"
#include "ZrDrawSxfIF.h"

#include <algorithm>

namespace wellgauge {

namespace {

constexpr std::int32_t kDepthStepLayer = 1;
constexpr std::int32_t kTextRockSoil = 1;
constexpr std::int32_t kTextEngineer = 2;
constexpr std::int32_t kTextDivision = 3;
constexpr std::int32_t kHachColorDivision = 2;
constexpr std::int32_t kPipePerforated = 2;
constexpr std::int32_t kPipePlain = 3;
constexpr std::int32_t kPipeSealed = 4;
constexpr int kGaugeLengthKind = 0x1202;

// Moves the facade's origin right by dx for the life of the object.
class TOriginShift {
 public:
  // The origin found on entry is kept and dx is added to it, so shifts can nest; y stays as it
  // was.
  TOriginShift(TZrDrawSxfIF& d, std::int32_t dx) : FDraw(d) {
    d.GetOrigin(FX, FY);
    d.SetOrigin(FX + dx, FY);
  }
  // The kept origin is put back as an absolute position, on early returns too, so the next column
  // is again measured from the hole.
  ~TOriginShift() { FDraw.SetOrigin(FX, FY); }
  TOriginShift(const TOriginShift&) = delete;
  TOriginShift& operator=(const TOriginShift&) = delete;

 private:
  TZrDrawSxfIF& FDraw;
  int FX = 0;
  int FY = 0;
};

}  // namespace

// Reserves room left of the hole: left is a distance that grows, while the x0 values are positions
// and so carry the opposite sign. With left 0, a total length text of 5 characters, gauge_text 200
// and width 100, a is 550 + 100 + 10 = 660; the gauge gets x0 0 and left becomes 660.
void TDrawGWExpandLog::PlaceLeftColumns(const TBoringLogData& doc, std::int32_t& left) {
  if (!ExpandOptions || !FSetting) return;
  TGWExpandModeSetting& o = *ExpandOptions;
  const std::int32_t before = left;
  std::int32_t a = 0;
  if (o.depth_gauge.show) {
    o.depth_gauge.x0 = -left;
    const auto n = static_cast<double>(doc.Info.TotalLength.FormatDecimals(o.depth_gauge.subdecimals).size());
    a = static_cast<std::int32_t>(0.55 * n * FSetting->gauge_text + o.depth_gauge.width + 10);
    left += a;
  }
  if (o.strainer.show) {
    if (a != 0) {
      // Beside a gauge the strainer lies 100 inside the gauge's band and takes no room of its own;
      // alone it gets the middle of a band 200 wide.
      o.strainer.x0 = -before - 100;
    } else {
      o.strainer.x0 = -left - 100;
      left += 200;
    }
  }
}

void TDrawGWExpandLog::DrawLogColumn(const TBoringLogData& doc) {
  if (!ExpandOptions || !FSetting || !ExpandOptions->log.show) return;
  const TLogSetting& o = ExpandOptions->log;
  TZrDrawSxfIF& d = *FDrawIF;
  const TOriginShift shift(d, o.x0);
  const TBoringLogDataLists& lists = doc.DataLists;
  for (const TFaultFractureClass& fault : lists.FaultFractureClasses)
    HachPainter->AddRange(fault.CharacterCode, fault.UpperDepth, fault.Depth);
  d.SetFontHeight(FSetting->graph_text);
  d.SetFontWidthRatio(75);

  const std::int32_t colour = o.hach_color == kHachColorDivision ? 0xFFFFFF : 0;
  // top carries the bottom of the layer above. After the loop it is the bottom of the last layer
  // and sets the height of the frame; without layers it stays 0.
  TDepth top(0);
  bool first = true;
  for (const TRockSoil& layer : lists.RockSoils) {
    HachPainter->DrawLayer(layer, top, layer.Depth, colour);
    // The upper edge of the first layer needs no line here because the frame closes the column at
    // the top.
    if (!first) d.HLine(0, DepthToPaper(top), o.width);
    first = false;
    top = layer.Depth;
  }

  const std::int32_t tx = o.width / 2;
  switch (o.show_boring_log_text) {
    case kTextRockSoil: {
      // Each text sits halfway between the previous depth and its own: depths at paper 400 and
      // 1000 put the texts at 200 and 700.
      std::int32_t prev = 0;
      for (const TRockSoil& layer : lists.RockSoils) {
        const std::int32_t y = DepthToPaper(layer.Depth);
        d.DrawString(tx, (prev + y) / 2, 18, layer.Symbol);
        prev = y;
      }
      break;
    }
    case kTextEngineer: {
      std::int32_t prev = 0;
      for (const TDepthTextObject& item : lists.GroundClassifications) {
        const std::int32_t y = DepthToPaper(item.Depth);
        d.DrawString(tx, (prev + y) / 2, 18, item.Text);
        prev = y;
      }
      break;
    }
    // Formations carry their own upper depth, so no running depth is kept and gaps between them
    // stay empty.
    case kTextDivision:
      for (const TRangeDepthTextObject& item : lists.Formations)
        d.DrawString(tx, (DepthToPaper(item.UpperDepth) + DepthToPaper(item.Depth)) / 2, 18, item.Text);
      break;
    default:
      break;
  }
  HachPainter->DrawRanges();

  const std::int32_t yb = DepthToPaper(top);
  d.MoveTo(0, 0);
  d.LineTo(0, yb);
  d.LineTo(o.width, yb);
  d.LineTo(o.width, 0);
  d.LineTo(0, 0);
  d.SetFontWidthRatio(100);
}

void TDrawGWExpandLog::DrawDepthGauge(const TBoringLogData& doc) {
  if (!ExpandOptions || !FSetting || !ExpandOptions->depth_gauge.show) return;
  const TDepthGaugeSetting& o = ExpandOptions->depth_gauge;
  TZrDrawSxfIF& d = *FDrawIF;
  const TOriginShift shift(d, o.x0);
  const std::int32_t w = o.width;
  d.SetFontHeight(FSetting->gauge_text);
  d.SetFontWidthRatio(75);
  const auto& layers = doc.DataLists.RockSoils;
  // In layer mode each layer bottom gets a tick and a text, and the two step settings are not
  // used.
  if (o.depth_step == kDepthStepLayer) {
    for (const TRockSoil& layer : layers) {
      const std::int32_t y = DepthToPaper(layer.Depth);
      d.HLine(0, y, -w);
      d.DrawString(-w, y, 20, layer.Depth.FormatDecimals(o.subdecimals));
    }
  } else {
    // Scaled values: the unset mark is the most negative one and so never the bottom.
    std::int32_t b = doc.Info.TotalLength.GetValue();
    // Only the last layer is looked at, which relies on the layers being in order of depth.
    if (!layers.empty()) b = std::max(b, layers.back().Depth.GetValue());
    if (b >= 0 && o.step > 0) {
      // With step 5 and b 1234 the texts stand at 0, 500 and 1000. The 64-bit sum cannot overflow
      // near the largest depth, and the casts back are exact because v does not exceed b. A step
      // of 0 would loop forever, hence the test above.
      const std::int64_t step = std::int64_t{o.step} * 100;
      for (std::int64_t v = 0; v <= b; v += step) {
        const TMeter depth(static_cast<std::int32_t>(v), kGaugeLengthKind);
        d.DrawString(-w, ScaledToPaper(static_cast<std::int32_t>(v)), 20, depth.FormatDecimals(o.subdecimals));
      }
    }
    if (b >= 0 && o.line_step > 0) {
      const std::int64_t step = std::int64_t{o.line_step} * 100;
      for (std::int64_t v = 0; v <= b; v += step) d.HLine(0, ScaledToPaper(static_cast<std::int32_t>(v)), -w);
    }
  }
  d.SetFontWidthRatio(100);
}

void TDrawGWExpandLog::DrawStrainer(const TBoringLogData& doc) {
  if (!ExpandOptions || !ExpandOptions->strainer.show) return;
  TZrDrawSxfIF& d = *FDrawIF;
  const TOriginShift shift(d, ExpandOptions->strainer.x0);
  if (ExpandOptions->strainer.simple) DrawStrainerPipes(doc);
  d.SetLineWidth(1);
}

void TDrawGWExpandLog::DrawStrainerPipes(const TBoringLogData& doc) {
  TZrDrawSxfIF& d = *FDrawIF;
  std::int32_t top = 0;
  for (const TProtectionTube& pipe : doc.DataLists.ProtectionTubes) {
    // A pipe without a bottom has no extent; the next one starts where this one would have.
    if (pipe.Depth.IsNoValue()) continue;
    const std::int32_t y = DepthToPaper(pipe.Depth);
    switch (pipe.PipeTypeCode) {
      case kPipePerforated:
        // Dashes 80 long start every 100, so a pipe from 0 to 300 gets them at 0, 100 and 200.
        for (std::int32_t v = top; v < y; v += 100) d.VLine(0, v, 80);
        break;
      case kPipePlain:
        d.VLine(0, top, y - top);
        break;
      case kPipeSealed:
        // The thick pen is set back at once so that a plain pipe following this one is drawn thin.
        d.SetLineWidth(3);
        d.VLine(0, top, y - top);
        d.SetLineWidth(1);
        break;
      default:
        break;
    }
    // A pipe of another type draws nothing but still moves top on, so the next pipe keeps its
    // place.
    top = y;
  }
}

}  // namespace wellgauge
