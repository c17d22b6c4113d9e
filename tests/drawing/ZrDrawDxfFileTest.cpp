// The written DXF file: the fixture drawing byte for byte, and every written file read back by
// an independent reader with an audit.

#include "ZrDrawDxf.h"
#include "ZrDrawIF.h"
#include "ZrDxfTestSupport.h"
#include "ZrMessage.h"
#include "ZrRefusedSave.h"
#include "ZrTestSupport.h"
#include "Zrsavebytempfile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Draws into a DXF document, saves it to a temporary folder and checks either the bytes or the
// report of a separate reader, which lists errors, entity counts, texts and dictionaries. Several
// tests share the drawing made by DrawDxfFixture, so a change to it also changes the golden file
// and the counts and texts expected here. The later tests are about saving: they let single steps
// fail through a hook, use places that refuse the file, or save through a link, and check what is
// left in the folder.
QString WriteDxf(TZrDrawDxf& dxf, const QTemporaryDir& dir, const QString& name) {
  const QString path = dir.filePath(name);
  EXPECT_TRUE(dxf.SaveToFile(path));
  return path;
}

// A value that is absent or no array gives an empty list.
QStringList StringsOf(const QJsonValue& value) {
  QStringList list;
  for (const QJsonValue& v : value.toArray()) list << v.toString();
  return list;
}

}  // namespace

TEST(DxfFile, FixtureDrawingMatchesGoldenFileByteForByte) {
  TZrDrawDxf dxf;
  DrawDxfFixture(dxf);
  QTemporaryDir dir;
  const QByteArray written = ZrReadFileBytes(WriteDxf(dxf, dir, u"fixture.dxf"_s));
  const QString goldenPath = ZrTestDataPath(u"dxf/fixture.dxf"_s);
  // With the variable set, the file just written becomes the golden one and is compared with
  // itself, so such a run only updates the file.
  if (qEnvironmentVariableIsSet("ZR_UPDATE_DXF_GOLDEN")) ZrWriteFileBytes(goldenPath, written);
  const QByteArray golden = ZrReadFileBytes(goldenPath);
  ASSERT_FALSE(golden.isEmpty());
  if (written != golden) {
    // The copy goes to the system's temporary folder because the test's own folder is deleted when
    // the test ends.
    const QString kept = QDir::temp().filePath(u"fixture-written.dxf"_s);
    ZrWriteFileBytes(kept, written);
    // Ends at the first byte that differs, or at the shorter length when one file is the beginning
    // of the other: 100 and 120 bytes with the same start give 100.
    qsizetype at = 0;
    while (at < written.size() && at < golden.size() && written[at] == golden[at]) ++at;
    FAIL() << "differs from the golden file at byte " << at << "; written copy: " << kept.toStdString();
  }
  // Comes after the byte comparison, so that this is done even where the reader is not available
  // and the rest is skipped.
  READ_BACK_OR_SKIP(back, goldenPath);
  EXPECT_EQ(StringsOf(back.Report[u"errors"_s]), QStringList());
}

