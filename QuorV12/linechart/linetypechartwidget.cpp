/*
 * Drives a chart whose curves are held under string keys; each curve item carries its record in
 * the curveProerty property and has a legend entry. Curves come in through addCurve and
 * appendPoint, while fits, derivatives and overlays are derived from them and also numbered in
 * fitNumbers. The selected area feeds the consult table and the fits, and records with their
 * points go out as CSV rows or document lines. The family value switches what the play-back chart
 * does differently. Readers take copies of a record, so a change must be written back to the
 * property.
 */
#include "linetypechartwidget.h"

#include "chartparts.h"
#include "consulttable.h"
#include "curvefits.h"
#include "lt_legendwidget.h"
#include "sampledcurve.h"

#include "charts/axisrescale.h"
#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "dialogs/ptforpx.h"
#include "shell/base/curvecolours.h"
#include "shell/base/localehelpers.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"
#include "shell/base/logcategories.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// The item-data role from which curveListViewSelect reads a curve key, so the model behind the
// list has to store the key under this same role.
constexpr int KeyRole = Qt::UserRole + 1;

// Returns a copy: changing it leaves the curve as it was until the record is stored again with
// setProperty. A curve without the property yields a default-constructed record.
lT_curveProerty recordOf(const QCPAbstractPlottable *curve)
{
    return curve->property("curveProerty").value<lT_curveProerty>();
}

// Quotes a cell only when it holds the separator, a quote or a line feed. Inner quotes are doubled
// before the outer pair goes on, otherwise the outer pair would be doubled too. With a semicolon
// as separator, a;"b" becomes "a;""b""".
QString quotedCell(const QString &text, const QString &separator)
{
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Curves answer from their kept spans; anything else walks its points.
bool plottableSpan(QCPAbstractPlottable *plottable, bool keys, QCPRange *range)
{
    // Passed to rescaleAxisByRule as a callback; keys asks for the x span, otherwise the y span is
    // meant.
    if (auto *curve = qobject_cast<SampledCurve *>(plottable))
        return curve->span(keys, range);
    // QCustomPlot reports through found whether there was a range at all, so the caller must not
    // use range when this returns false.
    bool found = false;
    *range = keys ? plottable->getKeyRange(found) : plottable->getValueRange(found);
    return found;
}

} // namespace

lineTypeChartWidget::lineTypeChartWidget(QWidget *parent) : lineTypeChartWidget(chartFamily::LineChart, parent) {}

lineTypeChartWidget::lineTypeChartWidget(chartFamily family, QWidget *parent)
    : QWidget(parent), family(family), plot(new CustomPlotEx()), closeButton(new QToolButton(this)),
      consultButton(new QToolButton(this)), consultTable(new QTableWidget(this)),
      legend(family == chartFamily::PlayBack ? new pB_legendWidget(this) : new lT_legendWidget(this)),
      formulaLabel(new QLabel(this)), random(QRandomGenerator::global()->generate())
{
    registerCurveRecordTypes();

    setUpChartPlot(plot);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(2, 2, 2, 2);
    // The plot was created without a parent; adding it to the layout makes this widget its parent
    // and owner.
    layout->addWidget(plot);

    setUpConsultTable(consultButton, consultTable);

    formulaLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    formulaLabel->hide();
    closeButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/chartClose")));
    closeButton->setIconSize(QSize(15, 15));
    closeButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    closeButton->hide();
    // The zero width is provisional, layoutChildren sets the real geometry on show and resize.
    legend->setGeometry(0, plot->y(), 0, 100);

    // These connections go by text, so a signature that matches nothing shows up only as a warning
    // at run time. Being queued, the slots run from the event loop after the emitter has returned,
    // when a curve named in the arguments may already be gone.
    connect(legend, SIGNAL(legendCheck(QVariant, bool)), this, SLOT(legendCheck(QVariant, bool)),
            Qt::QueuedConnection);
    connect(legend, SIGNAL(addGraph()), this, SIGNAL(drawRequest()), Qt::QueuedConnection);
    connect(plot, SIGNAL(selectAreaFinish()), this, SLOT(selectAreaFinish()), Qt::QueuedConnection);
    // Queued delivery stores a copy of the map, so its type has to be known to Qt's meta-type
    // system.
    connect(plot, SIGNAL(manualGraphFinish(QMap<double, double>)), this,
            SLOT(manualGraphFinish(QMap<double, double>)), Qt::QueuedConnection);
    connect(consultButton, SIGNAL(clicked()), this, SLOT(consultTableShow()), Qt::QueuedConnection);
    connect(closeButton, SIGNAL(clicked()), this, SIGNAL(chartClose()), Qt::QueuedConnection);

    formulaLabel->setStyleSheet(QStringLiteral("background:transparent;"));
    closeButton->setStyleSheet(
        QStringLiteral("background:%1;border-radius:%2px;").arg(themeColorHex(14)).arg(PtForPx::ptToPxY(13)));
}

lineTypeChartWidget::~lineTypeChartWidget() = default;

// ---------------------------------------------------------------- curves

