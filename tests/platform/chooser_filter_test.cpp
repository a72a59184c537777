// The file chooser's filter made from the filters the program's dialogs pass: each entry's
// pattern is the one both choosers read back, and it lists the files it names.
#include "platform/chooser_filter.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace rv::platform {
namespace {

// The toolkit's pattern match: '*', '?' and "{a,b}", letters in any case.
bool toolkit_glob_match(const char* s, const char* p) {
  for (;; ++s, ++p) {
    switch (*p) {
      case '\0': return *s == '\0';
      case '*':
        for (;; ++s) {
          if (toolkit_glob_match(s, p + 1)) return true;
          if (*s == '\0') return false;
        }
      case '?':
        if (*s == '\0') return false;
        break;
      case '{': {
        const char* close = std::strchr(p, '}');
        if (!close) return false;
        const std::string rest(close + 1);
        std::istringstream alternatives(std::string(p + 1, close));
        for (std::string a; std::getline(alternatives, a, ',');)
          if (toolkit_glob_match(s, (a + rest).c_str())) return true;
        return false;
      }
      default:
        if (std::tolower(static_cast<unsigned char>(*s)) != std::tolower(static_cast<unsigned char>(*p))) return false;
    }
  }
}

struct ReadEntry {
  std::string pattern;      // as written into the filter
  std::string native_read;  // as the native chooser reads it back
  std::string own_read;     // as the toolkit's own chooser reads it back
};

// The toolkit shows a line "name\tpattern" as "name(pattern)" (a backslash escaping the next
// character); the native chooser reads the pattern from the first '(' to the next ')', its
// own chooser from the first '(' to the last ')'.
std::vector<ReadEntry> chooser_entries(const std::string& filter) {
  std::vector<ReadEntry> entries;
  std::istringstream lines(filter);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    std::string name;
    for (std::size_t k = 0; k < tab; ++k) name += line[k] == '\\' ? line[++k] : line[k];
    const std::string pattern = line.substr(tab + 1);
    const std::string shown = name + "(" + pattern + ")";
    const std::size_t open = shown.find('(');
    entries.push_back({pattern, shown.substr(open + 1, shown.find(')', open) - open - 1),
                       shown.substr(open + 1, shown.rfind(')') - open - 1)});
  }
  return entries;
}

struct FilterCase {
  std::vector<std::string> filters;  // as a dialog of the program passes them
  std::string filter;                // the chooser's filter
  std::string listed;                // a file the first entry lists
};

TEST(ChooserFilter, EveryEntryOfTheProgramsDialogsListsItsFiles) {
  const FilterCase cases[] = {
      // The script window's 開く, the launch panel's script read.
      {{"Kivun DATA files (*.kva)|*.KVA"}, "Kivun DATA files \t*.KVA", "plate.kva"},
      {{"Kivun DATA files (*.kva)|*.Kva"}, "Kivun DATA files \t*.Kva", "plate.kva"},
      {{"Kva|*.kva"}, "Kva \t*.kva", "plate.kva"},
      // Results: CalculiX, and CalculiX beside FrontISTR.
      {{"CalculiX files (*.frd)|*.FRD"}, "CalculiX files \t*.FRD", "plate.frd"},
      {{"CalculiX files (*.frd)|*.frd", "Frontistr files (*.vis_psf.inp)|*.vis_psf.inp"},
       "CalculiX files \t*.frd\nFrontistr files \t*.vis_psf.inp", "plate.frd"},
      {{"Data files (*.t19)|*.t19"}, "Data files \t*.t19", "plate.t19"},
      // Model reads: two pairs in one filter, any file of a case folder.
      {{"Nastran files (*.nas)|*.nas|Output files (*.out)|*.out"}, "Nastran files \t*.nas\nOutput files \t*.out",
       "wing.nas"},
      {{"Openfoam Polymesh (*)|*|Result files (*)|*"}, "Openfoam Polymesh \t*\nResult files \t*", "points"},
      // Program pickers, the set list's copy, parameter files of a comparison.
      {{"Nastran Execute file (*nastran.exe)|*NASTRAN.EXE"}, "Nastran Execute file \t*NASTRAN.EXE", "nastran.exe"},
      {{"CSV files (*.csv)|*.CSV"}, "CSV files \t*.CSV", "sets.csv"},
      {{"Parameter-1 (*_p1.txt)|*_p1.txt", " Parameter-2 (*_p2.txt)|*_p2.txt"},
       "Parameter-1 \t*_p1.txt\nParameter-2 \t*_p2.txt", "case_p1.txt"},
      // The deck save and the batch panel's deck choice: the extension alone names it.
      {{"inp|*.inp"}, "inp \t*.inp", "plate.inp"},
      {{".frd|*.frd"}, ".frd \t*.frd", "plate.frd"},
      {{"BMP|*.bmp"}, "BMP \t*.bmp", "view.bmp"},
      // Several patterns of one entry, and every file.
      {{"Decks (*.inp;*.dat)|*.inp;*.dat"}, "Decks \t{*.inp,*.dat}", "plate.dat"},
      {{"All files (*.*)|*.*"}, "All files \t*", "plate"},
      // Parentheses that hold no pattern stay readable, as brackets.
      {{"Results (old) (*.frd)|*.frd"}, "Results [old] \t*.frd", "plate.frd"},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.filters.front());
    const std::string filter = chooser_filter(c.filters);
    EXPECT_EQ(filter, c.filter);
    const std::vector<ReadEntry> entries = chooser_entries(filter);
    ASSERT_FALSE(entries.empty());
    for (const ReadEntry& e : entries) {
      EXPECT_EQ(e.native_read, e.pattern);
      EXPECT_EQ(e.own_read, e.pattern);
    }
    EXPECT_TRUE(toolkit_glob_match(c.listed.c_str(), entries.front().own_read.c_str())) << entries.front().own_read;
  }
}

}  // namespace
}  // namespace rv::platform
