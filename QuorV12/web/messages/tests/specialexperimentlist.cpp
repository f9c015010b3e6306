// The special-experiment list (check digest, field count, no quoting, later
// rows) and the page folder of each subject and stage.
#include "web/messages/specialexperimentlist.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives the digest as lower-case hex, because toHex() writes lower-case digits; the upper-case row
// in the first test depends on that.
QString md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Md5).toHex());
}

// One list line; fields 0 to 9 around the id, then the check value.
QString line(const QString &id, const QString &check, const QString &subject = QStringLiteral("化学"),
             const QString &remarks = QStringLiteral("r"))
{
    // The order fixes the indexes that the parser is tested against: subject 4, stage 5, keyword
    // 6, id 7, box 8, remarks 9, check value 10. Nothing is quoted, so an argument holding a comma
    // would shift the fields after it.
    return QStringList{"n", "x", "special", "grade", subject, QStringLiteral("小学"), "kw", id, "box7", remarks, check}
        .join(',');
}

TEST(SpecialExperimentList, RowsThatAreListed)
{
    const QString text = QStringList{
        "header one",
        "header,two,with,eleven,fields,,,,,,",
        line("1004", md5("1004")),                                  // listed
        line("1005", md5("1005").toUpper()),                        // upper-case digest
        line("1006", QString()),                                    // empty check value
        line("1007", md5("1007")).section(',', 0, 9),               // ten fields
        line("1008", md5("1008")) + ",extra,fields",                // more than eleven
        QStringLiteral("n,x,s,g,物理,高中,\"k,w\",1009,b,r,") + md5("1009"), // a quoted comma splits
        line("1010", md5("1010")) + '\r',                           // a CRLF line
        line("1004", md5("1004"), QStringLiteral("物理"), "later"), // the same id again
        "",
    }.join('\n');
    const QJsonArray rows = specialExperimentRows(text);
    QStringList ids;
    for (const QJsonValue &row : rows)
        ids << row.toObject().value("experimentID").toString();
    // Rows keep the order of the text and a repeated id is not merged. For 1009 the comma inside
    // the quotes makes twelve fields: index 7 holds the rest of the keyword and index 10 holds
    // "r", so the check value no longer fits the id.
    EXPECT_EQ(ids, (QStringList{"1004", "1008", "1010", "1004"}));

    const QJsonObject first = rows.first().toObject();
    // Nine keys come from eleven fields: the seven texts compared below, the name and the
    // experimentID. The check value is not passed on.
    EXPECT_EQ(first.size(), 9);
    EXPECT_EQ(first.value("special"), "special");
    EXPECT_EQ(first.value("grade"), "grade");
    EXPECT_EQ(first.value("subject"), QStringLiteral("化学"));
    EXPECT_EQ(first.value("stage"), QStringLiteral("小学"));
    EXPECT_EQ(first.value("keyword"), "kw");
    EXPECT_EQ(first.value("boxID"), "box7");
    EXPECT_EQ(first.value("remarks"), "r");
    // Only the type is checked, so the test does not settle which field the name comes from.
    EXPECT_TRUE(first.value("name").isString());
    // The second 1004 row keeps its own remarks instead of repeating those of the first.
    EXPECT_EQ(rows.last().toObject().value("remarks"), "later");

    // The header lines are skipped whatever they hold.
    EXPECT_TRUE(specialExperimentRows(line("1004", md5("1004")) + '\n' + line("1004", md5("1004"))).isEmpty());
}

TEST(SpecialExperimentList, PageFolderOfSubjectAndStage)
{
    struct Case {
        const char *subject;
        const char *stage;
        const char *folder;
    };
    // Chemistry and biology share one folder in the junior and high stages but have separate ones
    // in the primary stage. A stage that is not known stays as the prefix, as in "大学_biology",
    // while a subject that is not known gives its own name without a stage.
    const Case cases[] = {
        {"化学", "小学", "primary_chemistry"},
        {"化学", "初中", "junior_ChemistryAndBiology"},
        {"生物", "高中", "high_ChemistryAndBiology"},
        {"生物", "小学", "primary_biology"},
        {"生物", "大学", "大学_biology"},
        {"物理", "初中", "junior_physics"},
        {"科学", "小学", "primary_science"},
        {"运动", "小学", "high_physics"},
        {"音乐", "初中", "音乐"},
        {"化学", "Junior", "Junior_chemistry"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(experimentPageFolder(QString::fromUtf8(c.subject), QString::fromUtf8(c.stage)),
                  QString::fromUtf8(c.folder));
    }
}

TEST(SpecialExperimentList, PageOnlyWhenItsFileExists)
{
    QTemporaryDir work;
    ASSERT_TRUE(QDir().mkpath(work.filePath("html/primary_chemistry")));
    // An empty file is enough, since the test is about the page's existence and not its content.
    QFile page(work.filePath("html/primary_chemistry/index.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    const QJsonObject primary{{"subject", QStringLiteral("化学")}, {"stage", QStringLiteral("小学")}};
    const QJsonObject junior{{"subject", QStringLiteral("化学")}, {"stage", QStringLiteral("初中")}};
    // The id goes behind "#/" as the fragment, so one index.html serves every experiment of its
    // folder.
    EXPECT_EQ(webExperimentPath(primary, 1004, work.path()),
              work.path() + "/html/primary_chemistry/index.html#/1004");
    // This pair maps to junior_ChemistryAndBiology, which was not created here, so the path is
    // empty.
    EXPECT_EQ(webExperimentPath(junior, 1004, work.path()), QString());
    EXPECT_EQ(webExperimentPath(QJsonObject(), 1004, work.path()), QString());
}

} // namespace
