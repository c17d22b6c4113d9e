// Every pass of the main window over all its sheets reaches each of the 24 sheets: set-up,
// loading, collecting (plain and forced), the modified question, the clearing and the close,
// each shown on the sheet's own store.

#include "Soileditfrm.h"

#include "Basicboringlogappsetting.h"
#include "Soileditfrm_basicinfo.h"
#include "Soileditfrm_coreaquisitionratesheet.h"
#include "Soileditfrm_coremasssheet.h"
#include "Soileditfrm_datedrillinginfosheet.h"
#include "Soileditfrm_datewaterinfosheet.h"
#include "Soileditfrm_drillingdatasheet.h"
#include "Soileditfrm_faultsheet.h"
#include "Soileditfrm_formationerasheet.h"
#include "Soileditfrm_formationrocksheet.h"
#include "Soileditfrm_freesheet.h"
#include "Soileditfrm_groundwatersheet.h"
#include "Soileditfrm_loadingsheet.h"
#include "Soileditfrm_lugeonsheet.h"
#include "Soileditfrm_maxcorerqdsheet.h"
#include "Soileditfrm_measurementsheet.h"
#include "Soileditfrm_othertestsheet.h"
#include "Soileditfrm_permeabilitysheet.h"
#include "Soileditfrm_poreprotectionsheet.h"
#include "Soileditfrm_protectionsheet.h"
#include "Soileditfrm_pswavesheet.h"
#include "Soileditfrm_remarksheet.h"
#include "Soileditfrm_rocksoilsheet.h"
#include "Soileditfrm_sampleingsheet.h"
#include "Soileditfrm_sptsheet.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One sheet as the test sees it: its store, found without the window, and the flags of the
// grids it has beside its main one.
struct TSheetProbe {
  // Goes into SCOPED_TRACE in each loop, so a failure inside a loop over the sheets tells which
  // one it concerns.
  const char* Name;
  // A function and not a reference: the table below then holds nothing but function addresses, and
  // no sheet holder is called before a test asks for a store.
  TBasicTabStoreData& (*Store)();
  // Plain function pointers; the lambdas in the table convert to them because they capture
  // nothing.
  bool (*OtherGridsMarked)();
  void (*MarkOtherGrids)();
  bool MarkedByForce;  // whether a forced collection marks it
};

// Stands in for a sheet with nothing beside its main grid, so the loops can call both pointers
// without testing for null.
bool NoOtherGrids() { return false; }
void MarkNoOtherGrids() {}

// Turns a holder function into a probe of the one signature the table needs. The holder is a
// template argument, so each sheet gets its own plain function, and the result is a reference to
// the store's common base.
template <auto Holder>
TBasicTabStoreData& HeldStore() {
  return Holder().Store;
}

TBasicTabStoreData& BasicInfoProbeStore() { return BasicInfoStore(); }
// Current() is dereferenced without a check, so this may be called only while the layer sheet's
// objects exist. In the tests that holds because the fixture's window is open throughout.
TBasicTabStoreData& RockSoilProbeStore() { return TRockSoilSheetObjects::Current()->RockSoilData; }

