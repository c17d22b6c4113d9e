# zr_add_gtest(<name> [GUI | APP] [PREFIX <text>] SOURCES <files...> LIBS <targets...>)
# GUI: the test main creates a QApplication (offscreen) instead of a QCoreApplication.
# APP: it creates the programs' application object TZrApplication (offscreen).
# PREFIX: put before every test name in CTest (for one test source built against two variants).
# One GoogleTest executable; every test in it is run headless through CTest.
find_package(GTest REQUIRED)
include(GoogleTest)

function(zr_add_gtest name)
  cmake_parse_arguments(ARG "GUI;APP" "PREFIX" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_APP)
    set(support zrtestsupport_app)
  elseif(ARG_GUI)
    set(support zrtestsupport_gui)
  else()
    set(support zrtestsupport)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${support} GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    TEST_PREFIX "${ARG_PREFIX}"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;ZR_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data;ZR_BIN_DIR=${CMAKE_BINARY_DIR}/bin"
  )
endfunction()
