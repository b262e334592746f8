#pragma once

// Resource numbers of what is built into the program, shared by the resource script and the
// code. Each picture's double-density companion has the number after its own. The buttons'
// normal pictures follow core::pictures::kButtons: the button in row i has
// HEARTSUM_FIRST_BUTTON_PICTURE + 10 * i.
#define HEARTSUM_ICON 1
#define HEARTSUM_SPLASH_PICTURE 90
#define HEARTSUM_BACKGROUND 100
#define HEARTSUM_FIRST_BUTTON_PICTURE 110
