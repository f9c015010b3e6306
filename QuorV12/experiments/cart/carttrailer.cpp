/*
 * Holds the last attachment list the logger reported and turns panel choices and run commands into
 * calls on the window. setRunning does nothing until report has delivered an entry, and configure
 * edits a copy, so m_list changes only in report.
 */
#include "carttrailer.h"

#include "experimentwidget.h"
#include "trailerwidget.h"

#include "shell/base/logcategories.h"

#include <algorithm>
#include <map>

namespace {

// The motor trailer's settings in the logger's attachment list.
constexpr int kTrailerSpeed = 261;
constexpr int kTrailerAcceleration = 262;
constexpr int kTrailerDirection = 263;

} // namespace

cartTrailer::cartTrailer(experimentWidget *window) : m_window(window), m_panel(std::make_unique<TrailerWidget>()) {}

// Defined here because the unique_ptr needs the complete TrailerWidget to delete it, and the
// header only declares that class.
cartTrailer::~cartTrailer() = default;

void cartTrailer::showPanel()
{
    // Grows with the window's width up to twice the base size: a width of 1536 gives 1.5, so the
    // panel becomes 840 by 481.
    const double scale = std::min(2.0, m_window->width() / 1024.0);
    const int w = int(scale * 560);
    const int h = int(scale * 560 / 1.7445);
    m_panel->resize(w, h);
    m_panel->move((m_window->width() - w) / 2 + m_window->x(), (m_window->height() - h) / 2 + m_window->y());
    m_panel->show();
}

void cartTrailer::configure(int velocity, int acceleration, int direction)
{
    qCDebug(lcQuorExperiments) << "trailerConfiguration:" << m_list.size();
    const std::pair<int, int> settings[] = {
        {kTrailerSpeed, velocity}, {kTrailerAcceleration, acceleration}, {kTrailerDirection, direction}};
    std::vector<attachmentConfigure> list = m_list;
    for (attachmentConfigure &item : list) {
        // Emptied first, so entries with other ids carry no old value back to the logger.
        item.configure.clear();
        for (const auto &[id, value] : settings)
            if (item.id == id)
                item.configure = {value};
    }
    m_window->setAttachmentConfigure(list);
}

void cartTrailer::report(const std::vector<attachmentConfigure> &list)
{
    m_list = list;
    // Starting at 0 means a setting absent from the report, or reported without a value, shows as
    // 0 in the panel.
    std::map<int, int> values{{kTrailerSpeed, 0}, {kTrailerAcceleration, 0}, {kTrailerDirection, 0}};
    for (const attachmentConfigure &item : list) {
        if (item.configure.empty())
            continue;
        qCDebug(lcQuorExperiments) << "masterMac:" << item.masterMac.c_str() << ",channel:" << item.channel
                                   << ",id:" << item.id << ",configure:" << item.configure.front();
        if (values.count(item.id))
            values[item.id] = int(item.configure.front());
    }
    m_panel->setTrailerState(values[kTrailerSpeed], values[kTrailerAcceleration], values[kTrailerDirection]);
}

void cartTrailer::setRunning(bool running)
{
    if (known())
        m_window->setAttachmentOperatingStatus(QString::fromStdString(m_list.front().masterMac), running ? 1 : 0);
}
