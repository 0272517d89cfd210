// The computer in the seat of a player who did not come back: the deal is
// cut at every message while it runs, both sides let the computer take the
// empty seat, and each finishes the deal on its own (the host on its race,
// the guest on one taken up from its table) to an end, sending nothing
// more, with every card in its place; a deal that is not under way has no
// seat to take.
#include "core/moves.h"
#include "game/netrace/netracesession.h"
#include "tests/game/fakeracetransport.h"
#include "tests/game/netraceview.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <random>

namespace {

using namespace network;
using fakerace::TFakeRaceTransport;
using netraceview::WaitFor;

using netraceview::TScriptedView;

// The first card that fits from the seat's own centre pile on: the
// player's own move, or the computer's in the other seat.
std::optional<core::TMove> Move(const TRaceSnapshot& T, int Seat)
{
    return core::ComputerMove(core::HandOf(T, Seat), T.CentreTop, {Seat, 1 - Seat});
}

void Play(TNetRaceSession& S)
{
    if (!S.Running() || S.Paused() || S.PendingRequests() > 0)
        return;
    if (const auto M = Move(S.Table(), S.OwnSeat()))
        S.Play(M->Slot, M->Centre);
}

// Every card of a seat is in its pile, its hand, or counted as played.
bool EveryCardInPlace(const TRaceSnapshot& T)
{
    for (std::size_t Seat = 0; Seat < 2; ++Seat) {
        int InHand = 0;
        for (const std::uint8_t Card : T.Slots[Seat])
            InHand += Card != core::NoCard;
        if (T.PileCount[Seat] + InHand + T.Played[Seat] != T.Target)
            return false;
    }
    return true;
}

struct TCut {
    bool Paused = false;       // both sides paused
    bool CouldTakeOver = false; // a deal was under way to finish
    bool Finished = false;      // each side reached one end, alone
    bool Quiet = false;         // nothing sent once the computer had the seat
    bool InPlace = false;
};

TCut CutAndTakeOver(unsigned Seed, int CutAt, int* InAll = nullptr)
{
    TCut Run;
    // OK by itself; the question to play again is the test's.
    TScriptedView HostView, GuestView;
    HostView.AnswerAgain = GuestView.AnswerAgain = false;
    std::mt19937 Rng(Seed);
    auto Random = [&Rng](int N) { return static_cast<int>(Rng() % static_cast<unsigned>(N)); };
    auto [H, G] = TFakeRaceTransport::Line(QStringLiteral("Ann"), QStringLiteral("Bo"), 1);
    QPointer<TFakeRaceTransport> HostEnd = H, GuestEnd = G;
    TNetRaceSession Host(H, HostView, 1, Random);
    TNetRaceSession Guest(G, GuestView, [](core::TTwoSeatRace&) {});
    HostView.Session = &Host;
    GuestView.Session = &Guest;
    int Sent = 0;
    const auto Count = [&](const TMessage&) {
        if (++Sent == CutAt)
            TFakeRaceTransport::Drop(HostEnd, GuestEnd, QStringLiteral("The connection to the other player was lost."));
    };
    H->OnSent = Count;
    G->OnSent = Count;

    QTimer Players;
    QObject::connect(&Players, &QTimer::timeout, [&] {
        for (TNetRaceSession* S : {&Host, &Guest}) {
            if (S->AgainstComputer()) {
                if (const auto M = S->Running() ? Move(S->Table(), 1 - S->OwnSeat()) : std::nullopt)
                    S->ComputerPlays(M->Slot, M->Centre);
            }
            Play(*S);
        }
    });
    Players.start(2);
    Host.Begin();
    const auto BothAsked = [&] { return !HostView.Winners.isEmpty() && !GuestView.Winners.isEmpty(); };
    if (CutAt == 0) {
        Run.Finished = WaitFor(BothAsked, 20000);
        if (InAll)
            *InAll = Sent;
        return Run;
    }
    Run.Paused = WaitFor([&] { return Host.Paused() && Guest.Paused(); });
    if (!Run.Paused)
        return Run;
    // Each side by what it knows: a guest may still be racing a deal whose
    // win the host has seen and the dropped line never brought it.
    const bool HostCould = Host.CanTakeOver(), GuestCould = Guest.CanTakeOver();
    Run.CouldTakeOver = HostCould || GuestCould;
    const int SentBefore = Sent;
    EXPECT_EQ(Host.TakeOver(Random), HostCould);
    EXPECT_EQ(Guest.TakeOver(Random), GuestCould);
    EXPECT_FALSE(HostCould && !GuestCould) << "the host knew less than its guest";
    if (!Run.CouldTakeOver)
        return Run;
    const auto Done = [&](TNetRaceSession& S, TScriptedView& V) { return !S.AgainstComputer() || V.Winners.size() == 1; };
    Run.Finished = WaitFor([&] { return Done(Host, HostView) && Done(Guest, GuestView); }, 20000);
    Run.Quiet = Sent == SentBefore;
    Run.InPlace = EveryCardInPlace(Host.Table()) && EveryCardInPlace(Guest.Table());
    if (!(HostCould && GuestCould))
        return Run;
    // The other side coming back now finds its seat taken.
    auto [H2, G2] = TFakeRaceTransport::Line(QStringLiteral("Ann"), QStringLiteral("Bo"), 1);
    Host.Resume(H2);
    Guest.Resume(G2);
    WaitFor([] { return false; }, 5);
    EXPECT_TRUE(Host.AgainstComputer() && Guest.AgainstComputer());
    // After the deal the race is over, whatever the answer.
    Host.Again(true);
    Guest.Again(false);
    EXPECT_TRUE(Host.Ended() && Guest.Ended());
    EXPECT_EQ(HostView.Ended, QStringList{QString()});
    EXPECT_EQ(GuestView.Ended, QStringList{QString()});
    return Run;
}

TEST(NetRaceTakeOver, TheComputerFinishesTheDealOnEachSideWhereverTheLineWasCut)
{
    int InAll = 0;
    ASSERT_TRUE(CutAndTakeOver(11, 0, &InAll).Finished);
    ASSERT_GT(InAll, 40);
    int TakenOver = 0;
    for (int CutAt = 1; CutAt <= InAll; ++CutAt) {
        SCOPED_TRACE(CutAt);
        const TCut Run = CutAndTakeOver(11, CutAt);
        if (!Run.Paused)
            continue; // the deal had ended before the cut
        if (!Run.CouldTakeOver)
            continue; // at the start box: nothing to finish
        ++TakenOver;
        EXPECT_TRUE(Run.Finished);
        EXPECT_TRUE(Run.Quiet);
        EXPECT_TRUE(Run.InPlace);
    }
    EXPECT_GT(TakenOver, InAll / 2);
}

TEST(NetRaceTakeOver, OnlyADealUnderWayHasASeatToTake)
{
    // OK by itself; the question to play again is the test's.
    TScriptedView HostView, GuestView;
    HostView.AnswerAgain = GuestView.AnswerAgain = false;
    HostView.AnswerReady = GuestView.AnswerReady = false;
    auto [H, G] = TFakeRaceTransport::Line(QStringLiteral("Ann"), QStringLiteral("Bo"));
    QPointer<TFakeRaceTransport> HostEnd = H, GuestEnd = G;
    TNetRaceSession Host(H, HostView, 1, [](int) { return 0; });
    TNetRaceSession Guest(G, GuestView, [](core::TTwoSeatRace&) {});
    HostView.Session = &Host;
    GuestView.Session = &Guest;
    Host.Begin();
    ASSERT_TRUE(WaitFor([&] { return GuestView.Deals > 0; }));
    // A line that is up: nobody's seat is empty.
    EXPECT_FALSE(Host.TakeOver([](int) { return 0; }));
    // Down at the start box: no deal under way yet.
    TFakeRaceTransport::Drop(HostEnd, GuestEnd, QStringLiteral("lost"));
    ASSERT_TRUE(WaitFor([&] { return Host.Paused() && Guest.Paused(); }));
    EXPECT_FALSE(Host.CanTakeOver());
    EXPECT_FALSE(Guest.TakeOver([](int) { return 0; }));
    EXPECT_FALSE(Guest.AgainstComputer());
}

} // namespace
