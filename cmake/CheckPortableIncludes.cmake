# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# cmake -DROOT=<source folder> "-DFOLDERS=text;rename;shell" "-DAPART=shell:rename" -P CheckPortableIncludes.cmake
# Fails when a file below a portable folder includes anything but the C++
# standard library and the portable folders' own headers: one platform
# header there would tie the core to one system. Each "a:b" of APART says
# that nothing below a/ includes from b/, so that a lower layer never
# learns of a higher one. Lists every such include.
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

set(found "")
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "<([^>]+)>" AND CMAKE_MATCH_1 IN_LIST standard_headers)
        continue()
      endif()
      file(RELATIVE_PATH name "${ROOT}" "${source}")
      if(line MATCHES "\"([^/\"]+)/[^\"]*\"" AND CMAKE_MATCH_1 IN_LIST FOLDERS)
        if("${folder}:${CMAKE_MATCH_1}" IN_LIST APART)
          string(APPEND found "\n  ${name}: ${line} (${folder}/ includes nothing from ${CMAKE_MATCH_1}/)")
        endif()
        continue()
      endif()
      string(APPEND found "\n  ${name}: ${line}")
    endforeach()
  endforeach()
endforeach()

if(found)
  message(FATAL_ERROR "Portable code includes what it must not:${found}")
endif()
message(STATUS "Portable folders (${FOLDERS}) include only the standard library and each other, "
               "and not across ${APART}.")
