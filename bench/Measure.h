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
// Sets the peak back to the process's present size (VmRSS) and returns
// that size in KiB; 0 when the system cannot set it back.
long resetPeakMemory();

// The machine's load average over the last minute, below 0 when unknown.
double loadAverage();

// One figure of the report: Korvi's value beside the anchor's.
struct Figure
{
    QString name;
    int n;
    double value;
    QString unit;
    double anchor; // below 0 when the figure has no anchor
    QString anchorName;
    // The ratio of each run (Korvi's value over the anchor's in the same
    // run); when given, the ratio printed is their median with their range.
    std::vector<double> ratios = {};
};

// The figure of runs beside the runs of an anchor: medians, and the ratio
// run by run (the shorter list decides how many runs are paired).
Figure pairedFigure(const QString& name, int n, const std::vector<double>& values, const QString& unit,
                    const std::vector<double>& anchors, const QString& anchorName, double scale = 1);

// The readable table and one machine-readable line per figure, with the
// load average before and after the runs.
void printFigures(const std::vector<Figure>& figures, double loadBefore, double loadAfter);

} // namespace bench
