// Element copies: range, downward, last-N and selected forms, copies in place, order codes,
// the label shift, and the refusals that leave the tables as they were.
#include <algorithm>

#include "interpreter/command_routines.h"
#include "mesh/element_copy.h"
#include "mesh/element_copy_order.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

using Row = std::vector<std::int32_t>;

// Shifts the node numbers of an expected row. Zeros mark empty slots and must stay 0: {1, 2, 0}
// plus 100 is {101, 102, 0}.
Row plus(const Row& r, int add) {
  Row out = r;
  for (auto& v : out)
    if (v > 0) v += add;
  return out;
}

// Nodes 1 to 20 in three layers: n, n + 100, n + 200; five elements of different kinds.
class ElementCopyTest : public MeshTest {
 protected:
  // Rows are padded to eight slots because conn(e) returns eight; a vector comparison also
  // compares lengths.
  const Row quad{1, 2, 3, 4, 0, 0, 0, 0};
  const Row hexa{5, 6, 7, 8, 9, 10, 11, 12};
  const Row bar{1, 2, 0, 0, 0, 0, 0, 0};
  // A triangle repeats its third node in slot 4, which tells it apart from a row with only three
  // filled slots.
  const Row tria{1, 2, 3, 3, 0, 0, 0, 0};
  const Row quad2{13, 14, 15, 16, 0, 0, 0, 0};

  // Builds the model that the expected rows above describe, in the same order. Node numbers repeat
  // at steps of 100 up to 220, so adds of 100 and 200 meet existing nodes while an add of 300 asks
  // for node 301, which is absent.
  void SetUp() override {
    MeshTest::SetUp();
    std::vector<std::string> l;
    for (int layer = 0; layer < 3; ++layer)
      for (int k = 1; k <= 20; ++k)
        l.push_back("node," + std::to_string(k + 100 * layer) + "," + std::to_string(k) + ",0," + std::to_string(layer));
    // Comes before the elem lines because the default applies to later elements only; all five get
    // real number 7.
    l.push_back("real,7");
    l.push_back("elem,1,2,3,4");
    l.push_back("elem,5,6,7,8,9,10,11,12");
    l.push_back("elem,1,2");
    l.push_back("elem,1,2,3,3");
    l.push_back("elem,13,14,15,16");
    lines(l);
    ASSERT_FALSE(error_shown()) << last_message();
    ASSERT_EQ(elem_count, 5);
  }

  // Compares the count and rows 1, 2 and 5, not rows 3 and 4 or the attributes.
  void expect_unchanged(const std::string& what) {
    EXPECT_EQ(elem_count, 5) << what;
    EXPECT_EQ(conn(1), quad) << what;
    EXPECT_EQ(conn(2), hexa) << what;
    EXPECT_EQ(conn(5), quad2) << what;
  }
};

TEST_F(ElementCopyTest, RangeCopiesAreGroupedByCopyNumber) {
  // The count includes the original, so 3 adds two copies of each of the five elements: 5 + 2 * 5
  // = 15.
  line("elemcopy,3,100,1,5");
  ASSERT_FALSE(error_shown()) << last_message();
  ASSERT_EQ(elem_count, 15);
  const Row sources[] = {quad, hexa, bar, tria, quad2};
  for (int c = 1; c <= 2; ++c)
    for (int k = 0; k < 5; ++k) {
      // A whole copy is finished before the next begins. Copy 2 of element 3 (k = 2) is therefore
      // 5 * 2 + 2 + 1 = 13.
      const int e = 5 * c + k + 1;
      Row want = plus(sources[k], 100 * c);
      // Compared over ten slots, so that stray values in slots 9 and 10 would show as well.
      want.resize(10, 0);
      EXPECT_EQ(conn(e, 10), want) << "copy " << c << " of element " << k + 1;
      EXPECT_EQ(elem_rec[e].property, 7);
      EXPECT_EQ(elem_flag.at(e, 2), 0);
    }
  EXPECT_EQ(last_message(), "Elements has copied。　originalelement number= 1 to 5　node add=100");
}

