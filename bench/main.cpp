// The load, save and generate benchmark: Korvi's project file and Java
// generator at N components beside Qt's own form loader and uic building
// and generating the same widgets. See the README for how to run it.
#include "BenchDesign.h"
#include "Measure.h"
#include "WindowLoad.h"

#include "components/ComponentList.h"
#include "platform/Cp1252.h"
#include "platform/NumberText.h"
#include "platform/Notices.h"
#include "project/DesignModel.h"
#include "project/JavaGenerator.h"
#include "project/KVIReader.h"
#include "project/KVIWriter.h"
#include "project/SQLModule.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUiLoader>
#include <QWidget>
#include <cstdio>
#include <memory>

using namespace bench;

namespace {

struct Options
{
    std::vector<int> sizes{100, 1000, 5000};
    int repetitions = 5;
    QString keep; // a folder that keeps the files written
};

// A model on a hidden canvas, as the tests use it.
struct Headless
{
    Headless() : model(&canvas, &notices) { project::InitSQLFunctions(model.Sql); }
    QWidget canvas;
    platform::RecordingNotices notices;
    project::DesignModel model;

    void clear()
    {
        model.newProject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        notices.loadingLog.clear();
    }
};

// Lets every event posted so far run, untimed, so that one measurement
// does not pay for the widgets of the one before.
void settle() { QCoreApplication::sendPostedEvents(); }

[[noreturn]] void fail(const QString& what)
{
    std::fprintf(stderr, "korvi_bench: %s\n", qPrintable(what));
    std::exit(1);
}

void loadKorvi(Headless& h, const QString& path, int expected)
{
    project::ReadKVIFile(h.model, path);
    if (!h.notices.reports.empty() || !h.notices.boxes.empty())
        fail(QStringLiteral("loading %1 reported a failure").arg(path));
    if (static_cast<int>(h.model.visibleComponents().size()) != expected)
        fail(QStringLiteral("loading %1 gave %2 components").arg(path).arg(h.model.visibleComponents().size()));
}

QWidget* loadForm(QUiLoader& loader, const QString& path, QWidget* parent)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot open %1").arg(path));
    QWidget* form = loader.load(&file, parent);
    if (!form)
        fail(QStringLiteral("the form loader refused %1: %2").arg(path, loader.errorString()));
    return form;
}

void runUic(const QString& form, const QString& out)
{
    QProcess uic;
    uic.start(QStringLiteral(KORVI_UIC), {form, QStringLiteral("-o"), out});
    if (!uic.waitForFinished(600000) || uic.exitCode() != 0)
        fail(QStringLiteral("uic failed on %1").arg(form));
}

// The peak memory of a child process that loads one file (or nothing).
long childPeak(const QString& mode, const QString& path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak"), mode, path});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        fail(QStringLiteral("the memory run %1 failed: %2").arg(mode, QString::fromLocal8Bit(child.readAllStandardError())));
    return QString::fromLatin1(child.readAllStandardOutput()).trimmed().toLong();
}

int peakMode(const QString& mode, const QString& path)
{
    Headless h;
    if (mode == QLatin1String("korvi")) {
        project::ReadKVIFile(h.model, path);
        if (!h.notices.reports.empty())
            fail(QStringLiteral("loading reported a failure"));
    } else if (mode == QLatin1String("repeat")) {
        // For a profiler: the same file loaded and cleared again and again.
        for (int r = 0; r < 5; ++r) {
            project::ReadKVIFile(h.model, path);
            h.clear();
        }
    } else if (mode == QLatin1String("window")) {
        WindowLoad window;
        for (int r = 0; r < 3; ++r) {
            window.load(path, platform::valueToInt32(QVariant(qEnvironmentVariable("KORVI_BENCH_N"))));
            window.clear();
        }
    } else if (mode == QLatin1String("loader")) {
        QUiLoader loader;
        QWidget parent;
        loadForm(loader, path, &parent);
        std::printf("%ld\n", peakMemoryKiB());
        return 0;
    }
    std::printf("%ld\n", peakMemoryKiB());
    return 0;
}

