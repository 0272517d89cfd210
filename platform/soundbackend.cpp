/*
 * Loads the sound module library, either on a background thread (Preload) or on the first Play,
 * and registers each WAV resource under :/sounds with the module's player under a small number,
 * then plays them by resource path. m_started makes Load run at most once. WaitForLoad joins the
 * loader thread before anything Load fills in is read, so Play, IsConnected and the destructor all
 * wait for it. When any step of Load fails, it returns before setting m_player, and Play then does
 * nothing.
 */
#include "platform/soundbackend.h"

#include "platform/installpaths.h"
#include "platform/soundmodule/soundmodule.h"
#include "platform/soundwave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <utility>

namespace platform {

namespace {

constexpr char ModuleFile[] = "libveltosound.so";

} // namespace

SoundBackend::SoundBackend(QString modulePath)
    : m_modulePath(std::move(modulePath))
{
}

SoundBackend::~SoundBackend()
{
    // Joins a still-running loader first, so that Load cannot be writing m_player or m_module
    // while they are closed here.
    WaitForLoad();
    if (m_player)
        m_module->close(m_player);
    // The module stays loaded: its library may have left exit handlers behind.
}

QString SoundBackend::ModulePath(const QString& appDir)
{
    return platform::ModulePath(appDir, QLatin1String(ModuleFile));
}

void SoundBackend::Preload()
{
    // std::exchange hands back the old flag. A second Preload, or one after Play has already
    // loaded, returns here.
    if (std::exchange(m_started, true))
        return;
    m_loader = std::thread([this] { Load(); });
}

void SoundBackend::Play(const QString& resourcePath)
{
    // Without a Preload the load runs here on the caller's thread. After a Preload, WaitForLoad
    // below joins the loader thread instead.
    if (!std::exchange(m_started, true))
        Load();
    WaitForLoad();
    // A path that is not registered (no such file, a WAV that failed to parse, or an add the
    // module refused) is passed over without a sound.
    const auto id = m_ids.constFind(resourcePath);
    if (m_player && id != m_ids.constEnd())
        m_module->play(m_player, *id);
}

bool SoundBackend::IsConnected()
{
    WaitForLoad();
    return m_player != nullptr;
}

void SoundBackend::WaitForLoad()
{
    if (m_loader.joinable())
        m_loader.join();
}

void SoundBackend::Load()
{
    if (!QFileInfo::exists(m_modulePath))
        return;
    // Never unloaded (no QLibrary::unload): the sound server's library keeps
    // its own state until the process ends.
    QLibrary library(m_modulePath);
    const auto entry = reinterpret_cast<VeltoSoundModuleEntry>(library.resolve("velto_sound_module"));
    const VeltoSoundModule* module = entry ? entry() : nullptr;
    // A module built for another VeltoSoundModuleVersion is never used, because its table of
    // functions cannot be relied on.
    if (!module || module->version != VeltoSoundModuleVersion)
        return;
    void* player = module->open("Velto");
    if (!player)
        return;
    const QDir folder(QStringLiteral(":/sounds"));
    // next only advances when add succeeds, so the registered ids run 0, 1, 2… over the added
    // files in name order.
    int next = 0;
    for (const QString& file : folder.entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name)) {
        const QString path = folder.filePath(file);
        QFile wave(path);
        if (!wave.open(QIODevice::ReadOnly))
            continue;
        const WaveSound sound = ParseWave(wave.readAll());
        if (!sound.IsValid())
            continue;
        const VeltoSoundFormat format = {sound.rate, static_cast<uint8_t>(sound.channels),
                                         static_cast<uint8_t>(sound.bitsPerSample)};
        if (module->add(player, next, &format, sound.pcm.constData(), size_t(sound.pcm.size())))
            m_ids.insert(path, next++);
    }
    // Set only after every sound is registered, so that a failed open leaves both unset.
    m_module = module;
    m_player = player;
}

} // namespace platform
