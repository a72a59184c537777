// The run batch files of the batch slots: where the batch of a slot lies, the dispatcher that
// has it written, and the writer of every solver.
//
// A run batch file is a command file in CP932 with CR LF line ends, written anew for every
// run, that copies the deck where the solver needs it, runs the solver, copies the result back
// beside the deck and lists the result into the completion marker "ktdir.out" in the work
// folder. The program's own batch runner (platform/batch_runner.h) carries it out line by
// line. Every writer writes through write_run_batch(), into run_batch_file, or into
// run_batch_file_rev for the reverse run; a writer that refuses writes nothing, and the
// dispatcher then refuses the slot.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "decks/batch_slots.h"

namespace rv {

extern std::string path_batch_folder;   // folder of the current batch: work or deck folder
extern std::string run_batch_file;      // batch of the forward run
extern std::string run_batch_file_rev;  // batch of the reverse run (slots 8 to 1)
// The batch-making file of the FrontISTR solver (set by the solver command).
extern std::string run_front_batch_make_file;
// Per slot: the batch file written from its batch-making file (shown in the batch information).
extern std::array<std::string, kBatchSlots + 1> run_slot_batch_file;

// The texts a batch line puts in for a slot's deck.
struct BatchDeck {
  std::string W;               // the work folder, with its trailing backslash
  std::string deck;            // full path of the input deck (slot field 1)
  std::string base;            // deck without its last four characters
  std::string folder;          // the deck's folder without a trailing backslash
  std::string folder_slashed;  // the deck's folder with its trailing backslash
  std::string stem;            // the deck's file name without its last four characters
  std::string drive;           // the first two characters of the deck path
};

// The deck texts of slot k (1 to 8); empty texts for another k.
BatchDeck batch_deck(int k);

// The batch file a writer fills: run_batch_file, or run_batch_file_rev when Rev.
const std::string& run_batch_target(bool Rev);

// Writes the lines (CP932) as the batch file of the run, replacing it whole. False, with a
// message naming the file, when it cannot be written.
bool write_run_batch(bool Rev, const std::vector<std::string>& lines);

// Start values of the batch paths.
void reset_batch_files();

}  // namespace rv

namespace rv::TForm1 {

// The dispatcher: decides the batch folder and has the batch of slot k (1 to 8) written by
// the slot's batch-making file or by the writer of its solver code. The old batch file is
// deleted first, so a slot whose writer writes nothing has no batch to run.
void Make_BatchFile(int k, bool Rev);

// Writers by solver.
void Make_BatchFile_Nisa(int k, bool Rev);
void Make_BatchFile_NEi(int k, bool Rev);
void Make_BatchFile_Marc(int k, bool Rev);
void Make_BatchFile_ABAQ(int k, bool Rev);
void Make_BatchFile_CalculiX(int k, bool spooles, bool Rev);
void Make_BatchFile_Front_Vevuduvid(int k, bool Rev);
// The FrontISTR batch of a negative slot code: "run_front.bat" in the deck's folder.
void Make_BatchFile_Front_Nyuuryoku(int k, bool Rev);

// The run batch of slot k from its batch-making file; ii is the script line for messages
// (0 from the batch panel).
void hozon_batch(int ii, int k, bool Rev);

}  // namespace rv::TForm1

namespace rv::TForm3 {
void Make_BatchFile_Elf(int k, bool Rev);
}  // namespace rv::TForm3

namespace rv::TForm4 {

// Shows in the work panel the folder and batch name that a batch-making file asks for and
// returns the folder (the work folder when the file does not exist).
std::string Define_Work_Folda(const std::string& file);

// The batch-making file named in item 3 of the statement on script line ii (0 from a check
// button), else the chosen solver family's; also shown in Edit23.
std::string Define_Batch_Make_file(int ii);

// The NEi Nastran solver line (static and heat runs) with its marker character in front.
std::string define_buf6f(int k);
std::string define_buf6t(int k);
// The full paths of the NEi Nastran ini copies for a path in its folder, or empty text.
std::string Define_VSN_Name(const std::string& path);
std::string Define_VSS_Name(const std::string& path);

// The CalculiX program to run (spooles: the slot asks for the SPOOLES solver).
std::string define_bexe(bool spooles);

}  // namespace rv::TForm4

namespace rv::TForm5 {

// Makes sure the NEi Nastran ini copies exist; the file name of the VSS copy or empty text.
std::string auto_vss_hozon();
// Writes the missing ini copies for an NEi Nastran folder or ini file; the VSS copy's path.
std::string vssn_hozon(const std::string& folder_or_ini);

// The CalculiX version of the program in E_CAL (jj 1) or E_Spooles (jj 2), also shown in
// VE_cal or VE_cal2.
double calc_2_8_check(int jj);

}  // namespace rv::TForm5
