#pragma once

namespace platform {

// Extends the selection in this program's focused widget `characters` to the left, as
// Shift+Left pressed that many times does. The keystrokes are posted, not handled before this
// returns; with no focused widget nothing happens.
void extend_selection_left(int characters);

} // namespace platform
