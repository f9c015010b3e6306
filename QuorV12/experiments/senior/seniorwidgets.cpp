#include "seniorwidgets.h"

#include "charts/customplotex.h"
#include "experiments/kit/collectionchain.h"

#include "Telvane.h"

#include <QToolButton>
#include <QToolTip>

namespace {

bool reach(QCPRange &range, double at, double margin)
{
    if (at < range.lower) {
        range.lower = at - margin;
        return true;
    }
    if (at > range.upper) {
        range.upper = at + margin;
        return true;
    }
    return false;
}

} // namespace

bool keepPointInSight(QCPAxis *xAxis, QCPAxis *yAxis, double key, double value, double keyMargin,
                      double valueMargin)
{
    QCPRange keys = xAxis->range();
    QCPRange values = yAxis->range();
    const bool keyMoved = reach(keys, key, keyMargin);
    const bool valueMoved = reach(values, value, valueMargin);
    if (!keyMoved && !valueMoved)
        return false;
    xAxis->setRange(keys);
    yAxis->setRange(values);
    return true;
}

void setAxisFonts(CustomPlotEx *plot, const QFont &font)
{
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        axis->setLabelFont(font);
        axis->setSelectedLabelFont(font);
        axis->setTickLabelFont(font);
        axis->setSelectedTickLabelFont(font);
    }
}

void setUpTextButton(QToolButton *button, const QString &text, const QFont &font, QSizePolicy::Policy policy)
{
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFont(font);
    button->setSizePolicy(policy, policy);
}

void handLoggersBack(bool leftInOwnState)
{
    if (!leftInOwnState)
        return;
    Telvane *facade = Telvane::getDataLoggerCommunication();
    facade->setFrequency(std::string(), kPreviewPeriodMs);
    facade->startContinuouslyCollect({});
}

void tipAtCentre(QWidget *window, const QString &text)
{
    QToolTip::showText(window->mapToGlobal(QPoint(window->width() / 2, window->height() / 2)), text, window);
}
