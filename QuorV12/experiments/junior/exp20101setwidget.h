#pragma once

#include <QStringList>
#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;

// The names of the four substances of the metal-and-acid experiment, each
// beside the colour of its curve. A name left blank gets its default back.
class Exp20101SetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit Exp20101SetWidget(QWidget *parent = nullptr);

    // The names the dialog opens with.
    void setTexts(const QStringList &texts);
    QLineEdit *nameEdit(int substance) const { return edits[size_t(substance)]; }
    QPushButton *confirmButton() const { return confirmPushButton; }
    QPushButton *cancelButton() const { return cancelPushButton; }

signals:
    void textSet(QStringList texts);
    void widgetHide();

public slots:
    void confirmClicked();
    void cancelClicked();

protected:
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::array<QWidget *, 4> swatches{};
    std::array<QLineEdit *, 4> edits{};
    QPushButton *confirmPushButton;
    QPushButton *cancelPushButton;
};
