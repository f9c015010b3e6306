#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUrl>

#include <optional>

// The update service's side of the software and special-experiment updates:
// where it is, the access token, the request body and its answer.

// The service address with `path` appended; invalid (nothing may be sent)
// unless an https address is configured (see updateServiceAddress()).
QUrl updateServiceUrl(const QString &path);

// MD5 of the key template with the date "yyyyMMdd" in place of its "%1", as
// 32 lower-case hexadecimal digits.
QString updateAccessToken(const QString &keyTemplate, const QDate &date);

// "access_token=<token>&md5=<package key>".
QByteArray versionRequestBody(const QString &token, const QString &packageKey);

// What an answer offers: element 0 of "data", when "code" is the number 0.
struct UpdateOffer
{
    QString softwareDesc; // the offered release stamp
    QString path;         // the package's file name on the service
};
std::optional<UpdateOffer> parseUpdateAnswer(const QByteArray &body);

// Whether a name from the service may name a file of the program folder: no
// separators, drive letters or control characters, not "." or "..".
bool isPlainFileName(const QString &name);

// The folder a package unpacks into: its name without "." + suffix, in the
// same folder ("…/QuorV12_20250101.zip" gives "…/QuorV12_20250101"); empty
// when that leaves no plain name of its own.
QString packageFolderOf(const QString &packagePath);
