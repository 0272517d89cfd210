// libveltonetrace.so: the race over the network (game/netrace/) and the
// network under it (network/: Qt Network, Avahi's client, the router's
// libraries), loaded by the program at the first race. What it uses of the
// table, the dialogs, the cards and the platform is the program's own.
#include "game/netrace/makenetrace.h"

#include <QtGlobal>

// The one name the program looks up: what makes the race on its table.
extern "C" Q_DECL_EXPORT void velto_net_race_maker(TNetRaceMaker* Maker)
{
    *Maker = &MakeNetRaceWindow;
}
