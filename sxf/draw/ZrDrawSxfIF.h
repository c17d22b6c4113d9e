#pragma once
// The drawing facade of Quicklog and Wellgauge: the shared facade with a fifth drawing type,
// 4, whose back end collects an SXF sheet (TZrDrawSxf), and a save of the finished drawing
// through whichever file back end the facade holds.

#include "ZrDrawIF.h"

#include <QString>

class TZrDrawSxfIF : public TZrDrawIF {
 public:
  // Drawing types 0 screen bitmap, 1 metafile (the start), 2 DXF, 3 printer, 4 SXF.
  TZrDrawSxfIF();
  ~TZrDrawSxfIF() override;

  // The current type: true, the back end and what it collected kept. Outside 0..4: false,
  // nothing changes. Otherwise a new back end of the type.
  bool SetType(int type) override;
  // DXF through SaveDxf, SXF through TZrDrawSxf::SaveToFile; false with any other back end
  // (nothing written).
  bool SaveToFile(const QString& fileName);
};
