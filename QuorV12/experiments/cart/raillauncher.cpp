/*
 * Turns logger reports into the state of the launcher's buttons, and button presses into orders
 * for the launcher. report() fills m_attachments, and choose() and launch() look the launcher up
 * there on each call, so they send nothing until a report has brought its entry. Orders leave
 * through the experiment window, while showGear() only changes the highlight. fitTo() stands apart
 * and touches nothing but sizes.
 */
#include "raillauncher.h"

#include "cartconduct.h"
#include "experimentwidget.h"

#include "shell/base/delaycall.h"
#include "shell/base/logcategories.h"

#include <QCoreApplication>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLauncherId = 307;
constexpr int kLaunchLockMs = 4000;
const QString kGearStyle = QStringLiteral(
    "QToolButton{background:#146698;border:1px solid #5DABDE;border-radius:5px;color:white;}"
    "QToolButton[select=true]{background:#C6E8FF;border:1px solid #5DABDE;border-radius:5px;color:#146698;}");

QToolButton *gearButton(const char *caption, const char *name)
{
    QToolButton *button = cartNamed(new QToolButton, name);
    button->setText(QString::fromLatin1(caption));
    setCartFont(button, 11);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    button->setStyleSheet(kGearStyle);
    return button;
}

} // namespace

railLauncher::railLauncher(experimentWidget *window)
    : gear1Button(gearButton("0.01J", "gear1Button")), gear2Button(gearButton("0.02J", "gear2Button")),
      launchButton(cartNamed(new QToolButton, "launchButton")), m_window(window)
{
    // Gear 2 is highlighted before any report has come; this is display only and sends no setting.
    showGear(2);
    launchButton->setIconSize(QSize(40, 40));
    launchButton->setProperty("InitIconSize", QSize(40, 40));
    launchButton->setStyleSheet(QStringLiteral("QToolButton{background:transparent;border:none;}"));
    setCartIcon(launchButton, QStringLiteral("Launch"));
    launchButton->setAccessibleName(QCoreApplication::translate("railLauncher", "发射"));
}

attachmentConfigure *railLauncher::launcher()
{
    // The pointer leads into m_attachments, so it must not be kept across a report(), which erases
    // and appends entries.
    for (attachmentConfigure &entry : m_attachments)
        if (entry.id == kLauncherId)
            return &entry;
    return nullptr;
}

void railLauncher::showGear(int gear)
{
    gear1Button->setProperty("select", gear == 1);
    gear2Button->setProperty("select", gear == 2);
    // Qt evaluates a [select=true] rule when a widget is polished, so without this round the new
    // property value would not change the colours.
    for (QToolButton *button : {gear1Button, gear2Button}) {
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

bool railLauncher::choose(int gear)
{
    attachmentConfigure *entry = launcher();
    if (!entry)
        return false;
    // The stored entry changes too, not just the copy that is sent, so m_attachments holds the
    // chosen gear before the logger reports it back.
    entry->configure = {gear};
    // Only the launcher's setting goes out: other attachments (the trailers
    // of the carts) keep theirs.
    m_window->setAttachmentConfigure({*entry});
    showGear(gear);
    return true;
}

void railLauncher::launch()
{
    const attachmentConfigure *entry = launcher();
    if (!entry)
        return;
    launchButton->setEnabled(false);
    m_window->setAttachmentOperatingStatus(QString::fromStdString(entry->masterMac), 1);
    // The lambda copies the button pointer and does not use the railLauncher itself when it runs.
    delayCall(m_window, kLaunchLockMs, [button = launchButton] { button->setEnabled(true); });
}

void railLauncher::fitTo(int windowWidth)
{
    // A width of 1366 gives 1.33, cut to 1.3, so s = 52: launch button 52 × 52, icon 51, gears 104
    // × 52. From 1536 up the ratio stays 1.5 and s is 60.
    const double ratio = std::min(1.5, windowWidth / 1024.0);
    const double s = std::trunc(ratio * 10) / 10 * 40;
    const int a = int(s);
    launchButton->setFixedSize(a, a);
    launchButton->setIconSize(QSize(int(s - 1), int(s - 1)));
    for (QToolButton *gear : {gear1Button, gear2Button})
        gear->setFixedSize(int(2 * s), a);
}

std::optional<int> railLauncher::report(std::vector<attachmentConfigure> list)
{
    // A report is one logger's: with two carts, the other cart's report
    // leaves the launcher's logger's attachments as they were.
    std::erase_if(m_attachments, [&list](const attachmentConfigure &kept) {
        return std::any_of(list.begin(), list.end(),
                           [&kept](const attachmentConfigure &entry) { return entry.masterMac == kept.masterMac; });
    });
    std::optional<int> gear;
    for (attachmentConfigure &entry : list) {
        // front() needs a value. The skipped entry has still counted above, so its logger's older
        // entries are gone.
        if (entry.configure.empty())
            continue;
        qCDebug(lcQuorExperiments) << "masterMac:" << entry.masterMac.c_str() << ",channel:" << entry.channel
                                   << ",id:" << entry.id << ",configure:" << entry.configure.front();
        // Read before the move below empties the entry. Another value, such as 0, is stored but
        // leaves the highlight alone and returns no gear.
        if (entry.id == kLauncherId && (entry.configure.front() == 1 || entry.configure.front() == 2))
            gear = int(entry.configure.front());
        m_attachments.push_back(std::move(entry));
    }
    if (gear)
        showGear(*gear);
    return gear;
}
