#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QToolButton;

// Opens the junior-high experiments by id (10203, 20101, 20301 and the
// physics ids 100204, 100208, 100209, 100304, 100305), one window at a time.
// It is itself a top-level window: for the physics ids the experiment's
// introduction page (title, purpose, conclusion, apparatus), which the
// experiment's information button shows. The manager deletes itself when it
// closes, after its experiment window has closed; getInstance then makes a
// fresh one.
class juniorMiddleExpManagement : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int experimentID MEMBER m_experimentID)

public:
    static juniorMiddleExpManagement *getInstance();
    ~juniorMiddleExpManagement() override;

    static bool checkExperimentID(int id);
    static bool isPhysicsExperiment(int id);
    void showExperiment();
    void updateExperimentInfo();
    // A new window for experimentID without parent, or null for an id
    // outside the table.
    QWidget *createExperiment();
    QWidget *experimentWindow() const { return currentExperiment; }
    int experimentId() const { return m_experimentID; }

signals:
    void closeSignals();
    void screenCaptureFinish();

public slots:
    void enterExp();
    void expClose();
    void setexperimentID(int id) { m_experimentID = id; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    juniorMiddleExpManagement();

    int m_experimentID = 0;
    QPointer<QWidget> currentExperiment;
    QLabel *titleLabel = nullptr;
    QLabel *purposeLabel = nullptr;
    QPlainTextEdit *purposeEdit = nullptr;
    QLabel *conclusionLabel = nullptr;
    QPlainTextEdit *conclusionEdit = nullptr;
    QLabel *apparatusLabel = nullptr;
    QLabel *apparatusPicture = nullptr;
    QToolButton *enterButton = nullptr;
};
