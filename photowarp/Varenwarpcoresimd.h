#pragma once
// The bridge between Photowarp and the projection library libwarpcoremt.so: loads the library
// from the program's folder, binds its eight exports by name, solves the twelve mapping
// parameters from four marked corners, sizes the destination and passes the photograph through
// the library row by row.
//
// Bitmaps are QImage::Format_BGR888: rows of blue, green, red bytes, the layout the library
// reads and writes (its fill colour reads as blue). A source in another format is converted
// first. One binding serves one conversion: Clear, Load, one or two Project calls, Unload.

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

class QLibrary;

class TWarpcoreBinding {
public:
  // The file the binding loads from the program's folder.
  static constexpr const char* LibraryFileName = "libwarpcoremt.so";

  using TInitObject = std::intptr_t (*)();
  using TSetUseAsmCode = int (*)(std::intptr_t, int);
  using TInitSrc = int (*)(std::intptr_t, int, int);
  using TSetSrcLine = int (*)(std::intptr_t, int, const unsigned char*);
  using TSetParam = int (*)(std::intptr_t, const double*);
  using TConvert = int (*)(std::intptr_t, int, int, int);
  using TGetDstLine = int (*)(std::intptr_t, int, unsigned char*);
  using TReleaseObject = int (*)(std::intptr_t);

  TWarpcoreBinding();
  ~TWarpcoreBinding();  // does what Unload does
  TWarpcoreBinding(const TWarpcoreBinding&) = delete;
  TWarpcoreBinding& operator=(const TWarpcoreBinding&) = delete;

  // Sets every field to zero or null, without freeing anything.
  void Clear();
  // Unload, then loads libwarpcoremt.so by absolute path from `folder` (empty: the running
  // program's folder) and binds the exports by name. True when the library loaded and every
  // export but set_use_asm_code was found. A missing library binds nothing; a missing export
  // clears all eight pointers and frees the library again.
  bool Load(const QString& folder = QString());
  // Releases a held object, clears the pointers and frees the library. Safe when nothing is loaded.
  void Unload();

  // Solves the parameters for corners x[4], y[4] (top left, top right, bottom right, bottom left,
  // source pixels) and makes `destination` a white Wd x Hd bitmap. False, with the destination
  // and the parameters untouched, for corners whose mean width or height is 0 or less or whose
  // determinant is 0, or when the bitmap cannot be allocated.
  bool ComputeParameters(QImage& destination, const int x[4], const int y[4]);
  // The whole conversion of `source` into `destination`. False when no library is loaded, the
  // corners are refused (see ComputeParameters) or the library fails; in the first two cases
  // neither bitmap is touched, otherwise the destination holds white or partly rendered rows.
  bool Project(QImage& destination, const QImage& source, const int x[4], const int y[4], bool convertFlag,
               bool rowKernelFlag);
  // convert on the held object at the destination's size, then reads every destination row
  // back. False at the first export that answers 0.
  bool Render(QImage& destination, bool convertFlag, bool rowKernelFlag);

  // The solver alone: p0 ... p11 and the destination size for the corners; false when refused.
  static bool SolveParameters(const int x[4], const int y[4], double params[12], int& width, int& height);

  // Fields, in the order of the binding's data model.
  std::unique_ptr<QLibrary> ModuleHandle;
  TInitObject init_object = nullptr;
  TSetUseAsmCode set_use_asm_code = nullptr;
  TInitSrc init_src = nullptr;
  TSetSrcLine set_src_line = nullptr;
  TSetParam set_param = nullptr;
  TConvert convert = nullptr;
  TGetDstLine get_dst_line = nullptr;
  TReleaseObject release_object = nullptr;
  std::intptr_t ObjectHandle = 0;
  double Param[12] = {};

private:
  void ClearPointers();
  // A white Wd x Hd bitmap and the parameters for the corners, or false (a null image).
  static bool PrepareDestination(const int x[4], const int y[4], QImage& image, double params[12]);
};
