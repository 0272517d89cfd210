#pragma once
// Bringing a race back after its line dropped. The guest calls the host
// again, every RetryMs, at the address and port it had joined, showing its
// seat's token; the host listens again on its port for that guest alone
// (anyone else is turned away). A call the system has not put through
// within ConnectMs is given up for the newer ones: on a way that drops
// packets unheard, the system would only try it again seconds later, long
// after the line is back. The first line that opens goes to the
// session, which takes the race up where it stood. Each second the time
// left is told (Tick); once it has run out the player left is asked what
// to do (GaveUp), and the tries go on until this object goes.
#include "network/raceconnection.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <vector>

class TNetRaceSession;

namespace network {
class TRaceServer;
}

class TNetRaceReturn : public QObject {
    Q_OBJECT
public:
    // Where the race's line ran, from this side.
    struct TWhere {
        bool IsHost = false;
        QString Address;   // the guest: the host's address
        quint16 Port = 0;  // the guest: the host's port; the host: its own
        QByteArray Token;  // the seat's
        QString OwnName;
    };
    static constexpr int WaitMs = 60000;
    static constexpr int RetryMs = 250;
    static constexpr int ConnectMs = 1000;

    TNetRaceReturn(TNetRaceSession& Session, TWhere Where, network::TRaceConnection::TTimings Timings,
                   int WaitFor = WaitMs, QObject* Parent = nullptr);
    ~TNetRaceReturn() override;

    int SecondsLeft() const;
    // The player chose to wait on: WaitFor more, then asked again.
    void WaitAgain(int WaitFor = WaitMs);

Q_SIGNALS:
    void Tick(int SecondsLeft);
    void GaveUp();

private:
    void Try();
    void Back(network::TRaceConnection* Connection);

    TNetRaceSession& FSession;
    TWhere FWhere;
    network::TRaceConnection::TTimings FTimings;
    std::unique_ptr<network::TRaceServer> FServer;
    struct TCall {
        QPointer<network::TRaceConnection> Line;
        qint64 Since = 0;
    };
    // The guest's calls not answered yet, oldest first.
    std::vector<TCall> FCalls;
    QTimer FRetry;
    QTimer FClock;
    qint64 FDeadline = 0;
    bool FGaveUp = false;
    bool FBack = false;
};
