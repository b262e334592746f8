#pragma once

#include "ui/calc_state.h"

class Channels;
class Heartsum;

// The load sequence, run once before the user can type: the program's folder, three seconds of
// splash, the main window, the picture check, and an empty window. A failing step skips the
// rest; the user is told which folder could not be used, and the program ends.
void Form_Load(Heartsum& window, Channels& splash, CalcState& state);

// Whether every shipped picture is beside the program with its shipped length. At the first
// that is not, the user is told which file it is and the program ends.
bool verify_assets(const CalcState& state);
