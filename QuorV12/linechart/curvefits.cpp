/*
 * Computes the curves derived from a source curve and draws the shaded area under one. Each fit
 * obtains its coefficients from a helper, gives up with ok left false when one is not finite, and
 * otherwise samples the function over a range wider than the source and writes its formula. The
 * naming helpers turn a kind number into the text and the numbered name of the new curve.
 * showArea() and hideArea() work on a graph and a label whose pointers the caller keeps between
 * calls.
 */
#include "curvefits.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "shell/base/sharedtables.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>

#include <cmath>

namespace {

bool finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

} // namespace

// Two points are enough, since the graph joins them with a straight line. Ten points with keys 0
// to 9 give x1 = -50 and x2 = 50 + 9 = 59.
FittedCurve straightLineFit(const QMap<double, double> &source)
{
    FittedCurve fit;
    // Starting from NAN makes an empty source fail the finite check below, so it returns with ok
    // false before firstKey() is reached.
    double b = NAN, k = NAN;
    if (!source.isEmpty())
        linearFit(source, &b, &k);
    if (!finite(k, b))
        return fit;
    const double x1 = -5.0 * double(source.size());
    const double x2 = std::abs(source.firstKey() - x1) + source.lastKey();
    fit.points.insert(x1, k * x1 + b);
    fit.points.insert(x2, k * x2 + b);
    fit.formula = QStringLiteral("y=%1x+%2").arg(QString::number(k, 'g', 6), QString::number(b, 'g', 6));
    fit.ok = true;
    return fit;
}

// Samples the parabola once per unit of `width`, so a curve drawn across the plot gets about one
// sample per pixel when the plot's width is passed.
FittedCurve parabolaFit(const QMap<double, double> &source, int width)
{
    FittedCurve fit;
    // Three coefficients need at least three points with different keys, and the map's keys are
    // distinct by nature.
    if (source.size() <= 2)
        return fit;
    double c = NAN, b = NAN, a = NAN;
    quadraticFitForChart(source, &c, &b, &a);
    if (!finite(a, b) || !std::isfinite(c))
        return fit;
    const double x0 = -5.0 * double(source.size());
    // Ten points with keys 0 to 9 give x0 = -50 and a span of 50 + 9 + 50 = 109. The samples stop
    // one step short of x = 59, because the loop ends before i reaches width.
    const double span = std::abs(std::abs(source.firstKey() - x0) + source.lastKey() - x0);
    // A width of 0 would divide by zero; here it yields no samples, while the formula is still
    // written.
    const double step = width > 0 ? span / width : 0;
    for (int i = 0; i < width; ++i) {
        const double x = x0 + i * step;
        fit.points.insert(x, a * x * x + b * x + c);
    }
    const QLocale locale;
    // The sign is chosen separately and the magnitude printed after it, so b = -2 reads "-2.000x"
    // and not "+-2.000x".
    fit.formula = QStringLiteral("y=") + locale.toString(a, 'f', 3) + QStringLiteral("x^2")
                  + (b > 0 ? QStringLiteral("+") : QStringLiteral("-")) + locale.toString(std::abs(b), 'f', 3)
                  + QStringLiteral("x") + (c > 0 ? QStringLiteral("+") : QStringLiteral("-"))
                  + locale.toString(std::abs(c), 'f', 3);
    fit.ok = true;
    return fit;
}

// Follows the range rule of the straight line, but needs many samples because the curve bends
// sharply near x = 0.
FittedCurve reciprocalFit(const QMap<double, double> &source)
{
    FittedCurve fit;
    double b = NAN, k = NAN;
    if (!source.isEmpty())
        inverseProportionFit(source, &b, &k);
    if (!finite(k, b))
        return fit;
    const double x0 = -5.0 * double(source.size());
    const double xe = std::abs(source.firstKey() - x0) + source.lastKey();
    // Keys 0 to 9 give x0 = -50, xe = 59 and a step of 109 / 3000, about 0.036. That makes 3000
    // steps and up to 3001 samples, both ends included.
    const double step = std::abs(xe - x0) / 3000;
    // A single point at key -5 gives x0 = xe = -5 and so a step of 0, by which the count below
    // must not divide.
    if (step > 0 && std::isfinite(step)) {
        // Counted steps, so rounding never adds or loses a sample.
        const long long count = (long long)std::floor((xe - x0) / step + 1e-9);
        for (long long i = 0; i <= count; ++i) {
            const double x = x0 + double(i) * step;
            // k / x has its pole here.
            if (x == 0)
                continue;
            const double y = k / x + b;
            if (std::isfinite(y))
                fit.points.insert(x, y);
        }
    }
    const QLocale locale;
    // A negative b brings its own minus in the second pattern, so its magnitude is inserted there.
    fit.formula = b >= 0 ? QStringLiteral("y=%1x^-1+%2").arg(locale.toString(k, 'f', 3), locale.toString(b, 'f', 3))
                         : QStringLiteral("y=%1x^-1-%2").arg(locale.toString(k, 'f', 3),
                                                             locale.toString(std::abs(b), 'f', 3));
    fit.ok = true;
    return fit;
}

