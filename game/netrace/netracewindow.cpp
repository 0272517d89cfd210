#include "game/netrace/netracewindow.h"

#include "dialogs/emptyseatform.h"
#include "dialogs/netracerecords.h"
#include "dialogs/statisticstext.h"
#include "cardlib/lucarddeck.h"
#include "cardlib/lucardtable.h"
#include "game/table/cardcomponents.h"
#include "game/table/gamehost.h"
#include "core/scoring.h"
#include "game/table/gamestate.h"
#include "game/netrace/netracetable.h"
#include "network/portmapping.h"
#include "platform/modal.h"
#include "platform/stringtable.h"
#include "platform/systemclock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

using namespace network;

TNetRaceWindow::TNetRaceWindow(TGameState& State, TCardComponents& Cards, TGameHost& Host, TNetRaceRecords& Records,
                               QWidget* Window)
    : State(State)
    , Cards(Cards)
    , Host(Host)
    , Records(Records)
    , FSetup(Host, Window)
    , FRandom(std::random_device{}())
    , FFlights(State, Cards, [this] { Relay(); })
    , FStatus(Cards.CardTable1 ? Cards.CardTable1->parentWidget() : nullptr)
    , FWindow(Window)
{
}

TNetRaceWindow::~TNetRaceWindow() = default;

bool TNetRaceWindow::Active() const
{
    return FSetup.Busy() || (FSession && !FSession->Ended());
}

void TNetRaceWindow::HostRace(bool Ask, const QString& Name, quint16 Port, const QString& AcceptName)
{
    if (Active())
        return;
    TNetRaceSetup::TReady Ready = FSetup.HostRace(Ask, Name, Port, AcceptName, State.ForwardPort);
    // The router's forwarding lasts as long as the race; a setup that came
    // to nothing lets it go at once.
    FPortMapping = std::move(Ready.PortMapping);
    if (!Ready) {
        if (FPortMapping)
            FPortMapping->Release();
        return;
    }
    Begin(std::move(Ready));
}

void TNetRaceWindow::JoinRace(bool Ask, const QString& Name, const QString& Address)
{
    if (Active())
        return;
    if (TNetRaceSetup::TReady Ready = FSetup.JoinRace(Ask, Name, Address))
        Begin(std::move(Ready));
}

void TNetRaceWindow::Begin(TNetRaceSetup::TReady Ready)
{
    if (OnRaceBegins)
        OnRaceBegins();
    FOwnName = Ready.OwnName;
    FCounted = {};
    FWaitingForPeer = false;
    FStatus.Hide();
    // Where to come back to, should the line drop: the guest calls the
    // host's address again, the host listens on its port again.
    const network::TRaceConnection& Line = *Ready.Connection;
    FWhere = {Line.IsHost(), Line.PeerAddress(), Line.IsHost() ? Line.LocalPort() : Line.PeerPort(), Line.SeatToken(),
              Ready.OwnName};
    Host.StopComputer();
    Host.EnableHelpMenu(false);
    FComputerLevel.reset();
    FSession = std::make_unique<TNetRaceSession>(Ready.Connection.release(), *this, State.Decks, Random());
    FSession->Begin();
}

std::function<int(int)> TNetRaceWindow::Random()
{
    return [this](int N) { return N > 0 ? std::uniform_int_distribution<int>(0, N - 1)(FRandom) : 0; };
}

void TNetRaceWindow::Leave()
{
    if (FSession && !FSession->Ended())
        FSession->Leave();
    Finish();
}

void TNetRaceWindow::LandForBox()
{
    FFlights.Clear();
    Relay();
}

void TNetRaceWindow::Terminate()
{
    FTerminating = true;
    StopReturn();
    FFlights.Clear();
    if (FSession && !FSession->Ended())
        FSession->Leave();
    // The process ends right after: the router's forwarding is removed
    // first, but a router that does not answer does not hold up the end.
    if (FPortMapping)
        FPortMapping->ReleaseWithin(std::chrono::milliseconds(TPortMapping::ExitWaitMs));
}

