#include "readertree.h"

#include "WaitUntil.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

constexpr int kNoBus = 77;
constexpr int kNotListed = 3;

// Unknown until the first read; empty once the tree is read from outside.
std::optional<QString> &whyNotOutside()
{
    static std::optional<QString> why;
    return why;
}

QStringList strings(const QJsonValue &value)
{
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
        else
            read(); // learns it
    }
    return whyNotOutside()->isEmpty();
}

QString ReaderTree::notOutside()
{
    return outside() ? QString() : *whyNotOutside();
}

std::optional<ReaderTree> ReaderTree::read(QAccessible::Id window, const std::function<bool(const ReaderTree &)> &ready,
                                           int ms)
{
    ReaderTree tree;
    QDeadlineTimer deadline(ms);
    QString unread = QStringLiteral("the bus lists no application of this program");
    do {
        QProcess reader;
        QStringList arguments{QStringLiteral(ORV_READER_TREE_SCRIPT), QString::number(QCoreApplication::applicationPid())};
        if (window)
            arguments << QString::number(window);
        reader.start(QStringLiteral(ORV_SYSTEM_PYTHON), arguments);
        // The program answers the reader's questions while it reads.
        if (!waitUntil([&] { return reader.state() == QProcess::NotRunning; }, 60000)) {
            reader.kill();
            reader.waitForFinished();
            unread = QStringLiteral("the reader hung");
            break;
        }
        if (reader.error() == QProcess::FailedToStart) {
            whyNotOutside() = QStringLiteral("no system Python to read it: ") + reader.errorString();
            return std::nullopt;
        }
        if (reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == kNoBus) {
            whyNotOutside() = QString::fromLocal8Bit(reader.readAllStandardError()).trimmed();
            return std::nullopt;
        }
        if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
            if (reader.exitCode() != kNotListed)
                unread = QStringLiteral("the reader failed: ") + QString::fromLocal8Bit(reader.readAllStandardError());
            continue;
        }
        whyNotOutside() = QString();
        tree.nodes.clear();
        for (const QJsonValue &value : QJsonDocument::fromJson(reader.readAllStandardOutput()).array()) {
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
    if (tree.nodes.isEmpty())
        tree.nodes << ReaderNode{0, 0, QStringLiteral("unread"), unread, {}, {}, {}};
    return tree;
}

qsizetype ReaderTree::indexOf(QAccessible::Id id) const
{
    for (qsizetype i = 0; i < nodes.size(); ++i)
        if (nodes.at(i).id == id)
            return i;
    return -1;
}

QList<ReaderNode> ReaderTree::below(qsizetype index) const
{
    if (index < 0 || index >= nodes.size())
        return {};
    QList<ReaderNode> part{nodes.at(index)};
    for (qsizetype j = index + 1; j < nodes.size() && nodes.at(j).depth > nodes.at(index).depth; ++j)
        part << nodes.at(j);
    return part;
}

QList<ReaderNode> ReaderTree::below(const QString &role, const QString &name) const
{
    for (qsizetype i = 0; i < nodes.size(); ++i)
        if (nodes.at(i).role == role && nodes.at(i).name == name)
            return below(i);
    return {};
}

QList<ReaderNode> ReaderTree::window(const QString &name) const
{
    for (qsizetype i = 0; i < nodes.size(); ++i)
        if (nodes.at(i).depth == 1 && nodes.at(i).name == name)
            return below(i);
    return {};
}

bool ReaderTree::names(const QList<ReaderNode> &part, const QString &name)
{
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
