// The interface in the chosen language. With the built English translation
// installed, every text the windows carry (the main window's pages, the
// sensor settings dialog, the custom variables dialog, the settings window
// and the data browser) is free of Chinese characters; with Chinese they
// carry their Chinese texts. The language files the start-up looks for are
// the ones the build puts beside the program. Started as the program starts,
// with the config.ini it ships and no language saved, the windows and the
// first-start guide speak the system's language.
#include "acquisition/customvariablebox.h"
#include "acquisition/sensorsetbox.h"
#include "experiments/cart/cartconduct.h"
#include "experiments/cart/experimentwidget.h"
#include "experiments/cart/moviraexpmanagement.h"
#include "experiments/junior/juniormiddleexpmanagement.h"
#include "experiments/junior/primaryschoolexpmanagement.h"
#include "experiments/senior/seniorsecondaryexpmanagement.h"
#include "collection/currencywidget.h"
#include "dialogs/deferredstack.h"
#include "settings/setwidget.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/carouselimagewindow.h"
#include "shell/loggerlink.h"
#include "shell/mainwindow.h"

#include "devices/testing/treefixture.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/quietloggerlink.h"

#include "MainProgramSettings.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>

#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString builtTranslation(const QString &file)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations/") + file;
}

// A text a widget carries, with where it sits.
struct Shown
{
    QString where;
    QString text;
};

QString pathOf(const QObject *object)
{
    QStringList names;
    for (; object; object = object->parent())
        names.prepend(object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                                     : object->objectName());
    return names.join(QLatin1Char('/'));
}

void addModelTexts(const QAbstractItemModel *model, QStringList &texts)
{
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c)
        texts << model->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < std::min(model->rowCount(), 200); ++r) {
        texts << model->headerData(r, Qt::Vertical).toString();
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            texts << model->data(index).toString() << model->data(index, Qt::ToolTipRole).toString();
            for (int child = 0; child < std::min(model->rowCount(index), 50); ++child)
                texts << model->data(model->index(child, 0, index)).toString();
        }
    }
}

// Every text one widget shows or can show: its own, its items', its
// actions', its plot's axes.
QStringList textsOf(const QWidget *w)
{
    QStringList texts{w->toolTip(), w->windowTitle(), w->statusTip(), w->whatsThis()};
    if (const auto *label = qobject_cast<const QLabel *>(w))
        texts << label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        texts << button->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        texts << edit->text() << edit->placeholderText();
    if (const auto *edit = qobject_cast<const QTextEdit *>(w))
        texts << edit->toPlainText() << edit->placeholderText();
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(w))
        texts << edit->toPlainText() << edit->placeholderText();
    if (const auto *box = qobject_cast<const QComboBox *>(w)) {
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(w))
        texts << group->title();
    if (const auto *tabs = qobject_cast<const QTabBar *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i) << tabs->tabToolTip(i);
    }
    if (const auto *view = qobject_cast<const QAbstractItemView *>(w))
        addModelTexts(view->model(), texts);
    if (const auto *plot = qobject_cast<const QCustomPlot *>(w)) {
        for (QCPAxis *axis : plot->axisRect() ? plot->axisRect()->axes() : QList<QCPAxis *>())
            texts << axis->label();
        for (int i = 0; i < plot->graphCount(); ++i)
            texts << plot->graph(i)->name();
    }
    for (const QAction *action : w->actions())
        texts << action->text() << action->toolTip();
    return texts;
}

QList<Shown> textsBelow(const QWidget *root)
{
    QList<Shown> shown;
    QList<const QWidget *> widgets{root};
    for (const QWidget *child : root->findChildren<QWidget *>())
        widgets << child;
    for (const QWidget *w : widgets) {
        for (const QString &text : textsOf(w)) {
            if (!text.isEmpty())
                shown.append({pathOf(w), text});
        }
    }
    return shown;
}

bool holdsChinese(const QString &text)
{
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    // The language box names each language in its own script.
    return text != QStringLiteral("简体中文") && han.match(text).hasMatch();
}

QStringList chineseTexts(const QList<Shown> &shown)
{
    QStringList found;
    for (const Shown &s : shown) {
        if (holdsChinese(s.text))
            found << s.where + QStringLiteral(": ") + s.text;
    }
    found.removeDuplicates();
    return found;
}

