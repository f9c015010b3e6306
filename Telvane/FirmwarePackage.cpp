/*
 * Loads a firmware file into memory and tells success from failure in the returned
 * FirmwarePackage. The suffix alone chooses the route: a zip, in any letter case, goes through
 * readZip, which follows the manifest to the image and the init packet, while any other file is
 * taken whole as the image. Failures go through refused, so ok stays false and error holds the
 * reason.
 */
#include "FirmwarePackage.h"

#include "ZipArchive.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

std::vector<char> bytesOf(const QByteArray &data)
{
    return std::vector<char>(data.begin(), data.end());
}

FirmwarePackage refused(const QString &why)
{
    FirmwarePackage p;
    p.error = why;
    return p;
}

FirmwarePackage readZip(const QString &path)
{
    ZipArchive zip(path);
    if (!zip.isOpen())
        return refused(QStringLiteral("not a readable zip"));
    // Runs over all entries before any is read, so one bad entry refuses the package even if the
    // manifest never names it.
    for (const ZipArchive::Entry &e : zip.entries())
        if (!ZipArchive::isContainedPath(e.path) || e.isSymLink)
            return refused(QStringLiteral("an entry leaves its folder: ") + e.path);
    QByteArray manifest;
    if (!zip.read(QStringLiteral("manifest.json"), &manifest))
        return refused(QStringLiteral("no manifest.json"));
    // Malformed JSON or a missing key yields empty objects and strings here, so the single check
    // below covers those cases.
    const QJsonObject application =
        QJsonDocument::fromJson(manifest).object().value("manifest").toObject().value("application").toObject();
    const QString binFile = application.value("bin_file").toString();
    const QString datFile = application.value("dat_file").toString();
    if (binFile.isEmpty() || datFile.isEmpty())
        return refused(QStringLiteral("the manifest names no bin_file or dat_file"));
    QByteArray image, init;
    if (!zip.read(binFile, &image) || image.isEmpty())
        return refused(QStringLiteral("missing or empty entry ") + binFile);
    if (!zip.read(datFile, &init) || init.isEmpty())
        return refused(QStringLiteral("missing or empty entry ") + datFile);
    FirmwarePackage p;
    p.ok = p.package = true;
    p.image = bytesOf(image);
    p.initPacket = bytesOf(init);
    return p;
}

} // namespace

FirmwarePackage readFirmwarePackage(const QString &path)
{
    if (QFileInfo(path).suffix().compare(QStringLiteral("zip"), Qt::CaseInsensitive) == 0)
        return readZip(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("ReadOTAFileBinary fail"));
    FirmwarePackage p;
    p.ok = true;
    p.image = bytesOf(file.readAll());
    return p;
}
