#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;

// The dialog that guides the balancing of the track's friction: it says what
// to do and shows the cart's speed at two points of the track, which the
// experiment feeds in while the dialog runs (exec); the two agree when the
// friction is balanced. Every way of leaving it, and the reset, set both
// fields back to 0.0.
class balanceFriction : public QDialog
{
    Q_OBJECT

public:
    explicit balanceFriction(QWidget *parent = nullptr);
    ~balanceFriction() override;

public slots:
    void on_toolButton_clicked();
    void setTextLine1(QString str);
    void setTextLine2(QString str);
    void on_toolButton_2_clicked();
    void on_toolButton_3_clicked();

private:
    struct Form;
    void clearSpeeds();

    std::unique_ptr<Form> ui;
};
