/*
 * Checks the memory layout of the SXF objects by reading their raw record bytes at fixed offsets.
 * The setters fill an object, PrepareStruct completes it where it refers to others, and the
 * helpers copy values out of RecordData for comparison. A reordered or resized record member
 * therefore fails here even when the setters still agree with it. Further tests cover text
 * conversion and its length limit, the choice of colour reference, the point arrays of a polyline,
 * and the order of an assembly's members.
 */
#include "Sxfobject.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstring>
#include <functional>
#include <variant>

using namespace Qt::Literals::StringLiterals;

namespace {

using TFieldValue = std::variant<std::int32_t, double, QByteArray>;

// The type held by Value decides how the bytes are read, so the spelling of a literal matters in
// the tables below: 3 compares four bytes as an integer, 3.0 compares eight bytes as a double.
struct TExpectedField {
  std::size_t Offset;
  TFieldValue Value;
};

const unsigned char* Bytes(const TBasicSxfObject& object) {
  return static_cast<const unsigned char*>(object.RecordData());
}

template <typename T>
T At(const TBasicSxfObject& object, std::size_t offset) {
  T value;
  // Copying instead of casting the pointer keeps the read valid for every offset, whatever the
  // alignment, and free of aliasing trouble.
  std::memcpy(&value, Bytes(object) + offset, sizeof value);
  return value;
}

// The text of a 257-byte field, up to its NUL.
QByteArray TextAt(const TBasicSxfObject& object, std::size_t offset) {
  const char* field = reinterpret_cast<const char*>(Bytes(object) + offset);
  // The bounded scan stops at the end of the field, so a field without a NUL comes back whole
  // instead of running on into the next member.
  return QByteArray(field, static_cast<qsizetype>(strnlen(field, SxfStringSize)));
}

// Exactly one of the three branches runs for a field, since a variant holds one alternative.
// Doubles are compared exactly, because the values are stored and not computed.
void ExpectFields(const TBasicSxfObject& object, const std::vector<TExpectedField>& fields) {
  for (const auto& field : fields) {
    SCOPED_TRACE(testing::Message() << "offset " << field.Offset);
    if (const auto* i = std::get_if<std::int32_t>(&field.Value)) {
      EXPECT_EQ(At<std::int32_t>(object, field.Offset), *i);
    }
    if (const auto* d = std::get_if<double>(&field.Value)) {
      EXPECT_EQ(At<double>(object, field.Offset), *d);
    }
    if (const auto* t = std::get_if<QByteArray>(&field.Value)) {
      EXPECT_EQ(TextAt(object, field.Offset), *t);
    }
  }
}

// Table entries and a curve that features refer to, with ids as if written.
struct TReferences {
  // All ids differ, so a reference stored at the wrong offset shows up as a wrong number, for
  // instance 14 where the line width's 15 belongs.
  TSxfLayer Layer;
  TSxfPredefinedColor Colour;
  TSxfUserdefinedColor OwnColour;
  TSxfPredefinedLineType LineType;
  TSxfLineWidth LineWidth;
  TSxfTextFont Font;
  TSxfCcurv Curve;
  TReferences() {
    Layer.SetId(11);
    Colour.SetId(12);
    OwnColour.SetId(13);
    LineType.SetId(14);
    LineWidth.SetId(15);
    Font.SetId(16);
    Curve.SetId(17);
  }
};

struct TRecordCase {
  const char* Name;
  // Size of the whole record including padding. The text record ends with an integer at 332, which
  // gives 336.
  std::size_t Size;
  std::function<std::shared_ptr<TBasicSxfObject>(TReferences&)> Make;  // set and prepared
  std::vector<TExpectedField> Fields;
};

}  // namespace

