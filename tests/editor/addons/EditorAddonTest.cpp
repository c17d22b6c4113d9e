// The editor's add-on host with real add-on libraries registered in a temporary machine-wide
// store, on the real main window offscreen with a sample open: loading and binding, the four
// add-on menus, the documents handed over, the save notices, the routing of clicks, the
// file-menu command that changes the document and the data accessor.

#include "AddOnTestSupport.h"

#include "Basicboringlogappsetting.h"
#include "Bediowritefile.h"
#include "Dirivazavadditionalmanager.h"
#include "SelVerAgencyDlg.h"
#include "Shelldialogs.h"
#include "Soileditfrm.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"
#include "ZrModalAnswer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const char16_t kSample[] = u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml";

QString Address(const void* p) { return u"0x"_s + QString::number(reinterpret_cast<quintptr>(p), 16); }

QString BedText(TBoringLogData data) {
  QString text;
  const TBoringVersion target = data.Version;
  WriteBedText(text, data, target);
  return text;
}

class EditorAddons : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(Env.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    // The process-wide manager starts from the empty store of this test.
    TDirIvazavAdditionalManager::GetInstance().LoadAddOns();
    Env.ClearEvents();
  }
  void TearDown() override {
    for (const char* name : {"ZR_TEST_EADDON_MENUS", "ZR_TEST_EADDON_MENU_RESULT", "ZR_TEST_EADDON_CHANGE"})
      unsetenv(name);
    Form.reset();
    Env.ClearRegistry();
    TDirIvazavAdditionalManager::GetInstance().LoadAddOns();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  void Register(const QString& subKey, const QString& name, const char* dll) {
    Env.Register(TDirIvazavAdditionalManager::ProgramKey(), subKey, name, AddOnPath(dll));
  }
  // The events one add-on logged, its tag taken off; from the n-th line of the log on.
  QStringList EventsOf(const QString& tag, qsizetype from = 0) const { return Env.EventsOf(tag, from); }
  // The main window made, the registered add-ons loaded (as the first show does on a fresh
  // start), then shown with the sample and the tab question answered "all tabs with data".
  void Start() {
    Form = std::make_unique<TSoilEditForm>(QStringList{ZrTestDataPath(u"boring-xml/"_s + QString::fromUtf16(kSample))});
    Form->CloseHook = [] {};
    TDirIvazavAdditionalManager::GetInstance().LoadAddOns();
    TModalAnswer<TShowTabVisibleSelectDialog> tabs([](TShowTabVisibleSelectDialog& d) { d.SelAllButtonClick(); });
    Form->show();
  }
  QString Doc() const { return Address(&Form->FCurrentData); }
  bool MenuShown(const QString& name) const { return Form->MenuItem(name)->isVisible(); }
  // What the sheets hold, in the standard the window keeps.
  TBoringLogData Collected() const {
    TBoringLogData document;
    Form->CollectDocument(document, false);
    document.Version.Version = Form->FSetting.target_version;
    document.Version.Agency = Form->FSetting.target_agency;
    return document;
  }

  TAddOnTestEnv Env;
  std::unique_ptr<TBoringLogSetting> FStore;
  TZrMessageRecorder Messages{ZrMsgYes};
  std::unique_ptr<TSoilEditForm> Form;
};

