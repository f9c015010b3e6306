#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QToolButton;

// The light conditions of the photoelectric window: on the left every known
// condition, chosen or not (a click toggles it); on the right the chosen ones
// in the order they were chosen, numbered. "确定" hands the chosen names to
// the window after the pupil confirms that the data will be cleared.
class Exp35003SetWidget : public QWidget
{
    Q_OBJECT

public:
    // The item data role of a condition's chosen flag (bool).
    static constexpr int kChosenRole = 257;

    explicit Exp35003SetWidget(QWidget *parent = nullptr);

    QListWidget *conditionList() const { return listWidget1; }
    QListWidget *currentList() const { return listWidget2; }
    QLineEdit *nameInput() const { return nameEdit; }
    QToolButton *addToolButton() const { return addButton; }
    QToolButton *deleteToolButton() const { return deleteButton; }
    QToolButton *cancelToolButton() const { return cancelButton; }
    QToolButton *confirmToolButton() const { return confirmButton; }
    // The chosen names in their order, and the number shown beside each.
    QStringList chosenNames() const;
    QStringList shownNumbers() const;

signals:
    void updateCondition(QStringList conditions);

public slots:
    void addClicked();
    void confirmClicked();
    void cancelClicked();
    void listWidget1ItemClicked(QListWidgetItem *item);
    void removeItem();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setChosen(QListWidgetItem *item, bool chosen);
    void appendCurrent(const QString &name);
    void renumber();
    QFont textFont() const;

    QLabel *conditionTitle;
    QLabel *currentTitle;
    QLabel *divider;
    QListWidget *listWidget1;
    QListWidget *listWidget2;
    QToolButton *addButton;
    QToolButton *deleteButton;
    QLineEdit *nameEdit;
    QToolButton *cancelButton;
    QToolButton *confirmButton;
    double scale = 1.0;
};
