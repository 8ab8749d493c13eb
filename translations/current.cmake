# SPDX-License-Identifier: MIT
# Fails unless every catalogue in TS_FILES is what lupdate, run with OPTIONS
# on the sources listed in SOURCES, would make it, and translates every text.
file(MAKE_DIRECTORY ${WORK})
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    configure_file(${ts} ${WORK}/${name} COPYONLY)
    execute_process(COMMAND ${LUPDATE} -silent ${OPTIONS} @${SOURCES} -ts ${WORK}/${name}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}")
    endif()
    file(READ ${ts} committed)
    file(READ ${WORK}/${name} current)
    if(NOT committed STREQUAL current)
        message(SEND_ERROR "${name} is out of date with the sources: run "
                            "cmake --build <build folder> --target update_translations, "
                            "translate what it adds, and keep what it changes")
    endif()
    if(current MATCHES "type=\"unfinished\"")
        string(REGEX MATCHALL "type=\"unfinished\"" left "${current}")
        list(LENGTH left count)
        message(SEND_ERROR "${name} leaves ${count} of its texts untranslated")
    endif()
endforeach()