TEST_F(EditorAddons, TheAddonMenusAppearOnlyWhereAnAddonPutItsItems) {
  struct TCase {
    const char* Menus;  // null: no add-on registered
    QStringList Shown;
  };
  const TCase cases[] = {
      {nullptr, {}},
      {"mfAddon,mAddon", {u"mfAddon"_s, u"mAddon"_s}},
      {"mzAddon", {u"mzAddon"_s}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Menus ? c.Menus : "none");
    Env.ClearRegistry();
    if (c.Menus) {
      Register(u"a1"_s, u"ZrEditAddOn"_s, ZR_EADDON_FULL);
      setenv("ZR_TEST_EADDON_MENUS", c.Menus, 1);
    }
    Start();
    for (const QString& name : {u"mfAddon"_s, u"mzAddon"_s, u"mAddon"_s, u"msAddon"_s}) {
      const bool shown = c.Shown.contains(name);
      EXPECT_EQ(MenuShown(name), shown) << name.toStdString();
      // The items stand under the menus the add-on chose, in its order, with its tags.
      const QList<QAction*> items = Form->Menu(name)->actions();
      ASSERT_EQ(items.size(), shown ? 1 : 0) << name.toStdString();
      if (shown) {
        EXPECT_EQ(items[0]->data().toInt(), 0x300 + c.Shown.indexOf(name) + 1);
      }
    }
    Form.reset();
  }
}

TEST_F(EditorAddons, TheFullAddonIsBoundToldOfEachDocumentAndEachSaveAndClosedTwice) {
  Register(u"a1"_s, u"ZrEditAddOn"_s, ZR_EADDON_FULL);
  Start();
  const QObject* window = Form.get();
  EXPECT_EQ(EventsOf(u"full"_s),
            (QStringList{u"set_window_handle "_s + Address(window),
                         u"set_data_accesser "_s + Address(reinterpret_cast<const void*>(&stratedit::AddonDataAccessor)),
                         u"set_current_data "_s + Doc(), u"get_menu 768"_s}));
  qsizetype mark = Env.Events().size();
  {
    TModalAnswer<TSelectVersionAgencyDialog> version([](TSelectVersionAgencyDialog& d) { d.accept(); });
    Form->mfNewClick();
  }
  EXPECT_EQ(EventsOf(u"full"_s, mark), QStringList{u"set_current_data "_s + Doc()});

  // Each preview update: the first document the stand-in viewer asks for, then one more.
  const QString viewerLog = QDir(Env.Root()).filePath(u"viewer.log"_s);
  qputenv("FAKE_PREVIEW_LOG", viewerLog.toLocal8Bit());
  qputenv("FAKE_PREVIEW_SCRIPT", "ack");
  auto texts = [&viewerLog] {
    QFile file(viewerLog);
    if (!file.open(QIODevice::ReadOnly)) return qsizetype{0};
    return QString::fromUtf8(file.readAll()).split(u'\n').filter(QRegularExpression(u"^text "_s)).size();
  };
  auto idle = [this] { return Form->FPreview.GetState() == 1; };
  Form->FPreviewProgram = QString::fromUtf8(ZR_FAKE_PREVIEW_VIEWER);
  mark = Env.Events().size();
  Form->mpStartClick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return texts() == 1 && idle(); }, 10000));
  Form->mpUpdateClick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return texts() == 2 && idle(); }, 10000));
  Form->mpStopClick();
  EXPECT_EQ(EventsOf(u"full"_s, mark), (QStringList{u"data_update"_s, u"data_update"_s}));
  qunsetenv("FAKE_PREVIEW_LOG");
  qunsetenv("FAKE_PREVIEW_SCRIPT");
  mark = Env.Events().size();
  ASSERT_TRUE(Form->SaveDocumentAs(QDir(Env.Root()).filePath(u"saved.bdf"_s)));
  EXPECT_EQ(EventsOf(u"full"_s, mark), QStringList{u"data_update"_s});

  mark = Env.Events().size();
  Form->close();
  EXPECT_EQ(EventsOf(u"full"_s, mark), QStringList{u"on_close"_s});
  Form.reset();
  // Unloading closes it again.
  Env.ClearRegistry();
  TDirIvazavAdditionalManager::GetInstance().LoadAddOns();
  EXPECT_EQ(EventsOf(u"full"_s, mark), (QStringList{u"on_close"_s, u"on_close"_s}));
  EXPECT_FALSE(IsLibraryLoaded(AddOnPath(ZR_EADDON_FULL)));
  for (const QString& never : {u"show_setting"_s, u"get_setting"_s, u"build_setting"_s})
    EXPECT_FALSE(EventsOf(u"full"_s).contains(never)) << never.toStdString();
}

