// Menus and captions as a user meets them on the desktop: the script window's menu command
// that rewrites only the command words in English.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace menus {

using DesktopMenus = DesktopTest;

TEST_F(DesktopMenus, TheCommandWordMenuRewritesOnlyTheCommandWords) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  // A Japanese script in the system code page: "節点,1,0,0,0" (a node) and "end".
  const fs::path script = home_ / "jp.kva";
  std::ofstream(script, std::ios::binary) << "\x90\xdf\x93\x5f,1,0,0,0 ! \x90\xdf\x93\x5f\r\nend\r\n";
  std::ofstream(home_ / "actions.txt") << "click Form1 Capa_Start\n"
                                       << "click Form1 macro_h\n"
                                       << "file " << script.string() << "\n"
                                       << "click Form2 open_btn\n"
                                       << "click Form2 transporttoEnglish1\n"
                                       << "click Form2 SaveBtn\n"
                                       << "screenshot " << (home_ / "rewritten.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt"), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  // The command word is English, the comment keeps its Japanese word.
  EXPECT_EQ(read_text(script).rfind("node,1,0,0,0 ! \x90\xdf\x93\x5f\r\nend\r\n", 0), 0u) << read_text(script);
}

}  // namespace menus
}  // namespace rv::desktop_test
