// Command routines whose subsystems are not built yet. Each stops the run with an error that
// names the command word and the routine, so that a script never seems to have done what it
// asked. A subsystem that builds a routine deletes its line here.
#include "interpreter/command_routines.h"
#include "interpreter/pending_services.h"

namespace rv {

namespace TForm2 {





}  // namespace TForm2


}  // namespace rv
