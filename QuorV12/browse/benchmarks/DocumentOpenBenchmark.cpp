// Opening an experiment document of 100 000 table rows and four curves of
// 100 000 points: reading the file and building the document viewer.
#include "browse/sorvview.h"
#include "browse/tests/support/documentfixtures.h"

#include "collection/document/experimentdocumentfile.h"
#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonDocument>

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

void BM_OpenLargeDocument(benchmark::State &state)
{
    IsolatedFolders folders;
    KitEnvironment kit;
    const QString path = folders.root() + "/large.sorv";
    IsolatedFolders::writeFile(path, QJsonDocument(documentToJson(largeDocument())).toJson());
    for (auto _ : state) {
        const DocumentReading reading = readExperimentDocument(path);
        sOrvView view;
        view.loadDocument(*reading.document);
        view.resize(1280, 800);
        benchmark::DoNotOptimize(view.pages().plots().size());
    }
}
BENCHMARK(BM_OpenLargeDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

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
