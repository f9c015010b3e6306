#pragma once

#include "experiments/kit/experimentlauncher.h"

#include <QString>

class QLabel;
class QPlainTextEdit;
class QToolButton;

// The launcher of the 35 senior experiments (experimentLauncher of the
// kit): the special-experiments page sets an id and enters it. Its
// introduction page shows the experiment's title, purpose, conclusion or
// measuring principle, and its principle or apparatus picture. Ids 35005 (the
// spectrometer program) and 42010 (the pulse oximeter) start a program of the
// program folder instead, without a command shell, and end this program;
// a program that is not there is said to be not installed.
class seniorSecondaryExpManagement : public experimentLauncher
{
    Q_OBJECT
    Q_PROPERTY(int experimentID READ experimentID WRITE setexperimentID NOTIFY experimentIDChanged)

public:
    static seniorSecondaryExpManagement *getInstance() { return instance<seniorSecondaryExpManagement>(); }

    static bool checkExperimentID(int id);
    int experimentID() const { return m_experimentID; }
    // Fills the introduction page for the current id.
    void updateExperimentInfo();
    // A new window of the current id without parent, adopted by the launcher;
    // null for the ids that start programs.
    QWidget *creatExp();

    // Where the outside programs are looked for: the program's own folder,
    // unless another was set (tests).
    static QString programFolder();
    static void setProgramFolder(const QString &folder);

signals:
    void experimentIDChanged(int experimentID);

public slots:
    void setexperimentID(int experimentID);
    void enterExperiment();
    void enterProcess();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Places and sizes the page's parts for its size and texts: at each
    // resize, and when the texts change with the experiment.
    void layOutPage();

    friend class experimentLauncher;
    seniorSecondaryExpManagement();

    QLabel *expTitleLabel;
    QLabel *purposeTitleLabel;
    QPlainTextEdit *purposeTextEdit;
    QLabel *conclusionTitleLabel;
    QPlainTextEdit *conclusionTextEdit;
    QLabel *pictureTitleLabel;
    QLabel *pictureLabel;
    QToolButton *enterButton;
    int m_experimentID = -1;
};
