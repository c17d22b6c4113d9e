#pragma once
// The eight exports of the projection library libwarpcoremt.so. A program loads the library by
// file name and binds these names; tests and benchmarks may link it directly.
//
// A handle is the address of a projection object (0 is never one). Every export but
// init_object answers 1 on success and 0 for a zero handle, a row outside the image, a null
// pointer, a negative size or a failed allocation, and then changes nothing. No exception
// leaves an export.

#include <cstdint>

#if defined(WARPCORE_BUILDING)
#define WARPCORE_EXPORT __attribute__((visibility("default")))
#else
#define WARPCORE_EXPORT
#endif

extern "C" {
// A new projection object, or 0 when it cannot be allocated.
WARPCORE_EXPORT std::intptr_t init_object();
// flag != 0 selects the first fixed-point row kernel in convert.
WARPCORE_EXPORT int set_use_asm_code(std::intptr_t handle, int flag);
// Source size; the source array keeps the bytes that fit and zero-fills new ones.
WARPCORE_EXPORT int init_src(std::intptr_t handle, int width, int height);
// Copies source width x 3 bytes from line into source row `row`.
WARPCORE_EXPORT int set_src_line(std::intptr_t handle, int row, const unsigned char* line);
// Copies the twelve mapping parameters p0 ... p11.
WARPCORE_EXPORT int set_param(std::intptr_t handle, const double* params);
// Destination size, then every destination pixel: the first fixed-point kernel when the
// row-kernel flag is set, else the second when flag != 0, else the per-pixel double kernel.
WARPCORE_EXPORT int convert(std::intptr_t handle, int width, int height, int flag);
// Copies destination width x 3 bytes of destination row `row` into line.
WARPCORE_EXPORT int get_dst_line(std::intptr_t handle, int row, unsigned char* line);
// Frees the object; the handle is dead afterwards.
WARPCORE_EXPORT int release_object(std::intptr_t handle);
}
