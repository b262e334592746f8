#pragma once

// Resource numbers of what is built into the program. Each picture's double-density companion
// has the number after its own. Shared by the resource script and the code.
#define HEARTSUM_ICON 1
#define HEARTSUM_BACKGROUND 100
#define HEARTSUM_GO_PICTURE 110
#define HEARTSUM_RESET_PICTURE 120
#define HEARTSUM_CREDIT_PICTURE 130
#define HEARTSUM_METHOD_PICTURE 140
#define HEARTSUM_SPLASH_PICTURE 150
