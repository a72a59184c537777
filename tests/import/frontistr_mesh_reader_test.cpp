// The FrontISTR mesh reader on small meshes: include files, element forms by type, groups,
// face groups, sections, the header, the nodes-only read and bad lines.
#include <gtest/gtest.h>

#include "import/frontistr_control.h"
#include "import/frontistr_mesh_reader.h"
#include "import/import_test_support.h"

namespace rv {
namespace {

// Writes small FrontISTR meshes to files, reads them through read_msh and checks the nodes,
// elements, sets, face sets and sections left in the shared tables. Tests that read more than once
// clear the tables with Trace_Shokica(true) and zero the counts in between, because the meshes
// reuse the same numbers. A read that fails keeps what it had taken in up to the bad line, and the
// result or the dialog log tells where it stopped.
class FrontistrMeshReader : public ImportTest {
 protected:
  static import::DeckReadResult read_msh(const std::string& path, bool node_only = false) {
    return import::read_frontistr_mesh(path, node_only);
  }
};

// The corners of a unit cube, used both as lines inside a mesh and as the content of an include
// file.
const std::vector<std::string> kNodes = {"1, 0.0, 0.0, 0.0", "2, 1.0, 0.0, 0.0", "3, 1.0, 1.0, 0.0", "4, 0.0, 1.0, 0.0",
                                         "5, 0.0, 0.0, 1.0", "6, 1.0, 0.0, 1.0", "7, 1.0, 1.0, 1.0", "8, 0.0, 1.0, 1.0"};

// Node number -> coordinates and element label -> row of the model in the tables.
std::map<int, std::vector<double>> nodes_now() {
  // Keyed by node number, so two reads compare equal even if their slots differ.
  std::map<int, std::vector<double>> m;
  for (int s = 1; s <= node_count; ++s) m[node_label[s]] = {node_xyz.at(s, 1), node_xyz.at(s, 2), node_xyz.at(s, 3)};
  return m;
}
std::map<int, std::vector<std::int32_t>> elements_now() {
  std::map<int, std::vector<std::int32_t>> m;
  // All ten places of a row are copied, unused ones too. A label that occurred twice would get
  // twenty values, so a doubled element shows up in the comparison.
  for (int e = 1; e <= elem_count; ++e)
    for (int c = 1; c <= 10; ++c) m[elem_rec[e].label].push_back(elem_conn.at(e, c));
  return m;
}

TEST_F(FrontistrMeshReader, IncludeFilesReadAsTheSameDataInline) {
  const auto inline_read =
      read_msh(deck("inline.msh", plus(plus({"!HEADER", " a brick", "!NODE"}, kNodes),
                                       {"!ELEMENT, TYPE=361, EGRP=BRICK", "10, 1, 2, 3, 4, 5, 6, 7, 8",
                                        "!NGROUP, NGRP=BASE", "1, 2, 3, 4", "!END"})));
  ASSERT_TRUE(inline_read.completed) << inline_read.message;
  // Copies are taken now because the second read overwrites the tables.
  const auto nodes = nodes_now();
  const auto elements = elements_now();
  const auto base = members(set_named("base"));
  ASSERT_EQ(nodes.size(), 8u);
  ASSERT_EQ(elements.size(), 1u);
  EXPECT_EQ(base, (std::vector<int>{1, 2, 3, 4}));

  TForm2::Trace_Shokica(true);
  node_count = elem_count = set_count = 0;
  deck("nodes.txt", kNodes);
  // The mesh asks for "elements.txt" in lower case, so the include must be found whatever the case
  // of its name.
  deck("Elements.txt", {"10, 1, 2, 3, 4, 5, 6, 7, 8"});
  // The group is split over two lines here and stands on one line in the inline mesh; both must
  // give the same members.
  deck("base.txt", {"1, 2", "3, 4"});
  const auto included = read_msh(deck("included.msh", {"!HEADER", " a brick", "!NODE, INPUT=nodes.txt",
                                                       "!ELEMENT, TYPE=361, EGRP=BRICK, INPUT=elements.txt",
                                                       "!NGROUP, NGRP=BASE, INPUT=base.txt", "!END"}));
  ASSERT_TRUE(included.completed) << included.message;
  EXPECT_EQ(nodes_now(), nodes);
  EXPECT_EQ(elements_now(), elements);
  EXPECT_EQ(members(set_named("base")), base);
  // The set comes from EGRP on the element line, although the element itself stands in the include
  // file.
  EXPECT_EQ(members(set_named("brick")), (std::vector<int>{10}));
  EXPECT_EQ(elem_rec[1].type, 2);
}

// Element rows by type: each FrontISTR type in the program's element form.
TEST_F(FrontistrMeshReader, ElementFormsByType) {
  std::vector<std::string> nodes = {"!NODE"};
  for (int n = 1; n <= 20; ++n) nodes.push_back(std::to_string(n) + ", " + std::to_string(n) + ", 0, 0");
  // Each case gives the deck lines, the full ten-place row expected in the table, and the property
  // and type. Wedges repeat their third and sixth nodes and triangles their third, while 342 keeps
  // all ten nodes. Types 761, 781 and 641 keep only the first half of their nodes: 781 has eight
  // and stores 1 2 3 4.
  const struct {
    std::vector<std::string> block;
    std::vector<std::int32_t> row;
    int property, type;
  } cases[] = {
      {{"!ELEMENT, TYPE=341", "1, 1, 2, 3, 4"}, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0}, -1, 1},
      {{"!ELEMENT, TYPE=342", "1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10"}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, -1, 1},
      {{"!ELEMENT, TYPE=351", "1, 1, 2, 3, 4, 5, 6"}, {1, 2, 3, 3, 4, 5, 6, 6, 0, 0}, 1, 1},
      {{"!ELEMENT, TYPE=361", "1, 1, 2, 3, 4, 5, 6, 7, 8"}, {1, 2, 3, 4, 5, 6, 7, 8, 0, 0}, 1, 2},
      // Twenty nodes over two lines: the corners stay.
      {{"!ELEMENT, TYPE=362", "1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,", "13, 14, 15, 16, 17, 18, 19, 20"},
       {1, 2, 3, 4, 5, 6, 7, 8, 0, 0}, 1, 1},
      {{"!ELEMENT, TYPE=231", "1, 1, 2, 3"}, {1, 2, 3, 3, 0, 0, 0, 0, 0, 0}, 1, 1},
      {{"!ELEMENT, TYPE=731", "1, 1, 2, 3"}, {1, 2, 3, 3, 0, 0, 0, 0, 0, 0}, 1, 1},
      {{"!ELEMENT, TYPE=732", "1, 1, 2, 3, 4, 5, 6"}, {1, 2, 3, 3, 4, 5, 6, 6, 0, 0}, 1, -1},
      {{"!ELEMENT, TYPE=741", "1, 1, 2, 3, 4"}, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0}, 1, 1},
      {{"!ELEMENT, TYPE=761", "1, 1, 2, 3, 4, 5, 6"}, {1, 2, 3, 3, 0, 0, 0, 0, 0, 0}, 1, 1},
      {{"!ELEMENT, TYPE=781", "1, 1, 2, 3, 4, 5, 6, 7, 8"}, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0}, 1, 1},
      {{"!ELEMENT, TYPE=611", "1, 1, 2"}, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 1},
      {{"!ELEMENT, TYPE=641", "1, 1, 2, 3, 4"}, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 1},
      // A type the reader does not know: the nodes as written.
      {{"!ELEMENT, TYPE=999", "1, 1, 2, 3, 4, 5"}, {1, 2, 3, 4, 5, 0, 0, 0, 0, 0}, 1, 1},
  };
  for (const auto& c : cases) {
    // The cases share node numbers 1 to 20 and element 1, so each needs empty tables.
    TForm2::Trace_Shokica(true);
    node_count = elem_count = set_count = 0;
    const auto r = read_msh(deck("forms.msh", plus(nodes, c.block)));
    ASSERT_TRUE(r.completed) << c.block[0] << ": " << r.message;
    ASSERT_EQ(elem_count, 1) << c.block[0];
    EXPECT_EQ(conn(1, 10), c.row) << c.block[0];
    EXPECT_EQ(elem_rec[1].property, c.property) << c.block[0];
    EXPECT_EQ(elem_rec[1].type, c.type) << c.block[0];
  }
}

