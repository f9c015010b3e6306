#include "axistitles.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

#include <qcustomplot.h>

namespace {

// The text an axis shows and the title it was given, kept on the axis.
constexpr char kShownTitle[] = "shownTitle";
constexpr char kWholeTitle[] = "wholeTitle";

// Each title of the plot's axes shortened to its axis's length; a hidden
// plot, which has no length of its own yet, keeps its titles as they are.
void fitAxisTitles(QCustomPlot *plot)
{
    if (!plot->isVisible())
        return;
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        const QString whole = wholeAxisTitle(axis);
        const int length = axis->orientation() == Qt::Horizontal ? axis->axisRect()->width()
                                                                  : axis->axisRect()->height();
        const QString shown = QFontMetrics(axis->labelFont()).elidedText(whole, Qt::ElideRight, qMax(1, length));
        axis->setProperty(kWholeTitle, whole);
        axis->setProperty(kShownTitle, shown);
        if (axis->label() != shown)
            axis->setLabel(shown);
    }
}

// Shows an axis's whole title as the tool tip over its shortened one.
class AxisTitleTips : public QObject
{
public:
    explicit AxisTitleTips(QCustomPlot *plot) : QObject(plot), plot(plot) { plot->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != plot || event->type() != QEvent::ToolTip)
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
            if (axis->getPartAt(help->pos()) == QCPAxis::spAxisLabel && axis->label() != wholeAxisTitle(axis)) {
                QToolTip::showText(help->globalPos(), wholeAxisTitle(axis), plot);
                return true;
            }
        }
        QToolTip::hideText();
        return false;
    }

private:
    QCustomPlot *plot;
};

} // namespace

QString wholeAxisTitle(const QCPAxis *axis)
{
    // A label set since the last fitting is the whole title.
    return axis->label() == axis->property(kShownTitle).toString() ? axis->property(kWholeTitle).toString()
                                                                   : axis->label();
}


void shortenAxisTitlesToFit(QCustomPlot *plot)
{
    QObject::connect(plot, &QCustomPlot::afterLayout, plot, [plot] { fitAxisTitles(plot); });
    new AxisTitleTips(plot);
}
