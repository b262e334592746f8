#pragma once

#include <QString>
#include <cstdint>

// The calculation's state for the whole run. Every number is a 16-bit signed integer; the flags
// hold 0 or 1.
struct CalcState {
    std::int16_t first_sum = 0;
    std::int16_t second_sum = 0;
    std::int16_t first_pos = 0;
    std::int16_t second_pos = 0;
    std::int16_t cur_code = 0;
    std::int16_t work_value = 0;
    std::int16_t digit1 = 0;
    std::int16_t digit2 = 0;
    std::int16_t digit3 = 0;
    std::int16_t digit4 = 0;
    std::int16_t first_number = 0;
    std::int16_t second_number = 0;

    std::int16_t names_present = 0;  // both names were given in the current GO action
    std::int16_t input_rejected = 0; // the valuation met a forbidden character

    QString app_folder; // the program's folder; every image path starts with it
};
