#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// While it lives, the desktop's handler of the given URL schemes: every URL
// the program opens through QDesktopServices is kept instead.
class UrlCapture : public QObject
{
    Q_OBJECT

public:
    explicit UrlCapture(const QStringList &schemes);
    ~UrlCapture() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url);

private:
    QStringList m_schemes;
};
