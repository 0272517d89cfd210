/*
 * Collects the header names of a layer that a source file includes, by scanning its text for
 * quoted include lines, and locates the source tree through the VELTO_SOURCE_DIR macro.
 */
#include "tests/support/sourceincludes.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace testing_support {

QDir SourceDir()
{
    return QDir(QStringLiteral(VELTO_SOURCE_DIR));
}

QSet<QString> IncludedFrom(const QString& Path, const QString& Layer)
{
    // Only names made of lowercase letters and sitting directly in the layer's folder match:
    // "platform/abort.h" yields abort.h, while names with digits, underscores or subfolders are
    // never captured.
    const QRegularExpression Include(QStringLiteral("#include \"%1/([a-z]+\\.h)\"").arg(Layer));
    QSet<QString> Names;
    QFile File(Path);
    // A failed open is reported without stopping, so the read gives empty text and the set comes
    // back empty.
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Path.toStdString();
    const QString Text = QString::fromUtf8(File.readAll());
    for (auto It = Include.globalMatch(Text); It.hasNext();)
        Names << It.next().captured(1);
    return Names;
}

} // namespace testing_support
