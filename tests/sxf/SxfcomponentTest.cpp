// Our component libraries through the binding: the written files checked by the shared SXF
// checker and read back, in both forms, by the strict reader of tests/support.

#include "Sxfdllio.h"

#include "ZrKnownFolders.h"
#include "ZrSxfCheck.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// The reader's JSON forms of the records' parameters.
QJsonValue Int(int value) { return value; }
// The wrapper keeps a real apart from an integer. A bare JSON number would not, so Real(0) and
// Int(0) differ here although both values are 0.
QJsonValue Real(double value) { return QJsonObject{{u"real"_qs, value}}; }
QJsonValue Str(const QString& text) { return QJsonObject{{u"str"_qs, text}}; }
// Takes the id at the moment of the call. An object has the id -1 until it is written, so expected
// values that hold references must be built after the drawing has been written.
QJsonValue Ref(const TBasicSxfObject& object) { return QJsonObject{{u"ref"_qs, object.Id()}}; }
QJsonValue Reals(const std::vector<double>& values) {
  QJsonArray list;
  for (const double v : values) list.append(Real(v));
  return list;
}
// A default QJsonValue is null, which is how the reader reports a parameter left out.
const QJsonValue kNone;  // the style of a composite curve's member: the curve's own

// QJsonDocument holds an array or an object but no lone value, so the value is wrapped in an array
// and the printed text carries one extra pair of brackets.
std::string Json(const QJsonValue& value) {
  return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

// Runs the reader on a file: the drawing read, or a failure with the reader's fault.
testing::AssertionResult ReadSxfFile(const QString& path, QJsonObject& file) {
  QProcess reader;
  reader.start(u"/usr/bin/python3"_qs, {QStringLiteral(ZR_P21_READER), path});
  // The wait also fails when the interpreter could not be started, so a missing Python shows up
  // under this same message.
  if (!reader.waitForFinished(60000)) return testing::AssertionFailure() << "the reader did not finish";
  // The exit code means something only after a normal exit, so a crash of the reader has to be
  // ruled out first.
  if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
    return testing::AssertionFailure() << reader.readAllStandardError().toStdString();
  // Output that is no JSON gives an empty object and still counts as success here. The callers
  // then fail on the fields they look up.
  file = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
  return testing::AssertionSuccess();
}

// Ids count from 1 in the order of writing and the reader lists the instances in that order, so id
// 1 is element 0 and id 19 is element 18. The object must have been written.
QJsonObject Instance(const QJsonObject& file, const TBasicSxfObject& object) {
  return file[u"instances"_qs].toArray().at(object.Id() - 1).toObject();
}

// One drawing with every table kind, both assemblies and every feature; the composite curve
// (a polyline and a half circle) closes.
struct TDrawing {
  // The features are given pointers to these entries before any entry has an id, and the ids are
  // looked up when a feature is written. The entries must therefore stay in place and live as long
  // as the features do.
  TSxfLayer Layer;
  TSxfPredefinedColor Colour;
  TSxfUserdefinedColor OwnColour;
  TSxfPredefinedLineType LineType;
  TSxfLineWidth Width;
  TSxfLineWidth OwnWidth;
  TSxfTextFont Font;
  TSxfAssemblyRecord<TSxfCcurv> Curve;
  TSxfAssemblyRecord<TSxfSheet> Sheet;
  std::shared_ptr<TSxfPolyline> Edge;
  std::shared_ptr<TSxfArc> EdgeArc;
  std::shared_ptr<TSxfText> Label;
  std::shared_ptr<TSxfText> Quoted;
  std::shared_ptr<TSxfText> Slashed;
  std::shared_ptr<TSxfText> Stopped;
  std::shared_ptr<TSxfCircle> Circle;
  std::shared_ptr<TSxfArc> Arc;
  std::shared_ptr<TSxfPolyline> Line;
  std::shared_ptr<TSxfFillArea> Fill;

  // Fills in the drawing without touching a library, so no object has an id yet. The values
  // include edge cases for number and text formatting, and the expected lists of the first test
  // repeat them one by one.
  TDrawing() {
    Layer.Set(u"地層"_qs, 1);
    Colour.SetName(u"red"_qs);
    OwnColour.Set(10, 20, 30);
    LineType.SetName(u"dashed dotted"_qs);
    Width.Set(0.13);
    OwnWidth.Set(0.09);
    Font.SetName(u"ＭＳ ゴシック"_qs);
    Curve.Assembly->Set(&OwnColour, &LineType, &Width, 1);
    Edge = Curve.AddPolyline();
    // The member gets a full style here, yet it is read back with four nulls: a member of a
    // composite curve is written without a style of its own.
    Edge->Set(&Layer, &OwnColour, &LineType, &Width);
    Edge->AddPoint(0, 5);
    Edge->AddPoint(0, 0);
    Edge->AddPoint(10, 0);
    Edge->AddPoint(10, 5);
    EdgeArc = Curve.AddArc();
    // Centre (5, 5) and radius 5 from 0 to 180 degrees: the arc runs from (10, 5) to (0, 5), the
    // last and the first point of the polyline, and so closes the boundary that the fill area
    // needs.
    EdgeArc->Set(&Layer, &OwnColour, &LineType, &Width, 5, 5, 5, 0, 0.0, 180.0);
    Sheet.Assembly->Set(u"柱状図"_qs, 3, 1, 420, 297);
    Label = Sheet.AddText();
    // 1/3 and 1e14 try a fraction without an end and a very large coordinate, and the slant of
    // -0.0 is expected back as plain 0.
    Label->Set(&Layer, &Colour, &Font, u"表示"_qs, 1.0 / 3.0, 1e14, 2.5, 10, 0.1, 90, -0.0, 1, 2);
    Quoted = Sheet.AddText();
    // The ordinate -1e-7 is too small for the written digits and is read back as 0, and the angle
    // 405 comes back as 405 - 360 = 45. In CP932 the first character has the trail byte 0x5C, the
    // code of a backslash, and an apostrophe follows it.
    Quoted->Set(&Layer, &Colour, &Font, u"ソ'ト H431～906"_qs, 123456.789, -1e-7, 3, 6, 0, 405, 10, 9, 1);
    Slashed = Sheet.AddText();
    // The text itself holds backslashes and a pair of apostrophes and ends in a backslash, right
    // where the closing quote follows in the file.
    Slashed->Set(&Layer, &Colour, &Font, u"a\\b''c\\"_qs, 0, 0, 1, 1, 0, 30, 0, 5, 1);
    Stopped = Sheet.AddText();
    Stopped->Set(&Layer, &OwnColour, &Font, u"貫入不能"_qs, 20, 30, 2.5, 10, 0, 270, 0, 1, 1);
    Circle = Sheet.AddCircle();
    Circle->Set(&Layer, &Colour, &LineType, &OwnWidth, 100.5, 200.25, 7);
    Arc = Sheet.AddArc();
    Arc->Set(&Layer, &OwnColour, &LineType, &Width, 1, 2, 3, 1, 30, 60);
    Line = Sheet.AddPolyline();
    Line->Set(&Layer, &Colour, &LineType, &Width);
    Line->AddPoint(0.1, 0.2);
    Line->AddPoint(0.3, 0.4);
    Fill = Sheet.AddFillArea();
    // The fill names the curve's assembly as its boundary, so the curve must have its id before
    // this feature is written.
    Fill->Set(&Layer, &Colour, Curve.Assembly.get());
  }

  // The order fixes the ids: written first into a new file, these entries get 1 to 7.
  std::vector<TBasicSxfTableObject*> Tables() {
    return {&Layer, &Colour, &OwnColour, &LineType, &Width, &OwnWidth, &Font};
  }

  // Writes it in the save's order; false at the first failed call.
  bool Write(TSxfDllIO& io) {
    // Only a negative result is a failure. The binding returns 0 for a feature that it skips, such
    // as a polyline of one point, and a positive id for one that is written.
    for (TBasicSxfTableObject* entry : Tables())
      if (io.WriteTable(*entry) < 0) return false;
    // The curve has to come before the sheet: the library refuses a composite curve once the sheet
    // is written, and the fill area on the sheet refers to the curve's id.
    if (io.WriteAssembly(*Curve.Assembly) < 0) return false;
    // A feature belongs to the assembly written last, so the members follow their own assembly
    // directly and before the next one begins.
    for (const auto& member : Curve.Members)
      if (io.WriteFeature(*member) < 0) return false;
    if (io.WriteAssembly(*Sheet.Assembly) < 0) return false;
    for (const auto& member : Sheet.Members)
      if (io.WriteFeature(*member) < 0) return false;
    return true;
  }
};

// Runs the built component libraries from the test program's folder. The program folder and the
// current folder are settings of the whole process, so each test sets them up and puts them back.
class SxfComponent : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(ZrDocumentsFolder()));
    ZrSetProgramFolder(ZrTestBinDir());
    // Kept so that tests can check that closing a file restores the current folder, and so that
    // TearDown can restore it itself.
    FBefore = QDir::currentPath();
  }
  void TearDown() override {
    // Needed for a test that ends at a failed ASSERT while a file is open: the documents folder
    // would otherwise stay current for the tests after it.
    QDir::setCurrent(FBefore);
    ZrSetProgramFolder(QString());
  }
  // Loads the form's library, sets the version and opens the file.
  void OpenFile(TSxfDllIO& io, bool sfc, const QString& name, const TSxfOpenParam& base = TSxfOpenParam()) {
    // The order matters: nothing can be called before the library is loaded, and the version is
    // set before the open that starts the file. A failed ASSERT ends only this helper, and the
    // caller then stops at its own check of Write, since writing without an open file returns -1.
    ASSERT_TRUE(io.Load(sfc));
    ASSERT_EQ(io.SetFileVersion(u"3.1"_qs), 0);
    // Works on a copy, since the file name is stored in the parameter object and the caller's base
    // is const.
    TSxfOpenParam param = base;
    ASSERT_TRUE(param.SetFileName(name));
    ASSERT_EQ(io.Open(param), 0);
  }

  TZrTempHome FHome;
  QString FBefore;
};

}  // namespace

