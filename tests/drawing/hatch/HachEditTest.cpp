// The editing operations of the hatch model: operand texts, command and pattern edits, and
// merging another hatch set file.
#include "Boringhachdata.h"
#include "HachTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The command is taken by value, so the caller's own stays as it was. SetFill picks the slot from
// the kind, which lets the table ask for a filled circle or rectangle without knowing the slot
// index.
THachCommand Filled(THachCommand command) {
  command.SetFill(true);
  return command;
}

TEST(HachEdit, OperandTextJoinsTheOperandsOfTheKind) {
  // The kind decides how many slots are printed: a move holding 10, -20, 7, 7 gives "10,-20". A
  // set fill adds ", true", with a space the other separators lack, and an unset fill adds
  // nothing. The sline row uses the smallest 32-bit value, written as a subtraction because
  // 2147483648 does not fit an int.
  const struct {
    const char* what;
    THachCommand command;
    QString text;
  } cases[] = {
      {"move", HachCommand(hckMove, 10, -20, 7, 7), u"10,-20"_s},
      {"line", HachCommand(hckLine, 0, 100), u"0,100"_s},
      {"circle without fill", HachCommand(hckCircle, 50, 50, 8), u"50,50,8"_s},
      {"filled circle", Filled(HachCommand(hckCircle, 50, 50, 8)), u"50,50,8, true"_s},
      {"triangle", HachCommand(hckTriangle, 1, 2, 3, 4), u"1,2,3,4"_s},
      {"filled rectangle", Filled(HachCommand(hckRectangle, 0, 0, 30, -40)), u"0,0,30,-40, true"_s},
      {"vline", HachCommand(hckVLine, -40, 9, 9), u"-40"_s},
      {"hline", HachCommand(hckHLine, 0), u"0"_s},
      {"sline", HachCommand(hckSLine, 10, 20, -2147483647 - 1), u"10,20,-2147483648"_s},
      {"kind 0", HachCommand(hckNone, 1, 2, 3, 4, 1), QString()},
      {"kind 9", HachCommand(9, 1, 2, 3, 4, 1), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(c.command.GetOperandText(), c.text) << c.what;
}

TEST(HachEdit, AssignedCommandTakesWordKindOperandsAndFill) {
  THachCommand source = Filled(HachCommand(hckRectangle, 1, 2, 3, 4));
  source.Command = u"rectangle"_s;
  // The target starts with another kind and an operand of its own, so anything the assignment
  // failed to replace would show.
  THachCommand target = HachCommand(hckVLine, 9);
  target = source;
  EXPECT_EQ(target.Command, u"rectangle"_s);
  EXPECT_EQ(target.Kind, hckRectangle);
  EXPECT_EQ(target.Operands, source.Operands);
  EXPECT_TRUE(target.Fill());

  // The reference names target itself, making the next line a self-assignment; an operator that
  // cleared its fields before copying would lose the word and the operands here.
  THachCommand& same = target;
  target = same;
  EXPECT_EQ(target.Operands, source.Operands);
  EXPECT_EQ(target.Command, u"rectangle"_s);
}

TEST(HachEdit, PatternCommandsAreClearedAndCopiedInOrder) {
  THachPattern source = DrawnPattern(50, {HachCommand(hckMove, 0, 0), HachCommand(hckLine, 10, 10)});
  THachPattern target = DrawnPattern(70, {HachCommand(hckHLine, 5)});
  target.AssignCommands(source);
  ASSERT_EQ(target.GetCommandCount(), 2);
  EXPECT_EQ(target.GetCommand(0).GetOperandText(), u"0,0"_s);
  EXPECT_EQ(target.GetCommand(1).GetOperandText(), u"10,10"_s);
  EXPECT_EQ(target.moveX, 70);  // only the commands change

  // Source and target are the same list, so clearing it before copying would leave nothing to
  // copy.
  target.AssignCommands(target);
  EXPECT_EQ(target.GetCommandCount(), 2);

  target.ClearCommands();
  EXPECT_EQ(target.GetCommandCount(), 0);
  EXPECT_EQ(source.GetCommandCount(), 2);
}

TEST(HachEdit, PatternsAreAddedAndDeletedByIndexOnlyInsideTheList) {
  TBoringHachItem item;
  item.AddPattern(DrawnPattern(10, {}));
  item.AddPattern(ReferPattern(200));
  item.AddPattern(DrawnPattern(30, {}));
  // Growing a vector can move its elements. If the argument refers into the list being grown, it
  // must be copied before the old storage goes; the moveX of 10 below shows the value arrived
  // intact.
  item.AddPattern(item.GetPattern(0));  // a copy of its own first pattern
  ASSERT_EQ(item.GetPatternCount(), 4);
  EXPECT_EQ(item.GetPattern(3).moveX, 10);

  const std::vector<THachPattern> before = item.patterns;
  // The indexes -1 and 4 lie just beyond either end of the list. Both calls must do nothing.
  item.DeletePattern(-1);
  item.DeletePattern(item.GetPatternCount());
  EXPECT_EQ(item.patterns, before);

  // The steps 10, reference, 30, 10 become 10, 30, 10.
  item.DeletePattern(1);
  ASSERT_EQ(item.GetPatternCount(), 3);
  EXPECT_EQ(item.GetPattern(0).moveX, 10);
  EXPECT_EQ(item.GetPattern(1).moveX, 30);  // later patterns move up
  EXPECT_EQ(item.GetPattern(2).moveX, 10);

  item.ClearPatterns();
  EXPECT_EQ(item.GetPatternCount(), 0);
}

TEST(HachEdit, ClearEmptiesEveryListAndKeepsTheMakerId) {
  TBoringHachData set;
  set.maker_id = 12;
  set.rock.push_back(HachItem(hctRock, 1, u"a"_s));
  set.form.push_back(HachItem(hctForm, 2, u"b"_s));
  set.mrock.push_back(HachItem(hctMRock, 3, u"c"_s));
  set.mform.push_back(HachItem(hctMForm, 4, u"d"_s));
  set.Clear();
  EXPECT_EQ(set.maker_id, 12);
  for (std::int32_t type = hctRock; type <= hctMForm; ++type) EXPECT_TRUE(set.GetList(type)->empty()) << type;
}

class HachMergeFromFile : public ::testing::Test {
 protected:
  // Code 100 is the one the merged file also holds, so the flags decide its fate; code 200 has to
  // come through every merge unchanged. The form list starts empty, so what it holds later came
  // from the file.
  void SetUp() override {
    FSet.maker_id = 3;
    FSet.rock.push_back(HachItem(hctRock, 100, u"元の砂岩"_s));
    FSet.rock.push_back(HachItem(hctRock, 200, u"礫岩"_s));
  }
  TBoringHachData FSet;
};

TEST_F(HachMergeFromFile, FileThatDoesNotLoadLeavesTheSetAsItWas) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // This file is valid JSON and even has a "hachs" array, so its type is what gets it refused. The
  // next one breaks off after its first member and fails in the parser.
  const QString otherKind = dir.filePath(u"layout.vbhach"_s);
  ASSERT_TRUE(ZrWriteFileBytes(otherKind, R"({"file_type": "VB_LOG_VIEWER_SET", "file_version": 102, "hachs": []})"));
  const QString notJson = dir.filePath(u"broken.vbhach"_s);
  ASSERT_TRUE(ZrWriteFileBytes(notJson, "{\"file_type\": \"VB_HACH_SET\","));

  const TBoringHachData before = FSet;
  // Both flags are on, so a merge that began before the file was fully accepted would have leave
  // to overwrite and would show as a change.
  for (const QString& path : {dir.filePath(u"missing.vbhach"_s), otherKind, notJson}) {
    EXPECT_FALSE(FSet.MergeFromFile(path, true, true)) << path.toStdString();
    EXPECT_EQ(FSet.maker_id, before.maker_id);
    EXPECT_EQ(FSet.rock, before.rock);
    EXPECT_TRUE(FSet.form.empty());
  }
}

TEST_F(HachMergeFromFile, NewCodesAreAppendedAndEqualCodesFollowTheFlags) {
  const QString path = ZrTestDataPath(u"hatch/merge-source.vbhach"_s);
  const struct {
    const char* what;
    bool replace;
    bool replaceName;
    QString name;      // of code 100 afterwards
    bool sourceDrawn;  // code 100 took the file's patterns and colour
  } cases[] = {
      {"overwrite with the file's names", true, true, u"取り込んだ砂岩"_s, true},
      {"overwrite keeping the own names", true, false, u"元の砂岩"_s, true},
      {"no overwrite", false, false, u"元の砂岩"_s, false},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one merge from feeding the next.
    TBoringHachData set = FSet;
    ASSERT_TRUE(set.MergeFromFile(path, c.replace, c.replaceName)) << c.what;
    EXPECT_EQ(set.maker_id, 3) << c.what;
    // The order is part of the check: an overwritten code 100 keeps index 0, and the new code goes
    // to the end.
    EXPECT_EQ(NamesOf(set.rock), (QStringList{c.name, u"礫岩"_s, u"新しい泥岩"_s})) << c.what;
    EXPECT_EQ(NamesOf(set.form), QStringList{u"新しい岩相"_s}) << c.what;
    const TBoringHachItem& merged = set.rock[0];
    EXPECT_EQ(merged.code, 100) << c.what;
    // Comparing against sourceDrawn tests both directions: with replace on, the colour, admixture
    // and patterns come from the file, and with it off none of them may. The second flag changes
    // nothing but the name.
    EXPECT_EQ(merged.color == 65280, c.sourceDrawn) << c.what;
    EXPECT_EQ(merged.arrange == haSandy, c.sourceDrawn) << c.what;
    EXPECT_EQ(merged.patterns == FSet.rock[0].patterns, !c.sourceDrawn) << c.what;
    EXPECT_EQ(set.rock[1], FSet.rock[1]) << c.what;
  }
}

}  // namespace
