/*
 * Registers the `open` slot by name, so QDesktopServices delivers matching URLs there until the
 * destructor unregisters the schemes.
 */
#include "urlcapture.h"

#include <QDesktopServices>

UrlCapture::UrlCapture(const QStringList &schemes) : m_schemes(schemes)
{
    for (const QString &scheme : m_schemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlCapture::~UrlCapture()
{
    for (const QString &scheme : m_schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void UrlCapture::open(const QUrl &url)
{
    opened.append(url);
}
