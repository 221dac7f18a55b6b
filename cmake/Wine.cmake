# SPDX-License-Identifier: MIT
# Runs the Windows programs of this build under Wine, in a prefix of the
# build's own, with the Chinese locale so that the ANSI code page is 936.
set(BATCH_SUFFIX_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix" CACHE PATH "Wine prefix of this build")
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${CMAKE_SOURCE_DIR}/scripts/wine-run.sh;${BATCH_SUFFIX_WINEPREFIX}")

# One Wine server for the whole run, made persistent before the first test
# under Wine and stopped after the last. Left to itself, the server ends a
# few seconds after its last process, and each later start pays for a new
# server and its system processes.
add_test(NAME wine_server.start
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-server.sh start ${BATCH_SUFFIX_WINEPREFIX})
add_test(NAME wine_server.stop
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-server.sh stop ${BATCH_SUFFIX_WINEPREFIX})
set_tests_properties(wine_server.start PROPERTIES FIXTURES_SETUP wine_server)
set_tests_properties(wine_server.stop PROPERTIES FIXTURES_CLEANUP wine_server)

# add_wine_desktop_test(<name> SOURCES <files...> LIBS <targets...> STARTS <programs...>
#                       [LOCALES <locales...>] [SYSTEM_CODE_PAGE] [RUN_WITH <command...>])
# A GoogleTest program <name>_tests that starts the STARTS programs and
# drives them from outside, all in one virtual desktop of its own so that
# they see each other's windows. It finds each program's path in a macro
# named after it: batch-suffix is BATCH_SUFFIX_EXE. Such tests run one at a
# time: every desktop lies on the one X display, whose pointer a drag moves
# and whose keyboard focus a new window takes. Each of LOCALES runs the
# program once more, as <name>.<locale>, in that locale's ANSI code page.
# With SYSTEM_CODE_PAGE, BATCH_SUFFIX_EXE is the build that keeps the
# system's code page (batch-suffix-system-code-page), as Windows 7 to 10
# 1809 run the program, and the driver knows it by the macro
# BATCH_SUFFIX_SYSTEM_CODE_PAGE. RUN_WITH is a command that the test runs
# through, with the usual command as its last arguments.
function(add_wine_desktop_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SYSTEM_CODE_PAGE" "" "SOURCES;LIBS;STARTS;LOCALES;RUN_WITH")
  set(driver ${name}_tests)
  add_executable(${driver} ${arg_SOURCES})
  target_link_libraries(${driver} PRIVATE ${arg_LIBS} GTest::gtest_main)
  if(arg_SYSTEM_CODE_PAGE)
    list(TRANSFORM arg_STARTS REPLACE "^batch-suffix$" batch-suffix-system-code-page)
    target_compile_definitions(${driver} PRIVATE BATCH_SUFFIX_SYSTEM_CODE_PAGE)
  endif()
  foreach(program IN LISTS arg_STARTS)
    string(REGEX REPLACE "^batch-suffix-system-code-page$" batch-suffix macro "${program}")
    string(TOUPPER "${macro}_EXE" macro)
    string(REPLACE "-" "_" macro "${macro}")
    target_compile_definitions(${driver} PRIVATE ${macro}="$<TARGET_FILE:${program}>")
  endforeach()
  add_dependencies(${driver} ${arg_STARTS})
  foreach(locale "" ${arg_LOCALES})
    set(test ${name})
    if(locale)
      set(test ${name}.${locale})
    endif()
    add_test(NAME ${test}
      COMMAND ${arg_RUN_WITH} ${CMAKE_SOURCE_DIR}/scripts/wine-desktop-test.sh ${BATCH_SUFFIX_WINEPREFIX}
              $<TARGET_FILE:${driver}>)
    set_tests_properties(${test} PROPERTIES
      LABELS gui TIMEOUT 240 FIXTURES_REQUIRED wine_server RESOURCE_LOCK x_display)
    if(locale)
      set_tests_properties(${test} PROPERTIES ENVIRONMENT BATCH_WINE_LOCALE=${locale})
    endif()
  endforeach()
endfunction()

# add_import_check(<target>): the static .exe may import system DLLs only.
find_program(MINGW_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)
function(add_import_check target)
  add_test(NAME ${target}.imports_only_system_dlls
    COMMAND ${CMAKE_COMMAND}
      -DOBJDUMP=${MINGW_OBJDUMP} -DEXE=$<TARGET_FILE:${target}>
      -P ${CMAKE_SOURCE_DIR}/cmake/CheckImports.cmake)
endfunction()
