#pragma once
// The SXF object model: one drawing's table entries, features and assemblies, each owning the
// record that the component library reads, in that library's exact memory layout.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

// ---- records -----------------------------------------------------------------------------------
// Plain blocks handed to the component library by address: 32-bit ints, 64-bit reals, 257-byte
// CP932 texts NUL-padded. A dynamic array keeps the component's five words in their order, the
// block address widened to 8 bytes and 8-aligned, so an array takes 32 bytes here.

inline constexpr int SxfStringSize = 257;

template <typename T>
struct TSxfArray {
  std::int32_t Zero;      // always 0
  std::int32_t Padding;   // alignment of the address
  T* Data;                // the element block, owned by the record
  std::int32_t Count;     // elements in use
  std::int32_t Capacity;  // elements the block holds
  std::int32_t Growth;    // always 0
  std::int32_t Padding2;
};
static_assert(sizeof(TSxfArray<double>) == 32);
static_assert(offsetof(TSxfArray<double>, Data) == 8);
static_assert(offsetof(TSxfArray<double>, Count) == 16);
static_assert(offsetof(TSxfArray<double>, Capacity) == 20);
static_assert(offsetof(TSxfArray<double>, Growth) == 24);

struct Layer_StructDF {
  char name[SxfStringSize];
  std::int32_t lflag;
};
static_assert(sizeof(Layer_StructDF) == 264 && offsetof(Layer_StructDF, lflag) == 260);

struct Predefined_Colour_StructDF {
  char name[SxfStringSize];
};
static_assert(sizeof(Predefined_Colour_StructDF) == 257);

struct Userdefined_Colour_StructDF {
  std::int32_t red;
  std::int32_t green;
  std::int32_t blue;
};
static_assert(sizeof(Userdefined_Colour_StructDF) == 12 && offsetof(Userdefined_Colour_StructDF, blue) == 8);

struct Predefined_Linetype_StructDF {
  char name[SxfStringSize];
};
static_assert(sizeof(Predefined_Linetype_StructDF) == 257);

struct Line_Width_StructDF {
  double width;
};
static_assert(sizeof(Line_Width_StructDF) == 8);

struct Text_Font_StructDF {
  char name[SxfStringSize];
};
static_assert(sizeof(Text_Font_StructDF) == 257);

struct Text_StructDF {
  std::int32_t layer;
  std::int32_t color;
  std::int32_t font;
  char str[SxfStringSize];
  double text_x;
  double text_y;
  double height;
  double width;
  double spc;
  double angle;
  double slant;
  std::int32_t b_pnt;
  std::int32_t direct;
};
static_assert(sizeof(Text_StructDF) == 336);
static_assert(offsetof(Text_StructDF, str) == 12 && offsetof(Text_StructDF, text_x) == 272 &&
              offsetof(Text_StructDF, slant) == 320 && offsetof(Text_StructDF, b_pnt) == 328 &&
              offsetof(Text_StructDF, direct) == 332);

struct Circle_StructDF {
  std::int32_t layer;
  std::int32_t color;
  std::int32_t type;
  std::int32_t line_width;
  double center_x;
  double center_y;
  double radius;
};
static_assert(sizeof(Circle_StructDF) == 40 && offsetof(Circle_StructDF, center_x) == 16 &&
              offsetof(Circle_StructDF, radius) == 32);

struct Arc_StructDF {
  std::int32_t layer;
  std::int32_t color;
  std::int32_t type;
  std::int32_t line_width;
  double center_x;
  double center_y;
  double radius;
  std::int32_t direction;
  double start_angle;
  double end_angle;
};
static_assert(sizeof(Arc_StructDF) == 64 && offsetof(Arc_StructDF, direction) == 40 &&
              offsetof(Arc_StructDF, start_angle) == 48 && offsetof(Arc_StructDF, end_angle) == 56);

// The component's 60 bytes, grown by the two widened arrays (x at 24, y at 56).
struct ZrPolyline_StructDF {
  std::int32_t layer;
  std::int32_t color;
  std::int32_t type;
  std::int32_t line_width;
  std::int32_t number;
  TSxfArray<double> x;
  TSxfArray<double> y;
};
static_assert(sizeof(ZrPolyline_StructDF) == 88 && offsetof(ZrPolyline_StructDF, number) == 16 &&
              offsetof(ZrPolyline_StructDF, x) == 24 && offsetof(ZrPolyline_StructDF, y) == 56);

// The component's 36 bytes, grown by the widened array at 16 (always empty).
struct ZrFill_area_style_colour_StructDF {
  std::int32_t layer;
  std::int32_t color;
  std::int32_t curve;
  std::int32_t zero;
  TSxfArray<std::int32_t> out_ids;
};
static_assert(sizeof(ZrFill_area_style_colour_StructDF) == 48 &&
              offsetof(ZrFill_area_style_colour_StructDF, out_ids) == 16);

