/*
 * Checks the tree of agencies from its nodes up to the choice of table file. The first tests work
 * on nodes in memory: the casts between branch and agency, shared children and code parsing. The
 * fixture tests then put tables on disk, plain as .json or enciphered as .dat, and read them with
 * ReadTecrisFile or through LoadTecrisAgencyTree, which picks the file from agency, version and
 * edition. Tables made by the fixture name their only agency after the file, so the first name in
 * the loaded tree tells which file was used.
 */
#include "Tecrisagencydata.h"
#include "Tecrisagencyfile.h"

#include "MasterTestSupport.h"

#include <QDateTime>

namespace {

class AgencyCodeTable : public MasterFolders {
 protected:
  // Test tables must be enciphered with the same phrase the reader uses, so it is fetched from the
  // program and not repeated here.
  QString Phrase() const { return ZrPassPhrase(TZrPassPhraseKind::AgencyCodeTable); }
  // An enciphered table whose one agency is named after the file, in the default data folder.
  void PutNamedTable(const QString& folder, const QString& fileName) {
    // The file name goes into the JSON text unescaped, so it must hold no quotation mark or
    // backslash.
    const QByteArray json = R"({"tecris": [{"name": ")" + fileName.toUtf8() + R"(", "code": 1}]})";
    Put(folder + u'/' + fileName, Rc4(Phrase(), json));
  }
  // An empty root gives an empty text, so a failed load shows up as a wrong name and not as an
  // access past the end.
  static QString FirstName(const TTecrisAgencyBranch& root) {
    return root.children.empty() ? QString() : root.children[0]->name;
  }
};

}  // namespace

TEST(TecrisAgencyTree, CastsTellTheNodeKindsApart) {
  TTecrisAgencyBranch branch;
  TTecrisAgencyData agency;
  EXPECT_TRUE(branch.IsBranch());
  EXPECT_FALSE(agency.IsBranch());
  EXPECT_EQ(AsTecrisAgencyData(&branch), nullptr);
  EXPECT_EQ(AsTecrisAgencyBranch(&agency), nullptr);
  EXPECT_EQ(AsTecrisAgencyData(&agency), &agency);
  EXPECT_EQ(AsTecrisAgencyBranch(&branch), &branch);
  // Null in gives null out, so a caller can cast a child pointer first and test only the result.
  EXPECT_EQ(AsTecrisAgencyData(static_cast<TBasicTecrisAgencyData*>(nullptr)), nullptr);
  EXPECT_EQ(AsTecrisAgencyBranch(static_cast<TBasicTecrisAgencyData*>(nullptr)), nullptr);
}

TEST(TecrisAgencyTree, AnAssignedBranchSharesItsChildren) {
  // Watches the child without owning it, which makes the moment of its destruction visible.
  std::weak_ptr<TBasicTecrisAgencyData> child;
  TTecrisAgencyBranch copy;
  {
    TTecrisAgencyBranch source;
    source.name = u"局"_s;
    source.AddChild(std::make_unique<TTecrisAgencyData>());
    // A null child is dropped; otherwise every walk over the children would have to expect empty
    // entries.
    source.AddChild(nullptr);
    ASSERT_EQ(source.children.size(), 1u);
    child = source.children[0];
    // Assignment copies the pointers and not the nodes: a change to a child through one branch is
    // seen through the other.
    copy = source;
    EXPECT_EQ(copy.children[0].get(), source.children[0].get());
  }
  // The source branch is gone here, and the copy alone keeps the child alive until its list is
  // cleared.
  EXPECT_FALSE(child.expired());
  EXPECT_EQ(copy.name, u"局"_s);
  copy.children.clear();
  EXPECT_TRUE(child.expired());
}

