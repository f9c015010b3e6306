#include "focusring.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

const QColor kRingColour(0, 80, 180); // 7.3:1 on white
constexpr int kRingWidth = 2;

class FocusRing : public QObject
{
public:
    explicit FocusRing(QApplication *application) : QObject(application)
    {
        setObjectName(QStringLiteral("focusRing"));
        connect(application, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
            for (QWidget *widget : {old, now})
                if (QWidget *painted = surface(widget))
                    painted->update();
            m_focused = now;
        });
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The focus is the keyboard's from a key that moves it on, until a
        // click; a window that gives its first control the focus as it opens
        // shows none.
        if (event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent *>(event)->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                if (!m_byKeyboard && m_focused)
                    if (QWidget *painted = surface(m_focused))
                        painted->update();
                m_byKeyboard = true;
                break;
            default:
                break;
            }
            return false;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            m_byKeyboard = false;
            return false;
        }
        if (event->type() != QEvent::Paint || m_inPaint || !m_byKeyboard || !m_focused
            || watched != surface(m_focused))
            return false;
        // The widget paints itself first, by the way the event takes (a
        // view's viewport through its view); the ring goes over it.
        auto *widget = static_cast<QWidget *>(watched);
        m_inPaint = true;
        QCoreApplication::sendEvent(widget, event);
        m_inPaint = false;
        QPainter painter(widget);
        painter.setRenderHint(QPainter::Antialiasing, false);
        drawRing(painter, widget->rect());
        // In a view, the current item shows it too: the arrows move it.
        if (auto *view = qobject_cast<QAbstractItemView *>(m_focused.data()); view && view->viewport() == widget)
            if (const QModelIndex current = view->currentIndex(); current.isValid())
                drawRing(painter, view->visualRect(current) & widget->rect());
        return true;
    }

private:
    // The two bands along the inner edge of `ring`; nothing on a rectangle
    // too small to hold them.
    static void drawRing(QPainter &painter, const QRect &ring)
    {
        if (ring.width() <= 4 * kRingWidth || ring.height() <= 4 * kRingWidth)
            return;
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(kRingColour);
        const QRect inner = ring.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth);
        painter.setClipRegion(QRegion(ring).subtracted(QRegion(inner)));
        painter.drawRect(ring);
        painter.restore();
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setClipRegion(QRegion(inner).subtracted(QRegion(inner.adjusted(1, 1, -1, -1))));
        painter.setBrush(Qt::white);
        painter.drawRect(inner);
        painter.restore();
    }

    // The widget the ring of `widget`'s focus is drawn on: a view's viewport,
    // which covers the view; none for a widget drawn by a graphics surface of
    // its own (a web view's) or one too small for a ring.
    static QWidget *surface(QWidget *widget)
    {
        if (!widget || widget->inherits("QQuickWidget") || widget->inherits("QOpenGLWidget"))
            return nullptr;
        if (auto *view = qobject_cast<QAbstractScrollArea *>(widget))
            widget = view->viewport();
        return widget->width() > 4 * kRingWidth && widget->height() > 4 * kRingWidth ? widget : nullptr;
    }

    QPointer<QWidget> m_focused;
    bool m_inPaint = false;
    bool m_byKeyboard = false; // a key moved the focus since the last click
};

} // namespace

void installFocusRing(QApplication *application)
{
    if (!application->findChild<QObject *>(QStringLiteral("focusRing"), Qt::FindDirectChildrenOnly))
        new FocusRing(application);
}