// The tests walk this table and nothing else. A sheet without a row here is passed over without
// any failure, so a new sheet needs its row.
const TSheetProbe kSheets[] = {
    {"basic information", BasicInfoProbeStore, NoOtherGrids, MarkNoOtherGrids, true},
    {"daily drilling progress", HeldStore<DateDrillingInfoSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"daily water level", HeldStore<DateWaterInfoSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"layers", RockSoilProbeStore, NoOtherGrids, MarkNoOtherGrids, true},
    {"faults", HeldStore<FaultSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"formations", HeldStore<FormationRockSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"geological ages", HeldStore<FormationEraSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"SPT", HeldStore<soil_edit_form_spt_sheet::SPTSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"permeability", HeldStore<PermeabilitySheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"borehole loading", HeldStore<LoadingSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"PS logging", HeldStore<PSWaveSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"Lugeon", HeldStore<LugeonSheetHolder>, [] { return LugeonSheetHolder().Store.DetailChanged; },
     [] { LugeonSheetHolder().Store.DetailChanged = true; }, true},
    // Its forced marking names none of its grids and leaves it as it is.
    {"groundwater logging", HeldStore<GroundwaterSheetHolder>,
     [] {
       // The two extra flags are read from the holder's own store, since the probe's Store gives
       // only the common base.
       const TGroundwaterSheetData& store = GroundwaterSheetHolder().Store;
       // Either flag counts, so a clearing that lowers just one of the two still shows as marked.
       return store.DetailChanged || store.ResultChanged;
     },
     [] { GroundwaterSheetHolder().Store.DetailChanged = GroundwaterSheetHolder().Store.ResultChanged = true; }, false},
    {"other in-situ tests", HeldStore<OtherTestSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"sampling", HeldStore<soil_edit_form_sampleing_sheet::SamplingSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"core mass", HeldStore<CoreMassSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"drilling data", HeldStore<DrillingDataSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"core recovery", HeldStore<CoreAquisitionRateSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"maximum core length and RQD", HeldStore<MaxCoreRQDSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"hole diameter and wall protection", HeldStore<PoreProtectionSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"protection pipes", HeldStore<ProtectionSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"measuring equipment", HeldStore<MeasurementSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"remarks", HeldStore<RemarkSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
    {"free texts", HeldStore<FreeSheetHolder>, NoOtherGrids, MarkNoOtherGrids, true},
};

// Every flag of the sheet raised without telling anyone, as an edit leaves it.
void MarkQuietly(const TSheetProbe& sheet) {
  TBasicTabStoreData& store = sheet.Store();
  // The flags are assigned directly and the listener is not called. A pass that is to notice the
  // change has to look at the store itself.
  store.Modified = store.GridChanged = true;
  sheet.MarkOtherGrids();
}

// False only when the modified flag, the main grid's flag and those of the other grids are all
// down.
bool AnyFlag(const TSheetProbe& sheet) {
  const TBasicTabStoreData& store = sheet.Store();
  return store.Modified || store.GridChanged || sheet.OtherGridsMarked();
}

class SoilEditSheetWalksTest : public ::testing::Test {
 protected:
  // The order matters: the program folder points into the temporary home before the settings and
  // the window are created, and the sheets are set up before a document is loaded into them.
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    Form = std::make_unique<TSoilEditForm>();
    // The core recovery sheet collects only while it stands as a sheet of its own.
    Form->FSetting.tabs.core_aquisition_rate_indipended = true;
    // Runs after the flag above is set, as it takes the tab settings it is to apply as its
    // argument.
    Form->ApplyTabVisibility(Form->FSetting.tabs);
    Form->ApplyLogType();
    Form->LoadDocumentToSheets(TBoringLogData());
    // Gives each test a start with no change pending, whatever setting up and loading have left
    // behind.
    Form->ClearModified();
  }
  // The window goes first, while the settings and the program folder it was created with are still
  // in place.
  void TearDown() override {
    Form.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  // Answers No to a message box, so that no test stops to wait for a user.
  TZrMessageRecorder Messages{ZrMsgNo};
  std::unique_ptr<TSoilEditForm> Form;
};

TEST_F(SoilEditSheetWalksTest, SettingUpAndLoadingResetEverySheet) {
  for (const TSheetProbe& sheet : kSheets) {
    MarkQuietly(sheet);
    // SetUp has already attached the listeners. Without taking them off here, the check below
    // would pass even for a sheet that ApplyLogType skips.
    sheet.Store().ChangeListener = nullptr;
  }
  Form->ApplyLogType();
  for (const TSheetProbe& sheet : kSheets) {
    SCOPED_TRACE(sheet.Name);
    EXPECT_FALSE(sheet.Store().Modified);
    EXPECT_EQ(sheet.Store().ChangeListener, &Form->FModifyMessenger);
  }

  // ApplyLogType has just lowered the flags, so they are raised again; otherwise loading would
  // have nothing to reset.
  for (const TSheetProbe& sheet : kSheets) MarkQuietly(sheet);
  Form->LoadDocumentToSheets(TBoringLogData());
  for (const TSheetProbe& sheet : kSheets) {
    SCOPED_TRACE(sheet.Name);
    EXPECT_FALSE(sheet.Store().Modified);
  }
}

TEST_F(SoilEditSheetWalksTest, EachSheetsFlagAloneMakesTheDocumentModified) {
  // Nothing marked: neither the question nor a plain collection finds a change.
  EXPECT_FALSE(Form->IsDocumentModified());
  TBoringLogData untouched;
  Form->CollectDocument(untouched, false);
  EXPECT_FALSE(Form->FModified);

  for (const TSheetProbe& sheet : kSheets) {
    SCOPED_TRACE(sheet.Name);
    // Lowers the flag of the sheet before, so that the answer can come from this sheet alone.
    Form->ClearModified();
    sheet.Store().Modified = true;
    EXPECT_TRUE(Form->IsDocumentModified());

    // The collection gets the same fresh start as the question, so its result does not depend on
    // what the question left.
    Form->ClearModified();
    sheet.Store().Modified = true;
    TBoringLogData collected;
    Form->CollectDocument(collected, false);
    EXPECT_TRUE(Form->FModified);
  }
  Form->ClearModified();
}

TEST_F(SoilEditSheetWalksTest, ClearingLowersAndForcingRaisesEverySheetsFlags) {
  for (const TSheetProbe& sheet : kSheets) MarkQuietly(sheet);
  Form->ClearModified();
  for (const TSheetProbe& sheet : kSheets) {
    SCOPED_TRACE(sheet.Name);
    EXPECT_FALSE(AnyFlag(sheet));
  }
  EXPECT_FALSE(Form->IsDocumentModified());

  TBoringLogData collected;
  // The flags were all down just before, so one that is up now was raised by the forced
  // collection.
  Form->CollectDocument(collected, true);
  for (const TSheetProbe& sheet : kSheets) {
    SCOPED_TRACE(sheet.Name);
    // Compared for equality, so both directions are tested: groundwater logging has to stay
    // unmarked just as the others have to be marked.
    EXPECT_EQ(sheet.Store().Modified, sheet.MarkedByForce);
  }
  EXPECT_TRUE(Form->FModified);
  Form->ClearModified();
}

TEST_F(SoilEditSheetWalksTest, ClosingTheWindowDetachesEveryStore) {
  for (const TSheetProbe& sheet : kSheets) {
    SCOPED_TRACE(sheet.Name);
    // Makes sure the null expected at the end is a change and not the state the stores had from
    // the start.
    ASSERT_EQ(sheet.Store().ChangeListener, &Form->FModifyMessenger);
  }
  // A second window shares the stores, the layer sheet's objects of the first among them.
  auto second = std::make_unique<TSoilEditForm>();
  // Setting up the second window moves the listener of each store from the first window to the
  // second.
  second->ApplyLogType();
  for (const TSheetProbe& sheet : kSheets) {
    SCOPED_TRACE(sheet.Name);
    ASSERT_EQ(sheet.Store().ChangeListener, &second->FModifyMessenger);
  }
  // Closing has to take the listeners off, or the stores would keep a pointer into a destroyed
  // window. The first window is still open but does not get them back.
  second.reset();
  for (const TSheetProbe& sheet : kSheets) {
    SCOPED_TRACE(sheet.Name);
    EXPECT_EQ(sheet.Store().ChangeListener, nullptr);
  }
}

}  // namespace
