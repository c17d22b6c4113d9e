/*
 * Records hatch entries as small pictures, for a sortable list of thumbnails and for the edit
 * window's preview. Both go through DrawEntryCell, which draws into the metafile of a TZrDrawIF. A
 * thumbnail then keeps its own copy of that recording, while the preview plays it onto a bitmap
 * that is used again for each draw. Thumbnails hold a list pointer and a code, so the list must
 * outlive them.
 */
#include "Hachimages.h"

#include "Drawhachif.h"
#include "ZrDrawIF.h"
#include "ZrMetafile.h"

#include <QPainter>

#include <algorithm>

namespace {

// The empty picture of a thumbnail whose entry is missing: 60 x 40 mm with nothing in it.
void MakeEmptyPicture(TZrMetafile& metafile) {
  metafile.Clear();
  metafile.SetMMWidth(kHachImageCell.Right);
  metafile.SetMMHeight(kHachImageCell.Bottom);
  metafile.SetSize(kHachImageCell.Right, kHachImageCell.Bottom);
}

// One picture of an entry in the order of both products: begin, line width, hatch scale, the
// entry filled with its own colour, its admixture mark, end.
void DrawEntryCell(TDrawHachIF& drawer, TZrDrawIF& draw, const TBoringHachItem& entry, int lineWidth,
                   const TZrRect& cell) {
  draw.BeginDraw();
  draw.SetLineWidth(lineWidth);
  drawer.SetHachScale(kHachImageScale);
  drawer.DrawHach(entry, cell, true, 0);
  if (entry.arrange != haNone) {
    THachMarkFlags first;
    const THachMarkFlags second;
    const int flag = HachMarkFlagOfArrange(entry.arrange);
    // An arrange value without a mark gives -1, which must not be used as an index.
    if (flag >= 0) first[flag] = true;
    drawer.DrawMarks(first, second, cell);
  }
  draw.EndDraw();
}

// Searches in list order, so with duplicate codes the first entry wins. The result points into the
// list itself, not to a copy.
TBoringHachItem* FirstOfCode(TBoringHachList* list, std::int32_t code) {
  if (!list) return nullptr;
  for (TBoringHachItem& item : *list)
    if (item.code == code) return &item;
  return nullptr;
}

}  // namespace

int HachMarkFlagOfArrange(std::int32_t arrange) {
  switch (arrange) {
    case haMuddy: return 4;
    case haSilty: return 3;
    case haSandy: return 2;
    case haGravely: return 1;
    case haTuffecious: return 10;
    default: return -1;
  }
}

// ---------------------------------------------------------------------------------------------
// Thumbnails

THachImage::THachImage(std::int32_t position, TBoringHachList* list, std::int32_t code)
    : position(position), list(list), code(code), metafile(std::make_shared<TZrMetafile>()) {
  // The name is taken once, here. Render looks the entry up again but leaves the name alone, so
  // sorting by name uses the text from construction.
  if (const TBoringHachItem* item = FirstOfCode(list, code)) name = item->name;
  else MakeEmptyPicture(*metafile);
}

void THachImage::Render(TDrawHachIF& drawer) {
  metafile->Clear();
  const TBoringHachItem* item = FirstOfCode(list, code);
  TZrDrawIF* draw = drawer.GetDraw();
  if (!item || !draw) {
    MakeEmptyPicture(*metafile);
    return;
  }
  DrawEntryCell(drawer, *draw, *item, kHachThumbnailLineWidth, kHachImageCell);
  // A copy of its own: the facade records its next picture over its metafile.
  if (const TZrMetafile* recorded = draw->GetMetafile()) *metafile = *recorded;
  else MakeEmptyPicture(*metafile);
}

TBoringHachItem* FindHachItem(const THachImage& image) { return FirstOfCode(image.list, image.code); }

void THachImageList::Build(TDrawHachIF& drawer, TBoringHachList& list) {
  Clear();
  FImages.reserve(list.size());
  // The index becomes the thumbnail's position, which lets Sort return to list order after another
  // sort.
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto image = std::make_shared<THachImage>(static_cast<std::int32_t>(i), &list, list[i].code);
    image->Render(drawer);
    FImages.push_back(std::move(image));
  }
}

void THachImageList::Sort(int mode) {
  switch (mode) {
    case smPosition:
      // std::sort is not stable, so thumbnails with equal keys may end up in any order among
      // themselves.
      std::sort(FImages.begin(), FImages.end(),
                [](const THachImagePtr& a, const THachImagePtr& b) { return a->position < b->position; });
      break;
    case smName:
      // QString's operator< compares UTF-16 code units; no locale takes part.
      std::sort(FImages.begin(), FImages.end(),
                [](const THachImagePtr& a, const THachImagePtr& b) { return a->name < b->name; });
      break;
    case smCode:
      std::sort(FImages.begin(), FImages.end(), [](const THachImagePtr& a, const THachImagePtr& b) {
        // Codes compare as unsigned, so negative ones come last: -1 counts as 4294967295 and sorts
        // after 5.
        return static_cast<std::uint32_t>(a->code) < static_cast<std::uint32_t>(b->code);
      });
      break;
    default: break;
  }
}

void BuildHachImages(THachImageList& images, TBoringHachData& hachData, std::int32_t codeType) {
  TBoringHachList* list = hachData.GetList(codeType);
  // Without a list the function returns before Build clears anything, so images keeps its earlier
  // thumbnails.
  if (!list) return;
  // Both drawing objects are local and end with this call. The thumbnails stay usable because
  // Render copied each recording into a metafile of their own.
  TZrDrawIF draw;
  draw.SetPageSize(kHachImageCell.Right, kHachImageCell.Bottom);
  TDrawHachIF drawer;
  drawer.Setup(&draw, &hachData);
  images.Build(drawer, *list);
}

// ---------------------------------------------------------------------------------------------
// The preview

THachBitmapDrawer::THachBitmapDrawer()
    : FBitmap(std::make_shared<QImage>(kHachPreviewWidth, kHachPreviewHeight, QImage::Format_RGB888)),
      FDraw(std::make_shared<TZrDrawIF>()),
      FHachDraw(std::make_shared<TDrawHachIF>()) {
  // A QImage built from a size holds uninitialized pixels, so it is filled before anyone can read
  // it.
  FBitmap->fill(Qt::white);
  // Drawable before Setup too: the cell's page, and no set to resolve references.
  FDraw->SetPageSize(FCell.Right, FCell.Bottom);
  FHachDraw->Setup(FDraw.get(), nullptr);
}

THachBitmapDrawer::~THachBitmapDrawer() = default;

void THachBitmapDrawer::Setup(const TBoringHachData& hachData, std::int32_t) {
  FDraw->SetPageSize(FCell.Right, FCell.Bottom);
  FHachDraw->Setup(FDraw.get(), &hachData);
}

// The result refers to the drawer's own bitmap, which the next call paints over; a caller that
// needs this picture longer must copy it.
const QImage& THachBitmapDrawer::Draw(const TBoringHachItem& entry) {
  DrawEntryCell(*FHachDraw, *FDraw, entry, kHachPreviewLineWidth, FCell);
  QPainter painter(FBitmap.get());
  const QRect area(0, 0, FBitmap->width(), FBitmap->height());
  // The bitmap still holds the previous preview, which would show through wherever the new
  // recording draws nothing.
  painter.fillRect(area, Qt::white);
  if (const TZrMetafile* recorded = FDraw->GetMetafile()) recorded->Play(&painter, QRectF(area));
  painter.end();
  return *FBitmap;
}
