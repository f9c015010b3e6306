/*
 * Shows the introduction page of one experiment id and opens what belongs to it. Setting a new id
 * refills the title, texts and picture and lays the page out again. Entering first looks for a
 * window in kExperiments; when none comes back, enterProcess looks the same id up in kPrograms,
 * starts that program and ends this one. The page has no layout object: layOutPage computes the
 * place of each part from a design of 2048 by 1536 units, at a resize and after a change of texts.
 */
#include "seniorsecondaryexpmanagement.h"

#include "ampereforceexp.h"
#include "exp1002.h"
#include "exp1004.h"
#include "exp1005.h"
#include "exp1006.h"
#include "exp1013.h"
#include "exp2004.h"
#include "exp31002.h"
#include "exp31003.h"
#include "exp31006.h"
#include "exp31013.h"
#include "exp31015.h"
#include "exp32001.h"
#include "exp35002.h"
#include "exp35003.h"
#include "exp35006.h"
#include "exp35007.h"
#include "exp35008.h"
#include "exp35009.h"
#include "exp41001.h"
#include "exp41005.h"
#include "exp41010.h"
#include "exp42005.h"
#include "exp60001.h"
#include "exp60002.h"
#include "exp60003.h"
#include "exp60004.h"
#include "exp60005.h"
#include "exp60006.h"
#include "exp60007.h"
#include "exp60008.h"
#include "exp60009.h"
#include "seniorsecondaryfrictionexp.h"

#include "dialogs/mymessagebox.h"
#include "dialogs/unsavedrun.h"
#include "experiments/kit/experimenttitlebar.h"
#include "experiments/kit/experimentwindows.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"

#include "ProgramRunner.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

using seniorSecondaryFriction::seniorSecondaryFrictionExp;

// The Stops of a window's trials or slits: the one enabled is the run that
// records.
QList<QAbstractButton *> frictionStops(seniorSecondaryFrictionExp *window)
{
    // Runs are counted from 1 here, as in the window's own slots. All their Stops are listed
    // because any of the runs may be the one recording when the logger is lost.
    QList<QAbstractButton *> stops;
    for (int run = 1; run <= seniorSecondaryFrictionExp::kRuns; ++run)
        stops << window->buttonsOf(run).stop;
    return stops;
}
QList<QAbstractButton *> slitStops(Exp35007 *window)
{
    // One Stop for the single slit and one for the twin slit.
    return {window->button(Exp35007::single, Exp35007::stopButton), window->button(Exp35007::twin, Exp35007::stopButton)};
}

using AmpereForce::AmpereForceExp;

// The window of each id.
const experimentFactory kExperiments[] = {
    {31020, makeToldOfLoggerLoss<AmpereForceExp>},
    {1012, makeStoppedOnLoggerLoss<seniorSecondaryFrictionExp, &frictionStops>},
    {1002, makeStoppedOnLoggerLoss<Exp1002, &Exp1002::stopToolButton>},
    {1006, makeStoppedOnLoggerLoss<Exp1006, &Exp1006::stopToolButton>},
    {1013, makeToldOfLoggerLoss<exp1013>},
    {2004, makeStoppedOnLoggerLoss<Exp2004, &Exp2004::stopToolButton>},
    {35002, makeStoppedOnLoggerLoss<Exp35002, &Exp35002::stopToolButton>},
    {35003, makeStoppedOnLoggerLoss<Exp35003, &Exp35003::stopToolButton>},
    {35006, makeStoppedOnLoggerLoss<Exp35006, &Exp35006::stopToolButton>},
    {35007, makeStoppedOnLoggerLoss<Exp35007, &slitStops>},
    {35008, makeToldOfLoggerLoss<Exp35008>},
    {35009, makeToldOfLoggerLoss<Exp35009>},
    {1004, makeStoppedOnLoggerLoss<Exp1004, &Exp1004::stopToolButton>},
    {1005, makeStoppedOnLoggerLoss<Exp1005, &Exp1005::stopToolButton>},
    {31015, makeStoppedOnLoggerLoss<Exp31015, &Exp31015::stopToolButton>},
    {31006, makeStoppedOnLoggerLoss<Exp31006, &Exp31006::stopToolButton>},
    {31013, makeToldOfLoggerLoss<Exp31013>},
    {32001, makeStoppedOnLoggerLoss<Exp32001, &Exp32001::stopToolButton>},
    {31002, makeToldOfLoggerLoss<Exp31002>},
    {31003, makeToldOfLoggerLoss<Exp31003>},
    {41001, makeStoppedOnLoggerLoss<Exp41001, &Exp41001::stopToolButton>},
    {41005, makeStoppedOnLoggerLoss<Exp41005, &Exp41005::stopToolButton>},
    {41010, makeStoppedOnLoggerLoss<Exp41010, &Exp41010::stopToolButton>},
    {42005, makeStoppedOnLoggerLoss<Exp42005, &Exp42005::stopToolButton>},
    {60001, makeStoppedOnLoggerLoss<Exp60001, &Exp60001::stopToolButton>},
    {60002, makeStoppedOnLoggerLoss<Exp60002, &Exp60002::stopToolButton>},
    {60003, makeStoppedOnLoggerLoss<Exp60003, &Exp60003::stopToolButton>},
    {60004, makeStoppedOnLoggerLoss<Exp60004, &Exp60004::stopToolButton>},
    {60005, makeStoppedOnLoggerLoss<Exp60005, &Exp60005::stopToolButton>},
    {60006, makeStoppedOnLoggerLoss<Exp60006, &Exp60006::stopToolButton>},
    {60007, makeStoppedOnLoggerLoss<Exp60007, &Exp60007::stopToolButton>},
    {60008, makeStoppedOnLoggerLoss<Exp60008, &Exp60008::stopToolButton>},
    {60009, makeStoppedOnLoggerLoss<Exp60009, &Exp60009::stopToolButton>},
};

