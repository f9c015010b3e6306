// Which addresses a local page may go to: local files inside its folder only.
#include "web/bridge/localwebpage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Uses real folders and a real link, because the result depends on what exists on the disk. The
// function under test is static, so no page or web engine profile is needed.
TEST(LocalWebPageFolder, OnlyLocalFilesInsideTheFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath("html/AIAssistant");
    ASSERT_TRUE(QDir().mkpath(folder + "/img"));
    // Its name starts with the whole name of the allowed folder, so a comparison without a closing
    // slash would let it in.
    ASSERT_TRUE(QDir().mkpath(root.filePath("html/AIAssistant2")));
    QFile page(folder + "/index.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    // The link leads from inside the folder up to html, so up/AIAssistant2 looks like a sub-folder
    // by its text but resolves to the sibling.
    ASSERT_TRUE(QFile::link(root.filePath("html"), folder + "/up"));

    struct Case {
        const char *what;
        QUrl url;
        bool inside;
    };
    // The route is the address's fragment, which is not part of the local path. later.html does
    // not exist, so it is judged by its cleaned path; the last three are not file addresses and
    // fail before paths are compared.
    const Case cases[] = {
        {"its page", QUrl::fromLocalFile(folder + "/index.html"), true},
        {"its page with a route", QUrl("file://" + folder + "/index.html#/chat?x=1"), true},
        {"a file of a sub-folder", QUrl::fromLocalFile(folder + "/img/a.png"), true},
        {"a page not written yet", QUrl::fromLocalFile(folder + "/later.html"), true},
        {"the folder itself", QUrl::fromLocalFile(folder), false},
        {"a sibling folder sharing the name's start", QUrl::fromLocalFile(root.filePath("html/AIAssistant2/x.html")), false},
        {"above it through ..", QUrl::fromLocalFile(folder + "/../AIAssistant2/x.html"), false},
        {"out through a link", QUrl::fromLocalFile(folder + "/up/AIAssistant2"), false},
        {"another file of the machine", QUrl::fromLocalFile("/etc/hostname"), false},
        {"a web address", QUrl("https://example.com/index.html"), false},
        {"a data address", QUrl("data:text/html,<p>x</p>"), false},
        {"a blank page", QUrl("about:blank"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // EXPECT lets the remaining cases run after a failure, and the trace names the case.
        EXPECT_EQ(LocalWebPage::isInFolder(c.url, folder), c.inside) << c.url.toString().toStdString();
    }
    // The page exists, yet an empty folder name contains nothing.
    EXPECT_FALSE(LocalWebPage::isInFolder(QUrl::fromLocalFile(folder + "/index.html"), QString()));
}

} // namespace
