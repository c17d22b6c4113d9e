// Saves of the SXF back end: over the binding's recording fake (library choice, the order of
// calls, every failure with its messages) and through our component libraries, the file read
// back by the exchange-structure reader.

#include "ZrDrawSxf.h"

#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrRefusedSave.h"
#include "ZrSxfCheck.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The texts are compared word for word. The five messages about table entries appear ahead of the
// general write failure, while the open and initialisation messages end a save before anything is
// written.
const QString kLayerFailed = u"SXFレイヤー設定の書き込みに失敗しました"_qs;
const QString kColourFailed = u"SXFカラー設定の書き込みに失敗しました"_qs;
const QString kLineTypeFailed = u"SXF線設定の書き込みに失敗しました"_qs;
const QString kWidthFailed = u"SXF線幅の書き込みに失敗しました"_qs;
const QString kFontFailed = u"SXFフォントの書き込みに失敗しました"_qs;
const QString kWriteFailed = u"SXFの書き込みに失敗しました"_qs;
const QString kOpenFailed = u"SXFオープンコマンドが失敗しました"_qs;
const QString kInitFailed = u"SXFコンポーネントの初期化に失敗しました"_qs;

// One filled rectangle (a composite curve and its fill area) and one line.
void DrawSmall(TZrDrawSxf& d) {
  // Lengths are in hundredths of a millimetre, so this is a 210 by 297 mm page. The drawing leads
  // to three feature writes: the edge of the rectangle inside its curve, then the fill area and
  // the line on the sheet. The expected counts in the tests rest on this.
  d.SetPageSize(21000, 29700);
  d.BeginDraw();
  d.FillRect(0, 0, 1000, 1000);
  d.MoveTo(0, 0);
  d.LineTo(500, 500);
  d.EndDraw();
}

// The suite shares one folder with the copied fake, while each test gets its own home, call log
// and process settings. The fake is steered through environment variables, one naming its log and
// one naming the call that has to fail.
class SxfSave : public testing::Test {
 public:
  static void SetUpTestSuite() {
    FFolders = std::make_unique<QTemporaryDir>();
    QDir().mkpath(FFolders->filePath(u"fake"_qs));
    // Holds no library at all, for the test of a missing one.
    QDir().mkpath(FFolders->filePath(u"empty"_qs));
    // One fake is copied under both library names, so the name picked by the code under test
    // decides which copy gets loaded.
    for (const bool sfc : {true, false})
      ASSERT_TRUE(QFile::copy(QStringLiteral(ZR_SXF_FAKE_DIR "/libzrsxffake.so"),
                              FFolders->filePath(u"fake/"_qs + TSxfDllIO::LibraryFileName(sfc))));
  }
  // Removes the folder when the suite ends instead of leaving it to the destruction of statics at
  // process exit.
  static void TearDownTestSuite() { FFolders.reset(); }

 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(ZrDocumentsFolder()));
    FLogPath = FHome.Root() + u"/calls.log"_qs;
    qputenv("ZR_SXF_FAKE_LOG", FLogPath.toLocal8Bit());
    ZrSetProgramFolder(FFolders->filePath(u"fake"_qs));
    // Remembered because a save has to leave the current folder as it found it; several tests
    // compare against this value.
    FBefore = QDir::currentPath();
  }
  // The current folder, program folder and environment belong to the whole process, so they are
  // put back for whichever test runs next. The failure variable is cleared here although a single
  // test sets it, which also covers a test that ends early.
  void TearDown() override {
    QDir::setCurrent(FBefore);
    ZrSetProgramFolder(QString());
    qunsetenv("ZR_SXF_FAKE_LOG");
    qunsetenv("ZR_SXF_FAKE_FAIL");
  }
  QStringList Calls() const {
    // One entry per logged call; skipping empty parts drops the piece after the final line break.
    return QString::fromUtf8(ZrReadFileBytes(FLogPath)).split(u'\n', Qt::SkipEmptyParts);
  }
  void ClearCalls() const { QFile::remove(FLogPath); }
  // True while either copy of the fake is still mapped into the process.
  static bool FakeLoaded() {
    for (const bool sfc : {true, false}) {
      const QByteArray path = FFolders->filePath(u"fake/"_qs + TSxfDllIO::LibraryFileName(sfc)).toLocal8Bit();
      // RTLD_NOLOAD yields a handle when the library is already mapped and loads nothing itself.
      // Such a handle still adds a reference, so it is closed again; otherwise this check would
      // keep the library loaded.
      if (void* handle = dlopen(path.constData(), RTLD_LAZY | RTLD_NOLOAD)) {
        dlclose(handle);
        return true;
      }
    }
    return false;
  }
  QString Out(const QString& name) const { return FHome.Root() + u"/"_qs + name; }

  TZrTempHome FHome;
  QString FLogPath;
  QString FBefore;
  // Static, because the suite functions run without a fixture object.
  static std::unique_ptr<QTemporaryDir> FFolders;
};

