#pragma once
// The console output of a frame benchmark plus the median of each benchmark,
// kept so the run can end with one frame's time against the reference frame's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench_report {
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                medians[r.run_name.function_name] = r.GetAdjustedRealTime();
                cpuMedians[r.run_name.function_name] = r.GetAdjustedCPUTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
    // In the benchmark's unit (ms), by function name.
    std::map<std::string, double> medians;
    std::map<std::string, double> cpuMedians;
};

// Prints "label: busy ÷ reference" in wall and CPU time (CPU time is the one to
// trust on a shared machine); nothing when either did not run.
inline void PrintRatio(const MedianReporter& reporter, const std::string& busy, const std::string& reference,
                       const char* label) {
    const auto find = [](const std::map<std::string, double>& m, const std::string& name) {
        const auto it = m.find(name);
        return it == m.end() ? 0.0 : it->second;
    };
    const double b = find(reporter.medians, busy), r = find(reporter.medians, reference);
    const double bc = find(reporter.cpuMedians, busy), rc = find(reporter.cpuMedians, reference);
    if (b <= 0 || r <= 0 || bc <= 0 || rc <= 0) return;
    std::printf("\n%s: %.3f ms (CPU %.3f ms) against the reference frame's %.3f ms (CPU %.3f ms)\n"
                "ratio: %.2f, in CPU time %.2f (target <= 1.50)\n",
                label, b, bc, r, rc, b / r, bc / rc);
}
}  // namespace bench_report
