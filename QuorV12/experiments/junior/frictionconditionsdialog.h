#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The conditions dialog of the friction experiments: the conditions offered
// (ticked ones are used) on the left, the conditions in use, numbered, on the
// right. A new text adds an unticked condition; confirming, after the
// question whether to clear all data, hands the conditions in use to the
// experiment (updateCondition) and hides the dialog. Frameless, modal, a
// top-level window without parent that the experiment owns.
class frictionConditionsDialog : public QWidget
{
    Q_OBJECT

public:
    // `offered`: the initial conditions, all ticked and in use;
    // `addButtonWidth`: the width of "添加" on the 600 × 500 design grid.
    frictionConditionsDialog(const QStringList &offered, int addButtonWidth);

    QListWidget *conditionList() const { return offeredList; }
    QListWidget *currentList() const { return usedList; }
    QLineEdit *newConditionEdit() const { return conditionEdit; }
    QPushButton *addButton() const { return addPushButton; }
    QPushButton *removeButton() const { return removePushButton; }
    QPushButton *confirmButton() const { return confirmPushButton; }
    QPushButton *cancelButton() const { return cancelPushButton; }
    // The conditions in use, in order.
    QStringList currentConditions() const;

signals:
    void updateCondition(QStringList condition);

public slots:
    void addClicked();
    void confirmClicked();
    void cancelClicked();
    void listWidget1ItemClicked(QListWidgetItem *item);
    void removeItem();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addUsed(const QString &text);
    void renumber();

    QLabel *offeredHeading;
    QLabel *usedHeading;
    QLabel *stripLabel;
    QListWidget *offeredList;
    QListWidget *usedList;
    QPushButton *addPushButton;
    QPushButton *removePushButton;
    QLineEdit *conditionEdit;
    QPushButton *cancelPushButton;
    QPushButton *confirmPushButton;
    QLabel *noteLabel;
    int addWidth;
    double scaleFactor = 1.0;
};
