/*
 * Exercises the two flags of a store, Modified and GridChanged, and the messenger it reports to
 * through ChangeListener. SetModified sets the flags and, when the value is true and a listener is
 * attached, sets the messenger's Changed flag and calls Notify. A TModifiedOnlyMarking scope on
 * the messenger keeps SetModified(true) from raising GridChanged. The two small subclasses hold a
 * few ints and count the calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Basictabstoredata.h"

namespace {

class TCountingMessenger : public TModifyMessenger {
 public:
  void Notify() override { ++Notified; }
  int Notified = 0;
};

class TTestStore : public TBasicTabStoreData {
 public:
  void Clear() override { Items.clear(); }
  std::vector<int> Items;
};

TEST(SheetStore, NewStoreIsUnmodifiedWithoutListener) {
  TTestStore store;
  EXPECT_EQ(store.ChangeListener, nullptr);
  EXPECT_FALSE(store.Modified);
  EXPECT_FALSE(store.GridChanged);
}

TEST(SheetStore, SetModifiedSetsBothFlagsAndNotifiesOnlyOnTrueWithAListener) {
  struct Step {
    bool attach;  // attach the listener before this step
    bool value;
    bool changed;  // listener's changed flag afterwards
    int notified;  // notifications so far
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"true before a listener", {{false, true, false, 0}}},
      {"true twice", {{true, true, true, 1}, {false, true, true, 2}}},
      {"false after true keeps the listener's flag", {{true, true, true, 1}, {false, false, true, 1}}},
      {"false alone", {{true, false, false, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TTestStore store;
    TCountingMessenger messenger;
    // The steps of a case share one store and one messenger, so the expected values build up:
    // after true then false, Changed is still true and the count is still 1.
    for (const Step& s : c.steps) {
      if (s.attach) store.ChangeListener = &messenger;
      store.SetModified(s.value);
      EXPECT_EQ(store.Modified, s.value);
      EXPECT_EQ(store.GridChanged, s.value);
      EXPECT_EQ(messenger.Changed, s.changed);
      EXPECT_EQ(messenger.Notified, s.notified);
    }
  }
}

TEST(SheetStore, MarkingModifiedOnlyLeavesTheGridFlagAndEndsWithItsScope) {
  TTestStore store;
  TCountingMessenger messenger;
  store.ChangeListener = &messenger;
  {
    const TModifiedOnlyMarking outer(messenger);
    {
      const TModifiedOnlyMarking inner(messenger);
      store.SetModified(true);
      EXPECT_TRUE(store.Modified);
      EXPECT_FALSE(store.GridChanged);
      EXPECT_TRUE(messenger.Changed);
      EXPECT_EQ(messenger.Notified, 1);
    }
    EXPECT_TRUE(messenger.MarkingModifiedOnly);  // the outer scope still marks
    // Raised by hand, because SetModified(true) does not raise it while marking. The next call
    // must leave it as it finds it.
    store.GridChanged = true;                     // an edit inside the scope stays
    store.SetModified(true);
    EXPECT_TRUE(store.GridChanged);
    store.SetModified(false);  // clearing lowers both, marking or not
    EXPECT_FALSE(store.Modified);
    EXPECT_FALSE(store.GridChanged);
  }
  EXPECT_FALSE(messenger.MarkingModifiedOnly);
  store.SetModified(true);
  EXPECT_TRUE(store.GridChanged);
  // A store without a listener raises both flags.
  TTestStore alone;
  alone.SetModified(true);
  EXPECT_TRUE(alone.GridChanged);
}

TEST(SheetStore, ClearLeavesTheFlags) {
  TTestStore store;
  store.Items = {1, 2};
  store.SetModified(true);
  // Clear here empties Items only, so Modified stays true until SetModified(false) is called.
  store.Clear();
  EXPECT_TRUE(store.Items.empty());
  EXPECT_TRUE(store.Modified);
}

}  // namespace
