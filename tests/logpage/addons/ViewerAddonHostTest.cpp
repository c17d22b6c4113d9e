// The viewer's add-on host with real add-on libraries registered in a temporary machine-wide
// store: loading and verification, the id rule and the add-ons' settings in a layout file.

#include "AddOnTestSupport.h"
#include "Logvieweradditionalmanager.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class ViewerAddonHost : public ::testing::Test {
 protected:
  void Register(const QString& subKey, const QString& name, const char* dll) {
    Env.Register(TLogViewerAdditionalManager::ProgramKey(), subKey, name, AddOnPath(dll));
  }
  QStringList EventsOf(const QString& tag, qsizetype from = 0) const { return Env.EventsOf(tag, from); }

  // As a member of the fixture, the environment outlives the managers local to a test body, so
  // what the add-ons log while being unloaded can still be read.
  TAddOnTestEnv Env;
};

TEST_F(ViewerAddonHost, VerifiedAddonsAreBoundAndTheOthersLeftOutSilently) {
  // Six libraries are registered and two should remain. Four are left out for different reasons: a
  // missing draw_column, an exception in set_update_view, a wrong handshake answer, and a
  // registered name that differs from the one the library reports.
  Register(u"a1"_s, u"ZrViewerAddOn"_s, ZR_VADDON_FIRST);
  Register(u"a2"_s, u"ZrViewerNoDraw"_s, ZR_VADDON_NODRAW);
  Register(u"a3"_s, u"ZrViewerThrow"_s, ZR_VADDON_THROWUPDATE);
  Register(u"a4"_s, u"ZrViewerBad"_s, ZR_VADDON_BADSHAKE);
  Register(u"a5"_s, u"ZrViewerAddOn2"_s, ZR_VADDON_SECOND);
  Register(u"a6"_s, u"NotThisName"_s, ZR_VADDON_TWIN);
  {
    // The inner scope destroys the manager before the last checks, which look at what unloading
    // does.
    TLogViewerAdditionalManager manager;
    manager.LoadAddOns();
    ASSERT_EQ(manager.Count(), 2);
    EXPECT_EQ(manager.GetItem(0)->Name, u"ZrViewerAddOn"_s);
    EXPECT_EQ(manager.GetItem(0)->Id, 512);
    EXPECT_EQ(manager.GetItem(1)->Name, u"ZrViewerAddOn2"_s);
    EXPECT_EQ(manager.GetItem(1)->Id, 1024);
    const TLogViewerAdditionalInfo& first = *manager.GetItem(0);
    for (const void* slot :
         {(void*)first.set_current_data, (void*)first.get_menu, (void*)first.on_menu, (void*)first.show_setting,
          (void*)first.get_setting, (void*)first.build_setting, (void*)first.get_column,
          (void*)first.is_depth_text_column, (void*)first.get_column_count, (void*)first.draw_column_header,
          (void*)first.draw_column, (void*)first.legend2, (void*)first.get_legend_size, (void*)first.on_tab_change,
          (void*)first.get_data_id})
      EXPECT_NE(slot, nullptr);
    // The setters were called at once, in their order; no main window is registered here.
    EXPECT_EQ(EventsOf(u"first"_s),
              (QStringList{u"set_window_handle null"_s, u"set_data_accesser"_s, u"set_info_accesser"_s,
                           u"set_get_column_accesser"_s, u"set_depth_range_accesser"_s,
                           u"set_output_language_accesser"_s, u"set_update_view"_s}));
    // Lacking draw_column, or raising in set_update_view: closed and unloaded at the end of
    // the loading; failing the handshake: never bound, never closed.
    EXPECT_EQ(EventsOf(u"nodraw"_s), QStringList{u"on_close"_s});
    // Only the last event is compared, because the setters called before set_update_view have
    // logged lines too.
    EXPECT_EQ(EventsOf(u"throwupdate"_s).last(), u"on_close"_s);
    EXPECT_TRUE(EventsOf(u"throwupdate"_s).contains(u"set_update_view"_s));
    EXPECT_TRUE(EventsOf(u"badshake"_s).isEmpty());
    // The same library loads in a later test under the name ZrViewerTwin, so it is the name alone
    // that keeps it out here. It gets neither setters nor on_close.
    EXPECT_TRUE(EventsOf(u"twin"_s).isEmpty());
    for (const char* gone : {ZR_VADDON_NODRAW, ZR_VADDON_THROWUPDATE, ZR_VADDON_BADSHAKE, ZR_VADDON_TWIN})
      EXPECT_FALSE(IsLibraryLoaded(AddOnPath(gone))) << gone;

    Env.ClearEvents();
    // CloseAll calls on_close once, and the destructor calls it a second time. An add-on's
    // on_close must therefore bear being called twice.
    manager.CloseAll();
    EXPECT_EQ(EventsOf(u"first"_s), QStringList{u"on_close"_s});
  }
  // Unloading closes each add-on again: on_close comes twice.
  EXPECT_EQ(EventsOf(u"first"_s), (QStringList{u"on_close"_s, u"on_close"_s}));
  EXPECT_EQ(EventsOf(u"second"_s), (QStringList{u"on_close"_s, u"on_close"_s}));
  EXPECT_FALSE(IsLibraryLoaded(AddOnPath(ZR_VADDON_FIRST)));
}