// What an English text must not hold: Chinese; the Armenian mark some texts
// once carried as an overbar; in a caption or header (not in a paragraph) a
// unit glued to its quantity ("Time(s)") or in brackets ("Time [s]": English
// texts write "Time (s)"), or a doubled space.
QString englishFault(const QString &text)
{
    static const QString unit = QStringLiteral("(?:[A-Za-zμΩ°℃%²³⁴⁻¹/·∙]+)");
    static const QRegularExpression glued(QStringLiteral("[^\\s(\\[√]\\(%1\\)").arg(unit));
    static const QRegularExpression bracketed(QStringLiteral("\\[%1\\]").arg(unit));
    constexpr qsizetype kParagraph = 80;
    if (holdsChinese(text))
        return QStringLiteral("Chinese");
    if (text.contains(QChar(0x055F)))
        return QStringLiteral("U+055F");
    if (text.size() > kParagraph)
        return {};
    if (glued.match(text).hasMatch())
        return QStringLiteral("a glued unit");
    if (bracketed.match(text).hasMatch())
        return QStringLiteral("a unit in brackets");
    if (QRegularExpression(QStringLiteral("\\S  +\\S")).match(text).hasMatch())
        return QStringLiteral("a doubled space");
    return {};
}

QStringList englishFaults(const QList<Shown> &shown)
{
    QStringList found;
    for (const Shown &s : shown) {
        const QString fault = englishFault(s.text);
        if (!fault.isEmpty())
            found << fault + QStringLiteral(" in ") + s.where + QStringLiteral(": ") + s.text;
    }
    found.removeDuplicates();
    return found;
}

bool shows(const QList<Shown> &shown, const QString &text)
{
    return std::any_of(shown.cbegin(), shown.cend(), [&](const Shown &s) { return s.text == text; });
}

// The windows of the walk, built after the language is installed the way
// the start-up installs it: the main window with every page visited, a
// sensor's settings dialog with all its pages, the custom variables dialog.
class InterfaceLanguage : public TreeFixture
{
protected:
    void install(const QString &language)
    {
        IsolatedFolders::wholeProgram();
        if (language != QLatin1String("zh")) {
            ASSERT_TRUE(translator.load(builtTranslation(QStringLiteral("QuorV12_%1.qm").arg(language))))
                << "build the target quorv12_translations";
            ASSERT_FALSE(translator.isEmpty());
            QCoreApplication::installTranslator(&translator);
        }
        buildTables();
    }

    // As the program starts: the program folder's config.ini as the build
    // ships it, the settings files read, the translators of the language
    // they give installed.
    void startAsTheProgramDoes()
    {
        const IsolatedFolders &folders = IsolatedFolders::wholeProgram();
        const QString built = QCoreApplication::applicationDirPath();
        ASSERT_TRUE(QFile::copy(built + QStringLiteral("/config.ini"), configIniPath()));
        ASSERT_TRUE(QFile::link(built + QStringLiteral("/translations"),
                                folders.programFolder() + QStringLiteral("/translations")));
        ASSERT_FALSE(QFile::exists(stateStoragePath()));
        loadConfigIni();
        loadStateStorage();
        ASSERT_EQ(configValue(QStringLiteral("font"), QStringLiteral("ZoomFactor1")), QStringLiteral("0.6"))
            << "the shipped config.ini was not read";
        started = installTranslators(nullptr);
        buildTables();
    }

    void buildTables()
    {
        buildCustomUnitList();
        buildExperimentCatalogue();
        setLoggerLink(&link);
        globalControl::instance()->setCollecting(false);
    }

    void TearDown() override
    {
        window.reset();
        setLoggerLink(nullptr);
        QCoreApplication::removeTranslator(&translator);
        for (QTranslator *t : std::as_const(started)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        TreeFixture::TearDown();
    }

    QList<Shown> walk()
    {
        window = std::make_unique<MainWindow>();
        window->selectStartPage();
        window->resize(1280, 800);
        window->show();
        auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("mainStackWidget"));
        EXPECT_NE(stack, nullptr);
        for (const char *button : {"currencyButton", "customizedButton", "dataButton", "loginButton", "setButton"}) {
            auto *pageButton = window->findChild<QToolButton *>(QLatin1String(button));
            EXPECT_NE(pageButton, nullptr) << button;
            if (pageButton)
                pageButton->click();
            DialogDriver::deliverPosted();
        }
        // The collection views and the settings pages that are built when
        // first shown: all of them, as a pupil may open them.
        auto *collection = window->findChild<currencyWidget *>();
        EXPECT_NE(collection, nullptr);
        if (collection) {
            collection->plotView();
            collection->lineView();
            collection->mixView();
        }
        auto *settings = window->findChild<setWidget *>();
        EXPECT_NE(settings, nullptr);
        for (int row = 0; settings && row < settings->pages()->count(); ++row)
            settings->pages()->page(row);
        DialogDriver::deliverPosted();
        QList<Shown> shown;
        for (QWidget *top : QApplication::topLevelWidgets())
            shown += textsBelow(top);

        // Calibration, two-point, collection and offline pages: a
        // temperature sensor and a pH sensor on loggers that offer them.
        for (const auto &[sensorId, model] : {std::pair{8, 17}, {213, 18}, {36, 1}, {262, 1}}) {
            sensorSetBox box;
            box.setSensor(sensorOn("A", 1, 1, "T1", sensorId, model), -1);
            DialogDriver::deliverPosted();
            shown += textsBelow(&box);
        }
        customVariableBox variables;
        shown += textsBelow(&variables);
        return shown;
    }

