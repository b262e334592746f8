# Starts the real program where no display can be reached and checks that it says so in one
# line on the error stream and ends with status 1, not with Qt's abort. Run by CTest:
#
#   cmake -D PROGRAM=.../heartsum -D WORK_DIR=... -P no_display_check.cmake

cmake_minimum_required(VERSION 3.25)

foreach(variable PROGRAM WORK_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

# An empty folder for XDG_RUNTIME_DIR, so that no Wayland socket of this session can be found;
# cases without one set it empty, which libwayland and Qt take as unset.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(CHMOD "${WORK_DIR}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(no_display --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
    --unset=XDG_SESSION_TYPE "XDG_RUNTIME_DIR=${WORK_DIR}")

# Each case: a name, what the environment sets on top (blank-separated), and what the line must
# name.
set(cases
    "no display variables||DISPLAY and WAYLAND_DISPLAY are unset"
    "X11 asked for by name|QT_QPA_PLATFORM=xcb|DISPLAY and WAYLAND_DISPLAY are unset"
    "Wayland socket that does not exist|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-such-socket|WAYLAND_DISPLAY=no-such-socket"
    "Wayland without a runtime folder|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR=|WAYLAND_DISPLAY=wayland-0"
    "no display and no runtime folder|XDG_RUNTIME_DIR=|DISPLAY and WAYLAND_DISPLAY are unset"
)

set(failures "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 settings)
    list(GET fields 2 named)
    separate_arguments(settings UNIX_COMMAND "${settings}")

    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env ${no_display} ${settings} "${PROGRAM}"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors
        TIMEOUT 30)
    string(REGEX REPLACE "\n$" "" errors "${errors}")
    string(REGEX MATCHALL "\n" breaks "${errors}")

    if(NOT status STREQUAL "1")
        list(APPEND failures "${name}: status '${status}', not 1")
    endif()
    if(NOT output STREQUAL "")
        list(APPEND failures "${name}: printed on the output stream: ${output}")
    endif()
    if(breaks)
        list(APPEND failures "${name}: more than one line:\n${errors}")
    endif()
    string(FIND "${errors}" "no X11 or Wayland display can be reached (${named})" found)
    if(found EQUAL -1)
        list(APPEND failures "${name}: the line does not say that no display can be reached "
                             "(${named}): ${errors}")
    endif()
    string(FIND "${errors}" "xvfb-run -a heartsum" found)
    if(found EQUAL -1)
        list(APPEND failures "${name}: the line does not say how to run it: ${errors}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "without a display:\n  ${report}")
endif()
