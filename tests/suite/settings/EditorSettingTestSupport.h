#pragma once
// A temporary home with the suite's setting store for the editor's settings tests: the
// registry, the default data folder and the editor's folder all live in a fresh folder.

#include "Basicboringlogappsetting.h"
#include "ZrKnownFolders.h"
#include "ZrTempHome.h"

#include <gtest/gtest.h>

#include <memory>

class TEditorSettingHome : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
  }
  void TearDown() override {
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
};
