// The reorder form of the attribute commands in a command-line run: the named element sets
// move with their elements, so a deck written from a set after the reorder holds the same
// elements as before it.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/program_run.h"
#include "platform/encoding.h"

namespace rv {
namespace {

// Four shells in a row on nodes 1..5 and 11..15: element e on e, e+1, e+11, e+10.
const std::vector<std::string> kRow = {"node,1,0,0,0",  "node,2,1,0,0",  "node,3,2,0,0",   "node,4,3,0,0",
                                       "node,5,4,0,0",  "node,11,0,1,0", "node,12,1,1,0",  "node,13,2,1,0",
                                       "node,14,3,1,0", "node,15,4,1,0", "elem,1,2,12,11", "elem,2,3,13,12",
                                       "elem,3,4,14,13", "elem,4,5,15,14"};

struct Case {
  const char* name;
  std::vector<std::string> attributes_and_reorder;  // lines after the row, before the sets are written
  std::vector<std::string> sets;                    // sets made before the reorder (elemsel,n,e,F,L then set)
  std::map<std::string, std::string> cards;         // set -> its element cards in the deck
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ReorderNamedSetsProgramRun : public ::testing::TestWithParam<Case> {};

TEST_P(ReorderNamedSetsProgramRun, TheSetsFollowTheirElements) {
  const Case& c = GetParam();
  char home[] = "/tmp/rv-reorder-XXXXXX";
  ASSERT_NE(mkdtemp(home), nullptr);
  const std::filesystem::path dir = home;
  const std::map<std::string, std::string> env{{"HOME", home}, {"XDG_DATA_HOME", home}, {"XDG_RUNTIME_DIR", home}};
  {
    std::ofstream script(dir / "reorder.kva", std::ios::binary);
    std::vector<std::string> lines = kRow;
    lines.push_back("solver,calculix,reorder.inp");
    for (const std::string& l : c.sets) lines.push_back(l);
    for (const std::string& l : c.attributes_and_reorder) lines.push_back(l);
    for (const auto& [set, cards] : c.cards) {
      lines.push_back("output,\"** @" + set + "\"");
      lines.push_back("elemsel,set_from," + set);
      lines.push_back("output_elem,calculix");
    }
    lines.push_back("end");
    for (const std::string& l : lines) script << l << "\r\n";
  }
  const rv_test::ProgramRun r = rv_test::run_program(
      {(dir / "out.inp").string(), (dir / "reorder.kva").string(), (dir / "log.txt").string()}, env);
  std::ifstream log_in(dir / "log.txt", std::ios::binary);
  const std::string log = platform::cp932_to_utf8(std::string(std::istreambuf_iterator<char>(log_in), {}));
  ASSERT_EQ(r.exit_code, 0) << log << r.err;
  std::ifstream deck_in(dir / "out.inp", std::ios::binary);
  const std::string deck(std::istreambuf_iterator<char>(deck_in), {});
  for (const auto& [set, cards] : c.cards) {
    const std::string block = "** @" + set + "\r\n" + cards;
    EXPECT_NE(deck.find(block), std::string::npos) << set << " should hold\n" << cards << "deck:\n" << deck;
  }
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ReorderNamedSetsProgramRun,
    ::testing::Values(
        // Element 3 gets material 2 and moves to the top: its set holds element 1 after it.
        Case{"MaterialList",
             {"material,2,3,3", "material,reorder,2"},
             {"elemsel,n,e,3,3", "elemsel,set,setX"},
             {{"setX", "1,3,4,14,13\r\n"}}},
        // Properties 3, 1, 3, 2 ordered automatically: elements 2, 4, 1, 3.
        Case{"PropertyAuto",
             {"real,3,1,1", "real,3,3,3", "real,2,4,4", "real,reorder,auto"},
             {"elemsel,n,e,1,1", "elemsel,set,first", "elemsel,n,e,3,4", "elemsel,set,last_two"},
             {{"first", "3,1,2,12,11\r\n"}, {"last_two", "2,4,5,15,14\r\n4,3,4,14,13\r\n"}}},
        // A type list continued over two lines: types 5 first, then 4, the rest after.
        Case{"TypeListContinued",
             {"type,4,1,1", "type,5,4,4", "type,reorder,5,conti", "type,reorder,4"},
             {"elemsel,n,e,1,2", "elemsel,set,front"},
             {{"front", "2,1,2,12,11\r\n3,2,3,13,12\r\n"}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rv
