#pragma once
// The core photograph column (kinds 31 and 47; only one of them is drawn, 31 first): the
// adopted core-box photographs of the borehole's core-photo file laid along the depth axis,
// one strip row per metre, a box's first row continuing where the previous box ended. On the
// screen and metafile back ends the photographs are composed into one strip bitmap for the
// whole log; on the printer only the pieces of the printed sheet are drawn; for DXF every
// photograph is written as a JPEG beside the drawing and referred to. The photographs come
// from the drawer's core-photo link, which each call opens and closes again. A photograph
// never reaches past its column or the log's bottom: at its natural width (without
// fit_core_image_column_width) it is cut at the column's right edge on every back end, and the
// JPEG written for DXF holds only the part inside.
//
// DrawCorePhotoColumn itself is declared with the other renderers in Drawlogparts.h.

#include "Basicdataobject.h"
#include "Coreimage.h"
#include "Logviewercoreimagemanager.h"

#include <QString>

#include <limits>

class TDrawLog;

// Back ends 0 and 1: the strip of the whole log, drawn in one piece.
void DrawCorePhotosScreen(TDrawLog& log, int boreholeIndex, int columnWidth);
// Back end 3: the pieces of the photographs within the print band.
void DrawCorePhotosPrinter(TDrawLog& log, int boreholeIndex, int columnWidth);
// Back end 2: one JPEG file per adopted photograph and its picture reference.
void DrawCorePhotosDxf(TDrawLog& log, int boreholeIndex, int columnWidth);
// Places every adopted photograph of the open file between the two depths: stretched into the
// target bitmap, or through the facade when there is none. scale: target units per pixel;
// meterHeight: target units per metre. Through the facade only the part of a piece inside the
// column of columnWidth and the log's depth range is drawn. Closes the file at the end.
void ComposeCorePhotos(TDrawLog& log, TBitmap* target, double scale, double meterHeight, const TDepth& top,
                       const TDepth& bottom, const TCorePhotoWidthList& widths,
                       int columnWidth = std::numeric_limits<int>::max());

// The strip width in pixels for a log of that many whole metres (4000 up to 80 m, halved at
// each doubling of the length, 250 above 640 m).
int CorePhotoStripWidth(int meters);
// The picture file of photograph `index` for a DXF path: the path with its extension replaced
// by "-", then the index in four digits and ".jpg".
QString CorePhotoPictureName(const QString& dxfPath, int index);
