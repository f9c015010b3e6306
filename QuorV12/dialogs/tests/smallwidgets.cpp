// Recoloured SVG icons, the radio-button list, the animated button and the
// loading overlay.
#include "dialogs/animationbutton.h"
#include "dialogs/loadingoverlay.h"
#include "dialogs/qradiobuttonlist.h"
#include "dialogs/tintedpixmap.h"

#include "testing/kitenvironment.h"
#include "testing/qtprinters.h"

#include <QFile>
#include <QMovie>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Returns the full path for the caller to load from. WriteOnly truncates, so a second call with
// the same name replaces the first content. The QFile closes when it goes out of scope, which
// flushes the bytes before the path is used. EXPECT is used because ASSERT needs a function
// returning void.
QString writeFile(const QTemporaryDir &folder, const QString &name, const QByteArray &content)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

// Width, height and viewBox are all 128, so one SVG unit is one pixel and the tests can sample at
// the coordinates given in the shapes.
QByteArray square(const QByteArray &style, const QByteArray &shape)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 128 128\">" + style
           + shape + "</svg>";
}

// Compares the rendered pixels, since two QIcon objects cannot be compared with each other. Both
// sides are asked for the same 16 x 16 size.
bool sameImage(const QIcon &icon, const QString &path)
{
    return icon.pixmap(16, 16).toImage() == QIcon(path).pixmap(16, 16).toImage();
}

} // namespace

TEST(TintedPixmap, FillColoursOfStyleRulesTakeTheGivenColour)
{
    // Class a covers x 0 to 63 and class b x 64 to 127, so a sample at x = 32 shows only the first
    // rule's colour and one at x = 96 only the second's.
    const QByteArray twoShapes = "<rect class=\"a\" x=\"0\" y=\"0\" width=\"64\" height=\"128\"/>"
                                 "<rect class=\"b\" x=\"64\" y=\"0\" width=\"64\" height=\"128\"/>";
    const struct
    {
        // Goes into the trace, so that a failure names its case.
        const char *name;
        QByteArray svg;
        QColor left; // the colour at (32, 64) after recolouring with #abcdef
        QColor right; // at (96, 64)
    } cases[] = {
        {"fill of a rule", square("<style>.a{fill:#123456;}.b{fill:#123456;}</style>", twoShapes), QColor("#abcdef"),
         QColor("#abcdef")},
        {"other attributes stay", square("<style>.a{stroke:#00ff00;fill:#123456;stroke-width:0;}.b{fill:#654321;}</style>",
                                         twoShapes),
         QColor("#abcdef"), QColor("#abcdef")},
        {"a named colour stays", square("<style>.a{fill:red;}.b{fill:#123456;}</style>", twoShapes), QColor(Qt::red),
         QColor("#abcdef")},
        {"CDATA rules", square("<style><![CDATA[.a{fill:#123456;}.b{fill:blue;}]]></style>", twoShapes),
         QColor("#abcdef"), QColor(Qt::blue)},
        {"a rule without its semicolon stops the scan", square("<style>.a{fill:#123456;}.b{fill:#123456}</style>", twoShapes),
         QColor("#abcdef"), QColor("#123456")},
        {"no style element", square("", "<rect x=\"0\" y=\"0\" width=\"128\" height=\"128\" fill=\"#123456\"/>"),
         QColor("#123456"), QColor("#123456")},
    };
    // The directory and its files are deleted when this object is destroyed; the cases write
    // icon.svg in turn, each over the last.
    QTemporaryDir folder;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(folder, QStringLiteral("icon.svg"), c.svg);
        const QImage image = tintedPixmap(path, QStringLiteral("#abcdef")).toImage();
        // The samples below are only meaningful inside the image, so a wrong size ends the test
        // here.
        ASSERT_EQ(image.size(), QSize(128, 128));
        EXPECT_EQ(image.pixelColor(32, 64), c.left);
        EXPECT_EQ(image.pixelColor(96, 64), c.right);
    }

    // Without a style element the picture is the plain rendering.
    const QString plain = writeFile(folder, QStringLiteral("plain.svg"),
                                    square("", "<circle cx=\"64\" cy=\"64\" r=\"40\" fill=\"#123456\"/>"));
    // QImage's comparison takes the format into account, so the tinted image is converted to this
    // one before the two are compared.
    QImage expected(128, 128, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised memory. Without this fill the area around the circle would be
    // random and the comparison would fail.
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    QSvgRenderer(plain).render(&painter);
    // Painting must end before the image is read, as the painter is still active on it until then.
    painter.end();
    EXPECT_EQ(tintedPixmap(plain, QStringLiteral("#abcdef")).toImage().convertToFormat(expected.format()), expected);
}

