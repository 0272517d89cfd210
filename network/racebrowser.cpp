#include "network/racebrowser.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-common/address.h>
#include <avahi-common/error.h>

#include <net/if.h>

#include <map>
#include <optional>
#include <tuple>
#include <utility>

namespace network {

namespace {

TResolvedService Described(int Interface, const char* Name, const AvahiAddress* Address, uint16_t Port,
                           AvahiStringList* Txt)
{
    TResolvedService S;
    S.Name = QByteArray(Name ? Name : "");
    char Text[AVAHI_ADDRESS_STR_MAX] = {};
    if (Address && avahi_address_snprint(Text, sizeof Text, Address))
        S.Address = QByteArray(Text);
    char Scope[IF_NAMESIZE] = {};
    if (Address && Address->proto == AVAHI_PROTO_INET6 && Interface >= 0
        && if_indextoname(static_cast<unsigned>(Interface), Scope))
        S.Scope = QByteArray(Scope);
    S.Port = Port;
    for (AvahiStringList* Item = Txt; Item; Item = avahi_string_list_get_next(Item))
        S.Txt << QByteArray(reinterpret_cast<const char*>(avahi_string_list_get_text(Item)),
                            static_cast<qsizetype>(avahi_string_list_get_size(Item)));
    return S;
}

} // namespace

// The browsing itself, on the connection's thread: the service browser and
// a resolver for each service it finds, made on the running client and
// freed when it stops running or with the work. Only checked races, and
// the state of the looking, are reported to the owner.
class TRaceBrowser::TWork final : public TDiscoveryWork {
public:
    explicit TWork(TRaceBrowser* Owner)
        : FOwner(Owner)
    {
    }

    void Start(AvahiClient* Client) override
    {
        FClient = Client;
        Browse();
    }

    void Drop() override
    {
        for (auto& [Key, Service] : FServices)
            if (Service.Resolver)
                avahi_service_resolver_free(Service.Resolver);
        FServices.clear();
        if (FBrowser)
            avahi_service_browser_free(FBrowser);
        FBrowser = nullptr;
        FClient = nullptr;
        SetLooked(false);
        Relist();
    }

private:
    // interface, protocol, instance name, domain
    using TKey = std::tuple<int, int, QByteArray, QByteArray>;
    struct TService {
        AvahiServiceResolver* Resolver = nullptr;
        std::optional<TFoundRace> Race; // once resolved and checked
    };

    // From the library's callbacks, with what they said as our types.
    void OnBrowse(int Event, const TKey& Key);
    void OnResolved(const TKey& Key, const std::optional<TResolvedService>& Service);
    void Browse();
    void Fail(int Error);
    void SetLooked(bool Looked);
    void Relist();

