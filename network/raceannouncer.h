#pragma once
// A hosted race made known on the local network while its host waits for a
// guest: the host's name and port under RaceServiceType, with the
// protocol's version in the TXT record, through the Avahi daemon. Another
// host announcing the same name makes the daemon pick another ("Ann #2").
// The announcement is withdrawn by Withdraw or with the object; a daemon
// that restarts meanwhile gets it again.
//
// The object lives on its owner's thread and never waits for the daemon:
// the announcing is done on the connection's thread (TDiscoveryClient),
// which tells it how it went.
#include "network/discoveryclient.h"

#include <QObject>
#include <QString>

namespace network {

class TRaceAnnouncer : public QObject {
    Q_OBJECT
public:
    // Starts at once; the name is cleaned and cut as on the wire.
    TRaceAnnouncer(const QString& Name, quint16 Port, QObject* Parent = nullptr);
    ~TRaceAnnouncer() override;

    // Running once the network has taken the announcement.
    TDiscoveryStatus Status() const;
    QString Error() const;
    // The name announced: the one given, or the one the daemon chose after
    // a collision.
    QString Name() const { return FName; }

    void Withdraw();

Q_SIGNALS:
    void StatusChanged();

private:
    class TWork;

    QString FName;
    bool FAnnounced = false;
    bool FWithdrawn = false;
    QString FError; // the group's own failure
    TWork* FWork;   // owned by FClient's thread, and only used there
    TDiscoveryClient FClient;
};

} // namespace network