TEST_F(FrontistrMeshReader, GroupsFaceGroupsAndLateElements) {
  // Elements 1 and 2 come under PLATE and plate, which must end up as one set, as the case of a
  // name does not count. An !SGROUP line holds pairs of element and face: "1, 1, 2, 3" is face 1
  // of element 1 and face 3 of element 2.
  const auto r = read_msh(deck(
      "groups.msh", plus(plus({"!NODE"}, kNodes),
                         {"!ELEMENT, TYPE=741, EGRP=PLATE", "1, 1, 2, 3, 4", "!ELEMENT, TYPE=741, EGRP=plate", "2, 5, 6, 7, 8",
                          "!NGROUP, NGRP=EVERY, GENERATE", "1, 10, 3", "!NGROUP, NGRP=ONE", "5",
                          "!EGROUP, EGRP=FIRST", "1", "!SGROUP, SGRP=TOP", "1, 1, 2, 3",
                          "!ELEMENT, TYPE=741", "3, 1, 2, 6, 5", "!EGROUP, EGRP=LATE", "3", "!SGROUP, SGRP=SIDE", "3, 2"})));
  ASSERT_TRUE(r.completed) << r.message;
  EXPECT_EQ(members(set_named("plate")), (std::vector<int>{1, 2}));
  // The range 1 to 10 in steps of 3 gives 1, 4, 7 and 10; there is no node 10, so it is left out.
  EXPECT_EQ(members(set_named("every")), (std::vector<int>{1, 4, 7}));
  EXPECT_EQ(members(set_named("one")), (std::vector<int>{5}));
  EXPECT_EQ(members(set_named("first")), (std::vector<int>{1}));
  // An element read after the first group is found by the groups after it.
  EXPECT_EQ(members(set_named("late")), (std::vector<int>{3}));
  EXPECT_EQ(faces(face_set_named("top")), (std::vector<std::pair<int, int>>{{1, 1}, {2, 3}}));
  EXPECT_EQ(faces(face_set_named("side")), (std::vector<std::pair<int, int>>{{3, 2}}));
  // The face-set list shows the names in lower case and in the order of the deck.
  EXPECT_EQ(TForm1::Combo_men.Items, (std::vector<std::string>{"top", "side"}));
}

