# The program's version, written once: the newest entry of debian/changelog, which Debian's tools
# read as they stand (a new release: dch -v VERSION). Every CMake project of Heartsum takes it
# from here, and a test holds the texts that cannot be generated to it.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog _heartsum_changelog_top LIMIT_COUNT 1)
if(NOT _heartsum_changelog_top MATCHES "^heartsum \\(([0-9]+\\.[0-9]+\\.[0-9]+)[^)]*\\)")
    message(FATAL_ERROR "debian/changelog does not begin with heartsum (X.Y.Z)")
endif()
set(HEARTSUM_VERSION ${CMAKE_MATCH_1})
