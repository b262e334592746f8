#pragma once

#include "core/name_pair.h"

// What the main window keeps of the calculation for the whole run: the valuation that every GO
// writes in place, so that an overflow part-way leaves the figures it reached.
struct CalculationState {
    core::PairValuation valuation;

    // Zeroes the running figures and the reduction, as every GO starts; the name numbers stay.
    void clear_counters();

    // Zeroes the running figures, the value being reduced and both name numbers, as RESET and the
    // start-up leave them; the reduction's digits stay.
    void clear_numbers();
};
