// The pH condition pop-up of the enzyme-activity experiment: the value kept
// as typed, the condition text emitted as typed for a pH up to 14 and any
// other text refused in a message, manual and automatic entry in turn, and
// the card with its shadow outline.
#include "experiments/senior/customconditionwidget.h"

#include "dialogdriver.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The text the field holds after typing `typed` key by key into an empty field.
QString typedIn(CustomConditionWidget &popup, const QString &typed)
{
    popup.valueEdit->clear();
    QTest::keyClicks(popup.valueEdit, typed);
    DialogDriver::deliverPosted();
    return popup.valueEdit->text();
}

TEST(ConditionEntry, ThePhIsTakenAsTypedOrRefused)
{
    CustomConditionWidget popup;
    QSignalSpy conditions(&popup, &CustomConditionWidget::conditionfinish);
    const struct
    {
        const char *typed;
        const char *emitted; // nullptr: nothing emitted; "": refused in a message
    } cases[] = {{"", nullptr},     {"7.5", "pH=7.5"}, {"7", "pH=7"},   {"7.0", "pH=7.0"}, {"-2", "pH=-2"},
                 {"14", "pH=14"},   {"1.4e1", "pH=1.4e1"}, {"15", ""},  {"1e3", ""},       {"-", ""},
                 {"7,5", ""},       {"abc", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(typedIn(popup, QString::fromLatin1(c.typed)), QString::fromLatin1(c.typed)) << "kept as typed";
        conditions.clear();
        if (c.emitted && !*c.emitted) {
            const QString shown = DialogDriver::messageOf(
                [&] {
                    popup.okButton->click();
                    DialogDriver::deliverPosted();
                },
                QStringLiteral("typedNumberRefusal"));
            EXPECT_TRUE(shown.contains(QStringLiteral("“%1”").arg(QLatin1String(c.typed)))) << shown.toStdString();
            EXPECT_TRUE(conditions.isEmpty());
            continue;
        }
        popup.okButton->click();
        DialogDriver::deliverPosted();
        if (!c.emitted) {
            EXPECT_TRUE(conditions.isEmpty());
            continue;
        }
        ASSERT_EQ(conditions.size(), 1);
        EXPECT_EQ(conditions.at(0).at(0).toString(), QString::fromLatin1(c.emitted));
    }
}

TEST(ConditionEntry, AutomaticModeTwiceIsManualEntryAgainWithTheMeasuredText)
{
    CustomConditionWidget popup;
    popup.show();
    popup.autoButton->click();
    DialogDriver::deliverPosted();
    EXPECT_TRUE(popup.autoMode);
    EXPECT_TRUE(popup.valueEdit->isReadOnly());
    EXPECT_EQ(popup.autoButton->text(), QStringLiteral("手动输入"));
    popup.valueEdit->setText(QStringLiteral("6.83")); // what the window writes from the pH sensor
    popup.autoButton->click();
    DialogDriver::deliverPosted();
    EXPECT_FALSE(popup.autoMode);
    EXPECT_FALSE(popup.valueEdit->isReadOnly());
    EXPECT_EQ(popup.autoButton->text(), QStringLiteral("自动测定"));
    EXPECT_EQ(popup.valueEdit->text(), QStringLiteral("6.83"));

    popup.cancelButton->click();
    DialogDriver::deliverPosted();
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(popup.valueEdit->text(), QStringLiteral("6.83")) << "kept for the next showing";
}

TEST(ConditionEntry, TheWhiteCardSitsInsideItsFadingOutline)
{
    CustomConditionWidget popup;
    popup.resize(550, 440);
    QImage image(popup.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    popup.render(&image, {}, {}, QWidget::DrawChildren);
    const auto alpha = [&](int x, int y) { return qAlpha(image.pixel(x, y)); };
    // Inside the card, away from the children, and at its corners' inner side.
    for (const QPoint &p : {QPoint(20, 400), QPoint(530, 420), QPoint(275, 15)})
        EXPECT_EQ(image.pixel(p), qRgba(255, 255, 255, 255)) << p.x() << "," << p.y();
    EXPECT_EQ(alpha(0, 220), 0) << "outside the outlines";
    EXPECT_LE(alpha(1, 220), 10) << "the outermost outline is clear";
    EXPECT_LE(alpha(548, 220), 10);
    // The shadow darkens towards the card on every side.
    EXPECT_LT(alpha(3, 220), alpha(7, 220));
    EXPECT_LT(alpha(546, 220), alpha(542, 220));
    EXPECT_LT(alpha(275, 3), alpha(275, 7));
    EXPECT_LT(alpha(275, 436), alpha(275, 432));
    EXPECT_GT(alpha(9, 220), 60);
}

} // namespace
