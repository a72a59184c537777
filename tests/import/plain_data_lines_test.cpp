// Node and element lines that the ABAQUS / CalculiX reader reads where they stand in the file
// (its fast road) against the general reading of their compressed copies: each deck is read by
// the script's file-input command twice, once as written and once with a blank put inside a
// number of each of its data lines. The blank is gone from the compressed copy, so both decks
// mean the same, but it sends each line of the second to the general reading. The two runs
// must leave the same model, sets and messages: a line the fast road takes is read as the
// general reading reads it, and one it leaves goes on to the general reading.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "import/import_test_support.h"

namespace rv {
namespace {

// The line with a blank after its first digit that a digit or a point follows (a line without
// one stays as it is); keyword and comment lines stay as they are. A line may hold several
// lines (ended by CR or LF): each is changed.
std::string with_blank_inside(const std::string& text) {
  std::string out;
  bool at_line_start = true, keyword = false, done = false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '\r' || c == '\n') {
      at_line_start = true;
      keyword = done = false;
      out += c;
      continue;
    }
    if (at_line_start && c != ' ') {
      keyword = c == '*';
      at_line_start = false;
    }
    out += c;
    const char next = k + 1 < text.size() ? text[k + 1] : '\0';
    if (!keyword && !done && c >= '0' && c <= '9' && ((next >= '0' && next <= '9') || next == '.')) {
      out += ' ';
      done = true;
    }
  }
  return out;
}

class PlainDataLines : public ImportTest {
 protected:
  // What a run left: its messages, whether it stopped, the model, and the sets with their
  // members.
  struct Outcome {
    std::vector<std::string> messages;
    bool stopped = false;
    Model model;
    std::vector<std::pair<std::string, std::vector<int>>> sets;
  };

  Outcome outcome() {
    Outcome o;
    o.messages = messages();
    o.stopped = scr_error_stop != 0;
    o.model = model_now();
    for (int s = 1; s <= set_count; ++s) o.sets.emplace_back(set_name[s], members(s));
    return o;
  }

  // Writes the deck C:\scripts\plain.inp and runs the script lines `before`, then the
  // file-input command.
  Outcome read_by_script(const std::string& bytes, const std::vector<std::string>& before) {
    EXPECT_TRUE(platform::make_dir("C:\\scripts"));
    EXPECT_TRUE(platform::write_bytes_file("C:\\scripts\\plain.inp", bytes));
    std::vector<std::string> script = before;
    script.push_back("input_file,\"plain\",.inp");
    script.push_back("end");
    run(script);
    return outcome();
  }

  static std::string joined(const std::vector<std::string>& lines, bool twin) {
    std::string bytes;
    for (const std::string& l : lines) bytes += (twin ? with_blank_inside(l) : l) + "\r\n";
    return bytes;
  }

  // Reads the deck as written and with its data lines changed, and compares the two runs.
  void expect_same_reading(const std::vector<std::string>& lines, const std::string& what,
                           const std::vector<std::string>& before = {}) {
    for (const std::string& l : lines) {
      const std::size_t first = l.find_first_not_of(' ');
      if (first != std::string::npos && l[first] != '*') {
        ASSERT_NE(with_blank_inside(l), l) << "a data line of the table needs a number to put the blank in: " << l;
      }
    }
    const Outcome fast = read_by_script(joined(lines, false), before);
    const Outcome general = read_by_script(joined(lines, true), before);
    EXPECT_EQ(fast.messages, general.messages) << what;
    EXPECT_EQ(fast.stopped, general.stopped) << what;
    EXPECT_EQ(fast.model.nodes, general.model.nodes) << what;
    EXPECT_EQ(fast.model.elements, general.model.elements) << what;
    EXPECT_EQ(fast.sets, general.sets) << what;
  }
};

