// The base's part of the common conduct of the cart windows: what needs the
// base's own state (the logger-connected and quiet flags, the id and title).

#include "experimentwidget.h"

#include "cartconduct.h"

#include <QDateTime>

bool experimentWidget::refusedWithoutLogger()
{
    if (deviceConnected)
        return false;
    cartWarning(this, tr("请先连接设备"));
    return true;
}

bool experimentWidget::clearingConfirmed()
{
    return firstShow || confirmClearData();
}

bool experimentWidget::takeFirstShow()
{
    if (!firstShow)
        return false;
    emit useUpdates(m_experimentId, experimentTitle,
                    QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    firstShow = false;
    return true;
}
