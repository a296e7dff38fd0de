// SearchState is plain data; this unit only anchors the header in the library.
#include "search/search_state.h"
