# Installs the build into a staging folder (DESTDIR, prefix /usr, as the .deb does) and checks
# the installed layout against the sources. Run by CTest:
#
#   cmake -D BUILD_DIR=... -D STAGE_DIR=... -D SOURCE_DIR=... -D APP_ID=... -D VERSION=...
#         -D BIN_DIR=bin -D PROGRAM_DIR=lib/heartsum -D DATA_DIR=share
#         -P check_installed_layout.cmake

cmake_minimum_required(VERSION 3.25)

foreach(variable BUILD_DIR STAGE_DIR SOURCE_DIR APP_ID VERSION BIN_DIR PROGRAM_DIR DATA_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

set(failures "")
macro(fail text)
    list(APPEND failures "${text}")
endmacro()

function(require_file path)
    if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
        set(failures "${failures};missing file: ${path}" PARENT_SCOPE)
    endif()
endfunction()

# Fails unless both files exist and have the same bytes.
function(require_same_content installed source)
    if(NOT EXISTS "${installed}")
        set(failures "${failures};missing file: ${installed}" PARENT_SCOPE)
        return()
    endif()
    file(SHA256 "${installed}" installed_hash)
    file(SHA256 "${source}" source_hash)
    if(NOT installed_hash STREQUAL source_hash)
        set(failures "${failures};${installed} differs from ${source}" PARENT_SCOPE)
    endif()
endfunction()

# --- Install -------------------------------------------------------------------------------

file(REMOVE_RECURSE "${STAGE_DIR}")
set(ENV{DESTDIR} "${STAGE_DIR}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
    RESULT_VARIABLE install_result
    OUTPUT_VARIABLE install_output
    ERROR_VARIABLE install_output)
if(NOT install_result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${install_result}):\n${install_output}")
endif()
set(root "${STAGE_DIR}/usr")

# --- The program ---------------------------------------------------------------------------

set(program "${root}/${PROGRAM_DIR}/heartsum")
if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}" OR IS_SYMLINK "${program}")
    fail("the program is not a regular file: ${program}")
else()
    file(READ "${program}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
        fail("the program is not an ELF file: ${program}")
    endif()
    execute_process(COMMAND test -x "${program}" RESULT_VARIABLE not_executable)
    if(NOT not_executable EQUAL 0)
        fail("the program is not executable: ${program}")
    endif()
endif()

# --- The link on the PATH ------------------------------------------------------------------

set(link "${root}/${BIN_DIR}/heartsum")
if(NOT IS_SYMLINK "${link}")
    fail("not a symbolic link: ${link}")
else()
    file(READ_SYMLINK "${link}" link_target)
    if(IS_ABSOLUTE "${link_target}")
        fail("${link} points to an absolute path: ${link_target}")
    endif()
    file(REAL_PATH "${link}" link_resolved)
    file(REAL_PATH "${program}" program_resolved)
    if(NOT link_resolved STREQUAL program_resolved)
        fail("${link} resolves to ${link_resolved}, not to ${program_resolved}")
    endif()
endif()

# --- The pictures beside the program -------------------------------------------------------

# Exactly the files of the source IMAGE folder, same names (case included), same bytes.
file(GLOB source_images RELATIVE "${SOURCE_DIR}/IMAGE" "${SOURCE_DIR}/IMAGE/*")
file(GLOB installed_images RELATIVE "${root}/${PROGRAM_DIR}/IMAGE" "${root}/${PROGRAM_DIR}/IMAGE/*")
list(SORT source_images)
list(SORT installed_images)
if(NOT source_images)
    fail("no pictures found in ${SOURCE_DIR}/IMAGE")
endif()
if(NOT source_images STREQUAL installed_images)
    fail("installed pictures [${installed_images}] are not the source pictures [${source_images}]")
endif()
foreach(image IN LISTS source_images)
    require_same_content("${root}/${PROGRAM_DIR}/IMAGE/${image}" "${SOURCE_DIR}/IMAGE/${image}")
endforeach()

# Every picture the window code names by file (as \IMAGE\NAME.JPG) must be installed under
# exactly that name, since file names are case-sensitive here.
file(GLOB ui_sources "${SOURCE_DIR}/ui/*.h" "${SOURCE_DIR}/ui/*.cpp")
set(named_images "")
foreach(ui_source IN LISTS ui_sources)
    file(STRINGS "${ui_source}" lines REGEX "IMAGE[\\\\/]+[A-Za-z0-9_-]+\\.[A-Za-z]+")
    foreach(line IN LISTS lines)
        string(REGEX MATCHALL "IMAGE[\\\\/]+[A-Za-z0-9_-]+\\.[A-Za-z]+" references "${line}")
        foreach(reference IN LISTS references)
            string(REGEX REPLACE "^IMAGE[\\\\/]+" "" name "${reference}")
            list(APPEND named_images "${name}")
        endforeach()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES named_images)
foreach(name IN LISTS named_images)
    require_file("${root}/${PROGRAM_DIR}/IMAGE/${name}")
endforeach()
list(LENGTH named_images named_count)
message(STATUS "pictures named by the window code and found installed: ${named_count}")

