#include "Coreimagedepthdata.h"

#include <algorithm>
#include <cstdlib>

namespace {

template <class T>
void EraseAt(std::vector<T>& list, std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(list.size())) return;
  list.erase(list.begin() + index);
}

// Scaled depth units in one metre.
constexpr std::int64_t kMetre = 100000;

}  // namespace

void TCoreImageDepthData::DeleteImage(std::int32_t index) { EraseAt(Images, index); }

std::int32_t TCoreImageDepthData::FindAdoptedImage() const {
  for (std::size_t i = 0; i < Images.size(); ++i)
    if (Images[i].Attribute == ciaAdopted) return static_cast<std::int32_t>(i);
  return -1;
}

std::int32_t TCoreImageDepthData::GetRowCount() const {
  std::int32_t rows = Depth.GetIntPart() - UpperDepth.GetIntPart();
  if (Depth.GetFracPart() != 0) ++rows;
  return std::min(rows, MeterCount);
}

void TCoreImageDepthData::MakeMissingCutoffs() {
  for (TCoreImageData& image : Images) {
    if (!image.BoxRangeSet) continue;
    const TSharedBitmap cut = image.CutoffImage.GetBitmap();
    if (!cut || cut->width() == 0) image.MakeCutoffImage(kNoValueInt);
  }
}

void TCoreImageDepthList::DeleteBox(std::int32_t index) { EraseAt(Boxes, index); }

void TCoreImageDepthList::MakeMissingCutoffs() {
  for (TCoreImageDepthData& box : Boxes) box.MakeMissingCutoffs();
}

void TCoreImageDepthList::SortBoxes() {
  if (Boxes.size() < 2) return;
  std::stable_sort(Boxes.begin(), Boxes.end(), [](const TCoreImageDepthData& a, const TCoreImageDepthData& b) {
    if (a.UpperDepth < b.UpperDepth) return true;
    if (b.UpperDepth < a.UpperDepth) return false;
    return a.Depth < b.Depth;
  });
}

QString DepthNameText(const TDepth& depth) {
  const int whole = depth.GetIntPart();
  const int fraction = depth.GetFracPart();
  QString text = whole < 0 ? QStringLiteral("-") + QString::number(-static_cast<qint64>(whole)).rightJustified(3, u'0')
                           : QString::number(whole).rightJustified(3, u'0');
  if (fraction > 0) text += u'.' + QString::number(fraction / 1000).rightJustified(2, u'0');
  return text;
}

TDepth CeilDepthToMeter(const TDepth& depth) {
  if (depth.IsNoValue() || depth.GetFracPart() == 0) return depth;
  const std::int64_t value = depth.GetValue();
  const std::int64_t magnitude = (std::llabs(value) / kMetre + 1) * kMetre;
  return TDepth(static_cast<int>(value < 0 ? -magnitude : magnitude));
}
