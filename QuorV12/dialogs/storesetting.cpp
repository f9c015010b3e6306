/*
 * Runs a setting's writer and, when it fails, passes the reason it left in `why` to one shared
 * message box.
 */
#include "storesetting.h"

#include "mymessagebox.h"

#include <QCoreApplication>
#include <QString>

bool storeSetting(QWidget *parent, const std::function<bool(QString *why)> &store)
{
    QString why;
    if (store(&why))
        return true;
    // Modal by default, so the caller gets its false after the box.
    tellSettingNotStored(parent, why);
    return false;
}

void tellSettingNotStored(QWidget *parent, const QString &why, bool modal)
{
    MyMessageBox::exec(parent, QCoreApplication::translate("storeSetting", "提示"),
                       QCoreApplication::translate("storeSetting", "设置未能保存：%1").arg(why), 0, 0, QSize(600, 300),
                       modal);
}