void measure(int n, const Options& options, const QString& dir, std::vector<Figure>& figures)
{
    const auto items = benchLayout(n);
    const QString picture = dir + QStringLiteral("/bild.png");
    const QString kvi = dir + QStringLiteral("/design-%1.kvi").arg(n);
    const QString ui = dir + QStringLiteral("/form-%1.ui").arg(n);
    const QString uicOut = dir + QStringLiteral("/ui_form-%1.h").arg(n);
    writeBenchPicture(picture);
    {
        QFile f(ui);
        if (!f.open(QIODevice::WriteOnly))
            fail(QStringLiteral("cannot write %1").arg(ui));
        f.write(formText(items, picture).toUtf8());
    }

    std::vector<double> save, load, generate, clear, formLoad, formClear, uicRun, windowLoad, formShown;
    {
        Headless source;
        buildKorviDesign(source.model, items, picture);
        for (int r = 0; r < options.repetitions; ++r)
            save.push_back(secondsOf([&] {
                const QString text = project::GenerateKVICode(source.model);
                platform::writeFileBytes(kvi, platform::encodeCp1252(text));
            }));
    }

    Headless target;
    QUiLoader loader;
    QWidget formParent;
    for (int r = 0; r < options.repetitions; ++r) {
        target.clear();
        settle();
        load.push_back(secondsOf([&] { loadKorvi(target, kvi, n); }));
        QString java;
        generate.push_back(secondsOf([&] { java = project::GenerateCode(target.model, true, true); }));
        if (java.isEmpty())
            fail(QStringLiteral("generating the Java text failed"));
        clear.push_back(secondsOf([&] { target.clear(); }));

        QWidget* form = nullptr;
        settle();
        formLoad.push_back(secondsOf([&] { form = loadForm(loader, ui, &formParent); }));
        formClear.push_back(secondsOf([&] { delete form; }));
        uicRun.push_back(secondsOf([&] { runUic(ui, uicOut); }));
    }

    if (WindowLoad::available()) {
        // The user's way: the shown main window with its loading window,
        // beside the form loader building into a shown window.
        WindowLoad window;
        QWidget shown;
        shown.resize(800, 600);
        shown.show();
        QCoreApplication::processEvents();
        for (int r = 0; r < options.repetitions; ++r) {
            window.clear();
            settle();
            windowLoad.push_back(secondsOf([&] { window.load(kvi, n); }));
            window.clear();
            settle();
            QWidget* form = nullptr;
            formShown.push_back(secondsOf([&] {
                form = loadForm(loader, ui, &shown);
                form->show();
                QCoreApplication::processEvents();
            }));
            delete form;
        }
    }

    const double loadM = median(load), formM = median(formLoad);
    const QString loaderName = QStringLiteral("QUiLoader");
    figures.push_back({QStringLiteral("save"), n, median(save), QStringLiteral("s"), -1, QString()});
    figures.push_back({QStringLiteral("load_headless"), n, loadM, QStringLiteral("s"), formM, loaderName});
    figures.push_back({QStringLiteral("load_headless_per_component"), n, loadM / n * 1e6, QStringLiteral("us"),
                       formM / n * 1e6, loaderName});
    if (!windowLoad.empty()) {
        const double windowM = median(windowLoad), shownM = median(formShown);
        figures.push_back({QStringLiteral("load_window"), n, windowM, QStringLiteral("s"), shownM, loaderName});
        figures.push_back({QStringLiteral("load_window_per_component"), n, windowM / n * 1e6, QStringLiteral("us"),
                           shownM / n * 1e6, loaderName});
    }
    figures.push_back({QStringLiteral("generate"), n, median(generate), QStringLiteral("s"), median(uicRun),
                       QStringLiteral("uic")});
    figures.push_back({QStringLiteral("clear"), n, median(clear), QStringLiteral("s"), median(formClear),
                       QStringLiteral("delete form")});

    const long base = childPeak(QStringLiteral("base"), QString());
    const long korvi = childPeak(QStringLiteral("korvi"), kvi);
    const long form = childPeak(QStringLiteral("loader"), ui);
    figures.push_back({QStringLiteral("peak_memory_load"), n, korvi / 1024.0, QStringLiteral("MiB"), form / 1024.0,
                       loaderName});
    figures.push_back({QStringLiteral("memory_per_component"), n, double(korvi - base) / n, QStringLiteral("KiB"),
                       double(form - base) / n, loaderName});
}

Options parseOptions(const QStringList& args)
{
    Options options;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--keep") && i + 1 < args.size()) {
            options.keep = args[++i];
            continue;
        }
        if (args[i] == QLatin1String("--sizes") && i + 1 < args.size()) {
            options.sizes.clear();
            for (const QString& s : args[++i].split(QLatin1Char(',')))
                options.sizes.push_back(s.toInt());
        } else if (args[i] == QLatin1String("--reps") && i + 1 < args.size()) {
            options.repetitions = std::max(1, args[++i].toInt());
        } else {
            fail(QStringLiteral("usage: korvi_bench [--sizes 100,1000,5000] [--reps 5] [--keep FOLDER]"));
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("--peak"))
        return peakMode(args[2], args.value(3));

    const Options options = parseOptions(args);
    QTemporaryDir temporary;
    if (!temporary.isValid())
        fail(QStringLiteral("no temporary folder"));
    const QString dir = options.keep.isEmpty() ? temporary.path() : options.keep;
    QDir().mkpath(dir);
    std::vector<Figure> figures;
    for (int n : options.sizes) {
        std::fprintf(stderr, "measuring N = %d ...\n", n);
        measure(n, options, dir, figures);
    }
    printFigures(figures);
    return 0;
}
