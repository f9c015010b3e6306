#pragma once

#include <QObject>

// Placeholder of the proprietary-experiment package updater (see placeholderpage.h).
class specialExpUpdate : public QObject
{
    Q_OBJECT

public:
    explicit specialExpUpdate(QObject *parent = nullptr);

    void requestSpecialExpInfo();
};
