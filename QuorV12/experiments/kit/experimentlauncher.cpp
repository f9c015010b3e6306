#include "experimentlauncher.h"

#include "experimentwindows.h"

#include <QCloseEvent>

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
