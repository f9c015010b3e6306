// The kit's contrast and screen-reader checks on small windows made to show
// each fault, offscreen; the reader's cases again on X over an accessibility
// bus (testing_layoutchecks_readers_xvfb), read from outside.
#include "testing/layoutchecks.h"
#include "testing/readertree.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QString joined(const QStringList &faults)
{
    return faults.join(QLatin1Char('\n'));
}

// A widget of our own that takes clicks and tells of them as a button does.
class ClickableFiller : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    void clicked();
};

struct shownTexts
{
    QWidget window;
    explicit shownTexts(const QString &ground)
    {
        window.setObjectName(QStringLiteral("window"));
        window.setStyleSheet(QStringLiteral("#window{background:%1;}").arg(ground));
        window.resize(600, 400);
        new QVBoxLayout(&window);
    }
    QLabel *label(const QString &colour, int points)
    {
        auto *label = new QLabel(QStringLiteral("Temperature (digital)"));
        label->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(colour));
        QFont font = label->font();
        font.setPointSize(points);
        label->setFont(font);
        window.layout()->addWidget(label);
        return label;
    }
    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

// Each text against its ground as the page shows it: 4.5:1 for body text,
// 3:1 from 18 points; a pair the kept list names is left out.
TEST(LayoutChecks, ATextNeedsTheContrastOfItsSize)
{
    const struct
    {
        const char *text;
        const char *ground;
        int points;
        bool unreadable;
    } cases[] = {
        {"#1d2942", "#22314d", 12, true},  // the data browser's file names, 1.11:1
        {"#ffffff", "#22314d", 12, false}, // the theme's text colour on it
        {"#767676", "#ffffff", 12, false}, // 4.54:1
        {"#808080", "#ffffff", 12, true},  // 3.95:1
        {"#808080", "#ffffff", 20, false}, // large text: 3:1 is enough
        {"#3a69b8", "#22314d", 24, true},  // 2.41:1, large too
    };
    for (const auto &c : cases) {
        shownTexts shown(QLatin1String(c.ground));
        shown.label(QLatin1String(c.text), c.points);
        shown.show();
        const QStringList faults = unreadableTexts(&shown.window, {});
        EXPECT_EQ(faults.isEmpty(), !c.unreadable) << c.text << " on " << c.ground << " at " << c.points << " pt:\n"
                                                   << joined(faults).toStdString();
    }
    // On a gradient the glyphs may outnumber each of its colours: the ground
    // is the gradient still.
    shownTexts gradient(QStringLiteral("#ffffff"));
    QLabel *caption = gradient.label(QStringLiteral("#000000"), 24);
    caption->setText(QStringLiteral("拟合自动计算"));
    caption->setStyleSheet(QStringLiteral("color:#000000;background:qlineargradient(x1:0,y1:0,x2:0,y2:1,"
                                          "stop:0 #e0f8ff,stop:1 #80e0f0);"));
    gradient.show();
    EXPECT_TRUE(unreadableTexts(&gradient.window, {}).isEmpty()) << joined(unreadableTexts(&gradient.window, {})).toStdString();

}

// A panel of a window's own class, and one of a class derived from it.
class HintPanel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
class WideHintPanel : public HintPanel
{
    Q_OBJECT

public:
    using HintPanel::HintPanel;
};

// Stand-ins of the program's window classes, under their class names, so
// that the table of kept pairs reads them as it reads the windows.
class seniorSecondaryExp : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
class Exp1002 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    using seniorSecondaryExp::seniorSecondaryExp;
};
class Exp31006 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    using seniorSecondaryExp::seniorSecondaryExp;
};
class Exp31013 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    using seniorSecondaryExp::seniorSecondaryExp;
};
class seniorSchoolChemistry : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
class Exp41005 : public seniorSchoolChemistry
{
    Q_OBJECT

public:
    using seniorSchoolChemistry::seniorSchoolChemistry;
};

// A window of each stand-in class, for a table of cases.
template<class Window>
QWidget *made()
{
    return new Window;
}

