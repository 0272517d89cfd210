#pragma once
// The window's race over the network as the tests made it (makenetracewindow.cpp):
// a TNetRaceWindow, null before the first race.
#include "game/netrace/netracewindow.h"

#include <memory>

inline TNetRaceWindow* NetRaceOf(const std::unique_ptr<TNetRaceMode>& Race)
{
    return static_cast<TNetRaceWindow*>(Race.get());
}
