#include "install.h"

#include "ProgramRunner.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QUuid>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

#ifdef Q_OS_WIN
const QString kMainProgram = QStringLiteral("QuorV12.exe");
#else
const QString kMainProgram = QStringLiteral("QuorV12");
#endif

// Whether `path` is `folder` itself or a folder that holds it.
bool holds(const QString &path, const QString &folder)
{
    const QString outer = QFileInfo(path).canonicalFilePath();
    const QString inner = QFileInfo(folder).canonicalFilePath();
    if (outer.isEmpty() || inner.isEmpty())
        return false;
    return inner == outer || inner.startsWith(outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/'));
}

bool isDecimalInteger(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]+$"));
    bool ok = false;
    text.toLongLong(&ok);
    return ok && digits.match(text).hasMatch();
}

} // namespace

install::install(QObject *parent)
    : QObject(parent), m_rename([](const QString &from, const QString &to) {
          std::error_code error;
          std::filesystem::rename(QFileInfo(from).filesystemAbsoluteFilePath(), QFileInfo(to).filesystemAbsoluteFilePath(),
                                  error);
          return !error;
      })
{
    qDebug() << "install::install";
}

bool install::stageTree(const QString &source, const QString &destination, QList<QPair<QString, QString>> *staged,
                        QStringList *createdFolders)
{
    bool complete = true;
    const QFileInfoList items =
        QDir(source).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &item : items) {
        qDebug() << item.fileName();
        const QString sourceItem = source + QLatin1Char('/') + item.fileName();
        const QString destinationItem = destination + QLatin1Char('/') + item.fileName();
        if (item.isSymLink()) {
            qDebug() << "Unhandled item" << sourceItem << "in cpDir";
        } else if (item.isDir()) {
            if (!QFileInfo(destinationItem).isDir()) {
                if (!QDir().mkpath(destinationItem)) {
                    qDebug() << "mkpath error:" << false;
                    complete = false;
                    continue;
                }
                createdFolders->append(destinationItem);
            }
            complete = stageTree(sourceItem, destinationItem, staged, createdFolders) && complete;
        } else if (item.isFile()) {
            qDebug() << "srcItemPath:" << sourceItem;
            qDebug() << "dstItemPath:" << destinationItem;
            const QString temporary = destinationItem + QStringLiteral(".update-") +
                                      QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
            if (QFileInfo(destinationItem).isDir() || !QFile::copy(sourceItem, temporary)) {
                qDebug() << "false";
                complete = false;
                continue;
            }
            staged->append({temporary, destinationItem});
        } else {
            qDebug() << "Unhandled item" << sourceItem << "in cpDir";
        }
    }
    return complete;
}

bool install::cpDir(const QString &source, const QString &destination, bool *restored)
{
    if (restored)
        *restored = true;
    if (source.isEmpty() || destination.isEmpty())
        return false;
    QList<QPair<QString, QString>> staged;
    QStringList createdFolders;
    bool whole = true;
    const bool complete = stageTree(source, destination, &staged, &createdFolders) && placeStaged(staged, &whole);
    if (restored)
        *restored = whole;
    if (!complete) {
        for (const auto &[temporary, final] : staged)
            QFile::remove(temporary);
        std::reverse(createdFolders.begin(), createdFolders.end());
        for (const QString &folder : createdFolders)
            QDir().rmdir(folder);
    }
    return complete;
}

// Renames every staged file into place, the old file it replaces first
// renamed aside. When a rename fails, the files placed so far are taken out
// again and the old ones renamed back; `restored` tells whether all of them
// came back. The old files are deleted once every new one is in place.
bool install::placeStaged(const QList<QPair<QString, QString>> &staged, bool *restored)
{
    struct Placed
    {
        QString final;
        QString aside; // empty: there was no old file
    };
    QList<Placed> placed;
    bool failed = false;
    for (const auto &[temporary, final] : staged) {
        QString aside;
        if (QFileInfo::exists(final)) {
            qDebug() << "remove:" << final;
            aside = temporary + QStringLiteral(".old");
            if (!m_rename(final, aside)) {
                qDebug() << "false";
                failed = true;
                break;
            }
        }
        if (!m_rename(temporary, final)) {
            qDebug() << "false";
            if (!aside.isEmpty() && !m_rename(aside, final)) {
                qDebug() << "could not put back" << final;
                *restored = false;
            }
            failed = true;
            break;
        }
        placed.append({final, aside});
    }
    if (!failed) {
        for (const Placed &file : std::as_const(placed)) {
            if (!file.aside.isEmpty())
                QFile::remove(file.aside);
        }
        return true;
    }
    for (auto file = placed.crbegin(); file != placed.crend(); ++file) {
        const bool back = file->aside.isEmpty() ? QFile::remove(file->final) : m_rename(file->aside, file->final);
        if (!back) {
            qDebug() << "could not put back" << file->final;
            *restored = false;
        }
    }
    return false;
}

bool install::installFiles(const QString &source, const QString &destination, bool *restored)
{
    *restored = true;
    if (source.isEmpty() || !QFileInfo(source).isDir() || holds(source, destination)) {
        qDebug() << "no update folder to install:" << source;
        return false;
    }
    if (!cpDir(source, destination, restored))
        return false;
    QDir(source).removeRecursively();
    return true;
}

void install::startInstall(QStringList arguments)
{
    const QString time = arguments.value(0);
    const QString folder = arguments.value(1);
    const QString source = folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath();
    const QString destination = QDir::current().absolutePath();
    qDebug() << "install::startInstall ::" << source << " >> " << destination;
    qDebug() << "srcPath" << source;
    qDebug() << "dstPath" << destination;

    bool restored = true;
    const bool installed = installFiles(source, destination, &restored);
    if (installed) {
        if (isDecimalInteger(time)) {
            QSettings config(QDir(destination).filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
            config.setValue(QStringLiteral("VersionDate/time"), time);
            config.sync();
        } else {
            qDebug() << "release time is no decimal integer, not recorded:" << time;
        }
        emit updateText(QStringLiteral("Software update successful, QuorV12 will be launched"));
    } else if (restored) {
        emit updateText(QStringLiteral("Software update failed, the old version of QuorV12 will be launched"));
    } else {
        // Half old, half new: starting that program could do anything.
        emit updateText(QStringLiteral("Software update failed and the old version of QuorV12 could not be "
                                       "restored, please install QuorV12 again"));
        return;
    }

    const QString program = QDir(destination).filePath(kMainProgram);
    qDebug() << "start exe:" << program;
    if (ProgramRunner::startDetached(program, {}, destination)) {
        qDebug() << "start success";
        // A failed installation stays on the screen until the user closes it.
        if (installed)
            QCoreApplication::quit();
        return;
    }
    qDebug() << "start failed:" << (QFileInfo(program).isExecutable() ? "the program did not start"
                                                                       : "no such program");
    emit updateText(QStringLiteral("Failed to start QuorV12, please manually enable it"));
}
