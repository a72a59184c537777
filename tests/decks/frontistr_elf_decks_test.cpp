// FrontISTR (".msh") and ELF decks as the save writes them from a script: every byte of the
// node and element lines at the digit settings in force, the solver codes of the FrontISTR
// words, and the ELF records that write nothing.
#include "decks/decks_test_support.h"
#include "decks/save_flows.h"
#include "interpreter/run_model.h"
#include "platform/dialogs.h"

namespace rv {
namespace {

// Each test starts with an existing deck folder and an empty dialog log, so a notice found in the
// log later comes from that test's own script or save.
class FrontistrElfDecksTest : public DecksTest {
 protected:
  void SetUp() override {
    DecksTest::SetUp();
    ASSERT_TRUE(platform::make_dir("C:\\decks"));
    platform::clear_dialog_log();
  }
  // Two hexahedra side by side (nodes 1 to 12, node 5 at x = -0.5) and one shell on top of
  // them (nodes 21 to 24).
  static std::vector<std::string> model(std::vector<std::string> more) {
    // The numbers jump from 12 to 21, so a shell node's number differs from its place in the list:
    // node 21 is the thirteenth node statement. A writer that printed the position instead of the
    // number would show up in the shell lines.
    std::vector<std::string> script = {
        "node,1,0,0,0",    "node,2,1,0,0",    "node,3,1,1,0",      "node,4,0,1,0",   "node,5,-0.5,0,1",
        "node,6,1,0,1",    "node,7,1,1,1",    "node,8,0,1,1",      "node,9,2,0,0",   "node,10,2,1,0",
        "node,11,2,0,1",   "node,12,2,1,1",   "node,21,0,0,2",     "node,22,2,0,2",  "node,23,2,1,2",
        "node,24,0,1,2",   "elem,1,2,3,4,5,6,7,8", "elem,9,10,3,2,11,12,7,6", "elem,21,22,23,24"};
    // The test's statements go behind the model because their nodesel and elemsel need nodes and
    // elements that exist already, and "end" must close the whole script.
    script.insert(script.end(), more.begin(), more.end());
    script.push_back("end");
    return script;
  }
  // Runs the script and saves its deck as `deck` through the deck writer; the deck's lines.
  std::vector<std::string> saved(const std::string& deck, const std::vector<std::string>& script) {
    run(model(script));
    EXPECT_FALSE(scr_error_stop) << last_message();
    run_model::region_and_labels_after_run();  // as the end of a run entry does
    // The solver statement names a file without a folder. The full path replaces it here, so that
    // the save writes to the very place that bytes_of reads below.
    out_file_name[1] = deck;
    EXPECT_TRUE(TForm1::hozon()) << save_failure;
    const std::string bytes = bytes_of(deck);
    std::vector<std::string> out;
    std::size_t start = 0;
    // Only a CR LF pair ends a line, so a lone LF would stay inside its line and fail the
    // comparison. After the loop, start stands just behind the last pair. For "a", CR, LF, "b" it
    // ends at 3 while the size is 4, which the check below reports as an unfinished last line.
    for (std::size_t k; (k = bytes.find("\r\n", start)) != std::string::npos; start = k + 2)
      out.push_back(bytes.substr(start, k - start));
    EXPECT_EQ(start, bytes.size()) << "every line ends in CR LF";
    return out;
  }
};

// No format statement runs here, so the digits are those in force at the start. The node number is
// padded with blanks to eight characters and each real takes twelve. A minus sign costs one
// decimal place to keep that width: -5.00000E-01 beside 0.000000E+00. The element lines carry no
// padding at all.
TEST_F(FrontistrElfDecksTest, FrontistrDeckWithCommasAtTheStartDigits) {
  const auto deck = saved("C:\\decks\\model.msh",
                          {"solver,frontistr,model.msh", "output,\"!HEADER\"", "output,\" two bricks\"",
                           "output,\"!NODE\"", "nodesel,n,n,1,12", "output_node,front", "output,\"!ELEMENT, TYPE=361\"",
                           "elemsel,n,e,1,2", "output_elem,front", "output,\"!END\""});
  EXPECT_EQ(res_kind, 55);
  const std::vector<std::string> expected = {
      "!HEADER",
      " two bricks",
      "!NODE",
      "       1,0.000000E+00,0.000000E+00,0.000000E+00,",
      "       2,1.000000E+00,0.000000E+00,0.000000E+00,",
      "       3,1.000000E+00,1.000000E+00,0.000000E+00,",
      "       4,0.000000E+00,1.000000E+00,0.000000E+00,",
      "       5,-5.00000E-01,0.000000E+00,1.000000E+00,",
      "       6,1.000000E+00,0.000000E+00,1.000000E+00,",
      "       7,1.000000E+00,1.000000E+00,1.000000E+00,",
      "       8,0.000000E+00,1.000000E+00,1.000000E+00,",
      "       9,2.000000E+00,0.000000E+00,0.000000E+00,",
      "      10,2.000000E+00,1.000000E+00,0.000000E+00,",
      "      11,2.000000E+00,0.000000E+00,1.000000E+00,",
      "      12,2.000000E+00,1.000000E+00,1.000000E+00,",
      "!ELEMENT, TYPE=361",
      "1,1,2,3,4,5,6,7,8",
      "2,9,10,3,2,11,12,7,6",
      "!END",
  };
  EXPECT_EQ(deck, expected);
}

// A format statement acts from its place in the script onwards, so one deck holds two number
// styles. With 10,1,,-6 the node number is blank-filled to six characters and the reals take ten
// with a one-digit exponent. With 9,0,,4 the integers are zero-filled to four and the reals lose
// their exponent. The last word of output_node picks the separator: b for blanks, c for commas.
TEST_F(FrontistrElfDecksTest, FrontistrDeckWithBlanksAndNarrowDigits) {
  const auto deck = saved("C:\\decks\\heat.msh",
                          {"solver,fronth,heat.msh", "format,10,1,,-6", "output,\"!NODE\"", "nodesel,n,n,5,6",
                           "output_node,front,b", "format,9,0,,4", "output,\"!ELEMENT, TYPE=731\"", "elemsel,n,e,3,3",
                           "output_elem,frontistr", "nodesel,n,n,21,21", "output_node,front,c"});
  EXPECT_EQ(res_kind, 56);
  const std::vector<std::string> expected = {
      "!NODE",
      "     5 -5.0000E-1 0.00000E+0 1.00000E+0 ",
      "     6 1.00000E+0 0.00000E+0 1.00000E+0 ",
      "!ELEMENT, TYPE=731",
      "0003,0021,0022,0023,0024",
      "0021,0.0000000,0.0000000,2.0000000,",
  };
  EXPECT_EQ(deck, expected);
}

TEST_F(FrontistrElfDecksTest, FrontistrWordsGiveTheirCodes) {
  // fronth and frontt share code 56, a leading asterisk changes nothing, and the option spo turns
  // the 57.4 of frontc into 57.2.
  struct Case {
    const char* word;
    double code;
  } cases[] = {{"frontistr", 55}, {"fronth", 56}, {"frontt", 56}, {"*frontc", 57.4}, {"frontc", 57.4},
               {"frontn", 58},    {"frontc,spo", 57.2}};
  for (const Case& c : cases) {
    // The state and the error of the case before are cleared first, since all the cases run in one
    // test body and a stop left over would fail the next one.
    TForm2::Trace_Shokica(true);
    clear_error();
    std::string word = c.word, option;
    // The option has to follow the file name in the statement, so the word is cut at its comma and
    // the comma stays with the option. "frontc,spo" becomes "solver,frontc,model.msh,spo".
    if (const auto comma = word.find(','); comma != std::string::npos) {
      option = word.substr(comma);
      word = word.substr(0, comma);
    }
    line("solver," + word + ",model.msh" + option);
    EXPECT_FALSE(scr_error_stop) << c.word << ": " << last_message();
    // Codes such as 57.4 and 57.2 have no exact binary form, hence the tolerance.
    EXPECT_NEAR(res_kind, c.code, 1e-9) << c.word;
    EXPECT_EQ(run_deck_ext, ".msh");
  }
}

// The mgr1 block uses zero-filled numbers of six characters and reals of twelve, and the mgr2
// block blank-filled numbers of five and reals of eleven, each after its own format statement. The
// three elf statements between them must leave no line, not even an empty one.
TEST_F(FrontistrElfDecksTest, ElfDeckHoldsTheMgrLinesOnly) {
  const auto deck = saved("C:\\decks\\model.meg",
                          {"solver,elf,model.meg", "format,12,2,,6", "output,\"BOOK  MEP\"", "nodesel,n,n,1,12",
                           "output_node,mgr1", "elemsel,n,e,1,2", "節点出力,elf", "output_elem,elf",
                           "format,11,1,,-5", "nodesel,n,n,21,24", "output_node,mgr2", "elemsel,n,e,3,3",
                           "output_elem,elf", "output,\"END\""});
  EXPECT_EQ(res_kind, 25);
  const std::vector<std::string> expected = {
      "BOOK  MEP",
      "MGR1  000001     0  0.000000E+00  0.000000E+00  0.000000E+00",
      "MGR1  000002     0  1.000000E+00  0.000000E+00  0.000000E+00",
      "MGR1  000003     0  1.000000E+00  1.000000E+00  0.000000E+00",
      "MGR1  000004     0  0.000000E+00  1.000000E+00  0.000000E+00",
      "MGR1  000005     0  -5.00000E-01  0.000000E+00  1.000000E+00",
      "MGR1  000006     0  1.000000E+00  0.000000E+00  1.000000E+00",
      "MGR1  000007     0  1.000000E+00  1.000000E+00  1.000000E+00",
      "MGR1  000008     0  0.000000E+00  1.000000E+00  1.000000E+00",
      "MGR1  000009     0  2.000000E+00  0.000000E+00  0.000000E+00",
      "MGR1  000010     0  2.000000E+00  1.000000E+00  0.000000E+00",
      "MGR1  000011     0  2.000000E+00  0.000000E+00  1.000000E+00",
      "MGR1  000012     0  2.000000E+00  1.000000E+00  1.000000E+00",
      "MGR2     21     0  0.000000E+0  0.000000E+0  2.000000E+0",
      "MGR2     22     0  2.000000E+0  0.000000E+0  2.000000E+0",
      "MGR2     23     0  2.000000E+0  1.000000E+0  2.000000E+0",
      "MGR2     24     0  0.000000E+0  1.000000E+0  2.000000E+0",
      "END",
  };
  EXPECT_EQ(deck, expected);
  // The ELF node and element records write nothing; an interactive save shows their notices.
  std::vector<std::string> notices;
  // Other dialogs may stand in the log, so only the two notice texts are kept, in the order shown.
  // The one ELF_Node comes from 節点出力,elf and the two ELF_Elem from the two output_elem,elf
  // statements.
  for (const auto& d : platform::dialog_log())
    if (d.text == "ELF_Node" || d.text == "ELF_Elem") notices.push_back(d.text);
  EXPECT_EQ(notices, (std::vector<std::string>{"ELF_Node", "ELF_Elem", "ELF_Elem"}));
}

// mgr1 takes nodes of solid elements and mgr2 nodes of shells. Node 21 belongs to the shell alone
// and is refused for mgr1, while node 2 belongs to the hexahedra alone and is refused for mgr2.
// The refusal comes while the script runs, before a save is begun.
TEST_F(FrontistrElfDecksTest, ElfNodeFormsCheckTheirElements) {
  // An empty message marks a statement that must be accepted.
  struct Case {
    const char* statement;
    const char* message;
  } cases[] = {
      {"nodesel,n,n,21,21", "エラー、節点は、ソリッド要素に属している必要があります"},
      {"nodesel,n,n,1,1", ""},
  };
  for (const Case& c : cases) {
    run(model({"solver,elf,model.meg", c.statement, "output_node,mgr1"}));
    if (*c.message == '\0') {
      EXPECT_FALSE(scr_error_stop) << c.statement << ": " << last_message();
      continue;
    }
    EXPECT_TRUE(scr_error_stop) << c.statement;
    EXPECT_NE(last_message().find(c.message), std::string::npos) << last_message();
  }
  run(model({"solver,elf,model.meg", "nodesel,n,n,2,2", "output_node,mgr2"}));
  EXPECT_TRUE(scr_error_stop);
  EXPECT_NE(last_message().find("エラー、節点は、シェル要素に属している必要があります"), std::string::npos)
      << last_message();
}

}  // namespace
}  // namespace rv
