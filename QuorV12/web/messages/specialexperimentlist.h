#pragma once

// The special-experiment list of the program folder and where each listed
// experiment's own page lies.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// "v12ProprietaryExperimentalInformationStatistics.csv" of the working folder.
QString specialExperimentListPath();

// The accepted rows of the list's text, in file order: two header lines
// skipped; a row needs 11 comma-separated fields (no quoting) and its
// eleventh field must be the lower-case hexadecimal MD5 digest of the
// eighth, the experiment id. Each row as the page gets it: "name" (the
// experiment's title), "special", "grade", "subject", "stage", "keyword",
// "experimentID", "boxID", "remarks".
QJsonArray specialExperimentRows(const QString &text);

// The accepted rows of the list file at `path`, read as UTF-8; nothing when
// it cannot be opened (missing, a folder, unreadable). A list that gives no
// row (empty, or no list) is empty.
std::optional<QJsonArray> readSpecialExperimentList(const QString &path);

// The rows as the page shows them: the list's known grades, subjects and
// stages in the interface language (the rows themselves keep the list's
// texts, which choose the page folders).
QJsonArray shownExperimentRows(const QJsonArray &rows);

// The folder under "html/" that holds the pages of a subject and stage.
QString experimentPageFolder(const QString &subject, const QString &stage);

// The experiment's page with the fragment "#/" and the id, or empty when
// the row is empty or its page file does not exist.
QString webExperimentPath(const QJsonObject &row, int id, const QString &workFolder);
