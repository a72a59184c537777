// Linked into every test binary: before the first test the windows' handlers are wired, as
// the program's start-up sequence wires them before it creates the windows, so that a test
// that clicks a widget reaches the handler a user's click reaches.
#include <gtest/gtest.h>

#include "shell/window_wiring.h"

namespace {

class WiredWindows : public ::testing::Environment {
 public:
  void SetUp() override { rv::wire_windows(); }
};

// Registering only stores the environment; the wiring runs when the tests start.
[[maybe_unused]] ::testing::Environment* const kWiredWindows =
    ::testing::AddGlobalTestEnvironment(new WiredWindows);

}  // namespace
