/*
 * Checks the add-on manager, and the calls by which an add-on reaches its host, with plain
 * functions in place of libraries. The ViewerAddons tests put hand-made add-ons into the manager's
 * single instance through ReplaceItemsForTest and fill only the slots they need. The functions
 * that take an id append it to the list behind Calls, which lives as long as the process, so a
 * test clears it before comparing. The AddonHostFailures test installs host callbacks that throw,
 * then delivers the posted events to see what comes out.
 */
#include "Logvieweradditionalmanager.h"
#include "Basicdataobject.h"
#include "Zrjson.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

std::vector<std::int32_t>& Calls() {
  static std::vector<std::int32_t> calls;
  return calls;
}

void GetColumn(std::int32_t id, TAddonColumnRecord* record) {
  Calls().push_back(id);
  record->InsertPos = 4;
  record->Name = u"col"_s + QString::number(id);
  record->Width210 = 100;
  record->Width297 = 150;
}
std::int32_t IsDepthText(std::int32_t id) {
  Calls().push_back(id);
  return id == 513 ? 7 : 0;  // any non-zero value is true
}
std::int32_t ThreeColumns() { return 3; }
std::int32_t DataId(std::int32_t id) {
  Calls().push_back(id);
  return id + 1000;
}
std::int32_t Legend(std::int32_t id, TDrawLog* log, std::int32_t x, std::int32_t y) {
  Calls().push_back(id);
  // The answer shows whether the log pointer arrived as null: 100 and 250 give 350 without a log,
  // and -1 with one.
  return log ? -1 : x + y;
}
std::int32_t LegendSize(std::int32_t id, TDrawLog*, TAddonLegendSize* size) {
  Calls().push_back(id);
  // Refuses before writing, so the caller's size keeps its values.
  if (id == 514) return 0;
  size->Width = 700;
  size->Height = 300;
  return 3;  // any non-zero value is true
}

// Settings exports that note which add-on was asked by appending its tag to the array.
template <int Tag, int Answer>
std::int32_t Settings(TZrJsonArray* array) {
  // The tag is added even when Answer is 0, so an add-on that fails still counts as asked. Tag and
  // Answer are template arguments because the slots hold plain function pointers, which cannot
  // carry data of their own.
  array->Add(NewJsonInteger(QString(), Tag));
  return Answer;
}

std::shared_ptr<TLogViewerAdditionalInfo> Addon(std::int32_t base) {
  auto addon = std::make_shared<TLogViewerAdditionalInfo>();
  addon->Id = base;
  addon->Name = u"addon"_s + QString::number(base);
  return addon;
}

class ViewerAddons : public ::testing::Test {
 protected:
  // The instance is shared by the tests, so the list is emptied here; otherwise the test that
  // expects no add-ons would depend on the order of running.
  void TearDown() override { TLogViewerAdditionalManager::ReplaceItemsForTest({}); }
  TLogViewerAdditionalManager& Manager() { return TLogViewerAdditionalManager::Instance(); }
};

TEST_F(ViewerAddons, ListIsEmptyUntilAddonsAreLoaded) {
  EXPECT_EQ(Manager().Count(), 0);
  EXPECT_EQ(Manager().FindByColumnId(512), nullptr);
  // With no add-ons there is nobody to ask, so both calls succeed even with a null array.
  EXPECT_TRUE(Manager().ReadSettings(nullptr));
  EXPECT_TRUE(Manager().BuildSettings(nullptr));
  EXPECT_EQ(&Manager(), &TLogViewerAdditionalManager::Instance());
  EXPECT_TRUE(dynamic_cast<TLogViewerAdditionalInfo*>(Manager().CreateInfo().get()));
}

