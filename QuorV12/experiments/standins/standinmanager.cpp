/*
 * Keeps the id list and at most one title window, which is reused until its closing deletes it.
 */
#include "standinmanager.h"

#include "dialogs/screenfit.h"
#include "shell/base/experimentcatalogue.h"

#include <QLabel>
#include <QVBoxLayout>

StandInExperimentManager::StandInExperimentManager(QList<int> ids) : m_ids(std::move(ids)) {}

void StandInExperimentManager::openWindow(int id)
{
    if (!m_window) {
        m_window = new QWidget;
        // Without this, closing would only hide the window and destroyed would not fire.
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        // An id without a catalogue title shows its number instead.
        const QString title = experimentTitles().value(id, QString::number(id));
        m_window->setWindowTitle(title);
        auto *layout = new QVBoxLayout(m_window);
        auto *label = new QLabel(title, m_window);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
        // The pointer is cleared before the signal, so a slot may open a new window at once.
        connect(m_window, &QObject::destroyed, this, [this] {
            m_window = nullptr;
            emit closeSignals();
        });
    }
    showMaximizedOnScreen(m_window);
}
