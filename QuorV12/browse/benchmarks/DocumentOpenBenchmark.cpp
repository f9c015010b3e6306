// Opening an experiment document of 100 000 table rows and four curves of
// 100 000 points: reading the file and building the document viewer.
#include "browse/document/documentfile.h"
#include "browse/sorvview.h"
#include "browse/tests/support/documentfixtures.h"

#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonDocument>

namespace {

QJsonObject largeDocument()
{
    constexpr int points = 100000;
    QJsonArray lines;
    for (int i = 0; i < 4; ++i)
        lines.append(fixtures::line(0, QStringLiteral("曲线%1").arg(i), points, 0.01));
    return fixtures::document(QJsonArray{fixtures::page("1", "活页夹1", QJsonArray{fixtures::plot(0, "时间", "力")}, lines)},
                              QStringLiteral("windows10"), points);
}

void BM_OpenLargeDocument(benchmark::State &state)
{
    IsolatedFolders folders;
    KitEnvironment kit;
    const QString path = folders.root() + "/large.sorv";
    IsolatedFolders::writeFile(path, QJsonDocument(largeDocument()).toJson());
    for (auto _ : state) {
        const auto document = readExperimentDocument(path);
        sOrvView view;
        view.loadDocument(*document);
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
