// escape_bench's own main: the level screens' benchmarks are found from the built levels
// before the run (bench/screens_bench.cpp).
#include <benchmark/benchmark.h>

void registerScreenBenchmarks();
void closeScreens();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerScreenBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    closeScreens();
    return 0;
}
