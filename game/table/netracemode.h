#pragma once
// The race against another player over the network, as the window sees it:
// a kind of race on its table that is set up from the Race menu or the
// command line and ends the program with it. Its code, and the network's
// libraries under it, are loaded at the first race (TNetRaceMaker), so a
// program that never races never loads them.
#include "game/table/tablemode.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class QWidget;
class TCardComponents;
class TGameHost;
class TNetRaceRecords;
struct TGameState;

class TNetRaceMode : public TTableMode {
public:
    virtual ~TNetRaceMode() = default;

    // Runs as a race is about to begin, before its first deal shows: the
    // window gives up what else ran on its table.
    std::function<void()> OnRaceBegins;
    // Runs when the player wants a deal against the computer after one the
    // computer finished in the other player's seat (Yes to play again, or
    // the Deal menu).
    std::function<void()> OnDealAgainstComputer;

    // A race is set up or running: keys and clicks are the race's.
    virtual bool Active() const = 0;
    // Asks for the name and port, then waits for a guest; Ask false starts
    // at once with Name and Port (the command line). Port 0 is the game's
    // usual port. Whoever says hello is asked about in the waiting window,
    // except a guest named AcceptName, let in at once.
    virtual void HostRace(bool Ask, const QString& Name, quint16 Port, const QString& AcceptName = QString()) = 0;
    // Asks for the name and address, then joins; Ask false joins at once.
    virtual void JoinRace(bool Ask, const QString& Name, const QString& Address) = 0;
    // The program is ending: a race is left, its goodbye on its way before
    // the process ends, and nothing more is shown.
    virtual void Terminate() = 0;
    // After the options: the computer in an empty seat keeps the level it
    // was picked at (a new level is for the deals against it that follow).
    virtual void KeepComputerPace() = 0;
};

// Makes the race over the network on Window's table, or says Why not.
using TNetRaceMaker = std::unique_ptr<TNetRaceMode> (*)(TGameState& State, TCardComponents& Cards, TGameHost& Host,
                                                         TNetRaceRecords& Records, QWidget* Window, QString& Why);