TEST(DxfFile, FixtureReadsBackWithItsEntitiesTextsAndImageDictionary) {
  TZrDrawDxf dxf;
  DrawDxfFixture(dxf);
  QTemporaryDir dir;
  const QString path = WriteDxf(dxf, dir, u"fixture.dxf"_s);
  READ_BACK_OR_SKIP(back, path);
  const QJsonObject& r = back.Report;
  EXPECT_EQ(StringsOf(r[u"errors"_s]), QStringList());
  EXPECT_EQ(r[u"encoding"_s].toString(), u"cp932"_s);

  const QJsonObject counts = r[u"counts"_s].toObject();
  // polylines: the path, the filled circle and the outlined rectangle
  const std::pair<const char16_t*, int> expected[] = {
      {u"LINE", 1}, {u"POLYLINE", 3}, {u"ARC", 1}, {u"SOLID", 2},
      {u"TEXT", 13}, {u"MTEXT", 1}, {u"IMAGE", 2}};
  for (const auto& [type, count] : expected)
    EXPECT_EQ(counts[QString::fromUtf16(type)].toInt(), count) << QString::fromUtf16(type).toStdString();
  // Together with the seven counts above this shows that no entity of another type was written.
  EXPECT_EQ(counts.size(), 7);

  EXPECT_EQ(StringsOf(r[u"texts"_s]), kDxfFixtureTexts);
  QString plain = kDxfFixtureMText;
  // The reader gives line breaks as a single line feed, so the fixture's text is brought to the
  // same form.
  plain.replace(u"\r\n"_s, u"\n"_s);
  EXPECT_EQ(StringsOf(r[u"mtexts_plain"_s]), QStringList{plain});

  const QJsonObject imageDict = r[u"image_dict"_s].toObject();
  // Dictionary names must be unique, so the second picture of the same name gets a number added.
  EXPECT_EQ(imageDict.keys(), (QStringList{u"core1"_s, u"core1_2"_s}));
  // Ownership is checked along the chain: the root dictionary owns the image dictionary, and this
  // one owns each image definition it names.
  EXPECT_EQ(r[u"image_dict_owner"_s].toString(), r[u"rootdict"_s].toString());
  const QJsonObject defs = r[u"imagedefs"_s].toObject();
  ASSERT_EQ(defs.size(), 2);
  for (const QString& name : imageDict.keys()) {
    const QString handle = imageDict[name].toString();
    ASSERT_TRUE(defs.contains(handle)) << name.toStdString();
    EXPECT_EQ(defs[handle].toObject()[u"owner"_s].toString(), r[u"image_dict_handle"_s].toString());
  }
}

TEST(DxfFile, EveryVersionReadsBackWithoutAuditErrors) {
  struct TCase {
    int Version;
    int Images;  // a document without OBJECTS holds no picture
    bool BoxText;
  };
  const TCase cases[] = {{12, 0, false}, {13, 2, true}, {14, 2, true}, {15, 2, true}, {16, 2, true}, {18, 2, true}};
  QTemporaryDir dir;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Version);
    TZrDrawDxf dxf;
    // Set before anything is drawn, on a new document for each version.
    dxf.SetVersion(c.Version);
    DrawDxfFixture(dxf, c.BoxText);
    READ_BACK_OR_SKIP(back, WriteDxf(dxf, dir, u"v%1.dxf"_s.arg(c.Version)));
    EXPECT_EQ(StringsOf(back.Report[u"errors"_s]), QStringList());
    const QJsonObject counts = back.Report[u"counts"_s].toObject();
    EXPECT_EQ(counts[u"TEXT"_s].toInt(), 13);
    EXPECT_EQ(counts[u"ARC"_s].toInt(), 1);
    EXPECT_EQ(counts[u"IMAGE"_s].toInt(), c.Images);
    // The box text is drawn only where the case asks for it; the 13 plain texts are the same
    // either way.
    EXPECT_EQ(counts[u"MTEXT"_s].toInt(), c.BoxText ? 1 : 0);
    EXPECT_EQ(StringsOf(back.Report[u"texts"_s]), kDxfFixtureTexts);
  }
}

