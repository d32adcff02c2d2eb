# What `cmake --install` and CPack put on a machine. A program finds its data in ../share/gostop, so any prefix will do.
# Each program is a component beside `data`; the developer tools are left out unless asked for.

set(share share/gostop)
set(templates FILES_MATCHING PATTERN *.qml PATTERN *.js PATTERN qmldir)

install(DIRECTORY assets DESTINATION ${share} COMPONENT data
    PATTERN DevTools EXCLUDE PATTERN ConsoleTheme.json EXCLUDE PATTERN test_tan.json EXCLUDE)
install(DIRECTORY src/ DESTINATION ${share}/templates COMPONENT data ${templates} PATTERN devtools EXCLUDE)
install(FILES cmake/package/gostop.desktop DESTINATION share/applications COMPONENT data)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME gostop.svg COMPONENT data)

install(TARGETS gostop DESTINATION bin COMPONENT gostop)

set(developer_only COMPONENT gostop-dev EXCLUDE_FROM_ALL)
install(TARGETS gostop-dev DESTINATION bin ${developer_only})
install(DIRECTORY assets/DevTools DESTINATION ${share}/assets ${developer_only})
install(FILES assets/Theme/ConsoleTheme.json DESTINATION ${share}/assets/Theme ${developer_only})
install(FILES assets/test_tan.json DESTINATION ${share}/assets ${developer_only})
install(DIRECTORY src/devtools DESTINATION ${share}/templates ${developer_only} ${templates})

# What Qt loads only at run time comes from the scripts' list. Configure.cmake adds the libraries.
file(STRINGS scripts/packages.txt game_packages REGEX "^game ")
string(REGEX MATCHALL "(qml6-module-|qt6-qpa-|fonts-)[a-z0-9-]+" loaded_packages "${game_packages}")
list(JOIN loaded_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Go-Stop maintainers <maintainers@gostop.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Korean flower-card game against the computer")
set(CPACK_PACKAGE_DESCRIPTION "An endless series of two-player games of Go-Stop for play money.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The editions' packages hold the same files, so one takes the place of another.
foreach(relation PROVIDES CONFLICTS REPLACES)
    set(CPACK_DEBIAN_PACKAGE_${relation} gostop)
endforeach()

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL data gostop)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/Configure.cmake)
include(CPack)
