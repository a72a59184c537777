// The outer faces of real meshes: the faces the twin search leaves unpaired are the boundary
// faces of the mesh. CalculiX's test decks are checked against a count from CalculiX's face
// lists; a gmsh mesh is checked against the skin elements gmsh itself writes.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "view/face_list.h"
#include "view/face_twins.h"
#include "view/projection.h"
#include "view/view_test_support.h"

namespace rv::view_test {
namespace {

struct Deck {
  std::vector<std::pair<std::int32_t, std::array<double, 3>>> nodes;
  std::vector<std::pair<std::string, std::vector<std::int32_t>>> elements;  // type, node labels
  std::size_t skin_faces = 0;  // surface elements (CPS3, CPS4) of the deck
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

std::string deck_text(const std::string& path) {
  std::string text;
  const bool gz = path.ends_with(".gz");
  FILE* f = gz ? popen(("gzip -dc '" + path + "'").c_str(), "r") : std::fopen(path.c_str(), "rb");
  if (!f) return text;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  if (gz) pclose(f); else std::fclose(f);
  return text;
}

// The *NODE and *ELEMENT blocks of an Abaqus/CalculiX deck (one record a line); surface
// elements are only counted.
Deck read_deck(const std::string& path) {
  std::istringstream in(deck_text(path));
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
      if (type.rfind("CPS", 0) == 0) ++deck.skin_faces;
      else deck.elements.push_back({type, labels});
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

  // The twin search leaves exactly the boundary faces unpaired, and the two opposite views
  // share them out between them.
  void expect_outer_faces(const Deck& deck, std::size_t boundary, const std::string& name) {
    node_count = elem_count = 0;
    sel_region_elem_count = 0;
    ASSERT_FALSE(deck.elements.empty()) << name;
    load(deck);
    const std::int32_t front = faces_seen(23, 37, 11);
    EXPECT_EQ(static_cast<std::size_t>(unpaired_entries()), boundary) << name;
    const std::int32_t back = faces_seen(23, 37 + 180, 11);
    EXPECT_EQ(static_cast<std::size_t>(front + back), boundary) << name;
    EXPECT_GT(front, 0) << name;
    EXPECT_GT(back, 0) << name;
  }
};

TEST_F(OuterFacesTest, CalculixDecksHaveTheirBoundaryFacesOutside) {
  for (const char* name : {"beam8p.inp.gz", "c3d6.inp"}) {
    const Deck deck = read_deck(std::string(kCcxExamples) + name);
    expect_outer_faces(deck, boundary_faces(deck), name);
  }
}

// gmsh meshes two blocks (hexahedra beside prisms, a hole through one) and writes the combined
// boundary of both volumes as its own surface elements: their count is the outer-face count.
TEST_F(OuterFacesTest, GmshSkinEqualsTheOuterFaces) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("rv_outer_faces_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path geo = fs::path(RV_FIXTURES) / "view" / "two_blocks.geo";
  const fs::path inp = folder / "two_blocks.inp";
  const std::string command = "gmsh '" + geo.string() + "' -3 -format inp -o '" + inp.string() + "' >'" +
                              (folder / "gmsh.log").string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << deck_text((folder / "gmsh.log").string());
  const Deck deck = read_deck(inp.string());
  fs::remove_all(folder);
  ASSERT_GT(deck.skin_faces, 0u);
  EXPECT_TRUE(std::any_of(deck.elements.begin(), deck.elements.end(), [](const auto& e) { return e.first == "C3D6"; }));
  EXPECT_TRUE(std::any_of(deck.elements.begin(), deck.elements.end(), [](const auto& e) { return e.first == "C3D8"; }));
  // The independent count from the face lists agrees with gmsh's skin as well.
  EXPECT_EQ(boundary_faces(deck), deck.skin_faces);
  expect_outer_faces(deck, deck.skin_faces, "two_blocks");
}

// A block of n x n x n hexahedra: node (i, j, k) is numbered 1 + i + (n + 1) (j + (n + 1) k).
Deck hexahedron_block(int n) {
  Deck deck;
  const auto label = [n](int i, int j, int k) { return 1 + i + (n + 1) * (j + (n + 1) * k); };
  for (int k = 0; k <= n; ++k)
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) deck.nodes.push_back({label(i, j, k), {double(i), double(j), double(k)}});
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i)
        deck.elements.push_back({"C3D8",
                                 {label(i, j, k), label(i + 1, j, k), label(i + 1, j + 1, k), label(i, j + 1, k),
                                  label(i, j, k + 1), label(i + 1, j, k + 1), label(i + 1, j + 1, k + 1),
                                  label(i, j + 1, k + 1)}});
  return deck;
}

// A block of tens of thousands of hexahedra: every inner face is paired with the face of its
// neighbour, and nothing else is paired.
TEST_F(OuterFacesTest, ALargeBlockHasOnlyItsSkinOutside) {
  const int n = 36;  // 46,656 hexahedra, 50,653 nodes, 279,936 faces
  allocate(60000, 300000);
  const Deck deck = hexahedron_block(n);
  expect_outer_faces(deck, 6u * n * n, "block");
  // The search over the whole face list, each pair checked.
  TForm3::men_ura_omo_taiou();
  ASSERT_EQ(face_count, 6 * n * n * n);
  std::int32_t paired = 0;
  for (std::int32_t k = 1; k <= face_count; ++k) {
    const std::int32_t twin = face_list[k].twin;
    if (twin == 0) continue;
    ASSERT_EQ(face_list[twin].twin, k) << "face " << k;
    std::array<std::int32_t, 4> a, b;
    std::copy_n(face_list[k].corner, 4, a.begin());
    std::copy_n(face_list[twin].corner, 4, b.begin());
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    ASSERT_EQ(a, b) << "face " << k << " and its twin " << twin;
    ++paired;
  }
  EXPECT_EQ(paired, 6 * n * n * n - 6 * n * n);
}

}  // namespace
}  // namespace rv::view_test
