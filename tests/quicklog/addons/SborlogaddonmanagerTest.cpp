// The simplified log's add-on host with real add-on libraries registered in a temporary
// machine-wide store: loading and binding, the typed calls and what a missing export answers,
// the settings in a setting file, the accessers and closing.

#include "AddOnTestSupport.h"
#include "Sborlogaddonmanager.h"
#include "Simpleboringlogsettingdata.h"

#include "Basicboringlogappsetting.h"
#include "Boringlogdata.h"
#include "ZrKnownFolders.h"
#include "Zrjson.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A manager whose loaded list a test can hand to the process-wide one.
class TTestManager : public TSBorLogAdditionalManager {
 public:
  TItemList TakeItems() { return std::move(FItems); }
};

class TScopedEnv {
 public:
  TScopedEnv(const char* name, const char* value) : FName(name) { setenv(name, value, 1); }
  ~TScopedEnv() { unsetenv(FName); }

 private:
  const char* FName;
};

class SBorLogAddonHost : public ::testing::Test {
 protected:
  void Register(const QString& subKey, const QString& name, const char* dll) {
    Env.Register(TSBorLogAdditionalManager::ProgramKey(), subKey, name, AddOnPath(dll));
  }
  QStringList EventsOf(const QString& tag, qsizetype from = 0) const { return Env.EventsOf(tag, from); }

  TAddOnTestEnv Env;
};

TEST_F(SBorLogAddonHost, VerifiedAddonsAreBoundAndTheOthersLeftOutSilently) {
  Register(u"a1"_s, u"ZrSLogFull"_s, ZR_SADDON_FULL);
  Register(u"a2"_s, u"ZrSLogNoDraw"_s, ZR_SADDON_NODRAW);
  Register(u"a3"_s, u"ZrSLogOneColumn"_s, ZR_SADDON_ONECOLUMN);
  Register(u"a4"_s, u"ZrSLogThrow"_s, ZR_SADDON_THROWUPDATE);
  Register(u"a5"_s, u"ZrSLogZeroWidth"_s, ZR_SADDON_ZEROWIDTH);
  Register(u"a6"_s, u"ZrSLogNoTitle"_s, ZR_SADDON_NOTITLE);
  {
    TSBorLogAdditionalManager manager;
    manager.LoadAddOns();
    ASSERT_EQ(manager.Count(), 4);
    EXPECT_EQ(manager.GetItem(0)->Name, u"ZrSLogFull"_s);
    EXPECT_EQ(manager.GetItem(0)->Id, 0x200);
    EXPECT_EQ(manager.GetItem(1)->Name, u"ZrSLogOneColumn"_s);
    EXPECT_EQ(manager.GetItem(2)->Name, u"ZrSLogZeroWidth"_s);
    EXPECT_EQ(manager.GetItem(3)->Name, u"ZrSLogNoTitle"_s);
    // The setters at binding, in their order; no main window is registered.
    EXPECT_EQ(EventsOf(u"full"_s), (QStringList{u"set_window_handle null"_s, u"set_data_accesser"_s,
                                                u"set_info_accesser -1"_s, u"set_update_view"_s}));
    // Lacking draw_column, or raising in set_update_view: closed and unloaded at once.
    EXPECT_EQ(EventsOf(u"nodraw"_s), QStringList{u"on_close"_s});
    EXPECT_EQ(EventsOf(u"throwupdate"_s).last(), u"on_close"_s);
    EXPECT_FALSE(IsLibraryLoaded(AddOnPath(ZR_SADDON_NODRAW)));
    EXPECT_FALSE(IsLibraryLoaded(AddOnPath(ZR_SADDON_THROWUPDATE)));

    Env.ClearEvents();
    manager.CloseAll();
    for (const QString& tag : {u"full"_s, u"onecolumn"_s, u"zerowidth"_s, u"notitle"_s})
      EXPECT_EQ(EventsOf(tag), QStringList{u"on_close"_s}) << tag.toStdString();
  }
  // The end of the program closes each add-on once more and unloads it.
  EXPECT_EQ(EventsOf(u"full"_s), (QStringList{u"on_close"_s, u"on_close"_s}));
  EXPECT_FALSE(IsLibraryLoaded(AddOnPath(ZR_SADDON_FULL)));
}

