/*
 * Shows the login title with the address below it as text.
 */
#include "qloginwebengineview.h"

#include "placeholderpage.h"

QLoginWebEngineView::QLoginWebEngineView(const QString &url, QWidget *parent) : QWidget(parent)
{
    buildPlaceholderPage(this, tr("登录"), url);
}
