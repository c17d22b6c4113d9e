#include "Rockformdata.h"
#include "RockformTestSupport.h"

#include <QTemporaryDir>

#include <set>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every test of this program runs with the temporary home and the setting store.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TRockFormEnvironment);

class RockFormFile : public ::testing::Test {
 protected:
  // Writes the JSON text enciphered and loads it into the tree.
  bool Load(const char* json) {
    const QString path = FDir.path() + u"/RockFormData.dat"_s;
    PutFile(path, EncipherRockForm(QByteArray(json)));
    return FTree.LoadFromFile(path);
  }
  std::vector<int> TopKinds() const {
    std::vector<int> kinds;
    for (const auto& top : FTree.Children) kinds.push_back(top->Kind);
    return kinds;
  }
  QTemporaryDir FDir;
  TRockFormDatas FTree;
};

// A small tree that shows the index rules.
const char* const kIndexFixture = R"({"rock_forms": [
 {"type": "rock", "text": "岩石", "childs": [
   {"text": "堆積岩", "names": ["堆積岩"], "childs": [
     {"text": "砂岩", "code": 111200002, "names": ["砂岩", "砂岩層"]},
     {"text": "砂岩二", "code": 111200002, "names": ["砂岩B"]}]},
   {"text": "名無し", "code": 123},
   {"text": "Chert", "code": 131000002, "names": ["Chert", 5, "チャートチャ"], "childs": ["x", 7]},
   {"text": "先", "code": 1, "names": ["重複"], "primary": true},
   {"text": "後", "code": 2, "names": ["重複"], "primary": true}]},
 {"type": "form", "text": "岩相", "childs": [
   {"text": "砂岩相", "code": 111200002, "names": ["砂岩相"]}]}]})";

TEST_F(RockFormFile, ReadsKnownTreeTypesInFileOrderAndPassesOverOthers) {
  ASSERT_TRUE(Load(R"({"rock_forms": [
    {"type": "rock", "childs": []}, {"type": "form", "childs": []}, {"type": "Rock", "childs": []},
    {"type": "mrock", "childs": []}, 3, {"type": "mform", "text": "変成岩相", "childs": []},
    {"type": "rocks", "childs": []}, {"type": "rock", "childs": []}]})"));
  EXPECT_EQ(TopKinds(), (std::vector<int>{1, 2, 3, 4, 1}));
  EXPECT_EQ(FTree.Children[3]->Text, u"変成岩相"_s);
  EXPECT_EQ(FTree.Children[0]->Parent, nullptr);
  EXPECT_EQ(FTree.Children[0]->Code, 0);
}

TEST_F(RockFormFile, IndexesNodesWithCodeAndNamesOnly) {
  ASSERT_TRUE(Load(kIndexFixture));
  TRockFormNameEntry entry;
  EXPECT_FALSE(FTree.FindName(u"岩石"_s, &entry));   // top-level nodes are never indexed
  EXPECT_FALSE(FTree.FindName(u"堆積岩"_s, &entry)); // code 0: not indexed ...
  ASSERT_TRUE(FTree.FindName(u"砂岩層"_s, &entry));  // ... but its children are
  ASSERT_EQ(entry.Nodes.size(), 1u);
  EXPECT_EQ(entry.Primary, nullptr);
  EXPECT_EQ(entry.GetNode(0)->Parent->Text, u"堆積岩"_s);
  EXPECT_EQ(entry.GetNode(0)->Kind, 1);

  TRockFormData node;
  EXPECT_FALSE(FTree.FindByCode(1, 123, &node));  // a code without names
  EXPECT_EQ(node.Code, 0);                        // left as it was

  // The same code twice in one kind: the first keeps the key; both carry their names.
  ASSERT_TRUE(FTree.FindByCode(1, 111200002, &node));
  EXPECT_EQ(node.Text, u"砂岩"_s);
  EXPECT_TRUE(node.Children.empty());
  ASSERT_NE(node.Parent, nullptr);
  EXPECT_EQ(node.Parent->Text, u"堆積岩"_s);
  EXPECT_TRUE(FTree.FindName(u"砂岩B"_s, nullptr));
  // The same code in another kind is another node.
  ASSERT_TRUE(FTree.FindByCode(2, 111200002, &node));
  EXPECT_EQ(node.Text, u"砂岩相"_s);
  EXPECT_EQ(node.Kind, 2);

  // Names are exact: letter case counts; non-string names are passed over.
  EXPECT_TRUE(FTree.FindName(u"Chert"_s, nullptr));
  EXPECT_FALSE(FTree.FindName(u"chert"_s, nullptr));
  EXPECT_FALSE(FTree.FindName(u"5"_s, nullptr));
  ASSERT_TRUE(FTree.FindByCode(1, 131000002, &node));
  EXPECT_EQ(node.Names, (QStringList{u"Chert"_s, u"チャートチャ"_s}));

  // A missing name leaves the entry as it was.
  TRockFormNameEntry kept;
  ASSERT_TRUE(FTree.FindName(u"砂岩"_s, &kept));
  EXPECT_FALSE(FTree.FindName(u"泥岩"_s, &kept));
  ASSERT_EQ(kept.Nodes.size(), 1u);
  EXPECT_EQ(kept.GetNode(0)->Text, u"砂岩"_s);

  // Two primaries of one name: the later one; both nodes listed in reading order.
  ASSERT_TRUE(FTree.FindName(u"重複"_s, &entry));
  ASSERT_EQ(entry.Nodes.size(), 2u);
  EXPECT_EQ(entry.Primary->Text, u"後"_s);
  EXPECT_EQ(entry.GetNode(0)->Text, u"先"_s);
}

