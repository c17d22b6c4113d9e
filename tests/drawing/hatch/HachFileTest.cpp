/*
 * Checks how a hatch set is read from and written to JSON, both as a file and in its embedded
 * form. Tests either assemble a small document as text, write it under the fixture's home
 * directory and load it, or build a set in memory and inspect the written object key by key. The
 * file form has a header with type, version and maker id, while the embedded form holds "hachs"
 * alone and leaves the maker id as it was. A refused read must change nothing, which KnownSet and
 * SameSet make checkable.
 */
#include "Boringhachdata.h"
#include "HachTestSupport.h"
#include "Zrjson.h"

#include <gtest/gtest.h>

namespace {

// A document around the given "hachs" members, with a header.
QByteArray Document(const char* hachs, const char* header = R"("file_type": "VB_HACH_SET", "file_version": 102, "maker_id": 3)") {
  // The first argument is the inside of the array, so several entries are joined by commas in the
  // caller's text. A header passed in replaces the default one completely, including its maker id.
  return QByteArray("{") + header + R"(, "hachs": [)" + hachs + "]}";
}

// This entry is valid by itself, so a refusal in a case that uses it comes from the header or from
// a later entry.
const char* const kGoodEntry =
    R"({"code_type": "rock", "code": 531111000, "name": "礫", "patterns": [{"moveX": 40, "commands": [{"command": "circle", "x": 1, "y": 2, "size": 3}]}]})";

// A set with something in every list, to see that a refused read leaves it alone.
TBoringHachData KnownSet() {
  // The maker id 42 differs from the 3 in the default header, and each list has one entry, so a
  // partly applied read shows up whichever member it reached first.
  TBoringHachData set;
  set.maker_id = 42;
  set.rock = {HachItem(hctRock, 531000000, u"rock"_s)};
  set.form = {HachItem(hctForm, 599200001, u"form"_s)};
  set.mrock = {HachItem(hctMRock, 311020000, u"mrock"_s)};
  set.mform = {HachItem(hctMForm, 111200000, u"mform"_s)};
  return set;
}

bool SameSet(const TBoringHachData& a, const TBoringHachData& b) {
  // The lists compare entry by entry in order, so a reordered list counts as a difference too.
  return a.maker_id == b.maker_id && a.rock == b.rock && a.form == b.form && a.mrock == b.mrock && a.mform == b.mform;
}

// The JSON text of the set's embedded form.
TZrJsonObject Written(const TBoringHachData& set) {
  TZrJsonObject object;
  // EXPECT is needed in a function with a result: ASSERT_TRUE returns without a value and would
  // not compile here.
  EXPECT_TRUE(set.WriteJson(object));
  return object;
}

// The keys come in member order, so comparing the result also checks the order in which they were
// written. A null object gives an empty list, which turns a missing object into a failed
// comparison instead of a crash.
QStringList KeysOf(const TZrBasicJsonArray* object) {
  QStringList keys;
  if (object)
    for (const auto& member : object->Members) keys << member->Key;
  return keys;
}

class HachFile : public HachHome {
 protected:
  // The same path is used on each call, so a new document replaces the one before it within a
  // test.
  QString Write(const QByteArray& bytes) {
    const QString path = FHome.Root() + u"/set.vbhach"_s;
    EXPECT_TRUE(ZrWriteFileBytes(path, bytes));
    return path;
  }
  // Meant for documents that must load. If one is refused, the test is marked as failed with the
  // document's text, but it goes on with the set returned here.
  TBoringHachData Read(const QByteArray& bytes) {
    TBoringHachData set;
    EXPECT_TRUE(set.LoadFromFile(Write(bytes))) << bytes.toStdString();
    return set;
  }
};

// Equal bytes demand more than equal values: the fixture has to be in the writer's own key order,
// spacing and escaping. A change to the writer's layout fails this test even when everything still
// reads back correctly.
TEST_F(HachFile, RoundTripKeepsTheFileByteForByte) {
  const QString fixture = ZrTestDataPath(u"hatch/roundtrip.vbhach"_s);
  TBoringHachData set;
  ASSERT_TRUE(set.LoadFromFile(fixture));
  EXPECT_EQ(set.maker_id, 7);
  ASSERT_EQ(set.rock.size(), 4u);
  ASSERT_EQ(set.form.size(), 3u);
  ASSERT_EQ(set.mrock.size(), 1u);
  ASSERT_EQ(set.mform.size(), 1u);
  const TBoringHachItem& gravel = set.rock[0];
  EXPECT_TRUE(gravel.hasColor);
  EXPECT_EQ(gravel.color, 255);
  EXPECT_EQ(gravel.arrange, haGravely);
  ASSERT_EQ(gravel.GetPatternCount(), 2);
  EXPECT_TRUE(gravel.GetPattern(1).isRefer);
  EXPECT_EQ(gravel.GetPattern(1).refer, 531000000);
  EXPECT_TRUE(gravel.GetPattern(0).GetCommand(0).Fill());
  EXPECT_EQ(set.rock[1].GetFigure(), 3);
  EXPECT_EQ(set.form[2].GetPattern(3).GetCommand(0).Slant(), -30);
  // Quotes and backslashes must be unescaped on reading and escaped again on writing.
  EXPECT_EQ(set.mrock[0].name, u"Slate \"A\" \\ test"_s);
  // Colour 0 with the flag on is a real colour. An absent colour is told apart by the flag being
  // off, with the value at 0xFFFFFF.
  EXPECT_EQ(set.mform[0].color, 0);
  EXPECT_TRUE(set.mform[0].hasColor);

  const QString copy = FHome.Root() + u"/copy.vbhach"_s;
  ASSERT_TRUE(set.SaveToFile(copy));
  EXPECT_EQ(ZrReadFileBytes(copy), ZrReadFileBytes(fixture));
}

TEST_F(HachFile, RefusedFilesLeaveTheSetAsItWas) {
  // The rows go from the header inwards. A file needs its exact type, an accepted version and a
  // "hachs" array; an entry needs "patterns", a drawn pattern needs "commands", and a command
  // needs one of the known words exactly. Versions 99 and 103 sit just outside the accepted 100 to
  // 102. A value of the wrong type refuses the whole file instead of falling back to a default.
  const struct {
    const char* what;
    // The row with a failing entry after a good one matters most for the reader's design: the
    // first entry parses, yet it must not reach the set. Entries therefore have to be collected
    // apart and taken over once the last one has succeeded.
    QByteArray bytes;
  } cases[] = {
      {"not JSON", "{ \"file_type\": "},
      {"no file type", Document(kGoodEntry, R"("file_version": 102)")},
      {"other file type", Document(kGoodEntry, R"("file_type": "VB_HACH", "file_version": 102)")},
      {"file type not a text", Document(kGoodEntry, R"("file_type": 5, "file_version": 102)")},
      {"version 103", Document(kGoodEntry, R"("file_type": "VB_HACH_SET", "file_version": 103)")},
      {"version 99", Document(kGoodEntry, R"("file_type": "VB_HACH_SET", "version": 99)")},
      {"no version", Document(kGoodEntry, R"("file_type": "VB_HACH_SET")")},
      {"maker id no number", Document(kGoodEntry, R"("file_type": "VB_HACH_SET", "file_version": 102, "maker_id": "x")")},
      {"no hachs", R"({"file_type": "VB_HACH_SET", "file_version": 102, "maker_id": 3})"},
      {"hachs not an array", R"({"file_type": "VB_HACH_SET", "file_version": 102, "hachs": {}})"},
      {"command word in capitals", Document(R"({"code": 1, "patterns": [{"commands": [{"command": "Line"}]}]})")},
      {"command word with numbers", Document(R"({"code": 1, "patterns": [{"commands": [{"command": "line 10 20"}]}]})")},
      {"empty command word", Document(R"({"code": 1, "patterns": [{"commands": [{"command": ""}]}]})")},
      {"no command word", Document(R"({"code": 1, "patterns": [{"commands": [{"x": 1}]}]})")},
      {"failing entry after a good one",
       Document((QByteArray(kGoodEntry) + R"(, {"code": 2, "patterns": [{"commands": [{"command": "arc"}]}]})").constData())},
      {"code not a number", Document(R"({"code": "five", "patterns": []})")},
      {"operand not a number", Document(R"({"code": 1, "patterns": [{"commands": [{"command": "line", "x": "a"}]}]})")},
      {"name an object", Document(R"({"code": 1, "name": {}, "patterns": []})")},
      {"fill an array", Document(R"({"code": 1, "patterns": [{"commands": [{"command": "circle", "fill": []}]}]})")},
      {"patterns missing", Document(R"({"code": 531000000})")},
      {"patterns not an array", Document(R"({"code": 531000000, "patterns": 5})")},
      {"commands missing", Document(R"({"code": 1, "patterns": [{"moveX": 10}]})")},
      {"entry not an object", Document(R"(5)")},
      {"pattern not an object", Document(R"({"code": 1, "patterns": [[]]})")},
      {"command not an object", Document(R"({"code": 1, "patterns": [{"commands": ["line"]}]})")},
  };
  for (const auto& c : cases) {
    // Each case gets a new set, so damage done by one refusal cannot show up under the name of
    // another.
    TBoringHachData set = KnownSet();
    EXPECT_FALSE(set.LoadFromFile(Write(c.bytes))) << c.what;
    EXPECT_TRUE(SameSet(set, KnownSet())) << c.what;
  }
  TBoringHachData set = KnownSet();
  EXPECT_FALSE(set.LoadFromFile(FHome.Root() + u"/missing.vbhach"_s));
  EXPECT_TRUE(SameSet(set, KnownSet()));
}

TEST_F(HachFile, ReadJsonFailsWithoutTouchingTheSet) {
  TBoringHachData set = KnownSet();
  EXPECT_FALSE(set.ReadJson(nullptr));
  TZrJsonObject noHachs;
  // The object has a maker id but no "hachs"; the read must fail and 42 must stand.
  noHachs.Add(NewJsonInteger(u"maker_id"_s, 9));
  EXPECT_FALSE(set.ReadJson(&noHachs));
  EXPECT_TRUE(SameSet(set, KnownSet()));

  TZrJsonObject empty;
  // An empty array is a valid set with no entries, unlike a missing one: the read succeeds and
  // empties all four lists, and the maker id stays 42.
  ASSERT_TRUE(empty.LoadFromStream(R"({"hachs": []})"));
  EXPECT_TRUE(set.ReadJson(&empty));
  EXPECT_EQ(set.maker_id, 42);
  EXPECT_TRUE(set.rock.empty() && set.form.empty() && set.mrock.empty() && set.mform.empty());
}

TEST_F(HachFile, HeaderVersionsAndMakerId) {
  // In version 100 the maker id is ignored, so the 7 in the document reads as 0; from 101 on it is
  // taken, and an absent one gives 0. The version may stand under "version" alone, and the last
  // row shows that numbers written as text are accepted.
  const struct {
    const char* header;
    std::int32_t makerId;
  } cases[] = {
      {R"("file_type": "VB_HACH_SET", "version": 100, "maker_id": 7)", 0},
      {R"("file_type": "VB_HACH_SET", "file_version": 100, "maker_id": 7)", 0},
      {R"("file_type": "VB_HACH_SET", "file_version": 101, "maker_id": 7)", 7},
      {R"("file_type": "VB_HACH_SET", "file_version": 102)", 0},
      {R"("file_type": "VB_HACH_SET", "file_version": "102", "version": 101, "maker_id": "8")", 8},
  };
  for (const auto& c : cases) {
    const TBoringHachData set = Read(Document(kGoodEntry, c.header));
    EXPECT_EQ(set.maker_id, c.makerId) << c.header;
    EXPECT_EQ(set.rock.size(), 1u) << c.header;
  }
}

TEST_F(HachFile, ReaderIsLenientWithAbsentKeysAndTextForms) {
  // Unlike command words, these texts do not refuse the file when they are not recognised: "Muddy"
  // gives no admixture. "Rock" ends in the rock list, as an entry without a code_type does, and
  // unknown keys such as "extra" are skipped.
  const TBoringHachData set = Read(Document(R"(
    {"code_type": "Rock", "code": "531000000", "color": 255, "patterns": [], "arrange": "Muddy", "extra": [1, 2]},
    {"code": 1, "patterns": [{"refer": 531111300, "moveX": 90, "commands": [{"command": "line"}]}], "arrange": "tuffecious"},
    {"code_type": "form", "code": 599200002, "patterns": [{"moveX": 10, "commands": []}]},
    {"code_type": "rock", "code": 599200002, "patterns": [{"moveX": 60, "commands": []}, {"commands": []}]},
    {"code_type": "mform", "code": 2, "patterns": [{"commands": [
       {"command": "circle", "fill": "TRUE", "x": 1, "y": -2, "size": 3},
       {"command": "rectangle", "fill": 1, "width": 5, "d": 9},
       {"command": "sline", "slant": -50}]}]}
  )"));
  ASSERT_EQ(set.rock.size(), 3u);
  ASSERT_EQ(set.form.size(), 1u);
  ASSERT_EQ(set.mform.size(), 1u);

  const TBoringHachItem& first = set.rock[0];
  EXPECT_EQ(first.code_type, 1);
  EXPECT_EQ(first.code, 531000000);
  EXPECT_TRUE(first.hasColor);
  EXPECT_EQ(first.arrange, haNone);
  EXPECT_TRUE(first.name.isEmpty());

  const THachPattern& refer = set.rock[1].GetPattern(0);
  EXPECT_TRUE(refer.isRefer);
  EXPECT_EQ(refer.refer, 531111300);
  // The "refer" key takes precedence: the step of 90 and the line command beside it in the
  // document are dropped.
  EXPECT_EQ(refer.moveX, 0);
  EXPECT_EQ(refer.GetCommandCount(), 0);
  EXPECT_EQ(set.rock[1].arrange, haTuffecious);
  EXPECT_FALSE(set.rock[1].hasColor);
  EXPECT_EQ(set.rock[1].color, 0xFFFFFF);

  EXPECT_EQ(set.form[0].GetPatternCount(), 0);  // a figure: its patterns are not read
  ASSERT_EQ(set.rock[2].GetPatternCount(), 2);  // the same code as a rock keeps them
  EXPECT_EQ(set.rock[2].GetPattern(0).moveY, 60);  // moveY defaults to moveX
  EXPECT_EQ(set.rock[2].GetPattern(1).moveX, 0);
  EXPECT_EQ(set.rock[2].GetPattern(1).moveY, 0);

  const THachPattern& shapes = set.mform[0].GetPattern(0);
  ASSERT_EQ(shapes.GetCommandCount(), 3);
  // Here "TRUE" as text sets the fill, and the rectangle below does the same with the number 1.
  // Operands that are absent read as 0.
  EXPECT_EQ(shapes.GetCommand(0).Operands, (std::array<std::int32_t, 5>{1, -2, 3, 1, 0}));
  EXPECT_EQ(shapes.GetCommand(1).Operands, (std::array<std::int32_t, 5>{0, 0, 5, 0, 1}));  // "d" is no rectangle key
  EXPECT_EQ(shapes.GetCommand(2).Operands, (std::array<std::int32_t, 5>{0, 0, -50, 0, 0}));
}

// A pattern step finer than the smallest one reads as that one, its sign kept (a step of 0.01 mm
// tiled a thumbnail millions of times); 0 (no tiling) and coarser steps read as written.
TEST_F(HachFile, PatternStepsFinerThanTheSmallestReadAsTheSmallest) {
  // The edges are covered from both sides: kHachMinStep - 1 is the largest step that gets raised
  // and kHachMinStep the first that is kept. The row with -25 relies on the constant being at most
  // 25, so raising it beyond that breaks the row.
  const struct {
    int Written, Read;
  } cases[] = {{1, kHachMinStep}, {-1, -kHachMinStep}, {kHachMinStep - 1, kHachMinStep}, {0, 0},
               {kHachMinStep, kHachMinStep}, {-25, -25}, {1000000000, 1000000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Written);
    const QByteArray steps = QByteArray::number(c.Written);
    // The step is given for both axes, since moveY would otherwise be taken from moveX and its own
    // limit would go untested.
    const QByteArray entry =
        R"({"code": 1, "patterns": [{"moveX": )" + steps + R"(, "moveY": )" + steps + R"(, "commands": []}]})";
    // The entry is a named variable, so the pointer from constData() stays valid while Document
    // copies the text.
    const TBoringHachData set = Read(Document(entry.constData()));
    ASSERT_EQ(set.rock.size(), 1u);
    EXPECT_EQ(set.rock[0].GetPattern(0).moveX, c.Read);
    EXPECT_EQ(set.rock[0].GetPattern(0).moveY, c.Read);
  }
}

TEST_F(HachFile, WriterFollowsTheListsAndLeavesOutWhatHasNoForm) {
  TBoringHachData set;
  TBoringHachItem pale = HachItem(hctMRock, 312010000, u"pale"_s);
  pale.color = 255;  // flag off: written as no colour
  pale.arrange = 6;  // no such admixture: written as none
  // The circle stands between two commands without a written form, so the writer has to skip both
  // and still reach it.
  pale.patterns[0].commands = {HachCommand(0, 1), HachCommand(hckCircle, 1, 2, 3, 1), HachCommand(9, 1)};
  TBoringHachItem figure = HachItem(hctMRock, 534000000, u"figure"_s);
  figure.patterns.push_back(DrawnPattern(10, {}));  // a figure never writes patterns
  TBoringHachItem misplaced = HachItem(hctRock, 111200000, u"misplaced"_s);  // sits in mform
  set.mrock = {pale, figure};
  set.mform = {misplaced};

  const TZrJsonObject object = Written(set);
  EXPECT_EQ(KeysOf(&object), QStringList{u"hachs"_s});  // the embedded form holds only "hachs"
  const TZrJsonArray* hachs = object.ReadArray(u"hachs"_s);
  ASSERT_NE(hachs, nullptr);
  ASSERT_EQ(hachs->Count(), 3);
  const TZrJsonObject* first = hachs->ObjectAt(0);
  EXPECT_EQ(KeysOf(first),
            (QStringList{u"code_type"_s, u"code"_s, u"name"_s, u"symbol"_s, u"color"_s, u"patterns"_s, u"arrange"_s}));
  EXPECT_EQ(first->ReadString(u"code_type"_s, QString()), u"mrock"_s);
  // The flag decides, not the value: 255 with hasColor off is written as 16777215, which is
  // 0xFFFFFF.
  EXPECT_EQ(first->ReadInteger(u"color"_s, 0), 16777215);
  EXPECT_EQ(first->ReadString(u"arrange"_s, QString()), u"none"_s);
  const TZrJsonObject* pattern = first->ReadArray(u"patterns"_s)->ObjectAt(0);
  EXPECT_EQ(KeysOf(pattern), (QStringList{u"offsetX"_s, u"offsetY"_s, u"moveX"_s, u"moveY"_s, u"slide"_s, u"commands"_s}));
  const TZrJsonArray* commands = pattern->ReadArray(u"commands"_s);
  ASSERT_EQ(commands->Count(), 1);  // kinds 0 and 9 are left out
  EXPECT_EQ(KeysOf(commands->ObjectAt(0)), (QStringList{u"command"_s, u"fill"_s, u"x"_s, u"y"_s, u"size"_s}));

  EXPECT_FALSE(KeysOf(hachs->ObjectAt(1)).contains(u"patterns"_s));
  // The list an entry sits in wins over its own code_type: this one says rock but is written as
  // mform, so it returns to the same list when read.
  EXPECT_EQ(hachs->ObjectAt(2)->ReadString(u"code_type"_s, QString()), u"mform"_s);

  // Read back, the misplaced entry takes the type of its list; maker_id is not part of this form.
  TBoringHachData back;
  back.maker_id = 5;
  ASSERT_TRUE(back.ReadJson(&object));
  EXPECT_EQ(back.maker_id, 5);
  ASSERT_EQ(back.mform.size(), 1u);
  EXPECT_EQ(back.mform[0].code_type, hctMForm);
  EXPECT_EQ(back.mrock[0].arrange, haNone);
  // The 16777215 written above reads back with the flag off, so an entry without a colour stays
  // without one.
  EXPECT_FALSE(back.mrock[0].hasColor);
}

TEST_F(HachFile, ReferencePatternIsWrittenAsItsCodeAlone) {
  TBoringHachData set;
  TBoringHachItem item = HachItem(hctRock, 531111300, u"細礫"_s);
  THachPattern refer = ReferPattern(531111000);
  // The step and the command are there to be left out: the written object may hold "refer" and
  // nothing else, matching the reader, which ignores such keys beside a reference.
  refer.moveX = 90;
  refer.commands.push_back(HachCommand(hckLine, 1, 2));
  item.patterns = {refer};
  set.rock = {item};
  const TZrJsonObject object = Written(set);
  const TZrJsonObject* pattern = object.ReadArray(u"hachs"_s)->ObjectAt(0)->ReadArray(u"patterns"_s)->ObjectAt(0);
  EXPECT_EQ(KeysOf(pattern), QStringList{u"refer"_s});
  EXPECT_EQ(pattern->ReadInteger(u"refer"_s, 0), 531111000);
}

TEST_F(HachFile, SaveKeepsThePreviousFileAsBackup) {
  const QString path = FHome.Root() + u"/mine.vbhach"_s;
  TBoringHachData set = KnownSet();
  ASSERT_TRUE(set.SaveToFile(path));
  // Taken between the two saves, while the file still holds the first version; the second save
  // must move exactly these bytes into the backup.
  const QByteArray before = ZrReadFileBytes(path);
  set.rock[0].name = u"changed"_s;
  ASSERT_TRUE(set.SaveToFile(path));
  // The backup's name replaces the extension instead of adding to it: mine.vbhach gives mine.bak.
  EXPECT_EQ(ZrReadFileBytes(FHome.Root() + u"/mine.bak"_s), before);
  TBoringHachData back;
  // The main file must hold the changed name by now, so loading it shows that old and new content
  // did not trade places.
  ASSERT_TRUE(back.LoadFromFile(path));
  EXPECT_TRUE(SameSet(back, set));
}

}  // namespace