// The table keeps the untranslated texts and looks the translation up at each call, so it follows
// a change of language. A kind without an entry, such as 9 or 10, gives an empty string.
QString derivedKindText(int kind)
{
    static const QMap<int, const char *> texts = {
        {1, QT_TRANSLATE_NOOP("lineTypeChartWidget", "直线拟合")},  {2, QT_TRANSLATE_NOOP("lineTypeChartWidget", "抛物线拟合")},
        {3, QT_TRANSLATE_NOOP("lineTypeChartWidget", "多项式拟合")}, {4, QT_TRANSLATE_NOOP("lineTypeChartWidget", "对数拟合")},
        {5, QT_TRANSLATE_NOOP("lineTypeChartWidget", "倒数拟合")},  {6, QT_TRANSLATE_NOOP("lineTypeChartWidget", "双曲线拟合")},
        {7, QT_TRANSLATE_NOOP("lineTypeChartWidget", "正弦拟合")},  {8, QT_TRANSLATE_NOOP("lineTypeChartWidget", "余弦拟合")},
        {11, QT_TRANSLATE_NOOP("lineTypeChartWidget", "微分曲线")}, {12, QT_TRANSLATE_NOOP("lineTypeChartWidget", "导数")}};
    const char *text = texts.value(kind, nullptr);
    return text ? QCoreApplication::translate("lineTypeChartWidget", text) : QString();
}

// The pattern itself is translatable, which lets a language put a space between kind and number or
// swap them.
QString derivedCurveName(const QString &kindText, int number)
{
    return QCoreApplication::translate("lineTypeChartWidget", "%1%2", "a derived curve's kind and number")
        .arg(kindText, QString::number(number));
}

// These kinds have a name in derivedKindText() but no computation behind them; the caller adds
// their curve with no points.
bool isPlaceholderKind(int kind)
{
    return kind == 3 || kind == 4 || kind == 6 || kind == 7 || kind == 8 || kind == 11;
}

// Blocks in exec() until the user closes the box.
void warnFitFailure(const QString &title)
{
    QMessageBox box(QMessageBox::Warning, title,
                    QCoreApplication::translate("lineTypeChartWidget", "拟合失败,请正确取值"), QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("fitFailure"));
    box.addButton(QCoreApplication::translate("lineTypeChartWidget", "确定"), QMessageBox::AcceptRole);
    box.exec();
}

// The pointers are taken by reference: null on the first call, they are filled in here and must be
// passed again later, or a second graph and label would be created.
void showArea(CustomPlotEx *plot, QCPGraph *&graph, QLabel *&label, const QMap<double, double> &points,
              const QString &key)
{
    if (!graph) {
        graph = plot->addGraph(plot->xAxis, plot->yAxis);
        // The outline is fully transparent, so only the fill set at the end is seen.
        QPen pen(QColor(255, 255, 255, 0));
        pen.setWidth(1);
        graph->setPen(pen);
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 1));
    }
    graph->data()->clear();
    graph->setVisible(true);
    // Records which curve the area belongs to, so that the caller can hide it when that curve is
    // deleted.
    graph->setProperty("key", key);
    if (!label) {
        label = new QLabel(plot);
        label->setStyleSheet(QStringLiteral("background:#9C9C9C;color:#ff0000;"));
        label->setAlignment(Qt::AlignCenter);
        label->hide();
    }
    // A QMap delivers its keys in ascending order, which is what the last argument promises to the
    // graph.
    graph->setData(points.keys().toVector(), points.values().toVector(), true);
    const double a = areaUnderCurve(points);
    label->setText(QCoreApplication::translate("lineTypeChartWidget", "积分") + QStringLiteral(":")
                   + QLocale().toString(a, 'f', 3));
    // Runs on the first call and after hideArea(). While the label stays visible only its text
    // changes, not its place or size.
    if (label->isHidden()) {
        QFont font(uiFontFamily);
        font.setPointSize(int(uiPointSize(12)));
        label->setFont(font);
        const QRect text = QFontMetrics(font).boundingRect(label->text());
        // Twice the text's size, centred across the plot: with a plot of 800 × 500 and a text 60
        // wide, the label is 120 wide at x = 340, y = 300.
        label->setGeometry((plot->width() - 2 * text.width()) / 2, plot->height() / 5 * 3, 2 * text.width(),
                           2 * text.height());
        label->show();
    }
    QColor fill(255, 50, 30);
    fill.setAlpha(20);
    graph->setBrush(QBrush(fill));
    // Without a channel partner the brush fills between the graph and the zero line.
    graph->setChannelFillGraph(nullptr);
    plot->replot(QCustomPlot::rpRefreshHint);
}

// Either pointer may be null when no area was ever shown. Both objects are kept for the next
// showArea().
void hideArea(CustomPlotEx *plot, QCPGraph *graph, QLabel *label)
{
    if (graph)
        graph->setVisible(false);
    if (label)
        label->hide();
    plot->replot(QCustomPlot::rpQueuedReplot);
}
