#pragma once
// The metafile back end (the facade's default): records the page into a metafile of the true
// paper size, either through a work page of one reference pixel per 0.01 mm stretched into the
// result at the end (mode 0), or straight into the result with a mapping of 0.01 mm per
// logical unit (mode 1, or a page too large for the work way).

#include "ZrDrawGDI.h"
#include "ZrMetafile.h"

#include <memory>

class QPainter;

class TZrDrawMetafile : public TZrDrawGDI {
 public:
  explicit TZrDrawMetafile(int mode = 0);
  ~TZrDrawMetafile() override;

  void BeginDraw() override;
  void EndDraw() override;
  void FillRect(int left, int top, int right, int bottom) override;
  void SetBrushColor(TColor color) override;

  // The finished page after EndDraw; owned by the back end.
  TZrMetafile* GetMetafile() const { return FResult.get(); }
  void SetMetafileMode(int mode) { FMode = mode; }
  int MetafileMode() const { return FMode; }
  bool ResultInUse() const { return FResultInUse; }
  const TZrMetafile& WorkMetafile() const { return *FWork; }
  // How often the fill pen was made (it is made once and again on a new brush colour).
  int FillPenMakes() const { return FFillPenMakes; }

 private:
  std::shared_ptr<TZrMetafile> FResult;
  std::shared_ptr<TZrMetafile> FWork;
  bool FResultInUse = false;
  int FMode = 0;
  TZrGDIPenStyle FFillPen;
  int FFillPenMakes = 0;
  std::unique_ptr<QPainter> FPainter;
};
