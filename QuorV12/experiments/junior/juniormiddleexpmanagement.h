#pragma once

#include "experiments/kit/experimentlauncher.h"

class QLabel;
class QPlainTextEdit;
class QToolButton;

// Opens the junior-high experiments by id (10203, 20101, 20301 and the
// physics ids 100204, 100208, 100209, 100304, 100305), one window at a time
// (experimentLauncher of the kit); for the physics ids it is the
// experiment's introduction page (title, purpose, conclusion, apparatus).
class juniorMiddleExpManagement : public experimentLauncher
{
    Q_OBJECT
    Q_PROPERTY(int experimentID MEMBER m_experimentID)

public:
    static juniorMiddleExpManagement *getInstance() { return instance<juniorMiddleExpManagement>(); }

    static bool checkExperimentID(int id);
    static bool isPhysicsExperiment(int id);
    void showExperiment();
    void updateExperimentInfo();
    // A new window for experimentID without parent, or null for an id
    // outside the table.
    QWidget *createExperiment();
    int experimentId() const { return m_experimentID; }

public slots:
    void enterExp() { showWindow([this] { return createExperiment(); }); }
    void setexperimentID(int id) { m_experimentID = id; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Places and sizes the page's parts for its size and texts: at each
    // resize, and when the texts change with the experiment.
    void layOutPage();

    friend class experimentLauncher;
    juniorMiddleExpManagement() = default;

    int m_experimentID = 0;
    QLabel *titleLabel = nullptr;
    QLabel *purposeLabel = nullptr;
    QPlainTextEdit *purposeEdit = nullptr;
    QLabel *conclusionLabel = nullptr;
    QPlainTextEdit *conclusionEdit = nullptr;
    QLabel *apparatusLabel = nullptr;
    QLabel *apparatusPicture = nullptr;
    QToolButton *enterButton = nullptr;
};
