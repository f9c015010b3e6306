#include "experimentlauncher.h"

#include "experimentwindows.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

experimentLauncher::experimentLauncher()
{
    setAttribute(Qt::WA_DeleteOnClose);
}

QWidget *experimentLauncher::createFrom(std::span<const experimentFactory> table, int id)
{
    const experimentFactory *experiment = findExperiment(table, id);
    if (!experiment)
        return nullptr;
    QWidget *window = experiment->create(id);
    adoptExperimentWindow(this, window, SLOT(expClose()));
    return window;
}

bool experimentLauncher::showWindow(const std::function<QWidget *()> &create)
{
    if (!m_window)
        m_window = create();
    if (!m_window)
        return false;
    hide();
    showExperimentWindow(this, m_window);
    return true;
}

void experimentLauncher::expClose()
{
    Telvane::getDataLoggerCommunication()->setSensorDefaultDataSmooth(true);
    if (m_window)
        m_window->deleteLater();
    m_window = nullptr;
    close();
}

void experimentLauncher::closeEvent(QCloseEvent *event)
{
    // The introduction page closed while its experiment is hidden: the
    // experiment closes first, and its closing (expClose) closes the page.
    if (m_window) {
        event->ignore();
        m_window->close();
        return;
    }
    emit closeSignals();
    event->accept();
}

void experimentLauncher::placeIntroductionText(QPlainTextEdit *field, const QRect &room)
{
    const int frame = field->frameWidth();
    const qreal margin = field->document()->documentMargin();
    // The bottom of each line as the field lays the text out at a width (a
    // line of Chinese text, in a fallback font, is taller than a line of the
    // field's own font).
    const auto lineBottoms = [field](qreal width) {
        QList<qreal> bottoms;
        qreal y = 0;
        QTextOption option;
        option.setWrapMode(field->wordWrapMode());
        for (const QString &paragraph : field->toPlainText().split(QLatin1Char('\n'))) {
            QTextLayout layout(paragraph, field->font());
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                y += line.height();
                bottoms << y;
            }
            layout.endLayout();
        }
        return bottoms;
    };
    // Laid out beside a scroll bar: a text that fits so fits without one too,
    // whichever the field decides (it keeps a scroll bar it once needed).
    const qreal beside = room.width() - 2 * frame - 2 * margin
                         - field->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, field);
    const qreal linesRoom = room.height() - 2 * frame - margin; // below the top margin
    const QList<qreal> bottoms = lineBottoms(beside);
    int height = room.height();
    if (bottoms.isEmpty() || bottoms.constLast() + margin <= linesRoom) {
        height = int(std::ceil((bottoms.isEmpty() ? 0 : bottoms.constLast()) + 2 * margin)) + 2 * frame;
    } else {
        // Scrolled: as many whole lines as fit.
        qreal fitting = 0;
        for (const qreal bottom : bottoms)
            if (bottom <= linesRoom)
                fitting = bottom;
        if (fitting > 0)
            height = int(fitting + margin) + 2 * frame;
    }
    field->setGeometry(room.x(), room.y(), room.width(), height);
}
