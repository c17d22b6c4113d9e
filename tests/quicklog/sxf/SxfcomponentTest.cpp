// Our component libraries through the binding, the written files read back by the strict
// exchange-structure reader of tests/support.

#include "Sxfdllio.h"

#include "ZrKnownFolders.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QProcess>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// The reader's JSON forms of the exchange structure's parameters.
QJsonValue Int(int value) { return value; }
QJsonValue Real(double value) { return QJsonObject{{u"real"_qs, value}}; }
QJsonValue Str(const QString& text) { return QJsonObject{{u"str"_qs, text}}; }
QJsonValue Ref(const TBasicSxfObject& object) { return QJsonObject{{u"ref"_qs, object.Id()}}; }
QJsonValue Reals(const std::vector<double>& values) {
  QJsonArray list;
  for (const double v : values) list.append(Real(v));
  return list;
}

// Runs the reader on a file: the parsed structure, or a failure with the reader's fault.
testing::AssertionResult ReadExchangeFile(const QString& path, QJsonObject& file) {
  QProcess reader;
  reader.start(u"/usr/bin/python3"_qs, {QStringLiteral(ZR_P21_READER), path});
  if (!reader.waitForFinished(60000)) return testing::AssertionFailure() << "the reader did not finish";
  if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
    return testing::AssertionFailure() << reader.readAllStandardError().toStdString();
  file = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
  return testing::AssertionSuccess();
}

QJsonObject Instance(const QJsonObject& file, const TBasicSxfObject& object) {
  return file[u"instances"_qs].toArray().at(object.Id() - 1).toObject();
}

// One drawing with every table kind, both assemblies and every feature.
struct TDrawing {
  TSxfLayer Layer;
  TSxfPredefinedColor Colour;
  TSxfUserdefinedColor OwnColour;
  TSxfPredefinedLineType LineType;
  TSxfLineWidth Width;
  TSxfTextFont Font;
  TSxfAssemblyRecord<TSxfCcurv> Curve;
  TSxfAssemblyRecord<TSxfSheet> Sheet;
  std::shared_ptr<TSxfPolyline> Edge;
  std::shared_ptr<TSxfArc> EdgeArc;
  std::shared_ptr<TSxfText> Label;
  std::shared_ptr<TSxfText> Quoted;
  std::shared_ptr<TSxfText> Slashed;
  std::shared_ptr<TSxfCircle> Circle;
  std::shared_ptr<TSxfArc> Arc;
  std::shared_ptr<TSxfPolyline> Line;
  std::shared_ptr<TSxfFillArea> Fill;

  TDrawing() {
    Layer.Set(u"地層"_qs, 1);
    Colour.SetName(u"red"_qs);
    OwnColour.Set(10, 20, 30);
    LineType.SetName(u"continuous"_qs);
    Width.Set(0.13);
    Font.SetName(u"ＭＳ ゴシック"_qs);
    Curve.Assembly->Set(&OwnColour, &LineType, &Width, 1);
    Edge = Curve.AddPolyline();
    Edge->Set(&Layer, &OwnColour, &LineType, &Width);
    Edge->AddPoint(0, 0);
    Edge->AddPoint(10, 0);
    Edge->AddPoint(10, 10);
    EdgeArc = Curve.AddArc();
    EdgeArc->Set(&Layer, &OwnColour, &LineType, &Width, 5, 5, 5, 0, 0.0, 180.0);
    Sheet.Assembly->Set(u"柱状図"_qs, 3, 1, 420, 297);
    Label = Sheet.AddText();
    Label->Set(&Layer, &Colour, &Font, u"表示"_qs, 1.0 / 3.0, 1e22, 2.5, 10, 0.1, 90, -0.0, 1, 2);
    Quoted = Sheet.AddText();
    Quoted->Set(&Layer, &Colour, &Font, u"ソ'ト"_qs, 123456.789, -1e-7, 3, 6, 0, 0, 0, 0, 0);
    Slashed = Sheet.AddText();
    Slashed->Set(&Layer, &Colour, &Font, u"a\\b''c"_qs, 0, 0, 1, 1, 0, 0, 0, 0, 0);
    Circle = Sheet.AddCircle();
    Circle->Set(&Layer, &Colour, &LineType, &Width, 100.5, 200.25, 7);
    Arc = Sheet.AddArc();
    Arc->Set(&Layer, &OwnColour, &LineType, &Width, 1, 2, 3, 1, 30, 60);
    Line = Sheet.AddPolyline();
    Line->Set(&Layer, &Colour, &LineType, &Width);
    Line->AddPoint(0.1, 0.2);
    Line->AddPoint(0.3, 0.4);
    Fill = Sheet.AddFillArea();
    Fill->Set(&Layer, &Colour, Curve.Assembly.get());
  }

