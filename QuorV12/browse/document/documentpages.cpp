#include "documentpages.h"

#include "browselog.h"
#include "documenttablemodel.h"
#include "charts/axistitles.h"
#include "charts/customplotex.h"
#include "dialogs/backgroundwork.h"
#include "dialogs/elidedlabel.h"
#include "dialogs/ptforpx.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Line widths and point sizes beyond this many pixels come from a damaged
// document; they are drawn at this size.
constexpr int kLargestSize = 64;

// The points of a plot's curves drawn together in one turn at the most (a
// longer curve alone): the curves of a minute at 1 kHz, lines and dots,
// take some 4 ms each to draw, 35 ms for eight in one turn.
constexpr qsizetype kPointsOfOneTurn = 20000;

int drawnSize(double stored, bool desktop)
{
    const double size = desktop ? stored : stored * 4;
    return int(std::clamp(size, 0.0, double(kLargestSize)));
}

QCPGraph::LineStyle lineStyleOf(int value)
{
    return value >= QCPGraph::lsNone && value <= QCPGraph::lsImpulse ? QCPGraph::LineStyle(value) : QCPGraph::lsLine;
}

QCPScatterStyle::ScatterShape shapeOf(int value)
{
    // A pixmap or custom shape has nothing to draw with in a document.
    return value >= QCPScatterStyle::ssNone && value <= QCPScatterStyle::ssPeace
               ? QCPScatterStyle::ScatterShape(value)
               : QCPScatterStyle::ssDisc;
}

using CurveData = QSharedPointer<QCPGraphDataContainer>;

// A curve's points as its graph holds them, in their order (made on any
// thread: it touches no plot).
CurveData curveData(const QList<DocumentPoint> &points)
{
    QVector<QCPGraphData> data;
    data.reserve(points.size());
    for (const DocumentPoint &point : points)
        data.append(QCPGraphData(point.x, point.y));
    auto container = CurveData::create();
    container->set(data, true);
    return container;
}

QTableWidgetItem *cell(QTableWidget *table, int row, int column, Qt::Alignment alignment)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(alignment);
        table->setItem(row, column, item);
    }
    return item;
}

} // namespace

DocumentPages::DocumentPages(Options options)
    : m_options(std::move(options)),
      m_captions{tr("图线表左"), tr("图线表右"), tr("图线表上"), tr("图线表下")}
{
}

QFont DocumentPages::font(int points)
{
    QFont f(uiFontFamily);
    f.setPointSize(int(uiPointSize(points)));
    return f;
}

QString DocumentPages::shownText(const QString &text, int length)
{
    if (text.size() <= length)
        return text;
    // Not between the two halves of a character outside the basic plane.
    const int cut = text.at(length - 1).isHighSurrogate() ? length - 1 : length;
    return text.left(cut) + QStringLiteral("…");
}

QWidget *DocumentPages::heading(const QString &text)
{
    auto *label = new ElidedLabel(shownText(text, shownTitleLength));
    label->setObjectName(QStringLiteral("subTitle"));
    label->setStyleSheet(QStringLiteral("background:%1;color:%2;border:none;padding-left:40px;")
                             .arg(themeColorHex(3), themeColorHex(11)));
    label->setFont(font(12));
    return label;
}

QString DocumentPages::cutText(const DocumentCut &cut)
{
    const QDateTime at = QDateTime::fromString(cut.time, Qt::ISODate);
    const QString when = at.isValid() ? at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : cut.time;
    if (cut.loggers.isEmpty())
        return tr("本次采集于 %1 中断：采集器已断开连接，此后没有采集到数据。").arg(when);
    return tr("本次采集于 %1 中断：采集器“%2”已断开连接，此后没有采集到数据。")
        .arg(when, cut.loggers.join(QStringLiteral("”、“")));
}

