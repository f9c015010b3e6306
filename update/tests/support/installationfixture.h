#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every file below `folder` with its content, and with `withFolders` every
// folder too (as "/"); what lies below `without` is left out.
QMap<QString, QByteArray> snapshot(const QString &folder, bool withFolders = false, const QString &without = {});

// A temporary installation, the working folder while the test runs, whose
// main program is a stand-in that writes "started" to a marker when it is
// started; the update folder goes inside it.
class InstallationFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The stand-in, config.ini, data/table.xml and keep.txt.
    void writeInstallation();
    QString marker() const { return installation + QStringLiteral("/marker"); }
    // VersionDate/time of config.ini.
    QString recordedTime() const;

    QTemporaryDir root;
    QString installation = root.path();
    QString update = root.path() + QStringLiteral("/QuorV12_20250101");
    QString previous;
};
