// Fast form of card templates: node and element variables, where element variables may
// stand, the assembly of quoted pieces, join marks, the Marc continuation mark.
#include <gtest/gtest.h>

#include "cards_test_support.h"
#include "decks/card_template.h"
#include "mesh/coordinate_systems.h"

namespace rv {
namespace {

// Expands card templates for one node and one element whose values are put straight into the
// output globals. buf_to_bufn fills in node variables and buf_to_bufe element variables, both
// using the current digit settings. Later tests take the steps around that expansion alone:
// joining quoted pieces, restoring join marks, cutting the Marc continuation mark and stripping a
// template. A test that changes the digits does so after its table, because the expected texts
// depend on them.
class CardTemplateTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    out_card_node = 12;
    // Index 0 is a filler: x, y and z stand at 1 to 3, as do the displacements below.
    scr_csys_out = {0, 1.0, -2.5, 0.125};
    out_card_temp = 20.0;
    out_card_disp = {0, 0.5, 0.0, -1.0};
    out_card_elem = 7;
    out_card_prop = 3;
    out_card_mat = 4;
    out_card_type = 5;
    out_card_nodes = 3;
    // Fills ten nodes, 101 to 110, although the count is 3: elemn must stop at 103, while elm8
    // still reaches 108 by its own index.
    for (int k = 1; k <= 10; ++k) out_card_elem_nodes[k] = 100 + k;
  }
};

TEST_F(CardTemplateTest, NodeVariables) {
  const std::string x = real(1.0), y = real(-2.5), z = real(0.125);
  struct Case {
    std::string templ, expected;
  };
  // The nodeh variables add displacement to coordinate: x is 1.0 + 0.5 = 1.5, y stays -2.5 as its
  // displacement is 0, and z is 0.125 - 1.0 = -0.875.
  const Case cases[] = {
      {"\"GRID,\"+n_num+\",,\"+n_xyz", "GRID,12,," + x + "," + y + "," + z},
      {"\"N,\"+N_NUM+\",\"+NodeX+\",\"+nodey+\",\"+nodez", "N,12," + x + "," + y + "," + z},
      {"n_num+\" \"+nbxyz", "12 " + x + " " + y + " " + z},
      {"n_num+nmxyz", "12" + x + y + z},
      {"\"T \"+n_tmp", "T " + real(20.0)},
      {"nodeux+\",\"+nodeuz", real(0.5) + "," + real(-1.0)},
      {"\"H\"+nodehx+\",\"+nodehy+\",\"+nodehz", "H" + real(1.5) + "," + y + "," + real(-0.875)},
      {"\"plain text\"", "plain text"},
  };
  for (const Case& c : cases) EXPECT_EQ(TForm1::buf_to_bufn(c.templ), c.expected) << c.templ;
  // A positive integer width pads with zeros, so node 12 becomes 000012 at width 6.
  digits(8, 1, 6);
  EXPECT_EQ(TForm1::buf_to_bufn("\"G\"+n_num"), "G000012");
}

TEST_F(CardTemplateTest, ElementVariables) {
  struct Case {
    std::string templ, expected;
  };
  const Case cases[] = {
      {"\"CTRIA3,\"+e_num+\",\"+e_real+\",\"+elemn", "CTRIA3,7,3,101,102,103"},
      {"e_num+\" \"+elemb", "7 101 102 103"},
      {"elemm", "101102103"},
      {"\"M\"+e_mat+\"T\"+e_type", "M4T5"},
      {"elm1+\",\"+elm8", "101,108"},
      {"\"E\"+(elm2)", "E(102)"},
      // Not at the start nor after "+", "[" or "(": text, not a variable.
      {"\"helm1\"+\"xe_num\"", "helm1xe_num"},
  };
  for (const Case& c : cases) EXPECT_EQ(TForm1::buf_to_bufe(c.templ), c.expected) << c.templ;
  out_card_nodes = 8;
  EXPECT_EQ(TForm1::buf_to_bufe("elemn"), "101,102,103,104,105,106,107,108");
  digits(12, 2, 4);
  EXPECT_EQ(TForm1::buf_to_bufe("e_num+\",\"+elm1"), "0007,0101");
}

TEST_F(CardTemplateTest, AssemblyKeepsWhatIsQuoted) {
  struct Case {
    std::string text, expected;
  };
  const Case cases[] = {
      {"\"a+b\"", "ab"},             // a first piece starts outside: its "+" is a join
      {"\"x\"+\"1.0E+00\"", "x1.0E+00"},
      {"\"a\"+12+\"b\"", "a12b"},
      {"\"a b\"+ 7", "a b 7"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(decks::assemble_card(c.text), c.expected) << c.text;
  // The mark }${ stands for a plus inside quotes. It has to outlast the assembly, which takes a
  // bare + as a join, and is turned back only by this separate step; the next check shows
  // buf_to_bufn leaving it in place.
  EXPECT_EQ(decks::join_marks_to_plus("\"a}${b\"+\"c\""), "\"a+b\"+\"c\"");
  EXPECT_EQ(TForm1::buf_to_bufn("\"F}${\"+n_num"), "F}${12");
}

TEST_F(CardTemplateTest, MarcContinuationMark) {
  struct Case {
    std::string line, expected;
  };
  // The mark counts in either case, and blanks before it go too, so "1,2,3  c" leaves "1,2,3".
  const Case cases[] = {{"1,2,3  c", "1,2,3"}, {"1,2,3C", "1,2,3"}, {"c", ""}, {"   c", ""}};
  for (const Case& c : cases) EXPECT_EQ(TForm1::c_jyokyo(1, c.line), c.expected) << c.line;
  // Checked before the next call, which raises an error on purpose and would hide one raised by
  // the table.
  EXPECT_FALSE(scr_error_stop);
  EXPECT_EQ(TForm1::c_jyokyo(1, "1,2,3"), "1,2,3");
  EXPECT_EQ(last_message(), "Error last character must be c.");
}

TEST_F(CardTemplateTest, BlunkDropsQuotesAndBlanks) {
  EXPECT_EQ(TForm2::blunk("\"GRID, \"+n_num"), "GRID,+n_num");
  EXPECT_EQ(TForm2::blunk(""), "");
}

}  // namespace
}  // namespace rv