// The ids that are programs of their own, next to this one.
struct outsideProgram
{
    int id;
    // The file name without folder and suffix; enterProcess adds both.
    const char *program;
    const char *ukrainianProgram; // under a Ukrainian interface
    const char *missingLine;      // the debug line when it is not there
};
// An id listed here must not stand in kExperiments as well: the window is tried first, and its
// success keeps enterProcess from running. 35005 has the same program under both languages.
const outsideProgram kPrograms[] = {
    {35005, "ccd", "ccd", "CCD is NULL"},
    {42010, "SPO2", "SPO2_uk", "SPO2 is NULL"},
};

#ifdef Q_OS_WIN
const QString kProgramSuffix = QStringLiteral(".exe");
#else
const QString kProgramSuffix;
#endif

// One string shared by programFolder and setProgramFolder, built at its first use. While it is
// empty, the application's own folder counts.
QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

// The picture of the id's principle or apparatus in the interface's language
// (Chinese, or English for every other language).
QString picturePath(int id)
{
    // Compared in lower case, so "ZH" counts as Chinese too.
    const QString language = currentLanguage().toLower() == QLatin1String("zh") ? QStringLiteral("zh") : QStringLiteral("en");
    if (id == 31020)
        return QStringLiteral(":/new/ProprietaryExp/AmpereForce_%1").arg(language);
    // 31003 has no picture of its own and borrows that of 31002: under a Ukrainian interface both
    // give ":/new/ProprietaryExp/31002_prinpicle_en". The spelling is part of the resource name
    // and has to stay as the resources have it.
    return QStringLiteral(":/new/ProprietaryExp/%1_prinpicle_%2").arg(id == 31003 ? 31002 : id).arg(language);
}

} // namespace

// The parts are children of the page from the start, but have no place yet; layOutPage gives them
// one at the first resize or id.
seniorSecondaryExpManagement::seniorSecondaryExpManagement()
    : expTitleLabel(new QLabel(this)), purposeTitleLabel(new QLabel(this)), purposeTextEdit(new QPlainTextEdit(this)),
      conclusionTitleLabel(new QLabel(this)), conclusionTextEdit(new QPlainTextEdit(this)),
      pictureTitleLabel(new QLabel(this)), pictureLabel(new QLabel(this)), enterButton(new QToolButton(this))
{
    // A page of the screen's size, as the experiment windows are.
    setMinimumSize(experimentMinimumSize());
    // Transparent, so that the page's background picture shows behind the texts.
    for (QWidget *widget : std::initializer_list<QWidget *>{expTitleLabel, purposeTitleLabel, purposeTextEdit,
                                                             conclusionTitleLabel, conclusionTextEdit,
                                                             pictureTitleLabel, pictureLabel, enterButton})
        widget->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    expTitleLabel->setAlignment(Qt::AlignCenter);
    pictureTitleLabel->setAlignment(Qt::AlignCenter);
    // The caption's room reaches into the picture's top: drawn after the
    // picture, its text is never hidden under it.
    pictureTitleLabel->raise();
    purposeTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    conclusionTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    purposeTextEdit->setReadOnly(true);
    conclusionTextEdit->setReadOnly(true);
    enterButton->setIcon(QIcon(QStringLiteral(":/new/ProprietaryExp/sIcon")));
    nameTitleBarButton(enterButton, titleBarAction::enterExperiment);
    // Queued, so the click is fully handled before the page gives way to a window or the program
    // ends.
    connect(enterButton, SIGNAL(clicked()), this, SLOT(enterExperiment()), Qt::QueuedConnection);
}

