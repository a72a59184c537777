// The ABAQUS and CalculiX deck reader on small decks: element forms, sets, surfaces, loads,
// includes, the end of the first step, the nodes-only read and bad lines.
#include <gtest/gtest.h>

#include "import/import_messages.h"
#include "import/import_test_support.h"
#include "import/import_entry.h"

namespace rv {
namespace {

using AbaqusDeckReader = ImportTest;

const std::vector<std::string> kPlate = {
    "*HEADING", "plate", "*NODE, NSET=NALL", "1, 0., 0., 0.", "2, 1., 0., 0.", "3, 1., 1., 0.", "4, 0., 1., 0.",
    "5, 2., 0., 0.", "6, 2., 1., 0.",
    "** two shells", "*ELEMENT, TYPE=S4R, ELSET=PLATE", "1, 1, 2, 3, 4", "2, 2, 5, 6, 3"};

// The expected set and list names are lower case although the deck writes NALL and PLATE.
TEST_F(AbaqusDeckReader, NodesElementsAndTheirSets) {
  const auto r = read(deck("plate.inp", kPlate));
  EXPECT_TRUE(r.completed) << r.message;
  EXPECT_EQ(node_count, 6);
  EXPECT_EQ(elem_count, 2);
  EXPECT_EQ(run_deck_node_count, 6);
  EXPECT_EQ(conn(2, 4), (std::vector<std::int32_t>{2, 5, 6, 3}));
  EXPECT_EQ(elem_rec[2].label, 2);
  EXPECT_EQ(elem_rec[2].property, 1);
  EXPECT_EQ(elem_rec[2].material, 1);
  EXPECT_EQ(elem_rec[2].type, 1);
  EXPECT_EQ(members(set_named("nall")), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(members(set_named("plate")), (std::vector<int>{1, 2}));
  EXPECT_EQ(TForm1::Combo_NE.Items, (std::vector<std::string>{"nall", "plate"}));
}

// Element rows by type: the element form of each type as the model keeps it.
TEST_F(AbaqusDeckReader, ElementFormsByType) {
  // Nodes 1 to 20 lie on the x axis. The elements have no volume or area, which does no harm here
  // because the checks look at counts, connectivity and two record fields, not at shape.
  std::vector<std::string> lines = {"*NODE"};
  for (int n = 1; n <= 20; ++n) lines.push_back(std::to_string(n) + ", " + std::to_string(n) + ", 0, 0");
  const struct {
    // `row` holds the ten connectivity slots, zero where unused. Wedges and triangles fill
    // four-corner groups by repeating a corner: C3D6 with 1 to 6 becomes 1,2,3,3,4,5,6,6.
    // `property` is -1 for the tetrahedra, and `type` is -1 for the shells that keep their midside
    // nodes.
    std::vector<std::string> block;
    std::vector<std::int32_t> row;
    int property, type;
  } cases[] = {
      // Two lines per element: 15 nodes, then 5; only the corners stay.
      {{"*ELEMENT, TYPE=C3D20R", "1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,", "16, 17, 18, 19, 20"},
       {1, 2, 3, 4, 5, 6, 7, 8, 0, 0}, 1, 1},
      {{"*ELEMENT, TYPE=C3D10", "1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10"}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, -1, 1},
      {{"*ELEMENT, TYPE=C3D4", "1, 1, 2, 3, 4"}, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0}, -1, 1},
      {{"*ELEMENT, TYPE=C3D6", "1, 1, 2, 3, 4, 5, 6"}, {1, 2, 3, 3, 4, 5, 6, 6, 0, 0}, 1, 1},
      {{"*ELEMENT, TYPE=C3D15", "1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15"}, {1, 2, 3, 3, 4, 5, 6, 6, 0, 0}, 1, 1},
      {{"*ELEMENT, TYPE=S3", "1, 1, 2, 3"}, {1, 2, 3, 3, 0, 0, 0, 0, 0, 0}, 1, 1},
      {{"*ELEMENT, TYPE=S8R", "1, 1, 2, 3, 4, 5, 6, 7, 8"}, {1, 2, 3, 4, 5, 6, 7, 8, 0, 0}, 1, -1},
      {{"*ELEMENT, TYPE=S6", "1, 1, 2, 3, 4, 5, 6"}, {1, 2, 3, 3, 4, 5, 6, 6, 0, 0}, 1, -1},
      // A two-node truss never takes the next element as its second line.
      {{"*ELEMENT, TYPE=T3D2", "1, 1, 2", "2, 2, 3"}, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 1},
  };
  for (const auto& c : cases) {
    // A read adds to the model and stops at a node number already in it, so the previous case has
    // to be cleared before nodes 1 to 20 are read again.
    TForm2::Trace_Shokica(true);
    const auto r = read(deck("forms.inp", plus(lines, c.block)));
    const std::string what = c.block[0];
    EXPECT_TRUE(r.completed) << what << r.message;
    EXPECT_EQ(node_count, 20) << what;
    // The C3D20R block also has three strings, but two of them are rows of one element; hence the
    // check on the type name. A truss that swallowed the following row would give 1 instead of 2.
    EXPECT_EQ(elem_count, c.block.size() == 3 && what.find("T3D2") != std::string::npos ? 2 : 1) << what;
    EXPECT_EQ(conn(1, 10), c.row) << what;
    EXPECT_EQ(elem_rec[1].property, c.property) << what;
    EXPECT_EQ(elem_rec[1].type, c.type) << what;
  }
}

// One deck mixes the keywords that create sets with ones that merely look similar. *ELEMENT OUTPUT
// and *NODE PRINT begin like *ELEMENT and *NODE, yet their rows, such as "S, E, PE", must not be
// parsed as elements or nodes.
TEST_F(AbaqusDeckReader, SetsSurfacesLoadsAndBoundaries) {
  const auto r = read(deck("sets.inp", plus(kPlate, {
      "*ELEMENT, TYPE=S4R, ELSET=MORE", "5, 1, 2, 3, 4", "7, 2, 5, 6, 3", "4, 1, 2, 3, 4",
      "*ELSET, ELSET=EVEN, GENERATE", "2, 10, 2",
      "*NSET, NSET=FIX", "1, 4, SOMEWHERE", "*NSET, NSET=FIX", "5",
      "*SURFACE, NAME=TOP", "5, S2", "PLATE, S1", "PLATE, SPOS",
      "*SURFACE INTERACTION, NAME=SI", "*SURFACE, NAME=NODES, TYPE=NODE", "FIX",
      "*BOUNDARY", "5, 1, 3", "FIX, ENCASTRE",
      "*STEP", "*STATIC",
      "*DLOAD", "7, P3, 1.0", "*DLOAD", "PLATE, GRAV, 9.81, 0., 0., -1.",
      "*CLOAD", "6, 3, -1.",
      "*ELEMENT OUTPUT", "S, E, PE", "*NODE PRINT", "U",
      "*END STEP", "*NODE", "99, 9, 9, 9"})));
  // The unknown name SOMEWHERE in FIX does not end the read.
  EXPECT_TRUE(r.completed) << r.message;
  // Reading ends at the first *END STEP.
  EXPECT_EQ(node_count, 6);
  EXPECT_EQ(elem_count, 5);
  // Elements are put in label order when the first set names them.
  for (int e = 1; e <= 5; ++e) EXPECT_EQ(elem_rec[e].label, (std::vector<int>{1, 2, 4, 5, 7})[e - 1]);
  // Members are compared as labels, not table positions: 5, 7 and 4 were read in that order and
  // end at positions 4, 5 and 3.
  EXPECT_EQ(members(set_named("more")), (std::vector<int>{4, 5, 7}));
  // GENERATE with 2, 10, 2 names 2, 4, 6, 8 and 10; of these just 2 and 4 exist as elements, and
  // the others are dropped.
  EXPECT_EQ(members(set_named("even")), (std::vector<int>{2, 4}));
  // The second *NSET with the same name extends the set, so 1 and 4 are joined by 5.
  EXPECT_EQ(members(set_named("fix")), (std::vector<int>{1, 4, 5}));
  EXPECT_EQ(members(set_named("*BOUND_1")), (std::vector<int>{5}));
  EXPECT_EQ(members(set_named("*CLOAD_1")), (std::vector<int>{6}));
  // The four are the two *SURFACE blocks and the two *DLOAD blocks; *SURFACE INTERACTION must not
  // add a fifth.
  EXPECT_EQ(face_set_count, 4);
  // Pairs are element label and face number. The set name PLATE expands to elements 1 and 2, and
  // its SPOS row adds no pair beyond those of S1.
  EXPECT_EQ(faces(face_set_named("top")), (std::vector<std::pair<int, int>>{{5, 2}, {1, 1}, {2, 1}}));
  // A node surface keeps its name in the list but holds no faces.
  EXPECT_EQ(faces(face_set_named("nodes")), (std::vector<std::pair<int, int>>{}));
  EXPECT_EQ(faces(face_set_named("*DLOAD_1")), (std::vector<std::pair<int, int>>{{7, 3}}));
  // Gravity acts on the whole element, so its pairs carry face 0. The number in the name counts
  // *DLOAD blocks, which makes this the second.
  EXPECT_EQ(faces(face_set_named("*DLOAD_2_GRAV")), (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}}));
  EXPECT_EQ(TForm1::Combo_men.Items, (std::vector<std::string>{"top", "nodes", "*DLOAD_1", "*DLOAD_2_GRAV"}));
}

