#pragma once

#include <QUrl>
#include <QWebEngineView>

// The one pop-up window of the online library: its page reaches the object
// given at creation as window.bridge_js and stays on the library's site.
// Before it closes it asks its page (closeEditPageQt()) and, when the page
// has unsaved work, the user.
class QNewWebEngineView : public QWebEngineView
{
    Q_OBJECT

public:
    QNewWebEngineView(QObject *bridgeObject, const QUrl &origin, QWidget *parent = nullptr);
    ~QNewWebEngineView() override;

signals:
    void closeSignals();
    void jsSignals();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void jsSlots();

private:
    bool closeConfirmed = false;
};
