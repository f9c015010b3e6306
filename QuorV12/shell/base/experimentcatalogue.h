#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Titles, purposes and conclusions of the guided experiments by experiment id,
// and the unit list of the custom-variable editor. Built once at start-up,
// after the translators are installed, so every text is the translated one.

void buildExperimentCatalogue();
bool experimentCatalogueReady();

const QMap<int, QString> &experimentTitles();
const QMap<int, QString> &experimentPurposes();
const QMap<int, QString> &experimentConclusions();
const QMap<int, QString> &experimentConclusionHeadings();
// Grows while the program runs: the custom-variable editor appends new units.
QStringList &customVariableUnits();

// "实验结论:" followed by the id's heading addition and ":" when it has one.
QString experimentConclusionHeading(int id);