// Writes the same drawing in both forms and checks it in three ways: as the reader's parsed
// header, counts and parameters, as raw bytes where the encoding matters, and through the checker
// when it is there.
TEST_F(SxfComponent, BothFormsWriteTheDrawingAsTheCheckerAcceptsAndTheReaderReadsItBack) {
  struct TCase {
    bool Sfc;
    QString Name;  // relative: the documents folder is current while the file is open
    QString Description;
  } cases[] = {{true, u"柱状図.sfc"_qs, u"SCADEC level2 feature_mode"_qs},
               {false, u"drawing.p21"_qs, u"SCADEC level2 AP202_mode"_qs}};
  QStringList written;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name.toStdString());
    // A new drawing for each form, because the objects keep the ids that the previous file gave
    // them.
    TDrawing d;
    TSxfDllIO io;
    TSxfOpenParam param;
    // In the header's name entity, Text1 comes back as parameter 2, Text2 as parameter 3 and Text3
    // as parameter 5, counted from 0. The second text holds an apostrophe to try its doubling.
    param.Text1 = u"山田 太郎"_qs;
    param.Text2 = u"O'Brien & Co"_qs;
    param.Text3 = u"Quicklog"_qs;
    OpenFile(io, c.Sfc, c.Name, param);
    ASSERT_TRUE(d.Write(io));
    EXPECT_EQ(io.Close(), 0);
    io.Unload();
    // The name passed to the open has no folder. The file lands here because the binding makes the
    // documents folder current for the open.
    const QString path = ZrDocumentsFolder() + u"/"_qs + c.Name;
    written << path;
    QJsonObject file;
    ASSERT_TRUE(ReadSxfFile(path, file));
    EXPECT_EQ(file[u"form"_qs].toString(), c.Sfc ? u"sfc"_qs : u"p21"_qs);

    // The header: the three entities of the format and nothing else.
    const QJsonArray header = file[u"header"_qs].toArray();
    ASSERT_EQ(header.size(), 3);
    // The description is a list inside the parameter list. With a second element beside it, the
    // braced form keeps the nesting.
    EXPECT_EQ(header.at(0)[u"params"_qs].toArray(), (QJsonArray{QJsonArray{Str(c.Description)}, Str(u"2;1"_qs)}));
    const QJsonArray name = header.at(1)[u"params"_qs].toArray();
    ASSERT_EQ(name.size(), 7);
    EXPECT_EQ(name.at(0), Str(c.Name));
    // The time changes with each run, so only its shape is checked: date, T and time, with no
    // fraction and no zone.
    EXPECT_TRUE(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"_qs)
                    .match(name.at(1)[u"str"_qs].toString())
                    .hasMatch())
        << name.at(1)[u"str"_qs].toString().toStdString();
    EXPECT_EQ(name.at(2), QJsonValue(QJsonArray{Str(u"山田 太郎"_qs)}));
    EXPECT_EQ(name.at(3), QJsonValue(QJsonArray{Str(u"O'Brien & Co"_qs)}));
    // Only the end is fixed: the version given to SetFileVersion follows the two dollar signs.
    EXPECT_TRUE(name.at(4)[u"str"_qs].toString().endsWith(u"$$3.1"_qs));
    EXPECT_EQ(name.at(5), Str(u"Quicklog"_qs));
    EXPECT_EQ(name.at(6), Str(QString()));
    // Built by append: a braced array of one array is that array copied under some compilers.
    QJsonArray schema;
    schema.append(QJsonArray{Str(u"ASSOCIATIVE_DRAUGHTING"_qs)});
    EXPECT_EQ(header.at(2)[u"params"_qs].toArray(), schema);

    const QJsonObject counts = file[u"counts"_qs].toObject();
    // The whole object is compared, so a kind of instance that should not be there fails as well
    // as a wrong count. The counts add up to 19, the id of the last feature.
    EXPECT_EQ(counts, (QJsonObject{{u"LAYER"_qs, 1}, {u"PREDEFINED_COLOUR"_qs, 1}, {u"USERDEFINED_COLOUR"_qs, 1},
                                   {u"PREDEFINED_LINETYPE"_qs, 1}, {u"LINE_WIDTH"_qs, 2}, {u"TEXT_FONT"_qs, 1},
                                   {u"COMPOSITE_CURVE"_qs, 1}, {u"POLYLINE"_qs, 2}, {u"ARC"_qs, 2},
                                   {u"SHEET"_qs, 1}, {u"TEXT"_qs, 4}, {u"CIRCLE"_qs, 1},
                                   {u"FILL_AREA_STYLE_COLOUR"_qs, 1}}));
    // First and last id of the run: seven table entries take 1 to 7, the curve 8, its two members
    // 9 and 10, the sheet 11 and its eight features 12 to 19.
    EXPECT_EQ(d.Layer.Id(), 1);
    EXPECT_EQ(d.Fill->Id(), 19);

    // What was drawn, as read back: angles in [0, 360), members without a style of their own.
    const std::vector<std::pair<const TBasicSxfObject*, QJsonArray>> expected = {
        {&d.Layer, {Str(u"地層"_qs), Int(1)}},
        {&d.Colour, {Str(u"red"_qs)}},
        {&d.OwnColour, {Int(10), Int(20), Int(30)}},
        {&d.LineType, {Str(u"dashed dotted"_qs)}},
        {&d.Width, {Real(0.13)}},
        {&d.OwnWidth, {Real(0.09)}},
        {&d.Font, {Str(u"ＭＳ ゴシック"_qs)}},
        {d.Curve.Assembly.get(), {Ref(d.OwnColour), Ref(d.LineType), Ref(d.Width), Int(1)}},
        {d.Edge.get(), {kNone, kNone, kNone, kNone, Int(4), Reals({0, 0, 10, 10}), Reals({5, 0, 0, 5})}},
        {d.EdgeArc.get(), {kNone, kNone, kNone, kNone, Real(5), Real(5), Real(5), Int(0), Real(0), Real(180)}},
        {d.Sheet.Assembly.get(), {Str(u"柱状図"_qs), Int(3), Int(1), Int(420), Int(297)}},
        {d.Label.get(),
         {Ref(d.Layer), Ref(d.Colour), Ref(d.Font), Str(u"表示"_qs), Real(1.0 / 3.0), Real(1e14), Real(2.5), Real(10),
          Real(0.1), Real(90), Real(0), Int(1), Int(2)}},
        {d.Quoted.get(),
         {Ref(d.Layer), Ref(d.Colour), Ref(d.Font), Str(u"ソ'ト H431～906"_qs), Real(123456.789), Real(0), Real(3),
          Real(6), Real(0), Real(45), Real(10), Int(9), Int(1)}},
        {d.Slashed.get(),
         {Ref(d.Layer), Ref(d.Colour), Ref(d.Font), Str(u"a\\b''c\\"_qs), Real(0), Real(0), Real(1), Real(1),
          Real(0), Real(30), Real(0), Int(5), Int(1)}},
        {d.Stopped.get(),
         {Ref(d.Layer), Ref(d.OwnColour), Ref(d.Font), Str(u"貫入不能"_qs), Real(20), Real(30), Real(2.5), Real(10),
          Real(0), Real(270), Real(0), Int(1), Int(1)}},
        {d.Circle.get(),
         {Ref(d.Layer), Ref(d.Colour), Ref(d.LineType), Ref(d.OwnWidth), Real(100.5), Real(200.25), Real(7)}},
        {d.Arc.get(),
         {Ref(d.Layer), Ref(d.OwnColour), Ref(d.LineType), Ref(d.Width), Real(1), Real(2), Real(3), Int(1), Real(30),
          Real(60)}},
        {d.Line.get(),
         {Ref(d.Layer), Ref(d.Colour), Ref(d.LineType), Ref(d.Width), Int(2), Reals({0.1, 0.3}), Reals({0.2, 0.4})}},
        {d.Fill.get(), {Ref(d.Layer), Ref(d.Colour), Ref(*d.Curve.Assembly), Int(0), QJsonArray()}},
    };
    for (const auto& [object, params] : expected) {
      const QJsonObject instance = Instance(file, *object);
      EXPECT_TRUE(ZrSxfSameAsRead(instance[u"params"_qs], params))
          << "#" << object->Id() << " " << instance[u"name"_qs].toString().toStdString() << "\n read  "
          << Json(instance[u"params"_qs]) << "\n drawn " << Json(params);
    }

    // Texts as the format writes them: exchange-structure strings in the .p21 form and in every header,
    // CP932 inside the feature comments (the trail byte 0x5C of 能 just before the closing \').
    const QByteArray bytes = ZrReadFileBytes(path);
    const QByteArray head = bytes.left(bytes.indexOf("DATA;"));
    EXPECT_TRUE(head.contains("'\\X2\\5C717530\\X0\\ \\X2\\592A90CE\\X0\\'")) << head.toStdString();
    EXPECT_TRUE(head.contains("'O''Brien & Co'"));
    // Holds whether char is signed or not: a byte of 0x80 or more is either negative and below
    // 0x20, or above 0x7E. Tabs and other control bytes fail too, with only line ends let through.
    const auto plain = [](const QByteArray& text) {
      return std::all_of(text.begin(), text.end(),
                         [](char byte) { return byte == '\r' || byte == '\n' || (byte >= 0x20 && byte <= 0x7E); });
    };
    EXPECT_TRUE(plain(head));
    if (c.Sfc) {
      EXPECT_TRUE(bytes.contains(QByteArray("\\'\x8a\xd1\x93\xfc\x95\x73\x94\x5c\\'")));
      // Inside a feature comment each backslash of the text is doubled and the apostrophes stay as
      // they are. The 0x5C that is a trail byte, as in the check before, is not doubled.
      EXPECT_TRUE(bytes.contains("\\'a\\\\b''c\\\\\\'"));
    } else {
      EXPECT_TRUE(plain(bytes));
      EXPECT_TRUE(bytes.contains("'\\X2\\8CAB51654E0D80FD\\X0\\'"));
      // The apostrophe is ASCII, so it breaks the hex run and is doubled outside it: 30BD, two
      // quotes, 30C8, then plain H431, FF5E and plain 906.
      EXPECT_TRUE(bytes.contains("'\\X2\\30BD\\X0\\''\\X2\\30C8\\X0\\ H431\\X2\\FF5E\\X0\\906'"));
      // Here both kinds are doubled: each backslash becomes two, and the text's two apostrophes
      // become four.
      EXPECT_TRUE(bytes.contains("'a\\\\b''''c\\\\'"));
    }
  }
  EXPECT_EQ(QDir::currentPath(), FBefore);
  // The checker is optional. The skip stands at the end so that the reader's checks above still
  // count without it.
  if (ZrSxfCheckerPath().isEmpty()) GTEST_SKIP() << "sxfcheck.py is not beside the repository";
  EXPECT_EQ(ZrSxfCheck(written), QString());
}