TEST_F(ViewerAddons, ColumnIdFindsTheFirstAddonOfItsBase) {
  auto first = Addon(512);
  auto twin = Addon(512);
  auto other = Addon(1024);
  TLogViewerAdditionalManager::ReplaceItemsForTest({other, first, twin});
  EXPECT_EQ(Manager().Count(), 3);
  EXPECT_EQ(Manager().GetItem(1), first.get());
  // A base covers 256 ids: 512 to 767 belong to base 512. The twin has the same base but stands
  // later in the list, so it is not found.
  for (std::int32_t id : {512, 513, 767}) EXPECT_EQ(Manager().FindByColumnId(id), first.get()) << id;
  EXPECT_EQ(Manager().FindByColumnId(1025), other.get());
  // 770 is 768 + 2, and no add-on here has the base 768.
  EXPECT_EQ(Manager().FindByColumnId(770), nullptr);
  EXPECT_EQ(Manager().FindByColumnId(1), nullptr);
  EXPECT_EQ(Manager().FindByColumnId(-1), nullptr);
}

TEST_F(ViewerAddons, BareIndexesGetTheBaseBeforeReachingTheAddon) {
  auto addon = Addon(512);
  addon->get_column = &GetColumn;
  addon->is_depth_text_column = &IsDepthText;
  addon->get_column_count = &ThreeColumns;
  Calls().clear();
  TAddonColumnRecord record;
  EXPECT_EQ(addon->GetColumn(1, record), 1);
  EXPECT_EQ(record.Name, u"col513"_s);
  EXPECT_EQ(addon->GetColumn(513, record), 1);
  EXPECT_EQ(addon->GetColumn(256, record), 1);  // not a bare index: passed as it is
  EXPECT_TRUE(addon->IsDepthTextColumn(1));
  EXPECT_TRUE(addon->IsDepthTextColumn(513));
  EXPECT_FALSE(addon->IsDepthTextColumn(514));
  // Index 1 arrives as 512 + 1 = 513, the same as the full id. 256 is the first value too large
  // for a bare index, so it arrives unchanged.
  EXPECT_EQ(Calls(), (std::vector<std::int32_t>{513, 513, 256, 513, 513, 514}));
  EXPECT_EQ(addon->GetColumnCount(), 3);
  EXPECT_EQ(addon->AddonColumnId(255), 767);
  // A negative id is not an index either and comes back without the base.
  EXPECT_EQ(addon->AddonColumnId(-3), -3);
}

TEST_F(ViewerAddons, EmptySlotsAnswerZeroOrFalse) {
  auto addon = Addon(512);
  TAddonColumnRecord record;
  record.InsertPos = 9;
  record.Name = u"kept"_s;
  EXPECT_EQ(addon->GetColumn(1, record), 0);
  EXPECT_EQ(record.InsertPos, 9);
  EXPECT_EQ(record.Name, u"kept"_s);
  EXPECT_FALSE(addon->IsDepthTextColumn(1));
  EXPECT_EQ(addon->GetColumnCount(), 0);
  EXPECT_EQ(addon->GetDataId(1), 0);
  EXPECT_EQ(addon->Legend2(1, nullptr, 100, 200), 0);
  TAddonLegendSize size{5, 6};
  EXPECT_FALSE(addon->GetLegendSize(1, nullptr, size));
  EXPECT_EQ(size.Width, 5);
  EXPECT_EQ(size.Height, 6);
}

TEST_F(ViewerAddons, LegendCallsPassTheColumnIdAndTheAnswers) {
  auto addon = Addon(512);
  addon->get_data_id = &DataId;
  addon->legend2 = &Legend;
  addon->get_legend_size = &LegendSize;
  Calls().clear();
  // Index 1 becomes 513 and DataId adds 1000, which gives 1513.
  EXPECT_EQ(addon->GetDataId(1), 1513);
  EXPECT_EQ(addon->Legend2(513, nullptr, 100, 250), 350);
  TAddonLegendSize size;
  EXPECT_TRUE(addon->GetLegendSize(1, nullptr, size));
  EXPECT_EQ(size.Width, 700);
  EXPECT_EQ(size.Height, 300);
  EXPECT_FALSE(addon->GetLegendSize(2, nullptr, size));
  EXPECT_EQ(Calls(), (std::vector<std::int32_t>{513, 513, 513, 514}));
}