void lineTypeChartWidget::addCurve(lT_curveProerty curve, int lineType, QMap<double, double> data)
{
    // A key that is already present is left untouched: no new look, no new points and no
    // addFitLineFinish signal.
    if (curves.contains(curve.curveKey))
        return;
    if (family != chartFamily::PlayBack)
        curve.isY2Axis = false; // the play-back chart keeps the flag it is given, and ignores it
    auto *item = new SampledCurve(plot->xAxis, plot->yAxis);
    item->setName(curve.curveName);
    item->setProperty("lineType", lineType);
    item->setProperty("curveProerty", QVariant::fromValue(curve));
    curves.insert(curve.curveKey, item);

    item->setPen(QPen(curve.lineProerty.color, curve.lineProerty.size));
    item->setLineStyle(curve.lineProerty.show ? QCPCurve::lsLine : QCPCurve::lsNone);
    QCPScatterStyle scatter(curve.pointProerty.show ? QCPScatterStyle::ScatterShape(curve.pointProerty.style.value())
                                                    : QCPScatterStyle::ssNone,
                            curve.pointProerty.size);
    scatter.setPen(QPen(curve.pointProerty.color));
    item->setScatterStyle(scatter);
    const QPair<const char *, QVariant> texts[] = {
        {"xName", curve.xName}, {"xUnit", curve.xUnit}, {"yName", curve.yName}, {"yUnit", curve.yUnit}};
    // A text that was not given leaves its property unset, and updateAxisTitles then passes over
    // this curve.
    for (const auto &text : texts)
        if (text.second.isValid())
            item->setProperty(text.first, text.second.toString());
    item->setPoints(data);

    legend->addLegendItem(curve.curveName, curve.curveKey, curve.lineProerty.color, true);
    // The replot is queued, so the visibility and axis titles set after it are already in place
    // when it draws.
    plot->replot(QCustomPlot::rpQueuedReplot);
    item->setVisible(curve.visible);
    updateAxisTitles();
    emit addFitLineFinish(curve);
}

void lineTypeChartWidget::appendPoint(const QString &key, double x, double y)
{
    SampledCurve *item = curves.value(key);
    if (!item)
        return;
    item->appendPoint(x, y);
    // The point has to be in the curve first, because followPoint rescales the value axis from the
    // curves' spans.
    followPoint(item, x);
}

void lineTypeChartWidget::followPoint(SampledCurve *item, double x)
{
    // The line chart follows new points only while range zoom is on; the play-back chart follows
    // them regardless.
    if (!rangeZoom && family != chartFamily::PlayBack)
        return;
    rescaleAxisByRule(item->valueAxis(), false, plottableSpan);
    const QCPRange r = plot->xAxis->range();
    // The key range only ever widens here. A point beyond an end moves that end past the point by
    // a fifth of the old bound's absolute value: with a range of 0 to 10, x = 11 gives an upper
    // end of 11 + 2 = 13, while x = 5 changes nothing.
    const double lower = x < r.lower ? x - std::abs(0.2 * r.lower) : r.lower;
    const double upper = x > r.upper ? x + std::abs(0.2 * r.upper) : r.upper;
    plot->xAxis->setRange(lower, upper);
}

void lineTypeChartWidget::removeCurve(const QString &key)
{
    SampledCurve *item = curves.value(key);
    if (!item)
        return;
    // The fit number of a derived curve is free again.
    for (auto it = fitNumbers.begin(); it != fitNumbers.end(); ++it) {
        // Fit numbers are looked up by pointer, so this has to happen while the item still exists.
        // The loop stops right after the erase because the iterator is no longer valid, and a
        // curve holds at most one number.
        if (it.value() == item) {
            fitNumbers.erase(it);
            break;
        }
    }
    curves.remove(key);
    // QCustomPlot deletes the item here; from this point on only the key may be used.
    plot->removePlottable(item);
    legend->removeLegendItem(key);
    // The shaded area belongs to the curve named in its key property, so it goes out of sight with
    // that curve but stays when another one is removed.
    if (fitGraph && fitGraph->property("key").toString() == key) {
        fitGraph->setVisible(false);
        if (fitLabel)
            fitLabel->hide();
    }
    updateAxisTitles();
}

QStringList lineTypeChartWidget::removeCurvesOfTypes(const QList<int> &lineTypes)
{
    QStringList removed;
    for (auto it = curves.begin(); it != curves.end();) {
        // An unset property would convert to 0, the type of a measured curve, hence the validity
        // check before the comparison.
        const QVariant type = it.value()->property("lineType");
        if (type.isValid() && lineTypes.contains(type.toInt())) {
            for (auto fit = fitNumbers.begin(); fit != fitNumbers.end(); ++fit) {
                if (fit.value() == it.value()) {
                    fitNumbers.erase(fit);
                    break;
                }
            }
            plot->removePlottable(it.value());
            legend->removeLegendItem(it.key());
            // The key is noted before the erase, which invalidates the iterator; erase returns the
            // next one, so only the other branch advances.
            removed << it.key();
            it = curves.erase(it);
        } else {
            ++it;
        }
    }
    return removed;
}

void lineTypeChartWidget::clearCurvesExcept(const QList<int> &lineTypes)
{
    // The listed types keep their points; other curves, and those without a type, are emptied. The
    // items, their legend entries and their fit numbers stay, so appendPoint can go on filling the
    // same curves.
    for (SampledCurve *item : std::as_const(curves)) {
        const QVariant type = item->property("lineType");
        if (!(type.isValid() && lineTypes.contains(type.toInt())))
            item->clearPoints();
    }
    plot->replot(QCustomPlot::rpRefreshHint);
}

