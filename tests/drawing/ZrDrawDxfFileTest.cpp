// The written DXF file: the fixture drawing byte for byte, and every written file read back by
// an independent reader with an audit.

#include "ZrDrawDxf.h"
#include "ZrDrawIF.h"
#include "ZrDxfTestSupport.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString WriteDxf(TZrDrawDxf& dxf, const QTemporaryDir& dir, const QString& name) {
  const QString path = dir.filePath(name);
  EXPECT_TRUE(dxf.SaveToFile(path));
  return path;
}

// Reads the file back; skips the test when the reader is not installed.
#define READ_BACK_OR_SKIP(result, path)                                          \
  const TDxfReadBack result = ReadBackDxf(path);                                 \
  if (!result.Available) GTEST_SKIP() << "/usr/bin/python3 with ezdxf missing"; \
  ASSERT_TRUE(result.Ok) << result.Error.toStdString()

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
  if (qEnvironmentVariableIsSet("ZR_UPDATE_DXF_GOLDEN")) ZrWriteFileBytes(goldenPath, written);
  const QByteArray golden = ZrReadFileBytes(goldenPath);
  ASSERT_FALSE(golden.isEmpty());
  if (written != golden) {
    const QString kept = QDir::temp().filePath(u"fixture-written.dxf"_s);
    ZrWriteFileBytes(kept, written);
    qsizetype at = 0;
    while (at < written.size() && at < golden.size() && written[at] == golden[at]) ++at;
    FAIL() << "differs from the golden file at byte " << at << "; written copy: " << kept.toStdString();
  }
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
  EXPECT_EQ(counts.size(), 7);

  EXPECT_EQ(StringsOf(r[u"texts"_s]), kDxfFixtureTexts);
  QString plain = kDxfFixtureMText;
  plain.replace(u"\r\n"_s, u"\n"_s);
  EXPECT_EQ(StringsOf(r[u"mtexts_plain"_s]), QStringList{plain});

  const QJsonObject imageDict = r[u"image_dict"_s].toObject();
  EXPECT_EQ(imageDict.keys(), (QStringList{u"core1"_s, u"core1_2"_s}));
  EXPECT_EQ(r[u"image_dict_owner"_s].toString(), r[u"rootdict"_s].toString());
  const QJsonObject defs = r[u"imagedefs"_s].toObject();
  ASSERT_EQ(defs.size(), 2);
  for (const QString& name : imageDict.keys()) {
    const QString handle = imageDict[name].toString();
    ASSERT_TRUE(defs.contains(handle)) << name.toStdString();
    EXPECT_EQ(defs[handle].toObject()[u"owner"_s].toString(), r[u"image_dict_handle"_s].toString());
  }
}
