#pragma once

#include "DataRecordTypes.h"

#include <QDialog>
#include <QJsonObject>
#include <QPointer>

class PhotogateBridge;
class QEventLoop;
class QWebEngineView;

// The photogate set-up page (html/high_physics/index.html#/SetGDM) in a
// dialog: the page gets the system information and the connected
// photogates, and its answer becomes one photogate configuration record.
// The page reaches SetGDMConfig, closeWindows and getSystemInfo through a
// PhotogateBridge, and nothing else of the dialog.
class GDMConfigWidget : public QDialog
{
    Q_OBJECT

public:
    explicit GDMConfigWidget(QWidget *parent = nullptr);
    ~GDMConfigWidget() override;

    // Shows the dialog window-modal over parent and waits until it closes;
    // *result gets the dialog's record (also when nothing was applied). 0
    // closed without applying, 1 single gates, 2 gate pair. The dialog is
    // gone when this returns.
    static int execGDMConfig(QWidget *parent, setGDM *result);

    const setGDM &config() const { return m_config; }
    int resultCode() const { return m_result; }
    QWebEngineView *view() const { return m_view; }
    QObject *bridge() const;

signals:
    void jsSignals(QString function, QString json);

public slots:
    void SetGDMConfig(const QJsonObject &gdmInfo);
    void closeWindows();
    void getSystemInfo();
    void webLoadFinished(bool ok);
    void jsSlots(const QString &function, const QString &json);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void loadUpSystemInfo();
    void updateGDMInfo();

    QPointer<QEventLoop> m_loop;
    QWebEngineView *m_view = nullptr;
    PhotogateBridge *m_bridge = nullptr;
    setGDM m_config;
    int m_result = 0;
};