// A pair the design keeps holds in the widgets its description names, and
// nowhere else: a text in its colours is left out when it, or a widget it
// lies in up to its window, has the object name of the pair's place, or when
// it is of the class a place names within a widget of its own; a class that
// merely lies around it names nothing (it would hold for a whole window), nor
// does a place in another window or one its window merely opens. Each
// contrast check reads the pair alike.
TEST(LayoutChecks, AKeptPairHoldsOnlyInItsPlace)
{
    // #f7ad66 on white, 1.89:1: unreadable, and faint below 2:1.
    const QList<keptColourPair> kept = {
        {QColor(0xf7, 0xad, 0x66), QColor(Qt::white), {"readingBox", "QLabel in HintPanel", "WideHintPanel"},
         "a reading"}};
    enum class named { nothing, label, panel, window, opener };
    const struct
    {
        const char *which;
        named place;    // the widget holding the place's object name
        bool ownPanel;  // the label lies in a HintPanel
        bool derived;   // ... of the class derived from it
        bool button;    // the text is a button's, not a label's
        bool kept;
    } cases[] = {
        {"in no place", named::nothing, false, false, false, false},
        {"the label named", named::label, false, false, false, true},
        {"its panel named", named::panel, false, false, false, true},
        {"its window named", named::window, false, false, false, true},
        {"a label in the place's class", named::nothing, true, false, false, true},
        {"a label in a class derived from it", named::nothing, true, true, false, true},
        {"a button in the place's class", named::nothing, true, false, true, false},
        {"a button in a class named alone", named::nothing, true, true, true, false},
        {"in a window the place opens", named::opener, false, false, false, false},
    };
    for (const auto &c : cases) {
        QWidget opener;
        opener.setObjectName(QStringLiteral("readingBox"));
        QWidget window(c.place == named::opener ? &opener : nullptr, Qt::Window);
        window.setObjectName(c.place == named::window ? QStringLiteral("readingBox") : QStringLiteral("window"));
        window.setStyleSheet(QStringLiteral("#%1{background:#ffffff;}").arg(window.objectName()));
        window.resize(400, 120);
        auto *layout = new QVBoxLayout(&window);
        QWidget *panel = c.derived ? new WideHintPanel : c.ownPanel ? new HintPanel : new QWidget;
        if (c.place == named::panel)
            panel->setObjectName(QStringLiteral("readingBox"));
        layout->addWidget(panel);
        QWidget *text = nullptr;
        if (c.button) {
            auto *button = new QPushButton(QStringLiteral("Temperature (digital)"), panel);
            button->setStyleSheet(QStringLiteral("color:#f7ad66;background:#ffffff;border:none;"));
            text = button;
        } else {
            auto *label = new QLabel(QStringLiteral("Temperature (digital)"), panel);
            label->setStyleSheet(QStringLiteral("color:#f7ad66;background:transparent;"));
            text = label;
        }
        if (c.place == named::label)
            text->setObjectName(QStringLiteral("readingBox"));
        (new QVBoxLayout(panel))->addWidget(text);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const int expected = c.kept ? 0 : 1;
        const QString unreadable = joined(unreadableTexts(&window, kept));
        EXPECT_EQ(unreadableTexts(&window, kept).size(), expected) << c.which << ":\n" << unreadable.toStdString();
        EXPECT_EQ(faintTexts(&window, 2.0, kept).size(), expected) << c.which;
        EXPECT_EQ(textsFaintOnWhatIsBehind(&window, 2.0, 2.0, kept).size(), expected) << c.which;
    }

    // The design's own pairs in a window none of them names: the custom
    // variables' red hint, the cart windows' grey switches.
    for (const auto &[text, ground] : {std::pair{"#ff0000", "#ffffff"}, std::pair{"#808080", "#c0c0c0"}}) {
        shownTexts shown{QLatin1String(ground)};
        shown.label(QLatin1String(text), 12);
        shown.show();
        EXPECT_EQ(unreadableTexts(&shown.window).size(), 1) << text << " on " << ground;
    }
}