// A refused text leaves the former code in place, hence the start value of 5 in the cases.
TEST(TecrisAgencyTree, SetCodeTakesTrimmedDecimalIntegers) {
  struct Case {
    const char16_t* text;
    bool stored;
    std::int32_t code;  // afterwards, starting from 5
  };
  // A leading zero does not mean octal: " 01234567 " gives 1234567. Spaces, tabs and line ends
  // around the number are trimmed, but the ideographic space U+3000 is not, and a space between
  // digits is refused. 99999999999 does not fit into 32 bits and is refused, not cut down.
  const Case cases[] = {
      {u" 01234567 ", true, 1234567}, {u"\t12345678\r\n", true, 12345678}, {u"-3", true, -3},
      {u"", false, 5},                {u"12a", false, 5},                   {u"\u3000" u"1", false, 5},
      {u"99999999999", false, 5},    {u"1 2", false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
    TTecrisAgencyData agency;
    agency.code = 5;
    EXPECT_EQ(agency.SetCode(QString::fromUtf16(c.text)), c.stored);
    EXPECT_EQ(agency.code, c.code);
  }
}

// MlitTecris1.dat of tests/data/master was enciphered by OpenSSL from tecris-tree.json.
TEST_F(AgencyCodeTable, ReadsATableEncipheredByAnIndependentTool) {
  // The enciphered and the plain file must give the same tree, so one set of expectations serves
  // both.
  for (const QString& name : {u"master/MlitTecris1.dat"_s, u"master/tecris-tree.json"_s}) {
    SCOPED_TRACE(name.toStdString());
    TTecrisAgencyBranch root;
    ASSERT_TRUE(ReadTecrisFile(ZrTestDataPath(name), root));
    ASSERT_EQ(root.children.size(), 3u);
    const TTecrisAgencyBranch* bureau = AsTecrisAgencyBranch(root.children[0].get());
    ASSERT_NE(bureau, nullptr);
    EXPECT_EQ(bureau->name, u"試験地方整備局"_s);
    ASSERT_EQ(bureau->children.size(), 3u);
    const TTecrisAgencyData* river = AsTecrisAgencyData(bureau->children[0].get());
    const TTecrisAgencyData* road = AsTecrisAgencyData(bureau->children[1].get());
    ASSERT_TRUE(river && road);
    EXPECT_EQ(river->code, 1234567);
    EXPECT_EQ(river->full_name, u"試験地方整備局 試験河川事務所"_s);
    EXPECT_EQ(road->code, 12345678);
    // An empty branch stays a branch with no children; it does not turn into an agency.
    const TTecrisAgencyBranch* empty = AsTecrisAgencyBranch(bureau->children[2].get());
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->children.empty());
    const TTecrisAgencyData* noCode = AsTecrisAgencyData(root.children[1].get());
    ASSERT_NE(noCode, nullptr);
    // A missing code is no error and leaves 0.
    EXPECT_EQ(noCode->code, 0);
    EXPECT_EQ(noCode->full_name, u"コードのない機関（全称）"_s);
    const TTecrisAgencyData* textCode = AsTecrisAgencyData(root.children[2].get());
    ASSERT_NE(textCode, nullptr);
    EXPECT_EQ(textCode->code, road->code);
  }
}

// Agencies 1 and 2 share the Mlit tables. Their versions below 400 use table 0 whatever the
// edition, while at 400 the flag decides between table 1 and table 2. Agency 3 gets its single
// Maff table in both tested versions.
TEST_F(AgencyCodeTable, ChoosesTheFileOfAgencyVersionAndEdition) {
  const QString folder = FStore->GetDefaultDataFolder();
  // All four tables exist before the first load, so a wrong choice still loads and is caught by
  // its name.
  for (const char16_t* name : {u"MlitTecris0.dat", u"MlitTecris1.dat", u"MlitTecris2.dat", u"MaffTecris0.dat"})
    PutNamedTable(folder, QString::fromUtf16(name));
  struct Case {
    std::int32_t agency, version;
    bool newest;
    const char16_t* file;
  };
  const Case cases[] = {
      {2, 300, false, u"MlitTecris0.dat"}, {2, 300, true, u"MlitTecris0.dat"}, {2, 399, true, u"MlitTecris0.dat"},
      {2, 400, false, u"MlitTecris1.dat"}, {2, 400, true, u"MlitTecris2.dat"}, {1, 400, true, u"MlitTecris2.dat"},
      {1, 110, false, u"MlitTecris0.dat"}, {3, 400, true, u"MaffTecris0.dat"}, {3, 300, false, u"MaffTecris0.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.file).toStdString() + " " + std::to_string(c.agency) + " " +
                 std::to_string(c.version));
    TTecrisAgencyBranch root;
    ASSERT_TRUE(LoadTecrisAgencyTree(c.agency, c.version, c.newest, root));
    EXPECT_EQ(FirstName(root), QString::fromUtf16(c.file));
  }
  // These agencies have no table: the result is false, yet no error is recorded.
  for (std::int32_t agency : {0, 9998, 9999}) {
    TTecrisAgencyBranch root;
    EXPECT_FALSE(LoadTecrisAgencyTree(agency, 400, false, root));
  }
  EXPECT_EQ(GetErrorCount(), 0) << "an agency without tables looks for no file";
}

