cmake_minimum_required(VERSION 3.25)
# Installs the build into a fresh prefix and checks that a freedesktop launcher finds the application:
# the program, its desktop entry and its icon under the names the entry gives.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(path
        bin/zandrivel-information
        share/applications/zandrivel-information.desktop
        share/icons/hicolor/scalable/apps/zandrivel-information.svg)
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
file(STRINGS "${PREFIX}/share/applications/zandrivel-information.desktop" entry)
foreach(line "Exec=zandrivel-information" "Icon=zandrivel-information" "StartupWMClass=zandrivel-information")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "the desktop entry lacks ${line}")
    endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
