// The load, save and generate benchmark: Korvi's project file and Java
// generator at N components beside Qt's own form loader and uic building
// and generating the same widgets. See the README for how to run it.
#include "BenchDesign.h"
#include "Measure.h"
#include "WindowLoad.h"

#include "app/commands/CodeOptions.h"
#include "app/commands/FileCommands.h"
#include "app/state/ModalRunner.h"
#include "components/ComponentList.h"
#include "platform/CommonDialog.h"
#include "platform/NumberText.h"
#include "platform/Notices.h"
#include "project/DesignModel.h"
#include "project/JavaGenerator.h"
#include "project/KVIReader.h"
#include "project/SQLModule.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUiLoader>
#include <QWidget>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

using namespace bench;

namespace {

struct Options
{
    std::vector<int> sizes{100, 1000, 5000, 20000};
    std::vector<int> sides{1000, 32767}; // the sides of the huge-design probe
    int repetitions = 5;
    QString keep; // a folder that keeps the files written
};

// A model on a hidden canvas, as the tests use it, with the program's own
// file commands on it: a save or an open is timed as the main window runs
// it, saved state and all.
struct Headless
{
    Headless() : model(&canvas, &notices) { project::InitSQLFunctions(model.Sql); }
    QWidget canvas;
    platform::RecordingNotices notices;
    project::DesignModel model;
    platform::CommonDialog fileDialog;
    app::ModalRunner modal;
    QAction includeMenu;
    QAction includeSql;
    app::CodeOptions options{&includeMenu, &includeSql};
    app::FileCommands commands{model, fileDialog, options, modal, &canvas};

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

// The open command's load of a project file.
void loadKorvi(Headless& h, const QString& path, int expected)
{
    if (!h.commands.openProject(path) || !h.notices.reports.empty() || !h.notices.boxes.empty())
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

// What a child process of this program prints when run with `--peak mode
// path n`; the whole run fails when the child fails or outlasts `waitMs`.
QString childOutput(const QString& what, const QString& mode, const QString& path, int n, int waitMs)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak"), mode, path, QString::number(n)});
    if (!child.waitForFinished(waitMs) || child.exitCode() != 0)
        fail(QStringLiteral("the %1 %2 failed: %3")
                 .arg(what, mode, QString::fromLocal8Bit(child.readAllStandardError())));
    return QString::fromLatin1(child.readAllStandardOutput());
}

// The seconds from starting a program beside this one with the file until
// it reports its first painted frame of it (a line on its output).
double startupSeconds(const QString& program, const QString& path)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program, {path});
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(600000))
            fail(QStringLiteral("%1 painted no frame: %2")
                     .arg(program, QString::fromLocal8Bit(child.readAllStandardError())));
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        fail(QStringLiteral("%1 did not end after its first frame").arg(program));
    return seconds;
}

// The peak memory of a child process that loads one file (or nothing).
long childPeak(const QString& mode, const QString& path = QString(), int n = 0)
{
    return childOutput(QStringLiteral("memory run"), mode, path, n, 600000).trimmed().toLong();
}

// The figures a child process prints, one "name value" line each.
std::vector<std::pair<QString, double>> childFigures(const QString& mode, const QString& path, int n = 0)
{
    const QString output = childOutput(QStringLiteral("run"), mode, path, n, 1800000);
    std::vector<std::pair<QString, double>> figures;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char(' '));
        bool ok = false;
        const double value = parts.value(1).toDouble(&ok);
        if (parts.size() == 2 && ok)
            figures.emplace_back(parts[0], value);
    }
    if (figures.empty())
        fail(QStringLiteral("the run %1 printed no figure").arg(mode));
    return figures;
}

// One line of a child's figures. The application has taken the system's
// locale, whose decimal comma the C library's printf would follow.
void printChildFigure(const char* name, double value)
{
    std::printf("%s %s\n", name, QByteArray::number(value, 'g', 9).constData());
}

// Events sent per gesture and run: each run's value is their median.
constexpr int GestureEvents = 5;

