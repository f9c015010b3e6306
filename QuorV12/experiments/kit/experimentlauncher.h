#pragma once

#include <QMutex>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <span>

class QPlainTextEdit;
struct experimentFactory;

// The launcher of a school stage's experiments that is also their
// introduction page (junior-high, senior): a top-level window of its own,
// which an experiment's information button shows in the experiment's place.
// It holds one experiment window at a time and deletes itself when it
// closes; instance() then makes a fresh one.
//
// Showing the window (made first when there is none) hides the launcher and
// shows the window maximized with default smoothing off. When the window
// closes (expClose(), where adoptExperimentWindow connects it), smoothing goes
// on again, the window is deleted (so it calls the loggers no more and its
// destructor's steps run) and the launcher closes. Closed while its
// experiment is hidden behind it, the launcher closes the experiment first.
class experimentLauncher : public QWidget
{
    Q_OBJECT

public:
    QWidget *experimentWindow() const { return m_window; }

signals:
    void closeSignals();
    void screenCaptureFinish();

public slots:
    void expClose();

protected:
    experimentLauncher();

    // A new window of the id from the stage's table, adopted by the launcher
    // (adoptExperimentWindow with expClose()); null for an id outside it.
    QWidget *createFrom(std::span<const experimentFactory> table, int id);
    // The experiment window, made with `create` when there is none; false
    // when there is none to show.
    bool showWindow(const std::function<QWidget *()> &create);
    void closeEvent(QCloseEvent *event) override;
    // Places one of the page's read-only texts (purpose, conclusion) at the
    // top of `room`, as tall as its text at its font, and never taller than
    // the room: where the text needs more, the field holds as many whole lines
    // as fit and scrolls, so no line is cut through at its bottom.
    static void placeIntroductionText(QPlainTextEdit *field, const QRect &room);

    // The stage's one launcher, made at the first call (under a lock, with no
    // parent); null again once it has closed. The launcher class makes
    // experimentLauncher its friend, so its constructor can stay private.
    template <class Launcher>
    static Launcher *instance()
    {
        static QPointer<Launcher> launcher;
        if (!launcher) {
            static QMutex creation;
            QMutexLocker lock(&creation);
            if (!launcher)
                launcher = new Launcher;
        }
        return launcher;
    }

private:
    QPointer<QWidget> m_window;
};
