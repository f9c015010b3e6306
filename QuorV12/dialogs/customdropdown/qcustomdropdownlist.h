#pragma once

#include "shell/base/sensorview.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

namespace CustomDropDown {

class popupWidget;

// The check-list drop-down of the digital display: a rounded control that
// shows "checked/rows" and an arrow; a press grows the pop-up of sensor
// variables under it (15 steps) while the arrow turns (10 steps of 18 degrees).
class QCustomDropDownList : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool expand READ expand)
    Q_PROPERTY(QSize popupSize READ popupSize WRITE setPopupSize)

public:
    // The number is not used (the collection page passes 0).
    explicit QCustomDropDownList(int number, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    // The text is the check summary; writing it changes nothing.
    void setText(const QString &) {}
    bool expand() const { return m_expand; }
    // The pop-up gets this size once the event loop runs again.
    void setPopupSize(const QSize &size);
    QSize popupSize() const;
    popupWidget *popup() const { return m_popup; }
    int arrowAngle() const { return m_angle; }

    void setItems(const QList<sensorView> &items);
    void setItemChecked(const QString &key, bool checked);
    void refreshText();
    // Opens the pop-up, as a press does.
    void openPopup();

signals:
    // A press opened the pop-up.
    void clicked(bool ok);
    // A row's check state changed (index of the pop-up's model).
    void popupItemcheckedStateSlot(const QModelIndex &index, bool state);

public slots:
    void popupHide();
    void popupOutFocus();
    void animationFinish();

protected:
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void restartAnimation();

    QString m_text;
    bool m_expand = false;
    int m_angle = 0;
    int m_targetAngle = 0;
    int m_timerId = 0;
    QSize m_size;
    QSize m_targetSize;
    popupWidget *m_popup;
};

} // namespace CustomDropDown
