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

// The Stop of a window's run: its one Stop, or one a trial or slit.
template <class Window>
QList<QAbstractButton *> stopsOf(Window *window)
{
    return {window->stopToolButton()};
}
QList<QAbstractButton *> stopsOf(seniorSecondaryFrictionExp *window)
{
    QList<QAbstractButton *> stops;
    for (int run = 1; run <= seniorSecondaryFrictionExp::kRuns; ++run)
        stops << window->buttonsOf(run).stop;
    return stops;
}
QList<QAbstractButton *> stopsOf(Exp35007 *window)
{
    return {window->button(Exp35007::single, Exp35007::stopButton), window->button(Exp35007::twin, Exp35007::stopButton)};
}

// A window whose Stop is enabled exactly while its run records: a logger
// lost during the run presses it.
template <class Window>
QWidget *makeStoppedOnLoss(int)
{
    auto *window = new Window;
    stopRunsOnLoggerLoss(window, stopsOf(window));
    return window;
}

using AmpereForce::AmpereForceExp;

// A window that takes its readings a point at a time: a logger lost while
// it is open is told.
template <class Window>
QWidget *makeToldOfLoss(int)
{
    auto *window = new Window;
    tellLoggerLoss(window);
    return window;
}

// The window of each id.
const experimentFactory kExperiments[] = {
    {31020, makeToldOfLoss<AmpereForceExp>},
    {1012, makeStoppedOnLoss<seniorSecondaryFrictionExp>},
    {1002, makeStoppedOnLoss<Exp1002>},
    {1006, makeStoppedOnLoss<Exp1006>},
    {1013, makeToldOfLoss<exp1013>},
    {2004, makeStoppedOnLoss<Exp2004>},
    {35002, makeStoppedOnLoss<Exp35002>},
    {35003, makeStoppedOnLoss<Exp35003>},
    {35006, makeStoppedOnLoss<Exp35006>},
    {35007, makeStoppedOnLoss<Exp35007>},
    {35008, makeToldOfLoss<Exp35008>},
    {35009, makeToldOfLoss<Exp35009>},
    {1004, makeStoppedOnLoss<Exp1004>},
    {1005, makeStoppedOnLoss<Exp1005>},
    {31015, makeStoppedOnLoss<Exp31015>},
    {31006, makeStoppedOnLoss<Exp31006>},
    {31013, makeToldOfLoss<Exp31013>},
    {32001, makeStoppedOnLoss<Exp32001>},
    {31002, makeToldOfLoss<Exp31002>},
    {31003, makeToldOfLoss<Exp31003>},
    {41001, makeStoppedOnLoss<Exp41001>},
    {41005, makeStoppedOnLoss<Exp41005>},
    {41010, makeStoppedOnLoss<Exp41010>},
    {42005, makeStoppedOnLoss<Exp42005>},
    {60001, makeStoppedOnLoss<Exp60001>},
    {60002, makeStoppedOnLoss<Exp60002>},
    {60003, makeStoppedOnLoss<Exp60003>},
    {60004, makeStoppedOnLoss<Exp60004>},
    {60005, makeStoppedOnLoss<Exp60005>},
    {60006, makeStoppedOnLoss<Exp60006>},
    {60007, makeStoppedOnLoss<Exp60007>},
    {60008, makeStoppedOnLoss<Exp60008>},
    {60009, makeStoppedOnLoss<Exp60009>},
};

// The ids that are programs of their own, next to this one.
struct outsideProgram
{
    int id;
    const char *program;
    const char *ukrainianProgram; // under a Ukrainian interface
    const char *missingLine;      // the debug line when it is not there
};
const outsideProgram kPrograms[] = {
    {35005, "ccd", "ccd", "CCD is NULL"},
    {42010, "SPO2", "SPO2_uk", "SPO2 is NULL"},
};

#ifdef Q_OS_WIN
const QString kProgramSuffix = QStringLiteral(".exe");
#else
const QString kProgramSuffix;
#endif

QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

// The picture of the id's principle or apparatus in the interface's language
// (Chinese, or English for every other language).
QString picturePath(int id)
{
    const QString language = currentLanguage().toLower() == QLatin1String("zh") ? QStringLiteral("zh") : QStringLiteral("en");
    if (id == 31020)
        return QStringLiteral(":/new/ProprietaryExp/AmpereForce_%1").arg(language);
    return QStringLiteral(":/new/ProprietaryExp/%1_prinpicle_%2").arg(id == 31003 ? 31002 : id).arg(language);
}

} // namespace

seniorSecondaryExpManagement::seniorSecondaryExpManagement()
    : expTitleLabel(new QLabel(this)), purposeTitleLabel(new QLabel(this)), purposeTextEdit(new QPlainTextEdit(this)),
      conclusionTitleLabel(new QLabel(this)), conclusionTextEdit(new QPlainTextEdit(this)),
      pictureTitleLabel(new QLabel(this)), pictureLabel(new QLabel(this)), enterButton(new QToolButton(this))
{
    // A page of the screen's size, as the experiment windows are.
    setMinimumSize(experimentMinimumSize());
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
    connect(enterButton, SIGNAL(clicked()), this, SLOT(enterExperiment()), Qt::QueuedConnection);
}