void TNetRaceWindow::Finish()
{
    StopReturn();
    FWaitingForPeer = false;
    FStatus.Hide();
    FStatus.HidePeer();
    if (FPortMapping)
        FPortMapping->Release();
    if (FComputerLevel) {
        // The computer's clock goes back to the pace of the settings' level.
        Host.StopComputer();
        Host.SetComputerPace(core::LevelInterval(State.Level));
        FComputerLevel.reset();
    }
    Host.ShowPauseButton(false);
    Host.EnableHelpMenu(true);
}

void TNetRaceWindow::StopReturn()
{
    // It may be the caller: the session it hands a line to says so at once.
    if (FReturn)
        FReturn.release()->deleteLater();
}

// After this player's OK or Yes, while the other's is still to come: the
// table says whom it waits for and shows no face-up card yet, so neither
// player sees the deal before the other can.
void TNetRaceWindow::ShowWaiting()
{
    if (!FSession || FSession->Ended() || FSession->Running() || FSession->Paused())
        return;
    FWaitingForPeer = true;
    FStatus.Show(tr("Waiting for %1…").arg(FSession->PeerName()));
    Relay();
}

void TNetRaceWindow::ShowPaused(const QString& Why)
{
    Q_UNUSED(Why);
    FFlights.Clear();
    Relay();
    StopReturn();
    if (!FSession || FTerminating)
        return;
    FReturn = std::make_unique<TNetRaceReturn>(*FSession, FWhere, TRaceConnection::TTimings{}, ReturnWaitMs, this);
    connect(FReturn.get(), &TNetRaceReturn::Tick, this, [this](int Left) { OnReturnTick(Left); });
    connect(FReturn.get(), &TNetRaceReturn::GaveUp, this, [this] { OnGaveUp(); });
    OnReturnTick(FReturn->SecondsLeft());
}

void TNetRaceWindow::OnReturnTick(int SecondsLeft)
{
    if (!FSession)
        return;
    if (SecondsLeft > 0)
        FStatus.Show(tr("Waiting for %1 to come back… %2").arg(FSession->PeerName(), TNetRaceStatus::Clock(SecondsLeft)));
    else
        FStatus.Show(tr("%1 has not come back.").arg(FSession->PeerName()));
}

void TNetRaceWindow::OnGaveUp()
{
    // Asked only over the bare table: a box already open (the start box, the
    // question) has its answer to give first, and the news stays on the table.
    if (!FSession || FSession->Ended() || FStartBox || FQuestion || QApplication::activeModalWidget())
        return;
    const QString Peer = FSession->PeerName();
    int Answer = TEmptySeatForm::Wait;
    int Level = State.Level;
    FEmptySeatBox = true;
    if (FSession->CanTakeOver()) {
        TEmptySeatForm Box(Peer, State.Level, FWindow);
        Answer = platform::ExecModal(Box);
        Level = Box.Level();
    } else if (Host.AskYesNo(tr("%1 has not come back. End the race?").arg(Peer), platform::MsgType::Confirmation)) {
        // Between deals there is no deal to finish: end or wait.
        Answer = TEmptySeatForm::EndRace;
    }
    FEmptySeatBox = false;
    // The other side may have come back while the question was open.
    if (!FSession || FSession->Ended() || !FSession->Paused())
        return;
    if (Answer == TEmptySeatForm::EndRace) {
        // A race the line ended is not counted, for either side.
        FCounted.Open = false;
        Leave();
    } else if (Answer == TEmptySeatForm::PlayComputer && FSession->CanTakeOver()) {
        TakeOver(Level);
    } else if (FReturn) {
        FReturn->WaitAgain(ReturnWaitMs);
    }
}

void TNetRaceWindow::AskIfNotBack()
{
    // The minute ran out while a box of the race's was open: asked now.
    if (FReturn && FReturn->SecondsLeft() == 0)
        QTimer::singleShot(0, this, [this] { OnGaveUp(); });
}

void TNetRaceWindow::TakeOver(int Level)
{
    FComputerLevel = Level;
    if (!FSession->TakeOver(Random())) {
        FComputerLevel.reset();
        return;
    }
    // Nobody is let back in: the seat is taken, and the router's forwarding
    // has no race to serve.
    StopReturn();
    FStatus.Hide();
    if (FPortMapping)
        FPortMapping->Release();
    Relay();
    if (FSession->Running()) {
        Host.SetComputerPace(core::LevelInterval(Level));
        Host.StartComputer();
    }
}