TEST_F(RockFormFile, SearchNameCollectsEachMatchingNodeOnceDepthFirst) {
  ASSERT_TRUE(Load(kIndexFixture));
  TRockFormNameEntry entry;
  ASSERT_TRUE(FTree.SearchName(u"砂岩"_s, &entry));
  std::vector<QString> texts;
  for (const TRockFormData* node : entry.Nodes) texts.push_back(node->Text);
  // 砂岩 matches two of its names and is listed once; 堆積岩 (code 0) is never collected.
  EXPECT_EQ(texts, (std::vector<QString>{u"砂岩"_s, u"砂岩二"_s, u"砂岩相"_s}));
  EXPECT_EQ(entry.Primary, nullptr);

  ASSERT_TRUE(FTree.SearchName(u"チャ"_s, &entry));
  EXPECT_EQ(entry.Nodes.size(), 1u);
  EXPECT_FALSE(FTree.SearchName(QString(), &entry));
  EXPECT_TRUE(entry.Nodes.empty());
  EXPECT_FALSE(FTree.SearchName(u"堆積"_s, &entry));
}

TEST_F(RockFormFile, TreeEntryWithoutChildsEndsTheLoadKeepingWhatWasRead) {
  EXPECT_FALSE(Load(R"({"rock_forms": [
    {"type": "rock", "childs": [{"text": "砂岩", "code": 111200002, "names": ["砂岩"]}]},
    {"type": "form", "text": "岩相"},
    {"type": "mrock", "childs": []}]})"));
  EXPECT_EQ(TopKinds(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(FTree.FindName(u"砂岩"_s, nullptr));
}

// Faults of the file never escape as exceptions: the result is false with the trees read so far.
TEST_F(RockFormFile, DamagedFilesGiveFalseWithoutThrowing) {
  struct Case {
    const char* what;
    QByteArray bytes;
    bool encipher;
    size_t tops;
  };
  const Case cases[] = {
      {"empty file", QByteArray(), false, 0},
      {"other pass phrase", EncipherRockForm(R"({"rock_forms": []})", u"other"_s), false, 0},
      {"not an object", "[1, 2]", true, 0},
      {"malformed text", R"({"rock_forms": [{"type": "rock", "childs": [)", true, 0},
      {"no rock_forms", R"({"forms": []})", true, 0},
      {"code that is no number", R"({"rock_forms": [{"type": "rock", "childs": [
          {"text": "a", "code": 11, "names": ["a"]}, {"text": "b", "code": "x1", "names": ["b"]}]}]})", true, 1},
      {"object where a text is read", R"({"rock_forms": [{"type": "rock", "childs": [
          {"text": {"x": 1}, "code": 11}]}]})", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TRockFormDatas tree;
    const QString path = FDir.path() + u"/case.dat"_s;
    PutFile(path, c.encipher ? EncipherRockForm(c.bytes) : c.bytes);
    bool result = true;
    EXPECT_NO_THROW(result = tree.LoadFromFile(path));
    EXPECT_FALSE(result);
    EXPECT_EQ(tree.Children.size(), c.tops);
  }
  TRockFormDatas tree;
  EXPECT_FALSE(tree.LoadFromFile(FDir.path() + u"/missing.dat"_s));
  // The node read before a bad value stays.
  PutFile(FDir.path() + u"/partial.dat"_s, EncipherRockForm(cases[5].bytes));
  EXPECT_FALSE(tree.LoadFromFile(FDir.path() + u"/partial.dat"_s));
  EXPECT_TRUE(tree.FindName(u"a"_s, nullptr));
}