struct Sheet_StructDF {
  char name[SxfStringSize];
  std::int32_t type;
  std::int32_t orient;
  std::int32_t x;
  std::int32_t y;
};
static_assert(sizeof(Sheet_StructDF) == 276 && offsetof(Sheet_StructDF, type) == 260 &&
              offsetof(Sheet_StructDF, y) == 272);

struct Ccurve_Org_StructDF {
  std::int32_t color;
  std::int32_t type;
  std::int32_t line_width;
  std::int32_t flag;
};
static_assert(sizeof(Ccurve_Org_StructDF) == 16);

static_assert(std::is_trivial_v<ZrPolyline_StructDF> && std::is_standard_layout_v<ZrPolyline_StructDF>);
static_assert(std::is_trivial_v<Text_StructDF> && std::is_standard_layout_v<Text_StructDF>);

// Appends one value to an array, growing its block by five elements when full.
void AppendSxfArray(TSxfArray<double>& array, double value);

// ---- objects -----------------------------------------------------------------------------------

// One object of the drawing: its record (shared, freed with its element blocks by the last
// holder) and the id the component library gave it when it was written (-1 before).
class TBasicSxfObject {
 public:
  int Id() const { return FId; }
  void SetId(int id) { FId = id; }
  void* RecordData() const { return FRecord.get(); }
  std::size_t RecordSize() const { return FRecordSize; }

 protected:
  TBasicSxfObject(std::shared_ptr<void> record, std::size_t size);
  template <typename R>
  R& Rec() const { return *static_cast<R*>(FRecord.get()); }

 private:
  std::shared_ptr<void> FRecord;
  std::size_t FRecordSize;
  int FId = -1;
};

// A table entry: the table kind its class fixes.
class TBasicSxfTableObject : public TBasicSxfObject {
 public:
  int TableKind() const { return FTableKind; }

 protected:
  TBasicSxfTableObject(int kind, std::shared_ptr<void> record, std::size_t size);

 private:
  int FTableKind;
};

class TSxfLayer : public TBasicSxfTableObject {
 public:
  TSxfLayer();
  void Set(const QString& name, int flag);
  Layer_StructDF& Record() const { return Rec<Layer_StructDF>(); }
};

class TSxfPredefinedColor : public TBasicSxfTableObject {
 public:
  TSxfPredefinedColor();
  void SetName(const QString& name);
  Predefined_Colour_StructDF& Record() const { return Rec<Predefined_Colour_StructDF>(); }
};

class TSxfUserdefinedColor : public TBasicSxfTableObject {
 public:
  TSxfUserdefinedColor();
  void Set(int red, int green, int blue);
  Userdefined_Colour_StructDF& Record() const { return Rec<Userdefined_Colour_StructDF>(); }
};

class TSxfPredefinedLineType : public TBasicSxfTableObject {
 public:
  TSxfPredefinedLineType();
  void SetName(const QString& name);
  Predefined_Linetype_StructDF& Record() const { return Rec<Predefined_Linetype_StructDF>(); }
};

class TSxfLineWidth : public TBasicSxfTableObject {
 public:
  TSxfLineWidth();
  void Set(double width);
  Line_Width_StructDF& Record() const { return Rec<Line_Width_StructDF>(); }
};

class TSxfTextFont : public TBasicSxfTableObject {
 public:
  TSxfTextFont();
  void SetName(const QString& name);
  Text_Font_StructDF& Record() const { return Rec<Text_Font_StructDF>(); }
};

class TSxfCcurv;

// A drawing element: its feature name (CP932 bytes) and the table entries it refers to.
class TBasicSxfFeatureObject : public TBasicSxfObject {
 public:
  virtual ~TBasicSxfFeatureObject() = default;
  // Copies the ids of the referenced objects into the record, just before it is written.
  virtual void PrepareStruct() = 0;
  const QByteArray& FeatureName() const { return FFeatureName; }

 protected:
  TBasicSxfFeatureObject(const char* featureName, std::shared_ptr<void> record, std::size_t size);
  void SetReferences(TSxfLayer* layer, TBasicSxfTableObject* color, TSxfPredefinedLineType* lineType,
                     TSxfLineWidth* lineWidth);

  QByteArray FFeatureName;
  TSxfLayer* FLayer = nullptr;
  TBasicSxfTableObject* FColor = nullptr;  // a predefined or a user-defined colour
  TSxfPredefinedLineType* FLineType = nullptr;
  TSxfLineWidth* FLineWidth = nullptr;
};