  // Writes it in the save's order; false at the first failed call.
  bool Write(TSxfDllIO& io) {
    for (TBasicSxfTableObject* entry : std::initializer_list<TBasicSxfTableObject*>{
             &Layer, &Colour, &OwnColour, &LineType, &Width, &Font})
      if (io.WriteTable(*entry) < 0) return false;
    if (io.WriteAssembly(*Curve.Assembly) < 0) return false;
    for (const auto& member : Curve.Members)
      if (io.WriteFeature(*member) < 0) return false;
    if (io.WriteAssembly(*Sheet.Assembly) < 0) return false;
    for (const auto& member : Sheet.Members)
      if (io.WriteFeature(*member) < 0) return false;
    return true;
  }
};

class SxfComponent : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(ZrDocumentsFolder()));
    ZrSetProgramFolder(ZrTestBinDir());
    FBefore = QDir::currentPath();
  }
  void TearDown() override {
    QDir::setCurrent(FBefore);
    ZrSetProgramFolder(QString());
  }
  // Loads the form's library, sets the version and opens the file.
  void OpenFile(TSxfDllIO& io, bool sfc, const QString& name) {
    ASSERT_TRUE(io.Load(sfc));
    ASSERT_EQ(io.SetFileVersion(u"3.1"_qs), 0);
    TSxfOpenParam param;
    ASSERT_TRUE(param.SetFileName(name));
    ASSERT_EQ(io.Open(param), 0);
  }

  TZrTempHome FHome;
  QString FBefore;
};

}  // namespace

