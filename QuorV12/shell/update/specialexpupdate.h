#pragma once

#include "packageupdate.h"

// The special-experiment package: asked once per run, when the special
// experiments page is first opened; a newer package is unpacked and moved
// over the program folder while the program keeps running, and its stamp
// recorded in config.ini "specialExperiment"/"time".
class specialExpUpdate : public PackageUpdate
{
    Q_OBJECT

public:
    explicit specialExpUpdate(QObject *parent = nullptr);

    // Sends the request once; later calls return at once.
    void requestSpecialExpInfo();

signals:
    void startUpdate();
    void updateFinish();

protected:
    std::optional<qint64> offeredStamp(const QString &softwareDesc) const override;
    qint64 installedStamp() const override;
    bool acceptOffer() override;
    void downloadStarting(const QUrl &url, updateProcessBar *bar) override;
    void downloadStarted() override;
    void progressReported(qint64 percent) override;
    bool unpack(const QString &packageFile) override;
    void unpacked(qint64 stamp) override;

private:
    bool m_requested = false;
};
