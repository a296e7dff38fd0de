// Reads the batch size from the text box: the number the text begins with, floored.
#pragma once

#include <string_view>

namespace zorvane {

// Blanks, tabs and line feeds are ignored anywhere; then an optional sign, digits and an optional
// "." with digits ("." whatever the locale). Text that does not begin with a number gives 0.
// The result is floored towards minus infinity; a number too large for a double gives +infinity.
// No exponent part and no radix prefix: "1e6" gives 1 and "0x10" gives 0, as the rules read.
double ReadBatchSize(std::string_view text);

}  // namespace zorvane
