#pragma once
// High-quality picture scaling: a separable cubic resampler (Keys' kernel, a = -0.5). When a
// side shrinks, the kernel is widened by the shrink factor so that every source pixel counts
// and fine patterns average out instead of aliasing. Pixels beyond the edges repeat the edge.

#include <QImage>

#include <functional>

// The Keys cubic kernel with a = -0.5 at distance x (in source pixels, before widening).
double ZrKeysCubic(double x);

// The whole image resampled to width x height as a 24-bit image (Format_RGB888); other formats
// are converted first. A null image or a size below 1 gives a null image. Large pictures are
// worked in bands on a few threads; the call returns when all of them are done.
QImage ZrResizeBicubic(const QImage& source, int width, int height);

// How many bands a pass over `rows` rows doing `work` pixels of work runs in: one per core (at
// most 8) from half a million pixels on, else 1.
int ZrBandCount(int rows, long long work);

// Runs rows [0, rows) as pass(band, from, to) in `bands` bands, the first on this thread, the
// others on threads of their own (a band whose thread cannot be started runs here); returns
// when all are done.
void ZrRunInBands(int bands, int rows, const std::function<void(int band, int from, int to)>& pass);
