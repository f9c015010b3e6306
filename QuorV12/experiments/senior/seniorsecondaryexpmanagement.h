#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QToolButton;

// The launcher of the 35 senior experiments: the special-experiments page
// sets an id and enters it. The launcher is itself a top-level window, the
// experiment's introduction page (title, purpose, conclusion or measuring
// principle, and the principle or apparatus picture), which the
// experiment's information button shows in the window's place.
//
// Entering makes the id's window once, without parent, hides the launcher
// and shows the window maximized with default smoothing off. Closing the
// window turns smoothing on again, deletes the window (so it calls the
// loggers no more and its destructor's steps run) and closes the launcher,
// which deletes itself: getInstance then makes a fresh one. Ids 35005 (the
// spectrometer program) and 42010 (the pulse oximeter) start a program of the
// program folder instead, without a command shell, and end this program.
class seniorSecondaryExpManagement : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int experimentID READ experimentID WRITE setexperimentID NOTIFY experimentIDChanged)

public:
    static seniorSecondaryExpManagement *getInstance();
    ~seniorSecondaryExpManagement() override;

    static bool checkExperimentID(int id);
    int experimentID() const { return m_experimentID; }
    // Fills the introduction page for the current id.
    void updateExperimentInfo();
    // A new window of the current id without parent, adopted by the launcher;
    // null for the ids that start programs.
    QWidget *creatExp();
    QWidget *experimentWindow() const { return currentExp; }

    // Where the outside programs are looked for: the program's own folder,
    // unless another was set (tests).
    static QString programFolder();
    static void setProgramFolder(const QString &folder);

signals:
    void closeSignals();
    void experimentIDChanged(int experimentID);
    void screenCaptureFinish();

public slots:
    void setexperimentID(int experimentID);
    void enterExperiment();
    void expClose();
    void enterProcess();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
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
    // The window deletes itself in one case (the Ampère force experiment).
    QPointer<QWidget> currentExp;
};
