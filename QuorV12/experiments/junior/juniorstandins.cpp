/*
 * Puts an experiment's title on the chemistry frame, ignores its readings and saves screenshots.
 */
#include "juniorstandins.h"

#include "experiments/kit/experimentscreenshot.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/storagefolders.h"

#include <QCloseEvent>
#include <QLabel>

JuniorChemistryStandIn::JuniorChemistryStandIn(int id)
{
    titleLabel->setText(experimentTitles().value(id));
    connectDataLogger();
}

void JuniorChemistryStandIn::printScreenButtonClicked()
{
    if (saveExperimentScreenshot(this, storedPicturesFolder()))
        emit screenCaptureFinish();
}

void JuniorChemistryStandIn::closeEvent(QCloseEvent *event)
{
    // Sent while the window still exists; once the event is accepted, WA_DeleteOnClose deletes it.
    emit closeSignals();
    event->accept();
}
