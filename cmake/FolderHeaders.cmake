# SPDX-License-Identifier: MIT
# folder_headers(<target> [FOLDER <dir>]): <target> gives the headers of its
# own folder (the one whose CMakeLists.txt calls this, or <dir>), named from
# the project's root ("rename/UndoRecord.h"), to itself and to the targets
# that link it, and nothing more: the include path of each target holds only the folders that
# it links, so an include from a folder it does not link fails to compile,
# however it is spelt from the root. Each folder is seen through a link of
# its own under the build folder, so a folder's link never shows the folders
# beside it.
function(folder_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "")
  set(source "${CMAKE_CURRENT_SOURCE_DIR}")
  if(arg_FOLDER)
    set(source "${arg_FOLDER}")
  endif()
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${source}")
  string(REPLACE "/" "_" key "${folder}")
  set(root "${PROJECT_BINARY_DIR}/folder-headers/${key}")
  if(NOT IS_SYMLINK "${root}/${folder}")
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${source}" "${root}/${folder}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