    TRaceBrowser* FOwner; // only touched by what is reported
    AvahiClient* FClient = nullptr; // while it runs
    AvahiServiceBrowser* FBrowser = nullptr;
    std::map<TKey, TService> FServices;
    std::vector<TFoundRace> FRaces; // as last reported
    bool FLooked = false;           // as last reported
    bool FFailed = false;
};

void TRaceBrowser::TWork::Browse()
{
    if (FBrowser || FFailed || !FClient)
        return;
    FBrowser = avahi_service_browser_new(
        FClient, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, RaceServiceType, nullptr, AvahiLookupFlags(0),
        [](AvahiServiceBrowser*, AvahiIfIndex Interface, AvahiProtocol Protocol, AvahiBrowserEvent Event,
           const char* Name, const char*, const char* Domain, AvahiLookupResultFlags, void* Self) {
            static_cast<TWork*>(Self)->OnBrowse(
                Event, TKey{Interface, Protocol, QByteArray(Name ? Name : ""), QByteArray(Domain ? Domain : "")});
        },
        this);
    if (!FBrowser)
        Fail(avahi_client_errno(FClient));
}

void TRaceBrowser::TWork::OnBrowse(int Event, const TKey& Key)
{
    switch (Event) {
    case AVAHI_BROWSER_NEW: {
        if (FServices.count(Key))
            return;
        TService& Service = FServices[Key];
        const auto& [KeyInterface, KeyProtocol, KeyName, KeyDomain] = Key;
        // Each family on its own: the row then shows the IPv4 address
        // wherever the host has one.
        Service.Resolver = avahi_service_resolver_new(
            FClient, KeyInterface, KeyProtocol, KeyName.constData(), RaceServiceType, KeyDomain.constData(),
            KeyProtocol, AvahiLookupFlags(0),
            [](AvahiServiceResolver*, AvahiIfIndex Interface, AvahiProtocol Protocol, AvahiResolverEvent Resolved,
               const char* Name, const char*, const char* Domain, const char*, const AvahiAddress* Address,
               uint16_t Port, AvahiStringList* Txt, AvahiLookupResultFlags, void* Self) {
                const TKey Of{Interface, Protocol, QByteArray(Name ? Name : ""), QByteArray(Domain ? Domain : "")};
                static_cast<TWork*>(Self)->OnResolved(
                    Of, Resolved == AVAHI_RESOLVER_FOUND
                            ? std::optional<TResolvedService>(Described(Interface, Name, Address, Port, Txt))
                            : std::nullopt);
            },
            this);
        return;
    }
    case AVAHI_BROWSER_REMOVE:
        if (const auto It = FServices.find(Key); It != FServices.end()) {
            if (It->second.Resolver)
                avahi_service_resolver_free(It->second.Resolver);
            FServices.erase(It);
            Relist();
        }
        return;
    case AVAHI_BROWSER_ALL_FOR_NOW:
    case AVAHI_BROWSER_CACHE_EXHAUSTED:
        SetLooked(true);
        return;
    case AVAHI_BROWSER_FAILURE:
    default:
        Fail(avahi_client_errno(FClient));
        return;
    }
}

void TRaceBrowser::TWork::OnResolved(const TKey& Key, const std::optional<TResolvedService>& Service)
{
    const auto It = FServices.find(Key);
    if (It == FServices.end())
        return;
    // A service that fails the checks is not listed; its resolver keeps
    // watching it, and a changed record may still list it. One that cannot
    // be resolved (its host does not answer) is let go until it is
    // announced anew.
    It->second.Race = Service ? CheckFoundRace(*Service) : std::nullopt;
    if (!Service && It->second.Resolver) {
        avahi_service_resolver_free(It->second.Resolver);
        It->second.Resolver = nullptr;
    }
    Relist();
}

void TRaceBrowser::TWork::Fail(int Error)
{
    FFailed = true;
    Report([Owner = FOwner, Text = AvahiErrorText(Error)] {
        Owner->FError = Text;
        Q_EMIT Owner->Changed();
    });
    // Perhaps inside the browser's own callback: freed from the loop. The
    // work outlives the loop.
    Later([this] { Drop(); });
}

void TRaceBrowser::TWork::SetLooked(bool Looked)
{
    if (Looked == FLooked)
        return;
    FLooked = Looked;
    Report([Owner = FOwner, Looked] {
        Owner->FLooked = Looked;
        Q_EMIT Owner->Changed();
    });
}

void TRaceBrowser::TWork::Relist()
{
    std::vector<TFoundRace> Seen;
    for (const auto& [Key, Service] : FServices)
        if (Service.Race)
            Seen.push_back(*Service.Race);
    std::vector<TFoundRace> Races = MergeFoundRaces(Seen);
    if (Races == FRaces)
        return;
    FRaces = std::move(Races);
    Report([Owner = FOwner, Races = FRaces] {
        Owner->FRaces = Races;
        Q_EMIT Owner->Changed();
    });
}

TRaceBrowser::TRaceBrowser(QObject* Parent)
    : QObject(Parent)
    , FClient(std::make_unique<TWork>(this), this)
{
    connect(&FClient, &TDiscoveryClient::StatusChanged, this, &TRaceBrowser::Changed);
}

TRaceBrowser::~TRaceBrowser() = default;

TDiscoveryStatus TRaceBrowser::Status() const
{
    if (!FError.isEmpty())
        return TDiscoveryStatus::Failed;
    const TDiscoveryStatus Client = FClient.Status();
    if (Client == TDiscoveryStatus::Running && !FLooked)
        return TDiscoveryStatus::Starting;
    return Client;
}

QString TRaceBrowser::Error() const
{
    return FError.isEmpty() ? FClient.Error() : FError;
}

} // namespace network
