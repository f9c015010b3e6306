#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

// The pop-up in which the pupil adds a pH condition to the enzyme-activity
// experiment: the value typed by hand or, in automatic mode, written into
// the entry field by the experiment window from the live pH reading. "确定"
// hands "pH=<the text as it stands>" to the window through conditionfinish;
// the window checks it against its conditions and hides the pop-up itself.
// A frameless, translucent top-level window: a white card with a soft grey
// outline; its owner gives it its size before each showing.
class CustomConditionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CustomConditionWidget(QWidget *parent = nullptr);

    QLabel *captionLabel;
    QLabel *prefixLabel;
    QLineEdit *valueEdit;
    QToolButton *autoButton;
    QToolButton *okButton;
    QToolButton *cancelButton;
    bool autoMode = false; // the window writes the live pH into valueEdit while true

signals:
    void conditionfinish(QString Condition);

public slots:
    // Manual entry and automatic measurement in turn; the text stays.
    void autoCheckClicked();
    // Emits the condition for a typed pH (nothing while empty); a text that
    // is no number or a pH above 14 is refused in a message, as it stands.
    // The pop-up stays open.
    void okClicked();
    // Hides the pop-up; mode and text stay for its next showing.
    void cancelClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
};