std::unique_ptr<QTemporaryDir> SxfSave::FFolders;

}  // namespace

TEST_F(SxfSave, TheExtensionChoosesTheLibrary) {
  struct TCase {
    QString Name;
    // Suffix of the logged function names, which tells the two libraries apart.
    QString Form;
  } cases[] = {{u"log.SFC"_qs, u"_part21"_qs},
               {u"log.sfc"_qs, u"_part21"_qs},
               {u"log.p21"_qs, u"_AP202"_qs},
               {u"log.dxf"_qs, u"_AP202"_qs},
               {u"log"_qs, u"_AP202"_qs},
               {u"dir.sfc/log"_qs, u"_AP202"_qs}};
  // A single drawing serves all six saves, so a save must not use it up. Letter case in the
  // extension does not matter, a name without one or with an unknown one goes to the AP202
  // library, and the dot in dir.sfc/log belongs to the folder and must not count.
  TZrDrawSxf d;
  DrawSmall(d);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name.toStdString());
    ClearCalls();
    TZrMessageRecorder messages;
    EXPECT_TRUE(d.SaveToFile(Out(c.Name)));
    EXPECT_TRUE(messages.Texts().isEmpty());
    const QStringList calls = Calls();
    // Guards the two indexed reads below.
    ASSERT_GE(calls.size(), 2);
    EXPECT_EQ(calls[0], u"SXFset_file_version"_qs + c.Form + u" 3.1 zeros=254"_qs);
    EXPECT_TRUE(calls[1].startsWith(u"SXFopen"_qs + c.Form + u" "_qs + Out(c.Name) + u" "_qs)) << calls[1].toStdString();
    EXPECT_TRUE(calls.last().startsWith(u"SXFclose"_qs + c.Form)) << calls.last().toStdString();
  }
}

TEST_F(SxfSave, CallsRunInTheSavesOrderAndRepeatOnASecondSave) {
  TZrDrawSxf d;
  DrawSmall(d);
  ASSERT_TRUE(d.SaveToFile(Out(u"a.p21"_qs)));
  const QStringList first = Calls();
  // The open line is taken from the log itself, as its form is checked in the test of extensions.
  // value() gives an empty string when the log is too short, so a missing call fails the
  // comparison instead of the access.
  QStringList expected{u"SXFset_file_version_AP202 3.1 zeros=254"_qs, first.value(1)};
  // 22 table entries: 1 layer, 7 predefined colours, 4 line types, 6 widths and 4 fonts. Kind 3,
  // the user-defined colours, is absent because this drawing uses none.
  for (const int kind : {1, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7})
    expected << u"SXFwrite_table_AP202 %1"_qs.arg(kind);
  // The composite curve, assembly type 3, goes out with its edge before the sheet, type 1, because
  // the fill area on the sheet refers to the curve's id.
  expected << u"SXFwrite_assembly_name_AP202 3"_qs << u"SXFwrite_next_feature_AP202 POLYLINE"_qs
           << u"SXFwrite_assembly_name_AP202 1"_qs << u"SXFwrite_next_feature_AP202 FILL_AREA_STYLE_COLOUR"_qs
           << u"SXFwrite_next_feature_AP202 POLYLINE"_qs << u"SXFclose_AP202 cwd="_qs + FBefore;  // the binding restores the folder first
  EXPECT_EQ(first, expected);
  EXPECT_EQ(d.Sheet().Members.size(), 2u);  // the sheet stays

  ClearCalls();
  // Saving again must give the same log line for line, so ids or counters from the first save may
  // not leak into the second.
  ASSERT_TRUE(d.SaveToFile(Out(u"a.p21"_qs)));
  EXPECT_EQ(Calls(), first);

  // Even without a single shape the fixed tables and the sheet are written.
  TZrDrawSxf empty;
  empty.BeginDraw();
  ClearCalls();
  EXPECT_TRUE(empty.SaveToFile(Out(u"empty.p21"_qs)));
  EXPECT_EQ(Calls().size(), 2 + 22 + 1 + 1);  // version, open, the tables, the sheet, close
  // The library is released once a save is over, not kept for the next one.
  EXPECT_FALSE(FakeLoaded());
}

