// Core-photo containers: any bytes as a .cpd to the reader's Open, with every selection on,
// then every photograph the records name read as taken, as its stored cut-out (or cut from the
// photograph), and as the rectangle a viewer column asks of it.
#include "Coreimage.h"
#include "Coreimagereader.h"
#include "FuzzSupport.h"
#include "Varengdipvcl.h"
#include "Zrerror.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString path = FuzzScratchFile(QStringLiteral("input.cpd"), data, size);
  TCoreImageReader reader;
  if (reader.Open(path, true, true, true)) {
    for (const std::int32_t kind : {cpkAdopted, cpkOther, cpkSpecial}) {
      const std::vector<TCoreImageInfo>* photos = reader.PhotosOfKind(kind);
      if (photos == nullptr) continue;
      // A few records are enough: each is read alike.
      const std::int32_t count = static_cast<std::int32_t>(std::min<std::size_t>(photos->size(), 4));
      for (std::int32_t i = 0; i < count; ++i) {
        const TCoreImageInfo& photo = (*photos)[static_cast<std::size_t>(i)];
        TVarenGdiBitmap whole;
        reader.ReadOrgImage(whole, photo);
        TVarenGdiBitmap cut;
        reader.ReadCutoffImage(cut, photo, true);
        TCoreImageRect rect;
        photo.GetCutRect(rect);
        reader.GetCutImage(kind, i, NewSharedBitmap(), rect.left, rect.top, rect.right, rect.bottom);
      }
    }
  }
  reader.Close();
  ClearErrors();  // the parsers record what they reject; keep the list from growing
  return 0;
}
