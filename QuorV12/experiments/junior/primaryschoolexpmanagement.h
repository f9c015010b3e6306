#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Opens the primary-school experiments by id (4206, 5116), one window at a
// time, and says when it has closed. One manager for the whole program.
class primarySchoolExpManagement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int experimentID MEMBER m_experimentID)

public:
    static primarySchoolExpManagement *getInstance();
    ~primarySchoolExpManagement() override;

    static bool checkExperimentID(int id);
    // Opens the window of experimentID, or shows the open one again.
    void showExperiment();
    QWidget *experimentWindow() const { return currentExperiment; }
    int experimentId() const { return m_experimentID; }

signals:
    void closeSignals();
    void screenCaptureFinish();

public slots:
    void currentExpClose();
    void setexperimentID(int id) { m_experimentID = id; }

private:
    primarySchoolExpManagement() = default;

    int m_experimentID = 0;
    QPointer<QWidget> currentExperiment;
};