bool seniorSecondaryExpManagement::checkExperimentID(int id)
{
    return seniorExperimentIds.contains(id);
}

QString seniorSecondaryExpManagement::programFolder()
{
    const QString &folder = programFolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void seniorSecondaryExpManagement::setProgramFolder(const QString &folder)
{
    programFolderOverride() = folder;
}

void seniorSecondaryExpManagement::setexperimentID(int experimentID)
{
    if (experimentID == m_experimentID)
        return;
    m_experimentID = experimentID;
    emit experimentIDChanged(experimentID);
    updateExperimentInfo();
}

void seniorSecondaryExpManagement::updateExperimentInfo()
{
    const int id = m_experimentID;
    purposeTitleLabel->setText(tr("实验目的"));
    pictureTitleLabel->setText(id == 1002 || id == 31020 ? tr("实验装置图") : tr("实验原理图"));
    expTitleLabel->setText(experimentTitles().value(id));
    conclusionTitleLabel->setText(experimentConclusionHeadings().value(id, tr("实验结论")) + QLatin1Char(':'));
    purposeTextEdit->setPlainText(experimentPurposes().value(id));
    conclusionTextEdit->setPlainText(experimentConclusions().value(id));
    const QString picture = picturePath(id);
    pictureLabel->setProperty("pixPath", picture);
    // An id without a picture shows neither the picture's caption nor its room.
    const bool hasPicture = QFileInfo::exists(picture);
    pictureTitleLabel->setVisible(hasPicture);
    pictureLabel->setVisible(hasPicture);
    layOutPage();
}

QWidget *seniorSecondaryExpManagement::creatExp()
{
    qCDebug(lcQuorExperiments) << "seniorSecondaryExpManagement::creatExp m_experimentID:" << m_experimentID;
    return createFrom(kExperiments, m_experimentID);
}

void seniorSecondaryExpManagement::enterExperiment()
{
    qCDebug(lcQuorExperiments) << "seniorSecondaryExpManagement::enterExperiment";
    if (!showWindow([this] { return creatExp(); })) {
        qCDebug(lcQuorExperiments) << "currentExp is null";
        enterProcess();
    }
}

void seniorSecondaryExpManagement::enterProcess()
{
    for (const outsideProgram &entry : kPrograms) {
        if (entry.id != m_experimentID)
            continue;
        const char *name = currentLanguage() == QLatin1String("uk") ? entry.ukrainianProgram : entry.program;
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

void seniorSecondaryExpManagement::layOutPage()
{
    const int w = width();
    const int h = height();
    const double b = w / 2048.0;
    const double c = h / 1536.0;
    const double m = std::min(b, c);
    const auto x = [b](double v) { return int(v * b); };
    const auto y = [c](double v) { return int(v * c); };
    const bool chinese = currentLanguage() == QLatin1String("zh");
    const QFont heading(uiFontFamily, int(uiPointSize(22)));
    const QFont text(uiFontFamily, int(uiPointSize(18)));

    QPalette page = palette();
    page.setBrush(QPalette::Window, QPixmap(QStringLiteral(":/new/ProprietaryExp/background_hs"))
                                         .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    setPalette(page);
    setAutoFillBackground(true);

    enterButton->setGeometry(x(1900), 0, x(100), y(100));
    enterButton->setIconSize(QSize(int(65 * m), int(65 * m)));
    expTitleLabel->setFont(titleFont());
    expTitleLabel->setGeometry(0, 0, w, y(100));
    fitTitleFont(expTitleLabel, {enterButton});

    purposeTitleLabel->setFont(heading);
    purposeTitleLabel->adjustSize();
    purposeTitleLabel->move(x(24), y(280));
    purposeTextEdit->setFont(text);
    purposeTextEdit->setFixedWidth(x(520));
    placeIntroductionText(purposeTextEdit, QRect(x(24), int(1.5 * purposeTitleLabel->height()) + y(280), x(520), y(685)));

    conclusionTitleLabel->setFont(heading);
    conclusionTitleLabel->adjustSize();
    conclusionTitleLabel->move(x(1426), y(750));
    conclusionTextEdit->setFont(text);
    placeIntroductionText(conclusionTextEdit,
                          QRect(x(1426), int(1.5 * conclusionTitleLabel->height()) + y(750), x(603), y(600)));

    pictureTitleLabel->setFont(chinese ? heading : QFont(uiFontFamily, int(uiPointSize(22 - 6))));
    pictureTitleLabel->adjustSize();
    pictureTitleLabel->setGeometry(purposeTextEdit->width() + x(274), y(540), x(390), y(70));
    pictureLabel->setGeometry(purposeTextEdit->width() + x(50), y(600), x(812), y(566));
    // An id without a picture shows none.
    const QPixmap picture(pictureLabel->property("pixPath").toString());
    pictureLabel->setPixmap(picture.isNull() ? picture
                                             : picture.scaled(pictureLabel->size(), Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation));
}
