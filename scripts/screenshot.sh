#!/bin/bash
# Screenshots of a window that a test shows on the screen: the whole Xvfb screen
# (import -window root) as <name>-xvfb.png, beside whatever pictures the test writes itself
# into ZR_SCREENSHOT_DIR.
#   scripts/screenshot.sh <name> [build folder] [output folder]
# Names:
#   hatch-selector  the hatch reference selector over the standard set's rock entries
#   hatch-edit      the hatch edit window on an entry with two patterns, one of filled circles
#   column-dialog   the column and width dialog with unticked rows and a too-wide total
#   stratview-corephoto  the viewer's main window with the core photograph column shown
#   first-select-dialog   the editor's start-up choice with three recent files
#   close-query-dialog    the editor's question on closing with unsaved work
#   disappearance-dialog  the editor's data-loss warning with two emptied data kinds
#   save-data-loss  the data-loss warning a save raises after a sample's SPT sheet was cleared
#   tab-select-dialog     the editor's choice of sheet tabs after a log type change
#   spt-export-dialog  the editor's SPT export dialog with its default options
#   spt-print-dialog   the editor's blow-penetration curve print dialog over 25 tests
#   spt-curve-page     the curve print's third page of the long sample (spt-curve-page.png
#                      rendered by pdftoppm), beside the screen
#   sheet-setting   the editor's display-settings dialog over the soil SPT log style's tabs
#   version-dialog  the editor's guideline edition and log style dialog on its first edition
#   check-window    the editor's check result window with errors and warnings
#   sheet-popup-menu  the editor's sheet popup menu in row mode over the fault sheet
#   replace-dialog  the editor's bulk replace dialog with both texts filled in
#   stratedit-daily-sheets  the editor's "日々の情報" page with a sample's daily drilling and water level
#   stratedit-fault-sheet   the editor's "断層・破砕帯" page with the class drop-down open
#   stratedit-layer-sheet   the editor's "層情報" page with its panels and the soil-name side list
#   stratedit-layer-fill    the editor's "層情報" page filled from a sample's layers, articles and codes
#   stratedit-layer-editing the "層情報" page while editing: grey defaults, the marked side list, an open drop-down
#   stratedit-basic-info    the editor's "基本情報" page with the 4.00 sample, then a new MAFF 2.00 page
#   stratedit-basic-info-restored  that page after a refused angle was put back, the focus in it
#   select-date-dialog      the calendar "日付の選択" on March 2020 at the pointer
#   import-date-dialog      "インポートする日の選択" with three days, the first and third ticked
#   stratedit-sampling-sheet        the editor's "試料採取・室内試験" page with the VER4 sample's tests
#   stratedit-pipe-equipment-sheet  its "保孔管・機器設置" page with the pipe kind drop-down open
#   stratedit-drilling-data the editor's "削孔・送水情報" page of a sample with both pressures in kPa
#   stratedit-max-core-rqd  the editor's "最大コア長・RQD" page with the core recovery grid beside it
#   stratedit-remark-free   the editor's "備考・フリー" page: a remark beside a sample's free lines
#   stratedit-formation-era the editor's "地層岩体・時代" page with a KiK-net sample's formations and ages
#   stratedit-permeability-sheet  the editor's "原位置試験" / "現場透水試験" page in cm/sec
#   stratedit-ps-wave-sheet       its "PS検層" page with a KiK-net sample's P and S velocities
#   stratedit-other-test-sheet    its "その他原位置試験" page with typed tests and results
#   stratedit-loading-sheet       its "孔内載荷試験" page with generated tests in exponent form
#   stratedit-lugeon-sheet        its "ルジオン試験" page with a sample's tests, the second one selected
#   sitetest-import-dialogs       the in-situ test import's choice dialog with three sheets moved right,
#                                 then its same-depth question with "すべて同じ処理を行う" ticked
#   stratedit-groundwater-sheet   its "地下水検層" page with generated tests, the second one selected with
#                                 its timed columns
#   soil-name-table the layer sheet's reference grid with the soil-name table and two user columns
#   master-agency-list    the ordering-agency list with three agencies, codes in eight digits
#   master-agency-picker  the agency code picker one level down the test table
#   master-company-list   the company list on its second company
#   master-engineer-list  the engineer list with qualifications ticked
#   master-machine-list   the equipment list on its engine tab
#   layer-density-texts     the layer sheet's guide-text dialog on its relative-density tab
#   layer-column-setup      the layer sheet's column setup for the soil SPT log style
#   layer-colour-choices    the user colour-tone grid filled with the standard tones
#   layer-rock-soil-choices the user rock and soil names of codes 920 to 939
#   ext-table-rock-class  the extra judgement table editor holding the rock-class sample
#   table-edit-weathering the basic table editor on "風化", a built-in table, then the user table
#   master-user-rock-forms       the user rock and lithofacies code list with three entries
#   master-user-rock-form-entry  its entry dialog changing the second entry
#   master-soil-code-builder     the soil code builder on a sandy soil code with both qualifiers
#   master-soil-code-register    its registration confirmation with the qualifiers left out
#   layer-rock-code-chooser      the code chooser with a lithofacies and a metamorphic rock line
#   layer-rock-form-codes        the rock-form code entry after a reanalysis by a user entry
#   spt-detail-per-blow    the SPT detail dialog in per-blow mode with three tests, a remark
#   spt-detail-blow-count  the SPT detail dialog in blow-count mode, the same tests as pairs
#   setup-shared-folder-dialog  Sharedesk's shared-folder setup dialog with a folder set
#   move-data-dialog      Sharedesk's move dialog with personal and shared agencies
#   sharedesk-main        Sharedesk's main window with a shared folder set, its commands enabled
#   photowarp-standard-dialogs  Photowarp's open dialog and a message box with a standard button
#   corepic-edition-dialog  Siteboard's choice of the digital photo standard's edition
#   index-edition-dialog    Siteboard's choice of the civil-design delivery guideline's edition
#   connected-page  a connected core-photo page of a delivery's PIC folder, with depth scales
#   coordinate-conversion  Siteboard's coordinate conversion window: ten sample borings' positions
#                          filled and converted to X/Y of system VI
#   cals-dialog     Siteboard's "CALS設定" with ten borings and their files, then the shooting
#                   information editor over two of them
#   siteboard-coordinate-conversion  the same window opened from Siteboard's main window with the
#                          ten sample borings of the open project filled and converted
#   siteboard-pages        Siteboard's basic information, position and local coordinates pages
#                          of the ten sample borings
#   siteboard-boring-pages Siteboard's drilling, company and machine pages of the ten sample
#                          borings, equipment filled in
#   takeoff-summary  the take-off's summary window "集計" over the four sample logs, on its boring
#                    quantity page (and its other two pages as -tests.png and -labo.png)
#   takeoff-boring-detail  the take-off's detailed quantity table of one boring, on Br5
#   takeoff-labo-detail    the take-off's laboratory-test table of one boring, on its third boring
#   takeoff-setting-dialog the take-off's item settings "積算項目の設定" on its ground-class tab
#   takeoff-boring-list    the take-off's boring list "ボーリング管理" over the four sample logs, one file gone
#   takeoff-labotest-dialog  the take-off's "室内試験略号と並べの設定" over four tests, the second current
#   takeoff-particle-split   the take-off's "粒度試験振り分け" over three particle-size tests
#   stratsum-labotest-sheet  Stratsum's main window on No.1's "室内試験" page after a split (and its
#                            "サンプリング" page as stratsum-sampling-sheet.png)
#   stratsum-labotest-summary  the summary's laboratory page of that take-off, split columns shown
#   stratsum-holes   Stratsum's main window on BH-1 with its hole panels, the SPT sheet
#                    (-spt.png) and the site-test sheet (-sitetest.png), then with two further
#                    holes added and filled (stratsum-holes-three.png, the Xvfb screen)
#   takeoff-preview  the take-off's calculation drawing preview on Br5 at 100 % (and its
#                    laboratory-test page as takeoff-preview-labo.png)
#   stratsum-br5     Stratsum's main window on Br5: basic data and the layer sheet
#   wellgauge-additional-levels  Wellgauge's added water levels on the second of two tabs, three
#                          rows, one date typed in the era form
#   quicklog-panels  Quicklog's flag and water-level panels in use, then its elevation,
#                    result-order and water-level dialogs (-elevation-dialog.png and so on)
#   quicklog-column-panels  Quicklog's column, gauge, classification and test-result panels
#                    expanded in turn (quicklog-panel-*.png) and the rock-class colour dialog
set -euo pipefail
name=${1:?usage: scripts/screenshot.sh <name> [build folder] [output folder]}
build=${2:-build}
out=${3:-$build/screenshots}
case "$name" in
  hatch-selector) test_bin=test_hatchsmith; filter=HachSelector.StandardRockEntriesAreOfferedOnTheScreen ;;
  hatch-edit) test_bin=test_hatchsmith; filter=HachEditWin.EntryWithTwoPatternsIsShownOnTheScreen ;;
  column-dialog) test_bin=test_viewercolumndialogs; filter=ColumnSettingDialog.TooWideTotalWithUntickedRowsIsShownOnTheScreen ;;
  stratview-corephoto) test_bin=test_viewermain; filter=ViewerCoreImages.CorePhotoColumnIsShownOnTheScreen
    wait_for=stratview-corephoto.png ;;
  first-select-dialog) test_bin=test_editor_form; filter=ShellDialogShots.FirstSelectDialogIsShownOnTheScreen ;;
  close-query-dialog) test_bin=test_editor_form; filter=ShellDialogShots.CloseQueryDialogIsShownOnTheScreen ;;
  disappearance-dialog) test_bin=test_editor_form; filter=ShellDialogShots.DisappearanceDialogIsShownOnTheScreen ;;
  save-data-loss) test_bin=test_editor_form; filter=SoilEditSaveTest.DataLossOfASaveIsShownOnTheScreen
    wait_for=save-data-loss.png ;;
  tab-select-dialog) test_bin=test_editor_form; filter=ShellDialogShots.TabSelectDialogIsShownOnTheScreen ;;
  spt-export-dialog) test_bin=test_editor_spt_tools; filter=SptExportDialog.DialogIsShownOnTheScreen ;;
  spt-print-dialog) test_bin=test_editor_spt_tools; filter=SptStrikingPrintDialog.DialogIsShownOnTheScreen ;;
  spt-curve-page) test_bin=test_editor_spt_tools; filter=SptStrikingPdf.PrintsTheLongSampleOnSixA4PagesSplitAtItsLayers ;;
  sheet-setting) test_bin=test_editor_settings; filter=SheetSettingDialog.DialogIsShownOnTheScreen ;;
  version-dialog) test_bin=test_editor_master; filter=SelectVersionAgencyDialog.EditionZeroIsShownOnTheScreen ;;
  sheet-popup-menu) test_bin=test_editor_form; filter=SheetCommonTest.RowModePopupMenuIsShownOnTheScreen ;;
  replace-dialog) test_bin=test_editor_form; filter=SheetCommonTest.ReplaceDialogIsShownOnTheScreen ;;
  stratedit-daily-sheets) test_bin=test_editor_sheets; filter=RecordSheetTest.DailyInformationPageIsShownOnTheScreen ;;
  stratedit-fault-sheet) test_bin=test_editor_sheets; filter=RecordSheetTest.FaultPageWithItsClassListOpenIsShownOnTheScreen ;;
  stratedit-layer-fill) test_bin=test_editor_rocksoilfill; filter=RockSoilSheetTest.LayerSheetFilledFromASampleIsShownOnTheScreen ;;
  stratedit-layer-editing) test_bin=test_editor_rocksoilediting; filter=RockSoilEditingTest.LayerSheetEditingIsShownOnTheScreen ;;
  stratedit-layer-sheet) test_bin=test_editor_rocksoilsheet
    filter=RockSoilFormTest.LayerTabWithTheSoilNameListIsShownOnTheScreen ;;
  stratedit-basic-info) test_bin=test_editor_sheets; filter=BasicInfoPageTest.BasicInfoPageIsShownOnTheScreen ;;
  stratedit-basic-info-restored) test_bin=test_editor_sheets; filter=BasicInfoEntryTest.ARefusedBoxIsShownRestored ;;
  select-date-dialog) test_bin=test_editor_common; filter=SelectDateDialogTest.DoubleClickOnADayPicksIt ;;
  import-date-dialog) test_bin=test_editor_common; filter=SelImportDateDialogTest.TickedDaysAreKeptInTheirOrder ;;
  stratedit-sampling-sheet|stratedit-pipe-equipment-sheet) test_bin=test_editor_holesheets
    filter=HoleSheetTest.PipeAndEquipmentPageWithAKindListOpenIsShownOnTheScreen
    [ "$name" = stratedit-sampling-sheet ] && filter=HoleSheetTest.SamplingPageIsShownOnTheScreen ;;
  stratedit-drilling-data) test_bin=test_editor_sheets; filter=CoreRunSheetTest.DrillingDataPageInKiloPascalIsShownOnTheScreen ;;
  stratedit-max-core-rqd) test_bin=test_editor_sheets; filter=CoreRunSheetTest.MaxCoreRQDPageWithBothGridsIsShownOnTheScreen ;;
  stratedit-remark-free) test_bin=test_editor_sheets; filter=RangeSheetTest.RemarksAndFreePageIsShownOnTheScreen ;;
  stratedit-formation-era) test_bin=test_editor_formationsheets
    filter=FormationSheetTest.FormationsAndAgesPageIsShownOnTheScreen ;;
  stratedit-permeability-sheet|stratedit-ps-wave-sheet|stratedit-other-test-sheet) test_bin=test_editor_sheets
    page=${name#stratedit-}; page=${page%-sheet}
    filter=SiteTestPages/SiteTestPageShots.PageWithDataIsShownOnTheScreen/${page//-/} wait_for=$name.png ;;
  stratedit-loading-sheet|stratedit-lugeon-sheet) test_bin=test_editor_testsheets
    page=${name#stratedit-}; page=${page%-sheet}
    filter=LoadingLugeonPages/LoadingLugeonPageShots.PageWithDataIsShownOnTheScreen/$page wait_for=$name.png ;;
  sitetest-import-dialogs) test_bin=test_editor_sitetestimport
    filter=SiteTestImportTest.BothDialogsAreShownOnTheScreen wait_for=sitetest-import-dialog.png ;;
  stratedit-groundwater-sheet) test_bin=test_editor_groundwatersheet
    filter=GroundwaterSheetTest.PageWithASelectedTestIsShownOnTheScreen wait_for=$name.png ;;
  check-window) test_bin=test_editor_master; filter=CheckDialogTest.ErrorsAndWarningsAreShownOnTheScreen ;;
  soil-name-table) test_bin=test_editor_common; filter=SubSheetSelector.SoilNameTableIsShownOnTheScreen ;;
  master-agency-list) test_bin=test_editor_master_lists; filter=MasterDialogScreens.AgencyListIsShownOnTheScreen ;;
  master-agency-picker) test_bin=test_editor_master_lists; filter=MasterDialogScreens.AgencyCodePickerIsShownOnTheScreen ;;
  master-company-list) test_bin=test_editor_master_lists; filter=MasterDialogScreens.CompanyListIsShownOnTheScreen ;;
  master-engineer-list) test_bin=test_editor_master_lists; filter=MasterDialogScreens.EngineerListIsShownOnTheScreen ;;
  master-machine-list) test_bin=test_editor_master_lists; filter=MasterDialogScreens.MachineListIsShownOnTheScreen ;;
  layer-density-texts) test_bin=test_editor_layer_dialogs; filter=DensityTextDialog.DialogIsShownOnTheScreen ;;
  layer-column-setup) test_bin=test_editor_layer_dialogs; filter=SheetSetupDialog.DialogIsShownOnTheScreen ;;
  spt-detail-per-blow) test_bin=test_editor_spt_tools; filter=SptDetailDialog.PerBlowModeIsShownOnTheScreen ;;
  spt-detail-blow-count) test_bin=test_editor_spt_tools; filter=SptDetailDialog.BlowCountModeIsShownOnTheScreen ;;
  layer-colour-choices) test_bin=test_editor_layer_dialogs; filter=ChoiceListDialogs.ColourDialogIsShownOnTheScreen ;;
  layer-rock-soil-choices) test_bin=test_editor_layer_dialogs; filter=ChoiceListDialogs.RockSoilDialogIsShownOnTheScreen ;;
  ext-table-rock-class) test_bin=test_editor_master_tables; filter=TableEditorScreens.RockClassSampleIsShownOnTheScreen ;;
  table-edit-weathering) test_bin=test_editor_master_tables; filter=TableEditorScreens.WeatheringTabIsShownOnTheScreen ;;
  master-user-rock-forms) test_bin=test_editor_master_rockform; filter=UserRockFormList.ListAndEntryDialogsAreShownOnTheScreen ;;
  master-user-rock-form-entry) test_bin=test_editor_master_rockform; filter=UserRockFormList.ListAndEntryDialogsAreShownOnTheScreen ;;
  master-soil-code-builder|master-soil-code-register) test_bin=test_editor_master_rockform
    filter=SoilCodeBuilder.BuilderAndConfirmationAreShownOnTheScreen ;;
  layer-rock-code-chooser) test_bin=test_editor_layer_rockform; filter=RockCodeChooser.LinesAndTheChosenPosition ;;
  layer-rock-form-codes) test_bin=test_editor_layer_rockformfrm; filter=RockFormCodes.ASavedUserEntryServesTheNextReanalysis ;;
  setup-shared-folder-dialog) test_bin=test_sharedesk; filter=SetupSharedFolder.DialogIsShownOnTheScreen ;;
  move-data-dialog) test_bin=test_sharedesk; filter=MoveDataDialog.DialogIsShownOnTheScreen ;;
  sharedesk-main) test_bin=test_sharedesk_main; filter=SharedDataManagerMain.MainWindowIsShownOnTheScreen ;;
  photowarp-standard-dialogs) test_bin=test_photowarp_application
    filter=ImageTransApplication.StandardDialogsAreShownOnTheScreen ;;
  corepic-edition-dialog) test_bin=test_management_delivery; filter=EditionDialogs.CorePicDialogIsShownOnTheScreen ;;
  connected-page) test_bin=test_management_delivery
    filter=DeliveryFolder.FullDeliveryAt400ListsEveryFileUnderItsNumber ;;
  index-edition-dialog) test_bin=test_management_delivery; filter=EditionDialogs.IndexDialogIsShownOnTheScreen ;;
  coordinate-conversion) test_bin=test_management_map
    filter=ConvertCoodinateWindow.TenSampleBoringsFilledAndConvertedAreShownOnTheScreen ;;
  cals-dialog) test_bin=test_management_delivery
    filter=CalsForm.TenBoringsAndTheEditorWithTwoTabsAreShownOnTheScreen wait_for=cals-dialog.png ;;
  siteboard-coordinate-conversion) test_bin=test_management_app
    filter=BedManagerCoodinateTest.ConversionWindowIsFilledFromTheMainWindow ;;
  siteboard-pages) test_bin=test_management_app; filter=BedManagerCoodinateTest.SamplePagesAreShownOnTheScreen ;;
  siteboard-boring-pages) test_bin=test_management_app; filter=BedManagerMachineTest.BoringPagesAreShownOnTheScreen ;;
  takeoff-summary) test_bin=test_takeoff_reports; filter=AccumulateSumWindow.SummaryWindowIsShownOnTheScreen ;;
  takeoff-boring-detail) test_bin=test_takeoff_reports; filter=AccumulateBoringSumWindow.WindowOpensOnTheGivenBoring ;;
  takeoff-labo-detail) test_bin=test_takeoff_reports; filter=AccumulateLaboTestSum.WindowOpensOnTheThirdBoring ;;
  takeoff-setting-dialog) test_bin=test_takeoff_dialogs; filter=AccumulateSettingDialogTest.DialogIsShownOnTheScreen ;;
  takeoff-boring-list) test_bin=test_takeoff_dialogs; filter=BoringListFormTest.WindowIsShownOnTheScreen ;;
  takeoff-labotest-dialog) test_bin=test_takeoff_labotest_dialogs; filter=LaboTestSettingDialogTest.DialogIsShownOnTheScreen ;;
  takeoff-particle-split) test_bin=test_takeoff_labotest_dialogs; filter=ParticleSizeSplitDialogTest.DialogIsShownOnTheScreen ;;
  stratsum-labotest-sheet) test_bin=test_takeoff_mainwindow_labotest; filter=StratsumScreenTest.SheetsAreShownOnTheScreen ;;
  stratsum-labotest-summary) test_bin=test_takeoff_mainwindow_labotest
    filter=StratsumScreenTest.SummaryOfTheSplitIsShownOnTheScreen wait_for=stratsum-labotest-summary.png ;;
  stratsum-holes) test_bin=test_takeoff_mainwindow_holes; filter=StratsumHoleSheetsTest.HoleAndTestSheetsAreShownOnTheScreen ;;
  stratsum-br5) test_bin=test_takeoff_sheets; filter=StratsumSheetsTest.WindowOnBr5IsShownOnTheScreen ;;
  takeoff-preview) test_bin=test_takeoff_drawing
    filter=AccumulatePreviewWindow.PageAndLaboratoryPageAreShownOnTheScreen ;;
  wellgauge-additional-levels) test_bin=test_wellgauge_window
    filter=AdditionalDataSheet.DialogWithTwoTabsIsShownOnTheScreen ;;
  quicklog-panels) test_bin=test_quicklogmain; filter=QuicklogMain.PanelsAndDialogsAreShownOnTheScreen ;;
  quicklog-column-panels) test_bin=test_quicklogmain; filter=QuicklogMain.ColumnAndResultPanelsAreShownInTurn
    wait_for=quicklog-rock-class-colors.png ;;
  *) echo "no screenshot named '$name'" >&2; exit 2 ;;
esac
test_bin="$build/tests/$test_bin"
[ -x "$test_bin" ] || { echo "build $test_bin first" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
export QT_QPA_PLATFORM=xcb ZR_SCREENSHOT_DIR="$out" ZR_SCREENSHOT_HOLD_MS=${ZR_SCREENSHOT_HOLD_MS:-4000}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$0" --gtest_filter="$1" &
  pid=$!
  if [ -n "$3" ]; then
    # A slow start: wait for the picture the test writes once its window is up.
    rm -f "$ZR_SCREENSHOT_DIR/$3"
    for i in $(seq 1 120); do sleep 0.5; [ -f "$ZR_SCREENSHOT_DIR/$3" ] && break; done
    sleep 1
  else
    sleep 2.5
  fi
  import -window root "$ZR_SCREENSHOT_DIR/$2-xvfb.png"
  wait $pid
' "$test_bin" "$filter" "$name" "${wait_for:-}"
ls "$out"/"$name"*.png
