#pragma once
// The wait cursor over a stretch of work: set while the object lives, taken back however the
// stretch ends.

namespace varen {

class TWaitCursor {
 public:
  TWaitCursor();
  ~TWaitCursor();
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

}  // namespace varen