void lineTypeChartWidget::setRangeZoom(bool on)
{
    plot->setInteraction(QCP::iRangeZoom, on);
    plot->setInteraction(QCP::iRangeDrag, on);
    // The axis rectangle is prepared in both cases; whether the mouse can drag or zoom depends on
    // the two interaction flags alone.
    plot->axisRect()->setRangeDrag(Qt::Horizontal | Qt::Vertical);
    plot->axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    plot->axisRect()->setRangeDragAxes(plot->xAxis, plot->yAxis);
    plot->axisRect()->setRangeZoomAxes(plot->xAxis, plot->yAxis);
    // followPoint reads this flag to decide whether the line chart keeps up with appended points.
    rangeZoom = on;
}

void lineTypeChartWidget::rescaleKeyAxis(bool onlyVisible)
{
    rescaleAxisByRule(plot->xAxis, onlyVisible, plottableSpan);
}

void lineTypeChartWidget::rescaleValueAxis(bool onlyVisible)
{
    rescaleAxisByRule(plot->yAxis, onlyVisible, plottableSpan);
}

void lineTypeChartWidget::rescaleToData()
{
    bool anyPoints = false;
    for (SampledCurve *item : std::as_const(curves))
        anyPoints = anyPoints || item->pointCount() > 0;
    // Without a single point in the curves the current axis ranges are kept.
    if (!anyPoints)
        return;
    rescaleKeyAxis(true);
    rescaleValueAxis(true);
    // Half the span is added at both ends, so the data fills the middle half of the height: a
    // range of 0 to 10 becomes -5 to 15.
    const QCPRange r = plot->yAxis->range();
    const double half = r.size() / 2;
    plot->yAxis->setRange(r.lower - half, r.upper + half);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void lineTypeChartWidget::updateAxisTitles()
{
    QList<AxisTexts> texts;
    for (SampledCurve *item : std::as_const(curves)) {
        const AxisTexts t{item->property("xName"), item->property("xUnit"), item->property("yName"),
                          item->property("yUnit")};
        // Only curves with all four texts take part. Fits and overlays made in this class never
        // get these properties, so they leave the titles to the curves they came from.
        if (t.xName.isValid() && t.xUnit.isValid() && t.yName.isValid() && t.yUnit.isValid())
            texts << t;
    }
    if (family == chartFamily::PlayBack)
        setAxisTitles(plot, texts, axisTitleStyle::Parentheses);
    else
        setAxisTitles(plot, texts);
}

void lineTypeChartWidget::legendCheck(QVariant v, bool state)
{
    // The call arrives queued, so the key may belong to a curve that has been removed since the
    // click.
    SampledCurve *item = curves.value(v.toString());
    if (!item)
        return;
    item->setVisible(state);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// ---------------------------------------------------------------- styles

void lineTypeChartWidget::applySmoothing(SampledCurve *curve, int requested, int stored)
{
    // A negative level means no change. Otherwise an equal or higher positive level goes to
    // smoothMore, and a lower one calls smoothLess, which takes no level. With 2 stored, a request
    // of 3 calls smoothMore(3) and a request of 1 calls smoothLess; 0 on 0 does nothing.
    if (requested < 0)
        return;
    if (requested >= stored && requested > 0)
        curve->smoothMore(requested);
    else if (requested < stored)
        curve->smoothLess();
}

void lineTypeChartWidget::curvePropertyChange(QString key, lT_curveProerty property)
{
    SampledCurve *item = curves.value(key);
    if (!item)
        return;
    // Read before the property is overwritten, since the old smoothness is needed to choose the
    // direction of the change.
    const lT_curveProerty before = recordOf(item);
    if (family != chartFamily::PlayBack)
        property.isY2Axis = false;
    if (property.pointProerty.show) {
        // Starting from the present style keeps what is not set here, such as the brush that
        // overlayCopy gives a recoloured copy.
        QCPScatterStyle scatter = item->scatterStyle();
        scatter.setSize(property.pointProerty.size);
        scatter.setPen(QPen(property.pointProerty.color));
        scatter.setShape(QCPScatterStyle::ScatterShape(property.pointProerty.style.value()));
        item->setScatterStyle(scatter);
    } else {
        item->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 0));
    }
    if (property.lineProerty.show) {
        QPen pen;
        pen.setColor(property.lineProerty.color);
        pen.setWidth(property.lineProerty.size);
        item->setPen(pen);
        item->setLineStyle(QCPCurve::LineStyle(property.lineProerty.style.value()));
    } else {
        item->setLineStyle(QCPCurve::lsNone);
    }
    legend->updateLegendItem(key, item->name(), property.lineProerty.color);
    // Points and line share one curve, so the higher of their two levels counts. Points at 1 and
    // the line at 3 make a request of 3.
    const int requested = qMax(property.pointProerty.smoothness, property.lineProerty.smoothness);
    const int stored = qMax(before.pointProerty.smoothness, before.lineProerty.smoothness);
    item->setProperty("curveProerty", QVariant::fromValue(property));
    applySmoothing(item, requested, stored);
    item->setVisible(property.visible);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void lineTypeChartWidget::curvePropertyChange(QString key, lT_curveParts part, lT_curvePartsProerty property)
{
    SampledCurve *item = curves.value(key);
    if (!item)
        return;
    // Only the named part of the record is replaced; the other part, the names and the visibility
    // stay as stored.
    lT_curveProerty record = recordOf(item);
    int stored = 0;
    if (part == curvePoint) {
        if (!property.show) {
            item->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 0));
        } else {
            QCPScatterStyle scatter = item->scatterStyle();
            scatter.setSize(property.size);
            scatter.setPen(QPen(property.color));
            scatter.setShape(QCPScatterStyle::ScatterShape(property.style.value()));
            item->setScatterStyle(scatter);
        }
        stored = record.pointProerty.smoothness;
        // A negative smoothness leaves the stored level in the record. It is taken out first,
        // because the assignment that follows overwrites the whole part.
        const int keep = property.smoothness < 0 ? stored : property.smoothness;
        record.pointProerty = property;
        record.pointProerty.smoothness = keep;
    } else if (part == curveLine) {
        if (property.show) {
            item->setPen(QPen(property.color, property.size));
            item->setLineStyle(QCPCurve::LineStyle(property.style.value()));
        } else {
            item->setLineStyle(QCPCurve::lsNone);
        }
        legend->updateLegendItem(key, item->name(), property.color);
        stored = record.lineProerty.smoothness;
        const int keep = property.smoothness < 0 ? stored : property.smoothness;
        record.lineProerty = property;
        record.lineProerty.smoothness = keep;
    } else {
        return;
    }
    item->setProperty("curveProerty", QVariant::fromValue(record));
    // Gets the level as requested, not the one kept in the record, so a negative value reaches
    // applySmoothing and leaves the points alone.
    applySmoothing(item, property.smoothness, stored);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// ---------------------------------------------------------------- tools

