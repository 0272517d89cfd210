#pragma once
// A data folder of its own for each settings file test, and what the tests
// need to put bytes into the file and read them back without going through
// the code under test.
#include "dialogs/settingsfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iterator>

namespace settings_testing {

inline QString ReadText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll()).remove(u'\r');
}

inline void WriteText(const QString& path, const QString& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A data folder of its own for each test, with the settings file inside it.
class SettingsFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString dataDir = dir.path() + QStringLiteral("/Data/");
    QString path = dataDir + QStringLiteral("Config.INI");

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(dataDir)); }
    void Write(const QString& text) { WriteText(path, text); }
    QStringList Lines() const { return ReadText(path).split(u'\n', Qt::SkipEmptyParts); }
};

// The twenty section titles in the order of the file.
inline QStringList CanonicalTitles()
{
    QStringList titles;
    for (const char* pair : {"Single Deck - Normal Scoring", "Single Deck - Las Vegas Scoring",
                             "Double Deck - Normal Scoring", "Double Deck - Las Vegas Scoring"})
        for (const char* level : {" - Unbeatable", " - Very Hard", " - Hard", " - Not Bad", " - Easy"})
            titles << QString::fromLatin1(pair) + QString::fromLatin1(level);
    return titles;
}

inline bool AllEmpty(const THallOfFameTable& table)
{
    return table == THallOfFameTable{};
}

inline THallOfFameTable FullTable()
{
    const QString names[] = {QStringLiteral("Ann"), QString::fromUtf8("J\xC3\xB6rg \xC5\x81ukasz"), QString(),
                             QStringLiteral("Al`Bo"), QStringLiteral(" Spaced  out ")};
    THallOfFameTable table;
    int n = 0;
    for (int d = 1; d <= 2; ++d)
        for (int s = 1; s <= 2; ++s)
            for (int l = 1; l <= 5; ++l)
                for (int r = 1; r <= 5; ++r, ++n)
                    table.At(d, s, l, r) = {n % 9 == 4 ? 0 : 5000 - 37 * n, names[n % std::size(names)]};
    return table;
}

} // namespace settings_testing
