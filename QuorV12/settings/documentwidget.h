#pragma once

#include <QPixmap>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class QToolButton;

// The help page of the settings window: a list of the user manual, the
// tutorial video and the experiment-resource platform; each row leads to a
// page with the address as a link that opens in the system's browser, and
// for the first two a QR code of the address. The two fixed addresses are
// settings of the build; the platform's is labManualUrl(), read once.
class documentWidget : public QWidget
{
    Q_OBJECT

public:
    explicit documentWidget(QWidget *parent = nullptr);

    QListWidget *entries() const { return m_list; }
    QStackedWidget *pages() const { return m_pages; }

    // The addresses of the user manual and the tutorial video.
    static QString userManualUrl();
    static QString tutorialVideoUrl();
    // The QR code of the address, 500 × 500 pixels; null when it cannot be made.
    static QPixmap qrCodePicture(const QString &address);

public slots:
    void getDetailInfo(QListWidgetItem *item);
    void back();

private:
    QWidget *linkPage(const QString &heading, const QString &address, bool withQrCode);

    QListWidget *m_list;
    QStackedWidget *m_pages;
    QToolButton *m_backButton;
};
