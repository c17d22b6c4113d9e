# The libraries on the path of reading an exchange file are compiled with a profile of that
# reading (GCC's profile-guided optimisation): the branches, the inlining and the order of the
# code follow how real files are read, which makes reading a file about a sixth faster, most of
# it for files read one after another among other work, when the reader's code is no longer in
# the processor's caches.
#
# How: a second build of the same sources in <build>/reader-profile builds only these libraries,
# instrumented, and a small program that reads every exchange file under tests/data with them.
# Running it writes the profile (one .gcda file per object, named by the object's path below its
# build folder); then this build compiles the libraries with that profile. Code the reading never
# runs is compiled as without a profile. A change to a source makes both builds compile it again
# and the program read the files again before this build compiles the libraries again with
# the new profile.
#
#   ZR_READER_PGO            on by default for optimised GCC builds without the sanitizers
#   ZR_READER_PGO_GENERATE   set only in the instrumented build

option(ZR_READER_PGO "Compile the exchange-file reading libraries with a profile of reading the test fixtures (GCC)" ON)
option(ZR_READER_PGO_GENERATE "Instrument the reading libraries and build the program that profiles them (internal)" OFF)
mark_as_advanced(ZR_READER_PGO_GENERATE)

set(ZR_READER_PROFILE_BUILD ${CMAKE_BINARY_DIR}/reader-profile)
set(ZR_READER_PROFILE_STAMP ${ZR_READER_PROFILE_BUILD}/profile.stamp)
set(ZR_READER_LINK_OPTIONS)
set(zr_reader_profile_use OFF)

if(ZR_READER_PGO_GENERATE)
  if(NOT ZR_READER_PROFILE_DIR)
    message(FATAL_ERROR "ZR_READER_PGO_GENERATE needs ZR_READER_PROFILE_DIR")
  endif()
  list(APPEND ZR_READER_OPTIMIZATION -fprofile-generate=${ZR_READER_PROFILE_DIR}
       -fprofile-prefix-path=${CMAKE_BINARY_DIR} -fprofile-update=prefer-atomic)
  set(ZR_READER_LINK_OPTIONS -fprofile-generate=${ZR_READER_PROFILE_DIR})
elseif(ZR_READER_PGO AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT ZR_SANITIZE
       AND CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release)$")
  set(zr_reader_profile_use ON)
  set(ZR_READER_PROFILE_DIR ${ZR_READER_PROFILE_BUILD}/gcda)
  # Unrolling and peeling every loop, as the profile switches on, would grow the code the
  # reading never runs (the JSON scanner read 8 % slower for it); the hot loops gain nothing from
  # it that the profile does not give them anyway.
  list(APPEND ZR_READER_OPTIMIZATION -fprofile-use=${ZR_READER_PROFILE_DIR}
       -fprofile-prefix-path=${CMAKE_BINARY_DIR} -fprofile-partial-training -fno-unroll-loops -fno-peel-loops)

  include(ExternalProject)
  # Everything that decides how the sources are batched and compiled is handed on, so that
  # both builds make the same objects from the same sources.
  ExternalProject_Add(zr_reader_profile_build
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${ZR_READER_PROFILE_BUILD}
    CMAKE_GENERATOR ${CMAKE_GENERATOR}
    CMAKE_ARGS
      -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
      -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}
      -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
      -DCMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER}
      -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
      -DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}
      -DZR_UNITY=${ZR_UNITY}
      -DZR_PCH=${ZR_PCH}
      -DZR_LLD=${ZR_LLD}
      -DZR_BUILD_TESTS=OFF
      -DZR_BUILD_BENCH=OFF
      -DZR_READER_PGO=OFF
      -DZR_READER_PGO_GENERATE=ON
      -DZR_READER_PROFILE_DIR=${ZR_READER_PROFILE_DIR}
    # Programs that the build itself runs (the reference-file tools) use the instrumented
    # libraries too: what they count goes to a folder of its own, never into the profile, and
    # goes before each build (counts of objects that changed would not merge).
    BUILD_COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZR_READER_PROFILE_BUILD}/tool-counts
    COMMAND ${CMAKE_COMMAND} -E env GCOV_PREFIX=${ZR_READER_PROFILE_BUILD}/tool-counts GCOV_PREFIX_STRIP=64
            ${CMAKE_COMMAND} --build <BINARY_DIR> --target zr_reader_training
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${ZR_READER_PROFILE_BUILD}/bin/zr_reader_training
    # (built for the profile alone, which the objects of the reading libraries ask for)
    EXCLUDE_FROM_ALL ON)
  # The program is linked again whenever one of the libraries changed. The old profile goes
  # first: counts of objects that changed must not be merged into it. The reading runs with a
  # home and registry of its own, so that nothing of the user's settings is read or written.
  add_custom_command(OUTPUT ${ZR_READER_PROFILE_STAMP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZR_READER_PROFILE_DIR}
    COMMAND ${ZR_READER_PROFILE_BUILD}/bin/zr_reader_training ${CMAKE_SOURCE_DIR}/tests/data
    COMMAND ${CMAKE_COMMAND} -E touch ${ZR_READER_PROFILE_STAMP}
    DEPENDS zr_reader_profile_build ${ZR_READER_PROFILE_BUILD}/bin/zr_reader_training
    COMMENT "Profiling the reading of the exchange files under tests/data"
    VERBATIM)
  # (the stamp's rule is written into the build files only for a target of this folder that
  # names it; the objects that depend on it lie in other folders)
  add_custom_target(zr_reader_profile DEPENDS ${ZR_READER_PROFILE_STAMP})
