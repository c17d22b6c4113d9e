// The eight exports: handle and argument checks around the projection object. A refused call
// answers 0 and changes nothing; no exception leaves an export.
#include "Warpcoremt.h"

#include "Warpcoreobject.h"

#include <cstring>
#include <new>

namespace {

// Only zero can be told from a live handle. Any other value must come from init_object and not
// have been released yet.
TWarpcoreObject* ObjectOf(std::intptr_t handle) { return reinterpret_cast<TWarpcoreObject*>(handle); }

}  // namespace

extern "C" {

std::intptr_t init_object() {
  // The nothrow form yields null on failure, which becomes handle 0.
  return reinterpret_cast<std::intptr_t>(new (std::nothrow) TWarpcoreObject);
}

#if !defined(WARPCORE_STUB_NO_ASM)
int set_use_asm_code(std::intptr_t handle, int flag) {
  TWarpcoreObject* object = ObjectOf(handle);
  if (!object) return 0;
  object->UseAsmCode = flag != 0;
  return 1;
}
#endif

int init_src(std::intptr_t handle, int width, int height) {
  TWarpcoreObject* object = ObjectOf(handle);
  if (!object || width < 0 || height < 0) return 0;
#if defined(WARPCORE_STUB_NO_SOURCE)
  return 0;  // a test stub: the source rows can never be allocated
#else
  return object->InitSrc(width, height) ? 1 : 0;
#endif
}

int set_src_line(std::intptr_t handle, int row, const unsigned char* line) {
  TWarpcoreObject* object = ObjectOf(handle);
  // SrcHeight starts at 0, so every row is refused until init_src has succeeded.
  if (!object || !line || row < 0 || row >= object->SrcHeight) return 0;
  // Rows are packed without gaps: at width 100, row 2 is 300 bytes at offset 600. Widening first
  // keeps the product out of int.
  const std::size_t bytes = static_cast<std::size_t>(object->SrcWidth) * 3;
  std::memcpy(object->Src.data() + static_cast<std::size_t>(row) * bytes, line, bytes);
  return 1;
}

int set_param(std::intptr_t handle, const double* params) {
  TWarpcoreObject* object = ObjectOf(handle);
  if (!object || !params) return 0;
  // Copies all twelve doubles, so a shorter caller array would be read past its end.
  std::memcpy(object->Param, params, sizeof object->Param);
  return 1;
}

int convert(std::intptr_t handle, int width, int height, int flag) {
  TWarpcoreObject* object = ObjectOf(handle);
  if (!object || width < 0 || height < 0) return 0;
  // Uses the source and parameters as they stand now; later changes to them show only after
  // another call.
  return object->Convert(width, height, flag != 0) ? 1 : 0;
}

#if !defined(WARPCORE_STUB_NO_DST_LINE)
int get_dst_line(std::intptr_t handle, int row, unsigned char* line) {
  const TWarpcoreObject* object = ObjectOf(handle);
  // DstHeight is 0 before the first successful convert, so no row can be read until then.
  if (!object || !line || row < 0 || row >= object->DstHeight) return 0;
  const std::size_t bytes = static_cast<std::size_t>(object->DstWidth) * 3;
  std::memcpy(line, object->Dst.data() + static_cast<std::size_t>(row) * bytes, bytes);
  return 1;
}
#endif

int release_object(std::intptr_t handle) {
  TWarpcoreObject* object = ObjectOf(handle);
  if (!object) return 0;
  delete object;
  return 1;
}

}  // extern "C"
