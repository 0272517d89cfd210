#include "network/discoveryclient.h"

#include <avahi-client/client.h>
#include <avahi-common/error.h>

#include <utility>

namespace network {

QString AvahiErrorText(int Error)
{
    return QString::fromUtf8(avahi_strerror(Error));
}

void TDiscoveryWork::Report(std::function<void()> Fn) const
{
    FLoop->Report(std::move(Fn));
}

void TDiscoveryWork::Later(std::function<void()> Fn) const
{
    FLoop->Later(std::move(Fn));
}

// The connection, on its thread: the client library's object, its state
// told to the owner, and the work started and dropped with the running.
class TDiscoveryClient::TTask final : public TDiscoveryTask {
public:
    TTask(TDiscoveryClient* Owner, std::unique_ptr<TDiscoveryWork> Work)
        : FOwner(Owner)
        , FWork(std::move(Work))
    {
    }

    ~TTask() override
    {
        // What was made on the client goes first, then the client.
        if (FWork)
            FWork->Drop();
        FWork.reset();
        if (FClient)
            avahi_client_free(FClient);
    }

    void Start(TDiscoveryLoop& Loop) override
    {
        FLoop = &Loop;
        if (FWork)
            FWork->FLoop = &Loop;
        Connect();
    }

private:
    static void OnState(AvahiClient* Client, AvahiClientState State, void* Self);
    void Connect();
    void Restart();
    void SetStatus(TDiscoveryStatus Status, const QString& Error = QString());

    TDiscoveryClient* FOwner; // only touched by what is reported
    std::unique_ptr<TDiscoveryWork> FWork;
    TDiscoveryLoop* FLoop = nullptr;
    AvahiClient* FClient = nullptr;
    TDiscoveryStatus FStatus = TDiscoveryStatus::Starting;
    QString FError;
    bool FRestarting = false;
};

void TDiscoveryClient::TTask::Connect()
{
    int Error = 0;
    // Without a daemon on the bus the client still comes up, waiting for
    // one (AVAHI_CLIENT_CONNECTING); without a bus at all it fails here.
    // With a daemon that does not answer it waits for D-Bus's timeout.
    AvahiClient* Made = avahi_client_new(FLoop->Api(), AVAHI_CLIENT_NO_FAIL, &TTask::OnState, this, &Error);
    if (!Made) {
        const bool NoDaemon = Error == AVAHI_ERR_NO_DAEMON || Error == AVAHI_ERR_DBUS_ERROR;
        SetStatus(NoDaemon ? TDiscoveryStatus::NoDaemon : TDiscoveryStatus::Failed, AvahiErrorText(Error));
        return;
    }
    FClient = Made;
}

void TDiscoveryClient::TTask::OnState(AvahiClient* Client, AvahiClientState State, void* Self)
{
    auto* This = static_cast<TTask*>(Self);
    // The first states arrive inside avahi_client_new, before it returns.
    This->FClient = Client;
    switch (State) {
    case AVAHI_CLIENT_S_RUNNING:
        This->SetStatus(TDiscoveryStatus::Running);
        break;
    case AVAHI_CLIENT_S_REGISTERING:
    case AVAHI_CLIENT_S_COLLISION:
        // The daemon is settling its host name; what was announced under
        // the old one goes with it.
        This->SetStatus(TDiscoveryStatus::Starting);
        break;
    case AVAHI_CLIENT_CONNECTING:
        This->SetStatus(TDiscoveryStatus::NoDaemon, AvahiErrorText(AVAHI_ERR_NO_DAEMON));
        break;
    case AVAHI_CLIENT_FAILURE:
    default: {
        const int Error = avahi_client_errno(Client);
        if (Error == AVAHI_ERR_DISCONNECTED) {
            // The daemon went away. The client cannot be freed from its own
            // callback: a new one waits for the daemon from the loop.
            This->SetStatus(TDiscoveryStatus::NoDaemon, AvahiErrorText(Error));
            This->Restart();
        } else {
            This->SetStatus(TDiscoveryStatus::Failed, AvahiErrorText(Error));
        }
        break;
    }
    }
}

void TDiscoveryClient::TTask::Restart()
{
    if (FRestarting)
        return;
    FRestarting = true;
    // The task outlives its loop, so it is there when this runs.
    FLoop->Later([this] {
        FRestarting = false;
        if (FClient) {
            AvahiClient* Old = FClient;
            FClient = nullptr;
            avahi_client_free(Old);
        }
        Connect();
    });
}

void TDiscoveryClient::TTask::SetStatus(TDiscoveryStatus Status, const QString& Error)
{
    if (Status == FStatus && Error == FError)
        return;
    const bool WasRunning = FStatus == TDiscoveryStatus::Running;
    FStatus = Status;
    FError = Error;
    // Told first, so that what the work reports next is read against it.
    FLoop->Report([Owner = FOwner, Status, Error] { Owner->SetStatus(Status, Error); });
    if (!FWork)
        return;
    // Whatever was made on a running client does not outlive its running.
    if (WasRunning && Status != TDiscoveryStatus::Running)
        FWork->Drop();
    if (!WasRunning && Status == TDiscoveryStatus::Running)
        FWork->Start(FClient);
}

TDiscoveryClient::TDiscoveryClient(std::unique_ptr<TDiscoveryWork> Work, QObject* Parent)
    : QObject(Parent)
    , FThread(std::make_unique<TDiscoveryThread>(std::make_unique<TTask>(this, std::move(Work))))
{
    if (!FThread->Started())
        SetStatus(TDiscoveryStatus::Failed, QStringLiteral("no thread could be started to reach the daemon"));
}

TDiscoveryClient::~TDiscoveryClient()
{
    // Before anything of this object goes: nothing is reported from here on.
    FThread.reset();
}

void TDiscoveryClient::Post(std::function<void()> Fn)
{
    FThread->Post(std::move(Fn));
}

void TDiscoveryClient::SetStatus(TDiscoveryStatus Status, const QString& Error)
{
    if (Status == FStatus && Error == FError)
        return;
    FStatus = Status;
    FError = Error;
    Q_EMIT StatusChanged();
}

} // namespace network