TEST_F(ElementCopyTest, CountsThatRewriteInPlace) {
  struct Case {
    const char* line;
    Row first;   // element 1 afterwards
    Row second;  // element 2 afterwards
    const char* message;
  };
  // None of these adds an element. With a node add of 0 a count such as 3 or -2 has nothing new to
  // create, nshift moves the originals themselves, a minus sign reverses each face, and the .1 in
  // 1.1 turns each face by one node. The last case names the last four elements, so element 1
  // stays as it was.
  const Case cases[] = {
      {"elemcopy,3,0,1,5", quad, hexa, "Element has been copied 1 to 5"},
      {"elemcopy,nshift,100,1,5", plus(quad, 100), plus(hexa, 100), "Element has been copied 1 to 5"},
      {"elemcopy,-1,0,1,5", {4, 3, 2, 1, 0, 0, 0, 0}, {8, 7, 6, 5, 12, 11, 10, 9}, "Element has been copyed revercebly 1 to 5"},
      {"elemcopy,-2,0,1,2", {4, 3, 2, 1, 0, 0, 0, 0}, {8, 7, 6, 5, 12, 11, 10, 9}, "Element has been copyed revercebly 1 to 2"},
      {"elemcopy,1.1,0,1,2", {2, 3, 4, 1, 0, 0, 0, 0}, {6, 7, 8, 5, 10, 11, 12, 9}, "Element has been copied 1 to 2"},
      {"elemcopy,nshift,100,-4", quad, plus(hexa, 100), "element copy 1 last 4 (2 to 5)has copyed "},
  };
  bool first = true;
  for (const Case& c : cases) {
    if (!first) {
      // Each case rewrites the originals, so the model is rebuilt. The first round uses the one
      // that the framework has already set up.
      TearDown();
      SetUp();
    }
    first = false;
    line(c.line);
    ASSERT_FALSE(error_shown()) << c.line << ": " << last_message();
    EXPECT_EQ(elem_count, 5) << c.line;
    EXPECT_EQ(conn(1), c.first) << c.line;
    EXPECT_EQ(conn(2), c.second) << c.line;
    EXPECT_EQ(last_message(), c.message) << c.line;
  }
}

TEST_F(ElementCopyTest, OrderCodesOnCopies) {
  // The count is 2 and the digit after the point is order code 1: nodes 1, 2, 3, 4 are read as 2,
  // 3, 4, 1 and then raised by 100.
  line("elemcopy,2.1,100,1,1");
  ASSERT_FALSE(error_shown()) << last_message();
  ASSERT_EQ(elem_count, 6);
  EXPECT_EQ(conn(6), (Row{102, 103, 104, 101, 0, 0, 0, 0}));
  // The sign reverses and the size counts, so -3 gives two reversed copies, with adds of 100 and
  // 200.
  line("elemcopy,-3,100,2,2");
  ASSERT_EQ(elem_count, 8);
  EXPECT_EQ(conn(7), (Row{108, 107, 106, 105, 112, 111, 110, 109}));
  EXPECT_EQ(conn(8), (Row{208, 207, 206, 205, 212, 211, 210, 209}));
  EXPECT_EQ(last_message(), "Element has been copied revercebly 2 to 2");
  line("elemcopy,2.5,0,2,2");
  EXPECT_EQ(conn(2), (Row{12, 11, 10, 9, 8, 7, 6, 5})) << "code 5 exchanges the faces";
}

TEST_F(ElementCopyTest, DownwardAndLastN) {
  // Without the -1 a start above the end does nothing at all, which the refusal table below
  // checks.
  line("elemcopy,2,100,5,4,-1");
  ASSERT_FALSE(error_shown()) << last_message();
  ASSERT_EQ(elem_count, 7);
  EXPECT_EQ(conn(6), plus(quad2, 100)) << "downward: element 5 first";
  EXPECT_EQ(conn(7), plus(tria, 100));
  EXPECT_EQ(last_message(), "Elements has copied。　originalelement number= 5 downto 4　node add=100");

  // One copy comes from each form, so the count grows by 2, from 7 to 9, where a plain range would
  // add 1.
  line("elemcopy,2,100,3,3,-1");
  EXPECT_EQ(elem_count, 9) << "equal ends with -1 run the range and the downward form";

  // The last two elements are 8 and 9, both already copies of the bar with 100 added. A further
  // add of 1 per copy gives 101 and then 102 over the original bar.
  line("elemcopy,3,1,-2");
  ASSERT_FALSE(error_shown()) << last_message();
  ASSERT_EQ(elem_count, 13);
  EXPECT_EQ(conn(10), plus(bar, 101));
  EXPECT_EQ(conn(11), plus(bar, 101));
  EXPECT_EQ(conn(12), plus(bar, 102));
  EXPECT_EQ(last_message(), "element copy 3 last 2 (8 to 9)has copyed ");
}

