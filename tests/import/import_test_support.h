// Shared set-up of the import tests: the mesh tests' small model tables, decks written into a
// folder of the private C: drive, and readers of the sets and face sets a read leaves.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "import/abaqus_deck_reader.h"
#include "import/deck_sets.h"
#include "mesh/mesh_test_support.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "selection/named_sets.h"
#include "view/main_window.h"

namespace rv {

// A host file's bytes.
inline std::string text_of(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a followed by those of b (deck texts built from pieces).
inline std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Node number -> coordinates, and the element rows (slots 1 to 8), of the model in the tables.
struct Model {
  std::map<int, std::array<double, 3>> nodes;
  std::vector<std::vector<std::int32_t>> elements;
};
inline Model model_now() {
  Model m;
  for (int s = 1; s <= node_count; ++s) m.nodes[node_label[s]] = {node_xyz.at(s, 1), node_xyz.at(s, 2), node_xyz.at(s, 3)};
  for (int e = 1; e <= elem_count; ++e) {
    std::vector<std::int32_t> row;
    for (int c = 1; c <= 8; ++c) row.push_back(elem_conn.at(e, c));
    m.elements.push_back(row);
  }
  return m;
}

class ImportTest : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    ASSERT_TRUE(platform::make_dir(kFolder));
    platform::clear_dialog_log();
  }

  static constexpr const char* kFolder = "C:\\decks";

  // The text of the last dialog shown, or "".
  static std::string last_dialog() {
    const auto& log = platform::dialog_log();
    return log.empty() ? std::string() : log.back().text;
  }

  // Writes a deck (lines joined with CR LF) as C:\decks\<name> and returns its program path.
  static std::string deck(const std::string& name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    const std::string path = std::string(kFolder) + "\\" + name;
    EXPECT_TRUE(platform::write_bytes_file(path, bytes));
    return path;
  }
  // A file beside the script that reads it (C:\scripts).
  static void beside_script(const std::string& name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    ASSERT_TRUE(platform::make_dir("C:\\scripts"));
    ASSERT_TRUE(platform::write_bytes_file("C:\\scripts\\" + name, bytes));
  }
  static import::DeckReadResult read(const std::string& path, bool node_only = false) {
    return import::read_abaqus_deck(path, node_only);
  }

  // The set of that name: its number, or 0.
  static int set_named(const std::string& name) {
    for (int s = 1; s <= set_count; ++s)
      if (set_name[s] == name) return s;
    return 0;
  }
  // Node numbers (node sets) or element numbers (element sets) of the members of set s.
  static std::vector<int> members(int s) {
    std::vector<int> v;
    const bool nodes = set_kind[s] == 1;
    for (int r = 1; r <= (nodes ? node_count : elem_count); ++r)
      if (set_member.at(r, s)) v.push_back(nodes ? node_label[r] : elem_rec[r].label);
    return v;
  }
  // Entries of face set f as (element number, face number) pairs.
  static std::vector<std::pair<int, int>> faces(int f) {
    int start = 0;
    for (int k = 1; k < f; ++k) start += face_set_size[k];
    std::vector<std::pair<int, int>> v;
    for (int k = 1; k <= face_set_size[f]; ++k) {
      const double value = face_set_entry[start + k];
      const int e = static_cast<int>(std::lround(value));
      const int face = static_cast<int>(std::lround((value - e) * 100));
      v.emplace_back(e >= 1 ? elem_rec[e].label : 0, face);
    }
    return v;
  }
  static int face_set_named(const std::string& name) {
    for (int f = 1; f <= face_set_count; ++f)
      if (face_set_name[f] == name) return f;
    return 0;
  }
  // Element slot of an element number.
  static int elem_of(int label) {
    for (int e = 1; e <= elem_count; ++e)
      if (elem_rec[e].label == label) return e;
    return 0;
  }
};

// Reads over a small model, which a read replaces or keeps: nodes 1 .. 3 and one triangle
// over them.
class SmallModelImportTest : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    lines({"node,1,5,5,5", "node,2,6,5,5", "node,3,6,6,5", "elem,1,2,3"});
    ASSERT_EQ(node_count, 3);
  }
  // The model of SetUp is still there.
  static void expect_model_kept() {
    EXPECT_EQ(node_count, 3);
    EXPECT_EQ(elem_count, 1);
  }
};

}  // namespace rv

