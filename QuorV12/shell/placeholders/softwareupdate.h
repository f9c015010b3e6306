#pragma once

#include <QObject>

// Placeholder of the software updater (see placeholderpage.h).
class softwareUpdate : public QObject
{
    Q_OBJECT

public:
    explicit softwareUpdate(QObject *parent = nullptr);

    void requestVersionInfo();
};