    QTranslator translator;
    QList<QTranslator *> started;
    QuietLoggerLink link;
    std::unique_ptr<MainWindow> window;
};

// A few texts of each window, as the sources give them and in English.
const struct
{
    const char *chinese;
    const char *english;
} kSampleTexts[] = {
    {"通用", "General"},           {"专用", "Special"},          {"数据", "Data"},
    {"我的实验", "My experiments"}, {"软件信息", "About"},         {"字体设置", "Font settings"},
    {"校准", "Calibrate"},        {"采集设置", "Collection"},   {"变量设置", "Variable settings"},
    {"缩放", "Zoom"}, // the chart tools' area zoom
};

TEST_F(InterfaceLanguage, InEnglishNoWindowShowsAChineseText)
{
    install(QStringLiteral("en"));
    const QList<Shown> shown = walk();
    const QStringList faults = englishFaults(shown);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " texts:\n" << faults.join(QLatin1Char('\n')).toStdString();
    for (const auto &sample : kSampleTexts)
        EXPECT_TRUE(shows(shown, QString::fromUtf8(sample.english))) << sample.english;
    EXPECT_GT(shown.size(), 300);
}

// Every window the experiment managers open (the two that start programs
// aside), and the senior manager's introduction page of each, in English: no
// Chinese, no glued or bracketed unit; a few texts of each kind as English
// writes them.
TEST_F(InterfaceLanguage, InEnglishEveryExperimentWindowReadsAsEnglish)
{
    install(QStringLiteral("en"));
    QList<Shown> shown;
    int opened = 0;
    for (int id = 0; id <= 200000; ++id) {
        QWidget *window = nullptr;
        if (seniorSecondaryExpManagement::checkExperimentID(id)) {
            auto *manager = seniorSecondaryExpManagement::getInstance();
            manager->setexperimentID(id);
            shown += textsBelow(manager);
            window = manager->creatExp();
        } else if (moviraExpManagement::getInstance()->isExperimentRegistered(id)) {
            window = moviraExpManagement::creatorMap().value(id)();
        } else if (juniorMiddleExpManagement::checkExperimentID(id)) {
            auto *manager = juniorMiddleExpManagement::getInstance();
            manager->setexperimentID(id);
            manager->showExperiment();
            window = manager->experimentWindow();
        } else if (primarySchoolExpManagement::checkExperimentID(id)) {
            auto *manager = primarySchoolExpManagement::getInstance();
            manager->setexperimentID(id);
            manager->showExperiment();
            window = manager->experimentWindow();
        }
        if (!window)
            continue;
        ++opened;
        window->resize(1366, 768);
        window->show();
        DialogDriver::deliverPosted();
        for (Shown s : textsBelow(window)) {
            s.where = QString::number(id) + QLatin1Char(' ') + s.where;
            shown << s;
        }
        window->close();
        window->deleteLater();
        DialogDriver::deliverPosted();
    }
    EXPECT_EQ(opened, 61);
    const QStringList faults = englishFaults(shown);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " texts:\n" << faults.join(QLatin1Char('\n')).toStdString();
    for (const char *text : {"Cart weight 1", "Friction surface 2", "Apparent weight gain", "Apparent weight loss",
                             "Zoom", "W-√v", "F-√v", "t (s)", "Time (s)", "Shell launch speed v₀=", "kg", "N/A"})
        EXPECT_TRUE(shows(shown, QString::fromUtf8(text))) << text;
    for (const char *text : {"Kg", "Kpa", "Zoon", "No sensor", "Overweight", "Weightless"})
        EXPECT_FALSE(shows(shown, QString::fromUtf8(text))) << text;
}

