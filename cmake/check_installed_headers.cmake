# Compares the headers installed under PREFIX/INCLUDE_DIR with the list in EXPECTED and fails naming
# every header that is installed but not listed, or listed but not installed. With BUILD_DIR, first
# installs only the headers of that build into a fresh PREFIX. With UPDATE=ON, writes the installed
# list to EXPECTED instead, for a change of the public headers made on purpose.
#
#   cmake -D PREFIX=... -D INCLUDE_DIR=include/zeruv-profile-detail -D EXPECTED=cmake/installed-headers.txt
#         [-D BUILD_DIR=build/default] [-D UPDATE=ON] -P cmake/check_installed_headers.cmake
foreach(required PREFIX INCLUDE_DIR EXPECTED)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "check_installed_headers: ${required} is not set")
  endif()
endforeach()
get_filename_component(PREFIX ${PREFIX} ABSOLUTE)

if(BUILD_DIR)
  file(REMOVE_RECURSE ${PREFIX})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --component headers
    OUTPUT_QUIET RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "check_installed_headers: installing the headers of ${BUILD_DIR} failed")
  endif()
endif()

set(root ${PREFIX}/${INCLUDE_DIR})
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
list(SORT installed)

if(UPDATE)
  list(JOIN installed "\n" text)
  file(WRITE ${EXPECTED} "${text}\n")
  list(LENGTH installed count)
  message(STATUS "check_installed_headers: wrote ${count} headers to ${EXPECTED}")
  return()
endif()

file(STRINGS ${EXPECTED} expected)
set(extra ${installed})
list(REMOVE_ITEM extra ${expected})
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})

set(problems "")
foreach(header IN LISTS extra)
  string(APPEND problems "\n  installed but not listed: ${header}")
endforeach()
foreach(header IN LISTS missing)
  string(APPEND problems "\n  listed but not installed: ${header}")
endforeach()
if(problems)
  message(FATAL_ERROR "The installed headers differ from ${EXPECTED}:${problems}\n"
    "Make a header public on purpose: add it to that list (UPDATE=ON rewrites the list from the install).")
endif()
list(LENGTH installed count)
message(STATUS "check_installed_headers: the ${count} installed headers are the listed ones")