TEST_F(EditorAddons, VariantsAreLeftOutSilentlyOrMissOnlyWhatTheyLack) {
  Register(u"a1"_s, u"ZrEditAddOn"_s, ZR_EADDON_FULL);
  Register(u"a2"_s, u"ZrEditNoBuild"_s, ZR_EADDON_NOBUILD);
  Register(u"a3"_s, u"ZrEditNoUpdate"_s, ZR_EADDON_NOUPDATE);
  Register(u"a4"_s, u"ZrEditThrow"_s, ZR_EADDON_THROWWIN);
  Register(u"a5"_s, u"ZrEditNoAccesser"_s, ZR_EADDON_NOACCESS);
  Register(u"a6"_s, u"ZrEditBad"_s, ZR_EADDON_BADSHAKE);
  Messages.Clear();
  TDirIvazavAdditionalManager& manager = TDirIvazavAdditionalManager::GetInstance();
  manager.LoadAddOns();
  ASSERT_EQ(manager.Count(), 3);
  EXPECT_EQ(manager.GetItem(0)->Name, u"ZrEditAddOn"_s);
  EXPECT_EQ(manager.GetItem(1)->Name, u"ZrEditNoUpdate"_s);
  EXPECT_EQ(manager.GetItem(2)->Name, u"ZrEditNoAccesser"_s);
  EXPECT_EQ(manager.GetItem(1)->data_update, nullptr);
  // Lacking build_setting: never bound further, closed and unloaded at the end of the loading;
  // raising in set_window_handle: the same after that call; failing the handshake: never
  // bound, never closed.
  EXPECT_EQ(EventsOf(u"nobuild"_s), QStringList{u"on_close"_s});
  EXPECT_EQ(EventsOf(u"throwwin"_s), (QStringList{u"set_window_handle 0x0"_s, u"on_close"_s}));
  EXPECT_TRUE(EventsOf(u"badshake"_s).isEmpty());
  for (const char* gone : {ZR_EADDON_NOBUILD, ZR_EADDON_THROWWIN, ZR_EADDON_BADSHAKE})
    EXPECT_FALSE(IsLibraryLoaded(AddOnPath(gone))) << gone;
  EXPECT_TRUE(EventsOf(u"noaccess"_s).filter(u"set_data_accesser"_s).isEmpty());
  EXPECT_EQ(EventsOf(u"noupdate"_s).filter(u"set_data_accesser"_s).size(), 1);
  EXPECT_EQ(Messages.Count(), 0);

  const qsizetype mark = Env.Events().size();
  manager.DataUpdate();
  EXPECT_EQ(EventsOf(u"full"_s, mark), QStringList{u"data_update"_s});
  EXPECT_EQ(EventsOf(u"noaccess"_s, mark), QStringList{u"data_update"_s});
  EXPECT_TRUE(EventsOf(u"noupdate"_s, mark).isEmpty());
}

TEST_F(EditorAddons, RelativeOrGroupWritableLibrariesNeverLoad) {
  TAddOnFolder folder;
  ASSERT_TRUE(folder.IsValid());
  const QString writable = folder.FilePath(u"writable.so"_s);
  ASSERT_TRUE(QFile::copy(AddOnPath(ZR_EADDON_FULL), writable));
  ASSERT_TRUE(QFile::setPermissions(writable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther));
  Env.Register(TDirIvazavAdditionalManager::ProgramKey(), u"w"_s, u"ZrEditAddOn"_s, writable);
  const QFileInfo built(AddOnPath(ZR_EADDON_FULL));
  const QString cwd = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(built.absolutePath()));
  Env.Register(TDirIvazavAdditionalManager::ProgramKey(), u"r"_s, u"ZrEditAddOn"_s, built.fileName());
  TDirIvazavAdditionalManager& manager = TDirIvazavAdditionalManager::GetInstance();
  manager.LoadAddOns();
  QDir::setCurrent(cwd);
  EXPECT_EQ(manager.Count(), 0);
  EXPECT_TRUE(Env.Events().isEmpty());
}