// Leaves the texts of the open parameters empty and gives a full path, to see what the header then
// holds in each form.
TEST_F(SxfComponent, WithoutItsTextsTheOpenNamesTheProgramAndTheVersionSet) {
  ASSERT_TRUE(QDir().mkpath(FHome.Root() + u"/sub"_qs));
  for (const bool sfc : {true, false}) {
    const QString path = FHome.Root() + (sfc ? u"/sub/plain.sfc"_qs : u"/sub/plain.p21"_qs);
    TDrawing d;
    TSxfDllIO io;
    ASSERT_TRUE(io.Load(sfc));
    EXPECT_EQ(io.SetFileVersion(u"4.0"_qs), -1);  // no SXF version: the one before stays
    ASSERT_EQ(io.SetFileVersion(u"3.0"_qs), 0);
    TSxfOpenParam param;
    ASSERT_TRUE(param.SetFileName(path));
    ASSERT_EQ(io.Open(param), 0);
    ASSERT_TRUE(d.Write(io));
    EXPECT_EQ(io.Close(), 0);
    io.Unload();
    QJsonObject file;
    ASSERT_TRUE(ReadSxfFile(path, file));
    const QJsonArray name = file[u"header"_qs].toArray().at(1)[u"params"_qs].toArray();
    EXPECT_EQ(name.at(0), Str(sfc ? u"plain.sfc"_qs : u"plain.p21"_qs));  // no folders
    // An empty text is still written: the list holds one empty string and is not itself empty.
    EXPECT_EQ(name.at(2), QJsonValue(QJsonArray{Str(QString())}));
    EXPECT_TRUE(name.at(4)[u"str"_qs].toString().endsWith(u"$$3.0"_qs));
    // With no Text3 given, the name of the running program takes its place.
    EXPECT_EQ(name.at(5), Str(u"test_quicklogsxf"_qs));
    if (!ZrSxfCheckerPath().isEmpty()) {
      EXPECT_EQ(ZrSxfCheck({path}), QString());
    }
  }
  if (ZrSxfCheckerPath().isEmpty()) GTEST_SKIP() << "sxfcheck.py is not beside the repository";
}

