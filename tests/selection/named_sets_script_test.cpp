// Named node and element sets through scripts of both languages: stored, recalled, combined
// with the selection, and carried through node delete, merge, number compression, element
// delete and the sort of the elements, keeping exactly their members.
#include <map>

#include "mesh/element_order.h"
#include "selection/named_set_recall.h"
#include "selection/named_set_store.h"
#include "selection/named_sets.h"
#include "selection_test_support.h"
#include "view/main_window.h"

namespace rv {
namespace {

// Nodes 1 .. 10 at x = 1 .. 10; bars between nodes 5 .. 10 (elements 1 .. 5).
const std::vector<std::string> kModel = {
    "node,1,1,0,0", "node,2,2,0,0", "node,3,3,0,0", "node,4,4,0,0", "node,5,5,0,0",
    "node,6,6,0,0", "node,7,7,0,0", "node,8,8,0,0", "node,9,9,0,0", "node,10,10,0,0",
    "elem,5,6", "elem,6,7", "elem,7,8", "elem,8,9", "elem,9,10"};

// The Japanese command words of the English ones the scripts use.
std::string in_japanese(std::string line) {
  // Words not listed here, such as node and elem, go into the Japanese scripts unchanged.
  static const std::map<std::string, std::string> kWords = {
      {"nodesel", "節点選択"}, {"elemsel", "要素選択"}, {"nodedel", "節点削除"},
      {"nodemerge", "節点マージ"}, {"elemdel", "要素削除"}, {"nodecomp", "節点番号圧縮"}};
  // Only the text before the first comma is looked up. A line without a comma is looked up whole,
  // because find then returns npos.
  const std::string word = line.substr(0, line.find(','));
  const auto it = kWords.find(word);
  return it == kWords.end() ? line : it->second + line.substr(word.size());
}

class NamedSetsScriptTest : public EndedScriptTest {
 protected:
  // Runs the model and the lines in the interface language, with that language's words.
  void run_script(const std::vector<std::string>& body, bool english) {
    // The language is set before the script runs, since it must match the command words the script
    // is built with.
    ui_english = english ? 1 : 0;
    std::vector<std::string> script = kModel;
    for (const std::string& l : body) script.push_back(english ? l : in_japanese(l));
    run(script);
  }
  // Membership is asked by slot but reported by label, because deleting or renumbering nodes
  // changes one and not the other. Sorting makes the result independent of the slot order.
  static std::vector<int> member_labels(int s) {
    std::vector<int> v;
    for (int j = 1; j <= node_count; ++j)
      if (selection::set_has(j, s)) v.push_back(node_label[j]);
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST_F(NamedSetsScriptTest, SetsKeepTheirMembersInBothLanguages) {
  struct Case {
    const char* what;
    std::vector<std::string> body;
    std::vector<int> nodes;  // selected nodes at the end
    std::vector<int> elems;  // indexes of the selected elements at the end
  };
  const std::vector<int> none;
  // A count after the set name picks members from the front, and a negative one from the back: of
  // {1, 2, 3, 4, 5}, 3 gives 1 2 3 and -1 adds 5. all-2 drops the last two. alld with b = {3, 4,
  // 5, 6} and 2 removes only 3 and 4 from the whole model. shift,3,,3 makes three groups from {1,
  // 2}, the original included: 1 2, 4 5 and 7 8. Without the repeat count the original is left
  // out.
  const Case cases[] = {
      {"stored, then recalled after another selection",
       {"nodesel,n,n,2,5", "nodesel,set,top", "nodesel,n,n,7,9", "nodesel,setfrom,top"}, {2, 3, 4, 5}, none},
      {"names compare without case; a longer name holding the name as a word stores into it",
       {"nodesel,n,n,2,3", "nodesel,set,Top", "nodesel,n,n,6,6", "nodesel,set,\"top 2\"", "nodesel,n,n,1,1",
        "nodesel,setfrom,\"TOP 2\""},
       {6}, none},
      {"first and last members, all-N",
       {"nodesel,n,n,1,5", "nodesel,set,five", "nodesel,setfrom,five,3", "nodesel,a,setfrom,five,-1"}, {1, 2, 3, 5}, none},
      {"all-2 takes the first three", {"nodesel,n,n,1,5", "nodesel,set,five", "nodesel,setfrom,five,all-2"}, {1, 2, 3}, none},
      {"add", {"nodesel,n,n,1,4", "nodesel,set,a", "nodesel,n,n,3,6", "nodesel,set,b", "nodesel,setfrom,a", "nodesel,a,setfrom,b"},
       {1, 2, 3, 4, 5, 6}, none},
      {"within", {"nodesel,n,n,1,4", "nodesel,set,a", "nodesel,n,n,3,6", "nodesel,set,b", "nodesel,setfrom,a", "nodesel,r,setfrom,b"},
       {3, 4}, none},
      {"remove", {"nodesel,n,n,1,4", "nodesel,set,a", "nodesel,n,n,3,6", "nodesel,set,b", "nodesel,setfrom,a", "nodesel,d,setfrom,b"},
       {1, 2}, none},
      {"alld with a count keeps all but the first members",
       {"nodesel,n,n,3,6", "nodesel,set,b", "nodesel,alld,setfrom,b,2"}, {1, 2, 5, 6, 7, 8, 9, 10}, none},
      {"shift with repeats",
       {"nodesel,n,n,1,2", "nodesel,set,pair", "nodesel,setfrom,pair,shift,3,,3"}, {1, 2, 4, 5, 7, 8}, none},
      {"shift without repeat selects only the partners",
       {"nodesel,n,n,1,2", "nodesel,set,pair", "nodesel,setfrom,pair,shift,5"}, {6, 7}, none},
      {"node delete of other nodes: members follow to their new slots",
       {"nodesel,n,n,2,5", "nodesel,set,keep", "nodedel,1,1", "nodesel,n,n,9,9", "nodesel,setfrom,keep"}, {2, 3, 4, 5}, none},
      {"node delete of a member of a temporary set: the set shrinks",
       {"nodesel,n,n,2,5", "nodesel,set,keeptemp", "nodedel,3,3", "nodesel,setfrom,keeptemp"}, {2, 4, 5}, none},
      {"number compression: the members keep their slots and take their new numbers",
       {"nodesel,n,n,1,3", "nodesel,set,low", "nodesel,n,n,1,4", "nodecomp,101", "nodesel,n,n,110,110", "nodesel,setfrom,low"},
       {101, 102, 103}, none},
      {"element sets: stored and recalled",
       {"elemsel,n,e,2,4", "elemsel,set,es", "elemsel,n,e,5,5", "elemsel,setfrom,es"}, none, {2, 3, 4}},
      {"element delete: the members follow to their new indexes",
       {"elemsel,n,e,3,4", "elemsel,set,es", "elemsel,n,e,1,1", "elemdel,sall,,1", "elemsel,setfrom,es"}, none, {2, 3}},
      {"element set shifted by one node",
       {"elemsel,n,e,1,2", "elemsel,set,es", "elemsel,setfrom,es,shift,1"}, none, {2, 3}},
      {"a node command naming an element set stops and keeps the selection as prepared",
       {"nodesel,n,n,1,1", "elemsel,n,e,1,1", "elemsel,set,es", "nodesel,n,n,4,4", "nodesel,setfrom,es"}, {4}, {1}},
  };
  for (bool english : {true, false}) {
    for (const Case& c : cases) {
      run_script(c.body, english);
      // The word "stops" in the description marks a case that must end in an error, so rewording a
      // description can change what is expected of it.
      const bool expect_error = std::string(c.what).find("stops") != std::string::npos;
      EXPECT_EQ(scr_error_stop != 0, expect_error) << c.what << " english=" << english << ": " << command_message();
      EXPECT_EQ(selected_nodes(), c.nodes) << c.what << " english=" << english << ": " << command_message();
      EXPECT_EQ(selected_elems(), c.elems) << c.what << " english=" << english << ": " << command_message();
    }
  }
}

// The first script stores top with the post flag, then stores "top 2". Since the new name holds
// the old one as a word, no second set is made: set 1 takes the new name, its flag and its
// members, here only node 9.
TEST_F(NamedSetsScriptTest, StoreReportsAndTheSetTables) {
  ui_english = 0;
  run_script({"nodesel,n,n,2,5", "nodesel,set,top,1", "nodesel,n,n,9,9", "nodesel,set,\"top 2\""}, false);
  ASSERT_EQ(scr_error_stop, 0) << command_message();
  EXPECT_EQ(set_count, 1);
  EXPECT_EQ(set_name[1], "top 2");
  EXPECT_EQ(set_in_post[1], 0) << "storing again takes the post flag of the new line";
  EXPECT_EQ(command_message(), "節点セットを設定しました　セット名=top 2　セット数=1  【 再設定 】  選択節点数=1  ");
  EXPECT_EQ(member_labels(1), (std::vector<int>{9}));
  EXPECT_TRUE(TForm1::NodeElem_setp.Visible);
  EXPECT_EQ(TForm1::Combo_NE.Items, (std::vector<std::string>{"top"}));

  // A node set and a temporary element set side by side. The sets are numbered in the order they
  // are stored, so top is 1 and etemp1 is 2.
  run_script({"nodesel,n,n,2,5", "nodesel,set,top,1", "elemsel,n,e,2,2", "elemsel,set,etemp1,1"}, false);
  EXPECT_EQ(command_message(),
            "要素セットを設定しました　セット名 = etemp1　セット数=2  Temporary  選択要素数=1  ポストで参照可能に設定 J=2");
  EXPECT_EQ(TForm4::set_max[1], 5) << "node set top ends at slot 5";
  EXPECT_EQ(TForm4::set_max[2], 0) << "a temporary set leaves set_max alone";
  // One digit for each set in order: 1 for a node set, 2 for an element set.
  EXPECT_EQ(TForm4::NEset_to_NE(), "12");
  // One digit for each set, telling whether the index is a member. Index 2 is both a node slot of
  // top (2 to 5) and the element in etemp1, giving 11; index 3 is only in top, giving 10; index 6
  // is in neither.
  EXPECT_EQ(TForm4::E_OK_buf(2), "11");
  EXPECT_EQ(TForm4::E_OK_buf(3), "10");
  EXPECT_EQ(TForm4::E_OK_buf(6), "00");

  // The same name stored by the element command: one set, now an element set.
  run_script({"nodesel,n,n,2,5", "nodesel,set,both", "elemsel,n,e,1,1", "elemsel,set,BOTH"}, true);
  // Names are shared by both kinds: storing elements under BOTH reuses the node set both and
  // changes its kind to 2 instead of adding a set.
  EXPECT_EQ(set_count, 1);
  EXPECT_EQ(set_kind[1], 2);
  EXPECT_EQ(command_message(), "Element Set has set to BOTH  Reset");
}

TEST_F(NamedSetsScriptTest, NamesAndLookups) {
  // A name is temporary when it holds temp, in any case, with at most two characters after it:
  // xtempab has two and qualifies, xtempabc has three and does not. What stands in front does not
  // matter. This decides whether nodes of a set may be deleted.
  for (const char* name : {"temp1", "abctemp", "xtempab", "tempab", "TEMP"})
    EXPECT_TRUE(selection::is_temporary_set_name(name)) << name;
  for (const char* name : {"temporary", "tem", "xtempabc", "attempt_1"})
    EXPECT_FALSE(selection::is_temporary_set_name(name)) << name;
  run_script({"nodesel,n,n,1,1", "nodesel,set,top", "nodesel,set,\"left side\"", "nodesel,set,x"}, true);
  ASSERT_EQ(set_count, 3) << command_message();
  struct Case {
    const char* text;
    int set;
  };
  // A set name is found inside a longer text only as a separate word: a=top and top,1 find set 1,
  // but stop and top2 do not, and max does not find the set x. Nothing found, or an empty text,
  // gives -1.
  for (const Case& c : {Case{"TOP", 1}, Case{"a=top", 1}, Case{"top,1", 1}, Case{"stop", -1}, Case{"top2", -1},
                        Case{"left side", 2}, Case{"x", 3}, Case{"max", -1}, Case{"", -1}})
    EXPECT_EQ(TForm4::NEset_to_n(c.text), c.set) << c.text;
}

TEST_F(NamedSetsScriptTest, RefusalsNameTheirCause) {
  struct Case {
    std::vector<std::string> body;
    const char* message;
  };
  // The pairs to compare with the successful cases: five has 5 members, so a count of 6 is
  // refused; shifting elements works only with mode n and without repeats; and keep is not a
  // temporary name, so deleting its member node 3 is refused where keeptemp would shrink.
  const Case cases[] = {
      {{"nodesel,n,n,1,1", "nodesel,set,"}, "Error Please define Name"},
      {{"nodesel,n,n,1,1", "nodesel,set,\"top"}, "ERROR ERRR at Input 1st item"},
      {{"nodesel,n,x,100,200", "nodesel,set,empty"}, "Error No Nodes sellected "},
      {{"nodesel,setfrom,nothing"}, "Error Please define Name"},
      {{"nodesel,n,n,1,5", "nodesel,set,five", "nodesel,setfrom,five,6"}, "ERROR　Exceed　sellected nodes or elements 5 ."},
      {{"nodesel,n,n,1,5", "nodesel,set,five", "nodesel,x,setfrom,five"}, "Error 1st Item must be ｎ or a"},
      {{"elemsel,n,e,1,2", "elemsel,set,es", "elemsel,setfrom,es,shift,1,,2"}, "ERROR Please do Nodesel,n,setfrom,shift,"},
      {{"elemsel,n,e,1,2", "elemsel,set,es", "elemsel,r,setfrom,es,shift,1"}, "Error first input item must be n"},
      {{"nodesel,n,n,1,5", "nodesel,set,keep", "nodedel,3,3"}, "ERROR ERROR Node Delete of node set is not adomitted"},
  };
  for (const Case& c : cases) {
    run_script(c.body, true);
    EXPECT_NE(scr_error_stop, 0) << c.body.back();
    // The whole message list is searched, because the cause need not be the last message shown.
    EXPECT_NE(find_message(c.message), -1) << c.body.back() << " -> " << command_message();
  }
}

// The stored member is index 2. Swapping the records and rows by hand leaves the set as it is, so
// the member is now the element numbered 1. The sort moves that element to index 1, and the
// membership has to move with it.
TEST_F(NamedSetsScriptTest, SetsFollowTheSortOfTheElements) {
  run_script({"elemsel,n,e,2,2", "elemsel,set,second"}, true);
  ASSERT_EQ(scr_error_stop, 0) << command_message();
  for (int e = 1; e <= elem_count; ++e) elem_rec[e].label = e;
  std::swap(elem_rec[1], elem_rec[2]);  // element numbers 2, 1, 3, 4, 5: the sort swaps them back
  // Records and connectivity rows are separate tables and must be swapped together. Two slots are
  // enough because the elements are bars.
  for (int c = 1; c <= 2; ++c) std::swap(elem_conn.at(1, c), elem_conn.at(2, c));
  TForm2::elem_reorder();
  EXPECT_TRUE(selection::set_has(1, 1));
  EXPECT_FALSE(selection::set_has(2, 1));
  EXPECT_EQ(elem_rec[1].label, 1);
}

// Shifting element 1 by 10 asks for an element with nodes 11 12 13 14. Element 2 lists them as 14
// 13 12 11 and must still be found as the partner.
TEST_F(NamedSetsScriptTest, ShiftedElementsMatchReversedQuadrilaterals) {
  // Two quadrilaterals, the second with its corners in reversed order and numbers 10 higher.
  ui_english = 1;
  // Calls run directly, so the nodes and bars of kModel are not put in front of this model.
  run({"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "node,11,0,0,1", "node,12,1,0,1",
       "node,13,1,1,1", "node,14,0,1,1", "elem,1,2,3,4", "elem,14,13,12,11", "elemsel,n,e,1,1", "elemsel,set,q",
       "elemsel,setfrom,q,shift,10"});
  ASSERT_EQ(scr_error_stop, 0) << command_message();
  EXPECT_EQ(selected_elems(), (std::vector<int>{2}));
}

}  // namespace
}  // namespace rv
