// Opening an experiment document as the user's open does: reading the file
// and building the document viewer. One of 100 000 table rows and four
// curves of 100 000 points; and the one a free collection of a minute at
// 1 kHz on eight channels saves (60 000 rows of eight readings and eight
// curves of 60 000 points, about 80 MB).
#include "browse/sorvview.h"
#include "browse/tests/support/documentfixtures.h"

#include "collection/document/experimentdocumentfile.h"
#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>

namespace {

ExperimentDocument largeDocument()
{
    constexpr int points = 100000;
    QList<DocumentLine> lines;
    for (int i = 0; i < 4; ++i)
        lines.append(fixtures::line(QStringLiteral("0"), QStringLiteral("曲线%1").arg(i), points, 0.01));
    return fixtures::document({fixtures::page(QStringLiteral("1"), QStringLiteral("活页夹1"),
                                              {fixtures::plot(QStringLiteral("0"), QStringLiteral("时间"), QStringLiteral("力"))},
                                              lines)},
                              QStringLiteral("windows10"), points);
}

void openDocument(benchmark::State &state, const ExperimentDocument &document)
{
    IsolatedFolders folders;
    KitEnvironment kit;
    const QString path = writeExperimentDocument(folders.root(), QStringLiteral("large"), document);
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
    for (auto _ : state) {
        const DocumentReading reading = readExperimentDocument(path);
        sOrvView view;
        view.loadDocument(*reading.document);
        view.resize(1280, 800);
        benchmark::DoNotOptimize(view.pages().plots().size());
    }
}

void BM_OpenLargeDocument(benchmark::State &state)
{
    openDocument(state, largeDocument());
}
BENCHMARK(BM_OpenLargeDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenOneMinuteDocument(benchmark::State &state)
{
    openDocument(state, fixtures::freeCollectionDocument(60, 8));
}
BENCHMARK(BM_OpenOneMinuteDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
