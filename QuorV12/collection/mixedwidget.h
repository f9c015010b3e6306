#pragma once

// The mixed web view of the collection page: the local web page above the
// collection bar, and the continuous, single-point and stop sequences that
// drive the loggers for it.

#include <QWidget>

#include <functional>

class QWebview;
class Telvane;
class toolBarWidget;

class mixedWidget : public QWidget
{
    Q_OBJECT

public:
    // The view shows `page`, by default the program's own.
    explicit mixedWidget(QWidget *parent = nullptr, const QString &page = pageFile());

    // The page of the view: MixedWeb/index.html in the program folder.
    static QString pageFile();

    // Tells the page its new size (after the side panel's animation).
    void pageResized();

    toolBarWidget *collectionBar() const { return toolBar; }
    QWebview *webView() const { return view; }
    int mode() const { return collectMode; }
    bool isRunning() const { return running; }

public slots:
    void startButtonClicked();
    void stopButtonClicked();
    void signalButtonClicked();

private:
    bool modeSwitchConfirmed(int mode);
    // `step` `ms` from now, unless a later sequence has begun meanwhile (a
    // Stop within a Start's first second, a Start within a Stop's return to
    // the live stream).
    void inSequence(int ms, std::function<void()> step);

    toolBarWidget *toolBar;
    Telvane *link;
    QWebview *view;
    int collectMode = -1;
    bool running = false; // the loggers collect for the run
    int sequence = 0;     // the sequence under way: a Start, a single point's start or a Stop
};