// The program's own pairs hold on the widgets the windows' descriptions name
// and not on the rest of their window: in a senior window white on its teal
// is kept for a command button and a named reading panel, not for any other
// label or panel; in a chemistry window the orange is kept for the picture
// buttons, not for a caption the design leaves in no colour of its own.
TEST(LayoutChecks, TheDesignsPairsHoldOnlyOnTheWidgetsTheirWindowsName)
{
    const struct
    {
        const char *which;
        QWidget *(*window)(); // a window of its class
        const char *panel;  // the object name of the panel the text lies in
        bool button;
        const char *text, *ground;
        bool kept;
    } cases[] = {
        {"a senior command button", made<Exp1002>, "", true, "#ffffff", "#39C5CD", true},
        {"1002's speed panel", made<Exp1002>, "valueWidget", false, "#ffffff", "#39C5CD", true},
        {"31006's reading panel", made<Exp31006>, "tempW", false, "#ffffff", "#39C5CD", true},
        {"any other label of a senior window", made<Exp1002>, "", false, "#ffffff", "#39C5CD", false},
        {"31013's readouts, uncoloured by its design", made<Exp31013>, "voltageBox", false, "#ffffff", "#39C5CD",
         false},
        {"31006's panel name in another window", made<Exp1002>, "tempW", false, "#ffffff", "#39C5CD", false},
        {"a chemistry picture button", made<Exp41005>, "", true, "#F28705", "#F5F7FD", true},
        {"41005's collection-time caption", made<Exp41005>, "", false, "#F28705", "#F5F7FD", false},
    };
    for (const auto &c : cases) {
        std::unique_ptr<QWidget> window(c.window());
        window->setObjectName(QStringLiteral("window"));
        window->setStyleSheet(QStringLiteral("#window{background:%1;}").arg(QLatin1String(c.ground)));
        window->resize(400, 120);
        auto *layout = new QVBoxLayout(window.get());
        auto *panel = new QWidget;
        panel->setObjectName(QLatin1String(c.panel));
        layout->addWidget(panel);
        QWidget *text = c.button ? static_cast<QWidget *>(new QToolButton(panel)) : new QLabel(panel);
        c.button ? static_cast<QToolButton *>(text)->setText(QStringLiteral("Clear"))
                 : static_cast<QLabel *>(text)->setText(QStringLiteral("Voltage="));
        text->setStyleSheet(QStringLiteral("color:%1;background:transparent;border:none;").arg(QLatin1String(c.text)));
        (new QVBoxLayout(panel))->addWidget(text);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        const QStringList faults = unreadableTexts(window.get());
        EXPECT_EQ(faults.isEmpty(), c.kept) << c.which << ":\n" << joined(faults).toStdString();
    }
}

// A caption placed by hand above a picture whose room reaches into it: its
// text is hidden where a widget drawn after it paints over its ink, not
// where that widget paints nothing there or is drawn before it.
TEST(LayoutChecks, ATextUnderAWidgetDrawnOverItIsFound)
{
    const struct
    {
        const char *what;
        int pictureTop; // the caption's room is 0 to 40
        bool opaque;
        bool captionRaised;
        bool hidden;
    } cases[] = {
        {"a picture over the caption's lower half", 22, true, false, true},
        {"the caption drawn after the picture", 22, true, true, false},
        {"a see-through container over it", 22, false, false, false},
        {"a picture below the caption", 40, true, false, false},
    };
    for (const auto &c : cases) {
        QWidget window;
        window.resize(300, 200);
        window.setStyleSheet(QStringLiteral("background:white;"));
        auto *caption = new QLabel(QStringLiteral("Apparatus"), &window);
        caption->setStyleSheet(QStringLiteral("color:black;background:transparent;"));
        QFont font = caption->font();
        font.setPixelSize(28);
        caption->setFont(font);
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(0, 0, 300, 40);
        auto *picture = new QLabel(&window);
        picture->setGeometry(0, c.pictureTop, 300, 100);
        picture->setStyleSheet(c.opaque ? QStringLiteral("background:#3c96cf;") : QStringLiteral("background:transparent;"));
        if (c.captionRaised)
            caption->raise();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = textsUnderWidgets(&window);
        EXPECT_EQ(faults.isEmpty(), !c.hidden) << c.what << ":\n" << joined(faults).toStdString();
        EXPECT_TRUE(picture->isVisible()) << c.what;
    }
}