TEST_F(EditorAddons, ClicksReachTheFirstAddonWhoseIdIsTheTagWithoutItsLowByte) {
  Register(u"a1"_s, u"ZrEditAddOn"_s, ZR_EADDON_FULL);
  Register(u"a2"_s, u"ZrEditTwin"_s, ZR_EADDON_TWIN);
  Start();
  ASSERT_EQ(TDirIvazavAdditionalManager::GetInstance().Count(), 2);
  const QString current = BedText(Form->FCurrentData);
  const QString sheets = BedText(Collected());
  using THandler = void (TSoilEditForm::*)(QObject*);
  struct TCase {
    THandler Handler;
    int Tag;
    const char16_t* Event;  // what the first add-on logs; null: nobody is called
  };
  const TCase cases[] = {
      {&TSoilEditForm::maAddonClick, 0x303, u"on_menu 771 3"},
      {&TSoilEditForm::msAddonClick, 0x3FF, u"on_menu 1023 255"},
      {&TSoilEditForm::maAddonClick, 0x403, nullptr},
      {&TSoilEditForm::msAddonClick, 0x200, nullptr},
      {&TSoilEditForm::mfAddonClick, 0x403, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Tag);
    QAction item;
    item.setData(c.Tag);
    const qsizetype mark = Env.Events().size();
    (Form.get()->*c.Handler)(&item);
    const QStringList calls = EventsOf(u"full"_s, mark);
    if (c.Event) {
      // No document is handed over: the add-on works on the one it holds.
      ASSERT_EQ(calls.size(), 1);
      EXPECT_EQ(calls[0], QString::fromUtf16(c.Event) + u' ' + Doc());
    } else {
      EXPECT_TRUE(calls.isEmpty()) << calls.join(u'|').toStdString();
    }
    EXPECT_TRUE(EventsOf(u"twin"_s, mark).isEmpty());
  }
  // Not a menu item: nothing happens.
  const qsizetype mark = Env.Events().size();
  Form->mfAddonClick(Form.get());
  EXPECT_TRUE(EventsOf(u"full"_s, mark).isEmpty());
  EXPECT_EQ(BedText(Form->FCurrentData), current);
  EXPECT_EQ(BedText(Collected()), sheets);
}

TEST_F(EditorAddons, AFileMenuCommandThatChangedTheDocumentBecomesTheEditorDocument) {
  Register(u"a1"_s, u"ZrEditAddOn"_s, ZR_EADDON_FULL);
  setenv("ZR_TEST_EADDON_CHANGE", "アドオンで変更した調査", 1);
  Start();
  QAction* item = Form->Menu(u"mfAddon"_s)->actions().value(0);
  ASSERT_NE(item, nullptr);
  const QString surveyBefore = Form->FCurrentData.Info.SurveyName;
  ASSERT_NE(surveyBefore, u"アドオンで変更した調査"_s);
  for (const char* result : {"0", "1"}) {
    SCOPED_TRACE(result);
    setenv("ZR_TEST_EADDON_MENU_RESULT", result, 1);
    TBoringLogData expected = Collected();
    const QString current = BedText(Form->FCurrentData);
    const qsizetype mark = Env.Events().size();
    item->trigger();
    const QStringList calls = EventsOf(u"full"_s, mark);
    ASSERT_EQ(calls.size(), 3);
    // The temporary document, the command on it, then the editor document again.
    const QString temporary = calls[0].mid(QStringLiteral("set_current_data ").size());
    EXPECT_NE(temporary, Doc());
    EXPECT_EQ(calls[1], u"on_menu 769 1 "_s + temporary);
    EXPECT_EQ(calls[2], u"set_current_data "_s + Doc());
    if (std::string(result) == "0") {
      EXPECT_EQ(BedText(Collected()), BedText(expected));
      EXPECT_EQ(BedText(Form->FCurrentData), current);
      EXPECT_TRUE(Form->IsDocumentModified());  // gathered with the force switch
    } else {
      // Changed by the add-on and saved nowhere: it counts as modified.
      EXPECT_TRUE(Form->IsDocumentModified());
      EXPECT_TRUE(Form->windowTitle().endsWith(u" *変更あり*"_s));
      expected.Info.SurveyName = u"アドオンで変更した調査"_s;
      EXPECT_EQ(BedText(Collected()), BedText(expected));
      EXPECT_EQ(Form->FCurrentData.Info.SurveyName, u"アドオンで変更した調査"_s);
      EXPECT_EQ(BedText(Form->FCurrentData), BedText(expected));
    }
  }
}