TEST_F(FrontistrMeshReader, SectionsGivePropertyClassAndThickness) {
  // The number of a section is taken from its group name, as 12 from shell_12. The section for ALL
  // has no such number and is not listed, so four sections give a count of three.
  const auto r = read_msh(deck("sections.msh", plus(plus({"!NODE"}, kNodes),
                                                    {"!SECTION, TYPE=SHELL, EGRP=shell_12, MATERIAL=M1", "2.5, 5",
                                                     "!SECTION, TYPE=SOLID, EGRP=solid_105", "!SECTION, TYPE=SOLID, EGRP=ALL",
                                                     "!SECTION, TYPE=SHELL, EGRP=shell_6", "!END"})));
  ASSERT_TRUE(r.completed) << r.message;
  ASSERT_EQ(section_count, 3);
  // The second value is 1, from MATERIAL=M1. The other two sections name no material and get 5 for
  // solid_105 and 6 for shell_6.
  EXPECT_EQ(section_list[1], (std::array<std::int32_t, 2>{12, 1}));
  // The first number on the line after the section, 2.5, is the thickness, stored under the
  // section's position in the list.
  EXPECT_FLOAT_EQ(work_value[1], 2.5f);
  EXPECT_EQ(section_list[2], (std::array<std::int32_t, 2>{105, 5}));
  // The solid's value is stored at 1000 plus its position, here 1002, apart from the shell
  // thicknesses.
  EXPECT_FLOAT_EQ(work_value[1002], 1.0f);
  // A shell section followed by a keyword has no thickness.
  EXPECT_EQ(section_list[3], (std::array<std::int32_t, 2>{6, 6}));
  EXPECT_FLOAT_EQ(work_value[3], 0.0f);
  // The second argument picks the number: 2 takes the one of the material, 1 the one after
  // "shell_".
  EXPECT_EQ(TForm4::shell_section("!SECTION, EGRP=SHELL_3, MATERIAL=MAT_7", 2), 7);
  // The solid group comes first in the line but is passed over, so the result is 21 and not 4.
  EXPECT_EQ(TForm4::shell_section("egrp=solid_4,x=shell_21", 1), 21);
  // With no digits after the name the result is 0.
  EXPECT_EQ(TForm4::shell_section("egrp=shell_", 1), 0);
}

TEST_F(FrontistrMeshReader, AMeshWithoutHeaderKeepsItsFirstLines) {
  const auto r = read_msh(deck("bare.msh", plus({"!NODE"}, kNodes)));
  ASSERT_TRUE(r.completed) << r.message;
  EXPECT_EQ(node_count, 8);
  // A header's title is text, whatever it holds; "#" and "!!" lines are comments.
  TForm2::Trace_Shokica(true);
  node_count = elem_count = set_count = 0;
  read_msh(deck("title.msh", {"!HEADER", "1, 2, 3 !NODE", "# 9, 9, 9, 9", "!NODE", "!! 8, 8, 8, 8", "1, 0, 0, 0"}));
  // Only the last line is a node: the keyword inside the title must not open a block, and the two
  // comment lines hold numbers that must not be read.
  EXPECT_EQ(node_count, 1);
}

