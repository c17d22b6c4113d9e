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
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests ZR_TEST_TARGET ON)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    TEST_PREFIX "${ARG_PREFIX}"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;ZR_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data;ZR_BIN_DIR=${CMAKE_BINARY_DIR}/bin;ZR_SXF_CHECKER=${CMAKE_SOURCE_DIR}/../shared/tools/sxfcheck.py"
  )
endfunction()

# zr_precompile_all(): with ZR_PCH, every C++ target of the tree but the tests precompiles
# cmake/ZrPrecompiled.h (a test source costs its code, not its headers: there the precompiled
# header only adds its own build). Called once, at the end of the top CMakeLists.
function(zr_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    zr_collect_targets(${sub} found)
    list(APPEND targets ${found})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(zr_precompile_all)
  zr_collect_targets(${CMAKE_SOURCE_DIR} targets)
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
    if(is_test)
      continue()
    endif()
    target_precompile_headers(${target} PRIVATE
      "$<$<COMPILE_LANGUAGE:CXX>:${CMAKE_SOURCE_DIR}/cmake/ZrPrecompiled.h>")
  endforeach()
endfunction()
