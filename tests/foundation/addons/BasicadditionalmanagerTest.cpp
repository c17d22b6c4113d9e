#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <memory>
#include <vector>

#include "AddOnTestSupport.h"
#include "Basicadditionalmanager.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"

namespace {

const QString kProgramKey = QStringLiteral("\\Software\\VarenSoftware\\Drillsuite\\ZrTestProgram");

// An entry whose further exports never bind, and a manager of either kind.
class TFailingBindInfo : public TBasicAdditionalInfo {
 public:
  bool BindEntries() override { return false; }
};

class TTestManager : public TBasicAdditionalManager {
 public:
  explicit TTestManager(bool failBind = false) : FFailBind(failBind) {}
  std::unique_ptr<TBasicAdditionalInfo> CreateInfo() override {
    if (FFailBind) return std::make_unique<TFailingBindInfo>();
    return std::make_unique<TBasicAdditionalInfo>();
  }
  void Load(std::vector<std::shared_ptr<TBasicAdditionalInfo>>& loaded) { LoadAddOnEntries(kProgramKey, loaded); }
  std::vector<std::shared_ptr<TBasicAdditionalInfo>> Read() {
    std::vector<std::shared_ptr<TBasicAdditionalInfo>> list;
    std::unique_ptr<TZrRegistry> registry = OpenAddOnsKey(kProgramKey);
    EXPECT_TRUE(ReadAddOnList(*registry, list));
    return list;
  }

 private:
  bool FFailBind;
};

class AddOnHost : public ::testing::Test {
 protected:
  TAddOnTestEnv Env;
};

TEST_F(AddOnHost, MissingAddOnsKeyGivesAnEmptyList) {
  TTestManager manager;
  EXPECT_TRUE(manager.Read().empty());
  // A key that exists but has no sub-keys, and the root's own keys, give none either.
  Env.Register(QStringLiteral("\\Software\\VarenSoftware\\Drillsuite\\Other"), QStringLiteral("x"),
               QStringLiteral("ZrTestAddOn"), AddOnPath(ZR_TESTADDON_GOOD));
  EXPECT_TRUE(manager.Read().empty());
}

TEST_F(AddOnHost, ListKeepsOnlySubKeysWithTextValuesAndAnExistingAbsoluteFile) {
  const QString good = AddOnPath(ZR_TESTADDON_GOOD);
  Env.Register(kProgramKey, QStringLiteral("1 good"), QStringLiteral("ZrTestAddOn"), good);
  Env.Register(kProgramKey, QStringLiteral("2 missing"), QStringLiteral("Gone"), Env.Root() + QStringLiteral("/none.so"));
  Env.Register(kProgramKey, QStringLiteral("3 relative"), QStringLiteral("Rel"), QFileInfo(good).fileName());
  {
    TZrRegistry machine = Env.Machine();
    machine.OpenKey(kProgramKey + QStringLiteral("\\AddOns\\4 number name"), true);
    machine.WriteInteger(QStringLiteral("Name"), 5);
    machine.WriteString(QStringLiteral("DllName"), good);
    machine.OpenKey(kProgramKey + QStringLiteral("\\AddOns\\5 number path"), true);
    machine.WriteString(QStringLiteral("Name"), QStringLiteral("N"));
    machine.WriteBinary(QStringLiteral("DllName"), good.toUtf8());
    machine.OpenKey(kProgramKey + QStringLiteral("\\AddOns\\6 no name"), true);
    machine.WriteString(QStringLiteral("DllName"), good);
  }
  // A relative path is not loaded even from the folder it would resolve to.
  const QString cwd = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QFileInfo(good).absolutePath()));
  TTestManager manager;
  const auto list = manager.Read();
  QDir::setCurrent(cwd);

  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->Name, QStringLiteral("ZrTestAddOn"));
  EXPECT_EQ(list[0]->DllPath, good);
  EXPECT_FALSE(list[0]->IsLoaded());
  EXPECT_EQ(list[1]->Name, QString());  // no "Name": an empty name
  EXPECT_EQ(list[1]->DllPath, good);
  EXPECT_TRUE(Env.Events().isEmpty());  // nothing was loaded while listing
}

