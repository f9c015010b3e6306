#pragma once

// The firmware file of an over-the-air update: a Nordic package (a zip with
// "manifest.json" naming the image "bin_file" and the init packet
// "dat_file" of its "application") or a plain image. A package is refused
// whole when it is not a readable zip, has no manifest, names a missing or
// empty entry, or holds an entry (or a link) that would leave its folder.

#include <QString>

#include <vector>

struct FirmwarePackage {
    bool ok = false;
    bool package = false; // image and init packet from a zip
    std::vector<char> image;
    std::vector<char> initPacket;
    QString error;
};

FirmwarePackage readFirmwarePackage(const QString &path);
