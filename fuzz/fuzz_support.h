// What every fuzz target shares: a private C: drive per process, the program put back to its
// start for each input, and the input written to a file for the readers.
//
// A file reader's target reads the input the ways a user reads such a file: through the
// File > Read menu item (the file dialog answered with the input), which replaces the model
// and shows it, and, for the kinds a script reads, through the input_file statement of a
// script run to its end. Such an input goes one of three ways, chosen by its bytes: the menu,
// the script, or the menu and then the script, whose run starts by clearing that model:
//
//   RV_FUZZ_READER("deck.nas", [](const std::string& path) {
//     rv::fuzz::read_by_menu_or_script(rv::TForm1::Read_nas, path, "deck", ".nas");
//   })
//
// With -DRV_BUILD_FUZZ=ON (clang) each target is the libFuzzer program fuzz_<name>; in the
// normal build it is the test fuzz_replay_<name>, which replays the inputs kept in
// tests/fixtures/fuzz/<name>/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rv::platform {
class Widget;
}

namespace rv::fuzz {

// Model tables of 300 rows, 10 named sets and node numbers below 30,000: a read clears the
// whole capacity, which stays well under a millisecond.
void small_model_tables();

// The program as a read finds it: every program-wide table and variable back to its start
// value (the windows, whose event slots a reset keeps, wired once per process), the C: drive
// emptied, the program headless on a 640 x 480 screen and started without arguments, the
// model tables small and the main window 320 x 240, as a user can make it (the view picture,
// drawn after every read and run, takes its size).
void fresh_read();
// fresh_read() for an input whose first step writes the input file C:\fuzz\<input_name>: that
// file stays from the input before, as its new bytes replace it before anything reads it
// (removing it and making it again took a reader some 2 % of an input).
void fresh_read_for(const std::string& input_name);
// The next fresh_read() resets the whole program (the replay's check of independence).
void full_reset_next();

// Writes the input bytes to C:\fuzz\<name> and returns that program path.
std::string input_file(std::string_view bytes, const std::string& name);
std::string input_file(const std::uint8_t* data, std::size_t size, const std::string& name);
// Writes the lines (ASCII) to C:\fuzz\<name>, each followed by CR LF, as the program writes a
// text file, and returns that program path: a target's fixed file, written straight as an
// input is (the program's own atomic write looks the new name up in its folder and renames).
std::string text_file(const std::string& name, std::initializer_list<std::string_view> lines);
// Makes the folder C:\fuzz\<name> (and those above it) unless it is there; returns its program
// path. A target makes the same folders for every input: they stay from input to input, empty.
std::string input_folder(const std::string& name);

// Reads the file `path` as a user does by clicking the File > Read menu item `item` and
// choosing the file in its dialog.
void read_by_menu(platform::Widget& item, const std::string& path);

// Reads C:\fuzz\<name><ext> by a script of one input_file statement (with `option`, its third
// field, when not empty) run to its end in the command-line mode.
void read_by_script(const std::string& name, const std::string& ext, const std::string& option = {});

// Reads the input file `path` (C:\fuzz\<name><ext>) by the menu item (way 0), by the script
// (way 1), or by the menu item and then the script (way 2), whose run starts by clearing the
// model the menu read: one way per input, chosen as choose_way does (way 2 for one input in
// eight). Each of the first two costs an input about half of both.
void read_by_menu_or_script(platform::Widget& item, const std::string& path, const std::string& name,
                            const std::string& ext, const std::string& option = {});

// Runs one of `roads` (ways 0 .. n-1) or all of them in their order (way n): a target whose
// input is read several ways takes one of them per input, or, for one input in eight, the
// whole sequence, chosen as choose_way does, so that most inputs cost one read and mutations
// reach every road and the sequence.
void one_road_or_all(std::initializer_list<std::function<void()>> roads);

// The way (0 .. ways-1) the present input goes: a digest of its bytes (as the last
// input_file(data, size, ...) or input_bytes wrote or noted them) chooses it, so that an input
// always goes the same way and its mutations reach every way; the replay sets it instead. The
// last way, a target's whole sequence of roads, takes one input in eight, the other ways share
// the rest evenly.
int choose_way(int ways);
// Notes the input's bytes for choose_way, for a target that writes its input in parts.
void input_bytes(const std::uint8_t* data, std::size_t size);

// The replay of kept inputs: the next inputs go the way `way` (-1: the way their bytes choose),
// and how many ways the last input could go (0: its target chose none).
void take_way_next(int way);
int ways_offered();

// True when the input names a drive other than C: that leads to a host folder ("z:" is the
// host root): such inputs are skipped, so a fuzz run never touches files outside its own
// folder. A letter and a colon that name no such drive ("plate:" in a comment) go through.
bool names_other_drive(const std::uint8_t* data, std::size_t size);

// Runs the script at `script` (a program path in C:\fuzz) as the command-line mode runs it,
// with the deck `deck` named on its command line; Stop is pressed after 2 s.
void run_script(const std::string& script, const std::string& deck);

// Acts as a user pressing Stop once `seconds` have passed in the next run: long script loops
// are legitimate work that the Stop button ends. A command that never returns is still caught
// by the fuzzer's own time limit.
void stop_after(double seconds);

// A digest of what an input left that a user sees: the model tables (counts, node numbers and
// coordinates, element rows, set names), every widget of every window with the handlers wired
// to its event slots, and the messages shown.
std::string program_digest();

}  // namespace rv::fuzz

// A target whose every input is a file `NAME` read by READ(path) in a program fresh_read() set up.
#define RV_FUZZ_READER(NAME, READ)                                                       \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {    \
    rv::fuzz::fresh_read_for(NAME);                                                      \
    const std::string fuzz_input_path = rv::fuzz::input_file(data, size, NAME);          \
    (READ)(fuzz_input_path);                                                             \
    return 0;                                                                            \
  }

// A target whose every input is a file `NAME` read by READ(path) straight, not through a menu
// or a script, in a program fresh_read() set up.
#define RV_FUZZ_FILE_READER(NAME, READ)                                                  \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {    \
    rv::fuzz::fresh_read_for(NAME);                                                      \
    const std::string fuzz_input_path = rv::fuzz::input_file(data, size, NAME);          \
    (READ)(fuzz_input_path);                                                             \
    return 0;                                                                            \
  }
