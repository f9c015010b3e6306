#pragma once

#include "TelvaneTypes.h"

#include <memory>
#include <vector>

class TrailerWidget;
class experimentWidget;

// The motor trailer of a cart window: its settings panel, the logger's last
// reported attachment list and the commands that set and run the trailer.
// The trailer's settings are the entries 261 (speed), 262 (acceleration) and
// 263 (direction) of the list. The panel is a window of its own, made
// without a parent and freed with this object; the window connects its
// trailerConfiguration to its own slot and passes the values to configure.
class cartTrailer
{
public:
    explicit cartTrailer(experimentWidget *window);
    ~cartTrailer();

    TrailerWidget *panel() const { return m_panel.get(); }
    // An attachment of the logger is known: the trailer commands go out.
    bool known() const { return !m_list.empty(); }

    // The panel sized to the window and shown centred over it.
    void showPanel();
    // A copy of the reported list, each entry carrying only its setting of
    // the three (other entries empty), sent to the logger; nothing goes out
    // when no attachment is known.
    void configure(int velocity, int acceleration, int direction);
    // The logger's report kept and shown in the panel, never sent back; an
    // entry without a value is skipped.
    void report(const std::vector<attachmentConfigure> &list);
    // The trailer of the first entry's logger runs (true) or stops; nothing
    // without a known attachment.
    void setRunning(bool running);

private:
    experimentWidget *m_window;
    std::unique_ptr<TrailerWidget> m_panel;
    std::vector<attachmentConfigure> m_list;
};
