/*
 * Runs senior launcher and window tests against the fixture's own clock and recorded requests, and
 * turns plots, buttons and texts into plain values that a test can compare. The launcher's program
 * folder is a static setting, so it is set before and emptied after each test. A timed chain is
 * played twice, on one window that lives to its end and on one deleted midway.
 */
#include "seniorfixture.h"

#include "experiments/senior/seniorsecondaryexp.h"
#include "experiments/senior/seniorsecondaryexpmanagement.h"
#include "experiments/senior/seniorschoolwindow.h"

#include "charts/customplotex.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>

void SeniorFixture::SetUp()
{
    ExperimentFixture::SetUp();
    // Follows the base set-up because the path is read from the fixture's `folders`.
    seniorSecondaryExpManagement::setProgramFolder(folders->programFolder());
}

void SeniorFixture::TearDown()
{
    ExperimentFixture::TearDown();
    seniorSecondaryExpManagement::setProgramFolder(QString());
}

bool SeniorFixture::isExperimentWindow(QWidget *widget) const
{
    return qobject_cast<seniorSecondaryExpManagement *>(widget) || qobject_cast<seniorSecondaryExp *>(widget) ||
           qobject_cast<seniorSchoolWindow *>(widget);
}

void SeniorFixture::expectChain(const timedChain &c, const QStringList &atDeletion)
{
    SCOPED_TRACE(c.name);
    std::unique_ptr<QWidget> window(c.open());
    // The unique_ptr owns the window; deleting itself on close as well would free it twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    takeRequests();
    qint64 begin = clock->now();
    click(c.button(window.get()));
    advance(100);
    for (QAbstractButton *button : c.off(window.get()))
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    // A second press: the button is off, and its slot called anyway adds nothing.
    click(c.button(window.get()));
    QMetaObject::invokeMethod(c.button(window.get()), "clicked");
    DialogDriver::deliverPosted();
    // A step due later than about 5.1 s after the press would not be seen here.
    advance(5000);
    EXPECT_EQ(requestsSince(begin), c.sent);

    // Once more, with the window deleted after the first step.
    window.reset(c.open());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // reset() makes the new window before it deletes the first, so anything the first sends at its
    // end falls before `begin`.
    advance(1000);
    takeRequests();
    begin = clock->now();
    click(c.button(window.get()));
    advance(100);
    window.reset();
    advance(5000);
    // With `sent` {"0 a", "500 b"} only "0 a" is expected, followed by `atDeletion`; an empty
    // `sent` leaves `atDeletion` alone.
    EXPECT_EQ(requestsSince(begin), c.sent.mid(0, 1) + atDeletion);
}

QList<QPointF> pointsOf(const QCPGraph *graph)
{
    QList<QPointF> points;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        points.append(QPointF(it->key, it->value));
    return points;
}

std::vector<bool> enabledOf(std::initializer_list<QAbstractButton *> buttons)
{
    std::vector<bool> on;
    for (QAbstractButton *button : buttons)
        on.push_back(button->isEnabled());
    return on;
}

QStringList infiniteTexts(const QWidget *window)
{
    // Matches anywhere in the text, so a unit or sign does not hide it: "-inf kPa" is found.
    static const QRegularExpression notFinite(QStringLiteral("inf|nan|\u221e"),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    const auto check = [&found](const QString &where, const QString &text) {
        if (text.contains(notFinite))
            found << where + QStringLiteral(": ") + text;
    };
    for (const QLabel *label : window->findChildren<QLabel *>())
        check(label->objectName(), label->text());
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
        check(edit->objectName(), edit->text());
    // Cells that never got an item are null and are skipped.
    for (const QTableWidget *table : window->findChildren<QTableWidget *>())
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (const QTableWidgetItem *item = table->item(row, column))
                    check(QStringLiteral("%1 (%2, %3)").arg(table->objectName()).arg(row).arg(column), item->text());
    return found;
}