TEST_F(EditorAddons, AfterAFileMenuCommandThatChangedTheDocumentTheCloseAsks) {
  Register(u"a1"_s, u"ZrEditAddOn"_s, ZR_EADDON_FULL);
  setenv("ZR_TEST_EADDON_CHANGE", "アドオンで変更した調査", 1);
  setenv("ZR_TEST_EADDON_MENU_RESULT", "1", 1);
  Start();
  Form->SetBasicInfoModified(true);  // an edit before the command
  Form->Menu(u"mfAddon"_s)->actions().value(0)->trigger();
  ASSERT_EQ(Form->FCurrentData.Info.SurveyName, u"アドオンで変更した調査"_s);
  int asked = 0;
  TModalAnswer<TFormCloseQueryDialog> query([&asked](TFormCloseQueryDialog& d) {
    ++asked;
    d.CancelButtonClick();
  });
  Form->MenuItem(u"mfExit"_s)->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(Form->isVisible());
  EXPECT_EQ(Form->SurveyEdit->text(), u"アドオンで変更した調査"_s);
}

TEST_F(EditorAddons, TheDataAccessorGivesTheEditorDocumentRefreshedFromTheSheets) {
  Register(u"a1"_s, u"ZrEditAddOn"_s, ZR_EADDON_FULL);
  Start();
  const QString current = BedText(Form->FCurrentData);
  TBoringLogData* const untouched = reinterpret_cast<TBoringLogData*>(std::uintptr_t{0x10});
  struct TCase {
    std::int32_t Kind;
    bool Slot;
    std::int32_t Result;
  };
  for (const TCase& c : {TCase{-1, true, 1}, TCase{-1, false, 1}, TCase{0, false, 1}, TCase{1, true, -1},
                         TCase{7, true, -1}}) {
    SCOPED_TRACE(c.Kind);
    TBoringLogData* slot = untouched;
    EXPECT_EQ(stratedit::AddonDataAccessor(c.Kind, c.Slot ? &slot : nullptr), c.Result);
    EXPECT_EQ(slot, untouched);
  }
  EXPECT_FALSE(Form->IsDocumentModified());
  EXPECT_EQ(BedText(Form->FCurrentData), current);

  TBoringLogData* first = nullptr;
  ASSERT_EQ(stratedit::AddonDataAccessor(0, &first), 0);
  EXPECT_EQ(first, &Form->FCurrentData);
  EXPECT_TRUE(Form->IsDocumentModified());
  Form->SurveyEdit->setText(u"シートで直した調査"_s);
  TBoringLogData* second = nullptr;
  ASSERT_EQ(stratedit::AddonDataAccessor(0, &second), 0);
  EXPECT_EQ(second, first);
  EXPECT_EQ(Form->FCurrentData.Info.SurveyName, u"シートで直した調査"_s);
}

}  // namespace