bool seniorSecondaryExpManagement::checkExperimentID(int id)
{
    // Asks the list of senior ids, not kExperiments, so the ids that start programs can pass too.
    return seniorExperimentIds.contains(id);
}

QString seniorSecondaryExpManagement::programFolder()
{
    const QString &folder = programFolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void seniorSecondaryExpManagement::setProgramFolder(const QString &folder)
{
    // An empty folder brings the application's own folder back.
    programFolderOverride() = folder;
}

void seniorSecondaryExpManagement::setexperimentID(int experimentID)
{
    // The same id again neither emits nor refills the page. The starting value -1 lets the first
    // real id through.
    if (experimentID == m_experimentID)
        return;
    m_experimentID = experimentID;
    // The id is stored before the signal, so a listener that asks for it gets the new one; the
    // page's texts change after the signal.
    emit experimentIDChanged(experimentID);
    updateExperimentInfo();
}

void seniorSecondaryExpManagement::updateExperimentInfo()
{
    const int id = m_experimentID;
    purposeTitleLabel->setText(tr("实验目的"));
    // For 1002 and 31020 the picture shows the apparatus, for the other ids the principle.
    pictureTitleLabel->setText(id == 1002 || id == 31020 ? tr("实验装置图") : tr("实验原理图"));
    expTitleLabel->setText(experimentTitles().value(id));
    // An id without a heading of its own gets the general word for a conclusion; the colon is
    // added to both.
    conclusionTitleLabel->setText(experimentConclusionHeadings().value(id, tr("实验结论")) + QLatin1Char(':'));
    purposeTextEdit->setPlainText(experimentPurposes().value(id));
    conclusionTextEdit->setPlainText(experimentConclusions().value(id));
    const QString picture = picturePath(id);
    // Only the path is kept with the label. layOutPage loads the picture from it again at each
    // size, so that repeated scaling does not blur it.
    pictureLabel->setProperty("pixPath", picture);
    // An id without a picture shows neither the picture's caption nor its room.
    const bool hasPicture = QFileInfo::exists(picture);
    pictureTitleLabel->setVisible(hasPicture);
    pictureLabel->setVisible(hasPicture);
    // Comes after the texts, because the headings' measured heights decide where the text fields
    // begin.
    layOutPage();
}

QWidget *seniorSecondaryExpManagement::creatExp()
{
    qCDebug(lcQuorExperiments) << "seniorSecondaryExpManagement::creatExp m_experimentID:" << m_experimentID;
    // Null when the table has no entry for the id; enterExperiment takes that as the sign to try a
    // program.
    return createFrom(kExperiments, m_experimentID);
}

void seniorSecondaryExpManagement::enterExperiment()
{
    qCDebug(lcQuorExperiments) << "seniorSecondaryExpManagement::enterExperiment";
    // The window's making is handed over as a function, and a false answer means that no window
    // could be shown.
    if (!showWindow([this] { return creatExp(); })) {
        qCDebug(lcQuorExperiments) << "currentExp is null";
        enterProcess();
    }
}

void seniorSecondaryExpManagement::enterProcess()
{
    // An id that stands in neither table runs through this loop without any effect.
    for (const outsideProgram &entry : kPrograms) {
        if (entry.id != m_experimentID)
            continue;
        const char *name = currentLanguage() == QLatin1String("uk") ? entry.ukrainianProgram : entry.program;
        // For 42010 under a Ukrainian interface on Windows this is the program folder followed by
        // "/SPO2_uk.exe".
        const QString path = programFolder() + QLatin1Char('/') + QLatin1String(name) + kProgramSuffix;
        qCDebug(lcQuorExperiments) << "enterProcess:" << path;
        if (!QFileInfo(path).isFile()) {
            // Not shipped with every installation: said as for a missing page.
            qCDebug(lcQuorExperiments) << entry.missingLine;
            MyMessageBox::exec(this, tr("提示"), tr("该实验的页面未安装"), 0, 0, QSize(600, 300), false);
            return;
        }
        // This program ends with the hand-over: a run not saved is asked
        // for first. Started directly, never through a command shell; the
        // program keeps running after this one has ended, with the camera
        // program.
        if (!UnsavedRun::mayDiscardEvery() || !ProgramRunner::startDetached(path, {}, programFolder()))
            return;
        // Reached only when the unsaved runs may go and the program has started. A refusal or a
        // failed start has returned before, with this program still running.
        setRecordGlobalFlag(false);
        QCoreApplication::quit();
        return;
    }
}

void seniorSecondaryExpManagement::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutPage();
}

