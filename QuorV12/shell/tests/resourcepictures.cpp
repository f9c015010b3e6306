// Every picture the program loads by its resource name is among the
// resources the program is built with: a button whose picture is missing
// shows empty. The names are read from the program's sources (whole
// ":/new/prefix1/..." names in string literals and style sheets).
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The names the sources give whole (not those they build with "%1" or by
// appending to a stem), with the file that names each.
QMap<QString, QString> namedPictures()
{
    // A name ends at its quote or at the ")" of a style sheet's url(); a
    // stem is followed by "+" (the rest of the name appended to it).
    static const QRegularExpression name(
        QStringLiteral(R"((:/new/prefix1/[^"()%]*[^"()%/]+)(?=[")])(?!"\)?\s*\+))"));
    QMap<QString, QString> names;
    QDirIterator files(QStringLiteral(QUORV12_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains(QLatin1String("/tests/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.trimmed().startsWith(QLatin1String("//")))
                continue; // comments name stems too
            for (const QRegularExpressionMatch &match : name.globalMatch(line))
                names.insert(match.captured(1), path.mid(int(qstrlen(QUORV12_SOURCE_DIR)) + 1));
        }
    }
    return names;
}

} // namespace

TEST(ResourcePictures, EveryPictureTheProgramNamesIsAmongItsResources)
{
    const QMap<QString, QString> names = namedPictures();
    ASSERT_GT(names.size(), 100) << "the sources were not read";
    QStringList missing;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (!QFile::exists(it.key()))
            missing << it.key() + QStringLiteral(" (") + it.value() + QLatin1Char(')');
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}
