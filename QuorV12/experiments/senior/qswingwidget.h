#pragma once

#include <QWidget>

// A pendulum hanging from the top centre of a grid panel, its rod turned by
// `angle` degrees (positive clockwise on the screen).
class QSwingWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double angle READ angle WRITE setAngle NOTIFY angleChanged)

public:
    explicit QSwingWidget(QWidget *parent = nullptr);

    double angle() const { return m_angle; }

signals:
    void angleChanged(double angle);

public slots:
    // Nothing for the value shown already.
    void setAngle(double angle);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_angle = 0;
};
