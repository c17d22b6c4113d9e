// Shared bitmaps: one picture, several holders, destroyed once with the last of them.

#include "Coreimage.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(SharedBitmap, LivesUntilItsLastHolderGoes) {
  TSharedBitmap first = NewSharedBitmap(4, 3);
  // A weak pointer is no holder: it leaves the use count alone and reports when the bitmap has
  // been destroyed.
  std::weak_ptr<TBitmap> watch = first;
  first->setPixel(1, 1, qRgb(1, 2, 3));
  {
    TSharedBitmap second = first;
    EXPECT_EQ(first.use_count(), 2);
    // The first holder lets go while the second remains, so size and pixels must still be
    // readable.
    first.reset();
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(second->size(), QSize(4, 3));
    EXPECT_EQ(second->pixel(1, 1), qRgb(1, 2, 3));
  }
  EXPECT_TRUE(watch.expired());
}

TEST(SharedBitmap, ResetLeavesTheOldBitmapToItsOtherHolders) {
  TSharedBitmap holder = NewSharedBitmap(2, 2);
  TSharedBitmap other = holder;
  std::weak_ptr<TBitmap> old = holder;
  // Assigning exchanges the bitmap of this holder only; the other one keeps the 2 x 2 picture.
  holder = NewSharedBitmap(5, 5);
  ASSERT_FALSE(old.expired());
  EXPECT_EQ(other->size(), QSize(2, 2));
  EXPECT_EQ(holder->size(), QSize(5, 5));
  EXPECT_EQ(holder->format(), QImage::Format_RGB888);
  // A new bitmap starts out white, checked at its last pixel.
  EXPECT_EQ(holder->pixel(4, 4), qRgb(255, 255, 255));
  other.reset();
  EXPECT_TRUE(old.expired());
}

TEST(SharedBitmap, EmptyHolderGivesNoBitmap) {
  TSharedBitmap none;
  EXPECT_EQ(none.get(), nullptr);
  EXPECT_EQ(none.use_count(), 0);
}

TEST(SharedBitmap, HoldersCopiedOnManyThreadsDestroyTheBitmapOnce) {
  TSharedBitmap holder = NewSharedBitmap(8, 8);
  std::weak_ptr<TBitmap> watch = holder;
  std::vector<std::thread> threads;
  // Each thread owns a copy taken before the reset below, so the bitmap stays alive however the
  // threads are scheduled.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([copy = holder] {
      for (int i = 0; i < 10000; ++i) {
        TSharedBitmap more = copy;
        more.reset();
      }
    });
  holder.reset();
  // The check is valid only after the joins, when the threads' copies are gone.
  for (auto& t : threads) t.join();
  EXPECT_TRUE(watch.expired());
}

}  // namespace
