/*
 * Asks a child process for the accessibility tree, one request line and one answer line at a time,
 * and keeps the answer as a flat list of nodes with depths. The first call of outside() settles
 * whether that works and shares the reason through whyNotOutside(), which read() also sets. The
 * searches rely on the list's order: a node's descendants follow it directly, each deeper than it.
 */
#include "readertree.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QTimer>

namespace {

// Statuses that open the reader's answer line; any other number is taken to be followed by a tree.
constexpr int kNoBus = 77;
constexpr int kNotListed = 3;

// Unknown until the first read; empty once the tree is read from outside.
std::optional<QString> &whyNotOutside()
{
    // Has three states: no value while undecided, an empty string for success, and otherwise the
    // reason for failure. It is returned by reference because outside() and read() both assign it.
    static std::optional<QString> why;
    return why;
}

// Runs the program's events until the reader has answered a line or ended;
// false when it did neither within `ms`.
bool answeringUntilRead(QProcess *reader, int ms)
{
    // canReadLine() needs the line's end, so an answer arriving in several chunks keeps the loop
    // running until it is complete.
    const auto answered = [reader] { return reader->canReadLine() || reader->state() == QProcess::NotRunning; };
    QEventLoop loop;
    QObject::connect(reader, &QProcess::readyReadStandardOutput, &loop, [&] {
        if (answered())
            loop.quit();
    });
    QObject::connect(reader, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    // An answer already buffered sends no further signal, and quitting a loop before exec() has no
    // effect; without this test the wait would last the whole `ms`.
    if (!answered())
        loop.exec();
    return answered();
}

QStringList strings(const QJsonValue &value)
{
    // A missing key or a value that is no array gives an empty list.
    QStringList list;
    for (const QJsonValue &item : value.toArray())
        list << item.toString();
    return list;
}

} // namespace

bool ReaderTree::outside()
{
    if (!whyNotOutside()) {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            whyNotOutside() = QStringLiteral("not on X");
        else if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
            whyNotOutside() = QStringLiteral("Qt's bridge to AT-SPI is off");
        else if (const auto first = read(0, {}, 30000); !whyNotOutside()) // learns it
            whyNotOutside() = first->nodes.value(0).name; // the bus never listed this program
        if (!whyNotOutside()->isEmpty() && qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
            qWarning("The reader's tree is read through Qt's interfaces: %s", qPrintable(*whyNotOutside()));
    }
    return whyNotOutside()->isEmpty();
}

QString ReaderTree::notOutside()
{
    // outside() must run first: it fills the optional that is dereferenced after it.
    return outside() ? QString() : *whyNotOutside();
}

std::optional<ReaderTree> ReaderTree::read(QAccessible::Id window, const std::function<bool(const ReaderTree &)> &ready,
                                           int ms)
{
    // One reader for the program's life, asked a read a line.
    static QPointer<QProcess> reader;
    // The QPointer turns null when the process object is deleted, so each `delete reader` below
    // makes the next call start a new one.
    if (!reader) {
        reader = new QProcess(qApp);
        reader->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Ends with the program: its input closed, it ends.
        QObject::connect(qApp, &QObject::destroyed, reader, [] {
            // qApp emits destroyed before it deletes its children, so the reader still exists
            // here. As the connection's context object, a reader deleted earlier takes the
            // connection with it.
            reader->closeWriteChannel();
            reader->waitForFinished(5000);
        });
        reader->start(QStringLiteral(ORV_SYSTEM_PYTHON), {QStringLiteral(ORV_READER_TREE_SCRIPT)});
    }
    ReaderTree tree;
    // Tested only at the loop's end, so at least one request is made even with `ms` at 0, and a
    // slow answer can outlast it.
    QDeadlineTimer deadline(ms);
    QString unread = QStringLiteral("the bus lists no application of this program");
    do {
        if (!reader->waitForStarted()) {
            whyNotOutside() = QStringLiteral("no system Python to read it: ") + reader->errorString();
            delete reader;
            return std::nullopt;
        }
        reader->write(QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationPid()).arg(window).toLatin1());
        // The program answers the reader's questions while it reads, each as
        // it comes (a read asks a few hundred, a level at once).
        if (!answeringUntilRead(reader, 60000)) {
            unread = QStringLiteral("the reader hung");
            reader->kill();
            reader->waitForFinished();
            delete reader; // the next read starts another
            break;
        }
        if (!reader->canReadLine()) {
            unread = QStringLiteral("the reader ended");
            delete reader;
            break;
        }
        const QByteArray line = reader->readLine().trimmed();
        const qsizetype space = line.indexOf(' ');
        // "3" alone gives status 3 and an empty rest; "0 [...]" gives status 0 and the array's
        // text.
        const int status = line.left(space < 0 ? line.size() : space).toInt();
        const QByteArray rest = space < 0 ? QByteArray() : line.mid(space + 1);
        // Unlike kNotListed this is final: no retry, and the rest of the line becomes the reason.
        if (status == kNoBus) {
            whyNotOutside() = QString::fromUtf8(rest);
            delete reader;
            return std::nullopt;
        }
        if (status == kNotListed) { // asked again once the program's events ran a while
            QEventLoop pause;
            QTimer::singleShot(50, &pause, &QEventLoop::quit);
            pause.exec();
            // In a do loop this jumps to the deadline test, so an unlisted program is not asked
            // about forever.
            continue;
        }
        // Any tree received marks outside reading as working, even one that `ready` then rejects.
        whyNotOutside() = QString();
        // Drops the tree of an earlier round, which would otherwise be listed twice.
        tree.nodes.clear();
        for (const QJsonValue &value : QJsonDocument::fromJson(rest).array()) {
            const QJsonObject node = value.toObject();
            tree.nodes << ReaderNode{node.value(QLatin1String("depth")).toInt(),
                                     QAccessible::Id(node.value(QLatin1String("id")).toInteger()),
                                     node.value(QLatin1String("role")).toString(),
                                     node.value(QLatin1String("name")).toString(),
                                     strings(node.value(QLatin1String("states"))),
                                     strings(node.value(QLatin1String("actions"))),
                                     strings(node.value(QLatin1String("labels")))};
        }
        if (!ready || ready(tree))
            return tree;
    } while (!deadline.hasExpired());
    // Stands in only when no nodes were ever read. If `ready` never held, the last tree read is
    // returned instead, so a caller cannot take a returned tree as proof of the condition.
    if (tree.nodes.isEmpty())
        tree.nodes << ReaderNode{0, 0, QStringLiteral("unread"), unread, {}, {}, {}};
    return tree;
}

qsizetype ReaderTree::indexOf(QAccessible::Id id) const
{
    for (qsizetype i = 0; i < nodes.size(); ++i)
        if (nodes.at(i).id == id)
            return i;
    // below() accepts -1 and returns an empty list for it, so the two can be chained without a
    // check.
    return -1;
}

QList<ReaderNode> ReaderTree::below(qsizetype index) const
{
    if (index < 0 || index >= nodes.size())
        return {};
    QList<ReaderNode> part{nodes.at(index)};
    // Stops at the first node no deeper than the start. With depths 1, 2, 3, 2, 1, index 0 takes
    // four nodes and index 1 takes two.
    for (qsizetype j = index + 1; j < nodes.size() && nodes.at(j).depth > nodes.at(index).depth; ++j)
        part << nodes.at(j);
    return part;
}

QList<ReaderNode> ReaderTree::below(const QString &role, const QString &name) const
{
    // The first match in list order wins; later nodes with the same role and name are not looked
    // at.
    for (qsizetype i = 0; i < nodes.size(); ++i)
        if (nodes.at(i).role == role && nodes.at(i).name == name)
            return below(i);
    return {};
}

QList<ReaderNode> ReaderTree::window(const QString &name) const
{
    // Only depth 1 counts, so a deeper node of the same name is passed over.
    for (qsizetype i = 0; i < nodes.size(); ++i)
        if (nodes.at(i).depth == 1 && nodes.at(i).name == name)
            return below(i);
    return {};
}

bool ReaderTree::names(const QList<ReaderNode> &part, const QString &name)
{
    // The comparison is exact, and the node that heads the part counts too.
    return std::any_of(part.begin(), part.end(), [&](const ReaderNode &node) { return node.name == name; });
}

QString ReaderTree::text(const QList<ReaderNode> &part)
{
    QStringList lines;
    for (const ReaderNode &node : part)
        lines << QString(node.depth, QLatin1Char(' ')) + node.role + QLatin1Char('|') + node.name;
    return lines.join(QLatin1Char('\n'));
}

QString ReaderTree::text() const
{
    return text(nodes);
}
