#pragma once
// Timing and memory helpers of the benchmark.
#include <QString>
#include <functional>
#include <vector>

namespace bench {

// Seconds of wall-clock time one call takes.
double secondsOf(const std::function<void()>& work);
double median(std::vector<double> values);
// The process's peak resident memory (VmHWM) in KiB, 0 when unknown.
long peakMemoryKiB();

// One figure of the report: Korvi's value beside the anchor's.
struct Figure
{
    QString name;
    int n;
    double value;
    QString unit;
    double anchor; // below 0 when the figure has no anchor
    QString anchorName;
};

// The readable table and one machine-readable line per figure.
void printFigures(const std::vector<Figure>& figures);

} // namespace bench