TEST_F(PlainDataLines, TrickyLinesReadAsTheGeneralReadingReadsThem) {
  const std::vector<std::string> deck = {
      "*NODE, NSET=NALL",
      "10, 0., 0., 0.",
      "  11,1.0E+00,2.5e-01,-3.0",
      "12 , 1 , 2 , 3 ,",
      "13,1.5-3,2.5+2,3",           // exponents without their letter
      "14,1.5,2.5",                 // two coordinates: z is 0
      "15,1.5,2.5,",
      "16,1,2,3,4",                 // a fourth value is not read
      "17,1,2,3,,",
      "18,,2.5,3",                  // an empty field is 0
      "19,1.2345678901234567,0,0",  // more digits than the short reading takes
      "20,1e-30,1e30,0",            // powers of ten past its table
      "21,+1.,-.5,+0",
      "22,1,2,3\t",                 // a tab stays in the compressed copy
      "0000023,1,2,3",
      "24, 1 , 2 , 3",
      "25,-0.0,-0,0.000000000000001",
      "26,1,2,3\r27,4,5,6",         // a lone CR and a lone LF end lines too
      "28,1,2,3\n29,4,5,6",
      "11,9.5,9.5,9.5",             // a number defined again: the later definition stays
      "** a comment between the blocks",
      "*ELEMENT, TYPE=C3D8, ELSET=EALL",
      "10, 10, 11, 12, 13, 14, 15, 16, 17",
      "11,10,11,12,13,14,15,16,17,",           // a comma after the last node
      " 12 , 10 , 11 , 12 , 13 , 14 , 15 , 16 , 17 ",
      "13, 10, 11, 12, 13,",                   // an element on two lines
      "14, 15, 16, 17",
      "** comment",
      "15,+10,11,12,13,14,15,16,17",           // a sign
      "16,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,10,11,12,13,14,15,16,17,18,19,20,21",
      "17,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,10,11,12,13,14,15,16,17,18,19,20",
      "18,10,11,12,13,14,15,16,17\t",
      "*ELEMENT, TYPE=C3D20, ELSET=QUAD",
      "20, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,",
      "25, 26, 27, 28, 29",
      "*ELEMENT, TYPE=S4R, ELSET=SHELL",
      "30, 10, 11, 12, 13",
      "31, 10, 11",                            // a shell line with two nodes
      "*NSET, NSET=NFIX, GENERATE",
      "10, 20, 2",
      "*ELSET, ELSET=EODD",
      "11, 13, 15",
      "*NSET, NSET=NLIST",
      "10, 11 , 12,",
      "13,SOMEWHERE,14",                       // a name among the labels is passed over
      "12345678901,15",                        // as is a label of more than ten digits
      "00,16",
      "17\t,18",
      "*ELSET, ELSET=ELIST",
      "10, 11, 12, 13, 15, 16, 17, 18, 20, 30, ",  // as gmsh writes them
      "99, 98",                                // labels of no element
      "10,11,12,13,15,16,17,18,20,30,31,10,11,12,13,15,16,17,18,20,30,31,10,11,12,13,15,16,17,18,20,30,31",
  };
  expect_same_reading(deck, "tricky lines");
  EXPECT_EQ(node_count, 20) << last_message();
  EXPECT_EQ(elem_count, 11) << last_message();
}