TEST(TintedPixmap, AMissingFileGivesATransparentPixmap)
{
    const QImage image = tintedPixmap(QStringLiteral(":/no/such/icon"), QStringLiteral("#abcdef")).toImage();
    ASSERT_EQ(image.size(), QSize(128, 128));
    // Steps of 7 from 0 to 126 give 19 x 19 = 361 samples, enough to notice a drawn picture
    // without reading all 16384 pixels.
    for (int y = 0; y < 128; y += 7)
        for (int x = 0; x < 128; x += 7)
            ASSERT_EQ(image.pixelColor(x, y).alpha(), 0) << x << "," << y;
}

TEST(QRadioButtonList, OneChoiceAtATimeWithItsValueAndOneSignalPerChange)
{
    QRadioButtonList list;
    list.setSeparatorShown(true);
    list.addButton(QStringLiteral("心率"), 10);
    list.addButton(QStringLiteral("血氧"), 20);
    list.addButton(QStringLiteral("血压"), 30);
    list.resize(120, 300);
    list.show();
    // Created after the buttons are added, so the counts below cover just the setChecked() calls.
    QSignalSpy changes(&list, &QRadioButtonList::radioChannge);

    EXPECT_FALSE(list.checkedData().isValid()) << "none checked yet";
    list.setChecked(2);
    EXPECT_EQ(list.checkedData(), QVariant(30)) << "ids count from 0 in order of addition";
    // Going from nothing to id 2 and from id 2 to id 0 makes the two signals counted below.
    list.setChecked(0);
    EXPECT_EQ(list.checkedData(), QVariant(10));
    EXPECT_EQ(changes.size(), 2);
    list.setChecked(0);
    list.setChecked(7);
    EXPECT_EQ(changes.size(), 2) << "no change, unknown id";

    // The property belongs to one button and may be set while another is checked;
    // checkedProperty() reads it once id 1 becomes the checked one. The call for the unknown id 9
    // leaves the results below unaffected.
    list.setButtonProperty(1, QStringLiteral("unit"), QStringLiteral("%"));
    list.setButtonProperty(9, QStringLiteral("unit"), QStringLiteral("x"));
    list.setChecked(1);
    EXPECT_EQ(changes.size(), 3);
    EXPECT_EQ(list.checkedProperty(QStringLiteral("unit")), QVariant(QStringLiteral("%")));
    EXPECT_EQ(list.checkedData(), QVariant(20));

    // The layout holds button, line, button, line, button; the icons follow the check.
    QList<QToolButton *> buttons;
    QStringList kinds;
    for (int i = 0; i < list.layout()->count(); ++i) {
        QWidget *widget = list.layout()->itemAt(i)->widget();
        // Separators are recognised by their object name "line". Three buttons give two of them,
        // with none after the last button.
        kinds << (widget->objectName() == QStringLiteral("line") ? QStringLiteral("line") : QStringLiteral("button"));
        if (auto *button = qobject_cast<QToolButton *>(widget))
            buttons << button;
    }
    EXPECT_EQ(kinds, QStringList({"button", "line", "button", "line", "button"}));
    // The checks below index up to buttons[2], so a wrong count has to stop the test.
    ASSERT_EQ(buttons.size(), 3);
    const QString checkedIcon = QStringLiteral(":/new/ProprietaryExp/seniorSchoolBiology_RadioTrue");
    const QString uncheckedIcon = QStringLiteral(":/new/ProprietaryExp/seniorSchoolBiology_RadioFalse");
    // Id 1 was checked last, so the middle button alone carries the checked icon.
    EXPECT_TRUE(sameImage(buttons[1]->icon(), checkedIcon));
    EXPECT_TRUE(sameImage(buttons[0]->icon(), uncheckedIcon));
    EXPECT_TRUE(sameImage(buttons[2]->icon(), uncheckedIcon));
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("心率"));
    EXPECT_EQ(buttons[0]->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

    list.setIconSize(QSize(40, 40));
    for (QToolButton *button : buttons)
        EXPECT_EQ(button->iconSize(), QSize(40, 40));
}

TEST(QRadioButtonList, WithoutTheSeparatorFlagNoLines)
{
    QRadioButtonList list;
    list.addButton(QStringLiteral("a"), 1);
    list.addButton(QStringLiteral("b"), 2);
    EXPECT_TRUE(list.findChildren<QWidget *>(QStringLiteral("line")).isEmpty());
    // Two layout items for two buttons: nothing else was put between or after them.
    EXPECT_EQ(list.layout()->count(), 2);
}

namespace {

// Finds the animation through the QObject tree, so it has to be a child of the button; otherwise
// the result is null and the callers' checks would dereference it.
QPropertyAnimation *animationOf(animationButton &button)
{
    return button.findChild<QPropertyAnimation *>();
}

} // namespace

