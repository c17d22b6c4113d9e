/*
 * Drives the JSON node tree through text and back: byte streams and files are loaded into a
 * TZrJsonObject, read with typed accessors, written out again and compared with expected dumps,
 * bytes or error records. The read cases run from one table through a single parameterized check,
 * while saving is measured against a stored fixture that SampleTree must reproduce exactly. The
 * error list is shared by all tests, so a test that counts records clears it first. Message boxes
 * are caught by a recorder object that has to exist before the call under test. File tests work in
 * temporary directories and also check what is left in the folder afterwards.
 */
#include "ZrJsonDump.h"
#include "Zrjson.h"

#include "ZrMessage.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds the bytes by hand, mark first, so the reader is not tested against Qt's own encoder. Each
// UTF-16 unit is split into two bytes: 柱 is U+67F1, giving F1 67 in little endian and 67 F1 in big
// endian. A surrogate pair simply passes through as two units.
QByteArray Utf16(const QString& text, bool little) {
  QByteArray bytes;
  bytes.append(little ? "\xFF\xFE" : "\xFE\xFF", 2);
  for (QChar c : text) {
    const char16_t u = c.unicode();
    const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
    bytes.append(little ? lo : hi);
    bytes.append(little ? hi : lo);
  }
  return bytes;
}

// One row of the read table. The name also becomes the suffix of the generated test name, so it
// must be unique and hold just letters, digits and underscores.
struct ReadCase {
  const char* name;
  QByteArray text;
  bool ok;
  QString tree;          // the loaded tree when ok
  QString errorMessage;  // part of the error record's message when not ok
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class JsonReadCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JsonReadCases, LoadsOrFailsWithOneErrorRecord) {
  const ReadCase& c = GetParam();
  ClearErrors();
  TZrMessageRecorder boxes;
  TZrJsonObject root;
  const bool ok = root.LoadFromStream(c.text);
  // Stops here on a mismatch, because both branches below rely on the result being the expected
  // one.
  ASSERT_EQ(ok, c.ok);
  EXPECT_EQ(boxes.Count(), 0);
  if (c.ok) {
    EXPECT_EQ(Dump(root), c.tree);
    EXPECT_EQ(GetErrorCount(), 0);
  } else {
    EXPECT_EQ(root.Count(), 0) << "a failed read adds nothing";
    // Asserted rather than expected: GetError(0) on the next line needs a record to exist.
    ASSERT_EQ(GetErrorCount(), 1);
    EXPECT_TRUE(GetError(0).Message.contains(c.errorMessage)) << GetError(0).Message.toStdString();
  }
}

// Fragments of the expected messages, matched with contains(), so the wording around them may
// change without touching the table.
const QString kTruncated = u"途中で終わっています"_s;
const QString kSyntax = u"構文が正しくありません"_s;
const QString kRange = u"32ビットの範囲を超えています"_s;
const QString kNotObject = u"オブジェクトではありません"_s;
const QString kEmpty = u"空です"_s;

