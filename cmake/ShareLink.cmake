# Links a folder of the build tree's share to the sources it stands for.
#
# Programs and tests read their templates and assets through these links while they run, and configuring the build
# again is part of building it. A link that is taken away and made anew would, for that moment, leave any of them
# that opens a template or a picture with nothing there; so a link that already points where it should stays.
function(gostop_share_link original link)
    if(IS_SYMLINK ${link})
        file(READ_SYMLINK ${link} current)
        if(current STREQUAL original)
            return()
        endif()
    endif()
    file(CREATE_LINK ${original} ${link} SYMBOLIC)
endfunction()

# cmake -D original=... -D link=... -P ShareLink.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    gostop_share_link(${original} ${link})
endif()