void DocumentPages::addCutNote(const std::optional<DocumentCut> &cut)
{
    if (!cut)
        return;
    auto *note = new ElidedLabel(shownText(cutText(*cut), shownNotesLength));
    note->setObjectName(QStringLiteral("runCutNote"));
    note->setStyleSheet(QStringLiteral("background:%1;color:%2;border:none;padding-left:40px;")
                            .arg(themeColorHex(4), themeColorHex(11)));
    note->setFont(font(12));
    m_contentsLayout->addWidget(note, 1);
}

QScrollArea *DocumentPages::build(QWidget *view, const ExperimentDocument &document)
{
    // The scroll area, its contents' widget and layout, with their style
    // rules, come first: each page's widget then takes its place and style
    // once as it is added (added to a widget alone, each was placed and
    // styled again once the contents took their layout and rules).
    m_scrollArea = new QScrollArea(view);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setContentsMargins(0, 0, 0, 0);
    m_scrollArea->setStyleSheet(QStringLiteral("#scrollArea{background:%1;border:none;}").arg(themeColorHex(10)));
    m_scrollArea->verticalScrollBar()->setStyleSheet(
        QStringLiteral("#scrollArea QScrollBar:vertical{background-color:transparent;width:%2px;padding-left:0px;"
                       "padding-right:0px;}#scrollArea QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{"
                       "background-color:transparent;border:none;}#scrollArea QScrollBar::handle:vertical{"
                       "background:%3;border:1px solid %3;border-radius:%4px;}")
            .arg(PtForPx::ptToPxX(5))
            .arg(themeColorHex(12))
            .arg(PtForPx::ptToPxX(2)));
    m_contents = new QWidget;
    m_contents->setObjectName(QStringLiteral("contentsWidget"));
    m_contents->setStyleSheet(QStringLiteral("#contentsWidget{background:%1;border:none;}").arg(themeColorHex(10)));
    m_contentsLayout = new QVBoxLayout(m_contents);
    m_contentsLayout->setSpacing(0);
    m_contentsLayout->setContentsMargins(60, 0, 60, 0);
    m_contents->setMinimumHeight(1200);
    m_scrollArea->setWidget(m_contents);

    addSummary(document);
    if (document.table)
        addTablePage(*document.table);
    if (document.chart)
        for (const DocumentPage &page : document.chart->pages)
            addChartPage(page, document.chart->cut);
    return m_scrollArea;
}

void DocumentPages::addSummary(const ExperimentDocument &document)
{
    m_contentsLayout->addWidget(heading(tr("信息")), 1);
    m_documentName = document.name;
    m_desktopDocument =
        document.system.contains(QLatin1String("windows")) || document.system.contains(QLatin1String("mac"));
    const QString description = shownText(document.description, shownNotesLength);

    auto *summary = new QTableWidget(4, 2);
    summary->setObjectName(QStringLiteral("summaryLabel"));
    summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    summary->setSelectionMode(QAbstractItemView::NoSelection);
    summary->setFocusPolicy(Qt::NoFocus);
    summary->setShowGrid(false);
    // One line a value, elided: a long name wrapped onto a second line that
    // its row cut in half.
    summary->setWordWrap(false);
    summary->horizontalHeader()->hide();
    summary->verticalHeader()->hide();
    summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summary->setFont(font(12));
    const QStringList labels{tr("作者"), tr("时间"), tr("实验名称"), tr("备注说明")};
    const QStringList values{document.author, document.createTime, m_documentName, QString()};
    for (int row = 0; row < 4; ++row) {
        cell(summary, row, 0, Qt::AlignLeft | Qt::AlignTop)->setText(labels.at(row));
        cell(summary, row, 1, Qt::AlignLeft | Qt::AlignTop)->setText(shownText(values.at(row), shownTitleLength));
    }
    auto *notes = new QPlainTextEdit(description);
    notes->setReadOnly(true);
    notes->setFont(font(12));
    notes->setStyleSheet(QStringLiteral("background:transparent;border:none;color:%1;").arg(themeColorHex(11)));
    notes->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{background-color:transparent;width:%1px;padding:0px;}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{}QScrollBar::handle:vertical{"
                       "background:%2;border:none;border-radius:%3px;}")
            .arg(PtForPx::ptToPxX(3))
            .arg(themeColorHex(12))
            .arg(PtForPx::ptToPxX(1)));
    summary->setCellWidget(3, 1, notes);
    summary->setStyleSheet(
        QStringLiteral("QTableWidget{background:%1;border:none;color:%2;padding-left:40px;padding-top:40px;}")
            .arg(themeColorHex(4), themeColorHex(11)));
    m_contentsLayout->addWidget(summary);
    summary->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (m_options.logDescription)
        qCDebug(lcBrowse) << "description:" << document.description;
}