TEST_F(SxfSave, FailuresShowTheirMessagesUnloadAndRestoreTheFolder) {
  struct TCase {
    // Function name and ordinal: "SXFwrite_table_AP202:9" makes the ninth table write fail. The
    // ordinals follow from the table order: 1 is the layer, 2 the first colour, 1 + 7 + 1 = 9 the
    // first line type, 9 + 4 = 13 the first width and 13 + 6 = 19 the first font.
    const char* Fail;  // the fake's failing call
    QStringList Messages;
    bool Result;
    // The failing write is counted too, since the fake logs it.
    int FeatureCalls;  // feature writes that reached the library
  } cases[] = {
      // A refused open or close names the file on a second line (the folder tells no reason).
      {"SXFopen_AP202:1", {kOpenFailed + u"\n"_qs}, false, 0},
      {"SXFwrite_table_AP202:1", {kLayerFailed, kWriteFailed}, false, 0},
      {"SXFwrite_table_AP202:2", {kColourFailed, kWriteFailed}, false, 0},
      {"SXFwrite_table_AP202:9", {kLineTypeFailed, kWriteFailed}, false, 0},
      {"SXFwrite_table_AP202:13", {kWidthFailed, kWriteFailed}, false, 0},
      {"SXFwrite_table_AP202:19", {kFontFailed, kWriteFailed}, false, 0},
      {"SXFwrite_assembly_name_AP202:2", {kWriteFailed}, false, 1},  // the sheet
      {"SXFwrite_next_feature_AP202:2", {kWriteFailed}, false, 2},   // the fill area
      // The curve fails: its member is skipped and its fill area, quoting no curve, fails the
      // save without reaching the library.
      {"SXFwrite_assembly_name_AP202:1", {kWriteFailed}, false, 0},
      {"SXFwrite_next_feature_AP202:1", {}, true, 3},  // the curve's member: not reported
      {"SXFclose_AP202:1", {kWriteFailed + u"\n"_qs}, false, 3},  // the drawing is written at the close
      {"none:1", {}, true, 3},
  };
  // The same drawing goes through every case, so a failed save must leave it fit for the next
  // attempt.
  TZrDrawSxf d;
  DrawSmall(d);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Fail);
    // Each case overwrites the setting of the previous one; "none:1" names no call of the save and
    // so lets everything succeed.
    qputenv("ZR_SXF_FAKE_FAIL", c.Fail);
    ClearCalls();
    TZrMessageRecorder messages;
    EXPECT_EQ(d.SaveToFile(Out(u"f.p21"_qs)), c.Result);
    QStringList expected = c.Messages;
    // A message ending in a line break expects the file's path after it. The path depends on the
    // test's home, so it is appended here.
    for (QString& text : expected)
      if (text.endsWith(u'\n')) text += Out(u"f.p21"_qs);
    EXPECT_EQ(messages.Texts(), expected);
    const QStringList calls = Calls();
    EXPECT_EQ(calls.filter(u"SXFwrite_next_feature"_qs).size(), c.FeatureCalls);
    if (QByteArray(c.Fail).startsWith("SXFwrite_table")) {
      // Tables are the first writes of a save. Failing at entry 9 must therefore leave exactly
      // nine write calls in the log, with no assembly or feature after them.
      const int failing = QByteArray(c.Fail).split(':').at(1).toInt();
      EXPECT_EQ(calls.filter(u"SXFwrite_"_qs).size(), failing);  // nothing after the failing entry
    }
    // A file that was opened is closed once, even after a failed write; without an open there is
    // no close.
    EXPECT_EQ(calls.filter(u"SXFclose_AP202"_qs).size(), QByteArray(c.Fail).startsWith("SXFopen") ? 0 : 1);
    EXPECT_FALSE(FakeLoaded());
    EXPECT_EQ(QDir::currentPath(), FBefore);
  }
}

