// Program start-up: the main block, the main window's creation, the start-up sequence and the
// switching of the main menus.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace rv {

extern double ui_program_version;
extern std::string ui_version_text;

// The start-up sequence has brought the program up: tables allocated, the start-up script
// run, the panels and tool windows ready for work. The exit asks its question and cleans the
// work folder only then; until it is set (the scale choice still waited for, a start stopped
// before its tables) the main window just closes.
extern bool start_up_done;

// Exit status of a start that another running copy refused.
constexpr int kExitRefusedStart = 4;

// The main block: creates the windows in their fixed order and, unless the start was
// refused, runs the start-up sequence and then `message_loop` until the main window closes.
// Returns the process's exit status.
int program_main(const std::function<void()>& message_loop);

// Wires the handlers of every window (wire_windows), then the creation, click and close
// handlers of the shell; the program's start runs it first. Wiring again gives the same
// handlers.
void wire_shell_handlers();

// The message loop of a start without a desktop: runs the queued events until none is left
// or the main window has closed, then closes the main window without the exit question.
void run_headless_message_loop();

// Start values of this file's variables.
void reset_startup();

}  // namespace rv

namespace rv::TForm1 {

extern bool bit64;  // the large build: larger capacities and "_64" file names

// Whether this is the large build. Chosen when the program is built (RV_LARGE_BUILD).
bool bit64_check();

// Creation handler of the main window: start values, work folder and start-up file, instance
// tests, settings-file names.
void FormCreate();

}  // namespace rv::TForm1

namespace rv::TForm18 {

// The start-up sequence: with `first` after the windows are created, without it once more
// after the user has chosen the model scale.
void start_macro(bool first);

// Main menus and the two zoom buttons on (true) or off.
void menu_ok(bool okk);

}  // namespace rv::TForm18
