/*
 * Plays a slide show of pictures with captions. Images are added first; starting the show then
 * builds a switch button for each and, with two or more images, starts a repeating timer. A
 * timeout or a button click moves m_currentIndex and loads the outgoing and the incoming picture,
 * and paintEvent draws from that state. The fade runs on a dynamic property that the animation
 * changes and paintEvent reads as the outgoing picture's opacity.
 */
#include "carouselimagewindow.h"

#include "dialogs/screenfit.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kChangeIntervalMs = 2000;
constexpr int kLastShowIndex = 3; // the show stops on the fourth image
constexpr char kOpacityProperty[] = "ImageOpacity";

// The largest point size from 24 down whose single-line height fits below
// the given height.
QFont fittedFont(int height)
{
    // The test is strict: a line exactly as high as the given height is still too large. If
    // nothing fits, even for a height of zero, the loop runs out and leaves size 1.
    QFont font(uiFontFamily);
    for (int size = 24; size >= 1; --size) {
        font.setPointSize(size);
        if (QFontMetrics(font).height() < height)
            break;
    }
    return font;
}

} // namespace

CarouselImageWindow::CarouselImageWindow(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    // Its pictures' 1024 x 768, or smaller in their proportions where the
    // primary monitor's work area cannot hold that (a 1280 x 720 projector),
    // centred on that monitor, wherever it lies on the desktop: the guide
    // comes before the main window, on the monitor the program starts on.
    const QSize design(1024, 768);
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QSize room = primary ? primary->availableGeometry().size() : design;
    // boundedTo takes the smaller width and the smaller height, so it equals the design only if
    // both fit. A work area of 1280 x 720 gives 1024 x 720, hence the scaled size, 960 x 720.
    setFixedSize(design.boundedTo(room) == design ? design : design.scaled(room, Qt::KeepAspectRatio));
    placeOverWindow(this, nullptr);

    // No such property is declared in the class, so this creates it. It has to exist before the
    // animation is given its name, and 1.0 is the opacity until the first fade.
    setProperty(kOpacityProperty, 1.0);
    m_fadeAnimation = new QPropertyAnimation(this, kOpacityProperty, this);
    m_fadeAnimation->setDuration(100);
    m_fadeAnimation->setStartValue(1.0);
    m_fadeAnimation->setEndValue(0.0);
    connect(m_fadeAnimation, &QPropertyAnimation::valueChanged, this, [this] { update(); });

    m_changeTimer.setParent(this);
    m_changeTimer.setObjectName(QStringLiteral("changeTimer"));
    connect(&m_changeTimer, &QTimer::timeout, this, &CarouselImageWindow::onImageChangeTimeout);

    m_enterButton = new QPushButton(tr("进入"), this);
    m_enterButton->setObjectName(QStringLiteral("enterButton"));
    m_enterButton->setFont(QFont(uiFontFamily, 12));
    m_enterButton->setStyleSheet(
        QStringLiteral("QPushButton{border-radius:18px;background-color:#A4BBCC;color:#ffffff;}"));
    m_enterButton->hide();
    connect(m_enterButton, &QPushButton::clicked, this, &CarouselImageWindow::enterSignals,
            Qt::QueuedConnection);
}

void fillStartGuide(CarouselImageWindow &guide)
{
    guide.addImage(QStringLiteral(":/new/prefix1/guide1"),
                   QCoreApplication::translate("main", "一键蓝牙连接开启实验之旅，你值得拥有哦！"));
    guide.addImage(QStringLiteral(":/new/prefix1/guide2"),
                   QCoreApplication::translate("main", "全系列设备全支持，不用更新设备呢！"));
    guide.addImage(QStringLiteral(":/new/prefix1/guide3"),
                   QCoreApplication::translate("main", "软件支持多语言和全平台，适用任意场景哈！"));
    guide.addImage(QStringLiteral(":/new/prefix1/guide4"), QCoreApplication::translate("main", "开始体验吧！"));
}

// Path and caption share one index. Add images before startCarousel: the switch buttons are made
// once, for the paths known then, and the timed change looks its button up by image index.
void CarouselImageWindow::addImage(const QString &imagePath, const QString &text)
{
    m_imagePaths.append(imagePath);
    m_imageTexts.append(text);
}

void CarouselImageWindow::createSwitchButtons()
{
    auto *group = new QButtonGroup(this);
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (int i = 0; i < m_imagePaths.size(); ++i) {
        auto *button = new QPushButton;
        button->setCheckable(true);
        button->setStyleSheet(QStringLiteral(
            "QPushButton{border-radius:2px;background-color:#C4CDE9;}"
            "                                QPushButton:checked{border-radius:5px;background-color:#4E5372;}"));
        // The button's id is its image index. A button group is exclusive by default, so checking
        // one button unchecks the one before it.
        group->addButton(button, i);
        m_switchButtons.append(button);
        row->addWidget(button);
    }
    row->addStretch();
    row->setSpacing(10);
    row->setContentsMargins(0, 0, 0, 0);

    auto *column = new QVBoxLayout(this);
    column->addStretch();
    column->addLayout(row);
    column->setContentsMargins(0, 0, 0, 20);

    connect(group, &QButtonGroup::idClicked, this, &CarouselImageWindow::onImageSwitchButtonClicked,
            Qt::QueuedConnection);
}

