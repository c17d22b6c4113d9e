/*
 * Checks the real hatch files, Japanese and English, that lie in the org folder beside the test
 * binaries. Each is loaded through the normal reader, then searched for a list of observed codes,
 * written out again for a byte comparison, and compared entry by entry with its twin in the other
 * language. A last test ties certain codes to their fixed figures.
 */
#include "Boringhachdata.h"
#include "Boringhachstandard.h"
#include "Boringhachtree.h"
#include "HachTestSupport.h"
#include "Zrjson.h"

#include <gtest/gtest.h>

namespace {

QString ShippedPath(bool english) { return ZrTestBinDir() + u"/org/Drillsuite/"_s + StandardHachFileName(english); }

TBoringHachData LoadShipped(bool english) {
  TBoringHachData set;
  EXPECT_TRUE(set.LoadFromFile(ShippedPath(english))) << ShippedPath(english).toStdString();
  return set;
}

// Kind words of the observed code list and the code types they stand for.
std::int32_t CodeTypeOfKind(const QString& kind) {
  if (kind == u"岩石"_s) return hctRock;
  if (kind == u"岩相"_s) return hctForm;
  if (kind == u"変成岩岩石"_s) return hctMRock;
  if (kind == u"変成岩岩相"_s) return hctMForm;
  // 0 marks an unknown word; the caller asserts on it before using the type to pick a list.
  return 0;
}

TEST(StandardHachSet, EveryObservedCodeFindsAPatternOrAFigureThroughItsTree) {
  const QStringList lines = QString::fromUtf8(ZrReadFileBytes(ZrTestDataPath(u"rock-codes-observed.tsv"_s)))
                                .split(u'\n', Qt::SkipEmptyParts);
  // An empty or cut-off data file would leave little to look up and let the test pass, so the line
  // count is checked first.
  ASSERT_GT(lines.size(), 100);
  for (bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Japanese");
    const TBoringHachData set = LoadShipped(english);
    int checked = 0;
    QStringList missing;
    for (const QString& line : lines.mid(1)) {
      const QStringList fields = line.split(u'\t');
      ASSERT_GE(fields.size(), 2) << line.toStdString();
      const std::int32_t type = CodeTypeOfKind(fields[0]);
      ASSERT_NE(type, 0) << line.toStdString();
      if (fields[1].size() != 9) continue;  // only nine-digit classification codes
      std::int32_t code = 0;
      ASSERT_TRUE(ZrJsonTextToInt32(fields[1], code)) << line.toStdString();
      const TBoringHachTree tree = TBoringHachTree::Build(*set.GetList(type));
      const TBoringHachTree* node = tree.Find(code);
      const TBoringHachItem* item = node ? node->entry : nullptr;
      // An entry counts only if it can be drawn, by a pattern or by a figure. Gaps are collected
      // so that one run names them all.
      if (!item || (item->GetPatternCount() == 0 && item->GetFigure() == 0)) missing << fields[0] + u' ' + fields[1];
      ++checked;
    }
    // Rows whose code is not nine characters long are skipped, so this makes sure that enough were
    // really looked up.
    EXPECT_GT(checked, 200);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u", "_s).toStdString();
  }
}

TEST(StandardHachSet, ShippedFilesAreInTheWritersFormAndTwinsDifferOnlyInNames) {
  for (bool english : {false, true}) {
    const TBoringHachData set = LoadShipped(english);
    // The header, the maker id and the lists must be added in the order of the shipped file,
    // because the result is compared byte for byte; a change in the writer's format therefore
    // needs newly written files.
    TZrJsonObject object;
    object.WriteFileHeader(QString::fromUtf16(kHachFileType), kHachFileVersion);
    object.Add(NewJsonInteger(u"maker_id"_s, set.maker_id));
    set.WriteJson(object);
    QByteArray bytes;
    ASSERT_TRUE(object.SaveToStream(bytes));
    EXPECT_EQ(bytes, ZrReadFileBytes(ShippedPath(english))) << english;
  }

  const TBoringHachData japanese = LoadShipped(false);
  const TBoringHachData english = LoadShipped(true);
  EXPECT_GT(japanese.maker_id, 0);
  EXPECT_EQ(english.maker_id, japanese.maker_id);
  // The loop relies on the four code types being consecutive numbers from hctRock to hctMForm.
  for (std::int32_t type = hctRock; type <= hctMForm; ++type) {
    const TBoringHachList& a = *japanese.GetList(type);
    const TBoringHachList& b = *english.GetList(type);
    ASSERT_EQ(a.size(), b.size()) << type;
    ASSERT_FALSE(a.empty()) << type;
    for (std::size_t i = 0; i < a.size(); ++i) {
      // Giving a copy the other language's name lets a single comparison of whole items cover the
      // remaining compared fields.
      TBoringHachItem renamed = b[i];
      renamed.name = a[i].name;
      EXPECT_EQ(renamed, a[i]) << type << " " << a[i].code;
      EXPECT_FALSE(a[i].name.isEmpty() || b[i].name.isEmpty()) << a[i].code;
      // Equal names would mean that an entry has the same text in both languages, which the test
      // does not accept.
      EXPECT_NE(a[i].name, b[i].name) << a[i].code;
      EXPECT_EQ(a[i].code_type, type) << a[i].code;
    }
  }
}

TEST(StandardHachSet, FixedFiguresStandForFillTopsoilAndArtificialMaterials) {
  const TBoringHachData set = LoadShipped(false);
  // 534000000 is looked up under both the form and the rock type and must give figure 3 in each,
  // while 599200001 and 599200002 share figure 1.
  const struct {
    std::int32_t type, code;
    int figure;
  } cases[] = {
      {hctForm, 599200001, 1}, {hctForm, 599200002, 1}, {hctForm, 599200003, 2},
      {hctForm, 534000000, 3}, {hctRock, 534000000, 3},
  };
  for (const auto& c : cases) {
    const TBoringHachItem* item = set.FindItem(c.type, c.code);
    ASSERT_NE(item, nullptr) << c.code;
    EXPECT_EQ(item->GetFigure(), c.figure) << c.code;
  }
}

}  // namespace