TEST_F(SxfComponent, BothFormsWriteEveryRecordAsAnInstanceThatReadsBack) {
  struct TCase {
    bool Sfc;
    QString Name;  // relative: the documents folder is current while the file is open
    QString Form;
  } cases[] = {{true, u"柱状図.sfc"_qs, u"part21"_qs}, {false, u"drawing.p21"_qs, u"AP202"_qs}};
  QByteArray data[2];
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name.toStdString());
    TDrawing d;
    TSxfDllIO io;
    OpenFile(io, c.Sfc, c.Name);
    ASSERT_TRUE(d.Write(io));
    EXPECT_EQ(io.Close(), 0);
    io.Unload();
    const QString path = ZrDocumentsFolder() + u"/"_qs + c.Name;
    QJsonObject file;
    ASSERT_TRUE(ReadExchangeFile(path, file));

    const QJsonArray header = file[u"header"_qs].toArray();
    EXPECT_EQ(header.at(0)[u"params"_qs].toArray().at(0), QJsonValue(QJsonArray{Str(c.Form), Str(u"3.1"_qs)}));
    EXPECT_EQ(header.at(1)[u"params"_qs].toArray().at(0), Str(c.Name));
    EXPECT_EQ(header.at(3)[u"name"_qs].toString(), u"SXF_OPEN_VALUES"_qs);
    EXPECT_EQ(header.at(3)[u"params"_qs].toArray(),
              (QJsonArray{Int(1), Real(1e-5), Real(1e-5), Real(1e-5), Int(2), Int(2), Str(QString()), Str(QString()),
                          Str(QString()), Str(QString())}));

    const QJsonObject counts = file[u"counts"_qs].toObject();
    EXPECT_EQ(counts, (QJsonObject{{u"LAYER"_qs, 1}, {u"PREDEFINED_COLOUR"_qs, 1}, {u"USERDEFINED_COLOUR"_qs, 1},
                                   {u"PREDEFINED_LINETYPE"_qs, 1}, {u"LINE_WIDTH"_qs, 1}, {u"TEXT_FONT"_qs, 1},
                                   {u"COMPOSITE_CURVE"_qs, 1}, {u"POLYLINE"_qs, 2}, {u"ARC"_qs, 2},
                                   {u"SHEET"_qs, 1}, {u"TEXT"_qs, 3}, {u"CIRCLE"_qs, 1},
                                   {u"FILL_AREA_STYLE_COLOUR"_qs, 1}}));
    EXPECT_EQ(d.Layer.Id(), 1);
    EXPECT_EQ(d.Fill->Id(), 17);

    const std::vector<std::pair<const TBasicSxfObject*, QJsonArray>> expected = {
        {&d.Layer, {Str(u"地層"_qs), Int(1)}},
        {&d.Colour, {Str(u"red"_qs)}},
        {&d.OwnColour, {Int(10), Int(20), Int(30)}},
        {&d.LineType, {Str(u"continuous"_qs)}},
        {&d.Width, {Real(0.13)}},
        {&d.Font, {Str(u"ＭＳ ゴシック"_qs)}},
        {d.Curve.Assembly.get(), {Ref(d.OwnColour), Ref(d.LineType), Ref(d.Width), Int(1)}},
        {d.Edge.get(),
         {Ref(d.Layer), Ref(d.OwnColour), Ref(d.LineType), Ref(d.Width), Int(3), Reals({0, 10, 10}),
          Reals({0, 0, 10})}},
        {d.EdgeArc.get(),
         {Ref(d.Layer), Ref(d.OwnColour), Ref(d.LineType), Ref(d.Width), Real(5), Real(5), Real(5), Int(0), Real(0),
          Real(180)}},
        {d.Sheet.Assembly.get(), {Str(u"柱状図"_qs), Int(3), Int(1), Int(420), Int(297)}},
        {d.Label.get(),
         {Ref(d.Layer), Ref(d.Colour), Ref(d.Font), Str(u"表示"_qs), Real(1.0 / 3.0), Real(1e22), Real(2.5), Real(10),
          Real(0.1), Real(90), Real(-0.0), Int(1), Int(2)}},
        {d.Quoted.get(),
         {Ref(d.Layer), Ref(d.Colour), Ref(d.Font), Str(u"ソ'ト"_qs), Real(123456.789), Real(-1e-7), Real(3),
          Real(6), Real(0), Real(0), Real(0), Int(0), Int(0)}},
        {d.Slashed.get(),
         {Ref(d.Layer), Ref(d.Colour), Ref(d.Font), Str(u"a\\b''c"_qs), Real(0), Real(0), Real(1), Real(1), Real(0),
          Real(0), Real(0), Int(0), Int(0)}},
        {d.Circle.get(),
         {Ref(d.Layer), Ref(d.Colour), Ref(d.LineType), Ref(d.Width), Real(100.5), Real(200.25), Real(7)}},
        {d.Arc.get(),
         {Ref(d.Layer), Ref(d.OwnColour), Ref(d.LineType), Ref(d.Width), Real(1), Real(2), Real(3), Int(1), Real(30),
          Real(60)}},
        {d.Line.get(),
         {Ref(d.Layer), Ref(d.Colour), Ref(d.LineType), Ref(d.Width), Int(2), Reals({0.1, 0.3}), Reals({0.2, 0.4})}},
        {d.Fill.get(), {Ref(d.Layer), Ref(d.Colour), Ref(*d.Curve.Assembly), Int(0), QJsonArray()}},
    };
    for (const auto& [object, params] : expected) {
      const QJsonObject instance = Instance(file, *object);
      EXPECT_EQ(instance[u"params"_qs].toArray(), params) << "#" << object->Id() << " "
                                                         << instance[u"name"_qs].toString().toStdString();
    }
    const QByteArray bytes = ZrReadFileBytes(path);
    data[index++] = bytes.mid(bytes.indexOf("DATA;"));
  }
  EXPECT_EQ(data[0], data[1]);  // the forms differ in the header only
  EXPECT_EQ(QDir::currentPath(), FBefore);
}