TEST_F(FrontistrMeshReader, LinesWrittenWithBlanksRead) {
  // Leading and trailing blanks, runs of blanks and tabs separate fields as commas do, and leading
  // zeros do not change a number: 0003 is label 3.
  const auto r = read_msh(deck("blanks.msh", {"!NODE", "     5 -5.0000E-1 0.00000E+0 1.00000E+0 ", "6\t1.0\t0\t1",
                                              "7 1 1 1", "8 0 1 1", "!ELEMENT, TYPE=741", "0003 0005 0006 0007 0008"}));
  ASSERT_TRUE(r.completed) << r.message;
  EXPECT_EQ(node_count, 4);
  // Slot 1 holds node 5, the first one read.
  EXPECT_DOUBLE_EQ(node_xyz.at(1, 1), -0.5);
  EXPECT_DOUBLE_EQ(node_xyz.at(2, 1), 1.0);
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{5, 6, 7, 8}));
  EXPECT_EQ(elem_rec[1].label, 3);
}

TEST_F(FrontistrMeshReader, NodesOnlyStopsAfterTheFirstNodeBlock) {
  // The element and node 9 come after the first node block, so a nodes-only read must leave both
  // out and count eight.
  const auto mesh = plus(plus({"!HEADER", "x", "!NODE"}, kNodes), {"!ELEMENT, TYPE=741", "1, 1, 2, 3, 4", "!NODE", "9, 2, 2, 2"});
  auto r = read_msh(deck("count.msh", mesh), true);
  EXPECT_TRUE(r.completed) << r.message;
  EXPECT_EQ(node_count, 8);
  EXPECT_EQ(elem_count, 0);
  EXPECT_EQ(run_deck_node_count, 8);
  // Nodes in an include file: the count of that file.
  TForm2::Trace_Shokica(true);
  node_count = elem_count = set_count = 0;
  // Zeroed so that the 8 below can only come from the second read.
  run_deck_node_count = 0;
  deck("n.txt", kNodes);
  r = read_msh(deck("count2.msh", {"!NODE, INPUT=n.txt", "!ELEMENT, TYPE=741", "1, 1, 2, 3, 4"}), true);
  EXPECT_TRUE(r.completed) << r.message;
  EXPECT_EQ(elem_count, 0);
  EXPECT_EQ(run_deck_node_count, 8);
}

TEST_F(FrontistrMeshReader, ARunStartLearnsTheDecksNodeCount) {
  // Node 50 is in the model before the read; the count of 8 afterwards shows that it has not been
  // added to the deck's nodes.
  line("node,50,0,0,0");
  run_deck_node_count = 0;
  TForm5::read_front_deck_nodes(55, deck("run.msh", plus(plus({"!HEADER", "x", "!NODE"}, kNodes), {"!ELEMENT, TYPE=741", "1, 1, 2, 3, 4"})));
  EXPECT_EQ(run_deck_node_count, 8);
  EXPECT_EQ(node_count, 8);
  EXPECT_EQ(elem_count, 0);
}

TEST_F(FrontistrMeshReader, BadLinesAndMissingIncludesEndTheReadNamingFileAndLine) {
  auto r = read_msh(deck("bad.msh", {"!NODE", "1, 0, 0, 0", "2, 1, 0, 0", "3, 1.0.0, 0, 0", "4, 0, 1, 0"}));
  EXPECT_FALSE(r.completed);
  EXPECT_EQ(r.line, 4);
  EXPECT_NE(r.message.find("'1.0.0'"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("bad.msh, line 4"), std::string::npos) << r.message;
  // Nodes 1 and 2 were read before the bad line and stay; node 4 after it is not read.
  EXPECT_EQ(node_count, 2);

  TForm2::Trace_Shokica(true);
  node_count = elem_count = set_count = 0;
  platform::clear_dialog_log();
  r = read_msh(deck("absent.msh", plus(plus({"!NODE"}, kNodes), {"!ELEMENT, TYPE=741, INPUT=gone.txt", "!NODE", "9, 0, 0, 0"})));
  EXPECT_FALSE(r.completed);
  EXPECT_EQ(node_count, 8);
  ASSERT_FALSE(platform::dialog_log().empty());
  const std::string said = platform::dialog_log().back().text;
  // The message gives both the include's name and the place in the mesh that asks for it.
  EXPECT_NE(said.find("gone.txt"), std::string::npos) << said;
  EXPECT_NE(said.find("absent.msh, line 10"), std::string::npos) << said;

  // An element of a node table that is full, or a label past the limits: reported, read ends.
  TForm2::Trace_Shokica(true);
  node_count = elem_count = set_count = 0;
  r = read_msh(deck("far.msh", {"!NODE", "99999999, 0, 0, 0"}));
  EXPECT_FALSE(r.completed);
  // The label is refused before a slot is taken, so the count stays at zero.
  EXPECT_EQ(node_count, 0);
}

}  // namespace
}  // namespace rv
