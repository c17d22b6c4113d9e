// Program starts while other programs write settings: every start finds the user's data folder.
#include "Basicboringlogappsetting.h"
#include "ZrKnownFolders.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"

#include <QDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kSuiteKey = QStringLiteral("\\Software\\VarenSoftware\\Drillsuite");

// Runs body in a forked process and returns its pid; the body's result becomes the exit status.
// _exit keeps the child from returning into the test and from destroying its copy of the temporary
// home, which would act on the parent's files.
pid_t Child(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::_exit(body());
  }
  return pid;
}

TEST(SettingStoreUnderWrites, EveryStartDuringWritesFindsTheDataFolder) {
  TZrTempHome home;
  const QString program = home.Root() + QStringLiteral("/program");
  const QString folder = home.Root() + QStringLiteral("/my data");
  ASSERT_TRUE(QDir().mkpath(program));
  ASSERT_TRUE(QDir().mkpath(folder));
  ZrSetProgramFolder(program);
  {
    TZrRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kSuiteKey, true));
    // This differs from the default folder, so a start that fell back to the default would be
    // noticed.
    ASSERT_TRUE(reg.WriteString(QStringLiteral("SettingDataFolder"), folder));
  }
  // Eight programs write settings of their own, each as fast as it can, for a second.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
  std::vector<pid_t> writers;
  for (int w = 0; w < 8; ++w) {
    // The captured references are good in the child, which has its own copy of the parent's
    // memory. The exit codes 2 and 3 tell a failed open from a failed write.
    writers.push_back(Child([&, w] {
      TZrRegistry reg;
      if (!reg.OpenKey(kSuiteKey, false)) return 2;
      for (int i = 0; std::chrono::steady_clock::now() < deadline; ++i)
        if (!reg.WriteInteger(QStringLiteral("wp_%1").arg(w), i)) return 3;
      return 0;
    }));
  }
  // Meanwhile programs start one after another, each in its own process.
  int starts = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    const pid_t start = Child([&] {
      TBoringLogSetting store;
      return store.GetDataFolder() == folder ? 0 : 1;
    });
    int status = 0;
    ASSERT_EQ(::waitpid(start, &status, 0), start);
    // A start killed by a signal counts as failed too, since WIFEXITED is then false.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "start " << starts << " took another folder";
    ++starts;
  }
  for (pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // Guards against a run with hardly any starts during the writes, which would prove little.
  EXPECT_GT(starts, 5);
  TZrRegistry reg(TZrRootKey::CurrentUser, true);
  ASSERT_TRUE(reg.OpenKeyReadOnly(kSuiteKey));
  EXPECT_EQ(reg.ReadStringOr(QStringLiteral("SettingDataFolder")), folder);
  ZrSetProgramFolder(QString());
}

}  // namespace