TEST(EncipheredFile, DeciphersTheWholeFileAndRefusesEmptyFilesOrNoKey) {
  QTemporaryDir dir;
  const QByteArray plain("{\"rock_forms\": []}\r\n\xE7\xA0\x82");
  const QString path = dir.path() + u"/f.dat"_s;
  PutFile(path, EncipherRockForm(plain));
  TZrCrypt crypt;
  ASSERT_TRUE(ZrDeriveFileKey(crypt, TZrPassPhraseKind::RockFormData));
  QByteArray read;
  ASSERT_TRUE(LoadEncipheredFile(path, crypt, read));
  EXPECT_EQ(read, plain);

  PutFile(dir.path() + u"/empty.dat"_s, QByteArray());
  QByteArray untouched("keep");
  EXPECT_FALSE(LoadEncipheredFile(dir.path() + u"/empty.dat"_s, crypt, untouched));
  EXPECT_FALSE(LoadEncipheredFile(dir.path() + u"/none.dat"_s, crypt, untouched));
  TZrCrypt noKey;
  EXPECT_FALSE(LoadEncipheredFile(path, noKey, untouched));
  EXPECT_EQ(untouched, QByteArray("keep"));
}

// The shipped reference file: it deciphers, holds the four trees and a node for every
// nine-digit code that surveyors used in the public data set, in the kind they used it.
TEST(ShippedRockForms, HoldFourTreesAndEveryObservedCode) {
  TRockFormDatas tree;
  ASSERT_TRUE(tree.LoadFromFile(ShippedRockFormFile()));
  std::vector<int> kinds;
  for (const auto& top : tree.Children) kinds.push_back(top->Kind);
  EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4}));

  const QStringList lines = QString::fromUtf8(ZrReadFileBytes(ZrTestDataPath(u"rock-codes-observed.tsv"_s))).split(u'\n');
  ASSERT_GT(lines.size(), 100);
  const std::map<QString, int> kindOf{{u"岩石"_s, 1}, {u"岩相"_s, 2}, {u"変成岩岩石"_s, 3}, {u"変成岩岩相"_s, 4}};
  int checked = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QStringList cells = lines[i].split(u'\t');
    if (cells.size() < 2) continue;
    const int code = cells[1].toInt();
    if (code == 1 || code == 999999999) continue;  // a stray value and the unknown mark
    ASSERT_TRUE(kindOf.count(cells[0])) << cells[0].toStdString();
    TRockFormData node;
    EXPECT_TRUE(tree.FindByCode(kindOf.at(cells[0]), code, &node)) << lines[i].toStdString();
    EXPECT_FALSE(node.Names.isEmpty());
    ++checked;
  }
  EXPECT_GT(checked, 200);
}

TEST(ShippedRockForms, NamesShownInSeveralTreesFindTheirUsualKind) {
  TRockFormDatas tree;
  ASSERT_TRUE(tree.LoadFromFile(ShippedRockFormFile()));
  struct Case {
    QString name;
    int kind;
    int code;
  };
  const Case cases[] = {
      {u"砂岩"_s, 1, 111200002},   {u"頁岩"_s, 1, 111300012},       {u"片麻岩"_s, 3, 311020000},
      {u"粘板岩"_s, 3, 312010000}, {u"凝灰角礫岩"_s, 2, 222020600}, {u"崖錐堆積物"_s, 2, 111000000},
      {u"盛土"_s, 2, 599200001},   {u"礫質土"_s, 1, 531100000},     {u"斑糲岩"_s, 1, 219125500},
      {u"破砕帯"_s, 2, 999010001}, {u"風化岩"_s, 1, 999010005},
  };
  for (const Case& c : cases) {
    TRockFormNameEntry entry;
    ASSERT_TRUE(tree.FindName(c.name, &entry)) << c.name.toStdString();
    const TRockFormData* node = entry.Primary ? entry.Primary : entry.GetNode(0);
    EXPECT_EQ(node->Kind, c.kind) << c.name.toStdString();
    EXPECT_EQ(node->Code, c.code) << c.name.toStdString();
  }
}

}  // namespace