QSize lineTypeChartWidget::collapsedConsultSize() const
{
    return legend->foldButtonWidget()->size();
}

// The global function of the same name does the work and needs its leading colons, since the
// member would otherwise hide it. It is given the legend's bottom edge, so the legend must have
// its geometry first.
void lineTypeChartWidget::collapseConsultButton()
{
    ::collapseConsultButton(consultButton, collapsedConsultSize(), width(), 2, legend->y() + legend->height());
}

void lineTypeChartWidget::selectAreaFinish()
{
    // The button must be shown before the refresh, because refreshConsultTable returns at once
    // while it is hidden. isHidden tests for an explicit hide, so the answer does not depend on
    // whether the parent is on screen.
    if (consultButton->isHidden()) {
        collapseConsultButton();
        consultButton->show();
    }
    refreshConsultTable();
}

void lineTypeChartWidget::consultTableShow()
{
    const int b = legend->y() + legend->height();
    if (consultTable->isHidden()) {
        openConsultTable(consultButton, consultTable, width(), b);
        consultTable->resizeRowsToContents();
        // The refresh may create note labels, so it comes before the loop that places them.
        refreshConsultTable();
        qCDebug(lcQuorCharts) << "consultTableShow:" << consultTable->x() << "," << consultTable->y();
        int y = consultTable->y();
        // The labels are stacked to the left of the table with a gap of 10 pixels, beginning level
        // with its top. Each one moves the next down by its own height, so their sizes must be set
        // by now.
        for (QLabel *label : std::as_const(noteLabels)) {
            label->setParent(this);
            label->move(consultTable->x() - label->width() - 10, y);
            y += label->height();
            label->show();
            label->raise();
            qCDebug(lcQuorCharts) << "consultTableShow:" << label->width() << "," << label->height();
        }
    } else {
        qCDebug(lcQuorCharts) << "consultTableShow:" << consultTable->y() << "," << consultTable->x();
        consultTable->hide();
        collapseConsultButton();
        for (QLabel *label : std::as_const(noteLabels))
            label->hide();
    }
}

void lineTypeChartWidget::refreshConsultTable()
{
    if (consultButton->isHidden())
        return;
    QList<ConsultCurve> selected;
    for (SampledCurve *item : std::as_const(curves)) {
        // Curves switched off in the legend are left out of the table.
        if (!item->visible())
            continue;
        const lT_curveProerty record = recordOf(item);
        ConsultCurve c;
        c.name = item->name();
        c.kind = record.sensorKind;
        c.labelKey = record.xVarColumn + record.yVarColumn;
        // Only the points inside the selected area go into the evaluation, not the whole curve.
        c.points = plot->selectAreaDataList(*item->points());
        selected << c;
    }
    const ConsultTable table = evaluateConsultTable(selected);
    fillConsultTable(consultTable, table);
    if (family == chartFamily::PlayBack)
        return; // no note labels beside the table
    for (auto it = table.notes.cbegin(); it != table.notes.cend(); ++it)
        showCurveNote(it.key(), it.value());
}

