#pragma once
// The program's way to the race over the network: its module, loaded at the
// first race from beside the program (or <prefix>/lib/velto when
// installed), so that a program that never races never loads the network's
// libraries. Linked into the program alone; tests make the race directly.
#include "game/table/netracemode.h"

std::unique_ptr<TNetRaceMode> LoadedNetRace(TGameState& State, TCardComponents& Cards, TGameHost& Host,
                                            TNetRaceRecords& Records, QWidget* Window, QString& Why);
