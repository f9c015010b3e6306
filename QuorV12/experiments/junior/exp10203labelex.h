#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace Exp10203 {

class widgetEx;

// The time display of the earthworm experiment: a plate hanging from its
// hanger, with the clock caption and the last measured time.
class labelEx : public QWidget
{
    Q_OBJECT

public:
    explicit labelEx(QWidget *parent = nullptr);
    ~labelEx() override;

    QLabel *valueLabel() const { return value; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    widgetEx *hanger;
    widgetEx *plate;
    QToolButton *clockButton;
    QLabel *value;
};

} // namespace Exp10203
