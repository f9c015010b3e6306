#pragma once

#include <QString>

class QPixmap;
class QWidget;

// The text of a QR code in a picture, read by zbarimg (zbar-tools); an
// explanation instead when it cannot be read.
QString decodeQrCode(const QPixmap &picture);
// The same for the (last) label of `widget` that shows a picture.
QString decodeQrCodeOf(QWidget *widget);