// One process per figure: each program's empty baseline is measured the
// same way as its load, so the per-component figure charges each program
// only its own widgets.
int peakMode(const QString& mode, const QString& path, int n, int count)
{
    if (mode == QLatin1String("korvi") || mode == QLatin1String("base")) {
        Headless h;
        if (mode == QLatin1String("korvi")) {
            project::ReadKVIFile(h.model, path);
            if (!h.notices.reports.empty())
                fail(QStringLiteral("loading reported a failure"));
        }
        std::printf("%ld\n", peakMemoryKiB());
        return 0;
    }
    if (mode == QLatin1String("repeat")) {
        // For a profiler: the same file loaded and cleared again and again.
        Headless h;
        for (int r = 0; r < 5; ++r) {
            h.commands.openProject(path);
            h.clear();
        }
    } else if (mode == QLatin1String("window-repeat")) {
        // For a profiler: loads through the window again and again.
        WindowLoad window;
        for (int r = 0; r < (count > 0 ? count : 40); ++r) {
            const double load = secondsOf([&] { window.load(path, n); });
            const double clear = secondsOf([&] { window.clear(); });
            std::fprintf(stderr, "load %.2f us, clear %.2f us per component\n", load * 1e6 / n, clear * 1e6 / n);
        }
    } else if (mode == QLatin1String("generate")) {
        // For a profiler: the Java text of one loaded design again and again.
        Headless h;
        loadKorvi(h, path, n);
        for (int r = 0; r < (count > 0 ? count : 5); ++r) {
            QString java;
            const double s = secondsOf([&] { java = project::GenerateCode(h.model, true, true); });
            if (java.isEmpty())
                fail(QStringLiteral("generating the Java text failed"));
            std::fprintf(stderr, "generate: %.3f us per component, %lld characters\n", s * 1e6 / n,
                         static_cast<long long>(java.size()));
        }
    } else if (mode == QLatin1String("gestures")) {
        // For a profiler: the gestures again and again on the loaded design.
        WindowLoad window;
        window.load(path, n);
        window.gestures(200);
    } else if (mode == QLatin1String("drag")) {
        // For a profiler: only the drag, many moves of one component.
        WindowLoad window;
        window.load(path, n);
        std::fprintf(stderr, "drag move: %.4f ms (median)\n", median(window.drag(4000)) * 1e3);
    } else if (mode == QLatin1String("code-window")) {
        // For a profiler: the code window of one loaded design again and again.
        WindowLoad window;
        window.load(path, n);
        for (int r = 0; r < (count > 0 ? count : 5); ++r) {
            const CodeWindowRun run = window.codeWindow();
            std::fprintf(stderr, "code window: %.3f s, %ld characters, %.1f ns per character, peak +%ld KiB\n",
                         run.seconds, run.characters, run.seconds * 1e9 / run.characters, run.peakKiB);
        }
    } else if (mode == QLatin1String("code-window-run")) {
        // One opening of the code window in a fresh process, after the
        // design's load.
        WindowLoad window;
        window.load(path, n);
        settle();
        const CodeWindowRun run = window.codeWindow();
        printChildFigure("code_window", run.seconds);
        printChildFigure("code_characters", run.characters);
        printChildFigure("code_window_peak", run.peakKiB);
        return 0;
    } else if (mode == QLatin1String("headless-run")) {
        // One run of the headless figures. The first load of the fresh
        // process is not timed; it is cleared, and the next load, the Java
        // text of it and its clearing are: as the window's run does.
        Headless h;
        loadKorvi(h, path, n);
        h.clear();
        settle();
        printChildFigure("load_headless", secondsOf([&] { loadKorvi(h, path, n); }));
        QString java;
        printChildFigure("generate", secondsOf([&] { java = project::GenerateCode(h.model, true, true); }));
        if (java.isEmpty())
            fail(QStringLiteral("generating the Java text failed"));
        printChildFigure("clear", secondsOf([&] { h.clear(); }));
        return 0;
    } else if (mode == QLatin1String("form-run")) {
        // The form loader's run beside it: a hidden parent, after one
        // untimed load and deletion of the same form.
        QUiLoader loader;
        QWidget parent;
        delete loadForm(loader, path, &parent);
        settle();
        QWidget* form = nullptr;
        printChildFigure("form_load", secondsOf([&] { form = loadForm(loader, path, &parent); }));
        printChildFigure("form_clear", secondsOf([&] { delete form; }));
        return 0;
    } else if (mode == QLatin1String("window-run")) {
        // One run of the shown window's figures. The first load of the
        // fresh process is timed on its own; it is cleared again, and the
        // next load is the one the other figures follow: the process has
        // then set up what any first design pays for once, as the form
        // loader's run does.
        WindowLoad window;
        printChildFigure("load_window_first", secondsOf([&] { window.load(path, n); }));
        window.clear();
        settle();
        double paint = 0;
        const double load = secondsOf([&] { paint = window.load(path, n); });
        printChildFigure("load_window", load);
        printChildFigure("first_paint", paint);
        const Gestures g = window.gestures(GestureEvents);
        const std::pair<const char*, const std::vector<double>*> gestures[] = {
            {"select", &g.select},       {"drag_move", &g.drag},     {"grid_width", &g.width},
            {"grid_caption", &g.caption}, {"scroll_step", &g.scroll}, {"rename", &g.rename},
            {"menu_name", &g.menuName},   {"delete", &g.remove}};
        for (const auto& [name, values] : gestures)
            if (!values->empty())
                printChildFigure(name, median(*values));
        printChildFigure("clear_window", secondsOf([&] { window.clear(); }));
        return 0;
    } else if (mode == QLatin1String("form-shown")) {
        // The form loader building into a shown window, after one untimed
        // load of the same form.
        QUiLoader loader;
        QWidget shown;
        shown.resize(800, 600);
        shown.show();
        QCoreApplication::processEvents();
        QWidget* form = nullptr;
        printChildFigure("form_shown_first", secondsOf([&] {
                             form = loadForm(loader, path, &shown);
                             form->show();
                             QCoreApplication::processEvents();
                         }));
        delete form;
        settle();
        printChildFigure("form_shown", secondsOf([&] {
                             form = loadForm(loader, path, &shown);
                             form->show();
                             QCoreApplication::processEvents();
                         }));
        return 0;
    } else if (mode == QLatin1String("floor")) {
        // The floor under any window load: N plain widgets at the design's
        // places created in a shown window and painted, after one untimed
        // round, as the window's run does.
        const auto items = benchLayout(n);
        QWidget shown;
        shown.resize(800, 600);
        shown.show();
        QCoreApplication::processEvents();
        const auto round = [&] {
            auto* canvas = new QWidget(&shown);
            canvas->resize(layoutWidth(items), layoutHeight(items));
            for (const BenchItem& item : items)
                (new QWidget(canvas))->setGeometry(item.left, item.top, item.width, item.height);
            canvas->show();
            QCoreApplication::processEvents();
            return canvas;
        };
        delete round();
        settle();
        printChildFigure("floor", secondsOf(round));
        return 0;
    } else if (mode == QLatin1String("window") || mode == QLatin1String("window-base")) {
        WindowLoad window;
        if (mode == QLatin1String("window"))
            window.load(path, n);
        std::printf("%ld\n", peakMemoryKiB());
        return 0;
    } else if (mode.startsWith(QLatin1String("loader"))) {
        // loader, loader-base: a hidden parent; loader-shown,
        // loader-shown-base: a shown window that paints the form.
        const bool shown = mode.startsWith(QLatin1String("loader-shown"));
        const bool empty = mode.endsWith(QLatin1String("-base"));
        QUiLoader loader;
        QWidget parent;
        if (shown) {
            parent.resize(800, 600);
            parent.show();
            QCoreApplication::processEvents();
        }
        if (!empty) {
            QWidget* form = loadForm(loader, path, &parent);
            if (shown) {
                form->show();
                QCoreApplication::processEvents();
            }
        }
        std::printf("%ld\n", peakMemoryKiB());
        return 0;
    }
    std::printf("%ld\n", peakMemoryKiB());
    return 0;
}

