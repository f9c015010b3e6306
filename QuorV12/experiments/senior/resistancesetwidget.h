#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

// The body of the resistance experiment's set-up dialogs: a frameless modal
// window with its title band, the rows its class adds between the title and
// the buttons "确定" and "取消", and number fields whose empty text stands
// for the default in their placeholder. "确定" hands the values on only when
// every field holds a number above 0 (a length, step, area or diameter of
// 0 or less has no meaning); otherwise a warning says so and the dialog
// stays open. "取消" hides the dialog; the texts stay for the next showing.
class resistanceSetWidget : public QWidget
{
    Q_OBJECT

public:
    resistanceSetWidget(const QString &title, QWidget *parent);

    QToolButton *okToolButton() const { return okButton; }
    QToolButton *cancelToolButton() const { return cancelButton; }

public slots:
    void okButtonClicked();
    void cancelButtonClicked();

protected:
    // A field with the default in its placeholder, and `unit` inside its
    // right end when given.
    QLineEdit *numberField(const QString &defaultText, const QString &unit = QString());
    QLabel *label(const QString &text);
    // The field's number: its default when empty, none when it is no number
    // above 0.
    static std::optional<double> positive(const QLineEdit *field);
    // Emits the dialog's signal with the values of its fields; false (nothing
    // emitted) when one is not a number above 0.
    virtual bool handOn() = 0;

    QVBoxLayout *rows;
    QFont font;

private:
    QToolButton *okButton;
    QToolButton *cancelButton;
};
