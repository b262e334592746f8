#pragma once

// The main window's controls by number, as the window makes them and as programs outside it
// (the end-to-end check) find them. A picture button's number is kFirstButtonId plus its
// place in win::PictureButton.
namespace control_ids {

inline constexpr int kFirstNameBox = 10;
inline constexpr int kSecondNameBox = 11;
inline constexpr int kReport = 12;
inline constexpr int kFirstButton = 20;

} // namespace control_ids
