#include "Sxfobject.h"

#include "Sxfdllio.h"

#include <cmath>
#include <cstring>

namespace {

void FreeArray(TSxfArray<double>& array) {
  delete[] array.Data;
  array = TSxfArray<double>{};
}

void FreeArray(TSxfArray<std::int32_t>& array) {
  delete[] array.Data;
  array = TSxfArray<std::int32_t>{};
}

void ReleaseRecord(ZrPolyline_StructDF* record) {
  FreeArray(record->x);
  FreeArray(record->y);
  delete record;
}

void ReleaseRecord(ZrFill_area_style_colour_StructDF* record) {
  FreeArray(record->out_ids);
  delete record;
}

template <typename R>
void ReleaseRecord(R* record) {
  delete record;
}

// A record zero-filled at creation (padding included), freed with its element blocks.
template <typename R>
std::shared_ptr<void> NewRecord() {
  return std::shared_ptr<R>(new R{}, [](R* record) { ReleaseRecord(record); });
}

int IdOf(const TBasicSxfObject* object) { return object->Id(); }

}  // namespace

void AppendSxfArray(TSxfArray<double>& array, double value) {
  if (array.Count == array.Capacity) {
    const std::int32_t capacity = array.Count + 5;
    auto* block = new double[static_cast<std::size_t>(capacity)];
    if (array.Count > 0) std::memcpy(block, array.Data, sizeof(double) * static_cast<std::size_t>(array.Count));
    delete[] array.Data;
    array.Data = block;
    array.Capacity = capacity;
  }
  array.Data[array.Count] = value;
  ++array.Count;
}

TBasicSxfObject::TBasicSxfObject(std::shared_ptr<void> record, std::size_t size)
    : FRecord(std::move(record)), FRecordSize(size) {}

TBasicSxfTableObject::TBasicSxfTableObject(int kind, std::shared_ptr<void> record, std::size_t size)
    : TBasicSxfObject(std::move(record), size), FTableKind(kind) {}

// ---- table entries ---------------------------------------------------------------------------------

TSxfLayer::TSxfLayer() : TBasicSxfTableObject(1, NewRecord<Layer_StructDF>(), sizeof(Layer_StructDF)) {}

void TSxfLayer::Set(const QString& name, int flag) {
  CopyToSxfString(Record().name, name, SxfStringSize);
  Record().lflag = flag;
}

TSxfPredefinedColor::TSxfPredefinedColor()
    : TBasicSxfTableObject(2, NewRecord<Predefined_Colour_StructDF>(), sizeof(Predefined_Colour_StructDF)) {}

void TSxfPredefinedColor::SetName(const QString& name) { CopyToSxfString(Record().name, name, SxfStringSize); }

TSxfUserdefinedColor::TSxfUserdefinedColor()
    : TBasicSxfTableObject(3, NewRecord<Userdefined_Colour_StructDF>(), sizeof(Userdefined_Colour_StructDF)) {}

void TSxfUserdefinedColor::Set(int red, int green, int blue) {
  Record().red = red;
  Record().green = green;
  Record().blue = blue;
}

TSxfPredefinedLineType::TSxfPredefinedLineType()
    : TBasicSxfTableObject(4, NewRecord<Predefined_Linetype_StructDF>(), sizeof(Predefined_Linetype_StructDF)) {}

void TSxfPredefinedLineType::SetName(const QString& name) { CopyToSxfString(Record().name, name, SxfStringSize); }

TSxfLineWidth::TSxfLineWidth()
    : TBasicSxfTableObject(6, NewRecord<Line_Width_StructDF>(), sizeof(Line_Width_StructDF)) {}

void TSxfLineWidth::Set(double width) { Record().width = width; }

TSxfTextFont::TSxfTextFont()
    : TBasicSxfTableObject(7, NewRecord<Text_Font_StructDF>(), sizeof(Text_Font_StructDF)) {}

void TSxfTextFont::SetName(const QString& name) { CopyToSxfString(Record().name, name, SxfStringSize); }

// ---- features --------------------------------------------------------------------------------------

TBasicSxfFeatureObject::TBasicSxfFeatureObject(const char* featureName, std::shared_ptr<void> record,
                                               std::size_t size)
    : TBasicSxfObject(std::move(record), size), FFeatureName(featureName) {}

void TBasicSxfFeatureObject::SetReferences(TSxfLayer* layer, TBasicSxfTableObject* color,
                                           TSxfPredefinedLineType* lineType, TSxfLineWidth* lineWidth) {
  FLayer = layer;
  FColor = color;
  FLineType = lineType;
  FLineWidth = lineWidth;
}

TSxfText::TSxfText() : TBasicSxfFeatureObject("TEXT", NewRecord<Text_StructDF>(), sizeof(Text_StructDF)) {}

void TSxfText::Set(TSxfLayer* layer, TBasicSxfTableObject* color, TSxfTextFont* font, const QString& text,
                   double x, double y, double height, double width, double spacing, double angle, double slant,
                   int basePoint, int direction) {
  FLayer = layer;
  FColor = color;
  FFont = font;
  Text_StructDF& r = Record();
  CopyToSxfString(r.str, text, SxfStringSize);
  r.text_x = x;
  r.text_y = y;
  r.height = height;
  r.width = width;
  r.spc = spacing;
  r.angle = angle;
  r.slant = slant;
  r.b_pnt = basePoint;
  r.direct = direction;
}

