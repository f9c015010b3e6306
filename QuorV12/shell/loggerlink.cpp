/*
 * Holds the one logger link of the process as a plain pointer, which the caller keeps alive.
 */
#include "loggerlink.h"

#include <QtGlobal>

namespace {

LoggerLink *g_link = nullptr;

} // namespace

LoggerLink::~LoggerLink() = default;

LoggerLink &loggerLink()
{
    if (!g_link)
        qFatal("The logger link is used before the program set it up");
    return *g_link;
}

void setLoggerLink(LoggerLink *link)
{
    g_link = link;
}