TEST(AnimationButton, TheBandGrowsAndShrinksIn200MsAndAFullBandStartsNothing)
{
    KitEnvironment environment;
    animationButton button;
    button.resize(120, 60);
    button.setBackgroundColor(Qt::red);
    EXPECT_EQ(button.backgroundHeight(), 2);

    // The band is already at its small height of 2, so there is no distance to animate.
    button.animateIn();
    EXPECT_EQ(animationOf(button)->state(), QAbstractAnimation::Stopped) << "the bar is a bar already";
    button.animateOut();
    EXPECT_EQ(animationOf(button)->state(), QAbstractAnimation::Running);
    EXPECT_EQ(animationOf(button)->duration(), 200);
    // The limit of 3000 ms is far above the 200 ms duration to allow for a slow machine; the wait
    // ends as soon as the band has the button's height of 60.
    EXPECT_TRUE(QTest::qWaitFor([&] { return button.backgroundHeight() == 60; }, 3000));
    // The state is awaited as well as the height, because the next check expects Stopped and would
    // fail on a first run that had not quite ended.
    EXPECT_TRUE(QTest::qWaitFor([&] { return animationOf(button)->state() == QAbstractAnimation::Stopped; }, 3000));

    button.animateOut();
    EXPECT_EQ(animationOf(button)->state(), QAbstractAnimation::Stopped) << "the band fills the button already";
    QImage image = button.grab().toImage();
    EXPECT_EQ(image.pixelColor(60, 30), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(60, 1), QColor(Qt::red)) << "the top is only rounded at the corners";

    button.animateIn();
    EXPECT_TRUE(QTest::qWaitFor([&] { return button.backgroundHeight() == 2; }, 3000));
    image = button.grab().toImage();
    // The 2 px bar lies at the bottom: row 59 is the last of the 60 and still red, while the
    // centre at row 30 has been uncovered.
    EXPECT_EQ(image.pixelColor(60, 59), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(60, 30), QColor(Qt::red));
}

TEST(AnimationButton, AFullBandStaysFullWhenTheButtonGrowsAndABarStaysABar)
{
    animationButton full;
    full.setBackgroundHeight(-1); // the first resize fills it
    full.resize(100, 40);
    // Qt holds back the resize event of a hidden widget until it is shown, so the height can be
    // read only after this call.
    full.show();
    EXPECT_EQ(full.backgroundHeight(), 40);
    full.resize(100, 70);
    EXPECT_EQ(full.backgroundHeight(), 70);

    animationButton bar;
    // Keeps the default band height, in contrast to the button above, so growing from 40 to 70
    // must leave it at 2.
    bar.resize(100, 40);
    bar.show();
    bar.resize(100, 70);
    EXPECT_EQ(bar.backgroundHeight(), 2);
}

TEST(AnimationButton, AReleaseAfterAPressOnTheButtonClicksItWhereverItHappens)
{
    animationButton first;
    animationButton second;
    first.resize(100, 40);
    second.resize(100, 40);
    QSignalSpy firstClicks(&first, &animationButton::clicked);
    QSignalSpy secondClicks(&second, &animationButton::clicked);

    QTest::mouseRelease(&first, Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(firstClicks.size(), 0) << "a release without a press";

    // The pressed button keeps the mouse: it gets the release, here far outside it.
    QTest::mousePress(&first, Qt::LeftButton, {}, QPoint(50, 20));
    QTest::mouseRelease(&first, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_EQ(firstClicks.size(), 1);
    EXPECT_EQ(secondClicks.size(), 0);
    // The earlier release used up the press, so another one on its own adds no click.
    QTest::mouseRelease(&first, Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(firstClicks.size(), 1);
}

TEST(LoadingOverlay, TheBusyAnimationRunsOnlyWhileTheOverlayIsShown)
{
    QWidget window;
    window.resize(400, 300);
    // Made before the window is shown: Qt shows such a child together with its parent unless it
    // was hidden explicitly, which the visibility check below relies on.
    LoadingOverlay overlay(&window, QStringLiteral("正在校零..."));
    window.show();
    auto *movie = overlay.findChild<QMovie *>();
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(movie->isValid());
    EXPECT_GT(movie->frameCount(), 1);
    EXPECT_EQ(movie->scaledSize(), QSize(50, 50));
    EXPECT_FALSE(overlay.isVisible()) << "starts hidden";
    EXPECT_EQ(movie->state(), QMovie::NotRunning);

    // Covers the whole window, so that the pixel at (5, 5) lies under the overlay.
    overlay.setGeometry(window.rect());
    overlay.show();
    // Read straight after show() with no event loop in between, so the movie has to start during
    // the show itself; the same holds for stopping on hide().
    EXPECT_EQ(movie->state(), QMovie::Running);
    const QImage image = window.grab().toImage();
    const QColor corner = image.pixelColor(5, 5);
    // The three channels together stay below 300, an average under 100 of 255.
    EXPECT_LT(corner.red() + corner.green() + corner.blue(), 3 * 100) << "dark cover";
    overlay.hide();
    EXPECT_EQ(movie->state(), QMovie::NotRunning);
}
