/*
 * Builds a modal box that shows a random number as a QR code and closes itself once the same
 * number stands in the entry. The constructor draws the number and connects the entry to
 * checkEntry; exec runs the box in BaseWindow's modal loop and reads m_result after that loop has
 * ended. Closing the box any other way leaves m_result false.
 */
#include "authenticationbox.h"

#include "dialogslog.h"
#include "dialogstyle.h"
#include "maskwidget.h"
#include "ptforpx.h"
#include "qrcodepainter.h"

#include "shell/base/themecolors.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <memory>

namespace {

// The same colour as #3F4D9B in the style sheets below; a change here has to be made there too.
const QColor kFrameBlue(0x3F, 0x4D, 0x9B);

} // namespace

AuthenticationBox::AuthenticationBox(QWidget *parent) : BaseWindow(parent)
{
    setFixedSize(PtForPx::ptToPxX(500), PtForPx::ptToPxY(400));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowFlags(windowFlags() | Qt::Window);

    // The name has to be set before the next line, which reads it back to register the box with
    // the mask.
    setObjectName(QStringLiteral("AuthenticationBox"));
    MaskWidget::instance()->addDialogName(objectName());
    titleLabel()->setText(tr("密钥"));
    titleLabel()->setFixedHeight(100);
    titleLabel()->setFont(dialogStyle::uiFont(16));
    dialogStyle::fill(titleLabel(), kFrameBlue, themeColor(11));
    dialogStyle::fill(bodyWidget(), themeColor(11));

    const int w = width();
    m_qrLabel = new QLabel;
    // Sizes follow the box width in whole pixels: a width of 667 gives a code of 166 and, by (667
    // / 10) * 6, an entry of 396.
    m_qrLabel->setFixedSize(w / 4, w / 4);
    auto *hint = new QLabel(tr("请扫码输入数据后六位"));
    hint->setFixedWidth((w / 10) * 6);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("background:transparent;color:#3F4D9B;"));
    hint->setFont(dialogStyle::uiFont(12));
    m_entry = new QLineEdit;
    hint->setBuddy(m_entry); // the hint above says what to type
    m_entry->setFont(dialogStyle::uiFont(20));
    m_entry->setMaxLength(6);
    m_entry->setFixedWidth((w / 10) * 6);
    m_entry->setFixedHeight(QFontMetrics(m_entry->font()).boundingRect(QStringLiteral("123")).height() + 10);
    m_entry->setStyleSheet(QStringLiteral("background:#ffffff;border:1px solid #3F4D9B;color:#3F4D9B;"));

    auto *layout = new QVBoxLayout(bodyWidget());
    layout->addWidget(m_qrLabel, 2, Qt::AlignCenter);
    layout->addWidget(hint, 2, Qt::AlignCenter);
    layout->addWidget(m_entry, 2, Qt::AlignCenter);
    layout->addStretch(5);
    layout->setSpacing(20);
    layout->setContentsMargins(0, 10, 0, 5);

    // The upper bound is excluded, so the number runs from 100000 to 999998: always six digits
    // with no leading zero, which fits the entry's maximum length.
    m_code = QRandomGenerator::global()->bounded(100000, 999999);
    QImage image(m_qrLabel->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the image becomes a pixmap.
        QPainter painter(&image);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRect(1, 1, image.width() - 2, image.height() - 2);
        paintQrCode(painter, QRectF(4, 4, image.width() - 8, image.height() - 8), QByteArray::number(m_code));
    }
    m_qrLabel->setPixmap(QPixmap::fromImage(image));

    // Queued, so the box closes from the event loop and not from inside the entry's own change
    // signal.
    connect(m_entry, &QLineEdit::textChanged, this, &AuthenticationBox::checkEntry, Qt::QueuedConnection);
}

bool AuthenticationBox::exec(QWidget *)
{
    auto box = std::make_unique<AuthenticationBox>();
    box->runModal();
    qCDebug(lcDialogs) << "result:" << int(box->m_result);
    return box->m_result;
}

void AuthenticationBox::checkEntry(const QString &text)
{
    // Text that is no number converts to 0, which no code equals.
    if (text.toLongLong(nullptr, 10) == m_code) {
        // Set before the close, which ends the loop that exec is waiting in.
        m_result = true;
        close();
    }
}
