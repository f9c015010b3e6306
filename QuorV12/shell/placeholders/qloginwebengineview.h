#pragma once

#include <QWidget>

// Placeholder of the online experiment library's login page (see placeholderpage.h).
class QLoginWebEngineView : public QWidget
{
    Q_OBJECT

public:
    explicit QLoginWebEngineView(const QString &url, QWidget *parent = nullptr);
};
