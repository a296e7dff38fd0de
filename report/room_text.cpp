// Disk room in whole decimal units, rounded up.
#include "report/room_text.h"

#include <iterator>

namespace zorvane {

std::string RoomText(std::uint64_t bytes) {
  constexpr const char* kUnits[] = {"bytes", "kB", "MB", "GB", "TB"};
  std::size_t unit = 0;
  while (bytes >= 1000 && unit + 1 < std::size(kUnits)) {
    bytes = (bytes + 999) / 1000;
    ++unit;
  }
  return std::to_string(bytes) + " " + kUnits[unit];
}

}  // namespace zorvane
