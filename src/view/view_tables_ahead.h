// The view's tables that the set-up after a model read fills from their first rows on: the
// projection's screen columns of the node table, the face list with its marks and sort keys,
// and the twin search's work lists. A reader that knows its counts early asks for their pages
// here, so that a helper maps them while the reader still works (platform::map_pages_ahead_later)
// and the set-up's first writes do not stop at each fresh page. Only speed changes.
#pragma once

#include <cstdint>

namespace rv::TForm1 {

// `nodes` nodes and a face list of about `faces` entries (clipped to the tables).
void map_view_tables_ahead(std::int32_t nodes, std::int32_t faces);

}  // namespace rv::TForm1