// The runs of every figure, by name and N; the table is built at the end,
// when the anchors of the growth figures are known.
using Runs = std::map<std::pair<QString, int>, std::vector<double>>;

// The files of one N in dir.
struct SizeFiles
{
    SizeFiles(const QString& dir, int n)
        : kvi(dir + QStringLiteral("/design-%1.kvi").arg(n)), ui(dir + QStringLiteral("/form-%1.ui").arg(n)),
          uicOut(dir + QStringLiteral("/ui_form-%1.h").arg(n))
    {
    }
    QString kvi;
    QString ui;
    QString uicOut;
};

// Writes the design and the form of N components, timing the design's save.
void prepare(int n, const Options& options, const QString& dir, Runs& runs)
{
    const auto items = benchLayout(n);
    const QString picture = dir + QStringLiteral("/bild.png");
    const SizeFiles files(dir, n);
    writeBenchPicture(picture);
    {
        QFile f(files.ui);
        if (!f.open(QIODevice::WriteOnly))
            fail(QStringLiteral("cannot write %1").arg(files.ui));
        f.write(formText(items, picture).toUtf8());
    }
    // "&Speichern unter . . ." with its dialog answered by the file's name;
    // the file is removed before each run, so that no question is asked.
    const auto dialogs = std::make_shared<platform::RecordingCommonDialogBackend>();
    const platform::ScopedCommonDialogBackend scope(dialogs);
    Headless source;
    buildKorviDesign(source.model, items, picture);
    for (int r = 0; r < options.repetitions; ++r) {
        QFile::remove(files.kvi);
        dialogs->answers.push_back(platform::CommonDialogAnswer::file(files.kvi));
        runs[{QStringLiteral("save"), n}].push_back(secondsOf([&] { source.commands.mnuFileSave_Click(); }));
        if (!QFile::exists(files.kvi) || source.model.isChanged() || !source.notices.reports.empty() ||
            !source.notices.boxes.empty())
            fail(QStringLiteral("saving %1 failed").arg(files.kvi));
    }
}