TEST_F(SxfComponent, RefusalsAnswerMinusOneAndLeaveTheFileReadable) {
  const QString path = FHome.Root() + u"/refused.p21"_qs;
  TDrawing d;
  TSxfDllIO io;
  ASSERT_TRUE(io.Load(false));
  EXPECT_EQ(io.WriteTable(d.Layer), -1);  // before open
  TSxfOpenParam param;
  ASSERT_TRUE(param.SetFileName(path));
  ASSERT_EQ(io.Open(param), 0);
  EXPECT_EQ(io.Open(param), -1);  // a file is open already
  for (TBasicSxfTableObject* entry : std::initializer_list<TBasicSxfTableObject*>{
           &d.Layer, &d.Colour, &d.OwnColour, &d.LineType, &d.Width, &d.Font})
    ASSERT_GT(io.WriteTable(*entry), 0);
  ASSERT_EQ(io.WriteAssembly(*d.Curve.Assembly), 7);

  // The exports themselves, for what the binding never passes.
  QLibrary library(ZrTestBinDir() + u"/libcommon_lib_AP202.so"_qs);
  ASSERT_TRUE(library.load());
  const auto writeTable = reinterpret_cast<TSxfDllIO::TWriteTable>(library.resolve("SXFwrite_table_AP202"));
  const auto writeAssembly =
      reinterpret_cast<TSxfDllIO::TWriteAssemblyName>(library.resolve("SXFwrite_assembly_name_AP202"));
  const auto writeFeature =
      reinterpret_cast<TSxfDllIO::TWriteNextFeature>(library.resolve("SXFwrite_next_feature_AP202"));
  ASSERT_TRUE(writeTable && writeAssembly && writeFeature);

  TSxfLayer unwritten;
  TSxfCircle circle;
  char spline[] = "SPLINE";
  char polyline[] = "POLYLINE";
  const std::vector<std::pair<const char*, std::function<int()>>> refusals = {
      {"table kind 5", [&] { return writeTable(5, d.Layer.RecordData()); }},
      {"table kind 8", [&] { return writeTable(8, d.Layer.RecordData()); }},
      {"assembly type 2", [&] { return writeAssembly(2, d.Sheet.Assembly->RecordData()); }},
      {"unknown feature", [&] { return writeFeature(spline, d.Circle->RecordData()); }},
      {"layer never written",
       [&] {
         circle.Set(&unwritten, &d.Colour, &d.LineType, &d.Width, 0, 0, 1);
         return io.WriteFeature(circle);
       }},
      {"id not handed out",
       [&] {
         unwritten.SetId(99);
         circle.Set(&unwritten, &d.Colour, &d.LineType, &d.Width, 0, 0, 1);
         return io.WriteFeature(circle);
       }},
      {"a layer as colour",
       [&] {
         circle.Set(&d.Layer, &d.Layer, &d.LineType, &d.Width, 0, 0, 1);
         return io.WriteFeature(circle);
       }},
      {"a colour as boundary",
       [&] {
         TSxfCcurv wrong;
         wrong.SetId(d.Colour.Id());
         TSxfFillArea fill;
         fill.Set(&d.Layer, &d.Colour, &wrong);
         return io.WriteFeature(fill);
       }},
      {"arrays of unequal length",
       [&] {
         TSxfPolyline line;
         line.Set(&d.Layer, &d.Colour, &d.LineType, &d.Width);
         line.AddPoint(0, 0);
         line.AddPoint(1, 1);
         line.AddPoint(2, 2);
         --line.Record().y.Count;
         return io.WriteFeature(line);
       }},
      {"one point",
       [&] {
         TSxfPolyline line;
         line.Set(&d.Layer, &d.Colour, &d.LineType, &d.Width);
         line.AddPoint(0, 0);
         line.PrepareStruct();
         return writeFeature(polyline, line.RecordData());
       }},
      {"text without its NUL",
       [&] {
         TSxfLayer layer;
         std::memset(layer.Record().name, 'A', SxfStringSize);
         return io.WriteTable(layer);
       }},
      {"radius not finite",
       [&] {
         circle.Set(&d.Layer, &d.Colour, &d.LineType, &d.Width, 0, 0, std::numeric_limits<double>::quiet_NaN());
         return io.WriteFeature(circle);
       }},
      {"get file version", [&] {
         char buffer[SxfStringSize] = {};
         return reinterpret_cast<TSxfDllIO::TGetFileVersion>(library.resolve("SXFget_file_version_AP202"))(buffer);
       }},
      {"read table", [&] {
         int end = 0;
         return reinterpret_cast<TSxfDllIO::TReadTable>(library.resolve("SXFread_table_AP202"))(1, nullptr, &end);
       }},
      {"read assembly name", [&] {
         void* record = nullptr;
         int end = 0;
         return reinterpret_cast<TSxfDllIO::TReadAssemblyName>(library.resolve("SXFread_assembly_name_AP202"))(
             1, &record, &end);
       }},
      {"delete assembly", [&] {
         void* record = nullptr;
         return reinterpret_cast<TSxfDllIO::TDeleteAssembly>(library.resolve("SXFdelete_assembly_AP202"))(1, &record);
       }},
      {"read next feature", [&] {
         void* record = nullptr;
         int end = 0;
         return reinterpret_cast<TSxfDllIO::TReadNextFeature>(library.resolve("SXFread_next_feature_AP202"))(
             polyline, &record, &end);
       }},
      {"delete feature", [&] {
         void* record = nullptr;
         return reinterpret_cast<TSxfDllIO::TDeleteFeature>(library.resolve("SXFdelete_feature_AP202"))(polyline,
                                                                                                        &record);
       }},
      {"pop message", [&] {
         char* message = nullptr;
         char* detail = nullptr;
         int code = 0;
         return reinterpret_cast<TSxfDllIO::TPopMsg>(library.resolve("SXFPopMsg_AP202"))(&message, &code, &detail);
       }},
  };
  for (const auto& [name, call] : refusals) EXPECT_EQ(call(), -1) << name;
  EXPECT_EQ(circle.Id(), -1);

  // The file goes on after the refusals, with the next id.
  circle.Set(&d.Layer, &d.Colour, &d.LineType, &d.Width, 0, 0, 1);
  EXPECT_EQ(io.WriteFeature(circle), 8);
  EXPECT_EQ(io.Close(), 0);
  EXPECT_EQ(io.WriteTable(d.Layer), -1);  // after close
  EXPECT_EQ(io.Close(), -1);
  io.Unload();
  library.unload();

  QJsonObject file;
  ASSERT_TRUE(ReadExchangeFile(path, file));
  EXPECT_EQ(file[u"instances"_qs].toArray().size(), 8);
  EXPECT_EQ(file[u"counts"_qs].toObject()[u"CIRCLE"_qs].toInt(), 1);
}