TEST_F(ViewerAddonHost, RelativeOrGroupWritableLibrariesNeverLoad) {
  TAddOnFolder folder;
  ASSERT_TRUE(folder.IsValid());
  const QString writable = folder.FilePath(u"writable.so"_s);
  ASSERT_TRUE(QFile::copy(AddOnPath(ZR_VADDON_FIRST), writable));
  // The group write bit is what is being tested. The file is a copy in a temporary folder, so the
  // built library that other tests load keeps its own permissions.
  ASSERT_TRUE(QFile::setPermissions(writable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther));
  Env.Register(TLogViewerAdditionalManager::ProgramKey(), u"w"_s, u"ZrViewerAddOn"_s, writable);
  const QFileInfo built(AddOnPath(ZR_VADDON_FIRST));
  const QString cwd = QDir::currentPath();
  // The working directory becomes the library's own folder, so the bare file name does lead to an
  // existing file. Without this the library would fail to load simply because it was not found,
  // and the rule about relative paths would not be tested.
  ASSERT_TRUE(QDir::setCurrent(built.absolutePath()));
  Env.Register(TLogViewerAdditionalManager::ProgramKey(), u"r"_s, u"ZrViewerAddOn"_s, built.fileName());
  TLogViewerAdditionalManager manager;
  manager.LoadAddOns();
  // The working directory belongs to the whole process, so it is put back before the checks.
  QDir::setCurrent(cwd);
  EXPECT_EQ(manager.Count(), 0);
  // The libraries log their setters and on_close, so an empty log shows that neither copy got as
  // far as those calls.
  EXPECT_TRUE(Env.Events().isEmpty());
}

TEST_F(ViewerAddonHost, IdsReachTheFirstAddonOfTheirBaseWithTheBaseAdded) {
  Register(u"a1"_s, u"ZrViewerAddOn"_s, ZR_VADDON_FIRST);
  Register(u"a2"_s, u"ZrViewerTwin"_s, ZR_VADDON_TWIN);
  // The subkeys a1 to a3 give the order of the items: the twin becomes item 1 and the add-on with
  // base 1024 becomes item 2.
  Register(u"a3"_s, u"ZrViewerAddOn2"_s, ZR_VADDON_SECOND);
  TLogViewerAdditionalManager manager;
  manager.LoadAddOns();
  ASSERT_EQ(manager.Count(), 3);
  TLogViewerAdditionalInfo* first = manager.GetItem(0);
  EXPECT_EQ(first->GetColumnCount(), 3);
  for (std::int32_t id : {512, 513, 514}) EXPECT_EQ(manager.FindByColumnId(id), first) << id;
  EXPECT_EQ(manager.FindByColumnId(770), nullptr);
  EXPECT_EQ(manager.FindByColumnId(1024), manager.GetItem(2));
  Env.ClearEvents();
  TAddonColumnRecord record;
  ASSERT_EQ(first->GetColumn(513, record), 1);
  // The library subtracts its base from the id it receives, so 513 - 512 = 1 ends the name. Had
  // the bare index arrived without the base, the number would be wrong.
  EXPECT_EQ(record.Name, u"first列1"_s);
  ASSERT_EQ(first->GetColumn(1, record), 1);
  EXPECT_EQ(EventsOf(u"first"_s), (QStringList{u"get_column 513"_s, u"get_column 513"_s}));
  // The library says yes only for base + 1: index 1 arrives as 513 and matches, while 512 is its
  // column 0.
  EXPECT_TRUE(first->IsDepthTextColumn(1));
  EXPECT_FALSE(first->IsDepthTextColumn(512));
  // The log was cleared after loading, so this covers the column calls only: none of them went to
  // the twin.
  EXPECT_TRUE(EventsOf(u"twin"_s).isEmpty());
}

}  // namespace