// A progress bar's text moves between the bar's empty and filled parts as
// it fills: it must read on both, whatever value the window shows it at;
// the bar keeps its value.
TEST(LayoutChecks, AProgressBarsTextReadsOnItsEmptyAndFilledPart)
{
    const struct
    {
        const char *text;
        const char *chunk;
        int value;
        const char *unreadable; // the state whose fault is expected, or none
    } cases[] = {
        {"#0b1a33", "#0b1a33", 100, "\"Done\": "},            // the fill's own colour: gone at 100 %
        {"#0b1a33", "#0b1a33", 0, "\"Done\" (the bar full)"}, // seen at 0 %, gone once full
        {"#000000", "#1d2942", 30, "\"Done\" (the bar full)"}, // black reads on the ground, not on the dark fill
        {"#ffffff", "#1d2942", 100, "\"Done\" (the bar empty)"}, // white on the fill, not on the ground
        {"#0b1a33", "#438bff", 45, nullptr},                   // a dark blue reads on both
    };
    for (const auto &c : cases) {
        QWidget window;
        window.setObjectName(QStringLiteral("window"));
        window.setStyleSheet(QStringLiteral("#window{background:#dbe5f5;}"));
        auto *bar = new QProgressBar(&window);
        bar->setGeometry(10, 10, 300, 24);
        bar->setValue(c.value);
        bar->setFormat(QStringLiteral("Done"));
        bar->setStyleSheet(QStringLiteral("QProgressBar{color:%1;text-align:right;background:transparent;border:none;}"
                                          "QProgressBar::chunk{background:%2;}")
                               .arg(QLatin1String(c.text), QLatin1String(c.chunk)));
        window.resize(320, 44);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = unreadableTexts(&window, {});
        const QString all = joined(faults);
        const std::string where = std::string(c.text) + " on " + c.chunk + " at " + std::to_string(c.value) + ":\n";
        if (c.unreadable) {
            EXPECT_EQ(faults.size(), 1) << where << all.toStdString();
            EXPECT_TRUE(all.contains(QLatin1String(c.unreadable))) << where << all.toStdString();
        } else {
            EXPECT_TRUE(faults.isEmpty()) << where << all.toStdString();
        }
        EXPECT_EQ(bar->value(), c.value);
    }
}

// A text nearly invisible on what is behind it is found unless its colour
// and ground are a pair the design keeps, as unreadableTexts measures them:
// one list of kept pairs serves every contrast check. The kept colour on
// another ground, and a disabled text in a kept pair's colours, are found.
TEST(LayoutChecks, ATextFaintOnWhatIsBehindIsFoundUnlessItsPairIsKept)
{
    // Two of the design's pairs, kept in the window shown.
    const QList<keptColourPair> kept = {{QColor(0x64, 0xa2, 0xc0), QColor(0x76, 0xde, 0xf8), {"window"}, "units"},
                                        {QColor(0xf7, 0xad, 0x66), QColor(Qt::white), {"window"}, "readings"}};
    const struct
    {
        const char *text;
        const char *ground;
        bool enabled;
        bool faint; // with the kept pairs; without them, every case is
    } cases[] = {
        {"#64a2c0", "#76def8", true, false}, // 1.82:1, the units of 1004's balance dialog
        {"#f7ad66", "#ffffff", true, false}, // 1.89:1, the chemistry calibrations' readings
        {"#f7ad66", "#f5f7fd", true, true},  // 1.76:1, that orange on a ground no pair names
        {"#b0b0b0", "#c0c0c0", true, true},  // 1.19:1, no pair of the design
        {"#64a2c0", "#76def8", false, true}, // disabled: held to the disabled floor
    };
    for (const auto &c : cases) {
        shownTexts shown(QLatin1String(c.ground));
        shown.label(QLatin1String(c.text), 12)->setEnabled(c.enabled);
        shown.show();
        const QString which = QStringLiteral("%1 on %2%3").arg(QLatin1String(c.text), QLatin1String(c.ground),
                                                              c.enabled ? QString() : QStringLiteral(", disabled"));
        EXPECT_EQ(textsFaintOnWhatIsBehind(&shown.window, 2.0, 2.0, {}).size(), 1) << which.toStdString();
        const QStringList faults = textsFaintOnWhatIsBehind(&shown.window, 2.0, 2.0, kept);
        EXPECT_EQ(faults.size(), c.faint ? 1 : 0) << which.toStdString() << ":\n" << joined(faults).toStdString();
    }
}