void TNetRaceWindow::Tick()
{
    // One move a tick at most, found as against a player alone, with the
    // computer's own centre pile first; none while a box is open over the
    // table.
    if (!FSession || !FSession->AgainstComputer() || !FSession->Running() || QApplication::activeModalWidget())
        return;
    const TRaceSnapshot& Table = FSession->Table();
    const int Seat = 1 - FSession->OwnSeat();
    if (const auto Move = core::ComputerMove(core::HandOf(Table, Seat), Table.CentreTop, {Seat, 1 - Seat}))
        FSession->ComputerPlays(Move->Slot, Move->Centre);
}

void TNetRaceWindow::KeepComputerPace()
{
    if (FComputerLevel)
        Host.SetComputerPace(core::LevelInterval(*FComputerLevel));
}

void TNetRaceWindow::CloseOpenBox()
{
    if (!FQuestion && !FStartBox && !FEmptySeatBox)
        return;
    QWidget* Open = QApplication::activeModalWidget();
    if (auto* Box = qobject_cast<QMessageBox*>(Open))
        Box->close();
    else if (auto* Seat = qobject_cast<TEmptySeatForm*>(Open))
        Seat->reject();
}

void TNetRaceWindow::ShowResumed()
{
    // The question about the empty seat has no empty seat any more.
    if (FEmptySeatBox)
        CloseOpenBox();
    StopReturn();
    FStatus.Hide();
    if (FWaitingForPeer)
        ShowWaiting();
}

void TNetRaceWindow::Deal()
{
    LandForBox();
    if (FSession && FSession->AgainstComputer() && !FSession->Ended()) {
        // A deal against the computer, asked about as one.
        if (!Host.AskYesNo(platform::LoadStr(platform::strings::QuitAndRedeal), platform::MsgType::Confirmation))
            return;
        Leave();
        if (OnDealAgainstComputer)
            OnDealAgainstComputer();
        return;
    }
    if (Host.AskYesNo(tr("Leave the race?"), platform::MsgType::Confirmation))
        Leave();
}

bool TNetRaceWindow::CloseQuery()
{
    LandForBox();
    if (!Host.AskYesNo(platform::LoadStr(platform::strings::QuitAndExit), platform::MsgType::Confirmation))
        return false;
    Leave();
    return true;
}

void TNetRaceWindow::Key(QChar Key)
{
    if (Key >= u'1' && Key <= u'4')
        PlaySlot(Key.unicode() - u'1');
}

void TNetRaceWindow::Click(TLuCardGroup* Slot)
{
    if (const int N = Cards.SlotNumber(UserSide, Slot); N > 0)
        PlaySlot(N - 1);
}

void TNetRaceWindow::PlaySlot(int Slot)
{
    // While the line is down no card leaves its slot: there is nobody to
    // answer its request.
    if (!FSession || !FSession->Running() || FSession->Paused() || FFlights.Busy(Slot, FSession->OwnSeat()))
        return;
    const int Own = FSession->OwnSeat();
    const std::optional<int> Centre = netracetable::CentreFor(FSession->Table(), Own, Slot);
    if (!Centre)
        return;
    // The host decides its own play at once (the change arrives in Play);
    // the guest's request goes out first, and only then does its card
    // leave for the answer (its slot still shows it until Lay).
    FSession->Play(Slot, *Centre);
    if (!FSession->Decides()) {
        FFlights.Request(Slot, *Centre, Own);
        Lay(FSession->Table(), Own);
    }
}

void TNetRaceWindow::ShowTable(const TRaceSnapshot& Table, int OwnSeat)
{
    if (FWaitingForPeer && FSession && !FSession->Paused() && !FSession->Running()) {
        // A new deal: the wait for the other's Yes is over; its OK is next.
        FWaitingForPeer = false;
        FStatus.Hide();
    }
    // The deck has been dealt out, as in a deal against the computer.
    Cards.Deck->SetDeckEmpty(true);
    FFlights.Clear();
    FShownBefore = Table;
    Lay(Table, OwnSeat);
}