TEST_F(SxfComponent, OnlyTheThirteenEntryPointsAreExported) {
  for (const bool sfc : {true, false}) {
    QProcess nm;
    nm.start(u"nm"_qs, {u"-D"_qs, u"--defined-only"_qs, ZrTestBinDir() + u"/"_qs + TSxfDllIO::LibraryFileName(sfc)});
    ASSERT_TRUE(nm.waitForFinished(60000));
    QStringList names;
    for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
      names << line.section(u' ', 2);
    names.sort();
    const QStringList base = {u"SXFPopMsg"_qs, u"SXFclose"_qs, u"SXFdelete_assembly"_qs, u"SXFdelete_feature"_qs,
                              u"SXFget_file_version"_qs, u"SXFopen"_qs, u"SXFread_assembly_name"_qs,
                              u"SXFread_next_feature"_qs, u"SXFread_table"_qs, u"SXFset_file_version"_qs,
                              u"SXFwrite_assembly_name"_qs, u"SXFwrite_next_feature"_qs, u"SXFwrite_table"_qs};
    const QStringList fileCalls = {u"SXFclose"_qs, u"SXFget_file_version"_qs, u"SXFopen"_qs,
                                   u"SXFset_file_version"_qs};
    QStringList expected;
    for (const QString& name : base)
      expected << (sfc ? (fileCalls.contains(name) ? name + u"_part21"_qs : name) : name + u"_AP202"_qs);
    expected.sort();
    EXPECT_EQ(names, expected) << sfc;
  }
}
