// The game's tests link the race over the network and make it directly, as
// the program's module does once loaded.
#include "game/mainform.h"
#include "game/netrace/makenetrace.h"

namespace {

const bool Made = [] {
    TMainForm::MakeNetRace = &MakeNetRaceWindow;
    return true;
}();

} // namespace
