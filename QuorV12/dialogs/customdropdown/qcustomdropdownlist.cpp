/*
 * Draws a field with the count of checked rows and an arrow, and opens a pop-up list below it.
 * openPopup() sets the targets and starts the timer; timerEvent() moves the pop-up's size and the
 * arrow's angle towards them and stops when both are reached. A press outside goes through
 * popupOutFocus(), which hides the pop-up and turns the arrow on. m_expand blocks a second opening
 * until a hide clears it.
 */
#include "dialogs/accessiblewidgets.h"
#include "qcustomdropdownlist.h"

#include "dropdownroles.h"
#include "popupwidget.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QTimer>
#include <QTimerEvent>

namespace CustomDropDown {

namespace {

constexpr int angleStep = 18;
constexpr int sizeSteps = 15;
// The timer can only raise the angle, so closing turns on from 180 to 360, which looks like 0.
// Either turn takes 10 ticks.
constexpr int openAngle = 180;
constexpr int closedTurn = 360;

// One step towards the target; at least a pixel, so a small target is reached.
int grown(int current, int target)
{
    // For a target of 358 the step is 23; after 15 ticks the size is 345, and the 16th would
    // overshoot and is cut to 358.
    const int step = qMax(1, static_cast<int>(std::abs(target) / static_cast<double>(sizeSteps)));
    return current + step > target ? target : current + step;
}

} // namespace

QCustomDropDownList::QCustomDropDownList(int, QWidget *parent) : QWidget(parent), m_popup(new popupWidget(this))
{
    m_popup->hide();
    m_popup->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = m_popup->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 255, 0));
    m_popup->setPalette(palette);
    m_popup->setAutoFillBackground(true);
    connect(m_popup, &popupWidget::clickedNull, this, &QCustomDropDownList::popupOutFocus, Qt::QueuedConnection);
    // Direct, so that popupHide() has run when hide() returns; delayed, it could clear the
    // m_expand of a pop-up opened since.
    connect(m_popup, &popupWidget::popupHide, this, &QCustomDropDownList::popupHide, Qt::DirectConnection);
    connect(m_popup, &popupWidget::checked, this, &QCustomDropDownList::popupItemcheckedStateSlot,
            Qt::QueuedConnection);
    refreshText();
    // A reader finds a drop-down naming what it chooses, the count of the
    // shown ones as its value, that a press opens.
    setAccessibleLook(this, {QAccessible::ButtonDropDown, [] { return tr("显示的传感器"); }, [this] { return m_text; },
                             {}, [this] { openPopup(); }});
}

void QCustomDropDownList::setPopupSize(const QSize &size)
{
    // Takes effect when the event loop next runs; popupSize() gives the old size until then.
    QTimer::singleShot(0, m_popup, [popup = m_popup, size] { popup->resize(size); });
}

QSize QCustomDropDownList::popupSize() const
{
    return m_popup->size();
}

void QCustomDropDownList::setItems(const QList<sensorView> &items)
{
    m_popup->setItems(items);
    refreshText();
}

void QCustomDropDownList::setItemChecked(const QString &key, bool checked)
{
    m_popup->setItemChecked(key, checked);
    refreshText();
}

void QCustomDropDownList::refreshText()
{
    m_text = m_popup->checkSummary();
    update();
}

void QCustomDropDownList::popupHide()
{
    m_expand = false;
    // After popupOutFocus() the angle stays at 180 for the timer to turn on from; after another
    // hide the arrow jumps back to 0.
    if (m_targetAngle != closedTurn)
        m_angle = 0;
}

void QCustomDropDownList::popupOutFocus()
{
    // Both angles are set before hide(), which runs popupHide() at once, and that reads the
    // target.
    m_angle = openAngle;
    m_targetAngle = closedTurn;
    m_popup->hide();
    restartAnimation();
}

void QCustomDropDownList::animationFinish()
{
    if (m_popup->width() == 0)
        m_popup->hide();
}

void QCustomDropDownList::restartAnimation()
{
    if (m_timerId)
        killTimer(m_timerId);
    m_timerId = startTimer(1, Qt::PreciseTimer);
}

void QCustomDropDownList::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId) {
        QWidget::timerEvent(event);
        return;
    }
    m_angle = qMin(m_targetAngle, m_angle + angleStep);
    m_size = QSize(grown(m_size.width(), m_targetSize.width()), grown(m_size.height(), m_targetSize.height()));
    m_popup->resize(m_size);
    if (m_size == m_targetSize && m_angle == m_targetAngle) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    update();
}

void QCustomDropDownList::mousePressEvent(QMouseEvent *)
{
    openPopup();
}

void QCustomDropDownList::openPopup()
{
    if (m_expand)
        return;
    m_targetAngle = openAngle;
    m_angle = 0;
    // Shrunk before show(), so as not to appear at its last size. A field of 200 x 73 then aims at
    // 358 x 292, four rows of 73.
    m_popup->resize(0, 0);
    m_popup->show();
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->setRowHeight(height());
    m_size = QSize(0, 0);
    m_targetSize = QSize(static_cast<int>(width() / 200.0 * 358), height() * 4);
    m_expand = true;
    emit clicked(true);
    restartAnimation();
}

// Without this override QWidget would ignore the release and pass it on to the parent widget.
void QCustomDropDownList::mouseReleaseEvent(QMouseEvent *) {}

void QCustomDropDownList::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    painter.setPen(QPen(themeColor(3), 1, Qt::SolidLine));
    painter.setBrush(themeColor(1));
    painter.drawRoundedRect(rect(), 10, 10);

    painter.setPen(themeColor(11));
    painter.setBrush(themeColor(11));
    painter.setFont(QFont(uiFontFamily, 18));
    const int textWidth = static_cast<int>(w / 200.0 * 156);
    painter.drawText(QRect(0, 0, textWidth, h), Qt::AlignCenter, m_text);

    // At 200 x 73 the arrow is 18 across with its centre at 165, 41. Moving the origin there
    // before rotating makes it turn about its own middle; at 0 it points down, at 180 up.
    const int s = qMin(static_cast<int>(h / 73.0 * 18), static_cast<int>(w / 200.0 * 20));
    painter.translate(textWidth + s / 2.0, static_cast<int>(h / 73.0 * 32) + s / 2.0);
    painter.rotate(m_angle);
    const QPointF triangle[] = {{-s / 2.0, -s / 2.0}, {s / 2.0, -s / 2.0}, {0, s / 2.0}};
    painter.drawPolygon(triangle, 3);
}

} // namespace CustomDropDown