// Explicit lengths in the table keep zero bytes that a plain C string would lose. The 23 bytes of
// the comment case are 20 of text, the two written zeros and the literal's own terminator, so
// three zeros trail. The odd UTF-16 case has 5 bytes, leaving 3 after the mark, which is no whole
// number of units. Numbers with a fraction or exponent are dropped, even 1e3, whereas an integer
// outside 32 bits fails the whole read, also when it would fit 64 bits, as 4294967296 does.
INSTANTIATE_TEST_SUITE_P(
    Json, JsonReadCases,
    ::testing::Values(
        ReadCase{"KeepsInsertionOrderAndDuplicates", R"({"b":1,"a":2,"b":"x"})", true, u"{b=1,a=2,b=\"x\"}"_s, {}},
        ReadCase{"DropsFractionsAndNulls", R"({"a":1.5,"b":null,"c":2,"d":1e3})", true, u"{c=2}"_s, {}},
        ReadCase{"ReadsNestedContainers", R"({"o":{"x":[1,true,"s",{"y":-2},[]]},"e":{}})", true,
                 u"{o={x=[1,true,\"s\",{y=-2},[]]},e={}}"_s, {}},
        ReadCase{"KeepsDateTextAsString", R"({"d":"2024-05-06T07:08:09"})", true, u"{d=\"2024-05-06T07:08:09\"}"_s, {}},
        ReadCase{"ReadsEscapes", R"({"t":"a\tb\"c\\d\u00e9\ud842\udfb7"})", true, u"{t=\"a\tb\"c\\dé𠮷\"}"_s, {}},
        ReadCase{"SkipsUtf8ByteOrderMark", "\xEF\xBB\xBF{\"a\":\"\xE6\x9F\xB1\"}", true, u"{a=\"柱\"}"_s, {}},
        ReadCase{"ReadsUtf16LittleEndianWithMark", Utf16(u"{\"a\":\"柱状図\",\"n\":3}"_s, true), true,
                 u"{a=\"柱状図\",n=3}"_s, {}},
        ReadCase{"ReadsUtf16BigEndianWithMark", Utf16(u"{\"a\":\"柱状図\"}"_s, false), true, u"{a=\"柱状図\"}"_s, {}},
        ReadCase{"AcceptsCommentsAndTrailingZeroBytes", QByteArray("{/* c */\"a\":1 // x\n}\0\0", 23), true,
                 u"{a=1}"_s, {}},
        ReadCase{"KeepsIntegerLimits", R"({"a":2147483647,"b":-2147483648,"c":-0})", true,
                 u"{a=2147483647,b=-2147483648,c=0}"_s, {}},
        // A dropped value takes its name along: the next array element keeps no stale key.
        ReadCase{"DroppedValueDoesNotLendItsName", R"({"l":[{"a":null},{"b":1},{"c":0.5},7]})", true,
                 u"{l=[{},{b=1},{},7]}"_s, {}},
        ReadCase{"ReadsEveryEscapeAndBlank", " \t\r\n{ \"e\" :\t\"\\/\\b\\f\\n\\r\\u0041\" ,\r\n\"l\" : [ 1 , false ] }\n", true,
                 u"{e=\"/\b\f\n\rA\",l=[1,false]}"_s, {}},
        ReadCase{"ReadsUtf8OfEveryLength", "{\"a\":\"\xC3\xA9\xE6\x9F\xB1\xF0\xA0\xAE\xB7\"}", true, u"{a=\"é柱𠮷\"}"_s, {}},
        ReadCase{"RejectsLoneLowSurrogate", R"({"a":"\udfb7"})", false, {}, kSyntax},
        ReadCase{"RejectsHighSurrogateWithoutPair", R"({"a":"\ud842x"})", false, {}, kSyntax},
        ReadCase{"RejectsEncodedSurrogate", "{\"a\":\"\xED\xA0\x80\"}", false, {}, u"UTF-8"_s},
        ReadCase{"RejectsOverlongUtf8", "{\"a\":\"\xC0\xAF\"}", false, {}, u"UTF-8"_s},
        ReadCase{"RejectsControlCharacterInString", "{\"a\":\"x\x01\"}", false, {}, kSyntax},
        ReadCase{"RejectsLeadingZero", R"({"a":01})", false, {}, kSyntax},
        ReadCase{"RejectsEighteenDigits", R"({"a":123456789012345678})", false, {}, kRange},
        ReadCase{"RejectsNineteenDigits", R"({"a":-1234567890123456789})", false, {}, kRange},
        ReadCase{"RejectsIntegerBeyond32Bits", R"({"a":4294967296})", false, {}, kRange},
        ReadCase{"RejectsIntegerJustAbove32Bits", R"({"a":2147483648})", false, {}, kRange},
        ReadCase{"RejectsIntegerBelow32Bits", R"({"a":-2147483649})", false, {}, kRange},
        ReadCase{"RejectsIntegerBeyond64Bits", R"({"a":123456789012345678901234567890})", false, {}, kRange},
        ReadCase{"RejectsTopLevelArray", "[1,2]", false, {}, kNotObject},
        ReadCase{"RejectsTopLevelString", "\"x\"", false, {}, kNotObject},
        ReadCase{"RejectsEmptyText", "", false, {}, kEmpty},
        ReadCase{"RejectsBlankText", " \r\n ", false, {}, kEmpty},
        ReadCase{"RejectsTruncatedObject", R"({"a":1,"b":{"c":2)", false, {}, kTruncated},
        ReadCase{"RejectsTruncatedString", R"({"a":"abc)", false, {}, kTruncated},
        ReadCase{"RejectsTruncatedAfterName", R"({"a")", false, {}, kTruncated},
        ReadCase{"RejectsTruncatedLiteral", R"({"a":tr)", false, {}, kTruncated},
        ReadCase{"RejectsMissingColon", R"({"a" 1})", false, {}, kSyntax},
        ReadCase{"RejectsTrailingComma", R"({"a":1,})", false, {}, kSyntax},
        ReadCase{"RejectsTextAfterRoot", R"({"a":1}{"b":2})", false, {}, kSyntax},
        ReadCase{"RejectsBadLiteral", R"({"a":tru})", false, {}, kSyntax},
        ReadCase{"RejectsInvalidUtf8", "{\"a\":\"\xFF\"}", false, {}, u"UTF-8"_s},
        ReadCase{"RejectsNestingDeeperThanAnyFile", "{\"a\":" + QByteArray(600, '[') + QByteArray(600, ']') + "}",
                 false, {}, u"深すぎます"_s},
        ReadCase{"RejectsOddUtf16", QByteArray("\xFF\xFE{\0}", 5), false, {}, u"文字コード"_s}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(JsonRead, ErrorRecordPointsAtLineAndColumn) {
  ClearErrors();
  TZrJsonObject root;
  // The third line is two blanks, "b" in quotes, a blank and then 2. The 2 stands where a colon is
  // due, at column 7 counting from 1, and CR LF counts as one line break. The record's value is
  // the offending text itself.
  ASSERT_FALSE(root.LoadFromStream("{\r\n  \"a\": 1,\r\n  \"b\" 2\r\n}"));
  ASSERT_EQ(GetErrorCount(), 1);
  EXPECT_EQ(GetError(0).Place, u"3行目 7桁目"_s);
  EXPECT_EQ(GetError(0).Value, u"2"_s);
}

TEST(JsonRead, AppendsAfterExistingMembersAndLeavesObjectUnchangedOnFailure) {
  TZrJsonObject root;
  root.Add(NewJsonInteger(u"x"_s, 1));
  ASSERT_TRUE(root.LoadFromStream(R"({"y":2})"));
  EXPECT_EQ(Dump(root), u"{x=1,y=2}"_s);
  // The loaded member must point at the object it was added to, not at some helper object used
  // while parsing.
  EXPECT_EQ(root.Item(1)->Parent, &root);
  ClearErrors();
  // z is complete before the text breaks off inside w, so this shows that members parsed ahead of
  // the fault are not added either.
  EXPECT_FALSE(root.LoadFromStream(R"({"z":3,"w":[1,2)"));
  EXPECT_EQ(Dump(root), u"{x=1,y=2}"_s);
}

TEST(JsonRead, NestedMembersKnowTheirParents) {
  TZrJsonObject root;
  ASSERT_TRUE(root.LoadFromStream(R"({"l":[{"a":1}]})"));
  TZrJsonArray* list = root.ReadArray(u"l"_s);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Parent, &root);
  EXPECT_EQ(list->ObjectAt(0)->Parent, list);
  // Each Parent is the direct container: the member a leads to its object, that object to the
  // list, and the list to the root.
  EXPECT_EQ(list->ObjectAt(0)->Item(0)->Parent, list->ObjectAt(0));
}

