/*
 * Reads photographs into parallel lists and builds, on request, a rectified picture from the four
 * corners of a box and, when asked, of its lid. AddImageFile appends one entry to each list and
 * gives the record default corners. BuildCorrected decodes the source, lets Rectify run the
 * projection library and stack the lid above the box, and stores the result at the same index.
 * That shared index is the only link between the lists, so they must keep equal lengths.
 */
#include "Imagetransdata.h"

#include "Varengdipvcl.h"
#include "Varenwarpcoresimd.h"

#include <QFile>
#include <QPainter>

#include <cmath>

namespace {

std::int32_t Trunc(double value) { return static_cast<std::int32_t>(std::trunc(value)); }

void CornerArrays(const QPoint (&corners)[4], int (&x)[4], int (&y)[4]) {
  for (int i = 0; i < 4; ++i) {
    x[i] = corners[i].x();
    y[i] = corners[i].y();
  }
}

// The box, and the lid when asked, rectified into the one picture; false on failure. The
// binding is unloaded on every path (its destructor unloads too).
bool Rectify(const QString& folder, const QImage& source, const TTransformControlPoint& record,
             TBitmap& result, std::int32_t& lidHeight) {
  TWarpcoreBinding binding;
  binding.Clear();
  if (!binding.Load(folder)) return false;
  int x[4], y[4];
  QImage box;
  CornerArrays(record.BoxCorners, x, y);
  if (!binding.Project(box, source, x, y, true, true)) {
    binding.Unload();
    return false;
  }
  if (!record.BuildLid) {
    binding.Unload();
    result = box.convertToFormat(QImage::Format_RGB888);
    lidHeight = 0;
    return !result.isNull();
  }
  QImage lid;
  CornerArrays(record.LidCorners, x, y);
  if (!binding.Project(lid, source, x, y, true, true)) {
    binding.Unload();
    return false;
  }
  binding.Unload();
  const int bw = box.width(), bh = box.height();
  const int lw = lid.width(), lh = lid.height();
  std::int32_t height = 0;
  TSharedBitmap composed;
  // A lid of another width is scaled to the box's width with its proportions kept: a box 800 wide
  // and a lid of 400 x 150 give a height of 800 / 400 * 150 = 300.
  if (lw != bw) {
    height = Trunc(static_cast<double>(bw) / lw * lh);
    composed = NewSharedBitmap(bw, bh + height);
    if (!composed || composed->isNull()) return false;
    TVarenGdiBitmap target;
    target.SetBitmap(composed);
    TVarenGdiBitmap lidWrapper(std::make_unique<TBitmap>(lid.convertToFormat(QImage::Format_RGB888)));
    if (!TGdiplusSession::Instance().DrawBitmap(target, lidWrapper, QRect(0, 0, bw, height))) return false;
  } else {
    height = lh;
    composed = NewSharedBitmap(bw, bh + lh);
    if (!composed || composed->isNull()) return false;
    QPainter painter(composed.get());
    painter.drawImage(QPoint(0, 0), lid);
  }
  {
    // The lid's painter has ended with its block by now; an image takes only one active painter at
    // a time.
    QPainter painter(composed.get());
    painter.drawImage(QPoint(0, height), box);
  }
  result = *composed;
  lidHeight = height;
  return true;
}

}  // namespace

TImageTransData::TImageTransData() { TGdiplusSession::Instance(); }

TImageTransData::~TImageTransData() {
  ControlPoints.clear();
}

std::int32_t TImageTransData::AddImageFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return NoValue;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return NoValue;
  const std::int32_t index = Sources.Add(bytes);
  if (index == NoValue) return NoValue;
  // The corrected list starts with the photograph's own bytes, so the entry exists before the
  // first build. If this add fails, the source just added is taken out again to keep the lists in
  // step.
  if (CorrectedImages.Add(bytes) == NoValue) {
    Sources.Remove(index);
    return NoValue;
  }
  const varen::TImageStreamPtr source = Sources.Item(index);
  const double w = source->Width, h = source->Height;
  TTransformControlPoint record;
  record.FileName = path;
  record.BuildLid = false;
  record.CommonHinge = true;
  record.LidHeight = 0;
  // For a 1000 x 800 photograph the box runs from (100, 400) to (900, 720) and the lid from (100,
  // 80) down to the box's top edge.
  record.BoxCorners[0] = QPoint(Trunc(0.1 * w), Trunc(0.5 * h));
  record.BoxCorners[1] = QPoint(Trunc(0.9 * w), Trunc(0.5 * h));
  record.BoxCorners[2] = QPoint(Trunc(0.9 * w), Trunc(0.9 * h));
  record.BoxCorners[3] = QPoint(Trunc(0.1 * w), Trunc(0.9 * h));
  record.LidCorners[0] = QPoint(Trunc(0.1 * w), Trunc(0.1 * h));
  record.LidCorners[1] = QPoint(Trunc(0.9 * w), Trunc(0.1 * h));
  record.LidCorners[2] = record.BoxCorners[1];
  record.LidCorners[3] = record.BoxCorners[0];
  ControlPoints.push_back(record);
  return Sources.Count() - 1;
}

void TImageTransData::SetCommonHinge(TTransformControlPoint& record, bool flag) {
  record.CommonHinge = flag;
  if (!flag) return;
  // Both sets run clockwise from the top left, so the lid's bottom left (3) meets the box's top
  // left (0), and 2 meets 1.
  record.LidCorners[3] = record.BoxCorners[0];
  record.LidCorners[2] = record.BoxCorners[1];
}

bool TImageTransData::BuildCorrected(std::int32_t index) {
  if (index < 0 || index >= Count() || index >= Sources.Count() || index >= CorrectedImages.Count())
    return false;
  TTransformControlPoint& record = ControlPoints[static_cast<std::size_t>(index)];
  // Cleared first, so that every failure below leaves it false while the earlier picture and
  // LidHeight stay.
  record.Corrected = false;
  const QImage source = Sources.Item(index)->Decode();
  if (source.isNull()) return false;
  TBitmap result;
  std::int32_t lidHeight = 0;
  if (!Rectify(LibraryFolder, source.convertToFormat(QImage::Format_BGR888), record, result, lidHeight))
    return false;
  if (!CorrectedImages.Item(index)->SetBitmap(&result)) return false;
  record.LidHeight = lidHeight;
  record.Corrected = true;
  return true;
}