endif()

# A library on the reading path: -O3, and the profile where there is one. The compiler cache
# is not used for it then: whether a cached object was compiled with the current profile is
# not something the cache can tell from the command line.
function(zr_reader_library target)
  target_compile_options(${target} PRIVATE ${ZR_READER_OPTIMIZATION})
  if(ZR_READER_LINK_OPTIONS)
    target_link_options(${target} PRIVATE ${ZR_READER_LINK_OPTIONS})
  endif()
  if(zr_reader_profile_use)
    set_property(GLOBAL APPEND PROPERTY ZR_READER_TARGETS ${target})
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "" C_COMPILER_LAUNCHER "")
  endif()
endfunction()

# Called once every library has its sources. With the profile, each object of the reading
# libraries waits for it and is compiled again when it is made anew; the objects of other
# targets do not wait. The unity batches are named only when the build files are written, so
# every name a batch of a target can have is given the dependency. In the instrumented build,
# the profiling program.
function(zr_reader_profile_finish)
  if(zr_reader_profile_use)
    get_property(targets GLOBAL PROPERTY ZR_READER_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(sources ${target} SOURCES)
      get_target_property(srcdir ${target} SOURCE_DIR)
      get_target_property(bindir ${target} BINARY_DIR)
      set(paths)
      foreach(source IN LISTS sources)
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${srcdir})
        list(APPEND paths ${path})
      endforeach()
      list(LENGTH sources count)
      math(EXPR last "${count} / 8")
      set(batches)
      foreach(i RANGE 0 ${last})
        list(APPEND batches ${bindir}/CMakeFiles/${target}.dir/Unity/unity_${i}_cxx.cxx)
      endforeach()
      set_source_files_properties(${paths} ${batches} TARGET_DIRECTORY ${target}
                                  PROPERTIES OBJECT_DEPENDS ${ZR_READER_PROFILE_STAMP})
    endforeach()
  endif()
  if(ZR_READER_PGO_GENERATE)
    add_executable(zr_reader_training ${CMAKE_SOURCE_DIR}/cmake/ZrReaderTraining.cpp)
    target_link_libraries(zr_reader_training PRIVATE exchange Qt6::Core)
    # (the tests' temporary home, a header alone)
    target_include_directories(zr_reader_training PRIVATE ${CMAKE_SOURCE_DIR}/tests/platform)
    target_link_options(zr_reader_training PRIVATE ${ZR_READER_LINK_OPTIONS})
  endif()
endfunction()
