#pragma once
// Shared photographs: one bitmap held by several owners through a reference-counted pointer.
// A bitmap held this way is never freed by hand; it lives until its last holder lets it go.
// The counts change atomically, so holders may be copied and released on any thread; the
// bitmap itself is drawn on by one thread at a time.

#include <QImage>
#include <memory>

// The suite's bitmap: 24 bits a pixel (QImage::Format_RGB888).
using TBitmap = QImage;
// Empty, or one bitmap shared by every copy of the holder.
using TSharedBitmap = std::shared_ptr<TBitmap>;

// A new 24-bit bitmap of the given size, filled white (new image memory is not cleared).
TSharedBitmap NewSharedBitmap(int width = 0, int height = 0);
