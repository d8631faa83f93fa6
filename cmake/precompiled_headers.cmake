# Precompiled headers shared across targets: the test framework's headers, and Qt's widget
# headers, cost more to parse than most of the tests that include them, so the test programs read
# them from one copy compiled once instead of once per source file or per program.
#
# GCC uses a copy only in a compilation with the macros it was made with. So each copy is made by
# a holder target that links what its users link, every user compiles with -pthread (it defines
# _REENTRANT, and GStreamer hands it to some targets anyway), and a target that compiles against
# Qt without its widgets gets no copy. -Winvalid-pch with -Werror stops the build if one drifts.
#
# The libraries get no copy: GCC 12 does not treat code inlined from a precompiled copy of the
# standard headers as system code, so its false -Warray-bounds on std::string concatenation
# becomes an error in code that compiles cleanly without the copy.
include_guard(GLOBAL)

set(ZERUV_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h>)
set(ZERUV_QT_HEADERS
  <QAccessible> <QApplication> <QBoxLayout> <QImage> <QLabel> <QPainter> <QPainterPath> <QPointer> <QPushButton>
  <QStyle> <QWidget>)

# A target that compiles nothing but the headers, with the flags that linking LINK gives.
function(zeruv_add_precompiled_headers name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;HEADERS")
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "// Compiles the precompiled headers of ${name}.\n")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${arg_LINK} zeruv_warnings)
  target_compile_options(${name} PRIVATE -pthread)
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

# Which of Qt's flags reach the target through what it links, the libraries it links and their
# public dependencies (a static library's private ones are listed as $<LINK_ONLY:...>, which is
# no target, and so end the walk): "widgets", "other" for Qt without its widgets, or "".
function(zeruv_qt_usage target result)
  get_target_property(pending ${target} LINK_LIBRARIES)
  set(seen "")
  set(usage "")
  while(pending)
    list(POP_FRONT pending library)
    if(library STREQUAL "Qt6::Widgets")
      set(${result} widgets PARENT_SCOPE)
      return()
    elseif(library MATCHES "^Qt6::")
      set(usage other)
    elseif(TARGET ${library} AND NOT library IN_LIST seen)
      list(APPEND seen ${library})
      get_target_property(interface ${library} INTERFACE_LINK_LIBRARIES)
      if(interface)
        list(APPEND pending ${interface})
      endif()
    endif()
  endwhile()
  set(${result} "${usage}" PARENT_SCOPE)
endfunction()

# Gives every program of the directory and those below it that has no precompiled headers yet the
# copy of PLAIN, or of QT when it compiles against Qt's widgets.
function(zeruv_share_precompiled_headers directory plain qt)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(NOT type STREQUAL "EXECUTABLE" OR own OR reused)
      continue()
    endif()
    zeruv_qt_usage(${target} usage)
    if(usage STREQUAL "widgets")
      target_precompile_headers(${target} REUSE_FROM ${qt})
    elseif(usage STREQUAL "")
      target_precompile_headers(${target} REUSE_FROM ${plain})
    else()
      continue()
    endif()
    target_compile_options(${target} PRIVATE -pthread)
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    zeruv_share_precompiled_headers(${subdirectory} ${plain} ${qt})
  endforeach()
endfunction()
