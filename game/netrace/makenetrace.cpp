/*
 * Builds the network race as a TNetRaceWindow on the given state, cards, host, records and window;
 * it always returns one and leaves Why unchanged.
 */
#include "game/netrace/makenetrace.h"

#include "game/netrace/netracewindow.h"

std::unique_ptr<TNetRaceMode> MakeNetRaceWindow(TGameState& State, TCardComponents& Cards, TGameHost& Host,
                                                TNetRaceRecords& Records, QWidget* Window, QString&)
{
    return std::make_unique<TNetRaceWindow>(State, Cards, Host, Records, Window);
}
