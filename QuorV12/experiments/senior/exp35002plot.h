#pragma once

#include "charts/customplotex.h"

#include <QString>

// The force curve of the momentum-theorem window: a CustomPlotEx that can
// point at one point of the curve with an arrow and a text (the impulse of
// the selected part, placed at its largest force).
class Exp35002Plot : public CustomPlotEx
{
    Q_OBJECT

public:
    Exp35002Plot() = default;

    // The arrow points at (key, value) in plot coordinates, the text at its tail.
    void showMark(double key, double value, const QString &text);
    void hideMark();
    bool markShown() const { return showMarkFlag; }
    QPointF markPoint() const { return QPointF(markKey, markValue); }
    QString markText() const { return markString; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double markKey = 0;
    double markValue = 0;
    QString markString;
    bool showMarkFlag = false;
};
