#pragma once

// The three members of the chart widget family: the line chart's, the graph
// view's chart and the play-back page's. The panels and the chart are one
// implementation each; the family chooses where they differ.
enum class chartFamily { LineChart, GraphView, PlayBack };
