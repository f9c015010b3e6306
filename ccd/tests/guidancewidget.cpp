// The guide page's layout against its 2048 × 1536 reference and its diagram
// in the interface language.

#include "guidancewidget.h"
#include "language.h"
#include "windowtesting.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QToolButton>

namespace {

// The labels in building order: title, purpose heading and text, principle
// heading and text, diagram heading, diagram.
QList<QLabel *> labels(guidanceWidget *page)
{
    return page->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
}

} // namespace

TEST(GuidePage, LaidOutAgainstItsReferenceSizeWithFontsScaledByTheSmallerRatio)
{
    ProgramFolders folders; // no settings: magnification 1.0
    guidanceWidget *page = guidanceWidget::instance();
    EXPECT_EQ(guidanceWidget::instance(), page);
    EXPECT_TRUE(page->testAttribute(Qt::WA_DeleteOnClose));
    page->resize(2048, 1536);
    page->show();
    QApplication::processEvents();
    const QList<QLabel *> l = labels(page);
    ASSERT_EQ(l.size(), 7);
    auto *enter = page->findChild<QToolButton *>();
    EXPECT_EQ(l[0]->geometry(), QRect(0, 0, 2048, 100));
    EXPECT_EQ(enter->geometry(), QRect(1900, 0, 100, 100));
    EXPECT_EQ(enter->iconSize(), QSize(65, 65));
    EXPECT_EQ(l[0]->font().pointSize(), 34);
    EXPECT_EQ(l[1]->font().pointSize(), 24);
    EXPECT_EQ(l[2]->font().pointSize(), 20);
    EXPECT_EQ(l[1]->pos(), QPoint(24, 280));
    EXPECT_EQ(l[2]->geometry(), QRect(24, int(l[1]->height() * 1.5) + 280, 520, 685));
    EXPECT_EQ(l[3]->pos(), QPoint(1426, 797));
    EXPECT_EQ(l[4]->geometry(), QRect(1426, int(l[3]->height() * 1.5) + 797, 603, 520));
    EXPECT_EQ(l[5]->geometry(), QRect(520 + 274, 540, 390, 70));
    EXPECT_EQ(l[6]->geometry(), QRect(520 + 50, 600, 812, 566));
    EXPECT_EQ(l[6]->pixmap().size(), QSize(812, 566));
    EXPECT_EQ(l[6]->property("pixPath").toString(), languageCode() == "zh" ? ":/new/prefix1/icon/guidance.png"
                                                                            : ":/new/prefix1/icon/guidance_EN.png");

    // A very wide page: x follows the width, the fonts only the height.
    page->resize(4096, 768);
    QApplication::processEvents();
    EXPECT_EQ(l[0]->font().pointSize(), 17);
    EXPECT_EQ(l[2]->font().pointSize(), 10);
    EXPECT_EQ(enter->geometry(), QRect(3800, 0, 200, 50));
    EXPECT_EQ(l[3]->pos(), QPoint(2852, 398));

    // Without a window to go back to, the enter button does nothing.
    enter->click();
    EXPECT_TRUE(page->isVisible());
    const QPointer<guidanceWidget> closed = page;
    page->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_NE(guidanceWidget::instance(), nullptr);
}
