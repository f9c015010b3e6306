/*
 * start() comes first: it makes two certificates, has the process trust one and listens on a free
 * port. offer() and servePackage() then set what the routes answer, while the public lists collect
 * what clients sent. presentUntrustedCertificate() restarts the server on the same port with the
 * other certificate, so address() stays valid.
 */
#pragma once

// A loopback https stand-in of the program's update service, with a
// certificate made for the test and trusted only in this process.

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <optional>

// The key must belong to the certificate, as the server is set up with both.
struct Certificate
{
    QSslCertificate certificate;
    QSslKey key;
};

// A certificate for 127.0.0.1, made with openssl in `folder`.
std::optional<Certificate> makeCertificate(const QString &folder, const QString &name);

// The update service: answers "/api/app/info" with a set answer and serves
// packages under "/upload/file/"; records what it was sent.
class UpdateService
{
public:
    // Truncated cuts the connection partway through a package.
    enum class Delivery { Whole, Truncated };

    UpdateService()
    {
        m_server.route(QStringLiteral("/api/app/info"), [this](const QHttpServerRequest &request) {
            // Body and content type are appended together, so the same index in both lists belongs
            // to one request.
            requests.append(request.body());
            contentTypes.append(request.value("Content-Type"));
            // The answer is read at each request, so offer() takes effect while the server runs;
            // until the first offer it is an empty object.
            return QHttpServerResponse(m_answer);
        });
        m_server.route(QStringLiteral("/upload/file/<arg>"),
                       [this](const QString &name, const QHttpServerRequest &, QHttpServerResponder &&responder) {
                           // Recorded before the lookup, so names answered with "not found" are
                           // listed too.
                           downloads.append(name);
                           if (!m_packages.contains(name)) {
                               responder.write(QHttpServerResponder::StatusCode::NotFound);
                               return;
                           }
                           const QByteArray body = m_packages.value(name);
                           if (m_delivery == Delivery::Whole) {
                               responder.write(body, "application/zip");
                               return;
                           }
                           // The announced length, but only half the body, then the connection ends.
                           responder.writeStatusLine();
                           responder.writeHeader("Content-Type", "application/zip");
                           // For a package of 1001 bytes, 1001 is announced and 1001 / 2 = 500 are
                           // sent, so the client can notice the loss.
                           responder.writeHeader("Content-Length", QByteArray::number(body.size()));
                           responder.writeBody(body.left(body.size() / 2));
                           // The pause lets the half body go out first, since abort() discards
                           // what is still unsent. It ends the service's other open connections as
                           // well.
                           QTimer::singleShot(100, &m_server, [this] { dropConnections(); });
                       });
    }

    // The folder must exist, as openssl writes the files there. False means a certificate could
    // not be made or no port was opened.
    bool start(const QString &folder)
    {
        const std::optional<Certificate> trusted = makeCertificate(folder, QStringLiteral("trusted"));
        const std::optional<Certificate> untrusted = makeCertificate(folder, QStringLiteral("untrusted"));
        if (!trusted || !untrusted)
            return false;
        m_trusted = *trusted;
        m_untrusted = *untrusted;
        // Extends a copy of the default configuration, so the usual authorities stay trusted.
        // Clients must take their default configuration after this point to accept the
        // certificate.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(m_trusted.certificate);
        QSslConfiguration::setDefaultConfiguration(tls);
        m_server.sslSetup(m_trusted.certificate, m_trusted.key);
        // Port 0 lets the system choose a free one, so test programs running at once do not
        // collide.
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
        return m_port != 0;
    }

    QString address() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }

    void offer(const QString &softwareDesc, const QString &path)
    {
        // The data list holds one entry; a second offer replaces the first.
        m_answer = QJsonObject{{"code", 0},
                               {"data", QJsonArray{QJsonObject{{"software_desc", softwareDesc}, {"path", path}}}}};
    }
    void servePackage(const QString &name, const QByteArray &zip) { m_packages.insert(name, zip); }
    void setDelivery(Delivery delivery) { m_delivery = delivery; }
    // New connections are then met with a certificate nobody trusts (the
    // server takes its certificate when it starts listening).
    bool presentUntrustedCertificate()
    {
        stop();
        m_server.sslSetup(m_untrusted.certificate, m_untrusted.key);
        // Asks for the earlier port, so start() must have succeeded; false if the port cannot be
        // had again.
        return m_server.listen(QHostAddress::LocalHost, m_port) == m_port;
    }
    void stop()
    {
        // Closing a listener only stops new connections; those already accepted are ended
        // separately.
        for (QTcpServer *server : m_server.servers())
            server->close();
        dropConnections();
    }

    QList<QByteArray> requests;
    QList<QByteArray> contentTypes;
    QStringList downloads;

private:
    void dropConnections()
    {
        for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
            socket->abort();
    }

    QHttpServer m_server;
    Certificate m_trusted;
    Certificate m_untrusted;
    // Stays 0 until start() listens, so address() is of use only afterwards.
    quint16 m_port = 0;
    QJsonObject m_answer;
    QMap<QString, QByteArray> m_packages;
    Delivery m_delivery = Delivery::Whole;
};

