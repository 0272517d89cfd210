#include "game/netracemodule/netraceloader.h"

#include "platform/installpaths.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

constexpr char ModuleFile[] = "libveltonetrace.so";

} // namespace

std::unique_ptr<TNetRaceMode> LoadedNetRace(TGameState& State, TCardComponents& Cards, TGameHost& Host,
                                            TNetRaceRecords& Records, QWidget* Window, QString& Why)
{
    static TNetRaceMaker Maker = nullptr;
    if (!Maker) {
        // Never unloaded: the network's libraries keep threads and exit
        // handlers of their own.
        QLibrary Module(platform::ModulePath(QCoreApplication::applicationDirPath(), QLatin1String(ModuleFile)));
        // Whatever the module lacks is told now, not at the first call.
        Module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        using TEntry = void (*)(TNetRaceMaker*);
        const auto Entry = reinterpret_cast<TEntry>(Module.resolve("velto_net_race_maker"));
        if (!Entry) {
            Why = Module.errorString();
            return nullptr;
        }
        Entry(&Maker);
    }
    return Maker(State, Cards, Host, Records, Window, Why);
}
