/*
 * Creates experiment windows by id and, for the physics ids, fills an introduction page that leads
 * into the experiment. One table holds the ids, and both the id check and the creation look them
 * up there. The id is set first; showExperiment() then fills the page and opens the window without
 * waiting on the page. The page's widgets are made once, at the first physics id, and refilled for
 * later ones; they have no layout, so layOutPage() computes their places.
 */
#include "juniormiddleexpmanagement.h"

#include "exp10203.h"
#include "exp100204.h"
#include "exp100208.h"
#include "exp20101.h"
#include "exp20301.h"
#include "exp100209.h"
#include "exp100304.h"
#include "exp100305.h"

#include "experiments/kit/experimenttitlebar.h"
#include "experiments/kit/experimentwindows.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/sharedtables.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// The window of each id. A window with runs has its Stop enabled exactly
// while a run records: a logger lost during the run presses it. Buoyancy
// (100209) records a reading at a click and has no run: a logger lost while
// it is open is told.
const experimentFactory kExperiments[] = {
    {10203, makeStoppedOnLoggerLoss<Exp10203::Exp10203, &Exp10203::Exp10203::stopButton>},
    {20101, makeStoppedOnLoggerLoss<Exp20101, &Exp20101::stopButton>},
    {20301, makeStoppedOnLoggerLoss<Exp20301, &Exp20301::stopButton>},
    {100204, makeStoppedOnLoggerLoss<Exp100204::Exp100204, &Exp100204::Exp100204::stopToolButton>},
    {100208, makeStoppedOnLoggerLoss<Exp100208, &Exp100208::stopButton>},
    {100209, makeToldOfLoggerLoss<Exp100209::Exp100209>},
    {100304, makeStoppedOnLoggerLoss<Exp100304, &Exp100304::stopButton>},
    {100305, makeStoppedOnLoggerLoss<Exp100305, &Exp100305::stopButton>},
};

} // namespace

bool juniorMiddleExpManagement::checkExperimentID(int id)
{
    return findExperiment(kExperiments, id) != nullptr;
}

// The range alone is not enough: 100205 lies inside it but has no entry in the table. In turn
// 20301 has an entry but lies below the range, so it gets no introduction page.
bool juniorMiddleExpManagement::isPhysicsExperiment(int id)
{
    return id >= 100204 && id <= 100305 && checkExperimentID(id);
}

// The page is filled before the window opens, because the window's information button shows the
// page without filling it. For other ids the first call returns at once and only the window opens.
void juniorMiddleExpManagement::showExperiment()
{
    updateExperimentInfo();
    enterExp();
}

QWidget *juniorMiddleExpManagement::createExperiment()
{
    return createFrom(kExperiments, m_experimentID);
}

void juniorMiddleExpManagement::updateExperimentInfo()
{
    if (!isPhysicsExperiment(m_experimentID))
        return;
    // titleLabel stands for the whole set: the parts are made together, once, so a non-null label
    // means that all of them exist. Making them again for the next id would stack a second set
    // over the first.
    if (!titleLabel) {
        titleLabel = new QLabel(this);
        purposeLabel = new QLabel(tr("实验目的"), this);
        purposeEdit = new QPlainTextEdit(this);
        conclusionLabel = new QLabel(tr("实验结论"), this);
        conclusionEdit = new QPlainTextEdit(this);
        apparatusLabel = new QLabel(tr("实验装置图"), this);
        apparatusPicture = new QLabel(this);
        enterButton = new QToolButton(this);
        for (QWidget *widget : std::initializer_list<QWidget *>{titleLabel, purposeLabel, conclusionLabel,
                                                                 apparatusLabel, apparatusPicture, enterButton,
                                                                 purposeEdit, conclusionEdit})
            widget->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
        titleLabel->setAlignment(Qt::AlignCenter);
        for (QLabel *heading : {purposeLabel, conclusionLabel, apparatusLabel})
            heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The caption's line reaches into the picture's top at the larger
        // font steps: drawn after the picture, its text is never hidden under it.
        apparatusLabel->raise();
        purposeEdit->setReadOnly(true);
        conclusionEdit->setReadOnly(true);
        enterButton->setIcon(QIcon(QStringLiteral(":/new/ProprietaryExp/sIcon")));
        nameTitleBarButton(enterButton, titleBarAction::enterExperiment);
        connect(enterButton, SIGNAL(clicked()), this, SLOT(enterExp()), Qt::QueuedConnection);
    }
    titleLabel->setText(experimentTitles().value(m_experimentID));
    purposeEdit->setPlainText(experimentPurposes().value(m_experimentID));
    conclusionEdit->setPlainText(experimentConclusions().value(m_experimentID));
    // The path is kept, not the picture, so that layOutPage() can scale from the full-size
    // original at every resize. Id 100204 gives ":/new/ProprietaryExp/100204Exp".
    apparatusPicture->setProperty("pixPath", QStringLiteral(":/new/ProprietaryExp/%1Exp").arg(m_experimentID));
    // New texts bring no resize event, so the page has to be laid out here.
    layOutPage();
}

