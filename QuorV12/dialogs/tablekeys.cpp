/*
 * An event filter on the application sees each widget's show event before the widget does and
 * turns off Tab navigation in tables there.
 */
#include "tablekeys.h"

#include <QApplication>
#include <QEvent>
#include <QTableView>

namespace {

class tabLeavesTables : public QObject
{
public:
    explicit tabLeavesTables(QApplication *application) : QObject(application)
    {
        // By this name letTabLeaveTables() finds the filter among the application's direct
        // children.
        setObjectName(QStringLiteral("tabLeavesTables"));
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *table = qobject_cast<QTableView *>(watched); table && table->tabKeyNavigation())
                table->setTabKeyNavigation(false);
        // The event is passed on, as the table still needs it.
        return false;
    }
};

} // namespace

void letTabLeaveTables(QApplication *application)
{
    if (!application->findChild<QObject *>(QStringLiteral("tabLeavesTables"), Qt::FindDirectChildrenOnly))
        new tabLeavesTables(application);
}
