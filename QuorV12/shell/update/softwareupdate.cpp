/*
 * Updates the program itself on top of PackageUpdate: it reads the release times, asks the user,
 * unpacks the package and hands over to the installer. The base class calls these overrides in
 * order, from offeredStamp to unpacked. m_unpackFolder, set in unpack, is what unpacked passes to
 * the installer, so the two belong to the same download.
 */
#include "softwareupdate.h"

#include "dialogs/storesetting.h"
#include "dialogs/unsavedrun.h"
#include "shell/base/settingsaccessors.h"
#include "updateservice.h"

#include "ProgramRunner.h"
#include "ZipArchive.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The same category name as in the base class, so one logging rule covers both.
Q_LOGGING_CATEGORY(lcUpdate, "quorv12.update", QtInfoMsg)

const QString kNotifyGroup = QStringLiteral("softwareUpdate");
const QString kNeverNotifyKey = QStringLiteral("NeverNotify");

#ifdef Q_OS_WIN
const QString kInstallerProgram = QStringLiteral("update.exe");
#else
const QString kInstallerProgram = QStringLiteral("update");
#endif

softwareUpdate *g_instance = nullptr;

} // namespace

softwareUpdate::softwareUpdate(QObject *parent)
    : PackageUpdate(parent, QStringLiteral("windows_X64_QuorV12"))
{
}

softwareUpdate::~softwareUpdate()
{
    // Lets the next instance() make a new object instead of returning a deleted one.
    if (g_instance == this)
        g_instance = nullptr;
}

softwareUpdate *softwareUpdate::instance()
{
    if (!g_instance)
        g_instance = new softwareUpdate;
    return g_instance;
}

bool softwareUpdate::requestVersionInfo()
{
    return sendVersionRequest();
}

std::optional<qint64> softwareUpdate::offeredStamp(const QString &softwareDesc) const
{
    // Read as local time, down to the second: "20240102030405" is 2 January 2024, 03:04:05. Text
    // that does not fit the pattern gives no stamp.
    const QDateTime offered = QDateTime::fromString(softwareDesc, QStringLiteral("yyyyMMddhhmmss"));
    if (!offered.isValid())
        return std::nullopt;
    return offered.toMSecsSinceEpoch();
}

qint64 softwareUpdate::installedStamp() const
{
    // In milliseconds since 1970, like the offered stamp. A missing or unreadable value gives 0,
    // so any offer dated after 1970 counts as newer.
    return configValue(QStringLiteral("VersionDate"), QStringLiteral("time")).toLongLong();
}

void softwareUpdate::nothingNewer()
{
    emit isLatestVersion(true);
}

bool softwareUpdate::acceptOffer()
{
    QMessageBox box(QMessageBox::Question, tr("升级提示"), tr("发现新版本") + QStringLiteral(",") + tr("是否下载新版本？"));
    box.setObjectName(QStringLiteral("softwareUpdateOffer"));
    auto *neverNotify = new QCheckBox(tr("不再提醒"));
    const bool stored = stateStorageValue(kNotifyGroup, kNeverNotifyKey).toInt() != 0;
    neverNotify->setChecked(stored);
    box.setCheckBox(neverNotify);
    QPushButton *now = box.addButton(QMessageBox::Yes);
    now->setText(tr("现在升级"));
    box.addButton(QMessageBox::No)->setText(tr("下次再说"));
    box.exec();
    // Stored as 0 or 1: the start-up reads the flag as an integer.
    const bool chosen = neverNotify->isChecked();
    if (chosen != stored)
        storeSetting(nullptr, [chosen](QString *why) {
            return setStateStorageconfigValue(kNotifyGroup, kNeverNotifyKey, int(chosen), why);
        });
    // Any other way of closing the box declines the download, while the tick has been stored
    // either way.
    return box.clickedButton() == now;
}

bool softwareUpdate::unpack(const QString &packageFile)
{
    // Must not be empty, as QDir takes an empty path for the working folder, which would then be
    // removed; startDownload refuses a package name that has no folder.
    m_unpackFolder = packageFolderOf(packageFile);
    // What an earlier, unfinished update left there.
    QDir(m_unpackFolder).removeRecursively();
    // Removes a plain file of that name, which removeRecursively leaves.
    QFile::remove(m_unpackFolder);
    const bool complete = extractZipArchive(packageFile, m_unpackFolder);
    if (!complete)
        QDir(m_unpackFolder).removeRecursively();
    return complete;
}

void softwareUpdate::unpacked(qint64 stamp)
{
    QMessageBox done(QMessageBox::Information, tr("提示"), tr("更新完成,即将重启软件!"));
    done.setObjectName(QStringLiteral("softwareUpdateDone"));
    done.addButton(tr("确定"), QMessageBox::AcceptRole);
    done.exec();
    // The restart ends the program: a run that was never saved, in the main
    // window or an experiment window, is asked for first. Kept, the program
    // stays as it is and nothing is installed.
    if (!UnsavedRun::mayDiscardEvery()) {
        qCDebug(lcUpdate) << "restart kept for an unsaved run";
        return;
    }

    // Second after the stamp that startDownload put in; the installer gets them in this order.
    m_installerArguments.append(m_unpackFolder);
    const QString installer = programFolder() + QLatin1Char('/') + kInstallerProgram;
    // The program quits only once the installer has started; otherwise it keeps running and says
    // so.
    if (ProgramRunner::startDetached(installer, m_installerArguments, programFolder())) {
        qCDebug(lcUpdate) << "start success:" << installer;
        QCoreApplication::quit();
        return;
    }
    qCDebug(lcUpdate) << "start failed:" << installer;
    // The box above promised a restart.
    tellFailure(tr("升级程序无法启动,请手动安装!"));
}
