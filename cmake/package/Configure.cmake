# CPack runs this on the staged files, before it packs them.

set(prefix ${CPACK_TEMPORARY_DIRECTORY}/ALL_COMPONENTS_IN_ONE${CPACK_PACKAGING_INSTALL_PREFIX})

# CPack's own search for the libraries would spend a minute on examining every picture and sound.
file(GLOB programs ${prefix}/bin/*)
file(WRITE ${CPACK_TOPLEVEL_DIRECTORY}/debian/control "")
execute_process(COMMAND dpkg-shlibdeps -O --warnings=0 ${programs} WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY}
                OUTPUT_VARIABLE libraries OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "shlibs:Depends=" "${CPACK_DEBIAN_PACKAGE_DEPENDS}, " CPACK_DEBIAN_PACKAGE_DEPENDS "${libraries}")

# The rest makes them the build that gostop-build has asked for.
if(NOT GOSTOP_EDITION)
    return()
endif()

set(environment_file ${prefix}/share/gostop/assets/Environment/ZPH_Environment.json)
file(READ ${environment_file} environment)
string(JSON environment SET "${environment}" storeType "\"${GOSTOP_STORE}\"")
string(JSON environment SET "${environment}" serverType "\"${GOSTOP_SERVER}\"")
if(GOSTOP_PLAYER_LOG)
    string(JSON environment SET "${environment}" logLevel "\"DEBUG\"")
endif()
file(WRITE ${environment_file} "${environment}\n")

# The package's own command starts its edition.
set(command ${prefix}/bin/${CPACK_PACKAGE_NAME})
file(WRITE ${command} "#!/bin/sh\nexec \"$(dirname \"$0\")/${GOSTOP_PROGRAM}\" --edition ${GOSTOP_EDITION} \"$@\"\n")
file(CHMOD ${command} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(entry_file ${prefix}/share/applications/${GOSTOP_IDENTIFIER}.desktop)
file(RENAME ${prefix}/share/applications/gostop.desktop ${entry_file})
file(READ ${entry_file} entry)
string(REGEX REPLACE "\nName=[^\n]*" "\nName=${GOSTOP_PRODUCT_NAME}" entry "${entry}")
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=${CPACK_PACKAGE_NAME}" entry "${entry}")
file(WRITE ${entry_file} "${entry}")
