// The version information window as its menu entries open it: every shown field has a place
// of its own inside its panel and inside the window; none lies over another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/information_window.h"
#include "shell/shell_test_env.h"
#include "view/main_window.h"
#include "window_layout.h"

namespace rv {
namespace information_layout {

using InformationWindowLayout = testing_env::ShellEnv;

TEST_F(InformationWindowLayout, EveryShownFieldHasAPlaceOfItsOwn) {
  in_program([] {
    for (platform::MenuItem* entry : {&TForm1::V_info, &TForm1::Version_information_Start}) {
      SCOPED_TRACE(entry->name());
      TForm1::Version_information_Start.Visible = TForm1::Version_info.Visible = true;
      ASSERT_TRUE(entry->Click());
      ASSERT_TRUE(TForm13::Form.Visible);
      EXPECT_EQ(window_layout::outside_faults(TForm13::Form), std::vector<std::string>{});
      EXPECT_EQ(window_layout::overlap_faults(TForm13::Form), std::vector<std::string>{});
      TForm13::Form.Close();
    }
  });
}

}  // namespace information_layout
}  // namespace rv
