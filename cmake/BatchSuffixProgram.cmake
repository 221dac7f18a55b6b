# SPDX-License-Identifier: MIT
# add_batch_suffix_program(<target> <entry source> <description block file>)
# The Windows program, or a test build of it with another entry or block:
# the entry linked with the Windows program, and the resources of app/
# (manifest, icon) with the given window description block.
function(add_batch_suffix_program target entry block)
  set(app_dir "${PROJECT_SOURCE_DIR}/app")
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
  configure_file("${app_dir}/BatchSuffix.rc.in" "${rc}" @ONLY)
  set_property(SOURCE "${rc}" APPEND PROPERTY OBJECT_DEPENDS
    "${block}" "${app_dir}/BatchSuffix.ico" "${app_dir}/BatchSuffix.manifest")
  add_executable(${target} WIN32 ${entry} "${rc}")
  target_link_libraries(${target} PRIVATE win32_program)
  if(BATCH_SUFFIX_TESTS)
    add_import_check(${target})
  endif()
endfunction()
