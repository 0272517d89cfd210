// The races' announcement and browsing through a real Avahi daemon, one
// side per process, for the tests in two network namespaces
// (discovery_netns.sh, discovery_hang.sh). Every line it prints starts with
// what happened and the wall-clock time in milliseconds, which both
// namespaces share, so that the scripts can tell how long the browser took
// to list an announcement, or how long the event loop went without a turn.
//
//   discoveryprobe [--heartbeat] announce NAME PORT SECONDS
//       announces, withdraws after SECONDS and ends a second later
//   discoveryprobe [--heartbeat] browse SECONDS
//       prints the list at each change, ends after SECONDS
//
// With --heartbeat a timer prints "tick" every 100 ms: a gap between ticks
// is a time the event loop was kept from running. SIGTERM, SIGHUP and
// SIGINT end the event loop, and the program then ends as after its
// SECONDS, through the destructors: "quitting" or "terminating" is printed
// as the event loop is told to end, "ended" once all is destroyed.
#include "network/raceannouncer.h"
#include "network/racebrowser.h"
#include "platform/termination.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <cstdio>
#include <optional>

using namespace network;

namespace {

const char* StatusName(TDiscoveryStatus Status)
{
    switch (Status) {
    case TDiscoveryStatus::Starting: return "starting";
    case TDiscoveryStatus::Running: return "running";
    case TDiscoveryStatus::NoDaemon: return "nodaemon";
    case TDiscoveryStatus::Failed: return "failed";
    }
    return "?";
}

void Say(const QString& Line)
{
    std::printf("%lld %s\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()), Line.toUtf8().constData());
    std::fflush(stdout);
}

int Usage()
{
    std::fprintf(stderr, "usage: discoveryprobe [--heartbeat] announce NAME PORT SECONDS | browse SECONDS\n");
    return 2;
}

int Announce(QCoreApplication& App, const QStringList& Args)
{
    Say(QStringLiteral("announcing"));
    TRaceAnnouncer Announcer(Args[1], static_cast<quint16>(Args[2].toUInt()));
    Say(QStringLiteral("made"));
    const auto Report = [&] {
        Say(QStringLiteral("status %1 %2 %3")
                .arg(QLatin1String(StatusName(Announcer.Status())), Announcer.Name(), Announcer.Error()));
    };
    QObject::connect(&Announcer, &TRaceAnnouncer::StatusChanged, &App, Report);
    Report();
    QTimer::singleShot(Args[3].toInt() * 1000, &App, [&] {
        Announcer.Withdraw();
        Say(QStringLiteral("withdrawn"));
        // The daemon's goodbye goes out with its own timing.
        QTimer::singleShot(1000, &App, [] {
            Say(QStringLiteral("quitting"));
            QCoreApplication::quit();
        });
    });
    return App.exec();
}

int Browse(QCoreApplication& App, const QStringList& Args)
{
    Say(QStringLiteral("browsing"));
    TRaceBrowser Browser;
    Say(QStringLiteral("made"));
    const auto Report = [&] {
        Say(QStringLiteral("status %1 %2").arg(QLatin1String(StatusName(Browser.Status())), Browser.Error()));
        for (const TFoundRace& Race : Browser.Races())
            Say(QStringLiteral("race\t%1\t%2\t%3").arg(Race.Name, Race.Address).arg(Race.Port));
        Say(QStringLiteral("end %1").arg(Browser.Races().size()));
    };
    QObject::connect(&Browser, &TRaceBrowser::Changed, &App, Report);
    Report();
    QTimer::singleShot(Args[1].toInt() * 1000, &App, [] {
        Say(QStringLiteral("quitting"));
        QCoreApplication::quit();
    });
    return App.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    QStringList Args = App.arguments().mid(1);
    platform::TerminationRequests Termination;
    Termination.SetHandler([](int) {
        Say(QStringLiteral("terminating"));
        QCoreApplication::quit();
    });
    std::optional<QTimer> Heartbeat;
    if (!Args.isEmpty() && Args[0] == QLatin1String("--heartbeat")) {
        Args.removeFirst();
        Heartbeat.emplace();
        Heartbeat->setTimerType(Qt::PreciseTimer);
        QObject::connect(&*Heartbeat, &QTimer::timeout, &App, [] { Say(QStringLiteral("tick")); });
        Heartbeat->start(100);
    }
    int Status = 0;
    if (Args.size() == 4 && Args[0] == QLatin1String("announce"))
        Status = Announce(App, Args);
    else if (Args.size() == 2 && Args[0] == QLatin1String("browse"))
        Status = Browse(App, Args);
    else
        return Usage();
    Say(QStringLiteral("ended"));
    return Status;
}
