#pragma once

// The experiment guide: a full-screen page with the aim and the principle of
// Young's double-slit experiment, a diagram in Chinese or English and a
// button back to the window. The window's info button shows it (and hides
// itself); the page's button hides it and shows the window again. Closing the
// page through its frame closes the window too, which hands back to the main
// program.

#include <QPointer>
#include <QWidget>

class MainWindow;
class QLabel;
class QToolButton;

class guidanceWidget : public QWidget
{
    Q_OBJECT

public:
    // The page of the process, made on first use; a closed page is gone and
    // the next call makes a new one.
    static guidanceWidget *instance();

    void setMainWindow(MainWindow *window);

public slots:
    void enterExperiment();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    guidanceWidget();

    QLabel *m_title;
    QLabel *m_purposeHeading;
    QLabel *m_purposeText;
    QLabel *m_principleHeading;
    QLabel *m_principleText;
    QLabel *m_diagramHeading;
    QLabel *m_diagram;
    QToolButton *m_enterButton;
    QPointer<MainWindow> m_mainWindow;
};