// Set FIRST makes the reader put the elements in order before element 9 exists. A set, a surface
// and a load that come later must still find 9, so a lookup prepared for FIRST cannot simply be
// reused.
TEST_F(AbaqusDeckReader, SetsNamedAfterLaterElementBlocksFindThem) {
  const auto r = read(deck("late.inp", plus(kPlate, {
      "*ELSET, ELSET=FIRST", "1", "*ELEMENT, TYPE=S4R", "9, 1, 2, 3, 4",
      "*ELSET, ELSET=LATE", "9", "*SURFACE, NAME=S", "9, S1", "*DLOAD", "9, P2, 1."})));
  EXPECT_TRUE(r.completed) << r.message;
  EXPECT_EQ(members(set_named("late")), (std::vector<int>{9}));
  EXPECT_EQ(faces(face_set_named("s")), (std::vector<std::pair<int, int>>{{9, 1}}));
  EXPECT_EQ(faces(face_set_named("*DLOAD_1")), (std::vector<std::pair<int, int>>{{9, 2}}));
}

TEST_F(AbaqusDeckReader, IncludesNestedMissingAndInsideBlocks) {
  // Written as Nodes.inp but included as nodes.inp, so the file has to be found regardless of
  // case. Neither included file has a keyword of its own for its rows: they continue the *NODE
  // block that is open in the including file.
  deck("Nodes.inp", {"1, 0, 0, 0", "2, 1, 0, 0", "*INCLUDE, INPUT=more.inp", "5, 2, 0, 0"});
  deck("more.inp", {"3, 1, 1, 0", "4, 0, 1, 0"});
  const auto r = read(deck("main.inp", {"*NODE, NSET=ALL", "*INCLUDE, INPUT=nodes.inp", "6, 2, 1, 0",
                                         "*INCLUDE, INPUT=absent.inp",
                                         "*ELEMENT, TYPE=S4, ELSET=E", "1, 1, 2, 3, 4", "2, 2, 5, 6, 3"}));
  EXPECT_TRUE(r.completed) << r.message;
  // The nested include returns to the file that included it, then to the deck.
  ASSERT_EQ(node_count, 6);
  // Labels equal to positions prove the reading order: 1 and 2, then 3 and 4 from the nested file,
  // 5 after the return to Nodes.inp, and 6 from the deck.
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(node_label[s], s);
  EXPECT_EQ(members(set_named("all")), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(elem_count, 2);
  // The missing include is reported with the deck and line that name it, and skipped.
  ASSERT_FALSE(platform::dialog_log().empty());
  const std::string said = platform::dialog_log().back().text;
  EXPECT_NE(said.find("absent.inp does not exist"), std::string::npos) << said;
  EXPECT_NE(said.find("main.inp, line 4"), std::string::npos) << said;
}

TEST_F(AbaqusDeckReader, NodesOnlyReadsTheFirstNodeBlock) {
  // The second argument asks for nodes only. Node 7 stands in a second *NODE block behind the
  // elements and must not be read, so the count stays at 6.
  const auto r = read(deck("plate.inp", plus(kPlate, {"*NODE", "7, 3, 0, 0"})), true);
  EXPECT_TRUE(r.completed);
  EXPECT_EQ(node_count, 6);
  EXPECT_EQ(elem_count, 0);
  EXPECT_EQ(run_deck_node_count, 6);
}

TEST_F(AbaqusDeckReader, ABadFieldEndsTheReadNamingFileLineAndField) {
  const auto r = read(deck("bad.inp", {"*NODE", "1, 0, 0, 0", "2, 1, 0, 0", "3, 1.0.0, 0, 0", "4, 0, 1, 0"}));
  EXPECT_FALSE(r.completed);
  EXPECT_EQ(r.line, 4);
  EXPECT_EQ(r.file, "C:\\decks\\bad.inp");
  EXPECT_NE(r.message.find("'1.0.0' is not a valid floating point value"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("bad.inp, line 4"), std::string::npos) << r.message;
  // What was read before the line stays.
  EXPECT_EQ(node_count, 2);
}

// While the ReportToRun object lives, a read error goes to the run messages and sets the stop flag
// of the script, and no dialog appears. The inner braces limit it to the one read.
TEST_F(AbaqusDeckReader, ReportsGoToTheRunMessagesOfTheFileInputCommand) {
  {
    import::ReportToRun to_run(3);
    read(deck("bad.inp", {"*ELEMENT, TYPE=S4", "x, 1, 2, 3, 4"}));
  }
  EXPECT_TRUE(platform::dialog_log().empty());
  EXPECT_NE(find_message("'x' is not a valid integer value"), -1);
  EXPECT_TRUE(scr_error_stop);
}

TEST_F(AbaqusDeckReader, AReadAddsToTheModelBuiltSoFar) {
  lines({"node,101,5,5,5", "node,102,6,5,5", "elem,101,102"});
  ASSERT_EQ(node_count, 2);
  node_label_offset = 0;
  // The appended set names node 101, which came from the script and not from the deck, so labels
  // are looked up in the whole model. The counts are sums: 2 + 6 nodes and 1 + 2 elements.
  const auto r = read(deck("plate.inp", plus(kPlate, {"*NSET, NSET=OLD", "101"})));
  EXPECT_TRUE(r.completed) << r.message;
  EXPECT_EQ(node_count, 8);
  EXPECT_EQ(elem_count, 3);
  expect_point(at(1), 0, 0, 0);
  expect_point(at(101), 5, 5, 5);
}

TEST_F(AbaqusDeckReader, ANodeNumberOfTheModelIsNotDefinedAgainByAnAddedDeck) {
  // Two nodes 1 would make every element naming 1 ambiguous: the read ends at the line.
  lines({"node,1,5,5,5", "node,2,6,5,5", "elem,1,2"});
  const auto r = read(deck("plate.inp", kPlate));
  EXPECT_FALSE(r.completed);
  EXPECT_NE(r.message.find("Node number 1 is already a node of the model"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("plate.inp, line 4"), std::string::npos) << r.message;
}

TEST_F(AbaqusDeckReader, WithoutAllocatedTablesNothingIsWritten) {
  // The deck is written before the tables are released, so the failure can be put down to the
  // tables and not to an absent file.
  const std::string path = deck("plate.inp", kPlate);
  reset_model_tables();
  const auto r = read(path);
  EXPECT_FALSE(r.completed);
  EXPECT_NE(r.message.find("not allocated"), std::string::npos) << r.message;
}

// An absent main deck fails the read, unlike an absent include, which is reported and skipped.
TEST_F(AbaqusDeckReader, MissingDeckIsReported) {
  const auto r = read("C:\\decks\\none.inp");
  EXPECT_FALSE(r.completed);
  EXPECT_NE(r.message.find("none.inp"), std::string::npos) << r.message;
}

}  // namespace
}  // namespace rv