TEST_F(ElementCopyTest, AttributesStepWithTheCopyNumber) {
  elem_rec[1].material = 3;
  // Each copy adds its copy number times 5 to the attributes named: real 7 becomes 12 and 17,
  // material 3 becomes 13 on the second copy.
  line("elemcopy,3,100,1,1,,Real+Mat,5");
  ASSERT_EQ(elem_count, 7);
  EXPECT_EQ(elem_rec[6].property, 12);
  EXPECT_EQ(elem_rec[7].property, 17);
  EXPECT_EQ(elem_rec[7].material, 13);
  EXPECT_EQ(elem_rec[7].type, elem_rec[1].type) << "type is not named";
}

TEST_F(ElementCopyTest, FilledSlotsPastTheOrderedOnesAreKept) {
  // A pyramid (apex in slot 5) and a six-node triangle (mid-sides in slots 5 to 7).
  lines({"elem,1,2,3,4", "elem,1,2,3,3"});
  // Written into the table directly, since a fifth number on an elem line would be taken as an
  // offset for a second face.
  elem_conn.at(6, 5) = 17;
  const Row six{1, 2, 3, 3, 17, 18, 19, 0};
  for (int c = 1; c <= 8; ++c) elem_conn.at(7, c) = six[c - 1];
  line("elemcopy,2,100,6,7");
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(conn(8), (Row{101, 102, 103, 104, 117, 0, 0, 0}));
  EXPECT_EQ(conn(9), plus(six, 100));
  // The reversed order also exchanges slots 5 to 8, which would carry the apex from slot 5 to slot
  // 8 if it were applied to this row.
  line("elemcopy,-1,0,6,6");
  EXPECT_EQ(conn(6), (Row{4, 3, 2, 1, 17, 0, 0, 0})) << "the base turns, the apex stays";
}

TEST_F(ElementCopyTest, SelectedElements) {
  elem_flag.at(2, 2) = 1;
  elem_flag.at(5, 2) = 1;
  line("elemcopy,3,100,sall");
  ASSERT_FALSE(error_shown()) << last_message();
  ASSERT_EQ(elem_count, 9);
  EXPECT_EQ(conn(6), plus(hexa, 100));
  EXPECT_EQ(conn(7), plus(quad2, 100));
  EXPECT_EQ(conn(9), plus(quad2, 200));
  // Copies are not selected and the originals stay selected, so the next two sall lines work on
  // elements 2 and 5 again.
  EXPECT_EQ(elem_flag.at(6, 2), 0);
  EXPECT_EQ(last_message(),
            "Elements has Copied.         Nubmer of copy original=2  Copy= 3 ADD=100　Number of element=9");
  line("elemcopy,-1,0,sall");
  EXPECT_EQ(conn(2), (Row{8, 7, 6, 5, 12, 11, 10, 9}));
  EXPECT_EQ(last_message(), "Elements has Reverse Copied.         Nubmer of copy original=2  Copy= -1 ADD=0　Type=0 "
                            "(4-3-2-1) (8-7-6-5) Maging by Reverse");
  line("elemcopy,nshift,100,sall");
  // Two steps add up here: the reversal made the row 16, 15, 14, 13, and nshift then added 100.
  EXPECT_EQ(conn(5), (Row{116, 115, 114, 113, 0, 0, 0, 0}));
}

TEST_F(ElementCopyTest, SelectedWithNothingSelected) {
  // The -1 as fifth item accepts an empty selection. Without it the same summary is written,
  // followed by an error, which is why the last two messages are checked below.
  line("elemcopy,3,100,sall,,-1");
  EXPECT_FALSE(error_shown());
  EXPECT_EQ(last_message(), "Elements has Copied.         Nubmer of copy original=0  Copy= 3 ADD=100");
  line("elemcopy,3,100,sall");
  EXPECT_TRUE(error_shown());
  const auto m = messages();
  ASSERT_GE(m.size(), 2u);
  EXPECT_EQ(m[m.size() - 2], "Elements has Copied.         Nubmer of copy original=0  Copy= 3 ADD=100");
  EXPECT_EQ(m.back(), "ERROR No Element sellected. If 3rd input is 1 then skip element copy process.");
  clear_error();
  line("elemcopy,0,100,sall,,-1");
  EXPECT_FALSE(error_shown()) << last_message();
}

