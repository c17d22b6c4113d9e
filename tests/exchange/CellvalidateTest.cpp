// The typed-cell checks: integer cells and cells completed from a list of choices.
#include "Cellvalidate.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct IntCase {
  const char16_t* typed;
  bool allowNegative;
  bool result;
  const char16_t* text;
};

TEST(CellValidate, IntegerCellsAreTrimmedRewrittenOrPutBack) {
  const IntCase cases[] = {
      {u" 007 ", false, true, u"7"},
      {u"-3", true, true, u"-3"},
      {u"-3", false, false, u"prev"},
      {u"x", false, false, u"prev"},
      {u"12x", true, false, u"prev"},
      {u"+5", false, false, u"prev"},
      {u"99999999999", false, false, u"prev"},  // beyond 32 bits
      {u"", false, true, u""},
      {u"   ", false, true, u""},
      {u"0", false, true, u"0"},
  };
  for (const IntCase& c : cases) {
    QString text = QString::fromUtf16(c.typed);
    EXPECT_EQ(ValidateIntText(text, u"prev"_s, c.allowNegative), c.result) << QString::fromUtf16(c.typed).toStdString();
    EXPECT_EQ(text, QString::fromUtf16(c.text)) << QString::fromUtf16(c.typed).toStdString();
  }
}

struct ListCase {
  const char16_t* typed;
  QStringList list;
  bool result;
  const char16_t* text;
};

TEST(CellValidate, ListCellsAreCompletedByTheFirstEntryThatBeginsWithTheText) {
  const QStringList layers{u"1 単一"_s, u"2 互層"_s, u"3 混在層"_s};
  const QStringList soils{u"10 表土"_s, u"11 盛土"_s};
  const ListCase cases[] = {
      {u"2", layers, true, u"2 互層"},
      {u" 2 ", layers, true, u"2 互層"},
      {u"1", soils, false, u"prev"},   // "10" or "11": too short to tell
      {u"10", soils, true, u"10 表土"},
      {u"11 盛", soils, true, u"11 盛土"},
      {u"砂", soils, true, u"砂"},     // no match: the text stays
      {u"", soils, true, u""},
  };
  for (const ListCase& c : cases) {
    QString text = QString::fromUtf16(c.typed);
    EXPECT_EQ(CompleteFromList(text, u"prev"_s, c.list), c.result) << QString::fromUtf16(c.typed).toStdString();
    EXPECT_EQ(text, QString::fromUtf16(c.text)) << QString::fromUtf16(c.typed).toStdString();
  }
}

}  // namespace
