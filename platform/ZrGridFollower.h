#pragma once
// A grid that follows another one beside it (a totals column beside its sheet): it takes the
// leader's vertical scroll position, row heights and current row, and is never enabled (it
// shows, it takes no input). Its row count and texts stay its owner's.

class TAdvStringGrid;

// From now on `follower` follows `leader`; nothing for a null grid or a grid following itself.
void FollowGrid(TAdvStringGrid* follower, TAdvStringGrid* leader);
