#include "updateservice.h"

#include "shell/base/settingsaccessors.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QUrl updateServiceUrl(const QString &path)
{
    QString base = updateServiceAddress().trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl url(base + path, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return {};
    return url;
}

QString updateAccessToken(const QString &keyTemplate, const QDate &date)
{
    const QString key = QString(keyTemplate).replace(QLatin1String("%1"), date.toString(QStringLiteral("yyyyMMdd")));
    return QString::fromLatin1(QCryptographicHash::hash(key.toLatin1(), QCryptographicHash::Md5).toHex());
}

QByteArray versionRequestBody(const QString &token, const QString &packageKey)
{
    return "access_token=" + token.toLatin1() + "&md5=" + packageKey.toLatin1();
}

std::optional<UpdateOffer> parseUpdateAnswer(const QByteArray &body)
{
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    // A missing "code" is no success: an error page is no offer.
    const QJsonValue code = answer.value(QLatin1String("code"));
    if (!code.isDouble() || code.toDouble() != 0)
        return std::nullopt;
    const QJsonObject first = answer.value(QLatin1String("data")).toArray().at(0).toObject();
    return UpdateOffer{first.value(QLatin1String("software_desc")).toString(),
                       first.value(QLatin1String("path")).toString()};
}

bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString packageFolderOf(const QString &packagePath)
{
    const QFileInfo package(packagePath);
    const QString suffix = package.suffix();
    if (suffix.isEmpty())
        return {};
    const QString name = package.fileName().remove(QLatin1Char('.') + suffix);
    if (!isPlainFileName(name) || name == package.fileName())
        return {};
    return package.absolutePath() + QLatin1Char('/') + name;
}
