// The input decks of the CalculiX test set (Debian calculix-ccx-test) read one after another:
// node and element counts against an independent count of their *NODE and *ELEMENT data lines,
// a message naming file and line for every deck the reader ends early, and no crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "import/import_test_support.h"
#include "peer_process.h"
#include "platform/paths.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

const fs::path kTestSet = "/usr/share/doc/calculix-ccx-test/examples/test";

std::string file_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Unpacks a gzip file with gzip -dc into `to`.
bool gunzip(const fs::path& from, const fs::path& to) {
  return run_in(to.parent_path(), {"/bin/gzip", "-dc", from.string()}, to) == 0;
}

// Nodes per element of the CalculiX types, from the type name; 0 for a type not listed.
int nodes_of_type(const std::string& type) {
  static const std::pair<const char*, int> kTypes[] = {
      {"C3D20", 20}, {"C3D15", 15}, {"C3D10", 10}, {"C3D8", 8}, {"C3D6", 6}, {"C3D4", 4}, {"CPS8", 8}, {"CPE8", 8},
      {"CAX8", 8},   {"CPS6", 6},   {"CPE6", 6},   {"CAX6", 6}, {"CPS4", 4}, {"CPE4", 4}, {"CAX4", 4}, {"CPS3", 3},
      {"CPE3", 3},   {"CAX3", 3},   {"S8", 8},     {"S6", 6},   {"S4", 4},   {"S3", 3},   {"B31", 2},  {"B32", 3},
      {"T3D2", 2},   {"T3D3", 3},   {"DCOUP3D", 1}, {"MASS", 1}, {"SPRINGA", 2}, {"DASHPOTA", 2}, {"GAPUNI", 2}};
  for (const auto& [name, nodes] : kTypes)
    if (type.rfind(name, 0) == 0) return nodes;
  return 0;
}

// The data lines of the deck's *NODE and *ELEMENT blocks up to its first *END STEP, counted
// the way ccx reads them: an element goes on on the next line while it lacks nodes of its
// type (for a type not listed: while its line ends in a comma).
struct LineCounts {
  int nodes = 0, elements = 0;
};
LineCounts count_data_lines(const std::string& text) {
  LineCounts c;
  std::istringstream in(text);
  std::string line;
  char block = 0;
  int per_element = 0, have = 0;
  bool open = false;
  while (std::getline(in, line)) {
    std::string s;
    for (char ch : line)
      if (!std::isspace(static_cast<unsigned char>(ch))) s += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (s.empty() || s.rfind("**", 0) == 0) continue;
    if (s[0] == '*') {
      const std::string keyword = s.substr(0, s.find(','));
      if (keyword == "*ENDSTEP") break;
      block = keyword == "*NODE" ? 'n' : keyword == "*ELEMENT" ? 'e' : 0;
      const std::size_t type = s.find("TYPE=");
      per_element = type == std::string::npos ? 0 : nodes_of_type(s.substr(type + 5, s.find(',', type) - type - 5));
      have = 0;
      open = false;
      continue;
    }
    if (block == 'n') ++c.nodes;
    if (block != 'e') continue;
    const int fields = static_cast<int>(std::count(s.begin(), s.end(), ',')) + (s.back() == ',' ? 0 : 1);
    const bool continues = per_element > 0 ? have > 0 && have < per_element : open;
    if (continues) {
      have += fields;
    } else {
      ++c.elements;
      have = fields - 1;
    }
    open = s.back() == ',';
  }
  return c;
}

class CalculixTestDecks : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    allocate(18000, 20000);
    TForm2::Trace_Shokica(true);
  }
};

TEST_F(CalculixTestDecks, CountsMatchTheirDataLines) {
  ASSERT_TRUE(fs::is_directory(kTestSet)) << "calculix-ccx-test is not installed";
  const fs::path folder = *platform::host_path(kFolder);
  std::vector<fs::path> decks;
  for (const auto& e : fs::directory_iterator(kTestSet)) {
    const std::string name = e.path().filename().string();
    if (name.ends_with(".inp") || name.ends_with(".inp.gz")) decks.push_back(e.path());
  }
  std::sort(decks.begin(), decks.end());
  ASSERT_GE(decks.size(), 300u);
  int matched = 0;
  std::vector<std::string> differing;
  for (const fs::path& source : decks) {
    std::string name = source.filename().string();
    if (name.ends_with(".gz")) name.resize(name.size() - 3);
    const fs::path copy = folder / name;
    if (source.string().ends_with(".gz")) ASSERT_TRUE(gunzip(source, copy)) << source;
    else fs::copy_file(source, copy, fs::copy_options::overwrite_existing);
    const LineCounts expected = count_data_lines(file_text(copy));
    // The counts a reader starts from (the full run reset of every deck would cost more than
    // the reads).
    node_count = elem_count = set_count = face_set_count = 0;
    face_set_entry[1] = 0.0;
    TForm1::Combo_NE.Items.clear();
    TForm1::Combo_men.Items.clear();
    clear_error();
    const auto r = read(std::string(kFolder) + "\\" + name);
    if (r.completed && node_count == expected.nodes && elem_count == expected.elements) {
      ++matched;
    } else {
      differing.push_back(name + ": nodes " + std::to_string(node_count) + "/" + std::to_string(expected.nodes) +
                          ", elements " + std::to_string(elem_count) + "/" + std::to_string(expected.elements) +
                          (r.completed ? "" : ", ended early: " + r.message));
    }
    if (!r.completed) {
      // Ended early: the message names the deck and the line.
      EXPECT_NE(r.message.find(name), std::string::npos) << r.message;
      EXPECT_NE(r.message.find("line"), std::string::npos) << r.message;
      EXPECT_EQ(r.file, std::string(kFolder) + "\\" + name);
      EXPECT_GE(r.line, 1) << name;
    }
    fs::remove(copy);
  }
  std::string list;
  for (const std::string& d : differing) list += "\n  " + d;
  EXPECT_GE(matched * 100, static_cast<int>(decks.size()) * 95) << matched << " of " << decks.size() << list;
  std::cout << matched << " of " << decks.size() << " decks read to the counts of their data lines" << list << "\n";
}

}  // namespace
}  // namespace rv