TEST_F(PlainDataLines, BadLinesEndTheReadWithTheSameMessage) {
  const struct {
    std::vector<std::string> lines;
    std::vector<std::string> before;
  } cases[] = {
      {{"*NODE", "15,1.0D+00,0,0"}, {}},
      {{"*NODE", "16,1,2,3 x"}, {}},
      {{"*NODE", "00,1,2,3"}, {}},
      {{"*NODE", "1234567890123456789,0,0,0"}, {}},
      {{"*NODE", "99999999,0,0,0"}, {}},
      {{"*NODE", "22,1e1234,0,0"}, {}},
      {{"*NODE", "23,1.0.0,0,0"}, {}},
      {{"*NODE", "24,1e,0,0"}, {}},
      {{"*NODE", "10,0,0,0", "11,1,0,0"}, {"node,11,5,5,5"}},  // a node number of the model
      {{"*NODE", "10,0,0,0", "11,1,0,0", "*ELEMENT, TYPE=C3D8", "17,10,11"}, {}},
      {{"*NODE", "10,0,0,0", "11,1,0,0", "*ELEMENT, TYPE=S4", "00,10,11,10,11"}, {}},
      {{"*NODE", "10,0,0,0", "11,1,0,0", "*ELEMENT, TYPE=S4", "99999,10,11,10,11"}, {}},
      // An element naming a node that no line defines: the read ends naming its line, after
      // elements on lines of every spacing.
      {{"*NODE", "10,0,0,0", "11,1,0,0", "*ELEMENT, TYPE=T3D2", "20,10,11", "21,10,11", "** a", "** b", "22,10,11",
        "23,11,10", "*ELEMENT, TYPE=T3D2", "24,10,11", "25,10,11", "26,10,11", "27,10,99", "28,10,11"},
       {}},
  };
  for (const auto& c : cases) {
    std::string what;
    for (const std::string& l : c.lines) what += l + " | ";
    expect_same_reading(c.lines, what, c.before);
    // The read was refused: the model is the script's.
    EXPECT_EQ(node_count, static_cast<std::int32_t>(c.before.size())) << what;
    EXPECT_EQ(elem_count, 0) << what;
  }
  // The element on an unknown node is named with its line.
  EXPECT_NE(find_message("Element 27 names node 99"), -1) << last_message();
  EXPECT_NE(find_message("plain.inp, line 15"), -1) << last_message();
}

// A deck of several megabytes, read ahead by the reader's helper, with line ends of every
// kind: lines that straddle the blocks of the read come back whole.
TEST_F(PlainDataLines, ALargeDeckWithEveryLineEnd) {
  allocate(90000, 90000);
  std::string bytes = "*NODE, NSET=NALL\r\n";
  std::string twin = bytes;
  std::uint64_t seed = 7;
  const char* const ends[] = {"\r\n", "\n", "\r"};
  int n = 0;
  for (; bytes.size() < (std::size_t{7} << 19); ++n) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    const std::string line = std::to_string(10 + n) + ", " + std::to_string((seed >> 20) % 100000) + ".5E-0" +
                             std::to_string((seed >> 40) % 10) + ",-" + std::to_string((seed >> 8) % 1000) + ".25," +
                             std::string((seed >> 50) % 40, ' ') + "1.0" + ((seed >> 33) % 2 ? "," : "");
    const char* const end = ends[(seed >> 60) % 3];
    bytes += line + end;
    twin += with_blank_inside(line) + end;
    if (n % 5000 == 4999) {
      bytes += "** every so often a comment\r\n";
      twin += "** every so often a comment\r\n";
    }
  }
  const std::string elements = "*ELEMENT, TYPE=C3D8\r\n10,10,11,12,13,14,15,16,17\n11,18,19,20,21,22,23,24,25\r";
  bytes += elements;
  twin += "*ELEMENT, TYPE=C3D8\r\n1 0,10,11,12,13,14,15,16,17\n1 1,18,19,20,21,22,23,24,25\r";
  const Outcome fast = read_by_script(bytes, {});
  ASSERT_FALSE(fast.stopped) << last_message();
  ASSERT_EQ(node_count, n);
  ASSERT_EQ(elem_count, 2);
  const Outcome general = read_by_script(twin, {});
  EXPECT_EQ(fast.messages, general.messages);
  EXPECT_EQ(fast.model.nodes, general.model.nodes);
  EXPECT_EQ(fast.model.elements, general.model.elements);
  EXPECT_EQ(fast.sets, general.sets);
}

}  // namespace
}  // namespace rv
