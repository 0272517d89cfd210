#include "network/raceannouncer.h"

#include "network/foundrace.h"
#include "network/racemessages.h"

#include <avahi-client/client.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>

#include <algorithm>
#include <utility>

namespace network {

namespace {

// A DNS label holds 63 bytes.
constexpr int MaxLabelBytes = 63;

QString Announceable(const QString& Name)
{
    const QString Cleaned = WireText(Name, MaxNameLength, std::min(MaxNameBytes, MaxLabelBytes)).trimmed();
    return Cleaned.isEmpty() ? QStringLiteral("Velto") : Cleaned;
}

QString Alternative(const QString& Name)
{
    char* Other = avahi_alternative_service_name(Name.toUtf8().constData());
    QString Renamed = QString::fromUtf8(Other);
    avahi_free(Other);
    return Renamed;
}

} // namespace

// The announcement itself, on the connection's thread: the entry group,
// made on the running client and freed when it stops running, when
// withdrawn, or with the work. What becomes of it is reported to the owner.
class TRaceAnnouncer::TWork final : public TDiscoveryWork {
public:
    TWork(TRaceAnnouncer* Owner, QString Name, quint16 Port)
        : FOwner(Owner)
        , FName(std::move(Name))
        , FPort(Port)
    {
    }

    void Start(AvahiClient* Client) override
    {
        FClient = Client;
        Announce();
    }

    void Drop() override
    {
        if (FGroup)
            avahi_entry_group_free(FGroup);
        FGroup = nullptr;
        FClient = nullptr;
        SetAnnounced(false);
    }

    void Withdraw()
    {
        FWithdrawn = true;
        // Freeing the group takes its records off the network (the daemon
        // sends their goodbyes).
        Drop();
    }

private:
    static void OnGroup(AvahiEntryGroup* Group, AvahiEntryGroupState State, void* Self);
    void Announce();
    void Fail(int Error);
    void SetAnnounced(bool Announced);
    void Rename(const QString& Name);

    TRaceAnnouncer* FOwner; // only touched by what is reported
    QString FName;
    quint16 FPort;
    AvahiClient* FClient = nullptr; // while it runs
    AvahiEntryGroup* FGroup = nullptr;
    bool FAnnounced = false;
    bool FWithdrawn = false;
    bool FFailed = false;
};

void TRaceAnnouncer::TWork::SetAnnounced(bool Announced)
{
    if (Announced == FAnnounced)
        return;
    FAnnounced = Announced;
    Report([Owner = FOwner, Announced] {
        Owner->FAnnounced = Announced;
        Q_EMIT Owner->StatusChanged();
    });
}

void TRaceAnnouncer::TWork::Rename(const QString& Name)
{
    FName = Name;
    Report([Owner = FOwner, Name] {
        Owner->FName = Name;
        Q_EMIT Owner->StatusChanged();
    });
}

void TRaceAnnouncer::TWork::Fail(int Error)
{
    FFailed = true;
    FAnnounced = false;
    Report([Owner = FOwner, Text = AvahiErrorText(Error)] {
        Owner->FError = Text;
        Owner->FAnnounced = false;
        Q_EMIT Owner->StatusChanged();
    });
    // Perhaps inside the group's own callback: freed from the loop. The
    // work outlives the loop.
    Later([this] { Drop(); });
}

void TRaceAnnouncer::TWork::Announce()
{
    if (FWithdrawn || FFailed || !FClient)
        return;
    if (!FGroup) {
        FGroup = avahi_entry_group_new(FClient, &TWork::OnGroup, this);
        if (!FGroup)
            return Fail(avahi_client_errno(FClient));
    }
    if (!avahi_entry_group_is_empty(FGroup))
        return;
    const QByteArray Label = FName.toUtf8();
    const QByteArray Version = QByteArray(RaceVersionKey) + '=' + QByteArray::number(ProtocolVersion);
    const int Error = avahi_entry_group_add_service(FGroup, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0),
                                                    Label.constData(), RaceServiceType, nullptr, nullptr, FPort,
                                                    Version.constData(), nullptr);
    if (Error == AVAHI_ERR_COLLISION) {
        // Someone on this machine announces the name already.
        Rename(Alternative(FName));
        return Announce();
    }
    if (Error < 0)
        return Fail(Error);
    if (const int Committed = avahi_entry_group_commit(FGroup); Committed < 0)
        return Fail(Committed);
}

void TRaceAnnouncer::TWork::OnGroup(AvahiEntryGroup* Group, AvahiEntryGroupState State, void* Self)
{
    auto* This = static_cast<TWork*>(Self);
    // The first state arrives inside avahi_entry_group_new, before it returns.
    This->FGroup = Group;
    switch (State) {
    case AVAHI_ENTRY_GROUP_ESTABLISHED:
        This->SetAnnounced(true);
        break;
    case AVAHI_ENTRY_GROUP_COLLISION:
        // Another host on the network has the name: the next one, as the
        // daemon would name it.
        This->Rename(Alternative(This->FName));
        This->SetAnnounced(false);
        avahi_entry_group_reset(Group);
        This->Announce();
        break;
    case AVAHI_ENTRY_GROUP_FAILURE:
        This->Fail(avahi_client_errno(avahi_entry_group_get_client(Group)));
        break;
    default: // uncommitted, registering
        break;
    }
}

TRaceAnnouncer::TRaceAnnouncer(const QString& Name, quint16 Port, QObject* Parent)
    : QObject(Parent)
    , FName(Announceable(Name))
    , FWork(new TWork(this, FName, Port))
    , FClient(std::unique_ptr<TDiscoveryWork>(FWork), this)
{
    connect(&FClient, &TDiscoveryClient::StatusChanged, this, &TRaceAnnouncer::StatusChanged);
}

TRaceAnnouncer::~TRaceAnnouncer()
{
    // Posted before the client stops, so it is done before the connection
    // goes (unless the daemon hangs, and then the connection's end takes
    // the announcement with it).
    Withdraw();
}

TDiscoveryStatus TRaceAnnouncer::Status() const
{
    if (FWithdrawn) // nothing more goes out
        return TDiscoveryStatus::Starting;
    if (!FError.isEmpty())
        return TDiscoveryStatus::Failed;
    const TDiscoveryStatus Client = FClient.Status();
    if (Client == TDiscoveryStatus::Running && !FAnnounced)
        return TDiscoveryStatus::Starting;
    return Client;
}

QString TRaceAnnouncer::Error() const
{
    return FError.isEmpty() ? FClient.Error() : FError;
}

void TRaceAnnouncer::Withdraw()
{
    if (FWithdrawn)
        return;
    FWithdrawn = true;
    FAnnounced = false;
    FClient.Post([Work = FWork] { Work->Withdraw(); });
}

} // namespace network