class TSxfText : public TBasicSxfFeatureObject {
 public:
  TSxfText();
  void Set(TSxfLayer* layer, TBasicSxfTableObject* color, TSxfTextFont* font, const QString& text, double x,
           double y, double height, double width, double spacing, double angle, double slant, int basePoint,
           int direction);
  void PrepareStruct() override;
  Text_StructDF& Record() const { return Rec<Text_StructDF>(); }

 private:
  TSxfTextFont* FFont = nullptr;
};

class TSxfCircle : public TBasicSxfFeatureObject {
 public:
  TSxfCircle();
  void Set(TSxfLayer* layer, TBasicSxfTableObject* color, TSxfPredefinedLineType* lineType,
           TSxfLineWidth* lineWidth, double x, double y, double radius);
  void PrepareStruct() override;
  Circle_StructDF& Record() const { return Rec<Circle_StructDF>(); }
};

class TSxfArc : public TBasicSxfFeatureObject {
 public:
  TSxfArc();
  void Set(TSxfLayer* layer, TBasicSxfTableObject* color, TSxfPredefinedLineType* lineType,
           TSxfLineWidth* lineWidth, double x, double y, double radius, int direction, double startAngle,
           double endAngle);
  void PrepareStruct() override;
  Arc_StructDF& Record() const { return Rec<Arc_StructDF>(); }
};

class TSxfPolyline : public TBasicSxfFeatureObject {
 public:
  TSxfPolyline();
  void Set(TSxfLayer* layer, TBasicSxfTableObject* color, TSxfPredefinedLineType* lineType,
           TSxfLineWidth* lineWidth);
  // Appends a point unless it repeats the last kept one within 1e-5 in both coordinates.
  void AddPoint(double x, double y);
  void PrepareStruct() override;
  ZrPolyline_StructDF& Record() const { return Rec<ZrPolyline_StructDF>(); }
};

class TSxfFillArea : public TBasicSxfFeatureObject {
 public:
  TSxfFillArea();
  void Set(TSxfLayer* layer, TBasicSxfTableObject* color, TSxfCcurv* boundary);
  void PrepareStruct() override;
  ZrFill_area_style_colour_StructDF& Record() const { return Rec<ZrFill_area_style_colour_StructDF>(); }

 private:
  TSxfCcurv* FBoundary = nullptr;
};

// A group of features: its assembly type.
class TBasicSxfAssemblyObject : public TBasicSxfObject {
 public:
  virtual ~TBasicSxfAssemblyObject() = default;
  virtual void PrepareStruct() = 0;
  int AssemblyType() const { return FAssemblyType; }

 protected:
  TBasicSxfAssemblyObject(int type, std::shared_ptr<void> record, std::size_t size);

 private:
  int FAssemblyType;
};

class TSxfSheet : public TBasicSxfAssemblyObject {
 public:
  TSxfSheet();
  void Set(const QString& name, int sizeCode, int orientation, int width, int height);
  void PrepareStruct() override {}
  Sheet_StructDF& Record() const { return Rec<Sheet_StructDF>(); }
};

class TSxfCcurv : public TBasicSxfAssemblyObject {
 public:
  TSxfCcurv();
  void Set(TBasicSxfTableObject* color, TSxfPredefinedLineType* lineType, TSxfLineWidth* lineWidth, int flag);
  void PrepareStruct() override;
  Ccurve_Org_StructDF& Record() const { return Rec<Ccurve_Org_StructDF>(); }

 private:
  TBasicSxfTableObject* FColor = nullptr;
  TSxfPredefinedLineType* FLineType = nullptr;
  TSxfLineWidth* FLineWidth = nullptr;
};

// One assembly (a sheet or a composite curve) with its member features in the order added.
template <typename TAssembly>
class TSxfAssemblyRecord {
 public:
  std::shared_ptr<TAssembly> Assembly = std::make_shared<TAssembly>();
  std::vector<std::shared_ptr<TBasicSxfFeatureObject>> Members;

  std::shared_ptr<TSxfPolyline> AddPolyline() { return Add<TSxfPolyline>(); }
  std::shared_ptr<TSxfArc> AddArc() { return Add<TSxfArc>(); }
  std::shared_ptr<TSxfCircle> AddCircle() { return Add<TSxfCircle>(); }
  std::shared_ptr<TSxfText> AddText() { return Add<TSxfText>(); }
  std::shared_ptr<TSxfFillArea> AddFillArea() { return Add<TSxfFillArea>(); }

 private:
  template <typename TFeature>
  std::shared_ptr<TFeature> Add() {
    auto feature = std::make_shared<TFeature>();
    Members.push_back(feature);
    return feature;
  }
};