TEST(JsonFile, MissingFileIsFalseWithoutErrorAndUnreadableFileIsAnError) {
  QTemporaryDir dir;
  ClearErrors();
  TZrJsonObject root;
  EXPECT_FALSE(root.LoadFromFile(dir.filePath(u"none.json"_s)));
  // Both failures return false, so the error count is what tells a file that does not exist from
  // one that cannot be read.
  EXPECT_EQ(GetErrorCount(), 0);
  EXPECT_FALSE(root.LoadFromFile(dir.path()));  // a folder
  EXPECT_EQ(GetErrorCount(), 1);
}

TEST(JsonFile, AFileOverTheBoundIsRefusedBeforeItIsRead) {
  QTemporaryDir dir;
  const struct {
    const char* Name;
    qint64 Size;
    bool Refused;
  } cases[] = {{"at the bound", kJsonMaxFileBytes, false}, {"one byte over", kJsonMaxFileBytes + 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // An object padded with blanks up to the size (sparse zero bytes would not parse).
    const QString path = dir.filePath(u"large.json"_s);
    // Fills the whole size with blanks, then overwrites the first 7 bytes with an object that is
    // exactly 7 bytes long. The length therefore stays at c.Size, and the case at the bound is
    // still valid JSON.
    QByteArray text(static_cast<qsizetype>(c.Size), ' ');
    text.replace(0, 7, R"({"a":1})");
    ASSERT_TRUE(ZrWriteFileBytes(path, text));
    ClearErrors();
    TZrJsonObject root;
    EXPECT_EQ(root.LoadFromFile(path), !c.Refused);
    ASSERT_EQ(GetErrorCount(), c.Refused ? 1 : 0);
    if (c.Refused) {
      EXPECT_EQ(GetError(0).Message, u"JSONファイルが大きすぎます(上限64MB)"_s);
      // The refusal comes before any parsing, so the place is the bare path with no line or
      // column.
      EXPECT_EQ(GetError(0).Place, path);
    }
  }
}

TEST(JsonFile, MalformedFileNamesThePathInTheError) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"broken.json"_s);
  ASSERT_TRUE(ZrWriteFileBytes(path, R"({"a":)"));
  ClearErrors();
  TZrJsonObject root;
  EXPECT_FALSE(root.LoadFromFile(path));
  ASSERT_EQ(GetErrorCount(), 1);
  // Compares the beginning alone, since the position inside the text may follow the path.
  EXPECT_TRUE(GetError(0).Place.startsWith(path));
}