TEST_F(ElementCopyTest, RefusalsLeaveTheTablesAsTheyWere) {
  struct Case {
    const char* line;
    const char* message;
    bool error;
  };
  // Real mistakes raise an error, while requests with nothing to do are passed over without one. A
  // count of 4 needs adds up to 300: copies 1 and 2 could be made, but the missing node 301 stops
  // the command before the first of them.
  const Case cases[] = {
      {"elemcopy,3,100,0,5", "ERROR ERROR 3rd item is wrong Omit Processing Element copy", true},
      {"elemcopy,1,100,1,5", "Omit Processing Element copy", false},
      {"elemcopy,3,100,2,0", "ERROR ERROR  3rd and 4th Item must be gerater than 1 otherwise minus to 3rd item ", true},
      {"elemcopy,3,100,-6", "ERROR ERROR too big figure  exceed number od total elements 5", true},
      {"elemcopy,4,100,1,5", "ERROR ERROR NODE 301 is not defined", true},
      {"elemcopy,nshift,300,1,5", "ERROR ERROR NODE 301 is not defined", true},
      {"elemcopy,3,100,1,9", "ERROR ERROR element 1 to 9 exceed number of elements 5", true},
      {"elemcopy,3,100,salln", "ERROR ERROOR Please set Sall", true},
      {"elemcopy,3,0,sall", "Omit Processing Element copy", false},
      {"elemcopy,3,100,5,4", "", false},
      {"elemcopy,0,100,1,5", "", false},
  };
  for (const Case& c : cases) {
    clear_error();
    // Emptied so that an expected "" means this line wrote no message, not that an older one is
    // still showing.
    TForm2::ListBox_Process.Clear();
    line(c.line);
    EXPECT_EQ(error_shown(), c.error) << c.line;
    EXPECT_EQ(last_message(), c.message) << c.line;
    expect_unchanged(c.line);
  }
}

TEST_F(ElementCopyTest, CapacityIsCheckedBeforeAnyCopy) {
  // Three slots are left and one copy of five elements needs five. The final check on the count
  // shows that the three are not filled first.
  elem_count = mesh::last_elem_slot() - 3;
  for (std::int32_t e = 6; e <= elem_count; ++e) elem_conn.at(e, 1) = elem_conn.at(e, 2) = 1;
  // nnnn_set has to run first, as it reads the count and node order out of the first item before
  // the copy routine is called.
  direct("elemcopy,2,100,1,5", [](int i) {
    TForm16::nnnn_set(i);
    TForm2::Set_Elem_Copy(i, false);
  });
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(last_message(), "ERROR Number of element exceed 2000");
  EXPECT_EQ(elem_count, mesh::last_elem_slot() - 3);
}

TEST_F(ElementCopyTest, LabelShift) {
  for (std::int32_t e = 1; e <= 5; ++e) elem_rec[e].label = 50 + e;
  elem_flag.at(2, 2) = 1;
  // Shifted labels are built from the element's index, not from the old label. Element 2 had 52
  // and becomes 2 + 1000, and the unselected ones fall back to their index.
  line("elemcopy,eshift,1000,sall");
  ASSERT_FALSE(error_shown()) << last_message();
  const std::int32_t want[] = {1, 1002, 3, 4, 5};
  for (int e = 1; e <= 5; ++e) EXPECT_EQ(elem_rec[e].label, want[e - 1]) << e;
  EXPECT_EQ(last_message(), "Element number  has added.  1000");
  line("elemcopy,eshift,10,-2");
  EXPECT_EQ(elem_rec[2].label, 2) << "earlier shifts are not kept";
  EXPECT_EQ(elem_rec[4].label, 14);
  EXPECT_EQ(elem_rec[5].label, 15);
  line("elemcopy,eshift,10,2,3");
  EXPECT_EQ(last_message(), "Element number 2 to 3   has Up 10");
  EXPECT_EQ(elem_rec[3].label, 13);
  const char* refused[][2] = {{"elemcopy,eshift,0,1,2", "エラー、2番目の設定値が不適切です。"},
                              {"elemcopy,eshift,5,0,2", "エラー、3番目の設定値が不適切です。"},
                              {"elemcopy,eshift,5,3,2", "エラー、3番目,4番目の設定値が不適切です。"}};
  for (const auto& r : refused) {
    clear_error();
    line(r[0]);
    EXPECT_EQ(last_message(), r[1]);
    EXPECT_EQ(elem_rec[3].label, 13) << "labels stay";
  }
}