void DocumentPages::addTablePage(const DocumentTable &tablePart)
{
    m_contentsLayout->addWidget(heading(tr("数据表格")), 1);
    addCutNote(tablePart.cut);
    auto *table = new QTableView;
    table->setModel(new DocumentTableModel(tablePart.columns, tr("序号"), table));
    table->setObjectName(QStringLiteral("table"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (!m_options.selectableTable) {
        table->setSelectionMode(QAbstractItemView::NoSelection);
        table->setFocusPolicy(Qt::NoFocus);
    }
    table->setShowGrid(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setFont(font(12));

    table->setStyleSheet(QStringLiteral("QTableView{background:%1;border:1px solid %3;color:%2;}QTableView::item{"
                                        "border:none;border-bottom:1px solid %3;}QHeaderView::section {background:%4;"
                                        "color:%2;border:none;}")
                             .arg(themeColorHex(1), themeColorHex(11), themeColorHex(12), themeColorHex(2)));
    table->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{background-color:transparent;width:%1px;padding-left:0px;padding-right:0px;}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background-color:transparent;"
                       "border:none;}QScrollBar::handle:vertical{%4background:%2;border:1px solid %2;"
                       "border-radius:%3px;}")
            .arg(PtForPx::ptToPxX(8))
            .arg(themeColorHex(12))
            .arg(PtForPx::ptToPxX(2))
            .arg(m_options.tableHandleStyle));
    m_contentsLayout->addWidget(table);

    m_contentsLayout->addWidget(heading(tr("图表数据")), 1);
    CustomPlotEx *plot = addPlot(tablePart.plot);
    for (const DocumentLine &line : tablePart.lines)
        addCurve(plot, line);
}

QString DocumentPages::plotTitle(const QString &pageName, bool isDouble, int layout, int plotIndex) const
{
    if (!isDouble || layout < 0 || layout > 1 || plotIndex < 0 || plotIndex > 1)
        return pageName;
    return pageName + QLatin1Char('-') + m_captions.at(layout * 2 + plotIndex);
}

void DocumentPages::addChartPage(const DocumentPage &page, const std::optional<DocumentCut> &cut)
{
    // Plots by id; a later plot with the id of an earlier one takes its lines.
    QMap<QString, CustomPlotEx *> plots;
    for (qsizetype i = 0; i < page.plots.size(); ++i) {
        const DocumentPlot &plotPart = page.plots.at(i);
        const QString title = plotTitle(page.pageName, page.isDouble, page.layout, int(i));
        m_contentsLayout->addWidget(m_options.chartTitle ? m_options.chartTitle(title, page) : heading(title), 1);
        // Every page of the line chart recorded in its run: each says so once.
        if (i == 0)
            addCutNote(cut);
        plots.insert(plotPart.plotId ? plotPart.plotId->text : QString(), addPlot(plotPart));
    }
    for (const DocumentLine &line : page.lines)
        if (CustomPlotEx *plot = plots.value(line.plotId.text))
            addCurve(plot, line);
}

CustomPlotEx *DocumentPages::addPlot(const DocumentPlot &plotPart)
{
    auto *plot = new CustomPlotEx;
    plot->xAxis->setLabel(plotPart.xAxisTitle);
    plot->yAxis->setLabel(plotPart.yAxisTitle);
    shortenAxisTitlesToFit(plot);
    plot->xAxis->setRange(plotPart.xAxisRangeMin, plotPart.xAxisRangeMax);
    plot->yAxis->setRange(plotPart.yAxisRangeMin, plotPart.yAxisRangeMax);
    m_contentsLayout->addWidget(plot, 1);
    m_plots.append(plot);
    return plot;
}

void DocumentPages::addCurve(CustomPlotEx *plot, const DocumentLine &line)
{
    SmoothGraph *graph = plot->addGraph();
    // A long run's curve has dots on most pixels many times over.
    graph->setDotsAtDisplayResolution(true);
    graph->setName(line.lineName);
    const QCPGraph::LineStyle lineStyle = m_desktopDocument ? lineStyleOf(line.lineStyle) : QCPGraph::lsLine;
    const QCPScatterStyle::ScatterShape shape = m_desktopDocument ? shapeOf(line.pointStyle) : QCPScatterStyle::ssDisc;
    const int lineSize = drawnSize(line.lineSize, m_desktopDocument);
    const int pointSize = drawnSize(line.pointSize, m_desktopDocument);
    if (line.showsLine()) {
        graph->setPen(QPen(documentColor(line.lineColor), lineSize));
        graph->setLineStyle(lineStyle);
    } else {
        graph->setLineStyle(QCPGraph::lsNone);
    }
    if (line.showsPoints())
        graph->setScatterStyle(QCPScatterStyle(shape, QPen(documentColor(line.pointColor)), Qt::NoBrush, pointSize));
    else
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    if (!m_options.curvesLater) {
        graph->setData(curveData(line.data));
        return;
    }
    LaterCurves &turn = turnFor(plot, line.data.size());
    if (turn.layer)
        graph->setLayer(turn.layer);
    turn.curves.append({graph, line.data});
}

DocumentPages::LaterCurves &DocumentPages::turnFor(CustomPlotEx *plot, qsizetype points)
{
    LaterCurves *last = nullptr;
    for (LaterCurves &turn : m_laterCurves)
        if (turn.plot == plot)
            last = &turn;
    if (last && last->points + points <= kPointsOfOneTurn) {
        last->points += points;
        return *last;
    }
    // The plot's first curves, while they hold few points, are drawn with
    // the plot; a long curve and those after on a layer of their own above
    // them (below the axes, as all were), made before the plot is first
    // drawn, which gives each layer its picture: the plot's frame, drawn
    // as it is shown, takes no long curve's drawing into its turn.
    QCPLayer *layer = nullptr;
    if (last || points > kPointsOfOneTurn) {
        const QString name = QStringLiteral("curves%1").arg(m_laterCurves.size());
        plot->addLayer(name, last && last->layer ? last->layer : plot->layer(QStringLiteral("main")),
                       QCustomPlot::limAbove);
        layer = plot->layer(name);
        layer->setMode(QCPLayer::lmBuffered);
    }
    m_laterCurves.append({plot, layer, points, {}});
    return m_laterCurves.last();
}

void DocumentPages::showCurves()
{
    if (m_curvesShown)
        return;
    m_curvesShown = true;
    showNextCurves();
}

void DocumentPages::showCurvesAfterShow(QWidget *view)
{
    QTimer::singleShot(1, view, [this] { showCurves(); });
}

void DocumentPages::showNextCurves()
{
    if (m_laterCurves.isEmpty())
        return;
    // The points become the curves' data off the window's thread (a long
    // run's curve took tens of milliseconds); the plot takes them whole.
    // Once the plot is gone (its viewer closed), nothing more is drawn.
    QList<QList<DocumentPoint>> points;
    for (const LaterCurve &curve : std::as_const(m_laterCurves.constFirst().curves))
        points.append(curve.points);
    offThread<QList<CurveData>>(
        m_laterCurves.constFirst().plot,
        [points] {
            QList<CurveData> data;
            for (const QList<DocumentPoint> &curve : points)
                data.append(curveData(curve));
            return data;
        },
        [this](const QList<CurveData> &data) { drawNextCurves(data); });
}

void DocumentPages::drawNextCurves(const QList<CurveData> &data)
{
    const LaterCurves &turn = m_laterCurves.constFirst();
    for (qsizetype i = 0; i < turn.curves.size(); ++i)
        turn.curves.at(i).graph->setData(data.at(i));
    if (turn.layer)
        turn.layer->replot();
    else
        turn.plot->replot(QCustomPlot::rpQueuedRefresh);
    m_laterCurves.removeFirst();
    // The next ones in a turn of their own, on a timer (a queued call would
    // run before the window answered anything else).
    if (!m_laterCurves.isEmpty())
        QTimer::singleShot(1, m_laterCurves.constFirst().plot, [this] { showNextCurves(); });
}

void DocumentPages::relayout(int viewHeight)
{
    if (!m_scrollArea)
        return;
    const int a = int(viewHeight / 1502.0 * 60);
    const int c = int(viewHeight / 1502.0 * 348);
    for (QWidget *title : m_contents->findChildren<QWidget *>(QStringLiteral("subTitle")))
        title->setFixedHeight(a);
    for (QWidget *title : m_contents->findChildren<QWidget *>(QStringLiteral("titleWidget")))
        title->setFixedHeight(a);
    const QList<QWidget *> notes = m_contents->findChildren<QWidget *>(QStringLiteral("runCutNote"));
    for (QWidget *note : notes)
        note->setFixedHeight(a);
    auto *summary = m_contents->findChild<QTableWidget *>(QStringLiteral("summaryLabel"));
    if (summary)
        summary->setFixedHeight(c);
    const int half = m_scrollArea->height() / 2;
    const int row = std::max(1, (half - a) / 12);
    const QList<QTableView *> tables = m_contents->findChildren<QTableView *>(QStringLiteral("table"));
    for (QTableView *table : tables) {
        QHeaderView *rows = table->verticalHeader();
        rows->setMinimumSectionSize(1);
        if (rows->defaultSectionSize() != row) {
            // Every row takes the new height; told row by row, a long run's
            // table took the window's turn (and more at each resize). The
            // view is laid out once after.
            const QSignalBlocker quiet(rows);
            rows->setDefaultSectionSize(row);
            table->doItemsLayout();
        }
        table->horizontalHeader()->setFixedHeight(row);
    }
    for (CustomPlotEx *plot : std::as_const(m_plots))
        plot->setFixedHeight(half);
    for (QTableView *table : tables)
        table->setFixedHeight(half);
    const QMargins margins = m_contentsLayout->contentsMargins();
    const int width = m_scrollArea->width() - 30;
    const int height = std::max(m_scrollArea->height(),
                                margins.top() + (half + m_contentsLayout->spacing()) * int(m_plots.size() + tables.size()) +
                                    margins.bottom() + c + a * int(1 + notes.size()));
    m_contents->resize(width, height);
    if (!summary)
        return;
    const int u = std::max(1, (c - 40) / 9);
    for (int r = 0; r < summary->rowCount(); ++r)
        summary->setRowHeight(r, r + 1 == summary->rowCount() ? 3 * u : 2 * u);
    const QFontMetrics metrics(summary->font());
    int longest = 0;
    for (int r = 0; r + 1 < summary->rowCount(); ++r)
        longest = std::max(longest, metrics.horizontalAdvance(summary->item(r, 0)->text()));
    const int w = 2 * longest + 40;
    summary->setColumnWidth(0, w);
    summary->setColumnWidth(1, (width - w) / 2);
}
