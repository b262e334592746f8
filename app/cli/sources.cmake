# heartsum-cli's sources that every system shares, relative to app/cli/. The Linux build adds
# case_language.cpp, descriptor_io.cpp and main.cpp; the Windows build (windows/cli/) its own
# files in their place.
set(HEARTSUM_CLI_SHARED_SOURCES
    ascii_lines.cpp
    batch.cpp
    command_line.cpp
    line_judge.cpp
    line_reader.cpp
    name_codes.cpp
    output.cpp
    pair_evaluator.cpp
    program.cpp
    single_pair.cpp
    utf8.cpp
)
