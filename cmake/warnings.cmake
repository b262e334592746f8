# Every target of the project compiles with these warnings. The project's own builds (./dev.sh,
# CI) make them errors with -DCMAKE_COMPILE_WARNING_AS_ERROR=ON; a packager's or user's build with
# default options does not, so a newer compiler's new warning cannot break it.
add_library(heartsum_warnings INTERFACE)
target_compile_options(heartsum_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow)
