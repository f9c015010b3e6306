/*
 * Holds one process-wide factory in a function-local static and builds play-back pages with it,
 * hidden until the view shows them.
 */
#include "playbackpagebase.h"

#include <utility>

static PlaybackPageBase::Factory &factory()
{
    static PlaybackPageBase::Factory made;
    return made;
}

void PlaybackPageBase::setFactory(Factory made) { factory() = std::move(made); }

PlaybackPageBase *PlaybackPageBase::create()
{
    PlaybackPageBase *page = factory() ? factory()() : nullptr;
    if (page)
        page->hide();
    return page;
}