# --- Icons ---------------------------------------------------------------------------------

set(hicolor "${root}/${DATA_DIR}/icons/hicolor")
set(expected_icons "scalable/apps/${APP_ID}.svg")
require_same_content("${hicolor}/scalable/apps/${APP_ID}.svg"
    "${SOURCE_DIR}/assets/icons/heartsum.svg")

file(GLOB source_pngs "${SOURCE_DIR}/assets/icons/heartsum-*.png")
if(NOT source_pngs)
    fail("no PNG icons found in ${SOURCE_DIR}/assets/icons")
endif()
foreach(source_png IN LISTS source_pngs)
    get_filename_component(stem "${source_png}" NAME_WE)
    string(REGEX REPLACE "^heartsum-" "" size "${stem}")
    set(icon "${hicolor}/${size}x${size}/apps/${APP_ID}.png")
    list(APPEND expected_icons "${size}x${size}/apps/${APP_ID}.png")
    require_same_content("${icon}" "${source_png}")
    if(EXISTS "${icon}")
        # The folder names the size: the PNG header (IHDR width and height) must agree.
        file(READ "${icon}" signature LIMIT 8 HEX)
        file(READ "${icon}" dimensions OFFSET 16 LIMIT 8 HEX)
        string(SUBSTRING "${dimensions}" 0 8 width_hex)
        string(SUBSTRING "${dimensions}" 8 8 height_hex)
        math(EXPR width "0x${width_hex}")
        math(EXPR height "0x${height_hex}")
        if(NOT signature STREQUAL "89504e470d0a1a0a")
            fail("not a PNG file: ${icon}")
        elseif(NOT width EQUAL size OR NOT height EQUAL size)
            fail("${icon} is ${width}x${height}, not ${size}x${size}")
        endif()
    endif()
endforeach()

file(GLOB_RECURSE installed_icons RELATIVE "${hicolor}" "${hicolor}/*")
list(SORT installed_icons)
list(SORT expected_icons)
if(NOT installed_icons STREQUAL expected_icons)
    fail("installed icons [${installed_icons}] are not [${expected_icons}]")
endif()

# --- Desktop entry -------------------------------------------------------------------------

set(desktop "${root}/${DATA_DIR}/applications/${APP_ID}.desktop")
require_same_content("${desktop}" "${SOURCE_DIR}/packaging/${APP_ID}.desktop")
if(EXISTS "${desktop}")
    file(STRINGS "${desktop}" exec_lines REGEX "^Exec=")
    file(STRINGS "${desktop}" icon_lines REGEX "^Icon=")
    string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec_command "${exec_lines}")
    if(NOT exec_command OR NOT EXISTS "${root}/${BIN_DIR}/${exec_command}")
        fail("Exec= of ${desktop} names no installed program: '${exec_command}'")
    endif()
    if(NOT icon_lines STREQUAL "Icon=${APP_ID}")
        fail("${desktop} has '${icon_lines}', not Icon=${APP_ID}")
    endif()
endif()

# --- AppStream metainfo --------------------------------------------------------------------

set(metainfo "${root}/${DATA_DIR}/metainfo/${APP_ID}.metainfo.xml")
require_same_content("${metainfo}" "${SOURCE_DIR}/packaging/${APP_ID}.metainfo.xml")
if(EXISTS "${metainfo}")
    file(READ "${metainfo}" xml)
    if(NOT xml MATCHES "<id>([^<]*)</id>" OR NOT CMAKE_MATCH_1 STREQUAL APP_ID)
        fail("${metainfo}: component id is '${CMAKE_MATCH_1}', not ${APP_ID}")
    endif()
    if(NOT xml MATCHES "<launchable type=\"desktop-id\">([^<]*)</launchable>")
        fail("${metainfo}: no desktop-id launchable")
    else()
        require_file("${root}/${DATA_DIR}/applications/${CMAKE_MATCH_1}")
    endif()
    if(NOT xml MATCHES "<binary>([^<]*)</binary>")
        fail("${metainfo}: no provided binary")
    else()
        require_file("${root}/${BIN_DIR}/${CMAKE_MATCH_1}")
    endif()
    # The newest release, listed first, is the version being built.
    if(NOT xml MATCHES "<release version=\"([^\"]*)\"" OR NOT CMAKE_MATCH_1 STREQUAL VERSION)
        fail("${metainfo}: newest release is '${CMAKE_MATCH_1}', the project is ${VERSION}")
    endif()
endif()

# --- Manual pages --------------------------------------------------------------------------

# Every program on the PATH has its manual page.
file(GLOB path_programs RELATIVE "${root}/${BIN_DIR}" "${root}/${BIN_DIR}/*")
foreach(path_program IN LISTS path_programs)
    require_file("${root}/${DATA_DIR}/man/man1/${path_program}.1")
endforeach()

require_file("${root}/${DATA_DIR}/doc/heartsum/copyright")

# --- Verdict -------------------------------------------------------------------------------

list(FILTER failures EXCLUDE REGEX "^$")
if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "installed layout in ${STAGE_DIR} is wrong:\n  ${report}")
endif()
message(STATUS "installed layout in ${STAGE_DIR} is complete")