// One run of every timed figure at N, each program in processes of its own
// beside its anchor: in one long process, the memory that the other
// program's thousands of freed widgets and the runs before left spread out
// would slow the next load by a share that grows with N and belongs to
// neither program.
void measureRound(int n, const QString& dir, Runs& runs)
{
    const SizeFiles files(dir, n);
    const auto add = [&](const std::vector<std::pair<QString, double>>& figures) {
        for (const auto& [name, value] : figures)
            runs[{name, n}].push_back(value);
    };
    add(childFigures(QStringLiteral("headless-run"), files.kvi, n));
    add(childFigures(QStringLiteral("form-run"), files.ui));
    runs[{QStringLiteral("uic"), n}].push_back(secondsOf([&] { runUic(files.ui, files.uicOut); }));
    if (!WindowLoad::available())
        return;
    // The user's way: the shown main window with its loading window,
    // beside the form loader building into a shown window.
    add(childFigures(QStringLiteral("window-run"), files.kvi, n));
    add(childFigures(QStringLiteral("form-shown"), files.ui));
    add(childFigures(QStringLiteral("floor"), files.kvi, n));
    add(childFigures(QStringLiteral("code-window-run"), files.kvi, n));
}

// The whole program's start with the design on its command line, beside a
// bare process of the form loader.
void measureStartup(int n, const QString& dir, Runs& runs)
{
    if (!WindowLoad::available())
        return;
    const SizeFiles files(dir, n);
    runs[{QStringLiteral("startup"), n}].push_back(startupSeconds(QStringLiteral("korvi_start_probe"), files.kvi));
    runs[{QStringLiteral("startup_loader"), n}].push_back(
        startupSeconds(QStringLiteral("korvi_loader_start"), files.ui));
}

void measureMemory(int n, const Options& options, const QString& dir, Runs& runs)
{
    const SizeFiles files(dir, n);
    const auto run = [&](const char* name) -> std::vector<double>& {
        return runs[{QString::fromLatin1(name), n}];
    };
    for (int r = 0; r < std::max(1, std::min(options.repetitions, 3)); ++r) {
        run("memory_base").push_back(childPeak(QStringLiteral("base")));
        run("memory_korvi").push_back(childPeak(QStringLiteral("korvi"), files.kvi));
        run("memory_loader_base").push_back(childPeak(QStringLiteral("loader-base")));
        run("memory_loader").push_back(childPeak(QStringLiteral("loader"), files.ui));
        if (WindowLoad::available()) {
            run("memory_window_base").push_back(childPeak(QStringLiteral("window-base")));
            run("memory_window").push_back(childPeak(QStringLiteral("window"), files.kvi, n));
            run("memory_loader_shown_base").push_back(childPeak(QStringLiteral("loader-shown-base")));
            run("memory_loader_shown").push_back(childPeak(QStringLiteral("loader-shown"), files.ui));
        }
    }
}

// Every N in turns: each round runs each N once, in rising and falling
// order by turns, so that a growth figure pairs each run with the anchor's
// run of the same round, made moments apart rather than minutes.
void measureInTurns(const Options& options, const std::function<void(int n)>& measureOne, int rounds)
{
    for (int r = 0; r < rounds; ++r) {
        std::vector<int> order = options.sizes;
        if (r % 2 == 1)
            std::reverse(order.begin(), order.end());
        for (int n : order) {
            std::fprintf(stderr, "round %d of %d, N = %d ...\n", r + 1, rounds, n);
            measureOne(n);
        }
    }
}

