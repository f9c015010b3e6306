/*
 * Fills in the steps that PackageUpdate leaves to its subclasses for the package named in the
 * constructor. Both stamps are plain integers here: the offered one is the service's text, the
 * installed one comes from the configuration. An accepted package is unpacked into a temporary
 * folder and then moved, item by item, over the folder that holds the package file. The stamp is
 * recorded after that move, and updateFinish tells the listeners last.
 */
#include "specialexpupdate.h"

#include "dialogs/storesetting.h"
#include "shell/base/settingsaccessors.h"
#include "updateprocessbar.h"

#include "ZipArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

namespace {

Q_LOGGING_CATEGORY(lcUpdate, "quorv12.update", QtInfoMsg)

const QString kGroup = QStringLiteral("specialExperiment");
const QString kKey = QStringLiteral("time");

// Moves every item below `from` to the same place below `to`, replacing
// files there; true when all of them moved.
bool moveTree(const QString &from, const QString &to)
{
    bool moved = true;
    const QFileInfoList items =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &item : items) {
        const QFileInfo target(to + QLatin1Char('/') + item.fileName());
        // A link to a folder is moved as a link; walking into it would move files from wherever it
        // points.
        if (item.isDir() && !item.isSymLink()) {
            const bool folder = target.isDir() || QDir().mkpath(target.absoluteFilePath());
            // The recursive call stands before `&& moved`: after one failure the remaining folders
            // are still moved, where the opposite order would skip them.
            moved = folder && moveTree(item.absoluteFilePath(), target.absoluteFilePath()) && moved;
            continue;
        }
        std::error_code error;
        // Unlike QFile::rename, this replaces an existing file. It cannot cross file systems, so
        // the staging folder lies inside the program folder.
        std::filesystem::rename(item.filesystemAbsoluteFilePath(), target.filesystemAbsoluteFilePath(), error);
        moved = !error && moved;
    }
    return moved;
}

} // namespace

specialExpUpdate::specialExpUpdate(QObject *parent)
    : PackageUpdate(parent, QStringLiteral("windows_specialExperiment_updatePack"))
{
}

void specialExpUpdate::requestSpecialExpInfo()
{
    if (m_requested)
        return;
    // Stays false when the request is reported as not sent, so a later call tries again.
    m_requested = sendVersionRequest();
}

std::optional<qint64> specialExpUpdate::offeredStamp(const QString &softwareDesc) const
{
    bool ok = false;
    const qint64 stamp = softwareDesc.toLongLong(&ok);
    return ok ? std::optional<qint64>(stamp) : std::nullopt;
}

qint64 specialExpUpdate::installedStamp() const
{
    // A missing or unreadable entry counts as 0, older than a positive stamp.
    return configValue(kGroup, kKey).toLongLong();
}

bool specialExpUpdate::acceptOffer()
{
    QMessageBox box(QMessageBox::Question, tr("专用实验更新提示"), tr("专用实验存在更新") + QStringLiteral(",") + tr("是否更新？"));
    box.setObjectName(QStringLiteral("specialExpUpdateOffer"));
    QPushButton *update = box.addButton(tr("更新"), QMessageBox::AcceptRole);
    box.addButton(tr("取消"), QMessageBox::RejectRole);
    box.exec();
    return box.clickedButton() == update;
}

void specialExpUpdate::downloadStarting(const QUrl &url, updateProcessBar *bar)
{
    qCDebug(lcUpdate) << "downloadURL:" << url.toString();
    bar->setWindowFlag(Qt::WindowStaysOnTopHint);
}

void specialExpUpdate::downloadStarted()
{
    emit startUpdate();
}

void specialExpUpdate::progressReported(qint64 percent)
{
    qCDebug(lcUpdate) << "downloadProgress:" << percent << "%";
}

bool specialExpUpdate::unpack(const QString &packageFile)
{
    // Unpacked aside first, so that a damaged package changes no file of
    // the program.
    QTemporaryDir staging(programFolder() + QStringLiteral("/.specialExperiment-XXXXXX"));
    return staging.isValid() && extractZipArchive(packageFile, staging.path()) &&
           moveTree(staging.path(), QFileInfo(packageFile).absolutePath());
}

void specialExpUpdate::unpacked(qint64 stamp)
{
    // The experiments are in place; without their date the next start offers
    // them again.
    storeSetting(nullptr, [stamp](QString *why) { return setConfigValue(kGroup, kKey, QString::number(stamp), why); });
    emit updateFinish();
}
