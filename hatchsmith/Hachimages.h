#pragma once
// Pictures of hatch entries: a thumbnail per entry (a vector picture of the 60 x 40 mm cell,
// kept in one list per code type and scaled by whoever shows it) and the 300 x 200 pixel
// preview of the entry being edited. Both draw through the hatch drawer on a facade with the
// metafile back end, with hatch scale 10.0, on the cell 0, 0 - 6000, 4000 (0.01 mm).

#include "Boringhachdata.h"
#include "ZrDrawBase.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

class TDrawHachIF;
class TZrDrawIF;
class TZrMetafile;

// The picture cell and the line width codes of the two products.
inline constexpr TZrRect kHachImageCell{0, 0, 6000, 4000};
inline constexpr double kHachImageScale = 10.0;
inline constexpr int kHachThumbnailLineWidth = 5;
inline constexpr int kHachPreviewLineWidth = 3;
inline constexpr int kHachPreviewWidth = 300;
inline constexpr int kHachPreviewHeight = 200;

// The admixture mark flag of an arrange value (1 muddy 4, 2 silty 3, 3 sandy 2, 4 gravely 1,
// 5 tuffecious 10); -1 for any other value.
int HachMarkFlagOfArrange(std::int32_t arrange);

// The thumbnail of one entry. The list is not owned; the entry is looked up anew by code.
class THachImage {
 public:
  // Takes the name of the list's first entry with the code; with no such entry the picture is
  // an empty 60 x 40 mm one.
  THachImage(std::int32_t position, TBoringHachList* list, std::int32_t code);

  // Draws the entry into the picture with the hatch drawer, which must be set up on a facade
  // and the hatch set. An entry no longer in the list leaves the empty picture.
  void Render(TDrawHachIF& drawer);

  std::int32_t position;  // index in the list when built: the unsorted order
  TBoringHachList* list;
  std::int32_t code;
  QString name;
  std::shared_ptr<TZrMetafile> metafile;
};

using THachImagePtr = std::shared_ptr<THachImage>;

// The first entry of the thumbnail's list with its code, or null.
TBoringHachItem* FindHachItem(const THachImage& image);

// The thumbnails of one hatch list in display order.
class THachImageList {
 public:
  enum TSortMode : int {
    smPosition = 0,  // list order
    smName = 1,      // UTF-16 code units, case-sensitive, no locale
    smCode = 2,      // unsigned 32-bit
  };

  void Clear() { FImages.clear(); }
  // One rendered thumbnail per entry of the list, in list order.
  void Build(TDrawHachIF& drawer, TBoringHachList& list);
  // Reorders the thumbnails (not stable); nothing is drawn again. Other modes change nothing.
  void Sort(int mode);

  int Count() const { return static_cast<int>(FImages.size()); }
  bool IsEmpty() const { return FImages.empty(); }
  const THachImagePtr& operator[](int index) const { return FImages[static_cast<std::size_t>(index)]; }
  std::vector<THachImagePtr>::const_iterator begin() const { return FImages.begin(); }
  std::vector<THachImagePtr>::const_iterator end() const { return FImages.end(); }
  void Append(THachImagePtr image) { FImages.push_back(std::move(image)); }

 private:
  std::vector<THachImagePtr> FImages;
};

// Builds the image list from the hatch set's list of the code type (1 rock, 2 form, 3 mrock,
// 4 mform) on a facade and drawer of its own; any other code type leaves the list untouched.
void BuildHachImages(THachImageList& images, TBoringHachData& hachData, std::int32_t codeType);

// The preview of the entry being edited: one 24-bit 300 x 200 bitmap, drawn again at each Draw.
class THachBitmapDrawer {
 public:
  THachBitmapDrawer();
  ~THachBitmapDrawer();
  THachBitmapDrawer(const THachBitmapDrawer&) = delete;
  THachBitmapDrawer& operator=(const THachBitmapDrawer&) = delete;

  // Sizes the facade's page to the cell and sets the drawer up on it and the set (whose lists
  // resolve references). The code type plays no part in drawing.
  void Setup(const TBoringHachData& hachData, std::int32_t codeType);
  // Draws the entry (it need not be in the set) and returns the bitmap, which stays the
  // drawer's and is overwritten by the next Draw.
  const QImage& Draw(const TBoringHachItem& entry);

  const QImage& Bitmap() const { return *FBitmap; }

 private:
  std::shared_ptr<QImage> FBitmap;
  std::shared_ptr<TZrDrawIF> FDraw;
  std::shared_ptr<TDrawHachIF> FHachDraw;
  TZrRect FCell = kHachImageCell;
};
