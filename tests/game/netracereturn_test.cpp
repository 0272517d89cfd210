// A guest calling its host back over a way that drops packets unheard (a
// network that is back before the machine's routes are, a Wi-Fi waking up):
// the system answers no call, it only sends the call again one, three and
// seven seconds on (every second at first on newer kernels). The guest
// does not wait for those: newer calls go out beside an unanswered one, and
// once the way is clear the first through brings the race back.
#include "game/netrace/netracereturn.h"
#include "game/netrace/netracesession.h"
#include "tests/game/fakeracetransport.h"
#include "tests/game/netracetesting.h"
#include "tests/game/netraceview.h"
#include "tests/support/seams.h"
#include "tests/game/netraceof.h"

#include <QTcpSocket>

#include <algorithm>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using netracetesting::TPlayer;
using netracetesting::WaitFor;
using testing_support::ScriptedMessageBoxes;
using testing_support::ScriptedModalDialogs;

// A port whose calls are never answered: a listener whose one place in its
// queue is taken and never let go, so that the system drops every call
// after it without a word (no refusal comes back).
class TDeafPort {
public:
    explicit TDeafPort(quint16 Port)
    {
        FListener = ::socket(AF_INET, SOCK_STREAM, 0);
        const int On = 1;
        ::setsockopt(FListener, SOL_SOCKET, SO_REUSEADDR, &On, sizeof On);
        sockaddr_in Address{};
        Address.sin_family = AF_INET;
        Address.sin_port = htons(Port);
        Address.sin_addr.s_addr = htonl(INADDR_ANY);
        if (::bind(FListener, reinterpret_cast<sockaddr*>(&Address), sizeof Address) != 0 || ::listen(FListener, 0) != 0)
            return;
        FFiller = ::socket(AF_INET, SOCK_STREAM, 0);
        Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        FDeaf = ::connect(FFiller, reinterpret_cast<sockaddr*>(&Address), sizeof Address) == 0;
    }
    ~TDeafPort() { Open(); }
    TDeafPort(const TDeafPort&) = delete;
    TDeafPort& operator=(const TDeafPort&) = delete;

    bool Deaf() const { return FDeaf; }
    // The port is free again for whoever listens on it.
    void Open()
    {
        for (int* Fd : {&FFiller, &FListener})
            if (*Fd >= 0) {
                ::close(*Fd);
                *Fd = -1;
            }
    }

private:
    int FListener = -1;
    int FFiller = -1;
    bool FDeaf = false;
};

TEST(NetRaceReturn, AGuestKeepsCallingWhileItsCallsGoUnheardAndIsBackOnceTheyAreHeard)
{
    ScriptedMessageBoxes Boxes;
    Boxes.SetFallback(platform::MsgResult::Ok);
    ScriptedModalDialogs Modals;
    TPlayer Ann(false), Bo(false);
    netracetesting::Connect(Ann, Bo, Modals);
    const auto HostSockets = NetRaceOf(Ann.Form->NetRace)->Session()->findChildren<QTcpSocket*>();
    ASSERT_EQ(HostSockets.size(), 1);
    const quint16 Port = HostSockets[0]->localPort();

    // The host's port is deaf before the line drops: the guest's calls go
    // unanswered, and the host cannot listen on it meanwhile.
    TDeafPort Deaf(Port);
    ASSERT_TRUE(Deaf.Deaf()) << "the port could not be made deaf";
    const auto GuestSockets = NetRaceOf(Bo.Form->NetRace)->Session()->findChildren<QTcpSocket*>();
    ASSERT_EQ(GuestSockets.size(), 1);
    GuestSockets[0]->abort();
    ASSERT_TRUE(WaitFor([&] {
        return NetRaceOf(Ann.Form->NetRace)->Session()->Paused() && NetRaceOf(Bo.Form->NetRace)->Session()->Paused();
    }));

    // Past the system's first call again (a second on), which goes unheard
    // too: newer calls are out beside it, and the old ones give way to them.
    int MostCalls = 0;
    int Calls = 0;
    WaitFor([&] {
        int Now = 0;
        for (QTcpSocket* Socket : NetRaceOf(Bo.Form->NetRace)->findChildren<QTcpSocket*>())
            if (Socket->state() == QAbstractSocket::ConnectingState) {
                ++Now;
                if (!Socket->property("seen").isValid()) {
                    Socket->setProperty("seen", true);
                    ++Calls;
                }
            }
        MostCalls = std::max(MostCalls, Now);
        return false;
    }, 2300);
    ASSERT_TRUE(NetRaceOf(Bo.Form->NetRace)->Session()->Paused());
    EXPECT_GE(MostCalls, 2);
    EXPECT_LE(MostCalls, 1000 / TNetRaceReturn::RetryMs + 1);
    EXPECT_GE(Calls, 5);

    // Once the way is clear, the race is back on both sides.
    Deaf.Open();
    ASSERT_TRUE(WaitFor([&] {
        const TNetRaceSession* A = NetRaceOf(Ann.Form->NetRace)->Session();
        const TNetRaceSession* B = NetRaceOf(Bo.Form->NetRace)->Session();
        return !A->Paused() && !B->Paused() && A->Table() == B->Table();
    }, 10000));
    EXPECT_TRUE(NetRaceOf(Bo.Form->NetRace)->StatusText().isEmpty());
    // No call is left hanging once one is through.
    for (const QTcpSocket* Socket : NetRaceOf(Bo.Form->NetRace)->findChildren<QTcpSocket*>())
        EXPECT_NE(Socket->state(), QAbstractSocket::ConnectingState);
}

// The time left is told once a second, each second once, down to the
// moment the player left is asked; after waiting on, again from the top.
TEST(NetRaceReturn, TheTimeLeftCountsDownASecondAtATime)
{
    auto [H, G] = fakerace::TFakeRaceTransport::Line(QStringLiteral("Ann"), QStringLiteral("Bo"), 1);
    std::unique_ptr<fakerace::TFakeRaceTransport> HostEnd(H);
    netraceview::TScriptedView View;
    TNetRaceSession Guest(G, View, [](core::TTwoSeatRace&) {});
    // Calls to a port nobody listens on: refused, and made again.
    TNetRaceReturn::TWhere Where;
    Where.Address = QStringLiteral("127.0.0.1");
    Where.Port = netracetesting::FreePort();
    Where.Token = QByteArray(16, 'x');
    Where.OwnName = QStringLiteral("Bo");
    TNetRaceReturn Return(Guest, Where, {}, 3000);
    std::vector<int> Told;
    int GaveUp = 0;
    QObject::connect(&Return, &TNetRaceReturn::Tick, [&](int Left) { Told.push_back(Left); });
    QObject::connect(&Return, &TNetRaceReturn::GaveUp, [&] {
        ++GaveUp;
        if (GaveUp == 1)
            Return.WaitAgain(2000);
    });
    EXPECT_EQ(Return.SecondsLeft(), 3);
    ASSERT_TRUE(WaitFor([&] { return GaveUp == 2; }, 10000));
    EXPECT_EQ(Told, (std::vector<int>{2, 1, 0, 2, 1, 0}));
}

} // namespace
