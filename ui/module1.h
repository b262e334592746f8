#pragma once

#include "ui/calc_state.h"

#include <QString>

// Procedures shared by the windows.
namespace Module1 {

inline const QString kAttentionTitle = QStringLiteral("Heartsum - Attention!");

// Zeroes the counters of a valuation; the name numbers, the flags and the controls stay.
void clear_counters(CalcState& state);

// Zeroes the counters and both name numbers, as RESET and the start-up leave them.
void clear_numbers(CalcState& state);

// Clears names_present and tells the user that both names are needed.
void warn_missing_names(CalcState& state);

// Three seconds of elapsed time, handling window events all along so the splash paints.
void splash_pause();

} // namespace Module1
