#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A node of the accessibility tree as a screen reader reads it: its depth
// below the application, the program's id of its interface (0 for the
// application), its role as AT-SPI names it ("push button", "list item"),
// its name, the names of its states ("focusable", "checked"), of its
// actions ("Press", "Toggle") and, for a field, the names of the labels
// naming it.
struct ReaderNode {
    int depth = 0;
    QAccessible::Id id = 0;
    QString role;
    QString name;
    QStringList states;
    QStringList actions;
    QStringList labels;
    bool has(const QString &state) const { return states.contains(state); }
};

// The program's accessibility tree read from outside, over the AT-SPI bus,
// as a reader reads it: from the node the bus lists for this program down
// through every child that is showing (and a drop-down's choices), in
// reading order (tools/testing/atspitree.py run by the system's Python;
// the program answers the reader's questions while it waits).
struct ReaderTree {
    QList<ReaderNode> nodes;

    // Whether this program's tree is read from outside: it runs on X with
    // Qt's bridge to AT-SPI on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON) and an
    // accessibility bus answers (the layout walks get one,
    // tools/testing/xvfb-run.sh -a). Learnt at the first read.
    static bool outside();
    // Why not, when not.
    static QString notOutside();

    // The tree once `ready` holds of it (the bus lists a program soon after
    // it starts), the last one read when it never does within `ms`; with a
    // window's id, only that window of the application's is read below.
    // Null when there is no accessibility bus to read.
    static std::optional<ReaderTree> read(QAccessible::Id window = 0,
                                          const std::function<bool(const ReaderTree &)> &ready = {}, int ms = 10000);

    // The index of the node of that id, -1 when none was read.
    qsizetype indexOf(QAccessible::Id id) const;
    // The node at `index` and all below it.
    QList<ReaderNode> below(qsizetype index) const;
    // The first node of that role and name and all below it.
    QList<ReaderNode> below(const QString &role, const QString &name) const;
    // A window or popup the application lists as its own of that name, and
    // all below it.
    QList<ReaderNode> window(const QString &name) const;
    // The tree as lines, "role|name" indented by depth, for a fault's text.
    QString text() const;

    static bool names(const QList<ReaderNode> &part, const QString &name);
    static QString text(const QList<ReaderNode> &part);
};
