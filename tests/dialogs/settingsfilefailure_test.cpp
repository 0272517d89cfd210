// The settings file when it cannot be written: one box with the full path
// for the whole write, never one per key, and the file left whole. A close
// that fails half-way must not cost the player the file that was there,
// and a link to a file kept elsewhere fails or succeeds like the file itself.
#include "settingsfiletesting.h"

#include "tests/support/seams.h"

#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace settings_testing;

namespace {

using testing_support::ScriptedMessageBoxes;

TEST_F(SettingsFileTest, FailedWriteIsReportedOnceWithTheFullPathAndStops)
{
    const QString missing = dir.path() + QStringLiteral("/Missing/");
    TSettingsFile file(missing);
    ScriptedMessageBoxes boxes{platform::MsgResult::Ok, platform::MsgResult::Ok};
    EXPECT_FALSE(file.WriteSettings(TGameSettings{}));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Unable to write to ") + missing + QStringLiteral("Config.INI"));
    EXPECT_EQ(boxes.Boxes()[0].type, platform::MsgType::Error);
    EXPECT_EQ(boxes.Boxes()[0].buttons, platform::MsgButtons::Ok);
    EXPECT_FALSE(QDir(missing).exists()); // never created

    EXPECT_FALSE(file.WriteHallOfFame(THallOfFameTable{}));
    EXPECT_EQ(boxes.Boxes().size(), 2u); // one box for the whole table, not one per key
}

// While it lives, no file may grow past a few bytes (for the superuser too),
// so the replacement fails half-way as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &FSaved);
        FSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FSaved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit FSaved{};
    void (*FSignal)(int) = nullptr;
};

TEST_F(SettingsFileTest, WriteAllThatFailsShowsOneBoxAndLeavesTheFileWhole)
{
    const QByteArray original = "[Settings]\r\nScoring=1\r\n[Keep]\r\nMe=\xe9\r\n";
    const auto expectOneBox = [](const ScriptedMessageBoxes& boxes, const QString& path, const char* what) {
        ASSERT_EQ(boxes.Boxes().size(), 1u) << what;
        EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Unable to write to ") + path) << what;
        EXPECT_EQ(boxes.Boxes()[0].type, platform::MsgType::Error);
        EXPECT_EQ(boxes.Boxes()[0].buttons, platform::MsgButtons::Ok);
    };
    {
        const QString missing = dir.path() + QStringLiteral("/Missing/");
        ScriptedMessageBoxes boxes{platform::MsgResult::Ok};
        EXPECT_FALSE(TSettingsFile(missing).WriteAll(TGameSettings{}, FullTable()));
        expectOneBox(boxes, missing + QStringLiteral("Config.INI"), "missing folder");
        EXPECT_FALSE(QDir(missing).exists());
    }
    {
        const QString folderDir = dir.path() + QStringLiteral("/FolderNamedLikeTheFile/");
        ASSERT_TRUE(QDir().mkpath(folderDir + QStringLiteral("Config.INI")));
        ScriptedMessageBoxes boxes{platform::MsgResult::Ok};
        EXPECT_FALSE(TSettingsFile(folderDir).WriteAll(TGameSettings{}, FullTable()));
        expectOneBox(boxes, folderDir + QStringLiteral("Config.INI"), "folder named like the file");
        EXPECT_TRUE(QFileInfo(folderDir + QStringLiteral("Config.INI")).isDir());
    }
    {
        WriteBytes(path, original);
        ScriptedMessageBoxes boxes{platform::MsgResult::Ok};
        bool written = true;
        {
            FileSizeLimit limit(64);
            written = TSettingsFile(dataDir).WriteAll(TGameSettings{}, FullTable());
        }
        EXPECT_FALSE(written);
        expectOneBox(boxes, path, "no room to write");
        EXPECT_EQ(ReadBytes(path), original);
        EXPECT_EQ(QDir(dataDir).entryList(QDir::Files | QDir::Hidden), QStringList{"Config.INI"});
    }
    if (::geteuid() != 0) {
        WriteBytes(path, original);
        ASSERT_TRUE(QFile::setPermissions(dataDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        ScriptedMessageBoxes boxes{platform::MsgResult::Ok};
        const bool written = TSettingsFile(dataDir).WriteAll(TGameSettings{}, FullTable());
        QFile::setPermissions(dataDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(written);
        expectOneBox(boxes, path, "read-only folder");
        EXPECT_EQ(ReadBytes(path), original);
    }
}

// Config.INI may be a link to a file kept elsewhere: a close makes that file
// when it is not there yet; into a missing folder it fails like any other.
TEST_F(SettingsFileTest, LinkToAFileNotMadeYetIsMadeAtClose)
{
    const TGameSettings settings{1, 2, 0, false, 11};
    THallOfFameTable table;
    table.At(2, 1, 3, 1) = {1526, QStringLiteral("Ann")};
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/Elsewhere.INI"), path));
    ScriptedMessageBoxes boxes{platform::MsgResult::Ok};
    EXPECT_TRUE(TSettingsFile(dataDir).WriteAll(settings, table));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    THallOfFameTable read;
    TSettingsFile(dataDir).ReadHallOfFame(read);
    EXPECT_EQ(read, table);
    EXPECT_EQ(TSettingsFile(dataDir).ReadSettings(), settings);

    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/Missing/Elsewhere.INI"), path));
    EXPECT_FALSE(TSettingsFile(dataDir).WriteAll(settings, table));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Unable to write to ") + path);
}

TEST_F(SettingsFileTest, RelativeDataFolderIsShownAsAFullPath)
{
    TSettingsFile file(QStringLiteral("relative/Data/"));
    EXPECT_TRUE(QDir::isAbsolutePath(file.FilePath()));
    EXPECT_TRUE(file.FilePath().endsWith(QStringLiteral("/relative/Data/Config.INI")));
}

} // namespace
