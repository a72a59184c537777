// The node row of the node command (nodes between two nodes, or over three), and the node
// tags: the text that named a node and the kind of command that made or moved it, drawn
// beside the node by the view.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rv {

struct NodeTag {
  std::int32_t label = 0;
  std::int32_t kind = 0;  // 1 node command, 2 or 3 value function, 5 copy or fill
};
constexpr int kNodeTags = 1000;
extern std::vector<std::string> node_tag_name;  // entries 1 .. kNodeTags
extern std::vector<NodeTag> node_tag;           // entries 1 .. kNodeTags
extern std::int32_t node_tag_count;

// Run start: no tags.
void reset_node_tags();

}  // namespace rv

namespace rv::TForm4 {
// Tags node number n with the name bufn and kind kx; a name already used gets "(k)".
void set_node_string(int i, int n, int kx, const std::string& bufn);
// The node row of script line i.
void Set_setten(int i);
}  // namespace rv::TForm4