void TSxfText::PrepareStruct() {
  Record().layer = IdOf(FLayer);
  Record().color = IdOf(FColor);
  Record().font = IdOf(FFont);
}

TSxfCircle::TSxfCircle()
    : TBasicSxfFeatureObject("CIRCLE", NewRecord<Circle_StructDF>(), sizeof(Circle_StructDF)) {}

void TSxfCircle::Set(TSxfLayer* layer, TBasicSxfTableObject* color, TSxfPredefinedLineType* lineType,
                     TSxfLineWidth* lineWidth, double x, double y, double radius) {
  SetReferences(layer, color, lineType, lineWidth);
  Record().center_x = x;
  Record().center_y = y;
  Record().radius = radius;
}

void TSxfCircle::PrepareStruct() {
  Record().layer = IdOf(FLayer);
  Record().color = IdOf(FColor);
  Record().type = IdOf(FLineType);
  Record().line_width = IdOf(FLineWidth);
}

TSxfArc::TSxfArc() : TBasicSxfFeatureObject("ARC", NewRecord<Arc_StructDF>(), sizeof(Arc_StructDF)) {}

void TSxfArc::Set(TSxfLayer* layer, TBasicSxfTableObject* color, TSxfPredefinedLineType* lineType,
                  TSxfLineWidth* lineWidth, double x, double y, double radius, int direction, double startAngle,
                  double endAngle) {
  SetReferences(layer, color, lineType, lineWidth);
  Arc_StructDF& r = Record();
  r.center_x = x;
  r.center_y = y;
  r.radius = radius;
  r.direction = direction;
  r.start_angle = startAngle;
  r.end_angle = endAngle;
}

void TSxfArc::PrepareStruct() {
  Record().layer = IdOf(FLayer);
  Record().color = IdOf(FColor);
  Record().type = IdOf(FLineType);
  Record().line_width = IdOf(FLineWidth);
}

TSxfPolyline::TSxfPolyline()
    : TBasicSxfFeatureObject("POLYLINE", NewRecord<ZrPolyline_StructDF>(), sizeof(ZrPolyline_StructDF)) {}

void TSxfPolyline::Set(TSxfLayer* layer, TBasicSxfTableObject* color, TSxfPredefinedLineType* lineType,
                       TSxfLineWidth* lineWidth) {
  SetReferences(layer, color, lineType, lineWidth);
}

void TSxfPolyline::AddPoint(double x, double y) {
  ZrPolyline_StructDF& r = Record();
  if (r.x.Count >= 1 && r.y.Count >= 1 && std::fabs(r.x.Data[r.x.Count - 1] - x) < 1e-5 &&
      std::fabs(r.y.Data[r.y.Count - 1] - y) < 1e-5)
    return;
  AppendSxfArray(r.x, x);
  AppendSxfArray(r.y, y);
}

void TSxfPolyline::PrepareStruct() {
  ZrPolyline_StructDF& r = Record();
  r.layer = IdOf(FLayer);
  r.color = IdOf(FColor);
  r.type = IdOf(FLineType);
  r.line_width = IdOf(FLineWidth);
  r.number = r.x.Count;
}

TSxfFillArea::TSxfFillArea()
    : TBasicSxfFeatureObject("FILL_AREA_STYLE_COLOUR", NewRecord<ZrFill_area_style_colour_StructDF>(),
                             sizeof(ZrFill_area_style_colour_StructDF)) {}

void TSxfFillArea::Set(TSxfLayer* layer, TBasicSxfTableObject* color, TSxfCcurv* boundary) {
  FLayer = layer;
  FColor = color;
  FBoundary = boundary;
  ZrFill_area_style_colour_StructDF& r = Record();
  r.layer = 0;
  r.color = 0;
  r.curve = 0;
  r.zero = 0;
}

void TSxfFillArea::PrepareStruct() {
  Record().layer = IdOf(FLayer);
  Record().color = IdOf(FColor);
  Record().curve = IdOf(FBoundary);
}

// ---- assemblies ------------------------------------------------------------------------------------

TBasicSxfAssemblyObject::TBasicSxfAssemblyObject(int type, std::shared_ptr<void> record, std::size_t size)
    : TBasicSxfObject(std::move(record), size), FAssemblyType(type) {}

TSxfSheet::TSxfSheet() : TBasicSxfAssemblyObject(1, NewRecord<Sheet_StructDF>(), sizeof(Sheet_StructDF)) {}

void TSxfSheet::Set(const QString& name, int sizeCode, int orientation, int width, int height) {
  Sheet_StructDF& r = Record();
  CopyToSxfString(r.name, name, SxfStringSize);
  r.type = sizeCode;
  r.orient = orientation;
  r.x = width;
  r.y = height;
}

TSxfCcurv::TSxfCcurv()
    : TBasicSxfAssemblyObject(3, NewRecord<Ccurve_Org_StructDF>(), sizeof(Ccurve_Org_StructDF)) {}

void TSxfCcurv::Set(TBasicSxfTableObject* color, TSxfPredefinedLineType* lineType, TSxfLineWidth* lineWidth,
                    int flag) {
  FColor = color;
  FLineType = lineType;
  FLineWidth = lineWidth;
  Record().flag = flag;
}

void TSxfCcurv::PrepareStruct() {
  Record().color = IdOf(FColor);
  Record().type = IdOf(FLineType);
  Record().line_width = IdOf(FLineWidth);
}
