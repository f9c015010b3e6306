/*
 * Builds the guide page, lays out its children by hand from the page size and switches between the
 * page and the main window. instance() creates the page and g_page tracks it, so a page deleted by
 * its close is made anew at the next call. setMainWindow() has to run before the button or a close
 * can reach the window, as a new page knows none. Texts and styles are set once in the
 * constructor, while fonts, positions and pictures are worked out again at each resize.
 */
#include "guidancewidget.h"

#include "language.h"
#include "mainwindow.h"
#include "settings.h"
#include "windowsize.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QToolButton>

namespace {

QMutex g_creation;
// Becomes null by itself when the page is deleted, which is how instance() notices that a closed
// page is gone.
QPointer<guidanceWidget> g_page;

QFont uiFont(double pointSize)
{
    QFont font(uiFontFamily);
    font.setPointSize(bodyPoints(pointSize));
    return font;
}

} // namespace

guidanceWidget *guidanceWidget::instance()
{
    if (!g_page) {
        QMutexLocker lock(&g_creation);
        // Tested again under the lock, since another caller may have made the page while this one
        // waited.
        if (!g_page)
            g_page = new guidanceWidget;
    }
    return g_page;
}

guidanceWidget::guidanceWidget()
    : m_title(new QLabel(tr("CCD光分布"), this))
    , m_purposeHeading(new QLabel(tr("实验目的:"), this))
    , m_purposeText(new QLabel(tr("验证杨氏双缝干涉现象，认识光的波动性"), this))
    , m_principleHeading(new QLabel(tr("CCD光分布"), this))
    , m_principleText(new QLabel(
          tr("本实验利用相干光源——红色激光照射双缝产生光的干涉条纹，从而验证杨氏双缝干涉实验现象，相邻两个亮条纹或暗条纹的中心间"
             "距是Δx=L/d·λ，其中d为两条狭缝中心间的距离，L为双缝到屏的距离，λ为光的波长。因此可以利用干涉条纹宽度测量光的"
             "波长。"),
          this))
    , m_diagramHeading(new QLabel(tr("实验原理图:"), this))
    , m_diagram(new QLabel(this))
    , m_enterButton(new QToolButton(this))
{
    // A close deletes the page; hide() does not, so the way back to the experiment keeps it for
    // the next visit.
    setAttribute(Qt::WA_DeleteOnClose);
    m_title->setAlignment(Qt::AlignCenter);
    m_purposeHeading->setAlignment(Qt::AlignLeft);
    m_purposeText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_purposeText->setWordWrap(true);
    m_principleHeading->setAlignment(Qt::AlignLeft);
    m_principleText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_principleText->setWordWrap(true);
    m_diagramHeading->setAlignment(Qt::AlignCenter);
    // Only the path is kept here, because the picture is scaled to the label's size, which
    // resizeEvent() sets. Every language but "zh" gets the English diagram.
    m_diagram->setProperty("pixPath", languageCode() == QLatin1String("zh")
                                          ? QStringLiteral(":/new/prefix1/icon/guidance.png")
                                          : QStringLiteral(":/new/prefix1/icon/guidance_EN.png"));
    m_enterButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/icon/SIcon.png")));
    m_enterButton->setToolTip(tr("进入实验"));
    m_enterButton->setAccessibleName(m_enterButton->toolTip());
    for (QWidget *child : std::initializer_list<QWidget *>{m_title, m_purposeHeading, m_purposeText, m_principleHeading,
                                                          m_principleText, m_diagramHeading, m_diagram, m_enterButton})
        child->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    connect(m_enterButton, &QToolButton::clicked, this, &guidanceWidget::enterExperiment);
}

void guidanceWidget::setMainWindow(MainWindow *window)
{
    m_mainWindow = window;
}

void guidanceWidget::enterExperiment()
{
    // Without a window the page stays up; hiding it would leave nothing to return to.
    if (!m_mainWindow)
        return;
    hide();
    showMaximizedAndKeepSize(m_mainWindow);
}

void guidanceWidget::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (m_mainWindow)
        m_mainWindow->close();
}

// Laid out against a page of 2048 × 1536.
void guidanceWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const double a = width() / 2048.0;
    const double b = height() / 1536.0;
    // a and b stretch positions and boxes along each side; m, the smaller, sizes fonts and the
    // square icon so that they fit both. A page of 1024 × 1152 gives a = 0.5, b = 0.75 and m =
    // 0.5.
    const double m = qMin(a, b);
    const double f = m_FontSizemagnification;

    QPalette background = palette();
    background.setBrush(QPalette::Window, QPixmap(QStringLiteral(":/new/prefix1/icon/background_hs.png"))
                                              .scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    setPalette(background);
    setAutoFillBackground(true);

    const QFont large = uiFont(m * 34 * f);
    const QFont medium = uiFont(m * 24 * f);
    const QFont small = uiFont(m * 20 * f);

    m_title->setFont(large);
    m_title->setGeometry(0, 0, width(), int(b * 100));

    m_enterButton->setGeometry(int(a * 1900), 0, int(a * 100), int(b * 100));
    const int s = int(m * 65);
    m_enterButton->setIconSize(QSize(s, s));

    m_purposeHeading->setFont(medium);
    m_purposeHeading->adjustSize();
    m_purposeHeading->move(int(a * 24), int(b * 280));

    m_purposeText->setFont(small);
    // The text starts one and a half heading heights below the heading's top, so the heading needs
    // its font and adjustSize() first.
    m_purposeText->setGeometry(int(a * 24), int(m_purposeHeading->height() * 1.5) + int(b * 280), int(a * 520),
                               int(b * 685));

    m_principleHeading->setFont(medium);
    m_principleHeading->adjustSize();
    m_principleHeading->move(int(a * 1426), int(b * 797));

    m_principleText->setFont(small);
    m_principleText->setGeometry(int(a * 1426), int(m_principleHeading->height() * 1.5) + int(b * 797), int(a * 603),
                                 int(b * 520));

    m_diagramHeading->setFont(medium);
    m_diagramHeading->adjustSize();
    // Counted from the width of the purpose text, whose geometry must therefore be set before: at
    // full size 520 + 274 = 794.
    m_diagramHeading->setGeometry(m_purposeText->width() + int(a * 274), int(b * 540), int(a * 390), int(b * 70));

    m_diagram->setGeometry(m_purposeText->width() + int(a * 50), int(b * 600), int(a * 812), int(b * 566));
    // Loaded afresh at each resize, so the scaling starts from the full picture and not from one
    // already shrunk.
    m_diagram->setPixmap(QPixmap(m_diagram->property("pixPath").toString())
                             .scaled(m_diagram->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