// A design of side x side pixels without components in the shown window.
void measureHugeDesign(int side, const Options& options, Runs& runs)
{
    if (!WindowLoad::available())
        return;
    WindowLoad window;
    for (int r = 0; r < options.repetitions; ++r) {
        std::vector<double> scroll, resize;
        window.hugeDesign(side, GestureEvents, scroll, resize);
        runs[{QStringLiteral("huge_scroll_step"), side}].push_back(median(scroll));
        runs[{QStringLiteral("huge_window_resize"), side}].push_back(median(resize));
    }
}

std::vector<double> perComponent(std::vector<double> values, int n, double scale)
{
    for (double& v : values)
        v = v / n * scale;
    return values;
}

std::vector<double> differences(const std::vector<double>& a, const std::vector<double>& b, int n)
{
    std::vector<double> d;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        d.push_back((a[i] - b[i]) / n);
    return d;
}

std::vector<Figure> buildFigures(const Runs& runs, const std::vector<int>& sizes, const std::vector<int>& sides)
{
    const auto get = [&](const char* name, int n) {
        const auto it = runs.find({QString::fromLatin1(name), n});
        return it == runs.end() ? std::vector<double>() : it->second;
    };
    const QString loaderName = QStringLiteral("QUiLoader");
    // Growth is measured against the smallest N, linearity (cost per
    // component) against N = 1000 when it was measured.
    const int first = sizes.front();
    const int linearBase = std::find(sizes.begin(), sizes.end(), 1000) != sizes.end() ? 1000 : first;
    const QString growthName = QStringLiteral("Korvi at N=%1").arg(first);
    const QString linearName = QStringLiteral("Korvi at N=%1").arg(linearBase);
    const auto perComponentFigure = [&](const char* name, int n) {
        return pairedFigure(QString::fromLatin1(name) + QStringLiteral("_per_component"), n,
                            perComponent(get(name, n), n, 1e6), QStringLiteral("us"),
                            perComponent(get(name, linearBase), linearBase, 1e6), linearName);
    };
    const auto growthFigure = [&](const char* name, int n) {
        return pairedFigure(QString::fromLatin1(name), n, get(name, n), QStringLiteral("ms"), get(name, first),
                            growthName, 1e3);
    };

    std::vector<Figure> figures;
    for (int n : sizes) {
        const auto mib = [&](const char* name) {
            std::vector<double> v;
            for (double kib : get(name, n))
                v.push_back(kib / 1024.0);
            return v;
        };
        figures.push_back(pairedFigure(QStringLiteral("save"), n, get("save", n), QStringLiteral("s"), {}, QString()));
        figures.push_back(pairedFigure(QStringLiteral("load_headless"), n, get("load_headless", n), QStringLiteral("s"),
                                       get("form_load", n), loaderName));
        figures.push_back(perComponentFigure("load_headless", n));
        if (!get("load_window", n).empty()) {
            figures.push_back(pairedFigure(QStringLiteral("load_window"), n, get("load_window", n),
                                           QStringLiteral("s"), get("form_shown", n), loaderName + QStringLiteral(" shown")));
            figures.push_back(perComponentFigure("load_window", n));
            figures.push_back(growthFigure("first_paint", n));
            for (const char* name :
                 {"select", "drag_move", "grid_width", "grid_caption", "scroll_step", "rename", "menu_name", "delete"})
                if (!get(name, n).empty())
                    figures.push_back(growthFigure(name, n));
            figures.push_back(growthFigure("clear_window", n));
            figures.push_back(perComponentFigure("clear_window", n));
            figures.push_back(pairedFigure(QStringLiteral("load_window_cold"), n, get("load_window_first", n),
                                           QStringLiteral("s"), get("form_shown_first", n),
                                           loaderName + QStringLiteral(" shown, first")));
            figures.push_back(pairedFigure(QStringLiteral("load_window_floor"), n, get("load_window", n),
                                           QStringLiteral("s"), get("floor", n), QStringLiteral("plain widgets")));
        }
        if (!get("code_window", n).empty()) {
            const std::vector<double> characters = get("code_characters", n);
            const auto perCharacter = [&](int at) {
                std::vector<double> values = get("code_window", at);
                const std::vector<double> count = get("code_characters", at);
                for (size_t i = 0; i < values.size() && i < count.size(); ++i)
                    values[i] = values[i] / count[i] * 1e9;
                return values;
            };
            std::vector<double> textMiB;
            for (double c : characters)
                textMiB.push_back(c * 2 / 1048576.0);
            std::vector<double> peakMiB;
            for (double kib : get("code_window_peak", n))
                peakMiB.push_back(kib / 1024.0);
            figures.push_back(pairedFigure(QStringLiteral("code_window"), n, get("code_window", n), QStringLiteral("s"),
                                           {}, QString()));
            figures.push_back(pairedFigure(QStringLiteral("code_window_per_character"), n, perCharacter(n),
                                           QStringLiteral("ns"), perCharacter(linearBase), linearName));
            figures.push_back(pairedFigure(QStringLiteral("code_window_memory"), n, peakMiB, QStringLiteral("MiB"),
                                           textMiB, QStringLiteral("the text (2 bytes a character)")));
        }
        if (!get("startup", n).empty())
            figures.push_back(pairedFigure(QStringLiteral("startup"), n, get("startup", n), QStringLiteral("s"),
                                           get("startup_loader", n), loaderName + QStringLiteral(" process")));
        figures.push_back(pairedFigure(QStringLiteral("generate"), n, get("generate", n), QStringLiteral("s"),
                                       get("uic", n), QStringLiteral("uic")));
        figures.push_back(perComponentFigure("generate", n));
        figures.push_back(pairedFigure(QStringLiteral("clear"), n, get("clear", n), QStringLiteral("s"),
                                       get("form_clear", n), QStringLiteral("delete form")));
        figures.push_back(pairedFigure(QStringLiteral("peak_memory_load"), n, mib("memory_korvi"), QStringLiteral("MiB"),
                                       mib("memory_loader"), loaderName));
        figures.push_back(pairedFigure(QStringLiteral("memory_per_component"), n,
                                       differences(get("memory_korvi", n), get("memory_base", n), n),
                                       QStringLiteral("KiB"),
                                       differences(get("memory_loader", n), get("memory_loader_base", n), n),
                                       loaderName));
        if (!get("memory_window", n).empty()) {
            figures.push_back(pairedFigure(QStringLiteral("peak_memory_window"), n, mib("memory_window"),
                                           QStringLiteral("MiB"), mib("memory_loader_shown"),
                                           loaderName + QStringLiteral(" shown")));
            figures.push_back(pairedFigure(QStringLiteral("memory_per_component_window"), n,
                                           differences(get("memory_window", n), get("memory_window_base", n), n),
                                           QStringLiteral("KiB"),
                                           differences(get("memory_loader_shown", n), get("memory_loader_shown_base", n), n),
                                           loaderName + QStringLiteral(" shown")));
        }
    }
    if (!sides.empty())
        for (int side : sides)
            for (const char* name : {"huge_scroll_step", "huge_window_resize"})
                if (!get(name, side).empty())
                    figures.push_back(pairedFigure(QString::fromLatin1(name), side, get(name, side), QStringLiteral("ms"),
                                                   get(name, sides.front()),
                                                   QStringLiteral("Korvi at %1 px").arg(sides.front()), 1e3));
    return figures;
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
            fail(QStringLiteral("usage: korvi_bench [--sizes 100,1000,5000,20000] [--reps 5] [--keep FOLDER]"));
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
        return peakMode(args[2], args.value(3), args.value(4).toInt(), args.value(5).toInt());

    const Options options = parseOptions(args);
    QTemporaryDir temporary;
    if (!temporary.isValid())
        fail(QStringLiteral("no temporary folder"));
    const QString dir = options.keep.isEmpty() ? temporary.path() : options.keep;
    QDir().mkpath(dir);
    const double loadBefore = loadAverage();
    Runs runs;
    for (int n : options.sizes)
        prepare(n, options, dir, runs);
    measureInTurns(options, [&](int n) { measureRound(n, dir, runs); }, options.repetitions);
    // At least three starts of each side for a range.
    measureInTurns(options, [&](int n) { measureStartup(n, dir, runs); }, std::max(3, options.repetitions));
    for (int n : options.sizes) {
        std::fprintf(stderr, "measuring the memory at N = %d ...\n", n);
        measureMemory(n, options, dir, runs);
    }
    std::fprintf(stderr, "measuring the huge design ...\n");
    for (int side : options.sides)
        measureHugeDesign(side, options, runs);
    printFigures(buildFigures(runs, options.sizes, options.sides), loadBefore, loadAverage());
    return 0;
}
