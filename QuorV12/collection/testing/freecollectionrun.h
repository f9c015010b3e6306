#pragma once

// A free collection as a pupil makes one on the collection page's table
// view: the variables of one logger checked, the collection time and the
// interval chosen on the collection bar, start, the readings delivered through
// the live path ten a variable at a time, stop. Then, where asked, every
// variable drawn against time on the graph view's chart with its line and
// points, as the drawing choice asks for it.

#include "shell/base/frequencytable.h"

#include <cstdint>
#include <functional>

class ManualClock;
class currencyWidget;

struct FreeCollectionRun
{
    int variables = 4;     // "V0", "V1", ... of sensor type 30 on channels 0, 1, ...
    int decimals = 2;      // of each variable
    int rows = 100'000;    // readings of each variable
    qint64 limitMs = 0;    // the collection time chosen; 0: the longest offered
    frequenceStrcut interval{7, 200.0, QStringLiteral("200ms")}; // added to the bar where it offers none of its length
    std::function<double(int variable, std::int64_t row)> value; // the reading
};

void runFreeCollection(currencyWidget &page, ManualClock &clock, const FreeCollectionRun &run);

// A minute of eight channels at 1 ms (60 000 rows of eight readings with
// three decimals, sines of their own), the long run of the benchmarks.
FreeCollectionRun oneMinuteOfEightChannels();

// Draws every variable of the run against time on the graph view's chart.
void drawEachAgainstTime(currencyWidget &page, const FreeCollectionRun &run);
