// The outer faces of real CalculiX meshes: the faces the twin search leaves unpaired are the
// boundary faces of the mesh, counted here independently from CalculiX's own face lists.
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "view/face_list.h"
#include "view/projection.h"
#include "view/view_test_support.h"

namespace rv::view_test {
namespace {

struct Deck {
  std::vector<std::pair<std::int32_t, std::array<double, 3>>> nodes;
  std::vector<std::pair<std::string, std::vector<std::int32_t>>> elements;  // type, node labels
};

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream s(line);
  for (std::string f; std::getline(s, f, ',');) out.push_back(f);
  return out;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The test decks that Debian's calculix-ccx-test installs (packages.txt); some are gzipped.
const char* const kCcxExamples = "/usr/share/doc/calculix-ccx-test/examples/test/";

std::string deck_text(const std::string& name) {
  const std::string path = kCcxExamples + name;
  std::string text;
  FILE* f = name.ends_with(".gz") ? popen(("gzip -dc " + path).c_str(), "r") : std::fopen(path.c_str(), "rb");
  if (!f) return text;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  if (name.ends_with(".gz")) pclose(f); else std::fclose(f);
  return text;
}

// The *NODE and *ELEMENT blocks of an Abaqus/CalculiX deck (one record a line).
Deck read_deck(const std::string& name) {
  std::istringstream in(deck_text(name));
  Deck deck;
  enum { None, Nodes, Elements } block = None;
  std::string type;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("**", 0) == 0 || line.empty()) continue;
    if (line[0] == '*') {
      const std::string u = upper(line);
      block = u.rfind("*NODE", 0) == 0 && u.rfind("*NODE ", 0) != 0 && u.find("PRINT") == std::string::npos
                  ? Nodes
                  : u.rfind("*ELEMENT", 0) == 0 ? Elements : None;
      if (block == Elements) {
        const auto at = u.find("TYPE=");
        type = u.substr(at + 5, u.find(',', at) == std::string::npos ? std::string::npos : u.find(',', at) - at - 5);
      }
      continue;
    }
    const auto f = fields(line);
    if (block == Nodes) {
      deck.nodes.push_back({std::stoi(f[0]), {std::stod(f[1]), std::stod(f[2]), f.size() > 3 ? std::stod(f[3]) : 0}});
    } else if (block == Elements) {
      std::vector<std::int32_t> labels;
      for (std::size_t k = 1; k < f.size(); ++k)
        if (f[k].find_first_not_of(" ") != std::string::npos) labels.push_back(std::stoi(f[k]));
      deck.elements.push_back({type, labels});
    }
  }
  return deck;
}

// Faces of CalculiX's element types as node positions (1-based), from its documentation.
const std::map<std::string, std::vector<std::vector<int>>> kCcxFaces = {
    {"C3D8", {{1, 2, 3, 4}, {5, 8, 7, 6}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 8, 4}, {4, 8, 5, 1}}},
    {"C3D6", {{1, 2, 3}, {4, 5, 6}, {1, 2, 5, 4}, {2, 3, 6, 5}, {3, 1, 4, 6}}},
};

// Faces used by exactly one element.
std::size_t boundary_faces(const Deck& deck) {
  std::map<std::vector<std::int32_t>, int> uses;
  for (const auto& [type, labels] : deck.elements)
    for (const auto& face : kCcxFaces.at(type)) {
      std::vector<std::int32_t> key;
      for (int p : face) key.push_back(labels[p - 1]);
      std::sort(key.begin(), key.end());
      ++uses[key];
    }
  return std::count_if(uses.begin(), uses.end(), [](const auto& u) { return u.second == 1; });
}

class OuterFacesTest : public ViewTest {
 protected:
  void load(const Deck& deck) {
    for (const auto& [label, xyz] : deck.nodes) node(label, xyz[0], xyz[1], xyz[2]);
    for (const auto& [type, l] : deck.elements) {
      if (type == "C3D8") element(8, {l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7]});
      else element(6, {l[0], l[1], l[2], l[2], l[3], l[4], l[5], l[5]});
    }
    index_labels();
    view_scale = 30;
    view_offset_x = 500;
    view_offset_y = 300;
    view_mode = 11;
  }

  // Faces kept by the reduction when the model is seen with these angles.
  static std::int32_t faces_seen(double xj, double yj, double zj) {
    view_rot_x = xj, view_rot_y = yj, view_rot_z = zj;
    TForm1::Kaiten(xj, yj, zj);
    TForm1::men_make_mac(1);
    return face_count;
  }

  static std::int32_t unpaired_entries() {
    std::int32_t n = 0;
    for (std::int32_t k = 1; k <= face_count_all; ++k)
      if (face_list[k].twin == 0) ++n;
    return n;
  }
};

TEST_F(OuterFacesTest, CalculixDecksHaveTheirBoundaryFacesOutside) {
  for (const char* name : {"beam8p.inp.gz", "c3d6.inp"}) {
    node_count = elem_count = 0;
    sel_region_elem_count = 0;
    const Deck deck = read_deck(name);
    ASSERT_FALSE(deck.elements.empty()) << name;
    load(deck);
    const std::size_t boundary = boundary_faces(deck);
    const std::int32_t front = faces_seen(23, 37, 11);
    EXPECT_EQ(static_cast<std::size_t>(unpaired_entries()), boundary) << name;
    // Seen from the opposite side, exactly the other boundary faces are kept.
    const std::int32_t back = faces_seen(23, 37 + 180, 11);
    EXPECT_EQ(static_cast<std::size_t>(front + back), boundary) << name;
    EXPECT_GT(front, 0) << name;
    EXPECT_GT(back, 0) << name;
  }
}

}  // namespace
}  // namespace rv::view_test
