// Which explanation a script command word gets: the routing of the explanation entry and its
// two continuation tables, on the word's CP932 bytes.
#pragma once

#include <string>

namespace rv::help {

enum class RouteKind {
  none,            // no entry: the page keeps its title line
  entry,           // an entry of the explanation table
  supplement,      // the item, button-name and draw supplement of the routine-processing pages
  node_page,       // the node-selection syntax page
  element_page,    // the element-selection syntax page
};

// Which of the three operations holds an entry: the entry operation itself, or its first or
// second continuation.
enum class RouteTable { own, first, second };

struct ExplanationRoute {
  RouteKind kind = RouteKind::none;
  RouteTable table = RouteTable::own;
  std::string entry;  // UTF-8 name of the entry (kind entry only)
};

ExplanationRoute explanation_route(const std::string& word);

}  // namespace rv::help
