# The module as an installed CMake package: the libraries of each component with their exported
# targets, the public headers, and the package's configuration and version files.
#
#   find_package(ZeruvProfileDetail 0.1 CONFIG REQUIRED COMPONENTS Core Qt GStreamer SQLite)
#   target_link_libraries(host PRIVATE ZeruvProfileDetail::Core ZeruvProfileDetail::Qt)
#
# Each component is an interface target over the internal static libraries it is made of; those are
# exported too (a static library's link dependencies must be), under their own names, and a host
# links the components only. Headers are included as in the source tree ("host/url.h") from one
# folder of their own: the headers include one another by those paths.
include_guard(GLOBAL)
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZERUV_PACKAGE ZeruvProfileDetail)
set(ZERUV_PACKAGE_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/zeruv-profile-detail)
set(ZERUV_PACKAGE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/${ZERUV_PACKAGE})

# What each component is made of. A library missing here that an installed one links stops the
# configuration ("... requires target ... that is not in any export set").
set(ZERUV_PACKAGE_Core_LIBRARIES
  zeruv_streams zeruv_node zeruv_host zeruv_host_audio zeruv_host_image zeruv_host_storage zeruv_localization
  zeruv_style zeruv_theme zeruv_section_contract zeruv_profile_detail_model zeruv_profile_detail zeruv_audio
  zeruv_anthem zeruv_spotify zeruv_profile_info zeruv_bio_section zeruv_tagline_section zeruv_whisper_section
  zeruv_instagram_section zeruv_share_section zeruv_linear_row_layout zeruv_interests zeruv_experiences zeruv_host_kit)
set(ZERUV_PACKAGE_Qt_LIBRARIES
  zeruv_qt_views zeruv_photo_carousel_qt zeruv_qt_adapters zeruv_qt_share_adapters zeruv_qt_gamepad
  zeruv_qt_navigation zeruv_qt_reporting zeruv_profile_detail_qt zeruv_profile_info_qt zeruv_bio_section_qt
  zeruv_tagline_section_qt zeruv_whisper_section_qt zeruv_instagram_section_qt zeruv_share_section_qt zeruv_anthem_qt
  zeruv_spotify_qt zeruv_linear_row_layout_qt zeruv_interests_qt zeruv_experiences_qt zeruv_qt_presentation)
set(ZERUV_PACKAGE_GStreamer_LIBRARIES zeruv_gstreamer)
set(ZERUV_PACKAGE_SQLite_LIBRARIES zeruv_sqlite)
set(ZERUV_PACKAGE_COMPONENTS Core Qt GStreamer SQLite)

