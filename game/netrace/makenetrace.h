#pragma once
// The race over the network made on a window's table: what the program's
// network module hands the window, and what tests that link this layer
// hand it directly.
#include "game/table/netracemode.h"

std::unique_ptr<TNetRaceMode> MakeNetRaceWindow(TGameState& State, TCardComponents& Cards, TGameHost& Host,
                                                TNetRaceRecords& Records, QWidget* Window, QString& Why);
