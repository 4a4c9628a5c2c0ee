# cmake --install into a temporary prefix, then the installed program started by name through
# its link in bin/: it runs and ends cleanly, the link leads to the folder that holds its data
# (the shipped maps and pictures it reads from there), and it copies none of them into the
# user's folder. The desktop entry names the program and the icon that were installed.
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -P install_check.cmake
cmake_minimum_required(VERSION 3.25)
set(prefix ${WORK_DIR}/prefix)
set(home ${WORK_DIR}/home)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${home})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(installed bin/marovek share/applications/marovek.desktop
        share/icons/hicolor/64x64/apps/marovek.png)
    if(NOT EXISTS ${prefix}/${installed})
        message(FATAL_ERROR "not installed: ${installed}")
    endif()
endforeach()
file(STRINGS ${prefix}/share/applications/marovek.desktop entry)
foreach(line "Exec=marovek" "Icon=marovek" "Type=Application")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "the desktop entry lacks ${line}")
    endif()
endforeach()

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen HOME=${home}
        XDG_DATA_HOME=${home}/data XDG_CONFIG_HOME=${home}/config
        PATH=${prefix}/bin:/usr/bin:/bin
        marovek --quit-after 1000
    WORKING_DIRECTORY ${home}
    RESULT_VARIABLE result ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the installed program ended with ${result}: ${errors}")
endif()
if(NOT EXISTS ${home}/data/Marovek/Mrvek55Settings.dat)
    message(FATAL_ERROR "the installed program left no settings file")
endif()
# The program looks for its data beside the file it runs from, wherever the link was.
file(REAL_PATH ${prefix}/bin/marovek program)
get_filename_component(folder ${program} DIRECTORY)
file(GLOB shipped ${folder}/res/mapfiles/*.txt)
if(shipped STREQUAL "" OR NOT EXISTS ${folder}/res/bitmaps)
    message(FATAL_ERROR "the program's link does not lead to its data: ${folder}")
endif()
file(GLOB copies ${home}/Marovek/*.txt ${home}/Marovek/*.bmp)
if(NOT copies STREQUAL "")
    message(FATAL_ERROR "the installed program copied shipped maps into the user's folder")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
