#pragma once
// The races hosted on the local network, as the Avahi daemon finds them:
// every service of RaceServiceType is resolved to its address and port,
// checked (CheckFoundRace) and listed once per host (MergeFoundRaces). The
// list follows the network while the object lives: a race that is
// withdrawn, or whose host goes, leaves it.
//
// The object lives on its owner's thread and never waits for the daemon:
// the browsing, resolving and checking are done on the connection's thread
// (TDiscoveryClient), which hands over the checked list whenever it
// changes.
#include "network/discoveryclient.h"
#include "network/foundrace.h"

#include <QObject>

#include <vector>

namespace network {

class TRaceBrowser : public QObject {
    Q_OBJECT
public:
    explicit TRaceBrowser(QObject* Parent = nullptr);
    ~TRaceBrowser() override;

    // Running once the first answers are in (the daemon's cache, or the
    // network's within about a second); NoDaemon where none runs.
    TDiscoveryStatus Status() const;
    QString Error() const;
    const std::vector<TFoundRace>& Races() const { return FRaces; }

Q_SIGNALS:
    // The list, the status or both have changed.
    void Changed();

private:
    class TWork;

    std::vector<TFoundRace> FRaces;
    bool FLooked = false; // the first answers are in
    QString FError;       // the browser's own failure
    TDiscoveryClient FClient;
};

} // namespace network
