/*
 * Keeps the one manager and creates an experiment window on demand from a table of ids.
 * showExperiment() looks the stored id up, builds the window once and shows that same one until
 * currentExpClose() lets go of it. The id has to be set before the call; a change while a window
 * is open picks another window only after that one has closed.
 */
#include "primaryschoolexpmanagement.h"

#include "exp4206.h"
#include "exp5116.h"

#include "experiments/kit/experimentwindows.h"

#include <QMutex>
#include <QToolButton>

#include <memory>

namespace {

primarySchoolExpManagement *g_instance = nullptr;

// The window of each id.
const experimentFactory kExperiments[] = {
    {4206, makeStoppedOnLoggerLoss<Exp4206, &Exp4206::stopToolButton>},
    {5116, makeStoppedOnLoggerLoss<Exp5116, &Exp5116::stopButton>},
};

} // namespace

primarySchoolExpManagement::~primarySchoolExpManagement()
{
    if (g_instance == this)
        g_instance = nullptr;
}

primarySchoolExpManagement *primarySchoolExpManagement::getInstance()
{
    // Deleted at the program's end.
    static std::unique_ptr<primarySchoolExpManagement> owner;
    if (!g_instance) {
        static QMutex creation;
        QMutexLocker lock(&creation);
        if (!g_instance) {
            owner.reset(new primarySchoolExpManagement);
            g_instance = owner.get();
        }
    }
    return g_instance;
}

bool primarySchoolExpManagement::checkExperimentID(int id)
{
    return findExperiment(kExperiments, id) != nullptr;
}

void primarySchoolExpManagement::showExperiment()
{
    if (!currentExperiment) {
        const experimentFactory *experiment = findExperiment(kExperiments, m_experimentID);
        // An id outside the table opens nothing and emits nothing.
        if (!experiment)
            return;
        currentExperiment = experiment->create(m_experimentID);
        adoptExperimentWindow(this, currentExperiment, SLOT(currentExpClose()));
    }
    showExperimentWindow(this, currentExperiment);
}

void primarySchoolExpManagement::currentExpClose()
{
    Telvane::getDataLoggerCommunication()->setSensorDefaultDataSmooth(true);
    // Emptied before the signal goes out, so a receiver that calls showExperiment() at once gets a
    // new window, not the one being closed.
    currentExperiment = nullptr;
    emit closeSignals();
}
