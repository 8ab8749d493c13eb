# SPDX-License-Identifier: MIT
# The roughness box's text rules: Qt Core alone, so that the fuzz target,
# built without the windows, links them too.
add_library(integertext STATIC ${CMAKE_CURRENT_LIST_DIR}/integertext.cpp
                               ${CMAKE_CURRENT_LIST_DIR}/integertext.h)
target_include_directories(integertext PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(integertext PUBLIC Qt6::Core)
