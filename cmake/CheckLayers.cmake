# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# cmake -DROOT=<source folder> "-DRULES=text=;rename=text;tool=rename,text;..."
#       "-DPORTABLE=text;rename" -P CheckLayers.cmake
#
# What the compiler cannot see of the folders' rules. The build already
# refuses an include from a folder that a target does not link; this reads
# every header and source below the folders of RULES' top folders (text/,
# platform/, ...), whatever its target, and lists:
# - a file that belongs to no folder of RULES (a header left in shell/ or
#   platform/ itself, which no target builds or checks);
# - an include that climbs out of its folder ("../"), which the compiler
#   finds beside the file whatever the target links;
# - an include, spelt "..." or <...>, of a project folder that its own
#   folder may not use: RULES gives each folder the folders it may include
#   besides its own (so an adapter never includes another adapter, and what
#   is below never learns of what is above);
# - below a PORTABLE folder, any header but the C++ standard library's: one
#   platform header there would tie the core to one system.
set(standard_headers
  algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv
  chrono cinttypes climits clocale cmath codecvt compare complex concepts condition_variable
  coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar
  cwctype deque exception execution expected filesystem format forward_list fstream functional
  future initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale
  map memory memory_resource mutex new numbers numeric optional ostream queue random ranges ratio
  regex scoped_allocator semaphore set shared_mutex source_location span spanstream sstream stack
  stacktrace stdexcept stop_token streambuf string string_view syncstream system_error thread
  tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant
  vector version)

set(folders "")
set(top_folders "")
foreach(entry IN LISTS RULES)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 folder)
  list(LENGTH pair parts)
  set(uses "")
  if(parts GREATER 1)
    list(GET pair 1 uses)
    string(REPLACE "," ";" uses "${uses}")
  endif()
  list(APPEND folders "${folder}")
  set("uses_of_${folder}" "${uses}")
  string(REGEX REPLACE "/.*" "" top "${folder}")
  list(APPEND top_folders "${top}")
endforeach()
list(REMOVE_DUPLICATES top_folders)

# The deepest folder of RULES that holds `path`, or "" for none.
function(owning_folder path out)
  set(best "")
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" best_length)
    if(path MATCHES "^${folder}/" AND length GREATER best_length)
      set(best "${folder}")
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(found "")
foreach(top IN LISTS top_folders)
  file(GLOB_RECURSE sources LIST_DIRECTORIES false
       "${ROOT}/${top}/*.h" "${ROOT}/${top}/*.hpp" "${ROOT}/${top}/*.c" "${ROOT}/${top}/*.cpp")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name "${ROOT}" "${source}")
    owning_folder("${name}" folder)
    if(NOT folder)
      string(APPEND found "\n  ${name}: belongs to no folder with a target of its own")
      continue()
    endif()
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      set(header "${CMAKE_MATCH_1}")
      if(header MATCHES "(^|/)\\.\\.(/|$)")
        string(APPEND found "\n  ${name}: ${line} (climbs out of ${folder}/)")
        continue()
      endif()
      string(REGEX REPLACE "/.*" "" header_top "${header}")
      if(header MATCHES "/" AND header_top IN_LIST top_folders)
        owning_folder("${header}" included)
        if(NOT included)
          string(APPEND found "\n  ${name}: ${line} (a file of no folder with a target)")
        elseif(NOT included STREQUAL folder AND NOT included IN_LIST uses_of_${folder})
          string(APPEND found "\n  ${name}: ${line} (${folder}/ may not include from ${included}/)")
        endif()
        continue()
      endif()
      if(header IN_LIST standard_headers OR NOT folder IN_LIST PORTABLE)
        continue()
      endif()
      # A bare name in quotes is a header beside the file, in its own folder.
      get_filename_component(here "${source}" DIRECTORY)
      if(line MATCHES "\"" AND NOT header MATCHES "/" AND EXISTS "${here}/${header}")
        continue()
      endif()
      string(APPEND found "\n  ${name}: ${line} (a portable folder includes no platform header)")
    endforeach()
  endforeach()
endforeach()

if(found)
  message(FATAL_ERROR "Includes that break the folders' rules:${found}")
endif()
message(STATUS "Every file belongs to a folder, includes only from its own folder and those it "
               "may use, and the portable ones (${PORTABLE}) include no platform header.")
