# Reads a recorded protocol log of the program under weston (its splash, then its main window)
# with tools/wayland-toplevels.awk, as the Wayland check does, and compares what it prints.
# A second reading drops every buffer attached, as a program that never drew anything would
# log: no toplevel counts as shown then.
# Usage: cmake -D AWK_PROGRAM=... -D LOG=... -D WORK_DIR=... -P wayland_toplevels_check.cmake
function(read_toplevels log result)
    execute_process(COMMAND awk -f ${AWK_PROGRAM} ${log}
        OUTPUT_VARIABLE output RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "awk failed on ${log}: ${status}")
    endif()
    set(${result} "${output}" PARENT_SCOPE)
endfunction()

function(expect log expected)
    read_toplevels(${log} seen)
    if(NOT seen STREQUAL expected)
        message(FATAL_ERROR "from ${log}:\n${seen}\nexpected:\n${expected}")
    endif()
endfunction()

expect(${LOG} "Heartsum 1.0\nHeartsum 1.0 gone\nHeartsum by Quillmoor\n")

file(STRINGS ${LOG} lines)
list(FILTER lines EXCLUDE REGEX "\\.attach\\(wl_buffer@")
list(JOIN lines "\n" without_buffers)
file(WRITE ${WORK_DIR}/without-buffers.log "${without_buffers}\n")
expect(${WORK_DIR}/without-buffers.log "Heartsum 1.0 gone\n")
