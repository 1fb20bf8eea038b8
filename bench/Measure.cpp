/*
 * Small measuring and reporting helpers. secondsOf times one call, and median reduces each list of
 * runs. The /proc readers give memory and load, returning 0 or -1 when a file cannot be read.
 * pairedFigure turns paired run lists into a Figure, and printFigures prints the figures twice:
 * once as a table and once as BENCH lines.
 */
#include "Measure.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

namespace bench {

// Everything the call does is counted, including any event processing inside work.
double secondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

// The list is taken by value, so sorting leaves the caller's order alone. An even count gives the
// mean of the two middle values: {4, 1, 3, 2} sorts to 1, 2, 3, 4 and gives 2.5. An empty list
// gives 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

namespace {

// One "Vm...: N kB" line of the process's status, 0 when unknown.
long statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The whole file is searched for the field name followed by a colon and digits. A missing
    // field gives 0, like an unreadable file.
    const QString text = QString::fromLatin1(status.readAll());
    const auto match =
        QRegularExpression(QString::fromLatin1(field) + QStringLiteral(":\\s*(\\d+)")).match(text);
    return match.hasMatch() ? match.captured(1).toLong() : 0;
}

} // namespace

long peakMemoryKiB() { return statusKiB("VmHWM"); }

long resetPeakMemory()
{
    // Writing 5 to clear_refs sets the peak back to the present size.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // Both an unopened file and a short write give 0, which callers take as no baseline.
    if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1)
        return 0;
    refs.close();
    return statusKiB("VmRSS");
}

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    // The first space-separated field is the one-minute average. Text that is not a number gives
    // -1, like an unreadable file.
    const double value = QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 0).toDouble(&ok);
    return ok ? value : -1;
}

Figure pairedFigure(const QString& name, int n, const std::vector<double>& values, const QString& unit,
                    const std::vector<double>& anchors, const QString& anchorName, double scale)
{
    // Only the medians are scaled; the ratios use unscaled values, which gives the same quotient.
    // With values {2, 4} and anchors {1, 2, 3}, two runs pair up and the ratios are {2, 2}. A run
    // whose anchor is 0 or less is skipped.
    Figure f{name, n, median(values) * scale, unit, anchors.empty() ? -1 : median(anchors) * scale, anchorName};
    for (size_t i = 0; i < values.size() && i < anchors.size(); ++i)
        if (anchors[i] > 0)
            f.ratios.push_back(values[i] / anchors[i]);
    return f;
}

namespace {

QString valueText(double value, const QString& unit)
{
    if (unit == QLatin1String("s"))
        return QString::number(value, 'f', 4) + QStringLiteral(" s");
    if (unit == QLatin1String("MiB"))
        return QString::number(value, 'f', 1) + QStringLiteral(" MiB");
    if (unit == QLatin1String("KiB"))
        return QString::number(value, 'f', 1) + QStringLiteral(" KiB");
    if (unit == QLatin1String("ms"))
        return QString::number(value, 'f', 3) + QStringLiteral(" ms");
    if (unit == QLatin1String("ns"))
        return QString::number(value, 'f', 1) + QStringLiteral(" ns");
    if (unit == QLatin1String("us"))
        return QString::number(value, 'f', 1) + QStringLiteral(" us");
    return QString::number(value, 'g', 4) + QLatin1Char(' ') + unit;
}

} // namespace

// The ratio as printed: the median of the runs with their range, or the
// ratio of the medians when the runs were not paired.
struct RatioText
{
    QString median, low, high;
};

// An anchor of exactly 0 counts as anchored in printFigures but still gets "-" here, because only
// positive anchors give a ratio.
RatioText ratioOf(const Figure& f)
{
    if (!f.ratios.empty()) {
        const auto [low, high] = std::minmax_element(f.ratios.begin(), f.ratios.end());
        return {QString::number(median(f.ratios), 'f', 3), QString::number(*low, 'f', 3),
                QString::number(*high, 'f', 3)};
    }
    if (f.anchor > 0)
        return {QString::number(f.value / f.anchor, 'f', 3), QString(), QString()};
    return {QStringLiteral("-"), QString(), QString()};
}

// If a figure has no range, the table leaves out the bracketed range and the BENCH line leaves out
// ratio_min, ratio_max and runs.
void printFigures(const std::vector<Figure>& figures, double loadBefore, double loadAfter)
{
    std::printf("\nload average (1 min): %.2f before, %.2f after\n", loadBefore, loadAfter);
    std::printf("\n%-30s %6s %14s %14s %22s  %s\n", "figure", "N", "Korvi", "anchor", "ratio (range)", "anchor is");
    for (const Figure& f : figures) {
        const bool anchored = f.anchor >= 0;
        const QString anchor = anchored ? valueText(f.anchor, f.unit) : QStringLiteral("-");
        const RatioText r = ratioOf(f);
        const QString ratio = r.low.isEmpty() ? r.median : QStringLiteral("%1 (%2-%3)").arg(r.median, r.low, r.high);
        std::printf("%-30s %6d %14s %14s %22s  %s\n", qPrintable(f.name), f.n, qPrintable(valueText(f.value, f.unit)),
                    qPrintable(anchor), qPrintable(ratio), qPrintable(f.anchorName));
    }
    std::printf("\n");
    std::printf("BENCH name=load_average value_before=%.2f value_after=%.2f\n", loadBefore, loadAfter);
    for (const Figure& f : figures) {
        const bool anchored = f.anchor >= 0;
        const RatioText r = ratioOf(f);
        std::printf("BENCH name=%s n=%d value=%.6g unit=%s anchor=%s ratio=%s", qPrintable(f.name), f.n, f.value,
                    qPrintable(f.unit), anchored ? qPrintable(QString::number(f.anchor, 'g', 6)) : "-",
                    qPrintable(r.median));
        if (!r.low.isEmpty())
            std::printf(" ratio_min=%s ratio_max=%s runs=%zu", qPrintable(r.low), qPrintable(r.high), f.ratios.size());
        std::printf("\n");
    }
    std::fflush(stdout);
}

} // namespace bench
