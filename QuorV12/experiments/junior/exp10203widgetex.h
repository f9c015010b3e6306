/*
 * Declares a widget whose picture is a Qt property: the setter is also a slot, and the change
 * signal goes out on every set, even when the same pixmap is given again.
 */
#pragma once

#include <QPixmap>
#include <QWidget>

namespace Exp10203 {

// A picture that fills the widget, whatever its aspect.
class widgetEx : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap BackgroundPixMap READ backgroundPixMap WRITE setBackgroundPixMap NOTIFY BackgroundPixMapChanged)

public:
    explicit widgetEx(QWidget *parent = nullptr);
    ~widgetEx() override;

    QPixmap backgroundPixMap() const { return picture; }

signals:
    void BackgroundPixMapChanged(QPixmap pixmap);

public slots:
    void setBackgroundPixMap(QPixmap pixmap);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture;
};

} // namespace Exp10203