TEST_F(AddOnHost, LoadKeepsOnlyAddOnsThatPassEveryStepAndUnloadsTheOthers) {
  struct Case {
    const char* dll;
    const char* tag;
    const char* name;
    bool loads;
    int closes;  // on_close calls once the manager's step is over
    bool askedName;
  };
  const Case cases[] = {
      {ZR_TESTADDON_GOOD, "good", "ZrTestAddOn", true, 0, true},
      {ZR_TESTADDON_NOINIT, "noinit", "ZrTestAddOn", false, 0, false},
      {ZR_TESTADDON_BADANSWER, "badanswer", "ZrTestAddOn", false, 0, false},
      {ZR_TESTADDON_WRONGCASE, "wrongcase", "ZrTestAddOn", false, 0, true},
      {ZR_TESTADDON_THROWNAME, "throwname", "ZrTestAddOn", false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Env.ClearRegistry();
    Env.ClearEvents();
    Env.Register(kProgramKey, QStringLiteral("a"), QString::fromUtf8(c.name), AddOnPath(c.dll));
    TTestManager manager;
    std::vector<std::shared_ptr<TBasicAdditionalInfo>> loaded;
    manager.Load(loaded);
    ASSERT_EQ(loaded.size(), c.loads ? 1u : 0u);
    EXPECT_EQ(IsLibraryLoaded(AddOnPath(c.dll)), c.loads);
    const QString tag = QString::fromUtf8(c.tag);
    EXPECT_EQ(Env.Count(tag + QStringLiteral(" close")), c.closes);
    EXPECT_EQ(Env.Count(tag + QStringLiteral(" name")), c.askedName ? 1 : 0);
    if (c.loads) {
      EXPECT_EQ(loaded[0]->Id, 0x1200);
      EXPECT_NE(loaded[0]->Module, nullptr);
      loaded.clear();  // the entry goes: closed once, then unloaded
      EXPECT_EQ(Env.Count(tag + QStringLiteral(" close")), 1);
      EXPECT_FALSE(IsLibraryLoaded(AddOnPath(c.dll)));
    }
  }
}

TEST_F(AddOnHost, AddOnWhoseStartThrowsIsRefusedWithARecordAndTheHostGoesOn) {
  // The throwing add-on first, a good one after it: the host lives to load the second. It does
  // so as well when an add-on was loaded and unloaded before, its descriptor number free again.
  for (bool goodBefore : {false, true}) {
    SCOPED_TRACE(goodBefore ? "after a good add-on came and went" : "first load");
    Env.ClearRegistry();
    Env.ClearEvents();
    if (goodBefore) {
      TBasicAdditionalInfo before;
      before.Name = QStringLiteral("ZrTestAddOn");
      before.DllPath = AddOnPath(ZR_TESTADDON_GOOD);
      ASSERT_TRUE(before.Load());
    }
    ASSERT_FALSE(IsLibraryLoaded(AddOnPath(ZR_TESTADDON_GOOD)));
    Env.Register(kProgramKey, QStringLiteral("a"), QStringLiteral("ZrTestAddOn"), AddOnPath(ZR_TESTADDON_THROWSTART));
    Env.Register(kProgramKey, QStringLiteral("b"), QStringLiteral("ZrTestAddOn"), AddOnPath(ZR_TESTADDON_GOOD));
    ClearErrors();
    TTestManager manager;
    std::vector<std::shared_ptr<TBasicAdditionalInfo>> loaded;
    manager.Load(loaded);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->DllPath, AddOnPath(ZR_TESTADDON_GOOD));
    EXPECT_FALSE(IsLibraryLoaded(AddOnPath(ZR_TESTADDON_THROWSTART)));
    EXPECT_EQ(Env.Count(QStringLiteral("throwstart init")), 0);  // none of its exports was called
    // The good add-on was handshaken by this process alone: the child that tried the throwing
    // one ended there and never went on into the host's code.
    EXPECT_EQ(Env.Count(QStringLiteral("good init")), goodBefore ? 2 : 1);
    ASSERT_EQ(GetErrorCount(), 1);
    EXPECT_EQ(GetError(0).Message, QStringLiteral("アドインの初期化が異常終了したため、読み込みません"));
    EXPECT_EQ(GetError(0).Place, QFileInfo(AddOnPath(ZR_TESTADDON_THROWSTART)).canonicalFilePath());
    EXPECT_EQ(GetError(0).Value, QStringLiteral("初期化で例外が発生しました"));
    ClearErrors();
  }
}

TEST_F(AddOnHost, AddOnThatFailsItsBindingIsClosedOnceAndUnloaded) {
  Env.Register(kProgramKey, QStringLiteral("a"), QStringLiteral("ZrTestAddOn"), AddOnPath(ZR_TESTADDON_GOOD));
  TTestManager manager(true);
  std::vector<std::shared_ptr<TBasicAdditionalInfo>> loaded;
  manager.Load(loaded);
  EXPECT_TRUE(loaded.empty());
  EXPECT_EQ(Env.Count(QStringLiteral("good close")), 1);
  EXPECT_FALSE(IsLibraryLoaded(AddOnPath(ZR_TESTADDON_GOOD)));
}