// Offsets follow from natural alignment with eight-byte pointers. A text field takes 257 bytes, so
// an integer after it lands at 260, and in the text record 12 + 257 = 269 is rounded up to 272 for
// the next double.
TEST(SxfRecords, SettersAndPrepareStructFillTheRecordAtItsOffsets) {
  const std::vector<TRecordCase> cases = {
      {"layer", 264,
       [](TReferences&) {
         // Table entries refer to nothing else, so their cases skip PrepareStruct and the record
         // must be complete after the setter.
         auto o = std::make_shared<TSxfLayer>();
         o->Set(u"地層"_qs, 1);
         return o;
       },
       {{0, QByteArray("\x92\x6e\x91\x77")}, {260, 1}}},
      {"predefined colour", 257,
       [](TReferences&) {
         auto o = std::make_shared<TSxfPredefinedColor>();
         o->SetName(u"red"_qs);
         return o;
       },
       {{0, QByteArray("red")}}},
      {"user-defined colour", 12,
       [](TReferences&) {
         auto o = std::make_shared<TSxfUserdefinedColor>();
         o->Set(10, 200, 255);
         return o;
       },
       {{0, 10}, {4, 200}, {8, 255}}},
      {"line type", 257,
       [](TReferences&) {
         auto o = std::make_shared<TSxfPredefinedLineType>();
         o->SetName(u"dashed"_qs);
         return o;
       },
       {{0, QByteArray("dashed")}}},
      {"line width", 8,
       [](TReferences&) {
         auto o = std::make_shared<TSxfLineWidth>();
         o->Set(0.25);
         return o;
       },
       {{0, 0.25}}},
      {"text font", 257,
       [](TReferences&) {
         auto o = std::make_shared<TSxfTextFont>();
         o->SetName(u"ＭＳ 明朝"_qs);
         return o;
       },
       {{0, QByteArray("\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9")}}},
      {"text", 336,
       [](TReferences& r) {
         auto o = std::make_shared<TSxfText>();
         // Every number differs from its neighbours, so two swapped arguments cannot pass
         // unnoticed.
         o->Set(&r.Layer, &r.Colour, &r.Font, u"表示"_qs, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8, 9);
         o->PrepareStruct();
         return o;
       },
       {{0, 11}, {4, 12}, {8, 16}, {12, QByteArray("\x95\x5c\x8e\xa6")}, {272, 1.5}, {280, 2.5}, {288, 3.5},
        {296, 4.5}, {304, 5.5}, {312, 6.5}, {320, 7.5}, {328, 8}, {332, 9}}},
      {"circle", 40,
       [](TReferences& r) {
         auto o = std::make_shared<TSxfCircle>();
         o->Set(&r.Layer, &r.OwnColour, &r.LineType, &r.LineWidth, 10.0, 20.0, 3.0);
         o->PrepareStruct();
         return o;
       },
       {{0, 11}, {4, 13}, {8, 14}, {12, 15}, {16, 10.0}, {24, 20.0}, {32, 3.0}}},
      {"arc", 64,
       [](TReferences& r) {
         auto o = std::make_shared<TSxfArc>();
         // The integer at 40 is followed by four bytes of padding, which puts the first angle at
         // 48 and not at 44.
         o->Set(&r.Layer, &r.Colour, &r.LineType, &r.LineWidth, 1.0, 2.0, 3.0, 1, 45.0, 90.0);
         o->PrepareStruct();
         return o;
       },
       {{0, 11}, {4, 12}, {8, 14}, {12, 15}, {16, 1.0}, {24, 2.0}, {32, 3.0}, {40, 1}, {48, 45.0}, {56, 90.0}}},
      {"polyline", 88,
       [](TReferences& r) {
         auto o = std::make_shared<TSxfPolyline>();
         o->Set(&r.Layer, &r.Colour, &r.LineType, &r.LineWidth);
         // Three distinct points give the count 3 at 16 and again inside both array blocks. Each
         // block is 32 bytes: x runs from 24 to 56 and y from 56 to 88, with the count 16 bytes
         // and the capacity 20 bytes into the block.
         o->AddPoint(0.0, 0.0);
         o->AddPoint(1.0, 2.0);
         o->AddPoint(3.0, 4.0);
         o->PrepareStruct();
         return o;
       },
       {{0, 11}, {4, 12}, {8, 14}, {12, 15}, {16, 3}, {24, 0}, {40, 3}, {44, 5}, {48, 0}, {56, 0}, {72, 3}, {76, 5},
        {80, 0}}},
      {"fill area", 48,
       [](TReferences& r) {
         auto o = std::make_shared<TSxfFillArea>();
         // The curve's id 17 lands at 8. The count at 12 and the array block at 16 stay zero
         // because nothing is added to them.
         o->Set(&r.Layer, &r.OwnColour, &r.Curve);
         o->PrepareStruct();
         return o;
       },
       {{0, 11}, {4, 13}, {8, 17}, {12, 0}, {16, 0}, {32, 0}, {36, 0}, {40, 0}}},
      {"sheet", 276,
       [](TReferences&) {
         auto o = std::make_shared<TSxfSheet>();
         o->Set(u"柱状図"_qs, 3, 1, 420, 297);
         o->PrepareStruct();
         return o;
       },
       {{0, QByteArray("\x92\x8c\x8f\xf3\x90\x7d")}, {260, 3}, {264, 1}, {268, 420}, {272, 297}}},
      {"composite curve", 16,
       [](TReferences& r) {
         auto o = std::make_shared<TSxfCcurv>();
         // A composite curve has no layer reference, so its colour stands at 0 instead of 4.
         o->Set(&r.Colour, &r.LineType, &r.LineWidth, 1);
         o->PrepareStruct();
         return o;
       },
       {{0, 12}, {4, 14}, {8, 15}, {12, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Declared before the object, the references are destroyed after it, so the pointers given to
    // Set stay valid throughout the case.
    TReferences refs;
    const auto object = c.Make(refs);
    EXPECT_EQ(object->RecordSize(), c.Size);
    // Setting and preparing must not hand out an id; it stays -1.
    EXPECT_EQ(object->Id(), -1);
    ExpectFields(*object, c.Fields);
  }
}

TEST(SxfRecords, RecordsStartZeroFilledAndPolylineArraysKeepTheirBlocks) {
  TSxfText text;
  // The comparison covers padding as well as members, so the record has to be cleared as a block
  // and not member by member.
  EXPECT_TRUE(std::all_of(Bytes(text), Bytes(text) + text.RecordSize(), [](unsigned char b) { return b == 0; }));
  TSxfPolyline line;
  EXPECT_TRUE(std::all_of(Bytes(line), Bytes(line) + line.RecordSize(), [](unsigned char b) { return b == 0; }));
  line.AddPoint(1.0, 2.0);
  EXPECT_NE(At<const double*>(line, 32), nullptr);  // the x block's address at 24 + 8
  EXPECT_EQ(At<const double*>(line, 32)[0], 1.0);
  // The y block starts at 56, which puts its address at 64.
  EXPECT_EQ(At<const double*>(line, 64)[0], 2.0);
}

TEST(SxfRecords, TextOf256BytesIsStoredWholeAndOneByteMoreIsLeftOut) {
  // 128 characters of two bytes each make 256, and with the closing NUL they fill the 257-byte
  // field exactly. One more letter does not shorten the text but leaves the field empty.
  const QString kanji128 = QString(128, QChar(u'表'));
  struct TCase {
    QString Text;
    QByteArray Stored;
  } cases[] = {
      {kanji128, QByteArray("\x95\x5c").repeated(128)},
      {kanji128 + u"a"_qs, QByteArray()},
      {u"é"_qs, QByteArray("?")},  // a character CP932 lacks
  };
  for (const auto& c : cases) {
    TSxfText text;
    TReferences refs;
    text.Set(&refs.Layer, &refs.Colour, &refs.Font, c.Text, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(TextAt(text, 12), c.Stored);
    // The same limit is checked on a table entry, whose text field begins at 0 instead of 12.
    TSxfLayer layer;
    layer.Set(c.Text, 0);
    EXPECT_EQ(TextAt(layer, 0), c.Stored);
  }
}

TEST(SxfRecords, ColourReferenceTakesThePredefinedOrTheUserDefinedEntrysId) {
  TReferences refs;
  // The casts give both entries one common type, which the braced list needs to be iterated.
  for (TBasicSxfTableObject* colour : {static_cast<TBasicSxfTableObject*>(&refs.Colour),
                                       static_cast<TBasicSxfTableObject*>(&refs.OwnColour)}) {
    TSxfCircle circle;
    circle.Set(&refs.Layer, colour, &refs.LineType, &refs.LineWidth, 0, 0, 1);
    circle.PrepareStruct();
    EXPECT_EQ(At<std::int32_t>(circle, 4), colour->Id());
    TSxfCcurv curve;
    curve.Set(colour, &refs.LineType, &refs.LineWidth, 0);
    curve.PrepareStruct();
    EXPECT_EQ(At<std::int32_t>(curve, 0), colour->Id());
  }
  EXPECT_EQ(refs.Colour.TableKind(), 2);
  EXPECT_EQ(refs.OwnColour.TableKind(), 3);
}

TEST(SxfPolyline, AddPointDropsOnlyARepeatOfTheLastKeptPoint) {
  // A point is dropped when both coordinates lie within 1e-5 of the previous one. From (1, 2), the
  // step to (1.000009, 1.999991) is dropped, while (1.000005, 2.5) stays because y moved. An
  // earlier point may return once another lies between.
  struct TCase {
    const char* Name;
    std::vector<std::pair<double, double>> Points;
    std::vector<std::pair<double, double>> Kept;
  } cases[] = {
      {"repeat kept once", {{1, 2}, {1, 2}}, {{1, 2}}},
      {"repeat within 1e-5", {{1, 2}, {1 + 9e-6, 2 - 9e-6}}, {{1, 2}}},
      {"again after another", {{1, 2}, {3, 4}, {1, 2}}, {{1, 2}, {3, 4}, {1, 2}}},
      {"x below 1e-5 only", {{1, 2}, {1 + 5e-6, 2.5}}, {{1, 2}, {1 + 5e-6, 2.5}}},
      {"y below 1e-5 only", {{1, 2}, {1.5, 2 + 5e-6}}, {{1, 2}, {1.5, 2 + 5e-6}}},
      {"all coincide", {{0, 0}, {0, 0}, {0, 0}}, {{0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TSxfPolyline line;
    for (const auto& [x, y] : c.Points) line.AddPoint(x, y);
    const auto& r = line.Record();
    // The counts are asserted first, since the loop below would otherwise read past the stored
    // points.
    ASSERT_EQ(r.x.Count, static_cast<int>(c.Kept.size()));
    ASSERT_EQ(r.y.Count, static_cast<int>(c.Kept.size()));
    for (std::size_t i = 0; i < c.Kept.size(); ++i) {
      EXPECT_EQ(r.x.Data[i], c.Kept[i].first);
      EXPECT_EQ(r.y.Data[i], c.Kept[i].second);
    }
  }
}

TEST(SxfPolyline, CapacityGrowsInStepsOfFive) {
  TSxfPolyline line;
  for (int i = 1; i <= 11; ++i) {
    // Successive points are a whole unit apart, so none is dropped as a repeat and the count
    // equals i.
    line.AddPoint(i, -i);
    // The sixth point moves the capacity from 5 to 10 and the eleventh from 10 to 15.
    const int capacity = i <= 5 ? 5 : i <= 10 ? 10 : 15;
    EXPECT_EQ(At<std::int32_t>(line, 40), i);
    EXPECT_EQ(At<std::int32_t>(line, 44), capacity) << i;
    EXPECT_EQ(At<std::int32_t>(line, 72), i);
    EXPECT_EQ(At<std::int32_t>(line, 76), capacity) << i;
  }
  // Reads every value back after two enlargements, so growth must carry the earlier points over.
  for (int i = 0; i < 11; ++i) EXPECT_EQ(line.Record().y.Data[i], -(i + 1));
  EXPECT_EQ(At<std::int32_t>(line, 24), 0);  // the zero word and the growth step
  EXPECT_EQ(At<std::int32_t>(line, 48), 0);
}

TEST(SxfAssemblyRecord, MembersAreNewFeaturesInTheOrderAdded) {
  TSxfAssemblyRecord<TSxfCcurv> curve;
  EXPECT_EQ(curve.Assembly->AssemblyType(), 3);
  TSxfAssemblyRecord<TSxfSheet> sheet;
  EXPECT_EQ(sheet.Assembly->AssemblyType(), 1);
  const auto a = sheet.AddPolyline();
  const auto b = sheet.AddArc();
  const auto c = sheet.AddCircle();
  const auto d = sheet.AddText();
  const auto e = sheet.AddFillArea();
  ASSERT_EQ(sheet.Members.size(), 5u);
  const std::vector<QByteArray> names = {"POLYLINE", "ARC", "CIRCLE", "TEXT", "FILL_AREA_STYLE_COLOUR"};
  // Position and name together show that members keep the order of the Add calls.
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(sheet.Members[i]->FeatureName(), names[i]);
  // The pointer returned by Add is the stored member itself, so changes made through it reach the
  // assembly.
  EXPECT_EQ(sheet.Members[0].get(), a.get());
  EXPECT_EQ(sheet.Members[4].get(), e.get());
  EXPECT_TRUE(b && c && d);
}
