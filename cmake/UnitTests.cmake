# SPDX-License-Identifier: MIT
# GoogleTest and the helpers that add test programs.
#
# Native builds use the system's GoogleTest. The Windows build compiles
# Debian's googletest sources with the cross compiler, and every test program
# then runs under Wine (see Wine.cmake).
include(GoogleTest)

if(CMAKE_CROSSCOMPILING AND WIN32)
  set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to cross-compile")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  # It defines the GTest:: targets itself.
  add_subdirectory(${GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  include(Wine)
else()
  find_package(GTest REQUIRED)
endif()

# add_program_test(<name> <target> [ARGS...]): runs a program of this build
# as a test; in a Windows build, under the run's one Wine server.
function(add_program_test name target)
  add_test(NAME ${name} COMMAND ${target} ${ARGN})
  if(CMAKE_CROSSCOMPILING AND WIN32)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine_server)
  endif()
endfunction()

# add_unit_test(<name> [OWN_MAIN] SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>])
# Builds one GoogleTest program. Natively each of its tests is a CTest test
# of its own. Under Wine, where starting a process costs far more than most
# tests, the program is one CTest test that runs all its cases in one
# process; its output still names each case and its result.
# OWN_MAIN: the sources bring their own main() (one that sets up a GUI, say).
function(add_unit_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OWN_MAIN" "" "SOURCES;LIBS;LABELS")
  add_executable(${name} ${arg_SOURCES})
  if(arg_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gmock GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gmock GTest::gtest_main)
  endif()
  if(CMAKE_CROSSCOMPILING AND WIN32)
    add_program_test(${name} ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}")
  else()
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 120
      PROPERTIES LABELS "${arg_LABELS}")
  endif()
endfunction()
