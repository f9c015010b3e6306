#include "juniorfixture.h"

#include "experiments/junior/juniorhighchymist.h"
#include "experiments/junior/juniorhighphysics.h"
#include "experiments/junior/juniormiddleexpmanagement.h"
#include "experiments/junior/juniorstandins.h"
#include "experiments/junior/primaryschoolexp.h"

#include "shell/base/experimentcatalogue.h"
#include "shell/base/settingsaccessors.h"

#include <QApplication>
#include <QPointer>
#include <QToolTip>

void JuniorFixture::SetUp()
{
    TreeFixture::SetUp();
    folders = std::make_unique<IsolatedFolders>();
    buildExperimentCatalogue();
    setSavedLanguage(QStringLiteral("zh")); // the interface's own language

}

void JuniorFixture::TearDown()
{
    QToolTip::hideText();
    QList<QPointer<QWidget>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<juniorMiddleExpManagement *>(widget) || qobject_cast<JuniorHighPhysics *>(widget)
            || qobject_cast<JuniorHighChymist *>(widget) || qobject_cast<primarySchoolExp *>(widget)
            || qobject_cast<titleOnlyExperiment *>(widget))
            windows << widget;
    }
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
    deliverDeletions();
    folders.reset();
    TreeFixture::TearDown();
}

void JuniorFixture::click(QAbstractButton *button)
{
    button->click();
    DialogDriver::deliverPosted();
}

void JuniorFixture::deliverDeletions()
{
    DialogDriver::deliverPosted();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DialogDriver::deliverPosted();
}

RealSensorInfo sensorOf(uint32_t sensorId, int channel, const char *varName, int decimals)
{
    RealSensorInfo s = sensorOn("AA", channel, channel, varName, int(sensorId));
    s.sensorParamList.front().decimal = decimals;
    return s;
}