TEST_F(ViewerAddons, SettingsGoToEveryAddonInOrderUntilOneFails) {
  auto a = Addon(256);
  auto b = Addon(512);
  auto c = Addon(768);
  a->get_setting = &Settings<1, 1>;
  b->get_setting = &Settings<2, 0>;
  c->get_setting = &Settings<3, 1>;
  a->build_setting = &Settings<1, 1>;
  c->build_setting = &Settings<3, 1>;
  TLogViewerAdditionalManager::ReplaceItemsForTest({a, b, c});

  TZrJsonArray read(u"Addon"_s);
  EXPECT_FALSE(Manager().ReadSettings(&read));
  // The second add-on adds its tag and then answers 0, which ends the round with two tags in the
  // array.
  EXPECT_EQ(read.Count(), 2);  // the third is not asked

  TZrJsonArray built(u"Addon"_s);
  EXPECT_FALSE(Manager().BuildSettings(&built));  // b has no build_setting
  EXPECT_EQ(built.Count(), 1);

  // An answer of 5 must count as success just like 1.
  b->get_setting = &Settings<2, 5>;
  b->build_setting = &Settings<2, 1>;
  TZrJsonArray again(u"Addon"_s);
  EXPECT_TRUE(Manager().ReadSettings(&again));
  EXPECT_EQ(again.Count(), 3);
  EXPECT_EQ(again.Item(2)->GetInteger(), 3);
  TZrJsonArray all(u"Addon"_s);
  EXPECT_TRUE(Manager().BuildSettings(&all));
  EXPECT_EQ(all.Count(), 3);
}

}  // namespace

namespace {

// What the posted failure raises when the application delivers it; "none" when nothing came.
std::string RaisedByPostedEvents() {
  // bad_alloc is caught ahead of std::exception, its base class; in the other order it would be
  // reported by its what() text.
  try {
    QCoreApplication::sendPostedEvents();
  } catch (const std::bad_alloc&) {
    return "bad_alloc";
  } catch (const std::exception& error) {
    return error.what();
  } catch (bool) {
    return "false";
  }
  return "none";
}

TEST(AddonHostFailures, HostFailuresInsideAnAccesserReachTheApplicationAfterTheCallReturns) {
  struct TCase {
    const char* What;
    std::function<void()> Raise;
    std::string Raised;
  };
  const TCase cases[] = {
      {"out of memory", [] { throw std::bad_alloc(); }, "bad_alloc"},
      {"a logic error", [] { throw std::logic_error("redraw"); }, "redraw"},
      {"a reader's false", [] { throw false; }, "false"},
      {"something of no type of ours", [] { throw 7; }, "none"},
      {"nothing", [] {}, "none"},
  };
  // Empties the queue first, so that an event left by an earlier test is not taken for a failure
  // of the first case.
  ASSERT_EQ(RaisedByPostedEvents(), "none");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    for (int accesser = 0; accesser < 2; ++accesser) {
      TAddonHostWindow host;
      host.UpdateView = c.Raise;
      // The lambda holds a reference to the case, so the host must not be used after the cases
      // array is gone.
      host.ShowDepthRange = [&c](std::int32_t, const TDepth&, const TDepth&) { c.Raise(); };
      SetAddonHostWindow(std::move(host));
      TDepth top(100000), bottom(200000);
      // The add-on's call returns normally; the failure waits in the event queue.
      EXPECT_EQ(accesser == 0 ? AddonUpdateView() : AddonDepthRangeAccesser(1, &top, &bottom), 1);
      // The thrown int is expected to vanish: the accesser still answers 1 and no event raises
      // anything. RaisedByPostedEvents has no handler for an int, so one that was delivered would
      // escape from it and fail the test.
      EXPECT_EQ(RaisedByPostedEvents(), c.Raised);
      EXPECT_EQ(RaisedByPostedEvents(), "none") << "reported once";
    }
  }
  // Removes the callbacks before the cases they refer to are destroyed.
  SetAddonHostWindow(TAddonHostWindow());
}

}  // namespace
