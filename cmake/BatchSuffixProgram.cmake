# SPDX-License-Identifier: MIT
# add_batch_suffix_program(<target> <entry source> <description block file>
#                          [SYSTEM_CODE_PAGE])
# The Windows program, or a test build of it with another entry or block:
# the entry linked with the Windows program, and the resources of app/
# (manifest, icon) with the given window description block.
# SYSTEM_CODE_PAGE leaves the manifest's request for UTF-8 out, so the build
# keeps the system's ANSI code page as Windows 7 to 10 1809 run the program.
function(add_batch_suffix_program target entry block)
  cmake_parse_arguments(PARSE_ARGV 3 arg "SYSTEM_CODE_PAGE" "" "")
  set(app_dir "${PROJECT_SOURCE_DIR}/app")
  set(manifest "${app_dir}/BatchSuffix.manifest")
  if(arg_SYSTEM_CODE_PAGE)
    file(READ "${manifest}" content)
    string(REGEX REPLACE "[ ]*<activeCodePage[^\n]*\n" "" without "${content}")
    if(without STREQUAL content)
      message(FATAL_ERROR "BatchSuffix.manifest asks for no code page that ${target} could leave out")
    endif()
    set(manifest "${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest")
    file(CONFIGURE OUTPUT "${manifest}" CONTENT "${without}" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${app_dir}/BatchSuffix.manifest")
  endif()
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
  configure_file("${app_dir}/BatchSuffix.rc.in" "${rc}" @ONLY)
  set_property(SOURCE "${rc}" APPEND PROPERTY OBJECT_DEPENDS
    "${block}" "${app_dir}/BatchSuffix.ico" "${manifest}")
  add_executable(${target} WIN32 ${entry} "${rc}")
  target_link_libraries(${target} PRIVATE win32_program)
  if(BATCH_SUFFIX_TESTS)
    add_import_check(${target})
  endif()
endfunction()
