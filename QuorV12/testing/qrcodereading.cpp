/*
 * Saves the picture as a temporary PNG and has zbarimg read it; failures come back as text too, so
 * a comparison in a test shows the reason.
 */
#include "qrcodereading.h"

#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

QString decodeQrCode(const QPixmap &picture)
{
    if (picture.isNull())
        return QStringLiteral("no QR code shown");
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("qr.png"));
    picture.save(file);
    QProcess zbar;
    zbar.start(QStandardPaths::findExecutable(QStringLiteral("zbarimg")), {"--raw", "-q", file});
    // A missing zbarimg ends here as well: the process never starts, so waiting returns false.
    if (!zbar.waitForFinished(20000) || zbar.exitCode() != 0)
        return QStringLiteral("zbarimg failed: ") + QString::fromLocal8Bit(zbar.readAllStandardError());
    // Trimming drops the newline zbarimg adds after the text.
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

QString decodeQrCodeOf(QWidget *widget)
{
    QLabel *qr = nullptr;
    for (QLabel *label : widget->findChildren<QLabel *>()) {
        // No break, so a later label with a picture replaces an earlier one.
        if (!label->pixmap().isNull())
            qr = label;
    }
    return qr ? decodeQrCode(qr->pixmap()) : QStringLiteral("no QR code shown");
}
