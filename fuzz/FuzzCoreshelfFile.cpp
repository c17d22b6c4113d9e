// Coreshelf's core photo files: any bytes as a .cpd to LoadCoreImageFile, into a box set that
// already holds a box, then every photograph's picture and cut-out looked at.
#include "Coreimagedepthdata.h"
#include "Coreimagefile.h"
#include "FuzzSupport.h"
#include "Zrerror.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString path = FuzzScratchFile(QStringLiteral("input.cpd"), data, size);
  TCoreImageDepthList list;
  list.Boxes.resize(1);
  if (LoadCoreImageFile(path, list)) {
    for (TCoreImageDepthData& box : list.Boxes) {
      for (TCoreImageData& photo : box.Images) {
        (void)photo.ImageMatchesStream();
        (void)photo.CutoffMatchesStream();
      }
    }
  }
  ClearErrors();  // the parsers record what they reject; keep the list from growing
  return 0;
}
