#pragma once
// What the project's own sources include, read from the files themselves:
// the umbrella tests use it to check that each layer's umbrella header
// offers every header the other layers reach for.
#include <QDir>
#include <QSet>
#include <QString>

namespace testing_support {

// The project's top folder (where the sources are).
QDir SourceDir();

// The headers of Layer ("dialogs", "platform") that the file at Path
// includes, by their names in the layer's folder; a file that cannot be
// read fails the test.
QSet<QString> IncludedFrom(const QString& Path, const QString& Layer);

} // namespace testing_support