// Brings one file to the state where the sheet is current, runs a table of calls that must each
// return -1, and then goes on writing. The ids and the counts read back show that the refused
// calls left nothing in the file.
TEST_F(SxfComponent, WhatTheFormatCannotCarryIsRefusedAndTheFileStaysReadable) {
  for (const bool sfc : {true, false}) {
    SCOPED_TRACE(sfc ? "sfc" : "p21");
    const QString path = FHome.Root() + (sfc ? u"/refused.sfc"_qs : u"/refused.p21"_qs);
    TDrawing d;
    TSxfDllIO io;
    ASSERT_TRUE(io.Load(sfc));
    EXPECT_EQ(io.WriteTable(d.Layer), -1);  // before open
    TSxfOpenParam param;
    ASSERT_TRUE(param.SetFileName(path));
    ASSERT_EQ(io.Open(param), 0);
    // The second open must leave the first file as it is, since the writes below go on with it.
    EXPECT_EQ(io.Open(param), -1);  // a file is open already
    for (TBasicSxfTableObject* entry : d.Tables()) ASSERT_GT(io.WriteTable(*entry), 0);

    // The exports themselves, for what the binding never passes.
    QLibrary library(ZrTestBinDir() + u"/"_qs + TSxfDllIO::LibraryFileName(sfc));
    // Loading the same path again gives the library that the binding already has in the process,
    // not a second copy. The functions resolved here therefore work on the file opened through io.
    ASSERT_TRUE(library.load());
    // The .sfc library has two naming rules: the calls on the file itself end in _part21 and the
    // others have no suffix. In the .p21 library both kinds end in _AP202, hence two suffixes.
    const QByteArray suffix = sfc ? QByteArray() : QByteArray("_AP202");
    const QByteArray fileSuffix = sfc ? QByteArray("_part21") : QByteArray("_AP202");
    // The joined name is a temporary that lives until the end of the full expression, long enough
    // for resolve to read it.
    const auto resolve = [&](const char* name, const QByteArray& tail) {
      return library.resolve((QByteArray(name) + tail).constData());
    };
    const auto writeTable = reinterpret_cast<TSxfDllIO::TWriteTable>(resolve("SXFwrite_table", suffix));
    const auto writeAssembly =
        reinterpret_cast<TSxfDllIO::TWriteAssemblyName>(resolve("SXFwrite_assembly_name", suffix));
    const auto writeFeature = reinterpret_cast<TSxfDllIO::TWriteNextFeature>(resolve("SXFwrite_next_feature", suffix));
    ASSERT_TRUE(writeTable && writeAssembly && writeFeature);

    // Stays unwritten throughout. The refusals use it first with its id of -1 and then with a
    // made-up id, so the order of those two entries matters.
    TSxfLayer unwritten;
    TSxfCircle circle;
    // Arrays and not literals, because the exports take the feature name as a pointer to char that
    // is not const.
    char spline[] = "SPLINE";
    char polyline[] = "POLYLINE";
    char text[] = "TEXT";
    // Before any assembly a feature belongs to nothing.
    circle.Set(&d.Layer, &d.Colour, &d.LineType, &d.Width, 0, 0, 1);
    // The tables are written and the circle's references are valid, so the missing assembly is the
    // one reason left for the refusal.
    EXPECT_EQ(io.WriteFeature(circle), -1);
    // An open boundary: a fill area over it is refused below.
    TSxfAssemblyRecord<TSxfCcurv> open;
    open.Assembly->Set(&d.Colour, &d.LineType, &d.Width, 0);
    ASSERT_GT(io.WriteAssembly(*open.Assembly), 0);
    const auto openEdge = open.AddPolyline();
    openEdge->Set(&d.Layer, &d.Colour, &d.LineType, &d.Width);
    // One segment from (0, 0) to (1, 0): its ends do not meet, so the curve stays open.
    openEdge->AddPoint(0, 0);
    openEdge->AddPoint(1, 0);
    ASSERT_GT(io.WriteFeature(*openEdge), 0);
    EXPECT_EQ(io.WriteFeature(circle), -1);  // a circle is no boundary member
    ASSERT_GT(io.WriteAssembly(*d.Curve.Assembly), 0);
    for (const auto& member : d.Curve.Members) ASSERT_GT(io.WriteFeature(*member), 0);
    ASSERT_GT(io.WriteAssembly(*d.Sheet.Assembly), 0);

    // Builds a refusal that changes one field of an otherwise valid text. PrepareStruct runs
    // first, then the change, then the export, so the library gets the changed record. The value
    // and the change are captured by copy because the returned call runs after this function has
    // ended. For the long text, 129 characters of two bytes each make 258 bytes, over the limit of
    // 256.
    const auto textWith = [&](const QString& value, std::function<void(Text_StructDF&)> change) {
      return [&, value, change] {
        TSxfText t;
        t.Set(&d.Layer, &d.Colour, &d.Font, value, 1, 1, 2, 2, 0, 0, 0, 1, 1);
        t.PrepareStruct();
        change(t.Record());
        return writeFeature(text, t.RecordData());
      };
    };
    const auto same = [](Text_StructDF&) {};
    // The calls are only stored here and run in this order in the loop below, by which time the
    // sheet is the current assembly. Some share the circle and the unwritten layer, so an entry
    // sets up what it needs itself.
    const std::vector<std::pair<const char*, std::function<int()>>> refusals = {
        {"table kind 5", [&] { return writeTable(5, d.Layer.RecordData()); }},
        {"table kind 8", [&] { return writeTable(8, d.Layer.RecordData()); }},
        {"a colour the table lacks",
         [&] {
           // The predefined colours are a fixed set of names: red is accepted in the drawing, and
           // a name outside the set is not added.
           TSxfPredefinedColor c;
           c.SetName(u"pink"_qs);
           return io.WriteTable(c);
         }},
        {"a line type the table lacks",
         [&] {
           TSxfPredefinedLineType t;
           t.SetName(u"wavy"_qs);
           return io.WriteTable(t);
         }},
        {"a colour component above 255",
         [&] {
           TSxfUserdefinedColor c;
           c.Set(0, 256, 0);
           return io.WriteTable(c);
         }},
        {"a width of 0",
         [&] {
           TSxfLineWidth w;
           w.Set(0);
           return io.WriteTable(w);
         }},
        {"an empty font name",
         [&] {
           TSxfTextFont f;
           return io.WriteTable(f);
         }},
        {"assembly type 2", [&] { return writeAssembly(2, d.Sheet.Assembly->RecordData()); }},
        {"a second sheet", [&] { return io.WriteAssembly(*d.Sheet.Assembly); }},
        {"a composite curve after the sheet", [&] { return io.WriteAssembly(*d.Curve.Assembly); }},
        {"unknown feature", [&] { return writeFeature(spline, d.Circle->RecordData()); }},
        {"layer never written",
         [&] {
           circle.Set(&unwritten, &d.Colour, &d.LineType, &d.Width, 0, 0, 1);
           return io.WriteFeature(circle);
         }},
        {"id not handed out",
         [&] {
           // Ids up to 13 have been given out by now, so 99 refers to nothing.
           unwritten.SetId(99);
           circle.Set(&unwritten, &d.Colour, &d.LineType, &d.Width, 0, 0, 1);
           return io.WriteFeature(circle);
         }},
        {"a layer as colour",
         [&] {
           // The layer's id exists but is of the wrong kind, so the library must check what an id
           // stands for and not just that it was given out.
           circle.Set(&d.Layer, &d.Layer, &d.LineType, &d.Width, 0, 0, 1);
           return io.WriteFeature(circle);
         }},
        {"a colour as boundary",
         [&] {
           // The call wants a composite curve, so an object of that type is given the colour's id.
           // The types fit, and only the library can tell that the id is not a curve.
           TSxfCcurv wrong;
           wrong.SetId(d.Colour.Id());
           TSxfFillArea fill;
           fill.Set(&d.Layer, &d.Colour, &wrong);
           return io.WriteFeature(fill);
         }},
        {"a fill over an open boundary",
         [&] {
           TSxfFillArea fill;
           fill.Set(&d.Layer, &d.Colour, open.Assembly.get());
           return io.WriteFeature(fill);
         }},
        {"arrays of unequal length",
         [&] {
           // Three points, so that after the decrement x has 3 values and y has 2. Both are enough
           // for a line, and the unequal length alone is at fault.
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
           // Goes straight to the export, because the binding skips a line of one point with the
           // result 0 and never asks the library.
           TSxfPolyline line;
           line.Set(&d.Layer, &d.Colour, &d.LineType, &d.Width);
           line.AddPoint(0, 0);
           line.PrepareStruct();
           return writeFeature(polyline, line.RecordData());
         }},
        {"two points the same as written",
         [&] {
           TSxfPolyline line;
           line.Set(&d.Layer, &d.Colour, &d.LineType, &d.Width);
           // Points added at the same place count as one, so the second is added with its y a
           // little off and then moved back to 1. What remains is a difference of 2e-7 in x, which
           // is lost in the written digits.
           line.AddPoint(1, 1);
           line.AddPoint(1.0000002, 1.00002);
           line.Record().y.Data[1] = 1;
           return io.WriteFeature(line);
         }},
        {"text without its NUL",
         [&] {
           TSxfLayer layer;
           // Fills the whole field, so no terminator is left inside it and the library must not
           // read beyond the field to find one.
           std::memset(layer.Record().name, 'A', SxfStringSize);
           return io.WriteTable(layer);
         }},
        {"radius not finite",
         [&] {
           circle.Set(&d.Layer, &d.Colour, &d.LineType, &d.Width, 0, 0, std::numeric_limits<double>::quiet_NaN());
           return io.WriteFeature(circle);
         }},
        {"radius 0",
         [&] {
           circle.Set(&d.Layer, &d.Colour, &d.LineType, &d.Width, 0, 0, 0);
           return io.WriteFeature(circle);
         }},
        {"a coordinate beyond 1e15",
         [&] {
           circle.Set(&d.Layer, &d.Colour, &d.LineType, &d.Width, 2e15, 0, 1);
           return io.WriteFeature(circle);
         }},
        // A text too long for its field reaches the library empty.
        {"a text longer than 256 bytes", textWith(QString(129, u'あ'), same)},
        {"an empty text", textWith(QString(), same)},
        {"a line break in a text", textWith(u"a\nb"_qs, same)},
        {"a comment's end in a text", textWith(u"a*/b"_qs, same)},
        {"slant beyond 85", textWith(u"a"_qs, [](Text_StructDF& r) { r.slant = 86; })},
        {"base point 0", textWith(u"a"_qs, [](Text_StructDF& r) { r.b_pnt = 0; })},
        {"direction 3", textWith(u"a"_qs, [](Text_StructDF& r) { r.direct = 3; })},
        {"height 0", textWith(u"a"_qs, [](Text_StructDF& r) { r.height = 0; })},
        {"get file version",
         [&] {
           // From here on come the exports for reading, deleting and messages. They exist so that
           // the binding can resolve its full set of names, and each answers with -1.
           char buffer[SxfStringSize] = {};
           return reinterpret_cast<TSxfDllIO::TGetFileVersion>(resolve("SXFget_file_version", fileSuffix))(buffer);
         }},
        {"read table",
         [&] {
           int end = 0;
           return reinterpret_cast<TSxfDllIO::TReadTable>(resolve("SXFread_table", suffix))(1, nullptr, &end);
         }},
        {"read assembly name",
         [&] {
           void* record = nullptr;
           int end = 0;
           return reinterpret_cast<TSxfDllIO::TReadAssemblyName>(resolve("SXFread_assembly_name", suffix))(
               1, &record, &end);
         }},
        {"delete assembly",
         [&] {
           void* record = nullptr;
           return reinterpret_cast<TSxfDllIO::TDeleteAssembly>(resolve("SXFdelete_assembly", suffix))(1, &record);
         }},
        {"read next feature",
         [&] {
           void* record = nullptr;
           int end = 0;
           return reinterpret_cast<TSxfDllIO::TReadNextFeature>(resolve("SXFread_next_feature", suffix))(
               polyline, &record, &end);
         }},
        {"delete feature",
         [&] {
           void* record = nullptr;
           return reinterpret_cast<TSxfDllIO::TDeleteFeature>(resolve("SXFdelete_feature", suffix))(polyline,
                                                                                                     &record);
         }},
        {"pop message",
         [&] {
           char* message = nullptr;
           char* detail = nullptr;
           int code = 0;
           return reinterpret_cast<TSxfDllIO::TPopMsg>(resolve("SXFPopMsg", suffix))(&message, &code, &detail);
         }},
    };
    // EXPECT and not ASSERT, so one wrong answer does not hide the others. The name tells which
    // call it was.
    for (const auto& [name, call] : refusals) EXPECT_EQ(call(), -1) << name;
    // A refused write leaves the object's id unset, also after the many attempts made with this
    // one circle.
    EXPECT_EQ(circle.Id(), -1);

    // The file goes on after the refusals, with the next id.
    circle.Set(&d.Layer, &d.Colour, &d.LineType, &d.Width, 0, 0, 1);
    // Refusals use up no id: tables 1 to 7, the open curve 8 and its edge 9, the closed curve 10
    // with members 11 and 12, and the sheet 13, so the next feature is 14.
    EXPECT_EQ(io.WriteFeature(circle), 14);
    TSxfFillArea fill;
    fill.Set(&d.Layer, &d.Colour, d.Curve.Assembly.get());
    EXPECT_EQ(io.WriteFeature(fill), 15);
    EXPECT_EQ(io.Close(), 0);
    EXPECT_EQ(io.WriteTable(d.Layer), -1);  // after close
    EXPECT_EQ(io.Close(), -1);
    io.Unload();
    library.unload();

    QJsonObject file;
    ASSERT_TRUE(ReadSxfFile(path, file));
    const QJsonObject counts = file[u"counts"_qs].toObject();
    EXPECT_EQ(counts[u"CIRCLE"_qs].toInt(), 1);
    EXPECT_EQ(counts[u"COMPOSITE_CURVE"_qs].toInt(), 2);  // the open one too, referred to by nothing
    EXPECT_EQ(counts[u"FILL_AREA_STYLE_COLOUR"_qs].toInt(), 1);
    // The two forms differ in the verdict on the same open curve: one complaint is expected for
    // the .sfc file and none for the .p21 file.
    if (!ZrSxfCheckerPath().isEmpty() && sfc) {
      // The open boundary the program wrote is the checker's one complaint.
      const QString verdict = ZrSxfCheck({path});
      EXPECT_EQ(verdict.count(u"composite-open"_qs), 1) << verdict.toStdString();
    } else if (!ZrSxfCheckerPath().isEmpty()) {
      EXPECT_EQ(ZrSxfCheck({path}), QString());
    }
  }
  if (ZrSxfCheckerPath().isEmpty()) GTEST_SKIP() << "sxfcheck.py is not beside the repository";
}

TEST_F(SxfComponent, OnlyTheThirteenEntryPointsAreExported) {
  for (const bool sfc : {true, false}) {
    QProcess nm;
    // Lists the dynamic symbols that the library defines itself, leaving out those it takes from
    // other libraries. The nm tool must be on the path.
    nm.start(u"nm"_qs, {u"-D"_qs, u"--defined-only"_qs, ZrTestBinDir() + u"/"_qs + TSxfDllIO::LibraryFileName(sfc)});
    ASSERT_TRUE(nm.waitForFinished(60000));
    QStringList names;
    // Each line is an address, a type letter and a name with single spaces between, so the name is
    // the section from index 2.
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
    // Compares the full lists, so a helper that becomes visible by accident fails the test just
    // like an entry point that is gone.
    EXPECT_EQ(names, expected) << sfc;
  }
}
