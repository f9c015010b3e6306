/*
 * Has zint turn the bytes into a linked list of rectangles and draws these, scaled, with the
 * painter. The checks come before the first change to the painter, so a false return leaves it
 * untouched.
 */
#include "qrcodepainter.h"

#include "dialogslog.h"

#include <QPainter>

#include <zint.h>

#include <algorithm>
#include <memory>

bool paintQrCode(QPainter &painter, const QRectF &target, const QByteArray &data)
{
    const std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (!symbol)
        return false;
    symbol->symbology = BARCODE_QRCODE;
    symbol->show_hrt = 0;
    symbol->output_options |= BARCODE_QUIET_ZONES;
    const int error = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char *>(data.constData()), data.size(), 0);
    // Zint's warnings lie below ZINT_ERROR and still yield a symbol; the size checks keep the
    // divisions below from a zero.
    if (error >= ZINT_ERROR || !symbol->vector || symbol->vector->width <= 0 || symbol->vector->height <= 0) {
        qCDebug(lcDialogs) << "QR code not made:" << symbol->errtxt;
        return false;
    }
    const zint_vector &vector = *symbol->vector;
    // One scale for both axes keeps the modules square: a 50 by 50 symbol in a 200 by 100 target
    // gets min(4, 2) = 2 and starts 50 from the left.
    const double scale = std::min(target.width() / vector.width, target.height() / vector.height);
    const QPointF origin(target.x() + (target.width() - vector.width * scale) / 2,
                         target.y() + (target.height() - vector.height * scale) / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const zint_vector_rect *rect = vector.rectangles; rect; rect = rect->next) {
        painter.drawRect(QRectF(origin.x() + rect->x * scale, origin.y() + rect->y * scale, rect->width * scale,
                                rect->height * scale));
    }
    painter.restore();
    return true;
}