TEST_F(SBorLogAddonHost, TypedCallsAndWhatAMissingOptionalExportAnswers) {
  Register(u"a1"_s, u"ZrSLogFull"_s, ZR_SADDON_FULL);
  Register(u"a2"_s, u"ZrSLogOneColumn"_s, ZR_SADDON_ONECOLUMN);
  Register(u"a3"_s, u"ZrSLogZeroWidth"_s, ZR_SADDON_ZEROWIDTH);
  Register(u"a4"_s, u"ZrSLogNoTitle"_s, ZR_SADDON_NOTITLE);
  TSBorLogAdditionalManager manager;
  manager.LoadAddOns();
  ASSERT_EQ(manager.Count(), 4);
  const TSBorLogAdditionalInfo& full = *manager.GetItem(0);
  const TSBorLogAdditionalInfo& one = *manager.GetItem(1);
  const TSBorLogAdditionalInfo& zero = *manager.GetItem(2);
  const TSBorLogAdditionalInfo& untitled = *manager.GetItem(3);

  struct TWidths {
    const TSBorLogAdditionalInfo* info;
    std::int32_t count, width0, width1, calc;
  } const widths[] = {
      {&full, 2, 800, 0, 1200},  // the second column takes calc_width
      {&one, 1, 0, 0, 1200},     // no column exports: one column of calc_width
      {&zero, 2, 800, 0, 0},     // the second column has no width at all
  };
  for (const TWidths& w : widths) {
    SCOPED_TRACE(w.info->Name.toStdString());
    EXPECT_EQ(w.info->GetColumnCount(), w.count);
    EXPECT_EQ(w.info->GetColumnWidth(w.info->Id), w.width0);
    EXPECT_EQ(w.info->GetColumnWidth(w.info->Id + 1), w.width1);
    EXPECT_EQ(w.info->CalcWidth(), w.calc);
  }
  EXPECT_FALSE(full.IsDepthTextColumn(full.Id));
  EXPECT_TRUE(full.IsDepthTextColumn(full.Id + 1));
  EXPECT_EQ(full.GetDataId(full.Id + 1), 0x1200);

  EXPECT_EQ(full.GetAddonTitle(), u"fullの列"_s);
  EXPECT_TRUE(untitled.GetAddonTitle().isEmpty());

  EXPECT_TRUE(full.GetShow());
  full.SetShow(false);
  EXPECT_FALSE(full.GetShow());
  full.SetShow(true);

  Env.ClearEvents();
  EXPECT_TRUE(full.DrawColumn(nullptr, 800));
  EXPECT_TRUE(full.DrawColumn(nullptr, 1200));
  // The add-on's own id each time, not the column's.
  EXPECT_EQ(EventsOf(u"full"_s), (QStringList{u"draw_column 512 null 800"_s, u"draw_column 512 null 1200"_s}));

  // An entry with nothing bound answers the defaults.
  TSBorLogAdditionalInfo empty;
  EXPECT_EQ(empty.GetColumnCount(), 1);
  EXPECT_EQ(empty.CalcWidth(), 0);
  EXPECT_EQ(empty.GetColumnWidth(0), 0);
  EXPECT_EQ(empty.GetDataId(0), 0);
  EXPECT_EQ(empty.OnMenu(0), 0);
  EXPECT_FALSE(empty.ShowSetting(nullptr));
  EXPECT_FALSE(empty.GetShow());
  EXPECT_FALSE(empty.IsDepthTextColumn(0));
  EXPECT_FALSE(empty.DrawColumn(nullptr, 100));
  EXPECT_TRUE(empty.GetAddonTitle().isEmpty());
}

TEST_F(SBorLogAddonHost, SettingsGoToEveryAddonInLoadOrderAndStopAtTheFirstFailure) {
  Register(u"a1"_s, u"ZrSLogFull"_s, ZR_SADDON_FULL);
  Register(u"a2"_s, u"ZrSLogOneColumn"_s, ZR_SADDON_ONECOLUMN);
  Register(u"a3"_s, u"ZrSLogZeroWidth"_s, ZR_SADDON_ZEROWIDTH);
  TSBorLogAdditionalManager manager;
  manager.LoadAddOns();
  ASSERT_EQ(manager.Count(), 3);
  TZrJsonArray addons(u"Addon"_s);
  auto asked = [this] {
    QStringList out;
    for (const QString& line : Env.Events())
      if (line.contains(u"_setting"_s)) out << line;
    return out;
  };

  Env.ClearEvents();
  EXPECT_TRUE(manager.GetSettings(&addons));
  EXPECT_TRUE(manager.BuildSettings(&addons));
  EXPECT_EQ(asked(), (QStringList{u"full get_setting 0"_s, u"onecolumn get_setting 0"_s, u"zerowidth get_setting 0"_s,
                                  u"full build_setting"_s, u"onecolumn build_setting"_s, u"zerowidth build_setting"_s}));

  TScopedEnv fail("ZR_TEST_SADDON_FAIL", "onecolumn");
  Env.ClearEvents();
  EXPECT_FALSE(manager.GetSettings(&addons));
  EXPECT_FALSE(manager.BuildSettings(&addons));
  EXPECT_EQ(asked(), (QStringList{u"full get_setting 0"_s, u"onecolumn get_setting 0"_s, u"full build_setting"_s,
                                  u"onecolumn build_setting"_s}));
}

