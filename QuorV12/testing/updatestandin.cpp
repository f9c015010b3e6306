/*
 * Has openssl write a self-signed certificate and its key into the folder, then reads both back as
 * Qt's TLS objects.
 */
#include "updatestandin.h"

#include "isolatedfolders.h"

#include <QProcess>
#include <QStandardPaths>

// A certificate for 127.0.0.1, made with openssl in `folder`.
std::optional<Certificate> makeCertificate(const QString &folder, const QString &name)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    // Without openssl there is no certificate, and the caller decides what that means.
    if (openssl.isEmpty())
        return std::nullopt;
    const QString key = folder + QLatin1Char('/') + name + QStringLiteral(".key");
    const QString cert = folder + QLatin1Char('/') + name + QStringLiteral(".pem");
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(openssl, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                            "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                            "subjectAltName=IP:127.0.0.1"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    // The algorithm given here must match the key type requested above.
    return Certificate{QSslCertificate(IsolatedFolders::readFile(cert)),
                       QSslKey(IsolatedFolders::readFile(key), QSsl::Ec)};
}

