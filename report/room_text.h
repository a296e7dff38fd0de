// How much disk room a file needs, as a message tells it.
#pragma once

#include <cstdint>
#include <string>

namespace zorvane {

// "222 MB": whole decimal units, rounded up so that freeing that much is enough.
std::string RoomText(std::uint64_t bytes);

}  // namespace zorvane
