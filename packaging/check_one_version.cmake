# Fails when a manual page's header or the metainfo's newest release names another version.
# Usage: cmake -D VERSION=X.Y.Z -D "FILES=a|b|c" -P check_one_version.cmake
string(REPLACE "|" ";" files "${FILES}")
foreach(file IN LISTS files)
    file(READ ${file} text)
    if(file MATCHES "\\.xml$")
        string(REGEX MATCH "<release version=\"([^\"]*)\"" found "${text}")
    else()
        string(REGEX MATCH "\n?\\.TH [^\n]*\"Heartsum ([^\"]*)\"" found "${text}")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
        message(SEND_ERROR "${file} names version '${CMAKE_MATCH_1}', not ${VERSION}")
    endif()
endforeach()
