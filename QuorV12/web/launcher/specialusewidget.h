#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QWidget>

class LauncherBridge;
class QWebEngineView;

// The special-experiments page (html/high_physics/index.html) and the
// launcher behind it: the page gets the system information and the special
// experiments of the list file, and hands a picked id back through a
// LauncherBridge. The id goes to the first experiment manager that knows it
// (senior, junior-high, primary-school, dynamics cart), else to the
// experiment's own page in a web experiment view. While an experiment
// window is open the main window is asked to hide.
class SpecialUseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SpecialUseWidget(QWidget *parent = nullptr);

    QWebEngineView *view() const { return m_view; }
    QObject *bridge() const;
    // The accepted rows of the last list read, by experiment id (later rows win).
    const QMap<int, QJsonObject> &experiments() const { return m_experiments; }
    QString webExperimentPath(int id) const;

signals:
    void setMainWindowsShow(bool s);
    void screenCaptureFinish();
    void jsSignals(QString function, QString json);

public slots:
    void webLoadFinished(bool ok);
    void SelectExperimentInfo(const QJsonValue &id);
    void getSystemInfo();

private slots:
    void experimentClosed();
    void webExperimentClosed();
    void jsSlots(const QString &function, const QString &json);

private:
    // The manager's closeSignals() shows the main window again; its
    // screenCaptureFinish() becomes the launcher's (queued). Once per manager
    // object, however many launches go through it.
    void followManager(QObject *manager, bool relayScreenshots);
    // A junior-high or primary manager shows the id; the main window hides
    // when a window opened.
    template <class Manager>
    void showThrough(Manager *manager, int id)
    {
        manager->setexperimentID(id);
        followManager(manager, true);
        manager->showExperiment();
        if (manager->experimentWindow())
            emit setMainWindowsShow(false);
    }
    void loadUpSystemInfo();
    void loadProprietaryExperimentList();

    QWebEngineView *m_view = nullptr;
    LauncherBridge *m_bridge = nullptr;
    QMap<int, QJsonObject> m_experiments;
    QString m_pageFile; // this page's own index.html
    bool m_listUnreadTold = false; // the list gave no experiment, and the user was told
};