// ---------------------------------------------------------------------------------------------
// Typed reads

TEST(JsonTypedReads, ReadIntegerConvertsStringsAndBooleans) {
  TZrJsonObject root;
  // A missing member gives the default. None of the expected values below is 5, so a conversion
  // that wrongly fell back to the default would be noticed.
  EXPECT_EQ(root.ReadInteger(u"a"_s, 5), 5);
  struct Case {
    TZrJsonNodePtr member;
    std::int32_t expected;
  } cases[] = {
      {NewJsonString(u"a"_s, u"12"_s), 12},   {NewJsonString(u"a"_s, u"-12"_s), -12},
      {NewJsonString(u"a"_s, u"+7"_s), 7},    {NewJsonBoolean(u"a"_s, true), 1},
      {NewJsonBoolean(u"a"_s, false), 0},     {NewJsonInteger(u"a"_s, -3), -3},
  };
  // Each case gets a fresh object because the members share one key and the first of that key
  // would decide every read.
  for (auto& c : cases) {
    TZrJsonObject object;
    object.Add(c.member);
    EXPECT_EQ(object.ReadInteger(u"a"_s, 5), c.expected) << Dump(object).toStdString();
  }
}

TEST(JsonTypedReads, ReadIntegerOnTextThatIsNoIntegerRaisesConversionError) {
  // The default of 5 must not hide a member that exists but cannot be converted. The texts cover a
  // leading blank, a fraction, a hex prefix, one above the 32-bit maximum of 2147483647, a double
  // sign and full-width digits, which Unicode does class as digits.
  for (const QString& text : {u"abc"_s, u""_s, u" 1"_s, u"1.5"_s, u"0x10"_s, u"2147483648"_s, u"+-1"_s, u"１２"_s}) {
    TZrJsonObject object;
    object.Add(NewJsonString(u"a"_s, text));
    EXPECT_THROW(object.ReadInteger(u"a"_s, 5), EZrJsonConvertError) << text.toStdString();
  }
}

TEST(JsonTypedReads, ReadBooleanIsLenient) {
  struct Case {
    TZrJsonNodePtr member;
    bool expected;
  } cases[] = {
      {NewJsonString(u"b"_s, u"TRUE"_s), true}, {NewJsonString(u"b"_s, u"True"_s), true},
      {NewJsonString(u"b"_s, u"yes"_s), false}, {NewJsonString(u"b"_s, u"1"_s), false},
      {NewJsonInteger(u"b"_s, 2), true},        {NewJsonInteger(u"b"_s, 0), false},
  };
  for (auto& c : cases) {
    TZrJsonObject object;
    object.Add(c.member);
    // The default handed in is the opposite of the expected value, so returning it by mistake
    // fails the check. Text counts as true when it spells "true" in any letter case; other text
    // such as "yes" or "1" gives false without throwing, unlike ReadInteger.
    EXPECT_EQ(object.ReadBoolean(u"b"_s, !c.expected), c.expected) << Dump(object).toStdString();
  }
  TZrJsonObject empty;
  EXPECT_TRUE(empty.ReadBoolean(u"b"_s, true));
}

TEST(JsonTypedReads, ReadStringGivesScalarTextsAndThrowsOnContainers) {
  TZrJsonObject object;
  object.Add(NewJsonBoolean(u"f"_s, false));
  object.Add(NewJsonInteger(u"n"_s, -7));
  object.AddObject(u"o"_s);
  object.Add(std::make_shared<TZrJsonArray>(u"l"_s));
  EXPECT_EQ(object.ReadString(u"f"_s, u"d"_s), u"false"_s);
  EXPECT_EQ(object.ReadString(u"n"_s, u"d"_s), u"-7"_s);
  EXPECT_EQ(object.ReadString(u"missing"_s, u"d"_s), u"d"_s);
  // The thrown value is a plain bool, so a handler for std::exception does not catch it. Text that
  // fails to convert raises EZrJsonConvertError instead.
  EXPECT_THROW(object.ReadString(u"o"_s, u"d"_s), bool);
  EXPECT_THROW(object.ReadInteger(u"l"_s, 0), bool);
  EXPECT_THROW(object.ReadBoolean(u"o"_s, false), bool);
}

