// Siteboard's "CALS(&C)": the delivery window over a working copy of the project, whose file
// choices and add-zero switch come back into the main window.
#include "Bedmanagermain.h"

#include "Basicboringlogappsetting.h"
#include "CalsFrm2.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class BedManagerCalsCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
  }
  void TearDown() override {
    TCALSForm2::ModalHook = nullptr;
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  TZrMessageRecorder Messages{ZrMsgNo};
};

TEST_F(BedManagerCalsCommand, FileChoicesAndTheAddZeroSwitchComeBack) {
  auto form = std::make_unique<TBedManagerMainForm>(QStringList());
  form->show();
  QApplication::processEvents();
  TBedManagerData project;
  for (int i = 0; i < 2; ++i) {
    TBedManagerBoring boring;
    boring.name = u"B"_s + QString::number(i + 1);
    project.Borings.push_back(boring);
  }
  form->FProject = project;
  form->ShowProject(project);
  const QString pdf = QDir(FHome.Root()).filePath(u"B2.pdf"_s);
  ASSERT_TRUE(ZrWriteFileBytes(pdf, "%PDF"));
  QStringList shown;
  TCALSForm2::ModalHook = [&](TCALSForm2& dialog) {
    shown << dialog.Sheet->Cells(1, 1) << dialog.Sheet->Cells(1, 2);
    dialog.SetFiles({pdf}, TCALSForm2::kColPdf, 2);
    dialog.AddZeroCheck->setChecked(true);
    dialog.CloseButton->click();
  };
  form->MenuItem(u"mfCALS2"_s)->trigger();
  EXPECT_EQ(shown, (QStringList{u"B1"_s, u"B2"_s}));
  ASSERT_EQ(form->FProject.Borings.size(), 2u);
  EXPECT_EQ(form->FProject.Borings[1].log_file_name, pdf);
  EXPECT_TRUE(form->FSetting.add_zero);
  TBedManagerSettingData saved;
  ASSERT_TRUE(saved.LoadFromFile(GetBedManagerSettingPath()));
  EXPECT_TRUE(saved.add_zero);
  // The project changed with the file choice.
  EXPECT_EQ(form->windowTitle(), u"ボーリング管理 - <新規作成> *変更あり*"_s);
}

}  // namespace