TEST_F(AddOnHost, LoadingAgainUnloadsFirstWithoutClosingAndCallOnCloseKeepsTheLibrary) {
  TBasicAdditionalInfo info;
  info.Name = QStringLiteral("ZrTestAddOn");
  info.DllPath = AddOnPath(ZR_TESTADDON_GOOD);
  ASSERT_TRUE(info.Load());
  ASSERT_TRUE(info.Load());
  EXPECT_EQ(Env.Count(QStringLiteral("good init")), 2);
  EXPECT_EQ(Env.Count(QStringLiteral("good close")), 0);
  EXPECT_TRUE(IsLibraryLoaded(info.DllPath)) << "before close";
  info.CallOnClose();
  EXPECT_TRUE(info.IsLoaded());
  EXPECT_TRUE(IsLibraryLoaded(info.DllPath)) << "after close";
  EXPECT_EQ(Env.Count(QStringLiteral("good close")), 1);
  {
    TBasicAdditionalInfo gone;
    gone.Name = info.Name;
    gone.DllPath = info.DllPath;
    ASSERT_TRUE(gone.Load());
    EXPECT_EQ(gone.Module, info.Module);  // the same library: one identity
  }
  EXPECT_EQ(Env.Count(QStringLiteral("good close")), 2);
  EXPECT_TRUE(IsLibraryLoaded(info.DllPath));  // still held by the first entry
}

TEST_F(AddOnHost, OnlyTrustedFilesAreLoaded) {
  const QString source = AddOnPath(ZR_TESTADDON_GOOD);
  TAddOnFolder folder;
  ASSERT_TRUE(folder.IsValid());
  const QString dir = folder.Path();
  struct Case {
    const char* what;
    QFileDevice::Permissions extra;
    bool link;
    bool otherOwner;
    bool loads;
  };
  const QFileDevice::Permissions base = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser |
                                        QFileDevice::ReadGroup | QFileDevice::ReadOther;
  const Case cases[] = {
      {"own file", {}, false, false, true},
      {"link to own file", {}, true, false, true},
      {"group writable", QFileDevice::WriteGroup, false, false, false},
      {"others writable", QFileDevice::WriteOther, false, false, false},
      {"link to others writable", QFileDevice::WriteOther, true, false, false},
      {"another user's file", {}, false, true, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.otherOwner && ::geteuid() != 0) continue;  // only root can hand a file to another user
    const QString file = dir + QStringLiteral("/copy%1.so").arg(++n);
    ASSERT_TRUE(QFile::copy(source, file));
    ASSERT_TRUE(QFile::setPermissions(file, base | c.extra));
    if (c.otherOwner) {
      ASSERT_EQ(::chown(file.toLocal8Bit().constData(), 65534, 65534), 0);
    }
    QString path = file;
    if (c.link) {
      path = dir + QStringLiteral("/link%1.so").arg(n);
      ASSERT_TRUE(QFile::link(file, path));
    }
    TBasicAdditionalInfo info;
    info.Name = QStringLiteral("ZrTestAddOn");
    info.DllPath = path;
    EXPECT_EQ(info.Load(), c.loads);
    EXPECT_EQ(IsLibraryLoaded(file), c.loads);
    EXPECT_EQ(IsLoadableAddOnFile(path), c.loads);
  }
  // Relative paths and the empty path are never loaded.
  EXPECT_FALSE(IsLoadableAddOnFile(QStringLiteral("copy1.so")));
  EXPECT_FALSE(IsLoadableAddOnFile(QStringLiteral("./copy1.so")));
  EXPECT_FALSE(IsLoadableAddOnFile(QString()));
  EXPECT_FALSE(IsLoadableAddOnFile(dir));  // a folder
}

