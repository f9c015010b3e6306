#include "juniorstandins.h"

#include "experiments/kit/experimentscreenshot.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/storagefolders.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

titleOnlyExperiment::titleOnlyExperiment(int id)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const QString title = experimentTitles().value(id);
    setWindowTitle(title);
    auto *label = new QLabel(title, this);
    label->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(this))->addWidget(label);
}

void titleOnlyExperiment::closeEvent(QCloseEvent *event)
{
    emit closeSignals();
    event->accept();
}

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
    emit closeSignals();
    event->accept();
}
