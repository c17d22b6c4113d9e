// The frame of the sheet tests on the real main window: a temporary home as the program
// folder, the setting store the window reads and the messages recorded (answered "no"); a
// document loaded into a fresh window as after opening it (or shown as the user sees it), a
// cell typed as the grid's editor hands it over, and the lists the window collects back or its
// save gives.
#pragma once

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Shelldialogs.h"
#include "Soileditfrm.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "Rocksoilnameanalysis.h"
#include "ZrTempHome.h"

#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class TSheetFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
  }
  void TearDown() override {
    FStore.reset();
    ZrSetProgramFolder(QString());
  }

  // The window with the document in its sheets at the format version, undo restarted and
  // nothing marked; `prepare` sets what else the window's settings need before the load.
  static std::unique_ptr<TSoilEditForm> LoadedWith(const TBoringLogData& doc, int version,
                                                   const std::function<void(TSoilEditForm&)>& prepare) {
    auto form = std::make_unique<TSoilEditForm>();
    form->FSetting.target_version = version;
    if (prepare) prepare(*form);
    form->LoadDocumentToSheets(doc);
    form->ResetUndo();
    form->ClearModified();
    return form;
  }
  // A layer with its lower depth and name and the rock-class list its name gives, as a file
  // read holds it; nothing else set.
  static TRockSoil Layer(double depth, const QString& name) {
    TRockSoil layer;
    layer.Depth = TDepth(depth);
    layer.Name = name;
    TRockClassList list;
    if (AnalyzeRockSoilClassList(name, list)) layer.AddRockClassList(list);
    return layer;
  }
  static std::unique_ptr<TSoilEditForm> Loaded(const TBoringLogData& doc, int version = 400) {
    return LoadedWith(doc, version, nullptr);
  }
  // The loaded window shown without its start dialog and made active, so that keys and
  // shortcuts reach it; every page in use.
  static std::unique_ptr<TSoilEditForm> Shown(const TBoringLogData& doc) { return ShownLoaded(Loaded(doc)); }
  // The same for a window loaded otherwise (LoadedWith).
  static std::unique_ptr<TSoilEditForm> ShownLoaded(std::unique_ptr<TSoilEditForm> f) {
    TFirstSelectDialog::ModalHook = [](TFirstSelectDialog& d) { d.reject(); };
    f->CloseHook = [] {};
    f->resize(1100, 700);
    f->show();
    TFirstSelectDialog::ModalHook = nullptr;
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->FTabStates.assign(static_cast<std::size_t>(f->SheetPageControls->count()), true);
    return f;
  }
  // Types a text into a cell as the grid's editor hands it over: the current cell's text is
  // the previous one, the check may rewrite or refuse it, the grid keeps what comes back.
  static bool Type(TSoilEditForm& form, TAdvStringGrid* grid, int col, int row, const QString& typed) {
    form.FGridCommon.CellText = grid->Cells(col, row);
    QString value = typed;
    bool valid = true;
    grid->OnCellValidate(grid, col, row, value, valid);
    grid->SetCells(col, row, value);
    return valid;
  }
  static TBoringLogDataLists Collected(TSoilEditForm& form) {
    TBoringLogData doc;
    form.CollectDocument(doc, false);
    return doc.DataLists;
  }
  // Every sheet marked as a grid command marks it (its rows to be read back), then collected:
  // each sheet gives its rows through its own rules. A forced collection reads back no grid
  // nobody edited.
  static TBoringLogDataLists CollectedThroughTheRows(TSoilEditForm& form) {
    for (void (TSoilEditForm::*mark)(bool) :
         {&TSoilEditForm::SetBasicInfoModified, &TSoilEditForm::SetDateDrillingInfoModified,
          &TSoilEditForm::SetDateWaterInfoModified, &TSoilEditForm::SetRockSoilModified,
          &TSoilEditForm::SetFaultModified, &TSoilEditForm::SetFormationRockModified,
          &TSoilEditForm::SetFormationEraModified, &TSoilEditForm::SetSPTModified,
          &TSoilEditForm::SetPermeabilityModified, &TSoilEditForm::SetLoadingModified,
          &TSoilEditForm::SetPSWaveModified, &TSoilEditForm::SetOtherTestModified,
          &TSoilEditForm::SetSamplingModified, &TSoilEditForm::SetCoreMassModified,
          &TSoilEditForm::SetDrillingDataModified, &TSoilEditForm::SetMaxCoreRQDModified,
          &TSoilEditForm::SetCoreAquisitionRateModified, &TSoilEditForm::SetPoreProtectionModified,
          &TSoilEditForm::SetProtectionModified, &TSoilEditForm::SetMeasurementModified,
          &TSoilEditForm::SetRemarkModified, &TSoilEditForm::SetFreeModified})
      (form.*mark)(true);
    form.SetLugeonModified(true, false);
    form.SetLugeonModified(true, true);
    for (int part = 0; part < 3; ++part) form.SetGroundwaterModified(true, part);
    return Collected(form);
  }

  // What the window's own save makes of the document it holds, read back: every sheet rebuilt
  // from its grid by its own rules.
  static TBoringLogData SavedAndReread(TSoilEditForm& form, const QString& path) {
    TBoringLogData reread;
    EXPECT_TRUE(form.SaveDocumentAs(path));
    EXPECT_TRUE(ReadBedFile(path, reread, false));
    return reread;
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  TZrMessageRecorder Messages{ZrMsgNo};
};
