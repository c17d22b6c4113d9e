#pragma once
// The text blocks of one column (or sub-column) placed together inside the log's depth range.
// Each block wants a y range (its texts around its band's middle or above its line); blocks
// are kept in the order they were added (band by band down the hole) and never overprint:
//   1. a block keeps its wanted place unless the one before it is in the way; then it moves
//      down the least that clears it; the first never starts above the room's top;
//   2. where that takes blocks past the room's bottom, the last ends at the bottom and each
//      block before it moves up the least that clears the one after it (a crowded sequence
//      is shifted up as a whole, never above the top);
//   3. only where the blocks together are taller than the room is every block scaled by the
//      room over their total height (text size and line pitch alike, at least 0.3) and the
//      blocks stand end to end from the top, each the same centre-relative shape.
// Nothing is drawn while blocks are added: Draw places them all and calls each block's
// drawer with its top and the scale, with the scaled text size in force, in the order added
// (the lines kept among them included).

#include <functional>
#include <vector>

class TZrDrawIF;

class TPlacedTexts {
 public:
  // A block drawer: its texts from top (0.01 mm, column coordinates) at the scale (1 but where
  // the blocks could not fit); line pitches and offsets inside the block are to be scaled.
  using TDrawBlock = std::function<void(int top, double scale)>;

  // The room: the log's depth range in column coordinates (the log top 0, the log bottom y).
  TPlacedTexts(long long roomTop, long long roomBottom) : FRoomTop(roomTop), FRoomBottom(roomBottom) {}

  // A block wanted from top, height high (height 0 or less: drawn where it is, not placed).
  void Add(long long top, long long height, TDrawBlock draw);

  // A drawing that is not placed (a band's line), kept in its turn among the blocks.
  void Keep(std::function<void()> draw);

  // Where the blocks go at the scale, in the order added: each block's top.
  std::vector<long long> Tops(double scale) const;
  // The scale the blocks are drawn at: 1, or the room over their total height.
  double Scale() const;

  // Places and draws every block; with a scale below 1 the facade's text size is set to
  // points x scale meanwhile and to points again after.
  void Draw(TZrDrawIF& f, double points);

  // An offset or pitch inside a block at the scale, rounded to the nearest 0.01 mm.
  static int Scaled(int length, double scale);

 private:
  struct TBlock {
    long long Top, Height;
    TDrawBlock Draw;
  };
  long long FRoomTop, FRoomBottom;
  std::vector<TBlock> FBlocks;
};