TEST(DxfFile, ImportedTextsWithLineBreaksAddNoEntitiesToTheFile) {
  // Texts, a layer name and a file name as an imported document may carry them: each line
  // break would otherwise start a new group, here a LINE entity.
  const QString hostile = u"上\r\n  0\r\nLINE\r\n  8\r\n0\n下{\\}\x01"_s;
  TZrDrawDxf dxf;
  dxf.BeginDraw();
  dxf.AddLayer(TZrLayer{u"層\r\n  0\r\nLINE"_s, 1, clRed});
  dxf.FindLayer(u"層\r\n  0\r\nLINE"_s);
  dxf.DrawString(0, 0, 9, hostile);
  dxf.DrawStringFit(0, 1000, 100, 9, hostile);
  dxf.DrawStringBox(0, 2000, 5000, 9, hostile);
  // No picture data is passed, only a size and a file name; the entity is still written, since it
  // refers to the file by name.
  dxf.DrawPicture(0, 3000, 1000, 1000, nullptr, 10, 10, u"/photos/a\r\n  0\r\nLINE.jpg"_s);
  dxf.EndDraw();
  QTemporaryDir dir;
  READ_BACK_OR_SKIP(back, WriteDxf(dxf, dir, u"hostile.dxf"_s));
  EXPECT_EQ(StringsOf(back.Report[u"errors"_s]), QStringList());
  const QJsonObject counts = back.Report[u"counts"_s].toObject();
  // Exactly the kinds of entity that were drawn. A LINE here would mean that a line break got
  // through into the group structure.
  EXPECT_EQ(counts.keys(), (QStringList{u"IMAGE"_s, u"MTEXT"_s, u"TEXT"_s}));
  // One from DrawString and one from DrawStringFit; the box text becomes the MTEXT.
  EXPECT_EQ(counts[u"TEXT"_s].toInt(), 2);
  // In a single-line text the breaks and the control character are dropped and the spaces stay, so
  // the pieces "LINE", "  8", "0" and 下 close up to "LINE  80下".
  EXPECT_EQ(StringsOf(back.Report[u"texts"_s]).value(0), u"上  0LINE  80下{\\}"_s);
  // The box text keeps its breaks, as line breaks within the one entity. Braces and the backslash,
  // which have a meaning in MTEXT, come back as plain characters.
  EXPECT_EQ(StringsOf(back.Report[u"mtexts_plain"_s]),
            QStringList{u"上\n  0\nLINE\n  8\n0\n下{\\}"_s});
  // The layer was added and looked up by its raw name, yet the entities lie on the name without
  // breaks, so both uses are cleaned in the same way.
  EXPECT_EQ(StringsOf(back.Report[u"entity_layers"_s]), QStringList{u"層  0LINE"_s});
  // The name comes from the file name without its folder and extension, again with the breaks
  // removed.
  EXPECT_EQ(back.Report[u"image_dict"_s].toObject().keys(), QStringList{u"a  0LINE"_s});
}

TEST(DxfFile, FacadeSelectsTheDxfBackEndAndSavesItsDocument) {
  TZrDrawIF draw;
  QTemporaryDir dir;
  const QString path = dir.filePath(u"facade.dxf"_s);
  EXPECT_FALSE(draw.SaveDxf(path));  // the metafile back end records no DXF
  EXPECT_FALSE(QFile::exists(path));

  ASSERT_TRUE(draw.SetType(2));
  EXPECT_EQ(draw.GetType(), 2);
  auto* dxf = dynamic_cast<TZrDrawDxf*>(draw.BackEnd());
  ASSERT_NE(dxf, nullptr);
  draw.SetScale(100);
  draw.BeginDraw();
  draw.SetOrigin(1000, 0);
  draw.HLine(0, 500, 2000);
  draw.DrawString(0, 0, 9, u"柱状図"_s);
  ASSERT_TRUE(draw.SetType(2));  // the same type keeps the back end and its drawing
  EXPECT_EQ(draw.BackEnd(), dxf);
  draw.EndDraw();
  ASSERT_TRUE(draw.SaveDxf(path));
  // Each line of the document ends with its own CR LF, the last one too, so the number of breaks
  // equals the number of lines.
  EXPECT_EQ(ZrReadFileBytes(path).count("\r\n"), dxf->Lines().size());
  READ_BACK_OR_SKIP(back, path);
  EXPECT_EQ(StringsOf(back.Report[u"errors"_s]), QStringList());
  EXPECT_EQ(back.Report[u"counts"_s].toObject()[u"LINE"_s].toInt(), 1);
  EXPECT_EQ(StringsOf(back.Report[u"texts"_s]), QStringList{u"柱状図"_s});

  // The pointer dxf came from the back end of type 2, so it is not used past this change of type.
  ASSERT_TRUE(draw.SetType(1));
  EXPECT_FALSE(draw.SaveDxf(path));
  EXPECT_EQ(draw.GetPrinterDotsPerUnitY(), 0.0);
}

