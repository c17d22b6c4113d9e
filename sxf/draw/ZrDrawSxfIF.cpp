/*
 * Adds SXF to the shared drawing facade and sends a save to whichever file-producing back end is
 * held.
 */
#include "ZrDrawSxfIF.h"

#include "ZrDrawDxf.h"
#include "ZrDrawSxf.h"

#include <memory>

namespace {
constexpr int kSxfType = 4;
}  // namespace

TZrDrawSxfIF::TZrDrawSxfIF() : TZrDrawIF(kZrSharedDrawTypes) {}

TZrDrawSxfIF::~TZrDrawSxfIF() = default;

bool TZrDrawSxfIF::SetType(int type) {
  if (type == GetType()) return true;
  if (type < 0 || type > kSxfType) return false;
  if (type != kSxfType) return TZrDrawIF::SetType(type);
  PutBackEnd(std::make_unique<TZrDrawSxf>(), kSxfType);
  return true;
}

bool TZrDrawSxfIF::SaveToFile(const QString& fileName) {
  TZrDrawBase* backEnd = BackEnd();
  // Without a back end there is nothing to save, so this ends in false before the casts.
  if (!backEnd) return false;
  if (dynamic_cast<TZrDrawDxf*>(backEnd)) return SaveDxf(fileName);
  if (auto* sxf = dynamic_cast<TZrDrawSxf*>(backEnd)) return sxf->SaveToFile(fileName);
  return false;
}
