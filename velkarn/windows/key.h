#pragma once

namespace velkarn {

// The keys that the windows act on; a view translates its toolkit's keys into these and
// leaves every other key to its widgets. Typed characters reach the logic as characters.
enum class Key { Enter, Escape, Delete, F1 };

}  // namespace velkarn
