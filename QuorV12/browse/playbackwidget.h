#pragma once

// The play-back page's stand-in: it keeps what its openers hand it, so the
// line-chart pages can be built and tested before the real page exists.

#include "criteria.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class playbackWidget : public QWidget
{
    Q_OBJECT

public:
    explicit playbackWidget(QWidget *parent = nullptr);

    // From a stored document: its curves, the step between two samples in
    // seconds, the sample count and the collection's start and end.
    void upDateConfig(QMap<QString, QList<CriteriaData>> curves, double step, qint64 count, QDateTime start,
                      QDateTime end);
    // From the line-chart view: the page reads the shared play-back layout
    // and collection settings.
    void upDateConfig();
    void setChartAxisLabels(int i, QString xLabel, QString yLabel);

    // What the openers handed over.
    struct axisLabels
    {
        int chart;
        QString x;
        QString y;
    };
    int configCalls = 0;         // upDateConfig() without arguments
    int documentConfigCalls = 0; // the overload with a document's data
    QMap<QString, QList<CriteriaData>> documentCurves;
    double documentStep = 0;
    qint64 documentCount = 0;
    QDateTime documentStart;
    QDateTime documentEnd;
    QList<axisLabels> labels;
};
