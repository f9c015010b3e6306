/*
 * Swaps files in a folder through temporary copies and renames, and writes each stage to a journal
 * so that a later start can undo or complete the work. install() runs begin(), stage() and
 * place(), then finish(), or rollBack() when staging or placing fails. recover() rebuilds the same
 * state from the journal with load() and ends in the same rollBack() or finish(), so both of those
 * go by what they find on the disk and can be run again. The plan, the token and the phase are
 * shared by these steps, and m_fd carries both the marks and the lock.
 */
#include "InstallJournal.h"

#include "WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSettings>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// platform.install: what an installation and a recovery did, in the
// installer's debug log.
Q_LOGGING_CATEGORY(lcInstall, "platform.install")

const QByteArray kHeader = "update journal 1";
const QString kJournal = QStringLiteral(".update-journal");
// The temporary names beside the files: <file>.update-<token>, and the old
// file set aside as <file>.update-<token>.old.
const QString kStagedInfix = QStringLiteral(".update-");
const QString kAsideSuffix = QStringLiteral(".old");

// Percent encoding leaves no space or line end in a value, so load() can split the text at line
// ends and at the first space: "bin/my tool" is written as bin%2Fmy%20tool.
QByteArray encoded(const QString &text)
{
    return text.toUtf8().toPercentEncoding();
}