void lineTypeChartWidget::showCurveNote(const QString &key, const QStringList &lines)
{
    QLabel *label = nullptr;
    // There is one label per key, found again by its keyName property, so a refresh changes the
    // text of the existing label instead of adding another.
    for (QLabel *l : std::as_const(noteLabels))
        if (l->property("keyName").toString() == key)
            label = l;
    if (!label) {
        label = new QLabel(this);
        label->setProperty("keyName", key);
        label->setStyleSheet(QStringLiteral("background:#7682C4;border: 1px solid #6584EC;color:#ffffff;"));
        label->setScaledContents(true);
        // New labels start hidden; consultTableShow places and shows them when the table opens.
        label->hide();
        noteLabels.append(label);
    }
    label->setText(lines.join(QStringLiteral("\r\n")));
    QString longest;
    for (const QString &line : lines)
        if (line.size() > longest.size())
            longest = line;
    // The size follows from the font and the number of lines plus 20 pixels each way: three lines
    // at a font height of 15 give a height of 65.
    const QFontMetrics metrics(label->font());
    label->setFixedSize(metrics.boundingRect(longest).width() + 20,
                        metrics.height() * int(lines.size()) + 20);
}

QString lineTypeChartWidget::handLineText(const QMap<double, double> &data)
{
    // Needs at least two entries, which manualGraphFinish checks. The map is sorted by x and its
    // keys are distinct, so these are the two leftmost points and x1 - x2 is not zero. For (1, 1)
    // and (3, 7), k = -6 / -2 = 3 and c = 1 - 3 = -2.
    auto it = data.cbegin();
    const double x1 = it.key(), y1 = it.value();
    ++it;
    const double x2 = it.key(), y2 = it.value();
    const double k = (y1 - y2) / (x1 - x2);
    const double c = y1 - k * x1;
    const QLocale locale;
    // The sign is written as a separate word, so the constant goes in without its own: k = 3 and c
    // = -2 read "y = 3.00x - 2.00" in a locale with a decimal point.
    return QStringLiteral("y = %1x %2 %3")
        .arg(locale.toString(k, 'f', 2), c >= 0 ? QStringLiteral("+") : QStringLiteral("-"),
             locale.toString(std::abs(c), 'f', 2));
}

void lineTypeChartWidget::manualGraphFinish(QMap<double, double> data)
{
    // The old formula is cleared first, so a line with fewer than two points does not leave it
    // standing.
    formulaLabel->setText(QString());
    if (data.size() < 2)
        return;
    const QString text = handLineText(data);
    formulaLabel->setText(text);
    qCDebug(lcQuorCharts) << "lineTypeChartWidget::manualGraphFinish" << text;
    placeFormulaLabel();
}

void lineTypeChartWidget::placeFormulaLabel()
{
    const QRect r = plot->axisRect()->rect();
    // Indents the label by half of what remains when the axis rectangle is scaled by 1288/1343: a
    // width of 1343 leaves 55, and integer division makes that 27 pixels.
    const int x = plot->x() + r.left() + (r.width() - int(r.width() / 1343.0 * 1288)) / 2;
    const int w = formulaLabel->fontMetrics().boundingRect(formulaLabel->text()).width() + 10;
    // The width is measured from the current text, so the text must be set before this call. qMax
    // keeps the height at 1 or more when the plot is under 14 pixels high.
    formulaLabel->setGeometry(x, PtForPx::ptToPxY(60), w, qMax(1, plot->height() / 14));
    if (formulaLabel->isHidden())
        formulaLabel->show();
    formulaLabel->raise();
}

void lineTypeChartWidget::closeTools()
{
    plot->closeSelectArea();
    // Hiding the button also stops refreshConsultTable from working until selectAreaFinish shows
    // it again.
    consultButton->hide();
    consultTable->hide();
    plot->hideCursorLines();
    plot->closeManualGraph();
    plot->replot(QCustomPlot::rpRefreshHint);
}

