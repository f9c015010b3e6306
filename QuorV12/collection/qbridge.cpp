/*
 * Hands each call of the page straight to the view, which owns the bridge as parent.
 */
#include "qbridge.h"

#include "qwebview.h"

QBridge::QBridge(QWebview *view) : QObject(view), m_view(view) {}

void QBridge::getAllSensorInfo()
{
    m_view->getAllSensorInfo();
}

void QBridge::checkExpStart(QJsonObject b)
{
    m_view->checkExpStart(b);
}

void QBridge::getSystemInfo()
{
    m_view->getSystemInfo();
}
