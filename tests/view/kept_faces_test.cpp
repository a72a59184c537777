// The faces a redraw keeps from the build before follow every change of the model: a script
// run that changes a model the view showed, then a turn of the view, draws the changed model.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "interpreter/interpreter_test_support.h"
#include "import/face_numbering.h"
#include "view/face_list.h"
#include "view/view_window.h"
#include "script_window/script_window.h"

namespace rv {
namespace {

class KeptFacesTest : public AllocatedTablesTest {
 protected:
  // Runs the script by the script window's Start button.
  void start(std::vector<std::string> lines) {
    lines.push_back("end");
    prepare_run(lines);
    TForm2::Form.Show();
    ASSERT_TRUE(TForm2::Sakusei_Start.Click());
  }

  // Three unit cubes in a row along x, property 1.
  static std::vector<std::string> three_cubes() {
    std::vector<std::string> lines;
    for (int i = 0; i <= 3; ++i)
      for (int k = 0; k < 4; ++k) {
        const int y = k == 1 || k == 2, z = k >= 2;
        lines.push_back("node," + std::to_string(1 + 4 * i + k) + "," + std::to_string(i) + "," + std::to_string(y) +
                        "," + std::to_string(z));
      }
    for (int i = 0; i < 3; ++i) {
      const int a = 1 + 4 * i, b = a + 4;
      lines.push_back("elem," + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(b + 1) + "," +
                      std::to_string(a + 1) + "," + std::to_string(a + 3) + "," + std::to_string(b + 3) + "," +
                      std::to_string(b + 2) + "," + std::to_string(a + 2));
    }
    return lines;
  }

  // The colour keys and the largest x of a corner of the faces drawn.
  static std::set<int> drawn_keys() {
    std::set<int> keys;
    for (std::int32_t k = 1; k <= face_count; ++k) keys.insert(face_list[k].color_key);
    return keys;
  }
  static double drawn_max_x() {
    double x = -1e9;
    for (std::int32_t k = 1; k <= face_count; ++k)
      for (int c = 0; c < 4; ++c) x = std::max(x, node_xyz.at(face_list[k].corner[c], 1));
    return x;
  }
};

struct Change {
  const char* what;
  bool last_cube;                  // the changed script still makes the last cube
  std::vector<std::string> lines;  // after the cubes
  int key;                         // a colour key the turned picture shows
  double max_x;                    // the farthest x it shows
  std::int32_t elems;              // elements after the change
};

TEST_F(KeptFacesTest, ATurnAfterAScriptChangedTheModelDrawsTheChangedModel) {
  const Change changes[] = {
      {"the middle cube's property set", true, {"real,5,2,2"}, -5, 3, 3},
      {"the last cube left out", false, {}, -1, 2, 2},
  };
  allocate_tables(2000, 100000, 100);
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    view_rot_x = 30, view_rot_y = 20, view_rot_z = 10;
    start(three_cubes());
    ASSERT_EQ(elem_count, 3) << last_message();
    ASSERT_EQ(drawn_keys(), std::set<int>{-1});
    ASSERT_EQ(drawn_max_x(), 3);
    TForm7::turn_step(2, +1);
    std::vector<std::string> changed = three_cubes();
    if (!c.last_cube) changed.pop_back();
    changed.insert(changed.end(), c.lines.begin(), c.lines.end());
    start(changed);
    ASSERT_EQ(elem_count, c.elems) << last_message();
    TForm7::turn_step(2, +1);
    EXPECT_TRUE(drawn_keys().count(c.key)) << "the change is drawn";
    EXPECT_EQ(drawn_max_x(), c.max_x);
  }
}

// The face list of a turn, entry by entry: colour key, corners and mark.
std::vector<std::vector<std::int32_t>> drawn_list() {
  std::vector<std::vector<std::int32_t>> list;
  for (std::int32_t k = 1; k <= face_count; ++k) {
    const FaceEntry& f = face_list[k];
    list.push_back({f.color_key, f.corner[0], f.corner[1], f.corner[2], f.corner[3], face_flag.at(k, 1)});
  }
  return list;
}

struct TableWrite {
  const char* what;
  void (*write)();
  int shade_mode = -1;  // below 0 the standard build, else the attribute build (solver face numbers)
};

// The desktop's filters, panels and commands write the element tables in place after a draw
// and then draw again: each write shows in the next turn as in a list built afresh.
TEST_F(KeptFacesTest, ATurnAfterAnyWriteOfTheTablesABuildReadsDrawsAsAFreshBuild) {
  const TableWrite writes[] = {
      {"a property", [] { elem_rec[2].property = 7; }},
      {"the region (an element left out)", [] { sel_region.at(1, 2) = 0; }},
      {"a node of an element", [] { elem_conn.at(3, 6) = 14; }},
      {"a node number", [] {
         node_label[16] = 116;
         node_index_of_label[116] = 16;
       }},
      {"the solver's face numbers (another solver chosen)", [] { face_no_hexa = {0, 5, 1, 2, 3, 4, 6}; }, 0},
  };
  allocate_tables(2000, 100000, 100);
  for (const TableWrite& w : writes) {
    SCOPED_TRACE(w.what);
    view_rot_x = 30, view_rot_y = 20, view_rot_z = 10;
    start(three_cubes());
    ASSERT_EQ(elem_count, 3) << last_message();
    view_shade_mode = w.shade_mode;
    TForm7::turn_step(2, +1);
    const auto before = drawn_list();
    w.write();
    TForm7::turn_step(2, +1);
    const auto turned = drawn_list();
    EXPECT_NE(turned, before) << "the write changes the picture";
    TForm1::forget_kept_faces();
    if (w.shade_mode < 0) TForm1::men_make_mac(1);
    else TForm1::men_make_px2f();
    EXPECT_EQ(turned, drawn_list());
    reset_face_numbering();
  }
}

}  // namespace
}  // namespace rv
