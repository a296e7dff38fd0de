// One key press is one action: what a held key's auto-repeat may do, decided once for both front
// ends, which tell each key as fresh or repeated from their toolkit's repeat flag.
#pragma once

namespace zorvane {

// A key held down sends its press again and again; only the first one is the user's.
enum class KeyPress { Fresh, Repeat };

// Whether a key press may act: a command, a toggle or the answer to a question is given by a
// fresh press only, so a key held a moment too long acts once, and a question that a key opened
// waits for the key to be pressed again.
constexpr bool Acts(KeyPress press) { return press == KeyPress::Fresh; }

}  // namespace zorvane