// The table, the player's count of cards played so far as the score, and
// the red lights of a seat that cannot play.
void TNetRaceWindow::Lay(const TRaceSnapshot& Table, int OwnSeat)
{
    TRaceSnapshot Shown = FFlights.Presented(Table);
    if (FSession && !FSession->Ended() && !FSession->Running() && !(Table.Won[0] || Table.Won[1]))
        Shown = netracetable::Covered(Shown);
    netracetable::Lay(Cards, Shown, OwnSeat);
    const auto Own = static_cast<std::size_t>(OwnSeat), Other = static_cast<std::size_t>(1 - OwnSeat);
    // The winner's bonus for a win alone: a tie has none.
    Host.ShowScore(OwnScore(Table, OwnSeat));
    if (FComputerLevel) {
        // The computer scores nothing, as in any deal against it.
        FStatus.ShowPeer(tr("The Computer (%1)").arg(LevelName(*FComputerLevel)), std::nullopt);
    } else if (FSession) {
        const bool PeerWin = core::RaceOutcome(Table)
            == (OwnSeat == core::HostSeat ? core::TRaceOutcome::GuestWon : core::TRaceOutcome::HostWon);
        FStatus.ShowPeer(FSession->PeerName(),
                         core::RaceScore(Table.Target, Table.Played[Other], Table.Played[Own], PeerWin));
    }
    const bool Over = Table.Won[0] || Table.Won[1];
    Host.ShowWaitSign(UserSide, !Over && !netracetable::SeatCanPlay(Table, OwnSeat));
    Host.ShowWaitSign(ComputerSide, !Over && !netracetable::SeatCanPlay(Table, 1 - OwnSeat));
}

// A race's score has a winner's bonus for a win alone; against the computer
// the rules of a deal against it hold, where both reaching the target in one
// stalemate is the player's win, with its level's bonus.
std::int32_t TNetRaceWindow::OwnScore(const TRaceSnapshot& Table, int OwnSeat) const
{
    const auto Own = static_cast<std::size_t>(OwnSeat), Other = static_cast<std::size_t>(1 - OwnSeat);
    const core::TRaceOutcome Outcome = core::RaceOutcome(Table);
    const bool OwnWin = Outcome == (OwnSeat == core::HostSeat ? core::TRaceOutcome::HostWon : core::TRaceOutcome::GuestWon);
    if (!FComputerLevel)
        return core::RaceScore(Table.Target, Table.Played[Own], Table.Played[Other], OwnWin);
    const bool Won = OwnWin || Outcome == core::TRaceOutcome::Tied;
    return Table.Played[Own] + (Won ? core::WinPoints(*FComputerLevel, Table.Target, Table.Played[Other]) : 0);
}

void TNetRaceWindow::Relay()
{
    if (FSession)
        Lay(FSession->Table(), FSession->OwnSeat());
}

void TNetRaceWindow::ShowEvent(const TRaceEvent& Event, const TRaceSnapshot& After, int OwnSeat)
{
    FFlights.Event(Event, FShownBefore, OwnSeat);
    FShownBefore = After;
    Lay(After, OwnSeat);
    if (Event.Kind == TRaceEvent::TKind::Played && Event.Seat == OwnSeat && State.SoundsOn)
        Host.PlaySound("PlayCard");
    if (Event.Kind == TRaceEvent::TKind::Turned && Event.Seat == OwnSeat && State.SoundsOn)
        Host.PlaySound("NoPlay");
}

void TNetRaceWindow::ShowRefused(const TPlayRequest& Request)
{
    // The host took the pile for another card first: the card goes back to
    // its slot, which in the host's table it never left.
    if (!FSession)
        return;
    FFlights.Refused(Request.Slot, FSession->OwnSeat());
    Lay(FSession->Table(), FSession->OwnSeat());
}

void TNetRaceWindow::AskReady()
{
    // After the message that brought the deal has been handled: the box
    // runs an event loop of its own.
    QTimer::singleShot(0, this, [this] {
        // One start box at a time: it serves whatever deal is on the table
        // when its OK is pressed.
        if (!FSession || FSession->Ended() || FStartBox)
            return;
        FStartBox = true;
        Host.ShowMessage(platform::LoadStr(platform::strings::StartBox));
        FStartBox = false;
        if (FSession)
            FSession->Ready();
        ShowWaiting();
        AskIfNotBack();
    });
}

