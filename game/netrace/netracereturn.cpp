#include "game/netrace/netracereturn.h"

#include "game/netrace/netracesession.h"
#include "network/raceserver.h"
#include "platform/systemclock.h"

#include <algorithm>

using namespace network;

TNetRaceReturn::TNetRaceReturn(TNetRaceSession& Session, TWhere Where, TRaceConnection::TTimings Timings, int WaitFor,
                               QObject* Parent)
    : QObject(Parent)
    , FSession(Session)
    , FWhere(std::move(Where))
    , FTimings(Timings)
    , FDeadline(platform::ElapsedMilliseconds() + WaitFor)
{
    FRetry.setInterval(RetryMs);
    connect(&FRetry, &QTimer::timeout, this, [this] { Try(); });
    // The seconds shown are counted at each tick: a timer that may fire a
    // little early (a coarse one) would land on either side of a whole
    // second and show one twice, then skip the next.
    FClock.setTimerType(Qt::PreciseTimer);
    FClock.setInterval(1000);
    connect(&FClock, &QTimer::timeout, this, [this] {
        const int Left = SecondsLeft();
        Q_EMIT Tick(Left);
        if (Left == 0 && !FGaveUp) {
            FGaveUp = true;
            Q_EMIT GaveUp();
        }
    });
    FRetry.start();
    FClock.start();
    // From the event loop: the session that paused is still telling its window.
    QTimer::singleShot(0, this, [this] { Try(); });
}

TNetRaceReturn::~TNetRaceReturn()
{
    // Lines still being tried are not the race's: they go with this.
    for (const TCall& Call : FCalls)
        delete Call.Line;
}

int TNetRaceReturn::SecondsLeft() const
{
    const qint64 Left = FDeadline - platform::ElapsedMilliseconds();
    return static_cast<int>(std::max<qint64>(0, (Left + 999) / 1000));
}

void TNetRaceReturn::WaitAgain(int WaitFor)
{
    FDeadline = platform::ElapsedMilliseconds() + WaitFor;
    FGaveUp = false;
    // The ticks fall in step with the new deadline's whole seconds.
    if (!FBack)
        FClock.start();
    Q_EMIT Tick(SecondsLeft());
}

void TNetRaceReturn::Try()
{
    if (FBack)
        return;
    if (FWhere.IsHost) {
        // The port may still be held for a moment after the drop: listened
        // for again at the next try.
        if (!FServer) {
            FServer = std::make_unique<TRaceServer>(FWhere.OwnName, FTimings);
            FServer->AwaitReturn(FWhere.Token);
            connect(FServer.get(), &TRaceServer::Returned, this, [this](TRaceConnection* C) { Back(C); });
        }
        if (!FServer->Listening())
            FServer->Listen(FWhere.Port);
        return;
    }
    const qint64 Now = platform::ElapsedMilliseconds();
    std::erase_if(FCalls, [Now](const TCall& Call) {
        if (!Call.Line)
            return true;
        if (!Call.Line->Connecting() || Now - Call.Since < ConnectMs)
            return false;
        delete Call.Line;
        return true;
    });
    // One put through is saying its hello: no more calls meanwhile.
    if (std::ranges::any_of(FCalls, [](const TCall& Call) { return !Call.Line->Connecting(); }))
        return;
    TRaceConnection* Line = JoinRace(FWhere.Address, FWhere.Port, FWhere.OwnName, FTimings, this, FWhere.Token);
    FCalls.push_back({Line, Now});
    connect(Line, &TRaceConnection::Opened, this, [this, Line] { Back(Line); });
    connect(Line, &TRaceConnection::Lost, this, [this, Line] {
        std::erase_if(FCalls, [Line](const TCall& Call) { return Call.Line == Line; });
        Line->deleteLater();
    });
}

void TNetRaceReturn::Back(TRaceConnection* Connection)
{
    if (FBack)
        return;
    FBack = true;
    // The other calls are dropped; the one that came through is the race's.
    for (const TCall& Call : FCalls)
        if (Call.Line != Connection)
            delete Call.Line;
    FCalls.clear();
    FRetry.stop();
    FClock.stop();
    if (FServer)
        FServer->Stop();
    // The session takes the line; this object is done with (its owner
    // lets it go once the session says the race is back).
    FSession.Resume(Connection);
}
