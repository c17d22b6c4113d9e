// The projection driver: library binding, parameter solver and the conversion through the
// library's exports.
#include "Varenwarpcoresimd.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <algorithm>
#include <climits>
#include <cstring>

TWarpcoreBinding::TWarpcoreBinding() { Clear(); }

TWarpcoreBinding::~TWarpcoreBinding() { Unload(); }

void TWarpcoreBinding::Clear() {
  ModuleHandle.reset();
  ClearPointers();
  ObjectHandle = 0;
  std::fill(std::begin(Param), std::end(Param), 0.0);
}

void TWarpcoreBinding::ClearPointers() {
  init_object = nullptr;
  set_use_asm_code = nullptr;
  init_src = nullptr;
  set_src_line = nullptr;
  set_param = nullptr;
  convert = nullptr;
  get_dst_line = nullptr;
  release_object = nullptr;
}

namespace {

template <typename T>
T Bind(QLibrary& library, const char* name) {
  return reinterpret_cast<T>(library.resolve(name));
}

}  // namespace

bool TWarpcoreBinding::Load(const QString& folder) {
  Unload();
  const QString dir = folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
  // By absolute path only: no search path can put another library in its place.
  auto library = std::make_unique<QLibrary>(QDir(dir).absoluteFilePath(QString::fromLatin1(LibraryFileName)));
  if (!library->load()) return false;
  init_object = Bind<TInitObject>(*library, "init_object");
  set_use_asm_code = Bind<TSetUseAsmCode>(*library, "set_use_asm_code");
  init_src = Bind<TInitSrc>(*library, "init_src");
  set_src_line = Bind<TSetSrcLine>(*library, "set_src_line");
  set_param = Bind<TSetParam>(*library, "set_param");
  convert = Bind<TConvert>(*library, "convert");
  get_dst_line = Bind<TGetDstLine>(*library, "get_dst_line");
  release_object = Bind<TReleaseObject>(*library, "release_object");
  if (!init_object || !init_src || !set_src_line || !set_param || !convert || !get_dst_line || !release_object) {
    ClearPointers();
    library->unload();
    return false;
  }
  ModuleHandle = std::move(library);
  ObjectHandle = 0;
  return true;
}

void TWarpcoreBinding::Unload() {
  if (ObjectHandle != 0) {
    if (release_object) release_object(ObjectHandle);
    ObjectHandle = 0;
  }
  ClearPointers();
  if (ModuleHandle) {
    ModuleHandle->unload();
    ModuleHandle.reset();
  }
}

bool TWarpcoreBinding::SolveParameters(const int x[4], const int y[4], double p[12], int& width, int& height) {
  // Integer steps in 64 bits, so that no corner can overflow them; division truncates toward zero.
  const std::int64_t x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  const std::int64_t y0 = y[0], y1 = y[1], y2 = y[2], y3 = y[3];
  const std::int64_t wd = ((x1 - x0) + (x2 - x3)) / 2;
  const std::int64_t hd = ((y3 - y0) + (y2 - y1)) / 2;
  // Corners crossed by dragging give no rectangle.
  if (wd <= 0 || hd <= 0 || wd > INT_MAX || hd > INT_MAX) return false;
  const std::int64_t sx = x1 + x3 - x0 - x2;
  const std::int64_t sy = y1 + y3 - y0 - y2;
  const std::int64_t x23 = x2 - x3, y23 = y2 - y3;
  const std::int64_t x21 = x2 - x1, y21 = y2 - y1;
  // From here on in double.
  const double d = static_cast<double>(y23) * static_cast<double>(x21) - static_cast<double>(x23) * static_cast<double>(y21);
  if (d == 0.0) return false;  // corners 1, 2 and 3 on one line
  const double w = static_cast<double>(wd);
  const double h = static_cast<double>(hd);
  const double g = (static_cast<double>(sx) * static_cast<double>(y23) - static_cast<double>(sy) * static_cast<double>(x23)) / (w * d);
  const double k = (static_cast<double>(y21) * static_cast<double>(sx) - static_cast<double>(x21) * static_cast<double>(sy)) / (-(d * h));
  p[3] = g;
  p[4] = k;
  p[9] = g;
  p[10] = k;
  p[0] = g * static_cast<double>(x1) + static_cast<double>(x1 - x0) / w;
  p[1] = k * static_cast<double>(x3) + static_cast<double>(x3 - x0) / h;
  p[2] = static_cast<double>(x0);
  p[6] = g * static_cast<double>(y1) + static_cast<double>(y1 - y0) / w;
  p[7] = k * static_cast<double>(y3) + static_cast<double>(y3 - y0) / h;
  p[8] = static_cast<double>(y0);
  p[5] = 0.0;
  p[11] = 0.0;
  width = static_cast<int>(wd);
  height = static_cast<int>(hd);
  return true;
}

bool TWarpcoreBinding::PrepareDestination(const int x[4], const int y[4], QImage& image, double params[12]) {
  int width = 0, height = 0;
  if (!SolveParameters(x, y, params, width, height)) return false;
  image = QImage(width, height, QImage::Format_BGR888);  // null when it cannot be allocated
  if (image.isNull()) return false;
  image.fill(Qt::white);
  return true;
}

bool TWarpcoreBinding::ComputeParameters(QImage& destination, const int x[4], const int y[4]) {
  QImage image;
  double params[12];
  if (!PrepareDestination(x, y, image, params)) return false;
  std::memcpy(Param, params, sizeof Param);
  destination = std::move(image);
  return true;
}

bool TWarpcoreBinding::Project(QImage& destination, const QImage& source, const int x[4], const int y[4],
                               bool convertFlag, bool rowKernelFlag) {
  if (!ModuleHandle) return false;
  // Refused corners and an unallocatable destination fail before either bitmap is touched.
  QImage prepared;
  double params[12];
  if (!PrepareDestination(x, y, prepared, params)) return false;
  const QImage rows = source.format() == QImage::Format_BGR888 || source.isNull()
                          ? source
                          : source.convertToFormat(QImage::Format_BGR888);
  if (rows.isNull() != source.isNull()) return false;  // the conversion could not allocate
  ObjectHandle = init_object();
  if (ObjectHandle == 0) return false;
  // The library answers 0 where it cannot take the source (it could not allocate the rows, for
  // one); converting then would fill the whole destination with the fill colour and pass it off
  // as a correction, so every step's answer counts.
  bool taken = init_src(ObjectHandle, rows.width(), rows.height()) != 0;
  for (int r = 0; taken && r < rows.height(); ++r) taken = set_src_line(ObjectHandle, r, rows.constScanLine(r)) != 0;
  bool rendered = false;
  if (taken) {
    std::memcpy(Param, params, sizeof Param);
    destination = std::move(prepared);
    rendered = set_param(ObjectHandle, Param) != 0 && Render(destination, convertFlag, rowKernelFlag);
  }
  release_object(ObjectHandle);
  ObjectHandle = 0;
  return rendered;
}

bool TWarpcoreBinding::Render(QImage& destination, bool convertFlag, bool rowKernelFlag) {
  if (rowKernelFlag && set_use_asm_code && set_use_asm_code(ObjectHandle, 1) == 0) return false;
  if (!convert || convert(ObjectHandle, destination.width(), destination.height(), convertFlag ? 1 : 0) == 0) {
    return false;
  }
  for (int r = 0; r < destination.height(); ++r) {
    if (get_dst_line(ObjectHandle, r, destination.scanLine(r)) == 0) return false;
  }
  return true;
}