TEST_F(AddOnHost, OnlyLibrariesInFoldersNobodyElseCanWriteAreLoaded) {
  // The folder holding the library, or any folder above it, decides as much as the file.
  const QString source = AddOnPath(ZR_TESTADDON_GOOD);
  const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                         QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
  const QFileDevice::Permissions readable = owner | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::ExeOther;
  struct Case {
    const char* what;
    QFileDevice::Permissions outer;  // the folder above the library's folder
    QFileDevice::Permissions inner;  // the library's folder
    bool sticky;                     // the library's folder is sticky, like the temporary folder
    bool outerSticky;                // the folder above is sticky
    bool otherOwner;                 // the library's folder belongs to another user
    bool loads;
  };
  const Case cases[] = {
      {"own folders", readable, readable, false, false, false, true},
      {"folder writable by others", readable, readable | QFileDevice::WriteOther, false, false, false, false},
      {"folder writable by the group", readable, readable | QFileDevice::WriteGroup, false, false, false, false},
      {"sticky folder writable by all", readable, readable | QFileDevice::WriteGroup | QFileDevice::WriteOther, true,
       false, false, false},
      {"folder above writable by others", readable | QFileDevice::WriteOther, readable, false, false, false, false},
      {"sticky folder above writable by all", readable | QFileDevice::WriteGroup | QFileDevice::WriteOther, readable,
       false, true, false, true},
      {"folder of another user", readable, readable, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.otherOwner && ::geteuid() != 0) continue;  // only root can hand a folder to another user
    TAddOnFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const QString outer = folder.FilePath(QStringLiteral("outer"));
    const QString inner = outer + QStringLiteral("/inner");
    ASSERT_TRUE(QDir().mkpath(inner));
    const QString file = inner + QStringLiteral("/addon.so");
    ASSERT_TRUE(QFile::copy(source, file));
    ASSERT_TRUE(QFile::setPermissions(file, readable));
    ASSERT_TRUE(QFile::setPermissions(inner, c.inner));
    if (c.sticky) {
      ASSERT_EQ(::chmod(QFile::encodeName(inner).constData(), 01777), 0);
    }
    if (c.otherOwner) {
      ASSERT_EQ(::chown(QFile::encodeName(inner).constData(), 65534, 65534), 0);
    }
    ASSERT_TRUE(QFile::setPermissions(outer, c.outer));
    if (c.outerSticky) {
      ASSERT_EQ(::chmod(QFile::encodeName(outer).constData(), 01777), 0);
    }
    TBasicAdditionalInfo info;
    info.Name = QStringLiteral("ZrTestAddOn");
    info.DllPath = file;
    EXPECT_EQ(IsLoadableAddOnFile(file), c.loads);
    EXPECT_EQ(info.Load(), c.loads);
    EXPECT_EQ(IsLibraryLoaded(file), c.loads);
    info.Load();  // nothing held while the folder goes
    ASSERT_TRUE(QFile::setPermissions(outer, readable));
    ASSERT_TRUE(QFile::setPermissions(inner, readable));
    if (c.otherOwner) {
      ASSERT_EQ(::chown(QFile::encodeName(inner).constData(), ::geteuid(), ::getegid()), 0);
    }
  }
}

TEST_F(AddOnHost, LibrarySwappedAfterTheCheckNeverRuns) {
  // Between the check and the load another library takes the file's name, as a file renamed
  // over it or as a link: what is loaded is the file that was checked.
  const QString good = AddOnPath(ZR_TESTADDON_GOOD);
  const QString other = AddOnPath(ZR_TESTADDON_ODDID);  // logs "oddid ..." from any export called
  for (bool asLink : {false, true}) {
    SCOPED_TRACE(asLink ? "link" : "file");
    TAddOnFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const QString path = folder.FilePath(QStringLiteral("addon.so"));
    const QString foreign = folder.FilePath(QStringLiteral("foreign.so"));
    ASSERT_TRUE(QFile::copy(good, path));
    ASSERT_TRUE(QFile::copy(other, foreign));
    Env.ClearEvents();
    int swaps = 0;
    const TZrAddOnLoadHook previous = SetAddOnLoadHook([&](const QString& file) {
      ++swaps;
      EXPECT_EQ(file, QFileInfo(path).canonicalFilePath());
      if (asLink) {
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::link(foreign, path));
      } else {
        ASSERT_EQ(::rename(QFile::encodeName(foreign).constData(), QFile::encodeName(path).constData()), 0);
      }
    });
    {
      TBasicAdditionalInfo info;
      info.Name = QStringLiteral("ZrTestAddOn");
      info.DllPath = path;
      EXPECT_TRUE(info.Load());
      EXPECT_EQ(info.Id, 0x1200);  // the checked library's id
      EXPECT_EQ(Env.Count(QStringLiteral("good init")), 1);
      EXPECT_FALSE(IsLibraryLoaded(asLink ? foreign : path));  // the file now at the name
    }
    SetAddOnLoadHook(previous);
    EXPECT_EQ(swaps, 1);
    for (const QString& event : Env.Events())
      EXPECT_FALSE(event.startsWith(QStringLiteral("oddid"))) << event.toStdString();
  }
}

}  // namespace
