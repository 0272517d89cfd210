// Two game windows racing over the loopback until the guest's line drops
// and does not come back (the host's port is held by another program, so
// neither can find the other again): each is asked what to do. The host
// waits once, then lets the computer take the empty seat at "Easy" and
// finishes the deal against it, counted as a deal against the computer at
// that level; the guest ends the race, counted nowhere. And a minute that
// runs out while the start box is open: the question comes once it closes.
#include "core/scoring.h"
#include "dialogs/emptyseatform.h"
#include "dialogs/optionsform.h"
#include "network/raceconnection.h"
#include "tests/game/netracetesting.h"
#include "tests/support/seams.h"
#include "tests/game/netraceof.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

using platform::MsgResult;
using testing_support::ScriptedMessageBoxes;
using testing_support::ScriptedModalDialogs;
using namespace netracetesting;

// How the host leaves the deal against the computer: played to its end, or
// given up from the Deal menu for a new deal against it.
class NetRaceSeatTest : public ::testing::TestWithParam<bool> {
protected:
    TPlayer Ann{true}, Bo{true};
    ScriptedMessageBoxes Boxes;
    ScriptedModalDialogs Modals;
    int AnnAsked = 0, BoAsked = 0;

    void SetUp() override { Boxes.SetFallback(MsgResult::Ok); }

    ScriptedModalDialogs::Step Answer()
    {
        return ScriptedModalDialogs::For<TEmptySeatForm>([this](TEmptySeatForm& Box) {
            EXPECT_EQ(Box.LevelBox->currentIndex(), 2) << "the settings' level is offered first";
            if (Box.Text->text() == QStringLiteral("Bo has not come back.")) {
                if (++AnnAsked == 1)
                    return testing_support::Press(Box, Box.WaitBtn);
                Box.LevelBox->setCurrentIndex(core::LevelEasy);
                return testing_support::Press(Box, Box.ComputerBtn);
            }
            EXPECT_EQ(Box.Text->text(), QStringLiteral("Ann has not come back."));
            ++BoAsked;
            return testing_support::Press(Box, Box.EndBtn);
        });
    }
};

TEST_P(NetRaceSeatTest, TheComputerFinishesTheDealInTheSeatNobodyCameBackTo)
{
    const bool ToTheEnd = GetParam();
    Connect(Ann, Bo, Modals);
    int Key = 0;
    ASSERT_TRUE(WaitFor([&] {
        for (TPlayer* P : {&Ann, &Bo})
            P->Press(QChar(u'1' + Key % 4));
        ++Key;
        return NetRaceOf(Ann.Form->NetRace)->Session()->Table().Played[0] >= 3;
    }));
    NetRaceOf(Ann.Form->NetRace)->ReturnWaitMs = 200;
    NetRaceOf(Bo.Form->NetRace)->ReturnWaitMs = 200;
    Modals.Then(Answer());
    Modals.Then(Answer());
    Modals.Then(Answer());

    // The port is taken by a program that answers nothing: the host cannot
    // listen on it again, the guest finds no host there.
    const auto Lines = NetRaceOf(Ann.Form->NetRace)->Session()->findChildren<network::TRaceConnection*>();
    ASSERT_EQ(Lines.size(), 1);
    const quint16 Port = Lines[0]->LocalPort();
    const auto Sockets = NetRaceOf(Bo.Form->NetRace)->Session()->findChildren<QTcpSocket*>();
    ASSERT_EQ(Sockets.size(), 1);
    QTcpServer Squatter;
    ASSERT_TRUE(Squatter.listen(QHostAddress::Any, Port));
    Sockets[0]->abort();
    ASSERT_TRUE(WaitFor([&] { return NetRaceOf(Ann.Form->NetRace)->Session()->Paused() && NetRaceOf(Bo.Form->NetRace)->Session()->Paused(); }));

    // The guest ends the race: no race counted, and its table is its own again.
    ASSERT_TRUE(WaitFor([&] { return !Bo.Racing() && AnnAsked == 2; }, 20000));
    EXPECT_EQ(BoAsked, 1);
    EXPECT_EQ(Bo.Form->RaceRecords.Statistics(1).Played, 0);
    EXPECT_EQ(Bo.Form->Statistics.At(1, core::LevelEasy + 1).Played, 0);

    // The host plays the computer at "Easy", on its clock.
    ASSERT_TRUE(Ann.Racing());
    const TNetRaceSession& Race = *NetRaceOf(Ann.Form->NetRace)->Session();
    EXPECT_TRUE(Race.AgainstComputer());
    EXPECT_EQ(NetRaceOf(Ann.Form->NetRace)->PeerText(), QStringLiteral("The Computer (Easy)|"));
    EXPECT_EQ(Ann.Form->Timer->interval(), core::LevelInterval(core::LevelEasy));
    EXPECT_TRUE(Ann.Form->Timer->isActive());
    EXPECT_TRUE(NetRaceOf(Ann.Form->NetRace)->StatusText().isEmpty());
    Squatter.close();
    // A new level in the options is for the deals that follow, not this one.
    Modals.Then(ScriptedModalDialogs::For<TOptionsForm>([](TOptionsForm& Form) {
        TOptionsForm::SetItemIndex(Form.ComputerLevel, core::LevelUnbeatable);
        return testing_support::Press(Form, Form.SaveBtn);
    }));
    Ann.Form->OptionsMenuClick();
    EXPECT_EQ(Ann.Form->Level, core::LevelUnbeatable);
    EXPECT_EQ(Ann.Form->Timer->interval(), core::LevelInterval(core::LevelEasy));

    const int PlayedBefore = Race.Table().Played[1];
    ASSERT_TRUE(WaitFor([&] {
        if (!Ann.Racing())
            return true;
        Ann.Form->TimerTimer();
        if (!ToTheEnd && NetRaceOf(Ann.Form->NetRace)->Session()->Table().Played[1] > PlayedBefore + 2) {
            Boxes.Answer(MsgResult::Yes);
            Ann.Form->DealMenuClick();
            return true;
        }
        Ann.Press(QChar(u'1' + Key++ % 4));
        return false;
    }, 60000)) << "the computer has played " << Race.Table().Played[1] - PlayedBefore;
    EXPECT_FALSE(Ann.Racing());
    const TStatisticsRecord& Easy = Ann.Form->Statistics.At(1, core::LevelEasy + 1);
    EXPECT_EQ(Easy.Played, 1);
    EXPECT_EQ(Ann.Form->RaceRecords.Statistics(1).Played, 0) << "not counted as a race";
    // The clock back at the settings' pace; given up from the Deal menu, a
    // new deal against the computer follows its start box.
    EXPECT_EQ(Ann.Form->Timer->interval(), core::LevelInterval(Ann.Form->Level));
    if (ToTheEnd) {
        EXPECT_FALSE(Ann.Form->Timer->isActive());
        const QString Asked = Boxes.Texts().back();
        EXPECT_TRUE(Asked == QStringLiteral("You Won, Do you want to play again?")
                    || Asked == QStringLiteral("The Computer Won, Do you want to play again?"))
            << Asked.toStdString();
        EXPECT_EQ(Easy.Won, Asked.startsWith(QStringLiteral("You")) ? 1 : 0);
    } else {
        EXPECT_TRUE(Boxes.Texts().contains(QStringLiteral("Quit game and re-deal?")));
        EXPECT_EQ(Easy.Won, 0);
        EXPECT_TRUE(WaitFor([&] { return Ann.Form->InGame; }));
    }
}

