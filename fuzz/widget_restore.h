// The widgets of every window put back to their design state, looking at each one cheaply.
#pragma once

namespace rv::fuzz {

// Every window and widget whose state differs from its design gets its design state back (a
// window created or closed is reset whole, as the program's reset does). This file is built
// without the sanitizers' and the fuzzer's instrumentation, so that looking at the program's
// 1,500 widgets costs tens of microseconds instead of half a millisecond.
void restore_changed_widgets();

}  // namespace rv::fuzz