// The parts are placed by hand in design units, and the order matters: the headings are measured
// before the fields under them, and the purpose field gets its width before the picture is placed
// beside it.
void seniorSecondaryExpManagement::layOutPage()
{
    const int w = width();
    const int h = height();
    // Width and height have their own scale, and square things take the smaller one. At 1024 by
    // 768 both are 0.5, so the enter button is 50 by 50 at x 950. At 1920 by 1080 they are about
    // 0.94 and 0.70, and its icon is 45 on each side.
    const double b = w / 2048.0;
    const double c = h / 1536.0;
    const double m = std::min(b, c);
    const auto x = [b](double v) { return int(v * b); };
    const auto y = [c](double v) { return int(v * c); };
    const bool chinese = currentLanguage() == QLatin1String("zh");
    const QFont heading(uiFontFamily, int(uiPointSize(22)));
    const QFont text(uiFontFamily, int(uiPointSize(18)));

    // The brush holds the picture at one fixed size, so it is made again for the size of this
    // call.
    QPalette page = palette();
    page.setBrush(QPalette::Window, QPixmap(QStringLiteral(":/new/ProprietaryExp/background_hs"))
                                         .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    setPalette(page);
    setAutoFillBackground(true);

    enterButton->setGeometry(x(1900), 0, x(100), y(100));
    enterButton->setIconSize(QSize(int(65 * m), int(65 * m)));
    // Back to the full title font before the fit, so that a size chosen for a narrower page is not
    // carried over.
    expTitleLabel->setFont(titleFont());
    expTitleLabel->setGeometry(0, 0, w, y(100));
    fitTitleFont(expTitleLabel, {enterButton});

    purposeTitleLabel->setFont(heading);
    purposeTitleLabel->adjustSize();
    purposeTitleLabel->move(x(24), y(280));
    purposeTextEdit->setFont(text);
    purposeTextEdit->setFixedWidth(x(520));
    // The field starts one and a half heading heights below the heading's top: with a heading 40
    // high at full design size, at 280 + 60 = 340.
    placeIntroductionText(purposeTextEdit, QRect(x(24), int(1.5 * purposeTitleLabel->height()) + y(280), x(520), y(685)));

    conclusionTitleLabel->setFont(heading);
    conclusionTitleLabel->adjustSize();
    conclusionTitleLabel->move(x(1426), y(750));
    conclusionTextEdit->setFont(text);
    placeIntroductionText(conclusionTextEdit,
                          QRect(x(1426), int(1.5 * conclusionTitleLabel->height()) + y(750), x(603), y(600)));

    pictureTitleLabel->setFont(chinese ? heading : QFont(uiFontFamily, int(uiPointSize(22 - 6))));
    pictureTitleLabel->adjustSize();
    // At design size the purpose field is 520 wide, so the picture spans 570 to 1382 and ends
    // before the conclusion column at 1426. The caption spans 540 to 610 in height and so overlaps
    // the picture, which starts at 600, by 10 units.
    pictureTitleLabel->setGeometry(purposeTextEdit->width() + x(274), y(540), x(390), y(70));
    pictureLabel->setGeometry(purposeTextEdit->width() + x(50), y(600), x(812), y(566));
    // An id without a picture shows none.
    const QPixmap picture(pictureLabel->property("pixPath").toString());
    // A null picture is passed on unscaled, which also removes the picture of the id before.
    pictureLabel->setPixmap(picture.isNull() ? picture
                                             : picture.scaled(pictureLabel->size(), Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation));
}