void lineTypeChartWidget::deleteSelectedArea()
{
    // Only the key range counts: points go whatever their y value, and hidden curves lose theirs
    // as well.
    const QCPRange range = plot->selectAreaKeyRange();
    for (SampledCurve *item : std::as_const(curves))
        item->removeKeysIn(range.lower, range.upper);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

QList<lineTypeChartWidget::CsvCurve> lineTypeChartWidget::csvCurves() const
{
    QList<CsvCurve> copied;
    for (SampledCurve *item : curves) {
        // Names come from the record and points are copied out, so csvRows can build its text from
        // plain values without touching the curve items.
        const lT_curveProerty record = recordOf(item);
        CsvCurve curve{record.curveName, record.xName.toString(), record.yName.toString(), {}};
        const auto points = item->points();
        curve.points.reserve(size_t(points->size()));
        for (auto it = points->constBegin(); it != points->constEnd(); ++it)
            curve.points.emplace_back(it->key, it->value);
        copied.append(std::move(curve));
    }
    return copied;
}

// Builds the table curve by curve, appending two columns per curve to rows that are shared by all
// of them. Two heading rows come first, so there are as many rows as the longest curve has points,
// plus two; without curves the list is empty.
QStringList lineTypeChartWidget::csvRows(const QList<CsvCurve> &curves, const QString &s)
{
    QStringList rows;
    size_t longest = 0;
    for (const CsvCurve &curve : curves)
        longest = std::max(longest, curve.points.size());
    // Adds the rows up to the wanted one before appending, so the first long curve makes the room
    // that later curves use.
    const auto cell = [&rows](qsizetype row, const QString &text) {
        while (rows.size() <= row)
            rows.append(QString());
        rows[row] += text;
    };
    for (const CsvCurve &curve : curves) {
        // The name fills the first of the curve's two columns and the second stays empty, which
        // keeps the headings above their data.
        cell(0, quotedCell(curve.name, s) + s + s);
        cell(1, QStringLiteral("x-") + quotedCell(curve.xName, s) + s + QStringLiteral("y-") + quotedCell(curve.yName, s) + s);
        qsizetype row = 2;
        // Six significant digits are written, always with a decimal point whatever the locale:
        // 123456.7 becomes 123457.
        for (const QPointF &point : curve.points)
            cell(row++, QString::number(point.x(), 'g', 6) + s + QString::number(point.y(), 'g', 6) + s);
        // Shorter curves are filled up with empty cells, otherwise the columns of the next curve
        // would slide to the left. With a comma, points (1, 2) and (3, 4) followed by a curve with
        // only (5, 6) give "1,2,5,6," and "3,4,,,".
        for (; row < qsizetype(longest) + 2; ++row)
            cell(row, s + s);
    }
    return rows;
}

QStringList lineTypeChartWidget::csvRows() const
{
    return csvRows(csvCurves(), listSeparator());
}

// ---------------------------------------------------------------- document

DocumentPlot lineTypeChartWidget::documentPlot() const
{
    DocumentPlot object;
    // The number is formatted by the system locale just as in appendDocumentLines. Both have to
    // stay alike, because the plot id is what ties a line to its plot.
    object.plotId = DocumentId{QLocale::system().toString(plotId)};
    setDocumentAxes(object, plot);
    return object;
}

void lineTypeChartWidget::appendDocumentLines(QList<DocumentLine> &lines) const
{
    const QLocale locale = QLocale::system();
    // Adds to the list without clearing it, so the lines of several charts can be gathered in one.
    // Hidden curves are written too.
    for (auto it = curves.cbegin(); it != curves.cend(); ++it) {
        const SampledCurve *item = it.value();
        const lT_curveProerty record = recordOf(item);
        DocumentLine line;
        line.pageId = {locale.toString(pageId)};
        line.plotId = {locale.toString(plotId)};
        line.lineId = {record.curveKey};
        line.lineName = record.curveName;
        line.lineKind = documentLineKind(item->property("lineType").toInt());
        const auto look = [](const lT_curvePartsProerty &p) {
            return curvePartsLook{p.show, p.size, p.style.value(), p.color};
        };
        setDocumentLook(line, look(record.pointProerty), look(record.lineProerty));
        line.xAxisName = record.xName.toString();
        line.xAxisUnit = record.xUnit.toString();
        line.xAxisVarColumn = record.xVarColumn;
        line.yAxisName = record.yName.toString();
        line.yAxisUnit = record.yUnit.toString();
        line.yAxisVarColumn = record.yVarColumn;
        // Every line is written on the first y axis, even when a play-back record carries the
        // isY2Axis flag.
        line.yAxisIndex = 1;
        line.isY2Axis = false;
        line.lineSmoothLevel = record.lineProerty.smoothness;
        line.data = documentPoints(*item->points());
        lines.append(std::move(line));
    }
}

// ---------------------------------------------------------------- layout

void lineTypeChartWidget::layoutChildren()
{
    const int a = PtForPx::ptToPxY(26);
    // Centres the button on the folded legend, which starts at 10 and is as high as the scaled 40.
    // If the scaling left the numbers alone, the button would begin at (40 - 26) / 2 + 10 = 17 and
    // end at 43, inside 10 to 50.
    closeButton->setGeometry(width() - PtForPx::ptToPxY(39), (PtForPx::ptToPxY(40) - a) / 2 + 10, a, a);
    const int icon = PtForPx::ptToPxY(18);
    closeButton->setIconSize(QSize(icon, icon));
    // The left inset lines the legend up with the inside of the axis rectangle; the width below
    // takes it off twice to leave the same space on the right.
    const int e = plot->x() + plot->axisRect()->left() + plot->yAxis->padding() + PtForPx::ptToPxX(10);
    const int folded = PtForPx::ptToPxY(40);
    legend->setGeometry(e, 10, width() - 2 * e, legend->isExpanded() ? legend->spreadHeight(folded) : folded);
    // The plot became a child of this widget after the legend did and would otherwise lie on top
    // of it.
    legend->raise();
    if (formulaLabel->isVisible()) {
        const int w = formulaLabel->fontMetrics().boundingRect(formulaLabel->text()).width() + 10;
        formulaLabel->setGeometry(e, PtForPx::ptToPxY(60), w, qMax(1, plot->height() / 14));
    }
}

void lineTypeChartWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    layoutChildren();
}

void lineTypeChartWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

// ---------------------------------------------------------------- fits and derived curves

QMap<double, double> lineTypeChartWidget::sourcePoints(SampledCurve *curve) const
{
    // An open selection narrows the source to its points, but one that holds none of this curve's
    // points counts as no selection, so the fit then uses the whole curve.
    if (plot->isSelectAreaOpen()) {
        const QMap<double, double> selected = plot->selectAreaDataList(*curve->points());
        if (!selected.isEmpty())
            return selected;
    }
    return curve->keyValueMap();
}

