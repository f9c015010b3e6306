#pragma once

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QPropertyAnimation;
class QPushButton;

// The first-start guide: a frameless slide show of guide images with a
// caption under the product name, one switch button per image and an
// "进入" button on the last image that leads into the main window.
class CarouselImageWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CarouselImageWindow(QWidget *parent = nullptr);

    void addImage(const QString &imagePath, const QString &text);
    void startCarousel();
    // The captions of the images, in order.
    const QStringList &captions() const { return m_imageTexts; }

signals:
    void enterSignals();

private slots:
    void onImageChangeTimeout();
    void onImageSwitchButtonClicked(int buttonId);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void createSwitchButtons();

    QStringList m_imagePaths;
    QStringList m_imageTexts;
    QTimer m_changeTimer;
    int m_currentIndex = 0;
    QPixmap m_previousImage;
    QPixmap m_currentImage;
    QPropertyAnimation *m_fadeAnimation = nullptr;
    QList<QPushButton *> m_switchButtons;
    QPushButton *m_enterButton = nullptr;
};

// The first start's four guide images with their captions.
void fillStartGuide(CarouselImageWindow &guide);
