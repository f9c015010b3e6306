#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Answers modal dialogs from inside their own event loops, so a test can call
// a dialog's static exec and check what it returns. Steps run in order: each
// waits for a visible window with the given object name and then acts on it,
// after the queued calls that the step before set off have been delivered.
// A step whose window does not appear within the time limit is recorded as a
// failure, the remaining steps are dropped and every visible modal window is
// closed, so a test never hangs on a dialog; so is a modal window left open
// longer than the time limit after the last step.
//
//     DialogDriver driver;
//     driver.press("MyMessageBox", "确定");
//     EXPECT_EQ(MyMessageBox::exec(...), 1);
//     EXPECT_TRUE(driver.finished()) << driver.report();
class DialogDriver : public QObject
{
public:
    using Action = std::function<void(QWidget *dialog)>;

    explicit DialogDriver(int timeoutMs = 5000);

    // Runs `action` on the window named `objectName` once it is visible.
    DialogDriver &then(const QString &objectName, Action action);
    // Presses the button `button` (its text or object name) of that window,
    // waiting up to the time limit for the window to have it.
    DialogDriver &press(const QString &objectName, const QString &button);

    bool finished() const { return m_steps.isEmpty() && m_failures.isEmpty(); }
    const QStringList &failures() const { return m_failures; }
    std::string report() const { return m_failures.join(QLatin1Char('\n')).toStdString(); }

    // The visible top-level window with that object name, or null.
    static QWidget *findVisible(const QString &objectName);
    // Delivers the queued slot calls and other posted events, also those that
    // they post in turn (a few rounds), so a test sees their effects.
    static void deliverPosted();
    // The texts of the labels of `box`, each followed by "|".
    static QString labelTexts(const QWidget *box);
    // Clicks, with the mouse, the button of `dialog` whose text or object name
    // is `button` once it is shown, enabled and laid out (a few seconds at
    // most), again while it has not taken the click; false when the dialog
    // has no such button or it never took one.
    static bool pressButton(QWidget *dialog, const QString &button);
    // Runs `call`, which shows the message box `objectName`, answers it with
    // `button` and returns the texts of its labels, each followed by "|";
    // empty when no such box showed within the time limit.
    static QString messageOf(const std::function<void()> &call,
                             const QString &objectName = QStringLiteral("MyMessageBox"),
                             const QString &button = QStringLiteral("确定"), int timeoutMs = 8000);
    // The same for a box that `call` sets off later and does not wait for
    // (a notice shown on its own): waits for it up to the time limit.
    static QString laterMessageOf(const std::function<void()> &call,
                                  const QString &objectName = QStringLiteral("MyMessageBox"),
                                  const QString &button = QStringLiteral("确定"), int timeoutMs = 8000);
    // Runs `call` and returns the texts of the QMessageBoxes it showed
    // modally, whatever their names, each closed as soon as it shows: for a
    // test that wants none.
    static QStringList messageBoxesOf(const std::function<void()> &call);

private:
    struct Step
    {
        QString objectName;
        Action action;
    };

    void poll();
    void giveUp(const QString &reason);
    static bool hasVisibleModalWindow();

    QList<Step> m_steps;
    QStringList m_failures;
    QTimer m_timer;
    int m_timeoutMs;
    qint64 m_stepStarted = 0;
    bool m_acting = false;
};