int lineTypeChartWidget::nextFitNumber() const
{
    // One above the highest number in use, so gaps are not filled: with 1, 2 and 3 taken, removing
    // 3 makes 3 the next number, while removing 2 makes it 4.
    return fitNumbers.isEmpty() ? 1 : fitNumbers.lastKey() + 1;
}

void lineTypeChartWidget::fitFailed()
{
    warnFitFailure(window()->windowTitle());
}

void lineTypeChartWidget::curveLT_FITTING(QString key, LT_FITTING fit)
{
    SampledCurve *item = curves.value(key);
    if (!item)
        return;
    switch (fit) {
    case LT_LINE:
        addFit(straightLineFit(sourcePoints(item)), derivedKindText(LT_LINE), LT_LINE);
        return;
    case LT_PARABOLA:
        addFit(parabolaFit(sourcePoints(item), plot->width()), derivedKindText(LT_PARABOLA), LT_PARABOLA);
        return;
    case LT_RECIPROCAL:
        addFit(reciprocalFit(sourcePoints(item)), derivedKindText(LT_RECIPROCAL), LT_RECIPROCAL);
        return;
    case LT_INTEGRAL:
        // Shading an area adds no numbered curve. It works on the chart's one fitGraph and
        // fitLabel, which removeCurve later hides by the key passed here.
        showArea(plot, fitGraph, fitLabel, sourcePoints(item), key);
        return;
    case LT_CANCEL_INTEGRAL:
        hideArea(plot, fitGraph, fitLabel);
        return;
    case LT_DERIVATIVE: {
        if (family == chartFamily::PlayBack) {
            // The play-back chart gets an empty curve with its legend entry in place of a computed
            // derivative.
            addFitGraph({}, derivedKindText(LT_DERIVATIVE), LT_DERIVATIVE, nullptr, QVariant());
            return;
        }
        qCDebug(lcQuorCharts) << "derivativeFit";
        const QMap<double, double> d = derivativeCurve(sourcePoints(item));
        // A derivative without points adds nothing, so no fit number is used up.
        if (!d.isEmpty())
            addFitGraph(d, derivedKindText(LT_DERIVATIVE), LT_DERIVATIVE, nullptr, QVariant());
        return;
    }
    case LT_OVERLAY:
        overlay(key, item);
        return;
    default:
        // Placeholder kinds get a named curve without points; a kind that is neither handled above
        // nor a placeholder is ignored.
        if (isPlaceholderKind(fit))
            addFitGraph({}, derivedKindText(fit), fit, nullptr, QVariant());
        return;
    }
}

void lineTypeChartWidget::addFit(const FittedCurve &fit, const QString &kindText, int kind)
{
    if (!fit.ok) {
        fitFailed();
        return;
    }
    // The formula is kept on the curve as fitFormula, where curveListViewSelect finds it when the
    // curve is picked from the list.
    addFitGraph(fit.points, kindText, kind, "fitFormula", fit.formula);
}

void lineTypeChartWidget::addFitGraph(QMap<double, double> points, const QString &kindText, int kind,
                                      const char *propertyName, const QVariant &propertyValue)
{
    // Taken once and used for the key, the name and the map entry, since asking again after the
    // insert would give a different number. In plot 3 with fit 1 present, the key becomes
    // chart3_fit2.
    const int m = nextFitNumber();
    const QString key = QStringLiteral("chart%1_fit%2").arg(plotId).arg(m);
    const QString name = derivedCurveName(kindText, m);
    qCDebug(lcQuorCharts) << "addFitGraph:" << key;
    const QColor red(255, 0, 0);
    lT_curveProerty record;
    record.chartIndex = plotId;
    record.curveName = name;
    record.curveKey = key;
    record.pointProerty = {false, 3, 1, red, lT_curveStyle(0)};
    record.lineProerty = {true, 2, 1, red, lT_curveStyle(1)};
    record.visible = true;
    record.isY2Axis = false;
    legend->addLegendItem(name, key, red, true);

    auto *item = new SampledCurve(plot->xAxis, plot->yAxis);
    if (propertyName && *propertyName)
        item->setProperty(propertyName, propertyValue);
    item->setProperty("lineType", kind);
    item->setProperty("curveProerty", QVariant::fromValue(record));
    item->setName(name);
    curves.insert(key, item);
    // Holding the number here is what makes nextFitNumber move on; removing the curve gives the
    // entry up.
    fitNumbers.insert(m, item);
    item->setPen(QPen(red, 2));
    item->setLineStyle(QCPCurve::lsLine);
    item->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 3));
    item->setPoints(points);
    plot->replot(QCustomPlot::rpRefreshHint);
    refreshConsultTable();
    // Comes last, so that a receiver finds the curve, its points and its legend entry in place.
    emit addFitLineFinish(record);
}