TEST_F(ElementCopyTest, JapaneseMessagesShowTheOrder) {
  ui_english = 0;
  line("elemcopy,-1,0,1,1");
  EXPECT_EQ(last_message(), "要素を反転コピーしました。(-1)1～1　タイプ=0 (4-3-2-1) (8-7-6-5) 反転作成　増分値=0");
  // The text gives the total after the copy: five elements plus two copies of the last one make 7.
  line("elemcopy,3,100,-1");
  EXPECT_EQ(last_message(), "要素コピー コピー数=3 最後に作成された1個 (5～5)　をコピー元とします。処理後要素数=7　増分値=100");
  clear_error();
  line("elemcopy,1,100,1,1");
  EXPECT_EQ(last_message(), "要素コピー数=1　要素コピーを行いません。　節点番号増分のみ実施する場合　①-nshift　を指定");
  ui_english = 1;
}

// The node order taken from the first item of an element copy line.
class CopyOrderTest : public MeshTest {
 protected:
  // The permutation is stored from index 1, so entry 0 is dropped before comparing.
  static std::vector<std::int32_t> order() { return {scr_copy_perm.begin() + 1, scr_copy_perm.end()}; }
  // Only parses the line into slot 1 and does not run the copy, so no nodes or elements are
  // needed.
  static void set(const std::string& cell) {
    TForm2::Define_buf2x(1, platform::sjis("elemcopy," + cell + ",1"));
    TForm16::nnnn_set(1);
  }
};

TEST_F(CopyOrderTest, OrderCodes) {
  lines({"xneg=-100.3", "small=-0.05"});  // names beginning i to n hold integers
  struct Case {
    const char* cell;
    std::vector<std::int32_t> order;
    const char* rest;
    int code;
  };
  // The order code turns or exchanges the faces first, and a minus sign then reverses each group
  // of four: code 2 gives 3, 4, 1, 2 and -100.2 makes it 2, 1, 4, 3. Digit 7 is no known code and
  // leaves the order alone. A value of -0.05 does not reverse either, and the item keeps its name.
  // Slots 9 and 10 never move in these cases.
  const Case cases[] = {
      {"100", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "100", 0},
      {"100.1", {2, 3, 4, 1, 6, 7, 8, 5, 9, 10}, "100", 1},
      {"3.2", {3, 4, 1, 2, 7, 8, 5, 6, 9, 10}, "3", 2},
      {"100.5", {8, 7, 6, 5, 4, 3, 2, 1, 9, 10}, "100", 5},
      {"100.7", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "100", 0},
      {"-100.2", {2, 1, 4, 3, 6, 5, 8, 7, 9, 10}, "-100", 2},
      {"-3", {4, 3, 2, 1, 8, 7, 6, 5, 9, 10}, "-3", 0},
      {"xneg", {3, 2, 1, 4, 7, 6, 5, 8, 9, 10}, "-100", 3},
      {"small", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "small", 0},
      {"eshift", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "eshift", 0},
      {"nshift", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "nshift", 0},
      {"-shells", {4, 3, 2, 1, 8, 7, 6, 5, 9, 10}, "-shells", 0},
      {"--shells", {5, 6, 7, 8, 1, 2, 3, 4, 9, 10}, "-shells", 5},
      {"shells.2", {3, 4, 1, 2, 7, 8, 5, 6, 9, 10}, "shells", 2},
  };
  for (const Case& c : cases) {
    set(c.cell);
    EXPECT_FALSE(error_shown()) << c.cell << ": " << last_message();
    EXPECT_EQ(order(), c.order) << c.cell;
    // The item is rewritten without its code, and a variable may be replaced by its whole part:
    // xneg, holding -100.3, becomes -100 with code 3.
    EXPECT_EQ(scr_field[1], c.rest) << c.cell;
    EXPECT_EQ(scr_copy_order_shell, c.code) << c.cell;
  }
}

}  // namespace
}  // namespace rv
