/*
 * Dims the main window behind registered dialogs by watching the whole application's show and hide
 * events. A dialog registers its object name through addDialogName; eventFilter compares that name
 * with the sender's and shows or hides the overlay. The name list outlives the overlay object: the
 * destructor stores it in a file-level list, from which the next constructor starts. The main
 * widget is not carried over, so a new overlay needs setMainWidget again.
 */
#include "maskwidget.h"

#include "dialogslog.h"

#include <QApplication>
#include <QMutex>
#include <QPointer>

namespace {

// The overlay may become a child of the main window, which then deletes it;
// the pointer follows that, a later call makes a new one with the names
// registered so far, and the application's clean-up deletes what is left
// while widgets still may be deleted.
QPointer<MaskWidget> g_instance;
QStringList g_registeredNames;
bool g_cleanUpAdded = false;
QMutex g_creationLock;

void deleteOverlay()
{
    delete g_instance.data();
}

} // namespace

MaskWidget *MaskWidget::instance()
{
    if (MaskWidget *overlay = g_instance.data())
        return overlay;
    QMutexLocker locker(&g_creationLock);
    // Checked again under the lock, as another caller may have created the overlay since the first
    // look.
    if (!g_instance) {
        g_instance = new MaskWidget;
        // The overlay can be created more than once, but the clean-up routine is added just once;
        // it reads g_instance when it runs, and deleting null does nothing.
        if (!g_cleanUpAdded) {
            qAddPostRoutine(deleteOverlay);
            g_cleanUpAdded = true;
        }
    }
    return g_instance.data();
}

MaskWidget::MaskWidget() : QWidget(nullptr), m_dialogNames(g_registeredNames)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QColor(0, 0, 0, 80));
    setPalette(palette);
    qApp->installEventFilter(this);
    hide();
}

MaskWidget::~MaskWidget()
{
    g_registeredNames = m_dialogNames;
}

void MaskWidget::setMainWidget(QWidget *mainWidget)
{
    if (mainWidget == m_mainWidget)
        return;
    m_mainWidget = mainWidget;
    // This drops the tool window type, so the overlay turns into a child widget positioned in the
    // main widget's coordinates. Changing the parent also hides it.
    setParent(mainWidget);
}

void MaskWidget::setDialogNames(QStringList dialogNames)
{
    if (dialogNames != m_dialogNames)
        m_dialogNames = dialogNames;
}

void MaskWidget::addDialogName(QString dialogName)
{
    if (!m_dialogNames.contains(dialogName))
        m_dialogNames.append(dialogName);
}

void MaskWidget::setBgColor(QColor bgColor)
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, bgColor);
    setPalette(palette);
}

void MaskWidget::setOpacity(double opacity)
{
    setWindowOpacity(opacity);
}

bool MaskWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The overlay's own events are left out, since show and hide below raise them again.
    if ((type == QEvent::Show || type == QEvent::Hide) && watched != this &&
        m_dialogNames.contains(watched->objectName())) {
        if (type == QEvent::Show) {
            // The overlay comes first and the dialog is activated afterwards, so that the dialog
            // ends up as the active window.
            show();
            if (watched->isWidgetType())
                static_cast<QWidget *>(watched)->activateWindow();
        } else if (!anotherDialogVisible(watched)) {
            hide();
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool MaskWidget::anotherDialogVisible(const QObject *hiding) const
{
    // With two registered dialogs open, closing one keeps the overlay up for the other. Only
    // top-level windows count here.
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window != hiding && window->isVisible() && m_dialogNames.contains(window->objectName()))
            return true;
    }
    return false;
}

void MaskWidget::showEvent(QShowEvent *event)
{
    if (m_mainWidget) {
        qCDebug(lcDialogs) << "mainWidget,x,y:" << m_mainWidget->x() << m_mainWidget->y();
        qCDebug(lcDialogs) << "mainWidget-geometry:" << m_mainWidget->width() << m_mainWidget->height();
        setGeometry(0, 0, m_mainWidget->width(), m_mainWidget->height());
        // Above the main window's later children too.
        raise();
    }
    QWidget::showEvent(event);
}