TEST(DxfFile, SaveReplacesTheDrawingAndLeavesAnotherProgramsBackupAlone) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"plan.dxf"_s);
  const QString backup = dir.filePath(u"plan.bak"_s);
  const QByteArray foreign("a CAD program's own backup\r\n");
  ASSERT_TRUE(ZrWriteFileBytes(path, "old drawing"));
  ASSERT_TRUE(ZrWriteFileBytes(backup, foreign));

  TZrDrawDxf dxf;
  DrawDxfFixture(dxf);
  ASSERT_TRUE(dxf.SaveToFile(path));
  const QByteArray first = ZrReadFileBytes(path);
  EXPECT_TRUE(first.startsWith("  0\r\nSECTION"));
  EXPECT_EQ(ZrReadFileBytes(backup), foreign);
  // Hidden files are listed as well, so a leftover temporary file with a leading dot would show.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{u"plan.bak"_s, u"plan.dxf"_s}));

  // A save that fails on the way leaves the previous drawing and no temporary file.
  for (const TZrSaveStep failing : {TZrSaveStep::CreateTemp, TZrSaveStep::WriteTemp, TZrSaveStep::SyncTemp}) {
    SCOPED_TRACE(static_cast<int>(failing));
    // The hook answers false for the one failing step and lets the others go on.
    SetSaveStepHook([failing](TZrSaveStep step) { return step != failing; });
    EXPECT_FALSE(dxf.SaveToFile(path));
    // Taken away before the checks, because the hook is not tied to this document and would make
    // later saves fail too. No ASSERT may stand between setting and removing it, as that would
    // leave the test early.
    SetSaveStepHook({});
    EXPECT_EQ(ZrReadFileBytes(path), first);
    EXPECT_EQ(ZrReadFileBytes(backup), foreign);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{u"plan.bak"_s, u"plan.dxf"_s}));
  }
  // A missing folder is not created; the save just fails.
  EXPECT_FALSE(dxf.SaveToFile(dir.filePath(u"missing/plan.dxf"_s)));
}

// A full disk or a read-only folder: the drawing that was there stays byte for byte, nothing
// else is left, and the failure says which step the system refused and why.
TEST(DxfFile, ASaveTheSystemRefusesKeepsTheOldDrawingAndGivesItsReason) {
  QTemporaryDir dir;
  TZrDrawDxf dxf;
  DrawDxfFixture(dxf);
  for (const TZrRefusingPlace& place : kZrRefusingPlaces) {
    SCOPED_TRACE(place.Name);
    const bool mounted = ZrSaveOverOldFile(place, dir.filePath(u"mounted"_s), u"plan.dxf"_s, [&](const QString& path) {
      EXPECT_FALSE(dxf.SaveToFile(path));
      // Only the end of the message is compared: the system's own text for the error, after a
      // colon.
      EXPECT_TRUE(dxf.LastSaveError().endsWith(u": "_s + ZrSystemErrorText(place.Error))) << dxf.LastSaveError().toStdString();
    });
    if (!mounted) GTEST_SKIP() << "no file system of its own can be mounted here";
  }
  // The same document saves again after the refusals, and a successful save clears the last error.
  ASSERT_TRUE(dxf.SaveToFile(dir.filePath(u"plan.dxf"_s)));
  EXPECT_TRUE(dxf.LastSaveError().isEmpty());
}

TEST(DxfFile, SaveKeepsTheFilesAccessAndALinkToIt) {
  QTemporaryDir dir;
  const QString real = dir.filePath(u"real.dxf"_s);
  const QString link = dir.filePath(u"plan.dxf"_s);
  ASSERT_TRUE(ZrWriteFileBytes(real, "old drawing"));
  // Access for the owner only differs from what a new file usually gets, so a save that lost the
  // old access would be noticed.
  ASSERT_TRUE(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  ASSERT_TRUE(QFile::link(real, link));

  TZrDrawDxf dxf;
  DrawDxfFixture(dxf);
  ASSERT_TRUE(dxf.SaveToFile(link));
  // Renaming a new file onto the link's path would turn the link into a plain file and leave the
  // real one old; hence both the link and the content behind it are checked.
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_TRUE(ZrReadFileBytes(real).startsWith("  0\r\nSECTION"));
  struct stat status;
  ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &status), 0);
  // The mask removes the file type bits and leaves the permissions.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), (QStringList{u"plan.dxf"_s, u"real.dxf"_s}));
}
