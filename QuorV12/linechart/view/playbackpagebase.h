#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// The play-back page that the line-chart view opens with its play-back
// button. The data browser builds the page; the program hands the view the
// way to make one at start-up, so the view knows nothing of the browser.
class PlaybackPageBase : public QWidget
{
    Q_OBJECT

public:
    using Factory = std::function<PlaybackPageBase *()>;
    // Set before the first line-chart view is built. Without it a view has no
    // play-back page and its play-back button does nothing.
    static void setFactory(Factory factory);
    // A new, hidden page from the factory; null when none was set.
    static PlaybackPageBase *create();

    // Reads the shared play-back layout and collection settings, and the
    // samples of the view's criteria manager.
    virtual void upDateConfig() = 0;
    // Sets the axis labels of plot i; nothing for an index without a plot.
    virtual void setChartAxisLabels(int i, QString xLabel, QString yLabel) = 0;

protected:
    explicit PlaybackPageBase(QWidget *parent = nullptr) : QWidget(parent) {}
};
