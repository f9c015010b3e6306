/*
 * Covers its parent with a dimmed panel whose animation and caption sit centred in a column. The
 * show and hide events start and stop the movie, so callers need only show or hide the widget.
 */
#include "loadingoverlay.h"

#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

LoadingOverlay::LoadingOverlay(QWidget *parent, const QString &text)
    : QWidget(parent),
      m_movie(new QMovie(QStringLiteral(":/new/movira/wait"), QByteArray(), this)),
      m_movieLabel(new QLabel(this)),
      m_caption(new QLabel(text, this))
{
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 180);"));
    m_movie->setScaledSize(QSize(50, 50));

    m_movieLabel->setMovie(m_movie);
    m_movieLabel->setAlignment(Qt::AlignCenter);
    // The panel's sheet has no selector and so reaches the child labels too; without their own
    // transparent background they would darken their patch a second time.
    m_movieLabel->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0);"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setStyleSheet(QStringLiteral("\n        color: white;\n        font-size: 18px;\n"
                                            "        font-weight: bold;\n        background: transparent;\n    "));

    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(30);
    layout->addWidget(m_movieLabel, 0, Qt::AlignCenter);
    layout->addWidget(m_caption, 0, Qt::AlignCenter);
    hide();
}

void LoadingOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_movie->start();
}

void LoadingOverlay::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_movie->stop();
}
