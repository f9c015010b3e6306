#pragma once

// Records a signal's arguments on the test's thread, reached queued as the
// receivers of the programs are, so emissions from the transport threads
// never touch the record while the test reads it.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTest>
#include <QVariant>

class QueuedSpy : public QList<QList<QVariant>>
{
public:
    template <typename Sender, typename Signal>
    QueuedSpy(Sender *sender, Signal signal)
    {
        QObject::connect(sender, signal, &context,
                         [this](auto... args) { append(QList<QVariant>{QVariant::fromValue(args)...}); },
                         Qt::QueuedConnection);
    }

    // Processes events until a new record arrives or the time is up.
    bool wait(int timeoutMs)
    {
        const qsizetype before = size();
        QElapsedTimer timer;
        timer.start();
        while (size() == before && timer.elapsed() < timeoutMs)
            QTest::qWait(5);
        return size() > before;
    }

private:
    QObject context;
};
