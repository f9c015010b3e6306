// The special-experiment list the program folder ships: every row passes its
// check, and every id that one of the four managers opens has exactly one
// row, under its own stage, with a title, a grade, a subject and keywords;
// the page shows every grade, subject and stage in English with the English
// translation, the junior grades in either of the forms a list names them.
#include "experiments/cart/moviraexpmanagement.h"
#include "experiments/junior/juniormiddleexpmanagement.h"
#include "experiments/junior/primaryschoolexpmanagement.h"
#include "experiments/senior/seniorsecondaryexpmanagement.h"
#include "shell/base/experimentcatalogue.h"
#include "web/messages/specialexperimentlist.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

namespace {

// The stage of the manager that opens the id, or empty when none does.
QString stageOpening(int id)
{
    if (seniorSecondaryExpManagement::checkExperimentID(id)
        || moviraExpManagement::getInstance()->isExperimentRegistered(id))
        return QStringLiteral("高中");
    if (juniorMiddleExpManagement::checkExperimentID(id))
        return QStringLiteral("初中");
    if (primarySchoolExpManagement::checkExperimentID(id))
        return QStringLiteral("小学");
    return {};
}

QJsonArray shippedRows(QString *text = nullptr)
{
    QFile file(QStringLiteral(SHIPPED_EXPERIMENT_LIST));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString read = QString::fromUtf8(file.readAll());
    if (text)
        *text = read;
    return specialExperimentRows(read);
}

TEST(ShippedExperimentList, EveryManagersIdHasOneRow)
{
    buildExperimentCatalogue();
    QString text;
    const QJsonArray rows = shippedRows(&text);
    EXPECT_EQ(rows.size(), text.count(QLatin1Char('\n')) - 2) << "a row failed its check";

    QMap<int, QJsonObject> byId;
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        const int id = row.value("experimentID").toString().toInt();
        SCOPED_TRACE(id);
        EXPECT_FALSE(byId.contains(id)) << "listed twice";
        byId.insert(id, row);
        EXPECT_EQ(row.value("stage").toString(), stageOpening(id)) << "no manager of its stage opens it";
        EXPECT_EQ(row.value("name").toString(), experimentTitles().value(id));
        EXPECT_FALSE(row.value("name").toString().isEmpty());
        EXPECT_FALSE(row.value("grade").toString().isEmpty());
        EXPECT_FALSE(row.value("keyword").toString().isEmpty());
        EXPECT_TRUE(QSet<QString>({"物理", "化学", "生物", "科学"}).contains(row.value("subject").toString()));
    }
    int opened = 0;
    for (int id = 0; id <= 200000; ++id) {
        if (stageOpening(id).isEmpty())
            continue;
        ++opened;
        EXPECT_TRUE(byId.contains(id)) << id << " is not listed";
    }
    EXPECT_EQ(opened, 35 + 8 + 2 + 18);
    EXPECT_EQ(byId.size(), opened);
}

TEST(ShippedExperimentList, ThePageShowsGradeSubjectAndStageInTheInterfaceLanguage)
{
    const QJsonArray rows = shippedRows();
    ASSERT_FALSE(rows.isEmpty());
    // Without a translation the page gets the list's own texts.
    EXPECT_EQ(shownExperimentRows(rows), rows);

    QTranslator english;
    ASSERT_TRUE(english.load(QCoreApplication::applicationDirPath() + QStringLiteral("/translations/QuorV12_en.qm")))
        << "build the target quorv12_translations";
    QCoreApplication::installTranslator(&english);
    const QJsonArray shown = shownExperimentRows(rows);
    // A list may name the junior grades in either form.
    const char *const juniorGrades[][2] = {{"七年级", "Grade 7"}, {"八年级", "Grade 8"}, {"九年级", "Grade 9"},
                                           {"初一", "Grade 7"},   {"初二", "Grade 8"},   {"初三", "Grade 9"}};
    for (const auto &[listed, page] : juniorGrades) {
        const QJsonArray row{QJsonObject{{"grade", QString::fromUtf8(listed)}}};
        EXPECT_EQ(shownExperimentRows(row).at(0).toObject().value("grade").toString().toStdString(), page) << listed;
    }
    QCoreApplication::removeTranslator(&english);
    ASSERT_EQ(shown.size(), rows.size());
    const QRegularExpression han(QStringLiteral("\\p{Han}"));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        const QJsonObject page = shown.at(i).toObject();
        SCOPED_TRACE(row.value("experimentID").toString().toStdString());
        for (const char *key : {"grade", "subject", "stage"}) {
            const QString text = page.value(QLatin1String(key)).toString();
            EXPECT_FALSE(text.isEmpty()) << key;
            EXPECT_FALSE(han.match(text).hasMatch()) << key << ": " << text.toStdString();
        }
        // The rest as listed, and the list's own texts still choose the page folder.
        for (const char *key : {"name", "special", "keyword", "experimentID", "boxID", "remarks"})
            EXPECT_EQ(page.value(QLatin1String(key)), row.value(QLatin1String(key))) << key;
    }
    EXPECT_EQ(shown.at(0).toObject().value("subject").toString(), QStringLiteral("Science"));
}

} // namespace
