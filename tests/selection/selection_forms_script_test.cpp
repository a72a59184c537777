// Selections made in a script and read back by the next command, in every form (number
// ranges with steps, each mode, cylindrical angles across 180 degrees, nearest nodes and
// elements, result values, coordinate, face and section forms of elements): the fixture
// written with English command words and its twin with Japanese words give the same members
// in both interface languages.
#include "interpreter/script_variables.h"
#include "results/post_panel.h"
#include "selection_test_support.h"

namespace rv {
namespace {

struct Members {
  std::vector<int> nodes, elems;
  double count = 0;  // what the next command read: nsel after node steps, esel after element steps
  float value7 = 0, value12 = 0;  // display values of nodes 7 and 12
  bool operator==(const Members&) const = default;
};

class SelectionFormsScriptTest : public SelectionTest {
 protected:
  // The fixture's lines (UTF-8) split at its "!step" comments: the model, then one block per step.
  static std::vector<std::vector<std::string>> blocks(const std::string& fixture) {
    std::vector<std::vector<std::string>> out(1);
    for (const std::string& l : read_fixture_lines(fixture)) {
      if (l.rfind("!step", 0) == 0) out.emplace_back();
      if (l != "end") out.back().push_back(platform::cp932_to_utf8(l));
    }
    return out;
  }
  // Runs the model and steps 1 to k and reads what the last step left.
  Members run_through(const std::vector<std::vector<std::string>>& b, std::size_t k, bool element_step) {
    std::vector<std::string> script;
    for (std::size_t n = 0; n <= k; ++n) script.insert(script.end(), b[n].begin(), b[n].end());
    script.push_back("end");
    std::fill(res_value.begin(), res_value.end(), 0.0f);
    // The run's reset closes the post panel of an earlier result; the steps that read display
    // values run with it open, as after a result read.
    prepare_run(script);
    TForm11::Form.Visible = true;
    TForm11::post_koumoku_combo.Items.assign(12, "*");
    TForm2::Trace_memo();
    EXPECT_FALSE(error_shown()) << "step " << k << ": " << last_message();
    Members m{selected_nodes(), selected_elems()};
    const std::int32_t v = find_variable(element_step ? "ecnt" : "cnt");
    m.count = v ? var_value[v] : -1;
    m.value7 = res_value[mesh::node_slot(7)];
    m.value12 = res_value[mesh::node_slot(12)];
    return m;
  }
};

struct Expected {
  std::vector<int> nodes;  // empty: not checked
  std::vector<int> elems;  // empty: not checked
  bool element_step = false;
};

std::vector<int> labels(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<int> v;
  for (auto [a, b] : ranges)
    for (int k = a; k <= b; ++k) v.push_back(k);
  return v;
}

TEST_F(SelectionFormsScriptTest, SameMembersInBothLanguagesAndWordSets) {
  const std::vector<int> hexa_nodes = labels({{201, 204}, {211, 214}, {221, 224}});
  const Expected expected[] = {
      {},                                                                       // the model
      {{1, 7, 13, 19, 25}},                                                     // n, step 6
      {{1, 7, 13, 19, 21, 23, 25}},                                             // a, step -2
      {{7, 13, 19, 23, 25}},                                                    // d, x = 0
      {{7, 13, 19}},                                                            // r, y 10..30
      {join(labels({{101, 112}}), hexa_nodes)},                                 // alld
      {labels({{1, 25}})},                                                      // rev
      {{1, 106, 107, 108, 112}},  // 150, 180, -150; -30; the origin lies on every angle
      {{7, 12, 13}},                                                            // three nearest
      {{7, 12}},                                                                // nearest selected removed
      {{7, 12}},                                                                // post
      {{}, {1, 6, 11, 16}, true},                                               // e, step 5
      {{}, {1, 6, 11, 16, 17, 28}, true},                                       // ends of 17..28
      {{}, {6}, true},                                                          // nearest element
      {{}, {1, 2, 5, 6, 9, 10, 13, 14}, true},                                  // x 0..20
      {{}, {29, 30}, true},                                                     // face
      {{}, {29, 30}, true},                                                     // section
      {hexa_nodes},                                                             // nodes of the solids
  };
  const auto en = blocks("selection/select_forms_en.kva"), ja = blocks("selection/select_forms_ja.kva");
  ASSERT_EQ(en.size(), std::size(expected));
  ASSERT_EQ(ja.size(), en.size());
  for (std::size_t k = 1; k < en.size(); ++k) {
    const Expected& e = expected[k];
    SCOPED_TRACE(en[k].front());
    ui_english = 1;
    const Members reference = run_through(en, k, e.element_step);
    if (!e.nodes.empty()) {
      EXPECT_EQ(reference.nodes, e.nodes);
    }
    if (!e.elems.empty()) {
      EXPECT_EQ(reference.elems, e.elems);
    }
    EXPECT_EQ(reference.count, static_cast<double>(e.element_step ? reference.elems.size() : reference.nodes.size()))
        << "the next command reads the selection";
    if (k >= 10) {
      EXPECT_EQ(reference.value7, 10 + 100 * 10) << "x + 100 y of node 7";
      EXPECT_EQ(reference.value12, 10 + 100 * 20);
    }
    for (int english : {1, 0})
      for (const auto* words : {&en, &ja}) {
        if (english && words == &en) continue;
        ui_english = static_cast<std::uint8_t>(english);
        EXPECT_EQ(run_through(*words, k, e.element_step), reference)
            << (words == &en ? "English" : "Japanese") << " words, english=" << english;
      }
  }
}

}  // namespace
}  // namespace rv
