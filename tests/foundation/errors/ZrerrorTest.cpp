/*
 * Exercises the error list, the warning list and the message box switch through free functions.
 * That state is shared by the whole program, so the fixture empties the lists and turns messages
 * on before and after each test. The tests add records, then read them back by count and index; an
 * index out of range is expected to throw a bool.
 */
#include "Zrerror.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

namespace {
class ErrorLists : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearErrors();
    SetShowErrorMessage(true);
  }
  void TearDown() override {
    ClearErrors();
    SetShowErrorMessage(true);
  }
};

// Gives true for a thrown false alone. A thrown true or a normal return gives false, and an
// exception of another type passes through and fails the test.
bool ThrowsFalse(ErrorRecord& (*get)(int), int index) {
  try {
    get(index);
  } catch (bool b) {
    return !b;
  }
  return false;
}
}  // namespace

TEST_F(ErrorLists, EmptyListsHaveNoRecordsAndIndexZeroThrowsFalse) {
  EXPECT_EQ(GetErrorCount(), 0);
  EXPECT_EQ(GetWarningCount(), 0);
  EXPECT_TRUE(ThrowsFalse(GetError, 0));
  EXPECT_TRUE(ThrowsFalse(GetWarning, 0));
}

TEST_F(ErrorLists, AddErrorTakesMessagePlaceValueInThatOrder) {
  AddError(u"m"_qs, u"p"_qs, u"v"_qs);
  ASSERT_EQ(GetErrorCount(), 1);
  const ErrorRecord& r = GetError(0);
  EXPECT_EQ(r.Message, u"m"_qs);
  EXPECT_EQ(r.Place, u"p"_qs);
  EXPECT_EQ(r.Value, u"v"_qs);
  EXPECT_EQ(GetWarningCount(), 0);

  AddWarning(u"警告"_qs, u"層 3行目"_qs, u"12.50"_qs);
  ASSERT_EQ(GetWarningCount(), 1);
  EXPECT_EQ(GetWarning(0).Message, u"警告"_qs);
  EXPECT_EQ(GetWarning(0).Place, u"層 3行目"_qs);
  EXPECT_EQ(GetWarning(0).Value, u"12.50"_qs);
  EXPECT_EQ(GetErrorCount(), 1);
}

TEST_F(ErrorLists, RecordsKeepOrderAndDuplicatesAndIndexBoundsThrow) {
  AddError(u"a"_qs, QString(), QString());
  AddError(u"b"_qs, QString(), QString());
  AddError(u"a"_qs, QString(), QString());
  ASSERT_EQ(GetErrorCount(), 3);
  EXPECT_EQ(GetError(0).Message, u"a"_qs);
  EXPECT_EQ(GetError(1).Message, u"b"_qs);
  EXPECT_EQ(GetError(2).Message, u"a"_qs);
  // Three records make 0 to 2 valid, so 3 is the first index past the end.
  for (int bad : {3, -1, 1 << 30}) EXPECT_TRUE(ThrowsFalse(GetError, bad)) << bad;
  EXPECT_TRUE(ThrowsFalse(GetWarning, 0));
}

TEST_F(ErrorLists, GetErrorReturnsTheStoredRecordByReference) {
  AddError(u"m"_qs, u"p"_qs, u"v"_qs);
  // Writes through the returned reference; with a returned copy the next read would still give
  // "v".
  GetError(0).Value = u"changed"_qs;
  EXPECT_EQ(GetError(0).Value, u"changed"_qs);
}

TEST_F(ErrorLists, ClearErrorsEmptiesBothLists) {
  AddError(u"e"_qs, QString(), QString());
  AddWarning(u"w"_qs, QString(), QString());
  ClearErrors();
  EXPECT_EQ(GetErrorCount(), 0);
  EXPECT_EQ(GetWarningCount(), 0);
}

TEST_F(ErrorLists, ShowErrorMessageFollowsTheSwitch) {
  TZrMessageRecorder recorder;
  EXPECT_TRUE(ShowErrorMessage(u"タグが閉じていません"_qs));
  EXPECT_TRUE(ShowErrorMessage(QString()));  // an empty text still shows a box
  ASSERT_EQ(recorder.Count(), 2);
  EXPECT_EQ(recorder.Messages()[0].Text, u"タグが閉じていません"_qs);
  EXPECT_TRUE(recorder.Messages()[0].Caption.isEmpty());
  EXPECT_EQ(recorder.Messages()[0].Buttons, TZrMsgButtons::Ok);
  EXPECT_TRUE(recorder.Messages()[1].Text.isEmpty());

  SetShowErrorMessage(false);
  // The false result and the count still at 2 together show that no box came up.
  EXPECT_FALSE(ShowErrorMessage(u"hidden"_qs));
  EXPECT_EQ(recorder.Count(), 2);
  SetShowErrorMessage(true);
  EXPECT_TRUE(ShowErrorMessage(u"shown"_qs));
  EXPECT_EQ(recorder.Count(), 3);
}