void CarouselImageWindow::startCarousel()
{
    createSwitchButtons();
    if (m_imagePaths.size() == 1) {
        m_switchButtons.first()->setChecked(true);
        return;
    }
    if (m_imagePaths.size() < 2)
        return;
    m_switchButtons.at(m_currentIndex)->setChecked(true);
    m_currentImage.load(m_imagePaths.at(m_currentIndex));
    m_changeTimer.start(kChangeIntervalMs);
    update();
}

void CarouselImageWindow::onImageChangeTimeout()
{
    if (m_imagePaths.isEmpty())
        return;
    // The outgoing picture has to be loaded before the index moves on. The remainder wraps the end
    // to the start: three images go 2 to 0 and run round, while four stop the timer at index 3.
    m_previousImage.load(m_imagePaths.at(m_currentIndex));
    m_currentIndex = (m_currentIndex + 1) % m_imagePaths.size();
    m_currentImage.load(m_imagePaths.at(m_currentIndex));
    m_switchButtons.at(m_currentIndex)->setChecked(true);
    if (m_currentIndex == kLastShowIndex)
        m_changeTimer.stop();
    m_fadeAnimation->start();
}

void CarouselImageWindow::onImageSwitchButtonClicked(int buttonId)
{
    qCDebug(lcQuorApp) << "onImageSwitchButtonClicked:" << buttonId;
    if (m_imagePaths.isEmpty())
        return;
    // Step back one and advance, so the clicked image fades in like a timed one.
    m_currentIndex = buttonId == 0 ? m_imagePaths.size() - 1 : buttonId - 1;
    // Button 2 has set the index to 1, and the addition below makes it 2; button 0 of four images
    // has set it to 3, which wraps to 0. Restarting the timer gives the clicked image a full
    // interval.
    m_changeTimer.stop();
    m_previousImage.load(m_imagePaths.at(m_currentIndex));
    m_currentIndex = (m_currentIndex + 1) % m_imagePaths.size();
    m_currentImage.load(m_imagePaths.at(m_currentIndex));
    update();
    if (m_currentIndex != kLastShowIndex)
        m_changeTimer.start(kChangeIntervalMs);
}

void CarouselImageWindow::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);

    // Positions are fractions of a 2048 x 1536 layout. A window of 1024 x 768 gives an image area
    // of 762 x 476 at (130, 90), the fractions being cut off.
    const int imageWidth = w * 1524 / 2048;
    const QRect imageArea(w * 261 / 2048, h * 180 / 1536, imageWidth, int(imageWidth / 1.6));
    if (m_imagePaths.size() == 1) {
        painter.drawPixmap(imageArea, QPixmap(m_imagePaths.first()).scaled(imageArea.size()));
    } else if (m_imagePaths.size() > 1) {
        if (!m_currentImage.isNull())
            painter.drawPixmap(imageArea, m_currentImage.scaled(imageArea.size()));
        if (!m_previousImage.isNull()) {
            // The outgoing picture lies over the incoming one, so lowering its opacity uncovers
            // that one. The text below needs full opacity again.
            painter.setOpacity(property(kOpacityProperty).toReal());
            painter.drawPixmap(imageArea, m_previousImage.scaled(imageArea.size()));
            painter.setOpacity(1.0);
        }
    }

    const QColor textColor(76, 82, 82);
    painter.setPen(textColor);
    painter.setBrush(textColor);
    const QRect titleArea(0, imageArea.bottom() + h * 22 / 1536, w, h * 73 / 1536);
    painter.setFont(fittedFont(titleArea.height()));
    painter.drawText(titleArea, Qt::AlignCenter, QCoreApplication::applicationName());

    QRect captionArea(0, titleArea.bottom() + h * 22 / 1536, w, h * 55 / 1536);
    const QString caption = m_currentIndex < m_imageTexts.size() ? m_imageTexts.at(m_currentIndex) : tr("");
    // The font is fitted to one line before the box grows, or it would come out too large. At a
    // window height of 768 the box goes from 27 to 67 pixels, room for a caption to wrap.
    painter.setFont(fittedFont(captionArea.height()));
    captionArea.setHeight(int(captionArea.height() * 2.5));
    painter.drawText(captionArea, Qt::AlignCenter | Qt::TextWordWrap, caption);

    // With four images the button is hidden at indexes 0 to 2 and shown at 3; a single image shows
    // it at once. Going back to an earlier image hides it again.
    if (m_currentIndex < m_imagePaths.size() - 1) {
        m_enterButton->hide();
    } else if (m_enterButton->isHidden()) {
        m_enterButton->setGeometry(w * 1621 / 2048, h * 67 / 1536, w * 280 / 2048, h * 78 / 1536);
        m_enterButton->show();
    }
}
