#pragma once

// The mixed web view of the collection page: the local web page above the
// collection bar, and the continuous, single-point and stop sequences that
// drive the loggers for it.

#include "shell/base/commandchain.h"

#include <QWidget>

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

    toolBarWidget *toolBar;
    Telvane *link;
    QWebview *view;
    int collectMode = -1;
    bool running = false; // the loggers collect for the run
    // The Start's, the single point's or the Stop's timed steps: a later one
    // drops what is left of the one before (a Stop within a Start's first
    // second, a Start within a Stop's return to the live stream).
    CommandChain steps{this};
};
