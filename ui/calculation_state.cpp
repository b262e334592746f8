/*
 * Resets the window's kept valuation in two ways that share the zeroing of positions, current code
 * and sums, and differ only in which other figures each one zeroes.
 */
#include "ui/calculation_state.h"

namespace {

// Positions, the current code and the sums.
void clear_running_figures(core::PairValuation& valuation) {
    valuation.first_pos = 0;
    valuation.second_pos = 0;
    valuation.cur_code = 0;
    valuation.first_sum = 0;
    valuation.second_sum = 0;
}

} // namespace

void CalculationState::clear_counters() {
    clear_running_figures(valuation);
    valuation.reduction = {};
}

void CalculationState::clear_numbers() {
    clear_running_figures(valuation);
    valuation.reduction.work_value = 0;
    valuation.first_number = 0;
    valuation.second_number = 0;
}