# The headers a host includes; with them is installed every header they include, and nothing else.
set(ZERUV_PACKAGE_PUBLIC_HEADERS
  # The entry builder, its dependency, listener and flow, and what a host hands it per screen.
  profile_detail/builder/*.h
  profile_detail/context/profile_detail_listener.h
  profile_detail/flow/profile_detail_flow.h
  profile_detail/data/*.h
  section_contract/config/*.h
  section_contract/data/*.h
  # The streams and node contracts the host's side is written against.
  foundations/streams/*.h
  foundations/node/*.h
  # The host contracts and the domain types.
  host/*.h
  host/*/*.h
  # The view-controllable interfaces a view toolkit implements.
  */*_view_factory.h
  */*/*_view_factory.h
  # Ready-made host services, and the record of them the screens are served from.
  adapters/host_kit/*.h
  # The Qt view layer: its foundation, the photo carousel, the view factories and the adapters.
  views/qt/*.h
  views/qt/photo_carousel/photo_carousel_view.h
  */qt/*_factory.h
  */*/qt/*_factory.h
  adapters/qt/*.h
  adapters/qt/*/qt_*.h
  adapters/qt/share/*.h
  # The audio players over GStreamer and the value store over SQLite.
  adapters/gstreamer/audio_av_player_service_factory_imp.h
  adapters/sqlite/sqlite_value_store.h)
# Test doubles that the patterns above take in.
set(ZERUV_PACKAGE_INTERNAL_HEADERS
  host/analytics/recorded_analytics_event.h
  host/analytics/recording_analytics_service.h)

# The headers under src/ that `roots` include, directly or through one another, with the roots.
function(zeruv_include_closure result)
  set(source ${PROJECT_SOURCE_DIR}/src)
  set(pending ${ARGN})
  set(seen "")
  while(pending)
    list(POP_FRONT pending header)
    if(header IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${header})
    file(STRINGS ${source}/${header} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
      if(NOT EXISTS ${source}/${included})
        message(FATAL_ERROR "${header} includes \"${included}\", which is no path under src/")
      endif()
      list(APPEND pending ${included})
    endforeach()
  endwhile()
  list(SORT seen)
  set(${result} ${seen} PARENT_SCOPE)
endfunction()

function(zeruv_install_headers)
  list(TRANSFORM ZERUV_PACKAGE_PUBLIC_HEADERS PREPEND ${PROJECT_SOURCE_DIR}/src/ OUTPUT_VARIABLE patterns)
  file(GLOB roots RELATIVE ${PROJECT_SOURCE_DIR}/src CONFIGURE_DEPENDS ${patterns})
  list(REMOVE_ITEM roots ${ZERUV_PACKAGE_INTERNAL_HEADERS})
  zeruv_include_closure(headers ${roots})
  foreach(header IN LISTS headers)
    get_filename_component(folder ${header} DIRECTORY)
    install(FILES src/${header} DESTINATION ${ZERUV_PACKAGE_INCLUDE_DIR}/${folder} COMPONENT headers)
  endforeach()
endfunction()

# One interface target per component, ZeruvProfileDetail::<component> here and once installed, and
# one export set per component, so that a host pays only for the components it asks for.
foreach(component IN LISTS ZERUV_PACKAGE_COMPONENTS)
  string(TOLOWER ${component} name)
  add_library(zeruv_package_${name} INTERFACE)
  add_library(${ZERUV_PACKAGE}::${component} ALIAS zeruv_package_${name})
  set_target_properties(zeruv_package_${name} PROPERTIES EXPORT_NAME ${component})
  target_link_libraries(zeruv_package_${name} INTERFACE ${ZERUV_PACKAGE_${component}_LIBRARIES})
  if(NOT component STREQUAL "Core")
    target_link_libraries(zeruv_package_${name} INTERFACE zeruv_package_core)
  endif()
  install(TARGETS zeruv_package_${name} ${ZERUV_PACKAGE_${component}_LIBRARIES}
    EXPORT ${ZERUV_PACKAGE}${component}Targets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${ZERUV_PACKAGE_INCLUDE_DIR})
  install(EXPORT ${ZERUV_PACKAGE}${component}Targets
    NAMESPACE ${ZERUV_PACKAGE}::
    DESTINATION ${ZERUV_PACKAGE_CMAKE_DIR})
endforeach()
# The headers are C++23: a host compiles them in that mode at least.
target_compile_features(zeruv_package_core INTERFACE cxx_std_23)

zeruv_install_headers()

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/${ZERUV_PACKAGE}Config.cmake.in
  ${PROJECT_BINARY_DIR}/${ZERUV_PACKAGE}Config.cmake
  INSTALL_DESTINATION ${ZERUV_PACKAGE_CMAKE_DIR}
  NO_SET_AND_CHECK_MACRO)
# 0.x releases break freely: a host asking for 0.1 takes 0.1.x only.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/${ZERUV_PACKAGE}ConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/${ZERUV_PACKAGE}Config.cmake ${PROJECT_BINARY_DIR}/${ZERUV_PACKAGE}ConfigVersion.cmake
  DESTINATION ${ZERUV_PACKAGE_CMAKE_DIR})

# The installed headers are exactly the list kept in cmake/installed-headers.txt: a new public
# header, or a new header that a public one includes, is added there on purpose.
if(ZERUV_BUILD_TESTS)
  enable_testing()
  add_test(NAME installed_headers
    COMMAND ${CMAKE_COMMAND} -D BUILD_DIR=${PROJECT_BINARY_DIR} -D PREFIX=${PROJECT_BINARY_DIR}/installed-headers
      -D INCLUDE_DIR=${ZERUV_PACKAGE_INCLUDE_DIR} -D EXPECTED=${PROJECT_SOURCE_DIR}/cmake/installed-headers.txt
      -P ${PROJECT_SOURCE_DIR}/cmake/check_installed_headers.cmake)
endif()
