// Recognition of a solver deck on disk from its extension and first lines.
#include "fuzz_support.h"
#include "decks/deck_recognition.h"

RV_FUZZ_FILE_READER("deck.inp", [](const std::string& path) {
  rv::TForm2::Input_type(path);
  rv::TForm2::Input_type_cmtstartup(path);
})
