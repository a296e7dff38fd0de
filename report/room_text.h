// How much disk room a file needs, as a message tells it.
#pragma once

#include <cstdint>
#include <string>

namespace zorvane {

// "222 MB": whole decimal units, rounded up so that freeing that much is enough.
std::string RoomText(std::uint64_t bytes);

// What a disk-full message adds: " (the new report needs 222 MB beside the old one)", where
// both files must fit until the new one replaces the old.
std::string NeededRoomText(std::uint64_t bytes, bool replacesOldFile);

}  // namespace zorvane