QString decoded(const QByteArray &text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

// A path below the folder: relative, without "." or ".." steps.
bool isBelow(const QString &path)
{
    // cleanPath() changes doubled slashes and inner steps, so "a//b" and "a/../b" fail the
    // comparison, but it leaves "../b" as it is; the search for ".." catches that one.
    return !path.isEmpty() && QDir::isRelativePath(path) && QDir::cleanPath(path) == path &&
           !path.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

bool isDecimalInteger(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]+$"));
    bool ok = false;
    text.toLongLong(&ok);
    return ok && digits.match(text).hasMatch();
}

bool writeAll(int fd, const QByteArray &bytes)
{
    // write() may take only part of the bytes: of 10, a first call may take 6, and the next is
    // then given the last 4.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Puts the folder's entries (a file made, renamed or removed in it) on the
// disk; with `everything`, the data of every file of its file system too.
bool syncFolder(const QString &folder, bool everything)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // fsync() on a folder covers only its own entries, while syncfs() flushes the file system that
    // holds it, and so the data of new files in its subfolders there too.
    const bool synced = everything ? ::syncfs(fd) == 0 : ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool exists(const QString &path)
{
    // QFileInfo::exists() follows links and says no when the target is gone; the second test
    // counts such a link as present, so it is still renamed or removed.
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

} // namespace

QString InstallJournal::fileName()
{
    return kJournal;
}

QString InstallJournal::notRestoredText()
{
    return QCoreApplication::translate("InstallJournal", "Software update failed and the old version of QuorV12 "
                                                         "could not be restored, please install QuorV12 again");
}

bool InstallJournal::holds(const QString &path, const QString &folder)
{
    const QString outer = QFileInfo(path).canonicalFilePath();
    const QString inner = QFileInfo(folder).canonicalFilePath();
    if (outer.isEmpty() || inner.isEmpty())
        return false;
    // The added slash keeps a mere common prefix from counting: "/opt/app" does not hold
    // "/opt/app2". A root folder already ends with one.
    return inner == outer || inner.startsWith(outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/'));
}

InstallJournal::InstallJournal(const QString &folder, const Renamer &renamer, const Checkpoint &checkpoint)
    : m_folder(folder), m_path(folder + QLatin1Char('/') + kJournal), m_rename(renamer), m_checkpoint(checkpoint)
{
    // std::filesystem::rename() replaces an existing target, which rollBack() needs when the new
    // file is already in place; QFile::rename() would refuse.
    if (!m_rename) {
        m_rename = [](const QString &from, const QString &to) {
            std::error_code error;
            std::filesystem::rename(QFileInfo(from).filesystemAbsoluteFilePath(),
                                    QFileInfo(to).filesystemAbsoluteFilePath(), error);
            return !error;
        };
    }
}

InstallJournal::~InstallJournal()
{
    if (m_fd >= 0)
        ::close(m_fd); // and with it the lock
}

QString InstallJournal::absolute(const QString &relative) const
{
    return m_folder + QLatin1Char('/') + relative;
}

QString InstallJournal::staged(int file) const
{
    // Path "bin/tool" with token 1a2b3c4d gives bin/tool.update-1a2b3c4d, beside the target. The
    // token must be set first, by begin() or load(), or a roll-back would look for other names
    // than the installation used.
    return absolute(m_plan.files.at(file).path) + kStagedInfix + m_token;
}

QString InstallJournal::aside(int file) const
{
    return staged(file) + kAsideSuffix;
}

void InstallJournal::reach(Step step)
{
    // A missing entry starts at 0, so the first pass reports 1. Steps are reported after their
    // work is done, so stopping at a checkpoint leaves that work behind.
    const int count = ++m_reached[int(step)];
    if (m_checkpoint)
        m_checkpoint(step, count);
}

InstallJournal::Outcome InstallJournal::install(const QString &folder, const Plan &plan, const Renamer &renamer,
                                                const Checkpoint &checkpoint)
{
    InstallJournal journal(folder, renamer, checkpoint);
    if (!journal.begin(plan))
        return Outcome::NotInstalled;
    if (!journal.stage() || !journal.place())
        return journal.rollBack() ? Outcome::NotInstalled : Outcome::Broken;
    // Once committed, the new version stands whatever finish() returns; if some of the clearing up
    // failed, the journal remains and recover() tries it again.
    journal.finish();
    return Outcome::Installed;
}

bool InstallJournal::begin(const Plan &plan)
{
    m_plan = plan;
    m_token = QUuid::createUuid().toString(QUuid::Id128).left(8);
    QByteArray text = kHeader + '\n';
    text += "token " + m_token.toLatin1() + '\n';
    text += "time " + encoded(plan.releaseTime) + '\n';
    text += "remove " + encoded(plan.removeSource ? plan.source : QString()) + '\n';
    for (const QString &folder : plan.folders)
        text += "folder " + encoded(folder) + '\n';
    for (const File &file : plan.files)
        text += (file.replaces ? "file 1 " : "file 0 ") + encoded(file.path) + '\n';
    text += "planned\n";

    // O_EXCL makes this fail when a journal is already there, so an interrupted run has to be
    // recovered first and its record is not overwritten.
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        qCWarning(lcInstall) << "cannot write the journal" << m_path << ::strerror(errno);
        return false;
    }
    ::flock(m_fd, LOCK_EX);
    // fsync() puts the text on the disk, the folder sync its name. Without the second, a power
    // loss could take the journal away after files had been changed.
    if (!writeAll(m_fd, text) || ::fsync(m_fd) != 0 || !syncFolder(m_folder, false)) {
        qCWarning(lcInstall) << "cannot write the journal" << m_path << ::strerror(errno);
        removeJournal();
        return false;
    }
    return true;
}

bool InstallJournal::mark(const QByteArray &line)
{
    // The line end is written with the word, and load() ignores a last line that has none, so a
    // mark cut short counts as not made.
    if (writeAll(m_fd, line + '\n') && ::fsync(m_fd) == 0)
        return true;
    qCWarning(lcInstall) << "cannot write" << line << "to the journal:" << ::strerror(errno);
    return false;
}

bool InstallJournal::stage()
{
    for (const QString &folder : std::as_const(m_plan.folders)) {
        if (!QDir().mkpath(absolute(folder))) {
            qCDebug(lcInstall) << "mkpath error:" << absolute(folder);
            return false;
        }
    }
    for (int i = 0; i < m_plan.files.size(); ++i) {
        const QString from = m_plan.source + QLatin1Char('/') + m_plan.files.at(i).path;
        qCDebug(lcInstall) << "srcItemPath:" << from;
        qCDebug(lcInstall) << "dstItemPath:" << absolute(m_plan.files.at(i).path);
        // Straight to the temporary name, which a roll-back knows, with the
        // file's permissions.
        std::error_code error;
        if (!std::filesystem::copy_file(QFileInfo(from).filesystemAbsoluteFilePath(),
                                        QFileInfo(staged(i)).filesystemAbsoluteFilePath(), error)) {
            qCDebug(lcInstall) << "cannot copy" << from << QString::fromStdString(error.message());
            return false;
        }
        reach(Step::Staged);
    }
    return true;
}

bool InstallJournal::place()
{
    // This mark must be on the disk before the first rename. rollBack() deletes a new file at its
    // target only in the Placing phase, so without the mark a recovery would leave such a file
    // behind.
    if (!mark("placing"))
        return false;
    m_phase = Phase::Placing;
    reach(Step::Placing);
    for (int i = 0; i < m_plan.files.size(); ++i) {
        const QString target = absolute(m_plan.files.at(i).path);
        if (m_plan.files.at(i).replaces) {
            qCDebug(lcInstall) << "remove:" << target;
            // Until the second rename the target does not exist; after a cut-off in between,
            // rollBack() finds the old file under its aside name.
            if (!m_rename(target, aside(i))) {
                qCDebug(lcInstall) << "cannot set aside" << target;
                return false;
            }
            reach(Step::SetAside);
        }
        if (!m_rename(staged(i), target)) {
            qCDebug(lcInstall) << "cannot put in place" << target;
            return false;
        }
        reach(Step::Placed);
    }
    // The new files and the renames on the disk before the old files may go.
    if (!syncFolder(m_folder, true) || !mark("committed"))
        return false;
    m_phase = Phase::Committed;
    reach(Step::Committed);
    return true;
}

bool InstallJournal::rollBack()
{
    bool whole = true;
    for (int i = int(m_plan.files.size()) - 1; i >= 0; --i) {
        const QString target = absolute(m_plan.files.at(i).path);
        // An old file still aside is renamed back over whatever is at the target. For a file that
        // replaces nothing, a missing staged copy means it was already renamed into place, so the
        // target is removed; if the staged copy is still there, a file at the target did not come
        // from this run and stays.
        if (exists(aside(i))) {
            if (!m_rename(aside(i), target)) {
                qCWarning(lcInstall) << "could not put back" << target;
                whole = false;
                continue;
            }
            reach(Step::PutBack);
        } else if (m_phase == Phase::Placing && !m_plan.files.at(i).replaces && !exists(staged(i)) &&
                   exists(target) && !QFile::remove(target)) {
            // A new file where there was none.
            qCWarning(lcInstall) << "could not remove" << target;
            whole = false;
        }
        if (exists(staged(i)) && !QFile::remove(staged(i))) {
            qCWarning(lcInstall) << "could not remove" << staged(i);
            whole = false;
        }
    }
    // Backwards, so that "a/b" goes before "a". rmdir() removes only an empty folder and its
    // result is ignored, so a folder with other files in it stays and the roll-back still
    // succeeds.
    for (auto folder = m_plan.folders.crbegin(); folder != m_plan.folders.crend(); ++folder)
        QDir().rmdir(absolute(*folder));
    if (whole)
        removeJournal();
    return whole;
}

bool InstallJournal::finish()
{
    bool whole = true;
    for (int i = 0; i < m_plan.files.size(); ++i) {
        for (const QString &left : {aside(i), staged(i)}) {
            if (!exists(left))
                continue;
            if (!QFile::remove(left)) {
                qCWarning(lcInstall) << "could not remove" << left;
                whole = false;
            } else if (left == aside(i)) {
                reach(Step::OldRemoved);
            }
        }
    }
    if (isDecimalInteger(m_plan.releaseTime)) {
        QString error;
        const bool recorded = changeSettingsFile(
            absolute(QStringLiteral("config.ini")),
            [this](QSettings &config) { config.setValue(QStringLiteral("VersionDate/time"), m_plan.releaseTime); },
            &error);
        if (!recorded)
            qCWarning(lcInstall) << "release time not recorded:" << error;
        whole = recorded && whole;
        reach(Step::Recorded);
    } else if (!m_plan.releaseTime.isEmpty()) {
        qCDebug(lcInstall) << "release time is no decimal integer, not recorded:" << m_plan.releaseTime;
    }
    // holds() keeps the removal from taking the program folder along when the source is that
    // folder or lies above it. A source removed by an earlier run fails isDir() and is skipped.
    if (m_plan.removeSource && !m_plan.source.isEmpty() && QFileInfo(m_plan.source).isDir() &&
        !holds(m_plan.source, m_folder)) {
        whole = QDir(m_plan.source).removeRecursively() && whole;
        reach(Step::SourceRemoved);
    }
    if (whole)
        removeJournal();
    return whole;
}

// The name is removed while the lock is still held. A recover() waiting for the lock therefore
// gets it only after the name is gone, and can tell that the journal it opened is finished.
void InstallJournal::removeJournal()
{
    ::unlink(QFile::encodeName(m_path).constData());
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool InstallJournal::load(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast(); // what follows the last line end: a line cut short, if anything
    // Empty or cut inside its first line: the journal was cut short while it
    // was written, like one cut before "planned" below.
    const bool cutInHeader = lines.isEmpty() && kHeader.startsWith(text);
    // For "update jour" the only piece was dropped above and the prefix test accepts it; the plan
    // then stays empty, and rollBack() just removes the journal.
    if (lines.value(0) != kHeader && !cutInHeader)
        return false;
    bool planned = false;
    m_plan = {};
    // Plan lines count only before "planned", which needs a token, and the marks only in the order
    // planned, placing, committed. Anything else refuses the whole journal, because acting on a
    // misread plan could move or delete the wrong files.
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QByteArray &line = lines.at(n);
        const qsizetype space = line.indexOf(' ');
        const QByteArray key = line.left(space < 0 ? line.size() : space);
        const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1);
        if (key == "token" && !planned && QRegularExpression(QStringLiteral("^[0-9a-f]{8}$")).match(QString::fromLatin1(value)).hasMatch()) {
            m_token = QString::fromLatin1(value);
        } else if (key == "time" && !planned) {
            m_plan.releaseTime = decoded(value);
        } else if (key == "remove" && !planned) {
            m_plan.source = decoded(value);
            m_plan.removeSource = !m_plan.source.isEmpty();
        } else if (key == "folder" && !planned && isBelow(decoded(value))) {
            m_plan.folders.append(decoded(value));
        } else if (key == "file" && !planned && (value.startsWith("0 ") || value.startsWith("1 ")) &&
                   isBelow(decoded(value.mid(2)))) {
            // In "file 1 bin%2Ftool" the value is "1 bin%2Ftool": its first character sets
            // replaces and the path starts at offset 2.
            m_plan.files.append({decoded(value.mid(2)), value.startsWith('1')});
        } else if (key == "planned" && !planned && !m_token.isEmpty()) {
            planned = true;
        } else if (key == "placing" && planned && m_phase == Phase::Staging) {
            m_phase = Phase::Placing;
        } else if (key == "committed" && m_phase == Phase::Placing) {
            m_phase = Phase::Committed;
        } else {
            return false;
        }
    }
    if (!planned) {
        // Cut short while it was written: nothing of the plan was done yet.
        m_plan = {};
        m_phase = Phase::Staging;
    }
    return true;
}

InstallJournal::Recovery InstallJournal::recover(const QString &folder, const Checkpoint &checkpoint)
{
    InstallJournal journal(folder, {}, checkpoint);
    const QByteArray path = QFile::encodeName(journal.m_path);
    struct stat named = {};
    if (::stat(path.constData(), &named) != 0)
        return Recovery::None;
    journal.m_fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (journal.m_fd < 0)
        return errno == ENOENT ? Recovery::None : Recovery::Failed;
    // An installer still at work holds the lock: its journal is not ours to
    // undo, and is gone once it is done.
    while (::flock(journal.m_fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    // During the wait the installer may have finished and unlinked the file, leaving this
    // descriptor on one without a name. Inode and device must match what the path names now, or
    // completed work would be taken for interrupted work.
    struct stat opened = {};
    if (::stat(path.constData(), &named) != 0 || ::fstat(journal.m_fd, &opened) != 0 ||
        named.st_ino != opened.st_ino || named.st_dev != opened.st_dev)
        return Recovery::None;

    QFile file;
    QByteArray text;
    // DontCloseHandle leaves m_fd open when the QFile is destroyed; closing it would give up the
    // lock.
    if (file.open(journal.m_fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        text = file.readAll();
    if (!journal.load(text)) {
        qCWarning(lcInstall) << "the journal of an interrupted installation cannot be read:" << journal.m_path;
        return Recovery::Failed;
    }
    ::lseek(journal.m_fd, 0, SEEK_END);
    // After the commit some old files may already be deleted, so the only way is forward. Before
    // it, each old file still exists, in place or aside, and can be put back.
    if (journal.m_phase == Phase::Committed) {
        qCWarning(lcInstall) << "finishing an interrupted installation in" << folder;
        return journal.finish() ? Recovery::Finished : Recovery::Failed;
    }
    qCWarning(lcInstall) << "rolling back an interrupted installation in" << folder;
    return journal.rollBack() ? Recovery::RolledBack : Recovery::Failed;
}