TEST(JsonTypedReads, FirstMemberWithTheKeyDecidesEvenWhenItHasTheWrongKind) {
  TZrJsonObject root;
  ASSERT_TRUE(root.LoadFromStream(R"({"k":{"first":1},"k":[2],"s":"1","s":2,"K":3})"));
  // The first k is an object, so asking for an array gives null; the search does not go on to the
  // second k, which is one.
  EXPECT_EQ(root.ReadArray(u"k"_s), nullptr);
  ASSERT_NE(root.ReadObject(u"k"_s), nullptr);
  EXPECT_EQ(root.ReadObject(u"k"_s)->ReadInteger(u"first"_s, 0), 1);
  EXPECT_EQ(root.ReadString(u"s"_s, {}), u"1"_s);
  EXPECT_EQ(root.ReadInteger(u"k2"_s, 9), 9);
  EXPECT_EQ(root.ReadInteger(u"K"_s, 0), 3);  // keys are case-sensitive
  EXPECT_EQ(root.ReadObject(u"s"_s), nullptr);
}

TEST(JsonModel, ObjectAtGivesObjectsOnly) {
  TZrJsonObject root;
  ASSERT_TRUE(root.LoadFromStream(R"({"l":[[1],"x",{"a":1}]})"));
  TZrJsonArray* list = root.ReadArray(u"l"_s);
  ASSERT_NE(list, nullptr);
  // Elements of another kind and an index past the end both give null, so a caller looping over a
  // list has to test each pointer.
  EXPECT_EQ(list->ObjectAt(0), nullptr);
  EXPECT_EQ(list->ObjectAt(1), nullptr);
  EXPECT_NE(list->ObjectAt(2), nullptr);
  EXPECT_EQ(list->ObjectAt(3), nullptr);
  EXPECT_EQ(list->Item(-1), nullptr);
}

TEST(JsonModel, KeyedMemberAddedToArrayIsReportedOnceAndLosesItsKey) {
  TZrMessageRecorder boxes;
  TZrJsonArray list(u"l"_s);
  // The array's own key "l" is allowed, as it names the array within its parent. It is the
  // element's key that is reported and emptied, and the element is added all the same.
  list.Add(NewJsonString(u"k"_s, u"v"_s));
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Messages()[0].Text, u"JsonArrayの子オブジェクトはKeyを設定できません"_s);
  EXPECT_EQ(boxes.Messages()[0].Buttons, TZrMsgButtons::Ok);
  EXPECT_TRUE(boxes.Messages()[0].Caption.isEmpty());
  ASSERT_EQ(list.Count(), 1);
  EXPECT_TRUE(list.Item(0)->Key.isEmpty());
  EXPECT_EQ(list.Item(0)->Parent, &list);

  TZrJsonObject object;
  object.Add(NewJsonString(u"k"_s, u"v"_s));
  // The count is still 1 from the array above: a keyed member is the normal case for an object and
  // raises no box.
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(object.Item(0)->Key, u"k"_s);
}

TEST(JsonModel, CopySharesMembersWithItsSource) {
  TZrJsonObject source;
  source.Add(NewJsonInteger(u"a"_s, 1));
  TZrJsonObject copy(source);
  // The copy holds the same nodes as its source, so a change made through one is seen through the
  // other. Parent is not rewritten by the copy and keeps naming the source.
  static_cast<TZrJsonInteger*>(copy.Item(0))->Value = 5;
  EXPECT_EQ(source.ReadInteger(u"a"_s, 0), 5);
  EXPECT_EQ(copy.Item(0)->Parent, &source);
  copy.Add(NewJsonInteger(u"b"_s, 2));  // the lists themselves are separate
  EXPECT_EQ(source.Count(), 1);
}

// ---------------------------------------------------------------------------------------------
// File header

TEST(JsonHeader, FileVersionAcceptsVersionAndIgnoresStrings) {
  // An integer file_version wins, then an integer version, then -1. With file_version "100" as
  // text and version 3, the text is passed over and the result is 3.
  struct Case {
    const char* text;
    std::int32_t version;
  } cases[] = {
      {R"({"file_version":100})", 100},
      {R"({"version":2})", 2},
      {R"({"file_version":"100"})", -1},
      {R"({"file_version":"100","version":3})", 3},
      {R"({"file_version":7,"version":3})", 7},
      {R"({"version":"2"})", -1},
      {R"({})", -1},
  };
  for (const auto& c : cases) {
    TZrJsonObject root;
    ASSERT_TRUE(root.LoadFromStream(c.text));
    EXPECT_EQ(root.GetFileVersion(), c.version) << c.text;
  }
}