TEST_F(AgencyCodeTable, InstallsAMissingTableFromTheOrgFolderOnce) {
  PutNamedTable(Org(), u"MlitTecris1.dat"_s);
  const QString installed = Defaults(u"MlitTecris1.dat"_s);
  // The copy must not exist yet, or the load below would not show that it was installed.
  ASSERT_FALSE(QFileInfo::exists(installed));
  TTecrisAgencyBranch root;
  ASSERT_TRUE(LoadTecrisAgencyTree(2, 400, false, root));
  EXPECT_TRUE(QFileInfo::exists(installed));
  EXPECT_EQ(FirstName(root), u"MlitTecris1.dat"_s);

  // A newer org file does not replace the installed copy on the next load.
  Put(Org() + u"/MlitTecris1.dat"_s, Rc4(Phrase(), R"({"tecris": [{"name": "新しい"}]})"));
  ASSERT_TRUE(LoadTecrisAgencyTree(2, 400, false, root));
  EXPECT_EQ(FirstName(root), u"MlitTecris1.dat"_s);
}

TEST_F(AgencyCodeTable, AMissingTableIsReportedNotThrown) {
  TTecrisAgencyBranch root;
  root.AddChild(std::make_unique<TTecrisAgencyData>());
  // Agency 3 needs the Maff table, which is in neither folder. The tree passed in keeps its child,
  // and exactly one error is recorded.
  EXPECT_FALSE(LoadTecrisAgencyTree(3, 400, false, root));
  EXPECT_EQ(root.children.size(), 1u);
  EXPECT_EQ(GetErrorCount(), 1);
  EXPECT_FALSE(ReadTecrisFile(FHome.Root() + u"/none.json"_s, root));
}

TEST_F(AgencyCodeTable, BadTablesGiveFalseWithoutThrowing) {
  struct Case {
    const char* label;
    QByteArray json;
    // Faults in the outer structure are found before the old children are dropped. A fault inside
    // an element comes later: with {"name": "a"} followed by 5, the former children are already
    // gone when the read fails.
    bool rootKept;  // the children of before are still there
  };
  const Case cases[] = {
      {"empty", "", true},
      {"not an object", "[1, 2]", true},
      {"malformed", R"({"tecris": [{"name": )", true},
      {"no tecris array", R"({"file_type": "VB_TECRIS_DATA", "version": 100})", true},
      {"tecris not an array", R"({"tecris": {"name": "x"}})", true},
      {"element not an object", R"({"tecris": [{"name": "a"}, 5]})", false},
      {"branch without childs", R"({"tecris": [{"has_child": true, "name": "b"}]})", false},
      {"child not an object", R"({"tecris": [{"has_child": true, "childs": ["x"]}]})", false},
      {"code not an integer", R"({"tecris": [{"name": "a", "code": "12a"}]})", false},
      {"code an object", R"({"tecris": [{"name": "a", "code": {}}]})", false},
      {"deep bad code", R"({"tecris": [{"has_child": true, "childs": [{"has_child": true, "childs": [{"code": "x"}]}]}]})",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (const QString& name : {u"table.json"_s, u"table.dat"_s}) {
      const QString path = FHome.Root() + u'/' + name;
      // Only the .dat file is enciphered, so each fault is tried on both reading paths.
      Put(path, name.endsWith(u".dat"_s) ? Rc4(Phrase(), c.json) : c.json);
      TTecrisAgencyBranch root;
      auto before = std::make_unique<TTecrisAgencyData>();
      before->name = u"前の表"_s;
      root.AddChild(std::move(before));
      // Clears errors from the previous pass; otherwise the count below could be satisfied by an
      // old one.
      ClearErrors();
      // Starts as true so that a read that throws before assigning cannot pass for one that
      // returned false.
      bool result = true;
      EXPECT_NO_THROW(result = ReadTecrisFile(path, root));
      EXPECT_FALSE(result);
      EXPECT_GE(GetErrorCount(), 1);
      EXPECT_EQ(FirstName(root) == u"前の表"_s, c.rootKept);
    }
  }
}

// A read replaces the children and does not append: after two files only the single agency of the
// second remains.
TEST_F(AgencyCodeTable, ASecondFileReplacesTheChildren) {
  const QString first = FHome.Root() + u"/first.json"_s;
  const QString second = FHome.Root() + u"/SECOND.JSON"_s;
  Put(first, R"({"tecris": [{"name": "一"}, {"name": "二"}]})");
  Put(second, R"({"tecris": [{"name": "三", "code": 3}]})");
  TTecrisAgencyBranch root;
  ASSERT_TRUE(ReadTecrisFile(first, root));
  ASSERT_TRUE(ReadTecrisFile(second, root)) << "the extension is compared in any case";
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(FirstName(root), u"三"_s);
}
