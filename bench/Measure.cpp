#include "Measure.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

namespace bench {

double secondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

long peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QString text = QString::fromLatin1(status.readAll());
    const auto match = QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+)")).match(text);
    return match.hasMatch() ? match.captured(1).toLong() : 0;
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
    if (unit == QLatin1String("us"))
        return QString::number(value, 'f', 1) + QStringLiteral(" us");
    return QString::number(value, 'g', 4) + QLatin1Char(' ') + unit;
}

} // namespace

void printFigures(const std::vector<Figure>& figures)
{
    std::printf("\n%-30s %6s %14s %14s %8s  %s\n", "figure", "N", "Korvi", "anchor", "ratio", "anchor is");
    for (const Figure& f : figures) {
        const bool anchored = f.anchor >= 0;
        const QString anchor = anchored ? valueText(f.anchor, f.unit) : QStringLiteral("-");
        const QString ratio = anchored && f.anchor > 0 ? QString::number(f.value / f.anchor, 'f', 2) : QStringLiteral("-");
        std::printf("%-30s %6d %14s %14s %8s  %s\n", qPrintable(f.name), f.n, qPrintable(valueText(f.value, f.unit)),
                    qPrintable(anchor), qPrintable(ratio), qPrintable(f.anchorName));
    }
    std::printf("\n");
    for (const Figure& f : figures) {
        const bool anchored = f.anchor >= 0;
        std::printf("BENCH name=%s n=%d value=%.6g unit=%s anchor=%s ratio=%s\n", qPrintable(f.name), f.n, f.value,
                    qPrintable(f.unit), anchored ? qPrintable(QString::number(f.anchor, 'g', 6)) : "-",
                    anchored && f.anchor > 0 ? qPrintable(QString::number(f.value / f.anchor, 'f', 3)) : "-");
    }
    std::fflush(stdout);
}

} // namespace bench
