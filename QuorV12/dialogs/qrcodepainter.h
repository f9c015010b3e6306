#pragma once

#include <QByteArray>
#include <QRectF>

class QPainter;

// Paints `data` as a QR Code with its quiet zone, black on the painter's
// background, as large as fits into `target` and centred in it; no text.
// False when the data cannot be encoded.
bool paintQrCode(QPainter &painter, const QRectF &target, const QByteArray &data);
