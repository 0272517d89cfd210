#pragma once
// One connection to the desktop's Avahi daemon, the service that announces
// and finds services on the local network (DNS-SD over multicast DNS), on a
// thread of its own (TDiscoveryThread): the client library's calls wait for
// the daemon's answers, and a hung daemon must not stop the windows. The
// object itself lives on its owner's thread, where it tells the status; what
// is to be made on the connection (an announcement, a browser) is a
// TDiscoveryWork, run on the connection's thread and reporting back.
//
// Where no daemon runs the status says so (NoDaemon), apart from every
// other failure: a player can still type an address. A daemon that starts
// later, or comes back after a restart, is taken up again by itself; what
// was built on the old connection is dropped first (TDiscoveryWork::Drop),
// and built anew once the connection runs again.
#include "network/discoverythread.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

struct AvahiClient;

namespace network {

enum class TDiscoveryStatus {
    Starting, // the daemon is there and not ready yet, or the work is under way
    Running,  // announced, or browsing
    NoDaemon, // no Avahi daemon answers (or no system bus to reach one by)
    Failed,   // anything else; Error() says what
};

// What is made on a running connection. Everything here runs on the
// connection's thread: the object is handed over before the thread starts,
// and destroyed there.
class TDiscoveryWork {
public:
    virtual ~TDiscoveryWork() = default;
    // The connection runs: make what is wanted on it.
    virtual void Start(AvahiClient* Client) = 0;
    // The connection stops running, or goes: free all made on it.
    virtual void Drop() = 0;

protected:
    // Fn runs on the owner's thread, in order with the connection's own
    // status, unless the TDiscoveryClient has gone by then.
    void Report(std::function<void()> Fn) const;
    // Fn runs on this thread from its loop: for what may not be done inside
    // the library's own callback (freeing the object called back for).
    void Later(std::function<void()> Fn) const;

private:
    friend class TDiscoveryClient;
    const TDiscoveryLoop* FLoop = nullptr;
};

class TDiscoveryClient : public QObject {
    Q_OBJECT
public:
    // Starts connecting at once, on the connection's thread; Work (if any)
    // is started there whenever the connection runs.
    explicit TDiscoveryClient(std::unique_ptr<TDiscoveryWork> Work = nullptr, QObject* Parent = nullptr);
    // Stops the thread: within TDiscoveryThread::StopGrace even when the
    // daemon hangs. Nothing more is reported.
    ~TDiscoveryClient() override;

    TDiscoveryStatus Status() const { return FStatus; }
    QString Error() const { return FError; }

    // Fn runs on the connection's thread, after what was posted before; not
    // once this object is gone. For the work's own requests (a withdrawal).
    void Post(std::function<void()> Fn);

Q_SIGNALS:
    void StatusChanged();

private:
    class TTask;
    void SetStatus(TDiscoveryStatus Status, const QString& Error);

    TDiscoveryStatus FStatus = TDiscoveryStatus::Starting;
    QString FError;
    std::unique_ptr<TDiscoveryThread> FThread;
};

// An Avahi error number as a player may read it.
QString AvahiErrorText(int Error);

} // namespace network
