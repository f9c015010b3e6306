/*
 * Stores a reading, its range and its look unchecked; paintEvent works out the whole picture from
 * them at each paint. Because nothing is computed ahead, a value set before its range is not lost:
 * the two meet only when drawn. Each value with a setter is also a Qt property, so it can be read
 * and written by name.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// A half-circle dial showing one reading: a pointer sweeping from the left
// (minValue) over the top to the right (maxValue), coloured ticks, and the
// number below the dial. The value is kept unclamped: past either end the
// pointer stops at that end while the number shows the real value. Only
// setValue repaints; the other setters take effect at the next paint.
class Dashboard : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(int precision READ precision WRITE setPrecision)
    Q_PROPERTY(QColor outerCircleColor READ outerCircleColor WRITE setOuterCircleColor)
    Q_PROPERTY(QColor innerCircleColor READ innerCircleColor WRITE setInnerCircleColor)
    Q_PROPERTY(QColor pieColorStart READ pieColorStart WRITE setPieColorStart)
    Q_PROPERTY(QColor pieColorMid READ pieColorMid WRITE setPieColorMid)
    Q_PROPERTY(QColor pieColorEnd READ pieColorEnd WRITE setPieColorEnd)
    Q_PROPERTY(QColor coverCircleColor READ coverCircleColor WRITE setCoverCircleColor)
    Q_PROPERTY(QColor scaleColor READ scaleColor WRITE setScaleColor)
    Q_PROPERTY(QColor pointerColor READ pointerColor WRITE setPointerColor)
    Q_PROPERTY(QColor centerCircleColor READ centerCircleColor WRITE setCenterCircleColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QString textFromat READ textFromat WRITE setTextFromat)
    Q_PROPERTY(QFont textFont READ textFont WRITE setTextFont)

public:
    explicit Dashboard(QWidget *parent = nullptr);

    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }
    double value() const { return m_value; }
    int precision() const { return m_precision; }
    QColor outerCircleColor() const { return m_outerCircleColor; }
    QColor innerCircleColor() const { return m_innerCircleColor; }
    QColor pieColorStart() const { return m_pieColorStart; }
    QColor pieColorMid() const { return m_pieColorMid; }
    QColor pieColorEnd() const { return m_pieColorEnd; }
    QColor coverCircleColor() const { return m_coverCircleColor; }
    QColor scaleColor() const { return m_scaleColor; }
    QColor pointerColor() const { return m_pointerColor; }
    QColor centerCircleColor() const { return m_centerCircleColor; }
    QColor textColor() const { return m_textColor; }
    // The number's format; %1 is the value in the locale's notation.
    QString textFromat() const { return m_textFromat; }
    QFont textFont() const { return m_textFont; }

    // The pointer's turn is divided by maxValue - minValue, so the two must differ by the time of
    // a paint. To change the range of a dial on screen, set both ends first and call setValue
    // last.
    void setMinValue(double value) { m_minValue = value; }
    void setMaxValue(double value) { m_maxValue = value; }
    void setValue(double value);
    // Digits after the decimal point: with 0, a value of 72.6 reads 73 while the pointer stands at
    // 72.6.
    void setPrecision(int precision) { m_precision = precision; }
    void setOuterCircleColor(const QColor &color) { m_outerCircleColor = color; }
    void setInnerCircleColor(const QColor &color) { m_innerCircleColor = color; }
    void setPieColorStart(const QColor &color) { m_pieColorStart = color; }
    void setPieColorMid(const QColor &color) { m_pieColorMid = color; }
    void setPieColorEnd(const QColor &color) { m_pieColorEnd = color; }
    void setCoverCircleColor(const QColor &color) { m_coverCircleColor = color; }
    void setScaleColor(const QColor &color) { m_scaleColor = color; }
    void setPointerColor(const QColor &color) { m_pointerColor = color; }
    void setCenterCircleColor(const QColor &color) { m_centerCircleColor = color; }
    void setTextColor(const QColor &color) { m_textColor = color; }
    void setTextFromat(const QString &format) { m_textFromat = format; }
    void setTextFont(const QFont &font) { m_textFont = font; }

protected:
    // Draws in units of a 200th of the shorter side. At 400 by 300 pixels the scale is 1.5 and the
    // centre (200, 200), so the radius of 100 units takes 150 pixels.
    void paintEvent(QPaintEvent *event) override;

private:
    double m_minValue = 0;
    double m_maxValue = 100;
    double m_value = 0;
    int m_precision = 0;
    QColor m_outerCircleColor{80, 80, 80};
    QColor m_innerCircleColor{60, 60, 60};
    // The seven ticks at the low end; m_pieColorMid takes the middle seven, m_pieColorEnd the last
    // seven. Ticks are 5% of the range apart, so with 0 to 100 the bands are 0-30, 35-65 and
    // 70-100.
    QColor m_pieColorStart{118, 130, 196};
    QColor m_pieColorMid{217, 217, 0};
    QColor m_pieColorEnd{254, 106, 106};
    QColor m_coverCircleColor{99, 99, 99};
    QColor m_scaleColor{252, 252, 252};
    QColor m_pointerColor{63, 77, 155};
    QColor m_centerCircleColor{63, 77, 155};
    QColor m_textColor{0, 0, 0};
    QString m_textFromat = "%1";
    // Its size is in dial units: the constructor's 18 pixels come out as 36 on a 400-pixel square.
    QFont m_textFont;
    // Clockwise from straight down, so 90 points left. The sweep is 360 - |90 - 270| = 180
    // degrees; with 0 to 100, a value of 25 turns the pointer 45 degrees.
    const double m_startAngle = 90;
    const double m_endAngle = 270;
};
