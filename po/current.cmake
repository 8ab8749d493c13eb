# SPDX-License-Identifier: MIT
# Fails unless every catalogue in CATALOGUES is sound and translates every
# text that the template made now from SOURCES holds.
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TEMPLATE_COMMAND} -o ${WORK}/now.pot ${SOURCES} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "xgettext failed on ${SOURCES}")
endif()
foreach(catalogue ${CATALOGUES})
    get_filename_component(name ${catalogue} NAME)
    execute_process(COMMAND ${MSGFMT} --check -o /dev/null ${catalogue} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(SEND_ERROR "${name} is not a sound catalogue")
    endif()
    execute_process(COMMAND ${MSGCMP} ${catalogue} ${WORK}/now.pot RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(SEND_ERROR "${name} leaves texts of the desktop entry or the metainfo untranslated: "
                           "run cmake --build <build folder> --target update_data_catalogues "
                           "and translate what it adds")
    endif()
endforeach()
