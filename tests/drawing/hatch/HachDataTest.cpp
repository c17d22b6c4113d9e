/*
 * Exercises the hatch model in memory, without reading or writing a file: the mapping between
 * command words and kind numbers, what equality looks at for commands, patterns and entries, the
 * figure number a code gives, and how the set hands out its four lists. Values come from helpers
 * such as HachCommand, DrawnPattern and HachItem, are changed in one respect and compared again.
 * The tests climb from command to pattern to entry to set, and share no state.
 */
#include "Boringhachdata.h"
#include "HachTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(HachCommand, WordGivesTheKindOnlyWhenItMatchesExactly) {
  const struct {
    QString word;
    std::int32_t kind;
  } cases[] = {
      {u"move"_s, 1},      {u"line"_s, 2},   {u"circle"_s, 3}, {u"triangle"_s, 4}, {u"rectangle"_s, 5},
      {u"vline"_s, 6},     {u"hline"_s, 7},  {u"sline"_s, 8},  {u"Line"_s, 0},     {u"LINE"_s, 0},
      {u" line"_s, 0},     {u"line "_s, 0},  {u"line 10"_s, 0}, {u"2"_s, 0},       {QString(), 0},
  };
  for (const auto& c : cases) {
    const THachCommand command(c.word);
    EXPECT_EQ(command.Kind, c.kind) << c.word.toStdString();
    EXPECT_EQ(command.Command, c.word);  // the text is kept as it was given
    EXPECT_EQ(command.Operands, (std::array<std::int32_t, 5>{})) << c.word.toStdString();
  }
}

TEST(HachCommand, KindGivesItsWordAndNoneOutsideTheEight) {
  EXPECT_EQ(THachCommand(1).Command, u"move"_s);
  EXPECT_EQ(THachCommand(5).Command, u"rectangle"_s);
  EXPECT_EQ(THachCommand(8).Command, u"sline"_s);
  // These lie outside the range 1 to 8. The number is stored unchanged while the word stays empty,
  // so an unknown kind survives construction and later code has to cope with it.
  for (std::int32_t kind : {0, 9, -1}) {
    const THachCommand command(kind);
    EXPECT_EQ(command.Kind, kind);
    EXPECT_TRUE(command.Command.isEmpty()) << kind;
  }
}

