# zr_add_gtest(<name> [GUI | APP] [PREFIX <text>] [PLATFORM <qpa>] SOURCES <files...> LIBS <targets...>)
# GUI: the test main creates a QApplication (offscreen) instead of a QCoreApplication.
# APP: it creates the programs' application object TZrApplication (offscreen).
# PREFIX: put before every test name in CTest (for one test source built against two variants).
# PLATFORM: the Qt platform CTest runs it on, "offscreen" unless told (the offscreen platform
# with options, such as a configfile of screens).
# One GoogleTest executable; every test in it is run headless through CTest.
find_package(GTest REQUIRED)
include(GoogleTest)

# The executables holding the suite's longest tests (a minute or more under the sanitizers):
# on a build without CTest's record of earlier runs their tests are given a high cost, so that
# CTest starts them first and they do not begin last and keep the run waiting for them alone.
# Once the record exists it orders them by what they took: a cost set on a test would stand in
# for the record's and be averaged into it, which then no longer tells a test's time.
set(ZR_TESTS_LONG test_drawing_hatchdraw test_quicklogdraw test_viewer_columns test_viewer_log
  test_coreshelf_document test_coreshelf_window test_platform)

function(zr_add_gtest name)
  cmake_parse_arguments(ARG "GUI;APP" "PREFIX;PLATFORM" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_PLATFORM)
    set(ARG_PLATFORM offscreen)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_APP)
    set(support zrtestsupport_app)
  elseif(ARG_GUI)
    set(support zrtestsupport_gui)
  else()
    set(support zrtestsupport)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${support} GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests ZR_TEST_TARGET ON)
  # A case of a parameterised or typed test keeps GoogleTest's own name (its index, or the name
  # its name generator gave): CTest's name for it holds no parameter's value or type's name, so
  # no space ("(anonymous namespace)::…"), which CTest's record of each test's cost cannot hold.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_TYPES
    NO_PRETTY_VALUES
    TEST_PREFIX "${ARG_PREFIX}"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=${ARG_PLATFORM};ZR_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data;ZR_BIN_DIR=${CMAKE_BINARY_DIR}/bin;ZR_SXF_CHECKER=${CMAKE_SOURCE_DIR}/../shared/tools/sxfcheck.py"
  )
  if(name IN_LIST ZR_TESTS_LONG)
    # Read by CTest after the list of the executable's tests (`<name>_TESTS`) is made.
    set(first_run ${CMAKE_CURRENT_BINARY_DIR}/${name}_first_run_cost.cmake)
    file(WRITE ${first_run}
      "if(NOT EXISTS \"${CMAKE_BINARY_DIR}/Testing/Temporary/CTestCostData.txt\" AND ${name}_TESTS)\n"
      "  set_tests_properties(\${${name}_TESTS} PROPERTIES COST 1000)\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${first_run})
  endif()
endfunction()

# zr_compile_faster_all(): for a build from nothing, called once at the end of the top CMakeLists.
# With ZR_UNITY, every target of the programs and libraries (not those under tests/, fuzz/, bench/)
# compiles its sources in batches of eight (a unity build): most of a source's time goes into
# the Qt and project headers it reads, which a batch reads once. ZR_TESTS_UNITY does the same
# for the targets under tests/ (a test source added beside another that defines a helper of the
# same name in its anonymous namespace goes into the list below). The sources of
# ZR_UNITY_ALONE define helpers under the same names as a neighbour's, need flags of their own
# (drawing/ZrPdfTextMap.cpp) or give a class a member of an anonymous-namespace type, which gcc
# warns of in an included file (platform/Varendelayevaluation.cpp); they compile on their own.
# With ZR_PCH, every target but the tests precompiles cmake/ZrPrecompiled.h where it has enough
# units to compile (sources, or batches and the sources on their own): three with clang, six
# with gcc, whose precompiled header costs about as much as four units save. The test executables
# share a header of their own instead (ZR_TESTS_PCH, below).
set(ZR_UNITY_ALONE
  drawing/ZrPdfTextMap.cpp
  platform/Varendelayevaluation.cpp
  foundation/text/Zrmodifyavailablecharunicode.cpp
  foundation/json/Zrjson.cpp
  foundation/text/Varennumutil.cpp
  foundation/grid/Sheeteditactions.cpp
  model/Companydata.cpp
  model/Machinedata.cpp
  model/Engineerdata.cpp
  model/Rockcodeconv.cpp
  model/Boringcombolist.cpp
  exchange/Bediowritetests.cpp
  exchange/Bediowritefile.cpp
  exchange/Borxmlio.cpp
  exchange/Bdffile.cpp
  exchange/Bedioreadinfogroups.cpp
  drawing/Borhachif.cpp
  drawing/ZrDrawGDI.cpp
  coreshelf/window/Coreimagemanagermain_organize.cpp
  coreshelf/window/Coreimagemanagermain_connect.cpp
  coreshelf/window/CoreBoxInfoDlg.cpp
  management/delivery/SelIndexVerDlg.cpp
  management/delivery/Calscorepicfolder.cpp
  management/app/Bedmanagermain_drilling.cpp
  management/app/Bedmanagermain_company.cpp
  management/app/Bedmanagermain_machine.cpp
  management/app/Bedmanagermain.cpp
  management/app/Bedmanagermain_io.cpp
  logpage/layout/Labotestcolumnsetting.cpp
  logpage/layout/Logviewertextresource.cpp
  logpage/columns/Drawgroundwater.cpp
  logpage/columns/Drawlugeongraph.cpp
  logpage/columns/Drawlogcolumn.cpp
  logpage/columns/Drawintervalcolumns.cpp
  logpage/columns/Layertextcells.cpp
  logpage/page/Drawdensitylegend.cpp
  logpage/page/Drawjudgementlegends.cpp
  logpage/page/Drawsamplinglegend.cpp
  logpage/page/Drawwallprotectionlegend.cpp
  logpage/page/Drawoldcolumnheader.cpp
  logpage/page/Drawslidecolumnheader.cpp
  logpage/page/Basicdrawsptgraph.cpp
  logpage/page/Drawviewersptgraph.cpp
  logpage/page/Drawlog.cpp
  logpage/page/Drawcolumnheader.cpp
  logpage/page/Draw2015columnheader.cpp
  reportbridge/Sitereportdatepart.cpp
  suite/master/TableEditFrm.cpp
  suite/master/UserDefineListDlg.cpp
  suite/master/AgencyDlg.cpp
  editor/layer/RockSoilCodeSelectorSettingDlg.cpp
  editor/spt_tools/Sptstrikinglogprintdlg.cpp
  editor/sheets/Soileditfrm_groundwatersheet.cpp
  editor/sheets/Soileditfrm_sptsheet.cpp
  editor/sheets/Soileditfrm_drillingdatasheet.cpp
  editor/sheets/Soileditfrm_coreaquisitionratesheet.cpp
  editor/sheets/Soileditfrm_rocksoil_class.cpp
  editor/sheets/Soileditfrm_rocksoil_undo.cpp
  sharedesk/Shareddatamanmain.cpp
  takeoff/core/Accumulatetestsamplingtree.cpp
  takeoff/core/Loadaccumulatedata.cpp
  takeoff/reports/Accumulateboringsumsheet.cpp
  takeoff/dialogs/Particlesizetestsplitdlg.cpp
  takeoff/mainwindow/Bedaccumulatemain_sitetest.cpp
  takeoff/mainwindow/Bedaccumulatemain_sampling.cpp
  quicklog/draw/Drawslog2.cpp
  quicklog/draw/Drawslog2_column.cpp
  quicklog/draw/Drawslog2_gauge.cpp
  quicklog/draw/Drawslog2_tests.cpp
  quicklog/draw/Drawslog2_classification.cpp
  quicklog/draw/Drawslog2_results.cpp
  quicklog/app/Slogpanelchecks.cpp
  wellgauge/chart/Drawgwsimplelog_graph.cpp
  hatchsmith/Hachselector.cpp
  hatchsmith/Hacheditwin.cpp
  hatchsmith/Hacheditormain.cpp
  photowarp/Imagetransdata.cpp
  # Test sources that define a helper (in an anonymous namespace) under a name another source of
  # the same executable defines or uses: in one batch the definitions would clash or, worse, an
  # overload of one source's would quietly be chosen by the other's calls.
  tests/corephoto/CoreimagereaderDataTest.cpp
  tests/coreshelf/document/CoreimagefileTest.cpp
  tests/coreshelf/window/CoreboxdialogsTest.cpp
  tests/coreshelf/window/CoreimagemanagerconnectTest.cpp
  tests/coreshelf/window/CoreimagemanagerfileTest.cpp
  tests/coreshelf/window/CoreimagemanagerinfoTest.cpp
  tests/coreshelf/window/CoreimagemanagerorganizeTest.cpp
  tests/coreshelf/window/CoreimagemanagersortingTest.cpp
  tests/coreshelf/window/CoreimagemanconnectimagebuilderTest.cpp
  tests/drawing/HachColumnTest.cpp
  tests/drawing/HachNameAnalysisTest.cpp
  tests/drawing/HachRealColumnTest.cpp
  tests/drawing/ZrDrawDxfFileTest.cpp
  tests/drawing/ZrDrawDxfTest.cpp
  tests/drawing/ZrDrawGDITest.cpp
  tests/drawing/ZrDrawOutputTest.cpp
  tests/drawing/ZrDrawPrinterTest.cpp
  tests/drawing/ZrDxfTestSupport.cpp
  tests/drawing/ZrPdfGlyphsTestSupport.cpp
  tests/drawing/ZrTextLineTest.cpp
  tests/drawing/ZrTextPlacementTest.cpp
  tests/editor/form/SoileditForcedCollectTest.cpp
  tests/editor/form/SoileditTypedBottomTest.cpp
  tests/editor/form/SoileditroundtripTest.cpp
  tests/editor/form/SoileditsaveTest.cpp
  tests/editor/sheets/BasicinfoentryTest.cpp
  tests/editor/sheets/DrillingdatasheetTest.cpp
  tests/editor/sheets/RecordrangesheetsTest.cpp
  tests/editor/sheets/SitetestsheetsTest.cpp
  tests/editor/sheets/SoileditbasicinfoTest.cpp
  tests/editor/spt_tools/SptstrikingchartTest.cpp
  tests/exchange/BedCoreFilesTest.cpp
  tests/exchange/BedCoreTestHelpers.cpp
  tests/exchange/BedNewPositionTest.cpp
  tests/exchange/BedRoundTripFixturesTest.cpp
  tests/exchange/BedSectionTestSupport.cpp
  tests/exchange/BedTestHelpers.cpp
  tests/exchange/BedioframeTest.cpp
  tests/hatchsmith/HachEditWinTest.cpp
  tests/hatchsmith/HachEditorMainTest.cpp
  tests/logpage/columns/ColumnLinesPageTest.cpp
  tests/logpage/columns/ColumnTextInkTest.cpp
  tests/logpage/columns/DrawcorecolumnsTest.cpp
  tests/logpage/columns/DrawdrillinginfocolumnTest.cpp
  tests/logpage/columns/DrawdrillingwaterpageTest.cpp
  tests/logpage/columns/DrawgraphblocksTest.cpp
  tests/logpage/columns/DrawgraphtestspageTest.cpp
  tests/logpage/columns/DrawintervalcolumnsTest.cpp
  tests/logpage/columns/DrawjointtextcolumnsTest.cpp
  tests/logpage/columns/DrawlabotestcolumnTest.cpp
  tests/logpage/columns/DrawlogcolumnTest.cpp
  tests/logpage/columns/DrawlogpageTest.cpp
  tests/logpage/columns/DrawsamplingcolumnTest.cpp
  tests/logpage/columns/DrawsitetestsTest.cpp
  tests/logpage/columns/DrawsptTest.cpp
  tests/logpage/columns/DrawwaterlevelcolumnsTest.cpp
  tests/logpage/columns/NeighbourTextsPageTest.cpp
  tests/logpage/columns/PageTextInkTest.cpp
  tests/logpage/columns/PlacedTextsPageTest.cpp
  tests/logpage/columns/PlacedtextsTest.cpp
  tests/logpage/dialogs/ReplaceAndPriorityDialogTest.cpp
  tests/logpage/dialogs/WaterLevelColorDialogsTest.cpp
  tests/logpage/layout/AddoncolumnsTest.cpp
  tests/logpage/layout/ColumnsettingTest.cpp
  tests/logpage/layout/LogviewersettingdataTest.cpp
  tests/logpage/layout/SamplingLaboTestSettingTest.cpp
  tests/logpage/page/Draw2015columnheaderTest.cpp
  tests/logpage/page/DrawoldcolumnheaderTest.cpp
  tests/logpage/page/DrawremaininglegendsTest.cpp
  tests/logpage/page/DrawslidecolumnheaderTest.cpp
  tests/logpage/page/TitleblockTest.cpp
  tests/management/app/BedmanagertableupdateTest.cpp
  tests/management/delivery/CalsFrm2Test.cpp
  tests/management/delivery/EditCoreImageInfoFrmTest.cpp
  tests/management/map/MapViewFrmTest.cpp
  tests/model/MasterlistRefusalTest.cpp
  tests/model/RockformnameTest.cpp
  tests/projectfiles/BmdTestHelpers.cpp
  tests/quicklog/app/SborlogeditormainPanelsTest.cpp
  tests/quicklog/app/SetwidthandtextsizedlgTest.cpp
  tests/quicklog/app/SlogsettingdialogsTest.cpp
  tests/quicklog/draw/Drawslog2AddonsTest.cpp
  tests/quicklog/draw/Drawslog2ClassificationTest.cpp
  tests/quicklog/draw/Drawslog2GaugeTest.cpp
  tests/quicklog/draw/Drawslog2ResultsTest.cpp
  tests/quicklog/draw/Drawslog2TestsTest.cpp
  tests/reportbridge/ReportbridgeLibraryTest.cpp
  tests/reportbridge/SitereportimportTest.cpp
  tests/reportbridge/SitereportreadbodyTest.cpp
  tests/reportbridge/SitereportreadfileTest.cpp
  tests/reportbridge/SitereportreadsectionsTest.cpp
  tests/reportbridge/SitesubboringTest.cpp
  tests/suite/master/TableEditFrmTest.cpp
  tests/suite/settings/SoileditsheetsettingdlgTest.cpp
  tests/sxf/ZrDrawSxfSaveTest.cpp
  tests/takeoff/core/AccumulateboringtreeTest.cpp
  tests/takeoff/core/AccumulatetestsamplingtreeTest.cpp
  tests/takeoff/core/LoadaccumulatedataTest.cpp
  tests/takeoff/core/SrdtoaccifTest.cpp
  tests/takeoff/core/TakeoffSamplesTest.cpp
  tests/takeoff/core/TakeoffTreesTest.cpp
  tests/takeoff/dialogs/ParticlesizetestsplitdlgTest.cpp
  tests/takeoff/drawing/AccumulatepreviewTest.cpp
  tests/takeoff/reports/AccumulateboringsumsheetTest.cpp
  tests/takeoff/reports/AccumulatelabotestsumsheetTest.cpp
  tests/takeoff/reports/AccumulatesheetcommandTest.cpp
  tests/takeoff/reports/AccumulatesumsheetTest.cpp
  tests/viewer/app/LogviewercoreimageTest.cpp
  tests/viewer/app/PreviewProgramTest.cpp
  tests/viewer/app/ViewerSettingWinTest.cpp
  tests/warpcore/WarpcoreExportTest.cpp
  tests/warpcore/WarpcoreKernelTest.cpp
  tests/wellgauge/chart/DrawgwsimplelogSampleTest.cpp
)

function(zr_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    zr_collect_targets(${sub} found)
    list(APPEND targets ${found})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(zr_compile_faster_all)
  zr_collect_targets(${CMAKE_SOURCE_DIR} targets)
  list(TRANSFORM ZR_UNITY_ALONE PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE alone)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(pch_units 3)
  else()
    set(pch_units 6)
  endif()
  set(batched)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|cc|cxx)$")
    if(NOT sources)
      continue()
    endif()
    get_target_property(is_test ${target} ZR_TEST_TARGET)
    get_target_property(dir ${target} SOURCE_DIR)
    list(LENGTH sources units)
    if(is_test OR dir MATCHES "^${CMAKE_SOURCE_DIR}/tests(/|$)")
      set(unity ${ZR_TESTS_UNITY})
    elseif(dir MATCHES "^${CMAKE_SOURCE_DIR}/(fuzz|bench)(/|$)")
      set(unity OFF)
    else()
      set(unity ${ZR_UNITY})
    endif()
    if(unity)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
      list(APPEND batched ${target})
      set(single 0)
      foreach(source IN LISTS sources)
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${dir})
        if(path IN_LIST alone)
          math(EXPR single "${single} + 1")
        endif()
      endforeach()
      math(EXPR units "${single} + (${units} - ${single} + 7) / 8")
    endif()
    if(is_test)
      continue()
    endif()
    if(ZR_PCH AND units GREATER_EQUAL pch_units)
      target_precompile_headers(${target} PRIVATE
        "$<$<COMPILE_LANGUAGE:CXX>:${CMAKE_SOURCE_DIR}/cmake/ZrPrecompiled.h>")
    endif()
  endforeach()
  if(batched)
    set_source_files_properties(${alone} TARGET_DIRECTORY ${batched} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  if(ZR_TESTS_PCH AND ZR_BUILD_TESTS)
    zr_share_test_pch("${targets}")
  endif()
endfunction()

# With ZR_TESTS_PCH, every test executable without compile options of its own reads
# cmake/ZrTestPrecompiled.h precompiled once, by one of two executables built for nothing else
# with the tests' flags: one with QtCore for the core tests, one with Qt's GUI modules for the
# tests that link the GUI test main. A test source spends about half its compile time in the
# Qt and GoogleTest headers; a precompiled header may differ from its user only in macros it
# never reads, hence one header per flavour and no QtTest in it.
function(zr_share_test_pch targets)
  foreach(flavour core gui)
    set(donor zrtestpch_${flavour})
    add_executable(${donor} ${CMAKE_SOURCE_DIR}/cmake/ZrTestPrecompiled.cpp)
    set_target_properties(${donor} PROPERTIES ZR_TEST_TARGET ON AUTOMOC OFF
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/pch)
    target_include_directories(${donor} PRIVATE ${CMAKE_SOURCE_DIR}/cmake)
    target_link_libraries(${donor} PRIVATE Qt6::Core GTest::gtest GTest::gmock)
    if(flavour STREQUAL "gui")
      target_link_libraries(${donor} PRIVATE Qt6::Gui Qt6::Widgets)
    endif()
    target_precompile_headers(${donor} PRIVATE
      "$<$<COMPILE_LANGUAGE:CXX>:${CMAKE_SOURCE_DIR}/cmake/ZrTestPrecompiled.h>")
  endforeach()
  # A test with options of its own beyond the suite's compiles without the shared header.
  get_target_property(donor_options zrtestpch_core COMPILE_OPTIONS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(is_test ${target} ZR_TEST_TARGET)
    if(NOT type STREQUAL "EXECUTABLE" OR NOT is_test)
      continue()
    endif()
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(NOT options STREQUAL donor_options)
      continue()
    endif()
    get_target_property(libs ${target} LINK_LIBRARIES)
    if("zrtestsupport_gui" IN_LIST libs OR "zrtestsupport_app" IN_LIST libs)
      target_precompile_headers(${target} REUSE_FROM zrtestpch_gui)
    else()
      target_precompile_headers(${target} REUSE_FROM zrtestpch_core)
    endif()
    # Most tests have nothing for moc, and loading the header would cost more than the file.
    get_target_property(bin ${target} BINARY_DIR)
    set_source_files_properties(${bin}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
endfunction()