INSTANTIATE_TEST_SUITE_P(EndedOrGivenUp, NetRaceSeatTest, ::testing::Bool());

// With the real boxes: the minute runs out while the start box is open.
// The question waits for the box's OK instead of being lost; between deals
// it is the plain one, end the race or wait.
TEST(NetRaceSeatBoxes, TheQuestionWaitsForTheStartBoxToClose)
{
    TPlayer Bo(false);
    network::TRaceServer Server(QStringLiteral("Ann"), network::TRaceConnection::TTimings{50, 2000});
    ASSERT_TRUE(Server.Listen(0));
    ScriptedModalDialogs Modals;
    network::TRaceConnection* HostEnd = JoinBareHost(Bo, Server, Modals);
    ASSERT_NE(HostEnd, nullptr);
    Server.Stop(); // nobody to come back to
    NetRaceOf(Bo.Form->NetRace)->ReturnWaitMs = 200;

    const QString StartBox = QStringLiteral("Click Ok when Ready to Start!");
    QStringList Seen;
    QElapsedTimer Down;
    QTimer Watch;
    QObject::connect(&Watch, &QTimer::timeout, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box)
            return;
        if (!Seen.contains(Box->text()))
            Seen << Box->text();
        if (Box->text() != StartBox) {
            Box->button(QMessageBox::Yes)->click();
            return;
        }
        if (!Down.isValid()) {
            HostEnd->findChild<QTcpSocket*>()->abort(); // the line drops under the box
            Down.start();
        } else if (NetRaceOf(Bo.Form->NetRace)->Session()->Paused() && Down.elapsed() > 2500) {
            Box->accept();
        }
    });
    Watch.start(5);
    core::TTwoSeatRace Race;
    Race.Deal(1, [](int N) { return N / 2; });
    HostEnd->Send(network::TDealt{Race.Snapshot()});
    ASSERT_TRUE(WaitFor([&] { return !Bo.Racing(); }, 15000)) << Seen.join(u'|').toStdString();
    EXPECT_EQ(Seen, (QStringList{StartBox, QStringLiteral("Ann has not come back. End the race?")}));
    EXPECT_EQ(Bo.Form->RaceRecords.Statistics(1).Played, 0);
}

} // namespace
