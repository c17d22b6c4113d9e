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
  const QString dir = Env.Root() + QStringLiteral("/lib");
  ASSERT_TRUE(QDir().mkpath(dir));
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

}  // namespace
