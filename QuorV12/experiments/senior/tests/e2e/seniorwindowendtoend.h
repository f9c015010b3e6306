#pragma once

// A senior window as a pupil opens and drives it, on the end-to-end fixture
// of the kit (header only, as that fixture is).

#include "experiments/kit/testing/experimentendtoend.h"
#include "experiments/senior/seniorsecondaryexpmanagement.h"

#include <QAbstractButton>
#include <QImage>
#include <QToolButton>
#include <QLocale>
#include <QTableWidget>

class SeniorWindowEndToEnd : public ExperimentEndToEnd
{
protected:
    // The window of the id, opened through the launcher.
    template <class Window>
    Window *open(int id)
    {
        seniorSecondaryExpManagement *launcher = seniorSecondaryExpManagement::getInstance();
        launcher->setexperimentID(id);
        launcher->enterExperiment();
        return qobject_cast<Window *>(launcher->experimentWindow());
    }
    // Clicks the button once it is enabled.
    static bool clickWhenEnabled(QAbstractButton *button)
    {
        if (!waitUntil([&] { return button->isEnabled(); }, 5000))
            return false;
        button->click();
        return true;
    }
    // The number a table cell shows.
    static double shown(const QTableWidget *table, int row, int column)
    {
        return QLocale().toDouble(table->item(row, column)->text());
    }
    // The information button shows the introduction page in the window's
    // place, not blank; its enter button brings the window back.
    void checkIntroduction(seniorSecondaryExp *window, const QString &name)
    {
        seniorSecondaryExpManagement *launcher = seniorSecondaryExpManagement::getInstance();
        window->informationButton()->click();
        ASSERT_TRUE(waitUntil([&] { return launcher->isVisible() && !window->isVisible(); }, 3000));
        const QImage introduction = grabbedOnceDrawn(launcher, 50);
        EXPECT_GT(distinctColours(introduction, introduction.rect()), 50) << "the introduction page looks blank";
        keep(introduction, name + QStringLiteral("_introduction"));
        launcher->findChild<QToolButton *>()->click();
        ASSERT_TRUE(waitUntil([&] { return window->isVisible() && !launcher->isVisible(); }, 3000));
    }
    // A curve file "seconds value" of `f` every `stepS` (10 ms) from 0 to `untilS`.
    static QByteArray curve(double untilS, const std::function<double(double)> &f, double stepS = 0.01)
    {
        QByteArray text;
        for (int n = 0; n * stepS <= untilS; ++n)
            text += QByteArray::number(n * stepS, 'f', 4) + ' ' + QByteArray::number(f(n * stepS), 'g', 8) + '\n';
        return text;
    }
};