TEST(JsonHeader, FileTypeIsComparedExactly) {
  TZrJsonObject root;
  root.WriteFileHeader(u"VB_HACH_SET"_s, 100);
  EXPECT_TRUE(root.IsFileType(u"VB_HACH_SET"_s));
  EXPECT_FALSE(root.IsFileType(u"vb_hach_set"_s));
  EXPECT_EQ(root.GetFileVersion(), 100);
  TZrJsonObject numeric;
  ASSERT_TRUE(numeric.LoadFromStream(R"({"file_type":1})"));
  // ReadString would turn the integer 1 into the text "1", so the type check must look at the
  // member's kind and not just at its text.
  EXPECT_FALSE(numeric.IsFileType(u"1"_s));
}

// ---------------------------------------------------------------------------------------------
// Writing

TZrJsonObject SampleTree() {
  // This tree and the fixture written-tree.json describe the same document, and three tests
  // compare them. Changing a member, its order or a character here means changing the fixture too.
  // The key count occurs twice on purpose, with -7 and 8, so that duplicates and their order are
  // covered.
  TZrJsonObject root;
  root.WriteFileHeader(u"VB_TEST_SET"_s, 100);
  root.Add(NewJsonString(u"name"_s, u"柱状図\t\"A\"\\B/C"_s));
  // Holds characters on both sides of the ASCII range: control codes with and without a short
  // escape, and the line separators U+0085, U+2028 and U+2029.
  root.Add(NewJsonString(u"control"_s, u"\u0001\u001F\r\n\b\f\u0085\u2028\u2029"_s));
  root.Add(NewJsonInteger(u"count"_s, -7));
  root.Add(NewJsonBoolean(u"enabled"_s, true));
  root.Add(NewJsonBoolean(u"off"_s, false));
  root.AddObject(u"empty_object"_s);
  root.Add(std::make_shared<TZrJsonArray>(u"empty_list"_s));
  auto layers = std::make_shared<TZrJsonArray>(u"layers"_s);
  // Elements of an array carry no key, hence the empty QString. The returned pointer refers to the
  // node the list now holds, so it can be filled in afterwards.
  TZrJsonObject* layer = layers->AddObject(QString());
  layer->Add(NewJsonInteger(u"depth"_s, 150));
  layer->Add(NewJsonString(u"name"_s, u"砂礫"_s));
  layers->Add(NewJsonString(QString(), u"text"_s));
  layers->Add(NewJsonInteger(QString(), 3));
  layers->Add(std::make_shared<TZrJsonArray>());
  root.Add(layers);
  root.AddObject(u"nested"_s)->AddObject(u"inner"_s)->Add(NewJsonInteger(u"x"_s, 1));
  root.Add(NewJsonInteger(u"count"_s, 8));
  return root;
}

TEST(JsonWrite, WritesTheFixtureByteForByte) {
  // Starts with content so that a writer which appends instead of replacing would fail the
  // comparison.
  QByteArray stream = "stale content";
  ASSERT_TRUE(SampleTree().SaveToStream(stream));
  EXPECT_EQ(stream, ZrReadFileBytes(ZrTestDataPath(u"json/written-tree.json"_s)));
}

// Text outside ASCII is written in runs; the bytes must be those of converting the whole text,
// also for lone surrogates and for runs that end beside escapes or the closing quote.
TEST(JsonWrite, TextOutsideAsciiIsWrittenAsItsWholeConversion) {
  // Built from char16_t values because a string literal cannot name a lone surrogate. Together the
  // two form one character of four UTF-8 bytes, so converting a run that ends between them would
  // give different bytes.
  const QChar high(char16_t(0xD842)), low(char16_t(0xDFB7));
  const QString value = u"柱\"状\u2028図"_s + high + low + u"a"_s + high + u"\n"_s + low + u"é"_s + high;
  TZrJsonObject root;
  root.Add(NewJsonString(u"キー"_s + low, value));
  QByteArray stream;
  ASSERT_TRUE(root.SaveToStream(stream));
  // The quote, U+2028 and the line feed are escaped, and the rest stays as it is. toUtf8() over
  // the whole text then settles what each lone surrogate becomes.
  const QString escaped = u"柱\\\"状\\u2028図"_s + high + low + u"a"_s + high + u"\\n"_s + low + u"é"_s + high;
  EXPECT_EQ(stream, (u"{\r\n  \"キー"_s + low + u"\": \""_s + escaped + u"\"\r\n}"_s).toUtf8());
}