// A name under a large icon in an icon view is read on the view's ground,
// the icon's colours aside.
TEST(LayoutChecks, ANameUnderAnIconIsReadOnItsGround)
{
    QStandardItemModel model;
    QPixmap picture(80, 80);
    picture.fill(Qt::white);
    for (const char *name : {"lesson", "general-collection.sorv"})
        model.appendRow(new QStandardItem(QIcon(picture), QLatin1String(name)));
    for (const char *colour : {"#1d2942", "#ffffff"}) {
        QListView view;
        view.setViewMode(QListView::IconMode);
        view.setGridSize(QSize(150, 150));
        view.setIconSize(QSize(80, 80));
        view.setModel(&model);
        view.setStyleSheet(QStringLiteral("QListView{background:#22314d;border:none;color:%1;}").arg(QLatin1String(colour)));
        view.resize(500, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        const QStringList faults = unreadableTexts(&view, {});
        EXPECT_EQ(faults.size(), QLatin1String(colour) == QLatin1String("#ffffff") ? 0 : 2) << joined(faults).toStdString();
    }
}

// An icon that alone says what a command does needs 3:1 against what is
// behind it: the panels' lock and view buttons on their bar, in the lock's
// and the buttons' colours and in white. A button whose caption says it, a
// disabled one and an icon in a pair the design keeps there are left out.
TEST(LayoutChecks, ACommandsOnlyIconNeedsThreeToOneOnWhatIsBehindIt)
{
    const QList<keptColourPair> kept = {{QColor(0x76, 0x82, 0xc4), QColor(0x78, 0x90, 0xbe), {"lockButton"}, "a lock"}};
    const struct
    {
        const char *what;
        const char *icon;
        const char *caption;
        bool enabled;
        const char *name; // the button's object name
        const char *disc; // a disc of the icon's own the mark is drawn on, or none
        bool faint;
    } cases[] = {
        {"the lock's blue on the bar, 1.13:1", "#7682c4", "", true, "button", nullptr, true},
        {"the view buttons' blue on the bar, 1.83:1", "#3663b0", "", true, "button", nullptr, true},
        {"white on the bar, 3.28:1", "#ffffff", "", true, "button", nullptr, false},
        {"the dark navigation colour on the bar, 4.0:1", "#22314d", "", true, "button", nullptr, false},
        {"a white glyph on a blue disc of its own, 3.4:1", "#ffffff", "", true, "button", "#3c96cf", false},
        {"a glyph faint on its disc and the disc on the bar", "#8fa0c8", "", true, "button", "#7682c4", true},
        {"a caption beside the icon", "#7682c4", "Lock", true, "button", nullptr, false},
        {"disabled", "#7682c4", "", false, "button", nullptr, false},
        {"a pair kept in its place", "#7682c4", "", true, "lockButton", nullptr, false},
    };
    for (const auto &c : cases) {
        QWidget window;
        window.setObjectName(QStringLiteral("window"));
        window.setStyleSheet(QStringLiteral("#window{background:#7890be;}"));
        window.resize(200, 80);
        auto *button = new QToolButton(&window);
        button->setObjectName(QLatin1String(c.name));
        button->setGeometry(10, 10, 60, 60);
        button->setStyleSheet(QStringLiteral("border:none;background:transparent;color:#ffffff;"));
        QPixmap picture(32, 32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        if (c.disc) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(QLatin1String(c.disc)));
            painter.drawEllipse(0, 0, 32, 32);
            painter.fillRect(11, 11, 10, 10, QColor(QLatin1String(c.icon)));
        } else {
            painter.fillRect(4, 4, 24, 24, QColor(QLatin1String(c.icon)));
        }
        painter.end();
        button->setIcon(QIcon(picture));
        button->setIconSize(QSize(32, 32));
        button->setText(QLatin1String(c.caption));
        button->setToolButtonStyle(*c.caption ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
        button->setEnabled(c.enabled);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = faintIcons(&window, kept);
        EXPECT_EQ(faults.size(), c.faint ? 1 : 0) << c.what << ":\n" << joined(faults).toStdString();
        EXPECT_FALSE(button->icon().isNull()) << c.what << ": the icon is put back";
    }
}

// What a screen reader cannot name or reach: a button drawn by its style
// sheet alone, a widget of our own taking clicks, a drop-down set on a
// list's row, a number alone on a picture. Named and reachable, nothing.
TEST(LayoutChecks, AReaderNamesEveryCommandRowAndBadge)
{
    for (const bool named : {false, true}) {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *back = new QPushButton;
        back->setStyleSheet(QStringLiteral("border-image:url(:/nothing);"));
        back->setFixedSize(40, 40);
        auto *filler = new ClickableFiller;
        filler->setFixedSize(80, 30);
        auto *rows = new QListWidget;
        auto *row = new QListWidgetItem(rows);
        auto *language = new QComboBox;
        language->addItem(QStringLiteral("English"));
        rows->setItemWidget(row, language);
        auto *picture = new QLabel;
        picture->setPixmap(QPixmap(30, 30));
        auto *badge = new QLabel(QStringLiteral("2"), picture);
        badge->setGeometry(0, 0, 30, 30);
        for (QWidget *w : std::initializer_list<QWidget *>{back, filler, rows, picture})
            layout->addWidget(w);
        if (named) {
            back->setAccessibleName(QStringLiteral("Back"));
            badge->setAccessibleName(QStringLiteral("Loggers connected: 2"));
            delete filler;
            rows->removeItemWidget(row);
            row->setText(QStringLiteral("Language"));
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = namelessToReaders(&window);
        if (named) {
            EXPECT_TRUE(faults.isEmpty()) << joined(faults).toStdString();
            continue;
        }
        const QString all = joined(faults);
        EXPECT_EQ(faults.size(), 5) << all.toStdString();
        for (const char *what : {"QPushButton (Button \"\"): has no accessible name",
                                 "ClickableFiller (Client \"\"): takes clicks, yet offers a reader no action",
                                 "(ListItem \"\"): has no accessible name", "QComboBox \"\": absent from the accessibility tree",
                                 "(StaticText \"2\"): a bare number on a picture"})
            EXPECT_TRUE(all.contains(QLatin1String(what))) << what << " in:\n" << all.toStdString();
    }
}

// A field a pupil types in or chooses from is named by its accessible name
// or by the label whose buddy it is (a drop-down's own name is its current
// text on Linux, which tells not what it holds); a label merely beside it
// names nothing. A read-only field and one that takes no focus are left out.
TEST(LayoutChecks, AReaderNamesEveryTypedFieldAndChoice)
{
    enum naming { none, accessibleName, buddy, groupTitle, labelBeside };
    const std::function<QWidget *()> line = [] { return new QLineEdit; };
    const std::function<QWidget *()> notes = [] { return new QPlainTextEdit; };
    const std::function<QWidget *()> whole = [] { return new QSpinBox; };
    const std::function<QWidget *()> decimal = [] { return new QDoubleSpinBox; };
    const std::function<QWidget *()> choice = [] {
        auto *box = new QComboBox;
        box->addItems({QStringLiteral("Linear fit"), QStringLiteral("Smooth")});
        return box;
    };
    const std::function<QWidget *()> typedChoice = [] {
        auto *box = new QComboBox;
        box->setEditable(true);
        box->addItem(QStringLiteral("10"));
        return box;
    };
    const struct
    {
        const char *what;
        const std::function<QWidget *()> &make;
        naming named;
        bool readOnly;
        bool focus;
        bool fault;
    } cases[] = {
        {"a line field alone", line, none, false, true, true},
        {"a line field beside a label not its buddy", line, labelBeside, false, true, true},
        {"a line field, a label's buddy", line, buddy, false, true, false},
        {"a line field with an accessible name", line, accessibleName, false, true, false},
        {"a line field in a titled group", line, groupTitle, false, true, false},
        {"a read-only line field", line, none, true, true, false},
        {"a line field taking no focus", line, none, false, false, false},
        {"a notes field alone", notes, none, false, true, true},
        {"a notes field, a label's buddy", notes, buddy, false, true, false},
        {"a spin box alone", whole, none, false, true, true},
        {"a spin box, a label's buddy", whole, buddy, false, true, false},
        {"a decimal spin box alone", decimal, labelBeside, false, true, true},
        {"a decimal spin box with an accessible name", decimal, accessibleName, false, true, false},
        {"a drop-down alone (its name is its current text)", choice, none, false, true, true},
        {"a drop-down, a label's buddy", choice, buddy, false, true, false},
        {"a drop-down with an accessible name", choice, accessibleName, false, true, false},
        {"a typed drop-down alone", typedChoice, none, false, true, true},
        {"a typed drop-down, a label's buddy", typedChoice, buddy, false, true, false},
    };
    for (const auto &c : cases) {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QWidget *field = c.make();
        auto *label = new QLabel(QStringLiteral("Point size"));
        if (c.named == groupTitle) {
            auto *group = new QGroupBox(QStringLiteral("Point size"));
            (new QVBoxLayout(group))->addWidget(field);
            layout->addWidget(group);
            delete label;
        } else {
            layout->addWidget(label);
            layout->addWidget(field);
        }
        if (c.named == none)
            label->clear();
        if (c.named == buddy)
            label->setBuddy(field);
        if (c.named == accessibleName)
            field->setAccessibleName(QStringLiteral("Point size"));
        if (c.readOnly)
            qobject_cast<QLineEdit *>(field)->setReadOnly(true);
        if (!c.focus)
            field->setFocusPolicy(Qt::NoFocus);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = namelessToReaders(&window);
        EXPECT_EQ(faults.size(), c.fault ? 1 : 0) << c.what << ":\n" << joined(faults).toStdString();
        if (c.fault && faults.size() == 1) {
            EXPECT_TRUE(faults.front().contains(QLatin1String("a field without a name"))) << c.what;
        }
    }
}

// A delegate of our own drawing a row's tick from a role of the program's.
class TickDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
};

// Rows a pupil ticks, their tick drawn by a delegate of our own from a role
// of the program's: a reader is told of no check unless the row is
// checkable through Qt's check role. Qt's own delegate, a tree of groups (a
// logger and its sensors, a connected flag on the logger) and a list whose
// rows are checkable are no fault.
TEST(LayoutChecks, AReaderIsToldOfEveryRowsTick)
{
    constexpr int kTickedRole = Qt::UserRole + 3;
    enum kind { ownDelegate, qtsDelegate, groups, checkable };
    const struct
    {
        const char *what;
        kind shown;
        int faults;
    } cases[] = {
        {"ticks drawn from the program's role", ownDelegate, 2},
        {"Qt's own delegate", qtsDelegate, 0},
        {"a tree of a logger and its sensors", groups, 0},
        {"rows checkable through Qt's role", checkable, 0},
    };
    for (const auto &c : cases) {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QStandardItemModel model;
        for (const char *name : {"Voltage", "Current"}) {
            auto *row = new QStandardItem(QLatin1String(name));
            row->setData(true, kTickedRole);
            if (c.shown == checkable) {
                row->setCheckable(true);
                row->setCheckState(Qt::Checked);
            }
            if (c.shown == groups) {
                auto *logger = new QStandardItem(QStringLiteral("Logger"));
                logger->appendRow(row);
                model.appendRow(logger);
            } else {
                model.appendRow(row);
            }
        }
        QAbstractItemView *view = c.shown == groups ? static_cast<QAbstractItemView *>(new QTreeView)
                                                    : new QListView;
        view->setModel(&model);
        if (c.shown != qtsDelegate)
            view->setItemDelegate(new TickDelegate(view));
        if (auto *tree = qobject_cast<QTreeView *>(view))
            tree->expandAll();
        layout->addWidget(view);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = namelessToReaders(&window);
        EXPECT_EQ(faults.size(), c.faults) << c.what << ":\n" << joined(faults).toStdString();
        for (const QString &fault : faults)
            EXPECT_TRUE(fault.contains(QLatin1String("a row's check a reader is not told of"))) << c.what;
    }
}

// A reader walks from the application down: a window is reached, a popup
// (Qt's application lists no popup among its windows) is not, nor what it
// holds ("Linear fit" was found only through focus events); a popup needs a
// name too. A menu is told to a reader as it opens.
TEST(LayoutChecks, AReaderReachesEveryWindowAndPopupFromTheApplication)
{
    QWidget owner;
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    const struct
    {
        const char *what;
        Qt::WindowType type;
        const char *name;
        QStringList faults; // the start of each fault expected
    } cases[] = {
        {"a window", Qt::Window, "Curve tools", {}},
        {"a named popup", Qt::Popup, "Curve tools", {"the popup QWidget is not reached from the application"}},
        {"a nameless popup", Qt::Popup, "",
         {"the popup QWidget is not reached from the application", "the popup QWidget has no accessible name"}},
    };
    for (const auto &c : cases) {
        QWidget popup(&owner, c.type);
        auto *list = new QListWidget(&popup);
        list->addItem(QStringLiteral("Linear fit"));
        list->setFocus();
        popup.resize(200, 200);
        popup.setAccessibleName(QLatin1String(c.name));
        popup.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
        const QStringList faults = namelessToReaders(&popup);
        EXPECT_EQ(faults.size(), c.faults.size()) << c.what << ":\n" << joined(faults).toStdString();
        for (const QString &expected : c.faults)
            EXPECT_TRUE(joined(faults).contains(expected)) << c.what << ": " << expected.toStdString();
        popup.close();
    }
    QMenu menu(&owner);
    menu.addAction(QStringLiteral("Linear fit"));
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_TRUE(namelessToReaders(&menu).isEmpty()) << joined(namelessToReaders(&menu)).toStdString();
}

// Read from outside (over AT-SPI, on X with an accessibility bus, as the
// walks read), a drop-down's choices are read while its list is folded, as
// a reader lists them: a blank choice is a nameless row. Qt's interfaces
// give no folded choice. Skipped where the tree is read through Qt's
// interfaces; on a bus that cannot be read it fails.
TEST(LayoutChecks, AReaderReadsAFoldedDropDownsChoicesFromOutside)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")
        || !qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        GTEST_SKIP() << "the tree is read through Qt's interfaces here";
    ASSERT_TRUE(ReaderTree::outside()) << ReaderTree::notOutside().toStdString();
    for (const bool blank : {true, false}) {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *caption = new QLabel(QStringLiteral("Unit:"));
        auto *units = new QComboBox;
        caption->setBuddy(units);
        units->addItem(QStringLiteral("V"));
        if (blank)
            units->addItem(QString());
        layout->addWidget(caption);
        layout->addWidget(units);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = namelessToReaders(&window);
        if (!blank) {
            EXPECT_TRUE(faults.isEmpty()) << joined(faults).toStdString();
            continue;
        }
        ASSERT_EQ(faults.size(), 1) << joined(faults).toStdString();
        EXPECT_TRUE(faults.first().endsWith(QLatin1String("(ListItem \"\"): has no accessible name")))
            << faults.first().toStdString();
    }
}

} // namespace

#include "layoutchecks.moc"
