# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# cmake -DROOT=<source folder> "-DLAYERS=text=1;shell/window=2;..." "-DPORTABLE=text;shell" -P CheckLayers.cmake
#
# Holds the folders to their layers. A file belongs to the deepest folder of
# LAYERS that holds it; it may include its own folder's headers and those of
# lower layers, never a higher layer's or one beside its own, so that what
# is below never learns of what is above. Below a PORTABLE folder only the
# C++ standard library may be included besides: one platform header there
# would tie the core to one system. Lists every include that breaks a rule.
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
foreach(entry IN LISTS LAYERS)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 folder)
  list(GET pair 1 layer)
  list(APPEND folders "${folder}")
  set("layer_of_${folder}" "${layer}")
  string(REGEX REPLACE "/.*" "" top "${folder}")
  list(APPEND top_folders "${top}")
endforeach()

# The deepest folder of LAYERS that holds `path`, or "" for none.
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
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name "${ROOT}" "${source}")
    owning_folder("${name}" owner)
    if(NOT owner STREQUAL folder)
      continue()  # checked as part of its own, deeper folder
    endif()
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "<([^>]+)>" AND CMAKE_MATCH_1 IN_LIST standard_headers)
        continue()
      endif()
      if(line MATCHES "\"(([^/\"]+)/[^\"]*)\"" AND CMAKE_MATCH_2 IN_LIST top_folders)
        owning_folder("${CMAKE_MATCH_1}" included)
        if(included STREQUAL folder)
          continue()
        endif()
        if(included AND layer_of_${included} LESS layer_of_${folder})
          continue()
        endif()
        if(included)
          string(APPEND found "\n  ${name}: ${line} (layer ${layer_of_${folder}} ${folder}/ includes "
                              "from layer ${layer_of_${included}} ${included}/)")
          continue()
        endif()
      endif()
      if(folder IN_LIST PORTABLE)
        string(APPEND found "\n  ${name}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(found)
  message(FATAL_ERROR "Includes that break the layers:${found}")
endif()
message(STATUS "Every folder includes only from its own and lower layers; "
               "the portable ones (${PORTABLE}) include no platform header.")