void lineTypeChartWidget::overlay(const QString &key, SampledCurve *source)
{
    // Only measured curves can be copied this way; fits and earlier overlays are refused without a
    // message.
    if (source->property("lineType").toInt() != 0)
        return;
    const int m = nextFitNumber();
    const QString copyKey = QStringLiteral("%1_fit%2").arg(key).arg(m);
    // Counts copies per source name and never goes down, so default names do not come back after a
    // removal: the first two copies of A are A_1 and A_2. The number is used up even when the user
    // types another name.
    const int c = ++overlayCounters[source->name()];
    if (family == chartFamily::PlayBack) {
        overlayCopy(copyKey, m, QStringLiteral("%1_%2").arg(source->name()).arg(c), source,
                    source->pen().color());
        return;
    }

    QInputDialog dialog;
    dialog.setObjectName(QStringLiteral("overlayName"));
    dialog.setWindowTitle(tr("请输入"));
    dialog.setLabelText(tr("名称") + QStringLiteral(":"));
    dialog.setOkButtonText(tr("确定"));
    dialog.setCancelButtonText(tr("取消"));
    dialog.setTextEchoMode(QLineEdit::Normal);
    QString name;
    if (dialog.exec() == QDialog::Accepted)
        name = dialog.textValue();
    // Cancelling the dialog or clearing the name does not stop the copy, it only falls back to the
    // numbered name.
    if (name.isEmpty())
        name = QStringLiteral("%1_%2").arg(source->name()).arg(c);

    // The pen colours of the present curves are collected before the copy exists, so its own
    // colour is not among them.
    overlayCopy(copyKey, m, name, source, drawCurveColour(drawnCurvePalette(), curveColours(), QColor(), kPlotGround, random));
}

QList<QColor> lineTypeChartWidget::curveColours() const
{
    QList<QColor> colours;
    for (const SampledCurve *item : curves)
        colours << item->pen().color();
    return colours;
}

void lineTypeChartWidget::overlayCopy(const QString &copyKey, int m, const QString &name, SampledCurve *source,
                                      const QColor &colour)
{
    // Starts from the source's record, so units, columns and smoothness levels carry over and only
    // the identity and, if wanted, the colour change.
    lT_curveProerty record = recordOf(source);
    record.curveKey = copyKey;
    record.curveName = name;
    // The play-back copy keeps the source's look; the line chart's gets a
    // palette colour of its own.
    const bool recolour = family != chartFamily::PlayBack;
    if (recolour) {
        record.isY2Axis = false;
        record.lineProerty.color = colour;
        record.pointProerty.color = colour;
    }
    legend->addLegendItem(name, copyKey, colour, true);

    auto *item = new SampledCurve(plot->xAxis, plot->yAxis);
    item->setProperty("lineType", int(LT_OVERLAY));
    item->setProperty("curveProerty", QVariant::fromValue(record));
    item->setName(name);
    curves.insert(copyKey, item);
    fitNumbers.insert(m, item);
    QPen pen = source->pen();
    QCPScatterStyle scatter = source->scatterStyle();
    if (recolour) {
        pen.setColor(colour);
        pen.setBrush(QBrush(colour));
        scatter.setBrush(QBrush(colour));
        scatter.setPen(QPen(colour));
    }
    item->setPen(pen);
    item->setLineStyle(source->lineStyle());
    item->setScatterStyle(scatter);
    // Fills the point container directly, past the methods of SampledCurve, so pointsChanged has
    // to follow to let the curve know. The points are the copy's own; what is later appended to
    // the source does not reach it.
    item->data()->set(*source->points());
    item->pointsChanged();
    plot->replot(QCustomPlot::rpRefreshHint);
    refreshConsultTable();
    emit addFitLineFinish(record);
}

void lineTypeChartWidget::curveListViewSelect(QModelIndex index)
{
    SampledCurve *item = curves.value(index.data(KeyRole).toString());
    if (!item)
        return;
    // A curve without a formula yields an empty text, which clears the formula of the one selected
    // before.
    formulaLabel->setText(item->property("fitFormula").toString());
    placeFormulaLabel();
}

bool lineTypeChartWidget::lacksLineType(int lineType) const
{
    // Hidden curves count as present, and a chart without curves lacks each type.
    for (SampledCurve *item : curves)
        if (item->property("lineType").toInt() == lineType)
            return false;
    return true;
}

QList<lT_curveProerty> curvePropertyList(const lineTypeChartWidget *chart)
{
    QList<lT_curveProerty> records;
    // The result of curve() is used without a check because the keys come from the same chart. The
    // list holds copies of the records.
    for (const QString &key : chart->curveKeys())
        records << chart->curve(key)->property("curveProerty").value<lT_curveProerty>();
    return records;
}

// ---------------------------------------------------------------- the play-back chart

playBackChartWidget::playBackChartWidget(QWidget *parent) : lineTypeChartWidget(chartFamily::PlayBack, parent) {}

QList<lT_curveProerty> playBackChartWidget::curvePropertyList() const
{
    // The leading colons reach the free function; without them the name would mean this method,
    // which takes no argument.
    return ::curvePropertyList(this);
}

void playBackChartWidget::setAxisLabels(const QString &xLabel, const QString &yLabel)
{
    plotWidget()->xAxis->setLabel(xLabel);
    plotWidget()->yAxis->setLabel(yLabel);
    // Both labels are set first, so one queued redraw covers the two changes.
    plotWidget()->replot(QCustomPlot::rpQueuedReplot);
}
