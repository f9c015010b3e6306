#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QMovie;

// A dark translucent cover with the busy animation and a caption, shown
// over a window while it waits. It starts hidden; the animation runs only
// while the cover is shown. The caller places and sizes it.
class LoadingOverlay : public QWidget
{
    Q_OBJECT

public:
    LoadingOverlay(QWidget *parent, const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QMovie *m_movie;
    QLabel *m_movieLabel;
    QLabel *m_caption;
};
