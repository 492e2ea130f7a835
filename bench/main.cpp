// The benchmarks' main: Google Benchmark's own, except that the program fails
// when a benchmark could not run (it reported an error) or when no benchmark
// ran at all, so that a smoke run catches a benchmark that stopped working.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Shows the runs as the chosen display reporter does and notes the failed ones.
class FailureNotingReporter : public benchmark::BenchmarkReporter {
public:
    explicit FailureNotingReporter(benchmark::BenchmarkReporter* display) : display_(display) {}

    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) failed_.push_back(run.benchmark_name() + ": " + run.error_message);
        }
        display_->ReportRuns(runs);
    }
    void Finalize() override { display_->Finalize(); }

    const std::vector<std::string>& failed() const { return failed_; }

private:
    benchmark::BenchmarkReporter* display_;
    std::vector<std::string> failed_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailureNotingReporter reporter(benchmark::CreateDefaultDisplayReporter());
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (ran == 0) {
        std::fprintf(stderr, "no benchmark matched %s\n", benchmark::GetBenchmarkFilter().c_str());
        return 1;
    }
    for (const std::string& failure : reporter.failed()) std::fprintf(stderr, "FAILED %s\n", failure.c_str());
    return reporter.failed().empty() ? 0 : 1;
}
