#pragma once

#include "packageupdate.h"

// The program's own update: offers a newer release of the program, downloads
// and unpacks it into a folder of the program folder, then starts the
// installer `update` with [release time in milliseconds, that folder] and
// quits, once every unsaved run may go (UnsavedRun::mayDiscardEvery). One
// process-wide instance.
class softwareUpdate : public PackageUpdate
{
    Q_OBJECT

public:
    // An object of its own (the main window's start-up check has one): its
    // signals reach only those connected to it.
    explicit softwareUpdate(QObject *parent = nullptr);
    ~softwareUpdate() override;

    // The shared object of the settings pages, made without a parent on first use.
    static softwareUpdate *instance();

    // Asks the update service; the answer arrives at requestFinished. False
    // (nothing asked) when no update service is configured.
    bool requestVersionInfo();

signals:
    void isLatestVersion(bool b);

protected:
    std::optional<qint64> offeredStamp(const QString &softwareDesc) const override;
    qint64 installedStamp() const override;
    void nothingNewer() override;
    bool acceptOffer() override;
    bool unpack(const QString &packageFile) override;
    void unpacked(qint64 stamp) override;

private:
    QString m_unpackFolder;
};