void juniorMiddleExpManagement::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutPage();
}

void juniorMiddleExpManagement::layOutPage()
{
    // A resize can come before the parts exist, and setexperimentID() can change the id to one
    // without a page after they were made; either way nothing is placed.
    if (!isPhysicsExperiment(m_experimentID) || !titleLabel)
        return;
    const int w = width();
    const int h = height();
    // Positions are given on a 2048 × 1536 grid and cut to whole pixels: in a page 1024 wide,
    // x(280) is 140.
    const double sx = w / 2048.0;
    const double sy = h / 1536.0;
    const auto x = [sx](int v) { return int(v * sx); };
    const auto y = [sy](int v) { return int(v * sy); };

    QPalette page = palette();
    page.setBrush(QPalette::Window, QPixmap(QStringLiteral(":/new/ProprietaryExp/juniorMiddlePhysicsDXBgImage"))
                                         .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    setPalette(page);
    setAutoFillBackground(true);

    const QFont heading(uiFontFamily, int(uiPointSize(22)));
    const QFont text(uiFontFamily, int(uiPointSize(20)));
    titleLabel->setFont(titleFont());
    titleLabel->adjustSize();
    titleLabel->setGeometry(x(280), y(60), x(1400), y(180));
    enterButton->setGeometry(x(1800), y(72), x(130), y(130));
    enterButton->setIconSize(QSize(x(130), y(130)));
    for (QLabel *label : {purposeLabel, conclusionLabel, apparatusLabel})
        label->setFont(heading);
    // adjustSize() finds the height the heading needs in its font; the next line keeps that height
    // and replaces only place and width.
    purposeLabel->adjustSize();
    purposeLabel->setGeometry(x(280), y(260), x(400), purposeLabel->height());
    purposeEdit->setFont(text);
    // The purpose may take the room down to the conclusion's heading.
    placeIntroductionText(purposeEdit, QRect(x(280), y(340), x(1500), y(640) - y(340)));
    conclusionLabel->adjustSize();
    conclusionLabel->setGeometry(x(280), y(660), x(400), conclusionLabel->height());
    conclusionEdit->setFont(text);
    // The text ends at 1060 across (280 + 780), which leaves it clear of the picture starting at
    // 1380.
    placeIntroductionText(conclusionEdit, QRect(x(280), y(780), x(780), y(580)));
    // Here adjustSize() comes last, so the caption keeps this position but takes the size of its
    // text, not the width of 390.
    apparatusLabel->setGeometry(x(1380), y(580), x(390), apparatusLabel->height());
    apparatusLabel->adjustSize();
    apparatusPicture->setGeometry(x(1380), y(660), x(467), y(854));
    // An id whose picture is not there yet shows none.
    const QPixmap picture(apparatusPicture->property("pixPath").toString());
    // A null picture is set as it is: it clears the picture of the previous experiment, and
    // scaling it would only make Qt print a warning.
    apparatusPicture->setPixmap(picture.isNull() ? picture
                                                 : picture.scaled(apparatusPicture->size(), Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation));
}