// The cart windows' information boxes (their caption comes from the
// windows' common conduct).
TEST_F(InterfaceLanguage, CartInformationBoxesAreCaptionedInTheLanguage)
{
    install(QStringLiteral("en"));
    QWidget window;
    QString caption;
    DialogDriver driver;
    driver.then(QStringLiteral("cartInformationBox"), [&caption](QWidget *box) {
        caption = box->windowTitle();
        DialogDriver::pressButton(box, QStringLiteral("OK"));
    });
    cartInformation(&window, QStringLiteral("text"));
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(caption.toStdString(), "Note");
}

TEST_F(InterfaceLanguage, InChineseTheWindowsShowTheirChineseTexts)
{
    install(QStringLiteral("zh"));
    const QList<Shown> shown = walk();
    for (const auto &sample : kSampleTexts)
        EXPECT_TRUE(shows(shown, QString::fromUtf8(sample.chinese))) << sample.chinese;
    EXPECT_FALSE(shows(shown, QStringLiteral("Zoon"))); // an English word misspelt, once the zoom's name
}

// CTest runs this under LANG=en_US.UTF-8 and zh_CN.UTF-8 as well: a Chinese
// system gets Chinese, an English one (or any other without a translation
// of its own) English, the first-start guide too.
TEST_F(InterfaceLanguage, WithNoSavedChoiceTheStartTakesTheSystemsLanguage)
{
    startAsTheProgramDoes();
    const QString system = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    EXPECT_EQ(currentLanguage().toStdString(), system.toStdString());

    CarouselImageWindow guide;
    fillStartGuide(guide);
    guide.startCarousel();
    guide.show();
    QList<Shown> shown = walk();
    ASSERT_EQ(guide.captions().size(), 4);
    for (const QString &caption : guide.captions())
        shown.append({QStringLiteral("guide caption"), caption});
    if (system == QLatin1String("zh")) {
        for (const auto &sample : kSampleTexts)
            EXPECT_TRUE(shows(shown, QString::fromUtf8(sample.chinese))) << sample.chinese;
        EXPECT_TRUE(shows(shown, QStringLiteral("开始体验吧！")));
    } else {
        const QStringList chinese = chineseTexts(shown);
        EXPECT_TRUE(chinese.isEmpty()) << chinese.size() << " texts in Chinese:\n"
                                       << chinese.join(QLatin1Char('\n')).toStdString();
        for (const auto &sample : kSampleTexts)
            EXPECT_TRUE(shows(shown, QString::fromUtf8(sample.english))) << sample.english;
    }
}

// Each entry of the language box finds its files in the built program
// folder: Chinese and English their own, every other language English;
// Chinese keeps the original texts (its translation is empty and skipped).
TEST(InterfaceLanguageFiles, EveryLanguageOfTheBoxFindsItsFilesBesideTheProgram)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QCoreApplication::applicationDirPath()));
    const struct
    {
        const char *language;
        const char *program;
        const char *qt;
        bool translates;
    } cases[] = {
        {"zh", "QuorV12_zh.qm", "qt_zh.qm", false}, {"en", "QuorV12_en.qm", "qt_en.qm", true},
        {"vi", "QuorV12_en.qm", "qt_en.qm", true},  {"it", "QuorV12_en.qm", "qt_en.qm", true},
        {"uk", "QuorV12_en.qm", "qt_en.qm", true},  {"bg", "QuorV12_en.qm", "qt_en.qm", true},
        {"pl", "QuorV12_en.qm", "qt_en.qm", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        const QStringList files = translationFilesFor(QStringLiteral("QuorV12"), QLatin1String(c.language));
        ASSERT_EQ(files, (QStringList{QLatin1String(c.program), QLatin1String(c.qt)}));
        QTranslator program;
        ASSERT_TRUE(program.load(files.at(0), QStringLiteral("translations")));
        EXPECT_EQ(program.isEmpty(), !c.translates);
        // Qt's own texts, from the translations Debian ships with Qt; its
        // English one is empty, Qt's texts being English.
        QTranslator qt;
        EXPECT_TRUE(qt.load(files.at(1), QStringLiteral("translations")));
        EXPECT_EQ(qt.isEmpty(), c.translates);
    }
    QDir::setCurrent(previous);
}

} // namespace