void TNetRaceWindow::ShowRunning(bool Running)
{
    Host.ShowPauseButton(Running);
    if (Running) {
        FWaitingForPeer = false;
        FStatus.Hide();
        Relay();
    }
    // A race that comes back after a dropped line goes on with its count.
    if (Running && FSession && !FCounted.Open)
        FCounted = {true, FSession->Table().Decks, platform::ElapsedMilliseconds()};
}

// A won race enters the player's own records under the name they race by;
// a lost one, or one this player gave up, counts as lost; a tie as tied.
void TNetRaceWindow::CountEnd(TRaceEnd End)
{
    if (!FCounted.Open || !FSession)
        return;
    FCounted.Open = false;
    if (FComputerLevel) {
        // A game against the computer at its level, by the normal rules.
        const std::int32_t Level = *FComputerLevel + 1;
        if (End == TRaceEnd::Lost)
            State.Statistics.RecordLoss(FCounted.Deck, Level);
        else
            State.Statistics.RecordWin(FCounted.Deck, Level, core::ScoringNormal + 1,
                                       std::max<std::int64_t>(0, platform::ElapsedMilliseconds() - FCounted.StartedMs),
                                       OwnScore(FSession->Table(), FSession->OwnSeat()));
        return;
    }
    if (End == TRaceEnd::Lost) {
        Records.RecordLoss(FCounted.Deck);
        return;
    }
    if (End == TRaceEnd::Tied) {
        Records.RecordTie(FCounted.Deck);
        return;
    }
    const TRaceSnapshot& Table = FSession->Table();
    const auto Own = static_cast<std::size_t>(FSession->OwnSeat()), Other = 1 - Own;
    Records.RecordWin(FCounted.Deck, platform::ElapsedMilliseconds() - FCounted.StartedMs,
                                core::RaceScore(Table.Target, Table.Played[Own], Table.Played[Other], true),
                                FOwnName);
}

void TNetRaceWindow::ShowEnd(const QString& WinnerName, TRaceEnd End)
{
    QString Winner = WinnerName;
    const bool Computer = FComputerLevel.has_value();
    if (Computer) {
        // Against the computer both reaching the target at once is the
        // player's win, and the winner is named as in any deal against it.
        if (End == TRaceEnd::Tied)
            End = TRaceEnd::Won;
        Winner = End == TRaceEnd::Won ? QCoreApplication::translate("TDealFlow", "You")
                                      : QCoreApplication::translate("TDealFlow", "The Computer");
    }
    CountEnd(End);
    // The last cards lie where they go before the question opens: under a
    // modal box flights hold still, and the table must show how it ended.
    FFlights.Clear();
    Relay();
    if (State.SoundsOn)
        Host.PlaySound(End == TRaceEnd::Won ? "YouWon" : End == TRaceEnd::Lost ? "YouLost" : "NoPlay");
    const QString Question = End == TRaceEnd::Tied
        ? tr("It is a tie, Do you want to play again?")
        : platform::LoadStr(platform::strings::PlayAgain).replace(QStringLiteral("%s"), Winner);
    QTimer::singleShot(0, this, [this, Question, Computer] {
        if (!FSession || FSession->Ended() || FQuestion)
            return;
        FQuestion = true;
        const bool Again = Host.AskYesNo(Question, platform::MsgType::Information);
        FQuestion = false;
        if (FSession)
            FSession->Again(Again);
        // The computer played one deal in the other's seat: another is a
        // deal against it as any other.
        if (Again && Computer && OnDealAgainstComputer)
            OnDealAgainstComputer();
        else if (Again)
            ShowWaiting();
        AskIfNotBack();
    });
}

void TNetRaceWindow::ShowEnded(const QString& Why)
{
    // Leaving during a deal gives it up; a deal the other player left, or
    // the line lost, has no winner and is not counted, nor is one left
    // while its line was down.
    if (Why.isEmpty() && FSession && !FSession->Paused())
        CountEnd(TRaceEnd::Lost);
    FCounted.Open = false;
    FFlights.Clear();
    Relay();
    Finish();
    // A start box or a question to play again that is still open has no
    // race to serve any more: it closes (as No) before the news shows.
    CloseOpenBox();
    if (!Why.isEmpty() && !FTerminating)
        QTimer::singleShot(0, this, [this, Why] { Host.ShowMessage(Why); });
}