TEST(HachCommand, EqualityComparesOnlyTheOperandsItsKindUses) {
  // The kind decides, not the word: this command still has kind 2 under another text and must
  // equal a plain line.
  THachCommand renamed = HachCommand(hckLine, 10, 20);
  renamed.Command = u"anything"_s;
  const struct {
    const char* what;
    THachCommand a, b;
    // Fill counts by its low byte: 0x100 has low byte 0 and equals a fill of 0. A kind outside the
    // eight uses no slots, so two commands of kind 9 are equal whatever they hold.
    bool equal;
  } cases[] = {
      {"lines alike", HachCommand(hckLine, 10, 20), HachCommand(hckLine, 10, 20), true},
      {"line word ignored", renamed, HachCommand(hckLine, 10, 20), true},
      {"line y differs", HachCommand(hckLine, 10, 20), HachCommand(hckLine, 10, 21), false},
      {"move third slot ignored", HachCommand(hckMove, 1, 2, 3), HachCommand(hckMove, 1, 2, 4), true},
      {"move and line", HachCommand(hckMove, 1, 2), HachCommand(hckLine, 1, 2), false},
      {"circle fifth slot ignored", HachCommand(hckCircle, 1, 2, 3, 1, 7), HachCommand(hckCircle, 1, 2, 3, 1, 8), true},
      {"circle fill differs", HachCommand(hckCircle, 1, 2, 3, 1), HachCommand(hckCircle, 1, 2, 3, 0), false},
      {"circle fill low byte only", HachCommand(hckCircle, 1, 2, 3, 0x100), HachCommand(hckCircle, 1, 2, 3, 0), true},
      {"rectangle fill differs", HachCommand(hckRectangle, 1, 2, 3, 4, 1), HachCommand(hckRectangle, 1, 2, 3, 4, 0), false},
      {"triangle height differs", HachCommand(hckTriangle, 1, 2, 3, 4), HachCommand(hckTriangle, 1, 2, 3, 5), false},
      {"vline second slot ignored", HachCommand(hckVLine, 5, 1), HachCommand(hckVLine, 5, 2), true},
      {"hline inset differs", HachCommand(hckHLine, 5), HachCommand(hckHLine, 6), false},
      {"sline slant differs", HachCommand(hckSLine, 1, 2, 30), HachCommand(hckSLine, 1, 2, -30), false},
      {"kind 9 always equal", HachCommand(9, 1, 2, 3, 4, 5), HachCommand(9), true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.what;
}

TEST(HachCommand, FillLivesInTheSlotOfItsKind) {
  // A circle needs three numbers, so its fill is the fourth slot; rectangle and triangle need
  // four, which moves the fill to the fifth.
  THachCommand circle(hckCircle);
  circle.SetFill(true);
  EXPECT_EQ(circle.Operands[3], 1);
  THachCommand rectangle(hckRectangle);
  rectangle.SetFill(true);
  EXPECT_EQ(rectangle.Operands[4], 1);
  THachCommand line = HachCommand(hckLine, 1, 2, 3, 4, 5);
  line.SetFill(false);  // a line has no fill slot
  EXPECT_EQ(line.Operands, (std::array<std::int32_t, 5>{1, 2, 3, 4, 5}));
  EXPECT_FALSE(line.Fill());
  EXPECT_TRUE(HachCommand(hckTriangle, 0, 0, 0, 0, 0x201).Fill());
  EXPECT_FALSE(HachCommand(hckTriangle, 0, 0, 0, 0, 0x200).Fill());
}

TEST(HachPattern, ReferencesCompareByCodeAndNeverEqualDrawnPatterns) {
  THachPattern a = ReferPattern(531111300);
  THachPattern b = ReferPattern(531111300);
  // A step and a command left in a reference do not count; both patterns still refer to the same
  // code.
  b.moveX = 90;
  b.commands.push_back(HachCommand(hckLine, 1, 1));
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == ReferPattern(531111000));

  THachPattern drawn;
  // The code matches, but the reference flag is not set here, and that alone makes the patterns
  // differ.
  drawn.refer = 531111300;
  EXPECT_FALSE(a == drawn);

  const THachPattern base = DrawnPattern(60, {HachCommand(hckMove, 0, 0), HachCommand(hckLine, 10, 0)});
  THachPattern slid = base;
  slid.slide = 30;
  THachPattern longer = base;
  longer.AddCommand(HachCommand(hckLine, 20, 0));
  THachPattern changed = base;
  changed.GetCommand(1).SetX(11);
  EXPECT_TRUE(base == THachPattern(base));
  EXPECT_FALSE(base == slid);
  EXPECT_FALSE(base == longer);
  EXPECT_FALSE(base == changed);
  EXPECT_EQ(longer.GetCommandCount(), 3);
}

TEST(HachItem, EqualityTakesEveryFieldAndThePatternOrder) {
  TBoringHachItem a = HachItem(hctRock, 531111000, u"礫"_s);
  // HachItem already supplies one pattern, so this makes two and the swap of indexes 0 and 1 below
  // stays in range.
  a.patterns.push_back(ReferPattern(531000000));
  TBoringHachItem symbol = a;
  symbol.symbol = u"G"_s;
  TBoringHachItem swapped = a;
  std::swap(swapped.patterns[0], swapped.patterns[1]);
  TBoringHachItem colour = a;
  colour.hasColor = true;
  TBoringHachItem arrange = a;
  arrange.arrange = haSandy;
  EXPECT_TRUE(a == TBoringHachItem(a));
  EXPECT_FALSE(a == symbol);
  EXPECT_FALSE(a == swapped);
  EXPECT_FALSE(a == colour);
  EXPECT_FALSE(a == arrange);
}

TEST(HachItem, DefaultsAndFigures) {
  const TBoringHachItem item;
  EXPECT_EQ(item.code_type, 1);
  EXPECT_EQ(item.code, 0);
  EXPECT_EQ(item.color, 0xFFFFFF);
  EXPECT_FALSE(item.hasColor);
  EXPECT_EQ(item.GetPatternCount(), 0);
  EXPECT_EQ(item.arrange, 0);
  EXPECT_EQ(item.GetFigure(), 0);

  // Code 534000000 gives figure 3 under all four types, while 599200001 to 599200003 give one
  // under type 2 alone, the first two sharing figure 1.
  const struct {
    std::int32_t type, code;
    int figure;
  } cases[] = {
      {1, 534000000, 3}, {2, 534000000, 3}, {3, 534000000, 3}, {4, 534000000, 3},
      {2, 599200001, 1}, {2, 599200002, 1}, {2, 599200003, 2}, {1, 599200002, 0},
      {1, 599200003, 0}, {2, 599200004, 0}, {1, 534100000, 0}, {2, 0, 0},
  };
  for (const auto& c : cases) {
    TBoringHachItem figure;
    figure.code_type = c.type;
    figure.code = c.code;
    EXPECT_EQ(figure.GetFigure(), c.figure) << c.type << " " << c.code;
  }
}

TEST(HachData, ListsByCodeTypeAndFirstEntryOfACode) {
  TBoringHachData set;
  // Types run from 1 to 4 and others give null, so an unchecked type needs a null test before the
  // list is used.
  EXPECT_EQ(set.GetList(0), nullptr);
  EXPECT_EQ(set.GetList(5), nullptr);
  EXPECT_EQ(set.GetList(1), &set.rock);
  EXPECT_EQ(set.GetList(2), &set.form);  // also while empty
  EXPECT_EQ(set.GetList(3), &set.mrock);
  EXPECT_EQ(set.GetList(4), &set.mform);

  // A code may occur twice in one list; the lookup returns the earlier entry, so list order
  // decides which one is seen.
  set.form = {HachItem(hctForm, 111000000, u"first"_s), HachItem(hctForm, 111000000, u"second"_s)};
  ASSERT_NE(set.FindItem(2, 111000000), nullptr);
  EXPECT_EQ(set.FindItem(2, 111000000), &set.form[0]);
  EXPECT_EQ(set.FindItem(1, 111000000), nullptr);
  EXPECT_EQ(set.FindItem(5, 111000000), nullptr);
}

TEST(HachData, CopiesHoldTheirOwnEntries) {
  TBoringHachData set;
  set.maker_id = 4;
  set.rock = {HachItem(hctRock, 531000000, u"a"_s)};
  set.mform = {HachItem(hctMForm, 111200000, u"b"_s)};
  TBoringHachData copy;
  // An entry placed here beforehand shows that assignment replaces the lists instead of adding to
  // them: set.form is empty, so this one must vanish.
  copy.form = {HachItem(hctForm, 1, u"old"_s)};
  copy = set;
  EXPECT_EQ(copy.maker_id, 4);
  EXPECT_TRUE(copy.form.empty());
  ASSERT_EQ(copy.mform.size(), 1u);
  copy.rock[0].name = u"changed"_s;
  EXPECT_EQ(set.rock[0].name, u"a"_s);
}

}  // namespace
