# The one list of the pictures the program ships in IMAGE/: each picture button's role with its
# normal picture and its lit one, then the background. Everything else is made from it: the
# header core/pictures.h (the paths and the start-up check's lengths), the resources, the
# installed and copied files. Every 1x picture has a 2x one beside it, "@2x" before the extension.
set(HEARTSUM_PICTURE_BUTTONS
    "Credit;VORN-1.JPG;VORN-2.JPG"
    "Method;BASEDON1.JPG;BASEDON2.JPG"
    "Go;GO1.JPG;GO2.JPG"
    "Reset;RESET1.JPG;RESET2.JPG")
set(HEARTSUM_BACKGROUND_PICTURE SCREEN.JPG)

set(HEARTSUM_IMAGE_DIR ${CMAKE_CURRENT_LIST_DIR}/../IMAGE)
cmake_path(NORMAL_PATH HEARTSUM_IMAGE_DIR)

# HEARTSUM_PICTURES: the nine 1x pictures, in the order the start-up check reads them;
# HEARTSUM_PICTURES_2X: their 2x pictures; HEARTSUM_LAYOUT_PICTURES: what a window shows before
# any hover (the background and every button's normal picture).
set(HEARTSUM_PICTURES)
set(HEARTSUM_LAYOUT_PICTURES ${HEARTSUM_BACKGROUND_PICTURE})
set(_heartsum_index 0)
list(LENGTH HEARTSUM_PICTURE_BUTTONS _heartsum_count)
while(_heartsum_index LESS _heartsum_count)
    math(EXPR _normal "${_heartsum_index} + 1")
    math(EXPR _lit "${_heartsum_index} + 2")
    list(GET HEARTSUM_PICTURE_BUTTONS ${_normal} _normal)
    list(GET HEARTSUM_PICTURE_BUTTONS ${_lit} _lit)
    list(APPEND HEARTSUM_PICTURES ${_normal} ${_lit})
    list(APPEND HEARTSUM_LAYOUT_PICTURES ${_normal})
    math(EXPR _heartsum_index "${_heartsum_index} + 3")
endwhile()
list(APPEND HEARTSUM_PICTURES ${HEARTSUM_BACKGROUND_PICTURE})
list(TRANSFORM HEARTSUM_PICTURES REPLACE "\\.JPG$" "@2x.JPG" OUTPUT_VARIABLE HEARTSUM_PICTURES_2X)

# Writes <dir>/core/pictures.h from the list, with each picture's length as it is now.
function(heartsum_write_picture_header dir)
    set(button_rows "")
    list(LENGTH HEARTSUM_PICTURE_BUTTONS count)
    set(index 0)
    while(index LESS count)
        math(EXPR normal_index "${index} + 1")
        math(EXPR lit_index "${index} + 2")
        list(GET HEARTSUM_PICTURE_BUTTONS ${index} role)
        list(GET HEARTSUM_PICTURE_BUTTONS ${normal_index} normal)
        list(GET HEARTSUM_PICTURE_BUTTONS ${lit_index} lit)
        string(APPEND button_rows
            "    {ButtonRole::${role}, \"IMAGE/${normal}\", \"IMAGE/${lit}\"},\n")
        math(EXPR index "${index} + 3")
    endwhile()
    set(shipped_rows "")
    foreach(picture IN LISTS HEARTSUM_PICTURES)
        file(SIZE ${HEARTSUM_IMAGE_DIR}/${picture} length)
        string(APPEND shipped_rows "    {\"IMAGE/${picture}\", ${length}},\n")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                     ${HEARTSUM_IMAGE_DIR}/${picture})
    endforeach()
    list(LENGTH HEARTSUM_PICTURES shipped_count)
    math(EXPR button_count "${count} / 3")
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pictures.h.in ${dir}/core/pictures.h @ONLY)
endfunction()
