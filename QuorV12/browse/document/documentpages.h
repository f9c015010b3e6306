#pragma once

// The pages of an experiment document as the two document viewers show
// them: a scrolling report of an information page, the data table with its
// chart and one chart page per entry of the document's page list (a part
// whose run a lost logger cut short says so under its heading), and the
// re-layout of those pages for the viewer's height.

#include "collection/document/experimentdocument.h"

#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

class CustomPlotEx;
class QCPGraph;
class QCPGraphData;
class QCPLayer;
template <typename DataType>
class QCPDataContainer;
class QScrollArea;
class QVBoxLayout;
class QWidget;

class DocumentPages
{
    // Its texts are those of the document view.
    Q_DECLARE_TR_FUNCTIONS(sOrvView)

public:
    struct Options
    {
        bool selectableTable = false;  // rows of the data table can be selected and it takes focus
        bool logDescription = false;   // the notes go to the debug log as well
        // The title row of one plot of a chart page (a heading when null):
        // (title, the page) -> the widget, named "titleWidget".
        std::function<QWidget *(const QString &title, const DocumentPage &page)> chartTitle;
        QString tableHandleStyle;      // extra rule of the data table's scroll-bar handle
        // The curves' points reach their plots only with showCurves(): a view
        // comes up first, and its curves in a turn of the event loop after.
        bool curvesLater = false;
    };

    explicit DocumentPages(Options options);

    // Builds every page into a new scroll area of `view`; `view` lays it out.
    QScrollArea *build(QWidget *view, const ExperimentDocument &document);

    // "windows" or "mac" in the document's system: sizes and styles as stored.
    bool desktopDocument() const { return m_desktopDocument; }
    QString documentName() const { return m_documentName; }
    QList<CustomPlotEx *> plots() const { return m_plots; }

    // The sizes of the pages for a view of height `viewHeight`.
    void relayout(int viewHeight);

    // With `curvesLater`: gives the curves their points and draws them, in
    // turns of the event loop, one plot after another: a plot's curves
    // together while they hold few points, a long curve in a turn of its
    // own (on a layer of its own, drawn alone), its points made the graph's
    // data off the window's thread before. Later calls do nothing.
    void showCurves();
    // As a viewer is shown: showCurves() in a turn of the event loop after
    // (on a timer, not queued: the window answers what came meanwhile
    // first), while `view` lives.
    void showCurvesAfterShow(QWidget *view);
    // Curves wait for their points, or to be drawn with them.
    bool curvesPending() const { return !m_laterCurves.isEmpty(); }

    // The title of plot `plotIndex` of a chart page: the page name, and for
    // a double page the caption of the plot's place (left/right for layout
    // 0, top/bottom for layout 1); the plain name where no caption fits.
    QString plotTitle(const QString &pageName, bool isDouble, int layout, int plotIndex) const;

    // A section heading label "subTitle", elided to its width.
    static QWidget *heading(const QString &text);
    // What the note under a part's heading says of a run its lost logger
    // cut short: when, and which loggers.
    static QString cutText(const DocumentCut &cut);
    static QFont font(int points);

    // The most of a document's texts the viewers show, in characters: a
    // title (the name, the author, a page's name) and the notes. What is
    // longer (a damaged or made-up file: the save dialog takes far less) is
    // shown cut, with an ellipsis; the file keeps it whole. Laying out a
    // text takes longer than its length grows, and a megabyte of notes kept
    // the window from answering for most of a minute.
    static constexpr int shownTitleLength = 200;
    static constexpr int shownNotesLength = 5000;
    // `text` cut after `length` characters, with an ellipsis.
    static QString shownText(const QString &text, int length);

private:
    void addSummary(const ExperimentDocument &document);
    void addTablePage(const DocumentTable &table);
    void addChartPage(const DocumentPage &page, const std::optional<DocumentCut> &cut);
    // The note "runCutNote" of a part whose run was cut short (none when it was not).
    void addCutNote(const std::optional<DocumentCut> &cut);
    CustomPlotEx *addPlot(const DocumentPlot &plot);
    void addCurve(CustomPlotEx *plot, const DocumentLine &line);
    struct LaterCurves;
    LaterCurves &turnFor(CustomPlotEx *plot, qsizetype points);
    void showNextCurves();
    void drawNextCurves(const QList<QSharedPointer<QCPDataContainer<QCPGraphData>>> &data);

    Options m_options;
    QStringList m_captions;
    bool m_desktopDocument = true;
    QString m_documentName;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_contents = nullptr;
    QVBoxLayout *m_contentsLayout = nullptr;
    QList<CustomPlotEx *> m_plots;
    struct LaterCurve
    {
        QCPGraph *graph;
        QList<DocumentPoint> points;
    };
    // The curves of `plot` drawn in one turn: on `layer`, drawn alone, or
    // (none) on the plot's main layer, with a redraw of the whole plot.
    struct LaterCurves
    {
        CustomPlotEx *plot;
        QCPLayer *layer;
        qsizetype points;
        QList<LaterCurve> curves;
    };
    QList<LaterCurves> m_laterCurves; // in the order they are drawn
    bool m_curvesShown = false;
};
