// Instance control: whether this copy of the program may run as the only copy, as a permitted
// second copy ("Task-2"), or not at all.
//
// Copies recognise each other by the title of their view window. A running copy holds a
// per-user lock named after that title, so "a window with this title exists" is "someone
// holds the lock of this title"; the lock goes when the copy ends, even after a crash.
#pragma once

#include <cstdint>
#include <string>

namespace rv {

// TaskState: 1 single copy, 2 a second copy allowed, -2 this is the second copy, 0 start
// refused after the second-copy question.
extern std::int32_t ui_task_state;

// The name of the lock a copy holds while its view window shows this title.
std::string view_window_lock_name(const std::string& title);

// Whether a running copy (this one included) shows its view window with this title (UTF-8).
bool view_window_exists(const std::string& title);

// Gives this copy's view window the title and takes the title's lock. False when another
// copy holds it already; the title is set either way. An empty title releases the lock.
bool set_view_window_title(const std::string& title);

// Releases the title lock and puts the state back to its start values.
void reset_instance_control();

}  // namespace rv

namespace rv::TForm1 {

// Creation-time tests: refuse this start (by lowering the capacities to the refusal marks)
// when a copy, or two copies with a second one allowed, run already.
void start_macro_1();
void start_macro_2();

// True when the capacities carry a refusal mark (the main block then ends at once).
bool start_refused();

}  // namespace rv::TForm1

namespace rv::TForm18 {

extern std::string captionx;  // caption of the routine-processing strip (UTF-8, as captions are)

// The second-copy question and the captions of this copy. Always 0.
std::int32_t kidou_kenti();

}  // namespace rv::TForm18
