#pragma once

#include <QString>

// Names that other PCs send (device names, file names and types) as they may
// become parts of a path under the receive folder: "/", "\" and everything
// before the last of them dropped, ":" <>"|?* and control characters
// replaced by "-", trailing dots and spaces dropped, "." and ".." emptied,
// and the UTF-8 length cut to maxBytes at a character boundary.
QString cleanSharedName(const QString &name, int maxBytes);

// A device name of the other system (CON, NUL, COM1, ...), with or without
// a suffix, which must not become a file name.
bool isReservedDeviceName(const QString &baseName);

// "1.50M", "1KB", "1023Byte": the size texts of the file-sharing windows.
QString shareSizeText(quint64 bytes);
