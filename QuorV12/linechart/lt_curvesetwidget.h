#pragma once

#include "chartfamily.h"
#include "charts/curverecords.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class colorSelectBox;

// Edits the look of one part (points or line) of a curve: show switch, size
// 1 … 10, smoothness 0 … 10, colour and style. Every change sends the whole
// part. The minus of the smoothness row steps back towards the raw curve.
class lT_curveSetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit lT_curveSetWidget(lT_curveParts part, QWidget *parent = nullptr);
    ~lT_curveSetWidget() override;

    // Shows a part; emits nothing.
    void setCurveProperty(const lT_curvePartsProerty &property);
    // The part as the controls hold it.
    lT_curvePartsProerty currentProperty() const;

    QComboBox *styles() const { return styleBox; }
    colorSelectBox *colors() const { return colorPopup; }

signals:
    void propertyChange(lT_curvePartsProerty property);

public slots:
    void showSwitch();
    void sizeAdd();
    void sizeSub();
    void smoothnessAdd();
    void smoothnessSub();
    void colorSet();
    void colorSelectFinish(QColor color);
    void currentIndexChanged(int index);

protected:
    // The graph view's panel (curveSetWidget): the colour popup is only
    // placed and shown. The play-back panel (pB_curveSetWidget) leaves its
    // style selector unstyled.
    lT_curveSetWidget(lT_curveParts part, chartFamily family, QWidget *parent);

    void resizeEvent(QResizeEvent *event) override;

private:
    void emitPropertyChange();
    void setSwitchStyle();
    void setColorStyle(const QColor &color);
    void step(QLineEdit *edit, int delta, int lowest, int highest);

    QLabel *showLabel, *sizeLabel, *smoothnessLabel, *colorLabel, *styleLabel;
    QPushButton *switchButton;
    QToolButton *sizeAddButton, *sizeSubButton, *smoothnessAddButton, *smoothnessSubButton;
    QToolButton *colorButton;
    QComboBox *styleBox;
    QLineEdit *sizeEdit, *smoothnessEdit;
    lT_curveParts part;
    const bool graphView = false;
    colorSelectBox *colorPopup;
};

// The style panel of one part in the graph view's curve list.
class curveSetWidget : public lT_curveSetWidget
{
    Q_OBJECT

public:
    explicit curveSetWidget(curveParts part, QWidget *parent = nullptr)
        : lT_curveSetWidget(part, chartFamily::GraphView, parent)
    {
    }
};

// The editor of one part in the play-back page's curve list; constructed
// with the part number.
class pB_curveSetWidget : public lT_curveSetWidget
{
    Q_OBJECT

public:
    explicit pB_curveSetWidget(int part, QWidget *parent = nullptr)
        : lT_curveSetWidget(lT_curveParts(part), chartFamily::PlayBack, parent)
    {
    }
};
