#include "seniorfixture.h"

#include "experiments/senior/seniorsecondaryexp.h"
#include "experiments/senior/seniorsecondaryexpmanagement.h"

#include "charts/customplotex.h"

#include <QAbstractButton>

void SeniorFixture::SetUp()
{
    ExperimentFixture::SetUp();
    seniorSecondaryExpManagement::setProgramFolder(folders->programFolder());
}

void SeniorFixture::TearDown()
{
    ExperimentFixture::TearDown();
    seniorSecondaryExpManagement::setProgramFolder(QString());
}

bool SeniorFixture::isExperimentWindow(QWidget *widget) const
{
    return qobject_cast<seniorSecondaryExpManagement *>(widget) || qobject_cast<seniorSecondaryExp *>(widget);
}

QList<QPointF> pointsOf(const QCPGraph *graph)
{
    QList<QPointF> points;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        points.append(QPointF(it->key, it->value));
    return points;
}

std::vector<bool> enabledOf(std::initializer_list<QAbstractButton *> buttons)
{
    std::vector<bool> on;
    for (QAbstractButton *button : buttons)
        on.push_back(button->isEnabled());
    return on;
}