TEST(JsonWrite, HeaderAndEmptyArrayMakeFiveLines) {
  TZrJsonObject root;
  root.WriteFileHeader(u"VB_LOG_VIEWER_SET"_s, 3);
  root.Add(std::make_shared<TZrJsonArray>(u"x"_s));
  QByteArray stream;
  ASSERT_TRUE(root.SaveToStream(stream));
  // Lines end in CR LF and are indented by two blanks, an empty array stays on its line, and
  // nothing follows the closing brace.
  EXPECT_EQ(stream, QByteArray("{\r\n  \"file_type\": \"VB_LOG_VIEWER_SET\",\r\n  \"file_version\": 3,\r\n"
                               "  \"x\": []\r\n}"));
  TZrJsonObject empty;
  ASSERT_TRUE(empty.SaveToStream(stream));
  EXPECT_EQ(stream, QByteArray("{}"));
}

TEST(JsonWrite, ReadingTheWrittenTextGivesTheSameTree) {
  const QByteArray fixture = ZrReadFileBytes(ZrTestDataPath(u"json/written-tree.json"_s));
  TZrJsonObject root;
  ASSERT_TRUE(root.LoadFromStream(fixture));
  EXPECT_EQ(Dump(root), Dump(SampleTree()));
  // Comparing the dumps shows that reading lost nothing; writing once more shows that the layout
  // does not drift between load and save.
  QByteArray again;
  ASSERT_TRUE(root.SaveToStream(again));
  EXPECT_EQ(again, fixture);
}

TEST(JsonWrite, RefusesTreesThatHaveNoJsonText) {
  // Four trees JSON text cannot express: a root with a key, a member without one, an array element
  // with one, and a keyless member one level further down.
  TZrJsonObject keyedRoot(u"root"_s);
  TZrJsonObject keylessMember;
  keylessMember.Add(NewJsonInteger(QString(), 1));
  TZrJsonObject keyedElement;
  auto list = std::make_shared<TZrJsonArray>(u"l"_s);
  list->Add(NewJsonInteger(QString(), 1));
  // Assigned directly to the node, since Add would have emptied the key. The writer therefore has
  // to check keys itself and cannot rely on how the tree was built.
  list->Item(0)->Key = u"late"_s;  // set after adding
  keyedElement.Add(list);
  TZrJsonObject nestedKeyless;
  nestedKeyless.AddObject(u"o"_s)->AddObject(QString());

  QTemporaryDir dir;
  for (TZrJsonObject* tree : {&keyedRoot, &keylessMember, &keyedElement, &nestedKeyless}) {
    ClearErrors();
    // The leftover "x" must be gone after the refusal, so a caller cannot mistake old bytes for
    // output.
    QByteArray stream = "x";
    EXPECT_FALSE(tree->SaveToStream(stream));
    EXPECT_TRUE(stream.isEmpty());
    // Counted before SaveToFile runs, as that call writes the same faulty tree and may report
    // again.
    EXPECT_EQ(GetErrorCount(), 1);
    EXPECT_FALSE(tree->SaveToFile(dir.filePath(u"t.json"_s)));
  }
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST(JsonFile, SaveToFileKeepsOneBackupAndLoadsBack) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"setting.json"_s);
  TZrJsonObject first;
  first.WriteFileHeader(u"VB_TEST_SET"_s, 1);
  ASSERT_TRUE(first.SaveToFile(path));
  TZrJsonObject second = SampleTree();
  ASSERT_TRUE(second.SaveToFile(path));
  EXPECT_EQ(ZrReadFileBytes(path), ZrReadFileBytes(ZrTestDataPath(u"json/written-tree.json"_s)));
  TZrJsonObject backup;
  ASSERT_TRUE(backup.LoadFromFile(dir.filePath(u"setting.bak"_s)));
  // Version 1 marks the first save, as SampleTree carries 100; the backup is thus the previous
  // file and not a copy of the new one.
  EXPECT_EQ(backup.GetFileVersion(), 1);
  // Exactly the target and its backup: a temporary file left behind would make it three.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// Nodes are cut from storage of their making thread: they outlive that thread and each other
