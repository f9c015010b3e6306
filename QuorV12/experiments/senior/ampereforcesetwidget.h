#pragma once

#include <QList>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QEventLoop;
class QLineEdit;
class QToolButton;

namespace AmpereForce {

// The set-up of the Ampère force window: the coil's turns (100 or 200), the
// conductor's effective length (2.5, 3.75 or 5 cm) and the angle θ between
// conductor and field in whole degrees (0 to 360), and on the F-θ page
// whether the recorded angle rises by 15° a row. The window runs it on a
// local event loop; "确定" leaves [turns, length in cm, angle in degrees] in
// result(), a close in any other way an empty list.
class setWidget : public QWidget
{
    Q_OBJECT

public:
    explicit setWidget(QWidget *parent = nullptr);

    // The loop that a close of the dialog ends.
    void setEventLoop(QEventLoop *loop) { eventLoop = loop; }
    const QList<double> &result() const { return values; }

    QCheckBox *turnsBox(int turns) const;          // 100, 200
    QCheckBox *lengthBox(int index) const;          // 0: 2.5 cm, 1: 3.75 cm, 2: 5 cm
    QLineEdit *angleField() const { return angleEdit; }
    QCheckBox *increaseBox() const { return increaseCheck; }
    QToolButton *okToolButton() const { return okButton; }
    QToolButton *cancelToolButton() const { return cancelButton; }
    QToolButton *closeToolButton() const { return closeButton; }

public slots:
    void cancelClicked();
    void okClicked();
    void increaseStateChanged(int state);

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<double> values;
    QEventLoop *eventLoop = nullptr;
    QButtonGroup *turnsGroup;
    QButtonGroup *lengthGroup;
    QLineEdit *angleEdit;
    QCheckBox *increaseCheck;
    QToolButton *okButton;
    QToolButton *cancelButton;
    QToolButton *closeButton;
};

} // namespace AmpereForce