// What the format cannot carry fails the save with its message instead of being written empty
// or left out: a text beyond the 256 bytes of its field, a colour beyond the 240 user-defined
// ones.
TEST_F(SxfSave, WhatOurLibrariesCannotWriteFailsTheSaveWithItsMessage) {
  // From here on the save runs through the real component libraries, so the results are files on
  // disk and not a call log.
  ZrSetProgramFolder(ZrTestBinDir());
  const struct {
    const char* Case;
    std::function<void(TZrDrawSxf&)> Draw;
    QStringList Messages;
  } cases[] = {
      {"a text of 258 bytes", [](TZrDrawSxf& d) { d.DrawString(1000, 1000, 0, QString(129, u'表')); }, {kWriteFailed}},
      {"241 user-defined colours",
       [](TZrDrawSxf& d) {
         // Each pass draws a line in a colour not used before, so the last pass asks for the 241st
         // entry.
         for (int i = 0; i < 241; ++i) {
           d.SetLineColor(static_cast<TColor>(0x100000 + i));
           d.MoveTo(0, i);
           d.LineTo(100, i);
         }
       },
       {kColourFailed, kWriteFailed}},
      {"a text of 256 bytes", [](TZrDrawSxf& d) { d.DrawString(1000, 1000, 0, QString(128, u'表')); }, {}},
      {"240 user-defined colours",
       [](TZrDrawSxf& d) {
         // One pass fewer fills the user-defined table to its last entry and still has to save.
         for (int i = 0; i < 240; ++i) {
           d.SetLineColor(static_cast<TColor>(0x100000 + i));
           d.MoveTo(0, i);
           d.LineTo(100, i);
         }
       },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    for (const QString& name : {u"limit.sfc"_qs, u"limit.p21"_qs}) {
      // A fresh drawing per format keeps the outcome of one save from influencing the next.
      TZrDrawSxf d;
      d.BeginDraw();
      c.Draw(d);
      d.EndDraw();
      TZrMessageRecorder messages;
      // A save succeeds exactly when no message is expected.
      EXPECT_EQ(d.SaveToFile(Out(name)), c.Messages.isEmpty());
      EXPECT_EQ(messages.Texts(), c.Messages);
      // The external checker may be absent, and then the result and the messages alone decide. It
      // reports acceptance as an empty string.
      if (c.Messages.isEmpty() && !ZrSxfCheckerPath().isEmpty()) {
        EXPECT_EQ(ZrSxfCheck({Out(name)}), QString());
      }
    }
  }
}

// A save the system refuses, through our libraries, says why on the second line: the system's
// reason and the file. A read-only folder refuses the open, a full disk the writing (with a few
// bytes left, the header goes out and the drawing does not). The drawing that was there stays
// byte for byte, and nothing else is left in the folder.
TEST_F(SxfSave, ASaveTheSystemRefusesGivesItsReasonThePathAndKeepsTheOldDrawing) {
  ZrSetProgramFolder(ZrTestBinDir());
  const struct {
    // The first place is used twice. With nothing given back, even the open fails there; with 8192
    // bytes given back the open succeeds and the writing fails, which changes the first line of
    // the message.
    TZrRefusingPlace Place;
    qint64 Free;  // bytes given back from the filler
  } places[] = {{kZrRefusingPlaces[0], 0}, {kZrRefusingPlaces[0], 8192}, {kZrRefusingPlaces[1], 0}};
  for (const auto& entry : places) {
    const TZrRefusingPlace& place = entry.Place;
    const qint64 free = entry.Free;
    for (const QString& name : {u"log.sfc"_qs, u"log.p21"_qs}) {
      SCOPED_TRACE(std::string(place.Name) + " " + std::to_string(free) + " " + name.toStdString());
      const QString folder = Out(u"mounted"_qs);
      // The callback returns nothing, as the ASSERT macros inside it require. A failed ASSERT
      // leaves the callback alone, not the test.
      const bool mounted = ZrSaveOverOldFile(place, folder, name, [&](const QString& path) {
        if (free > 0) {
          QFile filler(folder + u"/.filler"_qs);
          // Shrinking the filler file is what frees the few bytes on the full file system.
          ASSERT_TRUE(filler.resize(filler.size() - free));
        }
        TZrDrawSxf d;
        d.SetPageSize(21000, 29700);
        d.BeginDraw();
        for (int i = 0; i < 3000; ++i) {  // far more than the bytes left
          d.MoveTo(0, i);
          d.LineTo(1000 + i, i);
        }
        d.EndDraw();
        TZrMessageRecorder messages;
        EXPECT_FALSE(d.SaveToFile(path));
        const QStringList texts = messages.Texts();
        // One message with two lines, not two messages, so the user gets a single notice with the
        // reason.
        ASSERT_EQ(texts.size(), 1);
        const QStringList lines = texts[0].split(u'\n');
        ASSERT_EQ(lines.size(), 2) << texts[0].toStdString();
        EXPECT_EQ(lines[0], free > 0 ? kWriteFailed : kOpenFailed);
        // The expected reason comes from the error number that belongs to the place, followed by a
        // colon and the path as given to the save.
        EXPECT_EQ(lines[1], ZrSystemErrorText(place.Error) + u": "_qs + path);
      });
      // Where mounting is not possible the whole test ends as skipped, not as failed.
      if (!mounted) GTEST_SKIP() << "no file system of its own can be mounted here";
    }
  }
}

// A save over an older drawing replaces it whole: the file names itself (not a temporary file),
// a link stays a link to the file it named, the permission bits stay, and no other file is left.
TEST_F(SxfSave, ASaveReplacesTheOldDrawingThroughItsLinkAndKeepsItsAccess) {
  ZrSetProgramFolder(ZrTestBinDir());
  for (const QString& name : {u"log.sfc"_qs, u"log.p21"_qs}) {
    SCOPED_TRACE(name.toStdString());
    QTemporaryDir folder;
    const QString real = folder.filePath(u"drawings/"_qs + name);
    const QString link = folder.filePath(name);
    ASSERT_TRUE(QDir().mkpath(folder.filePath(u"drawings"_qs)));
    // The old content contains no exchange-structure text, so the checks on the start and the end
    // of the file show that none of it survived there.
    ASSERT_TRUE(ZrWriteFileBytes(real, QByteArray(5000, 'o')));
    // Read and write for the owner and read for the group, with nothing for others, are set
    // explicitly so that the comparison after the save has definite bits to find again.
    ASSERT_TRUE(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    // The link's target is relative and is resolved from the link's own folder. A save that
    // replaced the link with a plain file would fail the check for a symbolic link below.
    ASSERT_TRUE(QFile::link(u"drawings/"_qs + name, link));
    TZrDrawSxf d;
    DrawSmall(d);
    TZrMessageRecorder messages;
    ASSERT_TRUE(d.SaveToFile(link));
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    const QByteArray saved = ZrReadFileBytes(real);
    EXPECT_TRUE(saved.startsWith("ISO-10303-21;")) << saved.left(40).toStdString();
    EXPECT_TRUE(saved.endsWith("END-ISO-10303-21;\r\n"));
    // The header must carry the final name, which would go wrong if the name of an intermediate
    // file were written there.
    EXPECT_TRUE(saved.contains("FILE_NAME('" + name.toLatin1() + "',")) << saved.left(400).toStdString();
    // Qt reports the rights of the current user in addition to those of the owner, hence the extra
    // User flags compared with what was set.
    EXPECT_EQ(QFile::permissions(real),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser |
                  QFileDevice::ReadGroup);
    // Hidden files are listed as well, so a leftover temporary file would show up. The second
    // listing looks beside the link, where nothing but the link itself may be.
    EXPECT_EQ(QDir(folder.filePath(u"drawings"_qs)).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{name});
  }
}

TEST_F(SxfSave, NamesTheOpenCannotCarryAndAMissingLibraryFail) {
  TZrDrawSxf d;
  DrawSmall(d);
  // One name is too long and the other holds a character that CP932 lacks. Both are turned down
  // before the library receives a single call, and the message stays on one line, without a reason
  // or a path.
  for (const QString& name : {Out(QString(300, u'a') + u".p21"_qs), Out(u"柱状図\U0001F600.p21"_qs)}) {
    ClearCalls();
    TZrMessageRecorder messages;
    EXPECT_FALSE(d.SaveToFile(name));
    EXPECT_EQ(messages.Texts(), QStringList{kOpenFailed});
    EXPECT_TRUE(Calls().isEmpty());
    EXPECT_FALSE(FakeLoaded());
    EXPECT_EQ(QDir::currentPath(), FBefore);
  }
  // With no library in the program folder the loader's message comes first and the failed
  // initialisation second.
  ZrSetProgramFolder(FFolders->filePath(u"empty"_qs));
  TZrMessageRecorder messages;
  EXPECT_FALSE(d.SaveToFile(Out(u"x.sfc"_qs)));
  EXPECT_EQ(messages.Texts(), (QStringList{u"libcommon_lib.so not found. Err2"_qs, kInitFailed}));
}

namespace {

// The reader wraps reals, strings and references in small objects and leaves integers bare.
// Wrapping the expected values the same way keeps a real 1 distinct from an integer 1.
QJsonValue Real(double value) { return QJsonObject{{u"real"_qs, value}}; }
QJsonValue Str(const QString& text) { return QJsonObject{{u"str"_qs, text}}; }
QJsonValue Reals(const std::vector<double>& values) {
  QJsonArray list;
  for (const double v : values) list.append(Real(v));
  return list;
}
// The parameters from index `from` on.
QJsonArray Tail(const QJsonArray& list, qsizetype from) {
  QJsonArray tail;
  // An index at or beyond the end gives an empty list.
  for (qsizetype i = from; i < list.size(); ++i) tail.append(list.at(i));
  return tail;
}
// Hundredths of a millimetre to millimetres on the sheet: 1000 becomes 10.
double Mx(int x) { return x * 0.01; }
// Drawing coordinates grow downwards and sheet coordinates upwards, so y is taken from the page
// height: 1000 becomes (29700 - 1000) * 0.01 = 287. It holds for a page height of 29700, the one
// set in the test below.
double My(int y) { return (29700 - y) * 0.01; }

// The fixture's features on the sheet, in drawing order: the name and the parameters after the
// references.
struct TExpected {
  QString Name;
  QJsonArray Params;
};

}  // namespace

TEST_F(SxfSave, OurLibrariesWriteTheDrawingAsTheCheckerAcceptsAndTheReaderReadsIt) {
  ZrSetProgramFolder(ZrTestBinDir());
  TZrDrawSxf d;
  d.SetPageSize(21000, 29700);
  d.BeginDraw();
  // Colours keep red in the lowest byte. This one matches no predefined entry and is written as
  // the components 0x56, 0x34, 0x12; by the same order 0x0000FF is red and 0xFF0000 blue.
  d.SetLineColor(0x123456);
  d.MoveTo(1000, 1000);
  d.LineTo(5000, 1000);
  d.LineTo(5000, 3000);
  d.SetLineType(2, 0);
  d.SetLineColor(0x0000FF);
  d.SetLineWidth(3);
  d.MoveTo(1000, 5000);
  d.LineTo(9000, 5000);
  d.SetLineWidth(1);
  d.SetBrushColor(0xFF0000);
  d.FillRect(2000, 6000, 6000, 7000);
  // A filled circle becomes a fill area bounded by a curve of two half arcs, whereas the unfilled
  // one below stays a single circle.
  d.Circle(8000, 8000, 500, true);
  d.Circle(12000, 8000, 300, false);
  // The box gives the centre (11000, 11000) and the radius 1000. The start lies to the right of
  // the centre and the end above it, which after the flip of y means 0 and 90 degrees.
  d.Arc(10000, 10000, 12000, 12000, 12000, 11000, 11000, 10000);
  // Written as a closed polyline of four points, the last repeating the first: (30, 157), (40,
  // 157), (35, 165), (30, 157).
  d.Triangle(3000, 14000, 1000, 800, false);
  const QString texts[] = {u"表層"_qs, u"ソ連"_qs, u"砂礫"_qs, u"粘土"_qs};
  for (int n = 1; n <= 4; ++n) {
    d.SetStandardFont(n);
    d.DrawString(2000, 16000 + 1000 * n, 9, texts[n - 1]);
  }
  d.EndDraw();

  // References are left out here because their number depends on the feature; they are cut off or
  // checked separately below. The expected order is the drawing order, with the two fill areas
  // standing where the filled shapes were drawn.
  const std::vector<TExpected> sheetFeatures = {
      {u"POLYLINE"_qs, {3, Reals({Mx(1000), Mx(5000), Mx(5000)}), Reals({My(1000), My(1000), My(3000)})}},
      {u"POLYLINE"_qs, {2, Reals({Mx(1000), Mx(9000)}), Reals({My(5000), My(5000)})}},
      {u"FILL_AREA_STYLE_COLOUR"_qs, {0, QJsonArray()}},
      {u"FILL_AREA_STYLE_COLOUR"_qs, {0, QJsonArray()}},
      {u"CIRCLE"_qs, {Real(Mx(12000)), Real(My(8000)), Real(300 * 0.01)}},
      {u"ARC"_qs, {Real(Mx(11000)), Real(My(11000)), Real(1000 * 0.01), 1, Real(0), Real(90)}},
      {u"POLYLINE"_qs,
       {4, Reals({Mx(3000), Mx(3000) + 10, Mx(3000) + 10 * 0.5, Mx(3000)}),
        Reals({My(14000), My(14000), My(14000) + 800 * 0.01, My(14000)})}},
      // Left-top: a horizontal text's lower left corner lies its height below; a vertical one
      // moves right by half its height.
      {u"TEXT"_qs, {Str(texts[0]), Real(Mx(2000)), Real(My(17000 + 212)), Real(2.12), Real(4.24), Real(0), Real(0),
                    Real(0), 1, 1}},
      {u"TEXT"_qs, {Str(texts[1]), Real(Mx(2000)), Real(My(18000 + 250)), Real(2.5), Real(5), Real(0), Real(0),
                    Real(0), 1, 1}},
      {u"TEXT"_qs, {Str(texts[2]), Real(Mx(2000 + 106)), Real(My(19000)), Real(2.12), Real(4.24), Real(0),
                    Real(270), Real(0), 1, 1}},
      {u"TEXT"_qs, {Str(texts[3]), Real(Mx(2000 + 125)), Real(My(20000)), Real(2.5), Real(5), Real(0), Real(270),
                    Real(0), 1, 1}},
  };

  QStringList written;
  for (const QString& name : {u"fixture.sfc"_qs, u"fixture.p21"_qs}) {
    SCOPED_TRACE(name.toStdString());
    const QString path = Out(name);
    TZrMessageRecorder messages;
    ASSERT_TRUE(d.SaveToFile(path));
    EXPECT_TRUE(messages.Texts().isEmpty());
    QProcess reader;
    // The file is read by a separate program that prints JSON, so the check does not rely on the
    // code that wrote it.
    reader.start(u"/usr/bin/python3"_qs, {QStringLiteral(ZR_P21_READER), path});
    ASSERT_TRUE(reader.waitForFinished(60000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QJsonObject file = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    // The four polylines are two lines, the triangle and the edge of the rectangle; the three arcs
    // are the drawn one and the two halves of the filled circle.
    EXPECT_EQ(file[u"counts"_qs].toObject(),
              (QJsonObject{{u"LAYER"_qs, 1}, {u"PREDEFINED_COLOUR"_qs, 7}, {u"USERDEFINED_COLOUR"_qs, 1},
                           {u"PREDEFINED_LINETYPE"_qs, 4}, {u"LINE_WIDTH"_qs, 6}, {u"TEXT_FONT"_qs, 4},
                           {u"COMPOSITE_CURVE"_qs, 2}, {u"POLYLINE"_qs, 4}, {u"ARC"_qs, 3}, {u"CIRCLE"_qs, 1},
                           {u"FILL_AREA_STYLE_COLOUR"_qs, 2}, {u"TEXT"_qs, 4}, {u"SHEET"_qs, 1}}));
    const QJsonArray instances = file[u"instances"_qs].toArray();
    const auto nameOf = [&](const QJsonValue& ref) {
      // References count from 1 while the array counts from 0.
      return instances.at(ref[u"ref"_qs].toInt() - 1)[u"name"_qs].toString();
    };
    EXPECT_EQ(instances.at(0)[u"params"_qs].toArray(), (QJsonArray{Str(u"S-BGD-BRG"_qs), 1}));
    // Position 8 follows the layer at 0 and the seven predefined colours at 1 to 7.
    EXPECT_EQ(instances.at(8)[u"params"_qs].toArray(), (QJsonArray{0x56, 0x34, 0x12}));  // the user colour

    // The curves: the rectangle's edge and the circle's two half arcs.
    int at = 23;
    // The tables fill positions 0 to 22, as 1 + 7 + 1 + 4 + 6 + 4 = 23, so the first curve stands
    // at 23 with its edge right behind it.
    EXPECT_EQ(instances.at(at)[u"name"_qs].toString(), u"COMPOSITE_CURVE"_qs);
    // The first four parameters are references and are skipped. The outline starts at the lower
    // left corner and repeats it at the end, which makes five points for four corners.
    EXPECT_TRUE(ZrSxfSameAsRead(Tail(instances.at(at + 1)[u"params"_qs].toArray(), 4),
              (QJsonArray{5, Reals({Mx(2000), Mx(6000), Mx(6000), Mx(2000), Mx(2000)}),
                          Reals({My(7000), My(7000), My(6000), My(6000), My(7000)})})));
    // Position at + 2 holds the second curve itself, so its two arcs follow at + 3 and at + 4.
    EXPECT_TRUE(ZrSxfSameAsRead(Tail(instances.at(at + 3)[u"params"_qs].toArray(), 4),
              (QJsonArray{Real(Mx(8000)), Real(My(8000)), Real(5), 0, Real(0), Real(180)})));
    EXPECT_TRUE(ZrSxfSameAsRead(Tail(instances.at(at + 4)[u"params"_qs].toArray(), 4),
              (QJsonArray{Real(Mx(8000)), Real(My(8000)), Real(5), 0, Real(180), Real(0)})));
    // Steps over two curves, one edge and two arcs, to the sheet at 28.
    at += 5;
    EXPECT_EQ(instances.at(at)[u"params"_qs].toArray(), (QJsonArray{Str(u"A4"_qs), 4, 0, 210, 297}));
    // The sheet's features must close the file with nothing after them; the assertion also guards
    // the indexing in the loop.
    ASSERT_EQ(instances.size(), at + 1 + static_cast<qsizetype>(sheetFeatures.size()));
    for (std::size_t i = 0; i < sheetFeatures.size(); ++i) {
      const QJsonObject instance = instances.at(at + 1 + static_cast<qsizetype>(i)).toObject();
      const QJsonArray params = instance[u"params"_qs].toArray();
      const QString featureName = instance[u"name"_qs].toString();
      ASSERT_EQ(featureName, sheetFeatures[i].Name) << i;
      // Texts refer to layer, colour and font, fill areas to layer, colour and curve, and the line
      // shapes to layer, colour, line type and width.
      const qsizetype refs = featureName == u"TEXT" ? 3 : featureName == u"FILL_AREA_STYLE_COLOUR" ? 3 : 4;
      EXPECT_TRUE(ZrSxfSameAsRead(Tail(params, refs), sheetFeatures[i].Params))
          << i << " " << QJsonDocument(Tail(params, refs)).toJson(QJsonDocument::Compact).toStdString();
      EXPECT_EQ(nameOf(params.at(0)), u"LAYER"_qs);
      if (featureName == u"FILL_AREA_STYLE_COLOUR") {
        // The third reference must lead to a curve, which shows that the ids given to the curves
        // reached the fill areas.
        EXPECT_EQ(nameOf(params.at(2)), u"COMPOSITE_CURVE"_qs);
      }
    }
    // The first line in the user colour, the fill areas in blue, the texts in white, Gothic second.
    EXPECT_EQ(nameOf(instances.at(at + 1)[u"params"_qs].toArray().at(1)), u"USERDEFINED_COLOUR"_qs);
    // Reference 9 is position 8, the user-defined colour checked above.
    EXPECT_EQ(instances.at(at + 1)[u"params"_qs].toArray().at(1)[u"ref"_qs].toInt(), 9);
    EXPECT_EQ(instances.at(at + 3)[u"params"_qs].toArray().at(1)[u"ref"_qs].toInt(), 5);  // blue
    EXPECT_EQ(instances.at(at + 2)[u"params"_qs].toArray().at(2)[u"ref"_qs].toInt(), 11);  // dashed
    // Widths occupy references 14 to 19, so 17 is the fourth of them.
    EXPECT_EQ(instances.at(at + 2)[u"params"_qs].toArray().at(3)[u"ref"_qs].toInt(), 17);  // 0.25 mm
    // Position at + 9 is the second text, drawn with font 2; fonts begin at reference 20, which
    // makes 21 the second entry.
    EXPECT_EQ(instances.at(at + 9)[u"params"_qs].toArray().at(2)[u"ref"_qs].toInt(), 21);  // ＭＳ ゴシック
    written << path;
  }
  EXPECT_EQ(QDir::currentPath(), FBefore);
  // Skipping this late keeps the reader's checks above in force even where the checker is absent.
  if (ZrSxfCheckerPath().isEmpty()) GTEST_SKIP() << "sxfcheck.py is not beside the repository";
  // Both files go to the checker in one run.
  EXPECT_EQ(ZrSxfCheck(written), QString());
}