// in any order, and a few kept from many keep their values.
TEST(JsonNodes, NodesOutliveTheThreadThatMadeThemAndOneAnother) {
  std::vector<TZrJsonNodePtr> made;
  // The tree lives inside the thread and is destroyed with it, so the nodes kept in made survive
  // through their own shared ownership. The vector needs no lock because the main thread touches
  // it again after join.
  std::thread worker([&made] {
    TZrJsonObject tree;
    for (int i = 0; i < 3000; ++i) {  // many blocks' worth
      TZrJsonObject* item = tree.AddObject(u"i%1"_s.arg(i));
      item->Add(NewJsonString(u"text"_s, u"値%1"_s.arg(i)));
      item->Add(NewJsonInteger(u"n"_s, i));
      item->Add(NewJsonBoolean(u"b"_s, i % 2 == 1));
    }
    // Takes indices 0, 997, 1994 and 2991; the next, 3988, lies past the 3000 items, hence the
    // four nodes expected below.
    for (int i = 0; i < tree.Count(); i += 997) made.push_back(tree.Members[static_cast<std::size_t>(i)]);
  });
  worker.join();
  ASSERT_EQ(made.size(), 4u);
  for (std::size_t k = 0; k < made.size(); ++k) {
    const auto& item = static_cast<const TZrJsonObject&>(*made[k]);
    const int i = static_cast<int>(k) * 997;
    EXPECT_EQ(item.Key, u"i%1"_s.arg(i));
    EXPECT_EQ(item.ReadString(u"text"_s, QString()), u"値%1"_s.arg(i));
    EXPECT_EQ(item.ReadInteger(u"n"_s, -1), i);
    EXPECT_EQ(item.ReadBoolean(u"b"_s, false), i % 2 == 1);
  }
  // Releases the second node first and then the others, so the order of release differs from the
  // order of making.
  made.erase(made.begin() + 1);  // out of order
  made.clear();
  TZrJsonObject after;  // the main thread makes its own
  after.Add(NewJsonInteger(u"x"_s, 7));
  EXPECT_EQ(after.ReadInteger(u"x"_s, 0), 7);
}

// A text of megabytes goes to the file in pieces while it is made: the file holds the
// same bytes as the stream, and a fault found after the first pieces went out leaves nothing.
TEST(JsonFile, LargeTreeSavedInPiecesIsTheStreamTextAndAFaultLateInItLeavesNothing) {
  TZrJsonObject root;
  root.WriteFileHeader(u"VB_TEST_SET"_s, 1);
  TZrJsonArray* rows = nullptr;
  {
    auto list = std::make_shared<TZrJsonArray>(u"rows"_s);
    // The raw pointer stays valid after the block ends because root shares ownership of the list.
    // It is needed again for the rows and for the late fault.
    rows = list.get();
    root.Add(list);
  }
  for (int i = 0; i < 20000; ++i) {
    TZrJsonObject* row = rows->AddObject(QString());
    row->Add(NewJsonString(u"name"_s, u"砂質土 %1 \"quoted\""_s.arg(i)));
    row->Add(NewJsonInteger(u"n"_s, i));
    row->Add(NewJsonBoolean(u"b"_s, i % 2 == 0));
  }
  QByteArray stream;
  ASSERT_TRUE(root.SaveToStream(stream));
  // 3 << 19 is 1572864 bytes, and the text must be longer than that for the save to go out in
  // several pieces.
  ASSERT_GT(stream.size(), 3 << 19);  // more than one piece
  QTemporaryDir dir;
  const QString path = dir.filePath(u"big.json"_s);
  ClearErrors();
  ASSERT_TRUE(root.SaveToFile(path));
  EXPECT_EQ(ZrReadFileBytes(path), stream);
  EXPECT_EQ(GetErrorCount(), 0);

  // Placed after 20000 good rows, so the fault is met when much of the text has already been
  // written.
  rows->AddObject(QString())->Add(NewJsonInteger(QString(), 1));  // a member without a key, at the very end
  QTemporaryDir other;
  EXPECT_FALSE(root.SaveToFile(other.filePath(u"big.json"_s)));
  EXPECT_EQ(GetErrorCount(), 1);
  EXPECT_TRUE(QDir(other.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
  // The listing below shows no backup either, so a failed write must be noticed before the
  // existing file is touched.
  EXPECT_FALSE(root.SaveToFile(path));  // the file saved before stays as it was, with no leftovers
  EXPECT_EQ(ZrReadFileBytes(path), stream);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{u"big.json"_s});
}

TEST(JsonFile, SaveToMissingFolderFailsAndCreatesNothing) {
  QTemporaryDir dir;
  TZrJsonObject root;
  root.WriteFileHeader(u"VB_TEST_SET"_s, 1);
  EXPECT_FALSE(root.SaveToFile(dir.filePath(u"missing/setting.json"_s)));
  // The save must not create the missing folder on its own.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

}  // namespace

TEST(JsonFind, FirstMemberOfTheExactKey) {
  TZrJsonObject root;
  ASSERT_TRUE(root.LoadFromStream(R"({"a": 1, "b": "x", "a": 2})"));
  TZrBasicJsonObject* found = root.Find(u"a"_s);
  ASSERT_NE(found, nullptr);
  // The key a occurs twice, and 1 rather than 2 shows that the earlier member is returned. Find
  // gives the base node of whatever kind it is, or null, so the caller tests the pointer before
  // converting.
  EXPECT_EQ(found->GetInteger(), 1);
  EXPECT_EQ(root.Find(u"A"_s), nullptr);  // letter case counts
  EXPECT_EQ(root.Find(u"c"_s), nullptr);
}