// A setting file of the simplified log through the process-wide manager, which the document
// uses by default.
TEST_F(SBorLogAddonHost, SettingFileCarriesAddonOnlyWhenAnAddonAddsAMember) {
  ZrSetProgramFolder(Env.Root() + u"/program"_s);
  auto store = std::make_unique<TBoringLogSetting>();
  // The process-wide manager loads what is registered when it is first reached: reached before
  // this test's add-on is registered, it holds none of this test's libraries after the test.
  TSBorLogAdditionalManager::Instance();
  Register(u"a1"_s, u"ZrSLogFull"_s, ZR_SADDON_FULL);
  TTestManager loaded;
  loaded.LoadAddOns();
  ASSERT_EQ(loaded.Count(), 1);
  TSBorLogAdditionalManager::TItemList before = TSBorLogAdditionalManager::ReplaceItemsForTest(loaded.TakeItems());

  const QString folder = Env.Root() + u"/files"_s;
  QDir().mkpath(folder);
  const QString path = folder + u"/s.vbslset"_s;
  TSimpleBoringLogSettingData data;
  TBoringHachItem hach;
  hach.code = 1;
  data.hach_data.rock.push_back(hach);

  Env.ClearEvents();
  ASSERT_TRUE(data.WriteJson(path));
  TZrJsonObject written;
  ASSERT_TRUE(written.LoadFromFile(path));
  EXPECT_FALSE(written.FindMember(u"Addon"_s));
  ASSERT_TRUE(data.ReadJson(path));
  EXPECT_EQ(EventsOf(u"full"_s), QStringList{u"build_setting"_s});  // no "Addon": not asked

  {
    TScopedEnv fill("ZR_TEST_SADDON_SETTING", "1");
    ASSERT_TRUE(data.WriteJson(path));
  }
  ASSERT_TRUE(written.LoadFromFile(path));
  ASSERT_TRUE(written.ReadArray(u"Addon"_s));
  EXPECT_EQ(written.ReadArray(u"Addon"_s)->Count(), 1);
  Env.ClearEvents();
  ASSERT_TRUE(data.ReadJson(path));
  EXPECT_EQ(EventsOf(u"full"_s), QStringList{u"get_setting 1"_s});
  {
    TScopedEnv fail("ZR_TEST_SADDON_FAIL", "full");
    TSimpleBoringLogSettingData other;
    EXPECT_FALSE(other.ReadJson(path));
  }

  TSBorLogAdditionalManager::ReplaceItemsForTest(std::move(before));
  store.reset();
  ZrSetProgramFolder(QString());
}

TEST_F(SBorLogAddonHost, AccessersReachTheRegisteredWindowAndAnswerWithoutOne) {
  TBoringLogData* slot = nullptr;
  EXPECT_EQ(SBorLogAddonDataAccesser(-1, nullptr), 0);
  EXPECT_EQ(SBorLogAddonDataAccesser(0, &slot), -1);
  EXPECT_EQ(SBorLogAddonInfoAccesser(1, nullptr), -1);
  EXPECT_EQ(SBorLogAddonUpdateView(), 1);

  TBoringLogData first, second;
  int redraws = 0;
  SetSBorLogAddonHostWindow({nullptr, [] { return 2; },
                             [&](std::int32_t index) { return index == 0 ? &first : &second; },
                             [&redraws] { ++redraws; }});
  EXPECT_EQ(SBorLogAddonDataAccesser(-1, &slot), 2);
  EXPECT_EQ(SBorLogAddonDataAccesser(0, nullptr), 2);
  EXPECT_EQ(SBorLogAddonDataAccesser(2, &slot), -1);
  EXPECT_EQ(SBorLogAddonDataAccesser(1, &slot), 1);
  EXPECT_EQ(slot, &second);
  void* info = nullptr;
  EXPECT_EQ(SBorLogAddonInfoAccesser(1, &info), -1);

  // An add-on's setting dialog sees the logs and asks for a redraw.
  Register(u"a1"_s, u"ZrSLogFull"_s, ZR_SADDON_FULL);
  TSBorLogAdditionalManager manager;
  manager.LoadAddOns();
  ASSERT_EQ(manager.Count(), 1);
  Env.ClearEvents();
  EXPECT_TRUE(manager.GetItem(0)->ShowSetting(nullptr));
  EXPECT_EQ(EventsOf(u"full"_s), (QStringList{u"show_setting null"_s, u"logs 2"_s}));
  EXPECT_EQ(redraws, 1);
  manager.SetCurrentData(&first);
  manager.SetCurrentData(nullptr);
  EXPECT_EQ(EventsOf(u"full"_s).mid(2), (QStringList{u"set_current_data doc"_s, u"set_current_data null"_s}));
  SetSBorLogAddonHostWindow({});
  EXPECT_EQ(SBorLogAddonDataAccesser(-1, nullptr), 0);
}

}  // namespace
