/*
 * Times whole runs of the programs and prints a table with a row for each benchmark. A row writes
 * its data file, drives a program through it by keystrokes several times and keeps the best
 * figures; where it has a bare loop, that loop is timed on the same file and the ratio printed.
 * The environment can name a folder of earlier programs to run in turn, and a text that selects
 * rows. A failed run throws, which ends the table with exit status 1.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "bench/bare_loops.hpp"
#include "bench/synthetic_data.hpp"
#include "framework/console/session/module.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::bench {
namespace {

constexpr int REPETITIONS = 5;
constexpr std::int64_t MILLION = 1'000'000;
constexpr const char* DATA_FILE = "BENCH.ZEM";

using BareLoop = double (*)(const std::string& file, const DataShape& shape);

// Keys and data belong together: the variable numbers and code ranges typed in the keys must fit
// the shape. The two views need text that outlives the benchmark, which the literals below do; the
// keys are partly built at run time and so are owned.
struct Benchmark {
    std::string name;
    std::string_view program;
    DataShape data;
    std::string keys;           ///< from the menu to the result
    std::string_view evidence;  ///< in the listing when the result was reached
    // Null leaves out the ratio and the earlier programs as well.
    BareLoop bare_loop = nullptr;
};

std::string repeated(std::string_view keys, int count) {
    std::string all;
    while (count-- > 0) {
        all += keys;
    }
    return all;
}

std::vector<Benchmark> at_their_limits() {
    const std::string times = "v1<enter>e2<enter><enter><enter>";
    // The time and its censoring code are variables 1 and 2, so predictors start at 3: five of
    // them give 3-7, and the last is the VAR7 that the listing must show.
    const auto regression = [](std::string_view model_keys, int predictors) {
        return "r" + std::string(model_keys) + "v1<enter>3-" + std::to_string(2 + predictors) +
               "<enter>e2<enter><enter><enter><enter><enter> ppa";
    };
    const auto survival = [](std::int64_t cases, std::vector<int> groups, int predictors = 0) {
        return DataShape{cases, true, std::move(groups), predictors};
    };
    return {
        {"start-up and exit", "zem_sur", survival(10, {}), "", ""},
        {"life table, 8000 cases", "zem_sur", survival(8000, {}), "l" + times + "<enter>lpa",
         "Life Table"},
        {"Kaplan-Meier, 2500 cases", "zem_sur", survival(2500, {}), "k" + times + "<enter>spa",
         "Percentiles of"},
        {"two samples, 250 cases", "zem_sur", survival(250, {2}),
         "t" + times + "g3<enter><enter><enter><enter>", "Two-Sample Tests"},
        {"ten groups, 5000 cases", "zem_sur", survival(5000, {10}),
         "m" + times + "g3<enter>1-10<enter><enter>", "Chi"},
        {"Cox, 3000 cases x 5", "zem_su2", survival(3000, {}, 5), regression("", 5), "VAR7"},
        {"Cox, 400 cases x 40", "zem_su2", survival(400, {}, 40), regression("", 40), "VAR42"},
        {"exponential, 3000 cases x 5", "zem_su2", survival(3000, {}, 5), regression("m", 5),
         "Constant"},
        {"lognormal, 1325 cases x 3", "zem_su2", survival(1325, {}, 3), regression("mm", 3),
         "Sigma"},
        {"normal, 1325 cases x 3", "zem_su2", survival(1325, {}, 3), regression("mmm", 3), "Sigma"},
        {"associations, 2500 cells",
         "zem_log",
         {.cases = 25'000, .levels = {10, 10, 5, 5}},
         "v1-4<enter>c1-10<enter>1-10<enter>1-5<enter>1-5<enter><enter>apa<esc>pa",
         "Marginal"},
        {"discriminant, 50 variables",
         "zem_dis",
         {.cases = 1000, .levels = {10}, .measures = 50},
         "v1<enter>2-51<enter>c1-10<enter><enter><enter>",
         "Lambda"},
        {"Newman-Keuls, 50 means",
         "zem_man",
         {.cases = 1000, .levels = {50}, .measures = 1},
         "v1<enter>2<enter>o1-50<enter><enter>h1<enter><esc>npa",
         "Newman"},
    };
}

std::vector<Benchmark> long_passes(std::int64_t cases) {
    // The division drops any remainder, so 2,500,000 cases would be named 2 million.
    const std::string size = ", " + std::to_string(cases / MILLION) + " million";
    // Exactly one factor and no survival variables, because bare_cross_products takes the group
    // from the first field and the measures from the second onwards.
    const DataShape groups{.cases = cases, .levels = {3}, .measures = 10};
    return {
        {"log-linear fit, 4 factors" + size,
         "zem_log",
         {.cases = cases, .levels = {4, 4, 4, 4}},
         "v1-4<enter>c" + repeated("1-4<enter>", 4) + "<enter>m12 23 34<enter>",
         "Pearson",
         bare_tabulation},
        {"discriminant, 10 variables" + size, "zem_dis", groups,
         "v1<enter>2-11<enter>c1-3<enter><enter><enter>", "Lambda", bare_cross_products},
        {"MANOVA, 10 variables" + size, "zem_man", groups,
         "v1<enter>2-11<enter>o1-3<enter><enter>apa", "Wilks", bare_cross_products},
    };
}

/// The programs of an earlier version, built apart, to be timed beside these; empty for none.
std::string earlier_programs() {
    const char* folder = std::getenv("ZEM_BENCH_EARLIER");
    return folder == nullptr ? std::string() : folder;
}

/// One run of the whole process, from its start to its exit.
test::ProcessCost run_once(const Benchmark& benchmark, std::string_view programs) {
    const test::ProgramRun run = test::run_program({.program = benchmark.program,
                                                    .data_file = DATA_FILE,
                                                    .keys = benchmark.keys + repeated("<esc>", 8),
                                                    .programs_folder = programs});
    // A run that fails early would look like a fast one, so its cost counts only when both the end
    // word and the listing show that the result was reached.
    if (run.end_word <= MODULE_END_ZCL_ERROR ||
        run.listing.find(benchmark.evidence) == std::string::npos) {
        throw std::runtime_error(benchmark.name + ": no result\n" + run.error_screen + run.listing);
    }
    return run.cost;
}

/// The shortest time and the largest memory of the runs by these programs, and, where earlier
/// programs are given, the shortest time of theirs. The two take turns, so that what else the
/// machine does falls on both alike.
struct Measured {
    test::ProcessCost cost;
    double earlier_seconds = std::numeric_limits<double>::infinity();
};

Measured measure(const Benchmark& benchmark, bool with_earlier) {
    constexpr int PAIRED_REPETITIONS = 15;
    // The first run replaces both of these, whatever its figures.
    Measured best{
        .cost = {.seconds = std::numeric_limits<double>::infinity(), .peak_kilobytes = 0}};
    const int repetitions = with_earlier ? PAIRED_REPETITIONS : REPETITIONS;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        const test::ProcessCost cost = run_once(benchmark, ZEM_BIN_DIR);
        // Other load can only lengthen a run, so the shortest time is the nearest to the program's
        // own; for memory the largest need is the one that matters.
        best.cost = {std::min(best.cost.seconds, cost.seconds),
                     std::max(best.cost.peak_kilobytes, cost.peak_kilobytes)};
        if (with_earlier) {
            // The folder name is a temporary that lasts to the end of this expression, by when the
            // run is over. Memory of the earlier programs is not kept.
            best.earlier_seconds =
                std::min(best.earlier_seconds, run_once(benchmark, earlier_programs()).seconds);
        }
    }
    return best;
}

// Needs a bare loop, and the data file of this benchmark already written.
double bare_seconds(const Benchmark& benchmark) {
    // A bound for the first pass to beat; passes that all took longer would be reported as one
    // hour.
    std::chrono::duration<double> best = std::chrono::hours(1);
    for (int repetition = 0; repetition < REPETITIONS; ++repetition) {
        const auto start = std::chrono::steady_clock::now();
        // The returned sum serves as a check: a count of cases or a sum of squares stays at zero
        // when no case reaches it.
        if (benchmark.bare_loop(DATA_FILE, benchmark.data) <= 0) {
            throw std::runtime_error(benchmark.name + ": the bare loop read nothing");
        }
        // The type is named because the clock's difference has a duration type of its own, and
        // std::min takes two arguments of one type.
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
    }
    return best.count();
}

constexpr int NAME_WIDTH = 40;
constexpr int FIGURE_WIDTH = 9;

// The titles stand in the order in which print_row gathers its figures. The width holds for one
// output only, hence its repetition.
void print_heading() {
    std::cout << std::string(NAME_WIDTH, ' ');
    for (const char* title : {"ms", "peak MB", "bare ms", "ratio"}) {
        std::cout << std::setw(FIGURE_WIDTH) << title;
    }
    if (!earlier_programs().empty()) std::cout << std::setw(FIGURE_WIDTH) << "before";
    std::cout << '\n';
}

void print_row(const Benchmark& benchmark) {
    // Comes first, since the programs and the bare loop all read this file.
    write_synthetic_data(DATA_FILE, benchmark.data);
    const bool with_earlier = benchmark.bare_loop != nullptr && !earlier_programs().empty();
    const Measured measured = measure(benchmark, with_earlier);
    const test::ProcessCost& cost = measured.cost;
    std::vector<double> figures{1000 * cost.seconds,
                                static_cast<double>(cost.peak_kilobytes) / 1024};
    if (benchmark.bare_loop != nullptr) {
        const double bare = bare_seconds(benchmark);
        // The whole process against the bare pass: 0.3 s beside 0.1 s prints 100.0 and 3.0.
        figures.insert(figures.end(), {1000 * bare, cost.seconds / bare});
        // The same pass by the earlier programs, in ms, beside these.
        if (with_earlier) figures.push_back(1000 * measured.earlier_seconds);
    }
    std::cout << std::left << std::setw(NAME_WIDTH) << benchmark.name << std::right << std::fixed
              << std::setprecision(1);
    for (const double figure : figures) {
        std::cout << std::setw(FIGURE_WIDTH) << figure;
    }
    // The flush shows each row as soon as it is known, before the next long measurement begins.
    std::cout << std::endl;
}

}  // namespace
}  // namespace zem::bench

int main() {
    using namespace zem::bench;
    try {
        const zem::test::WorkFolder folder;
        print_heading();
        // ZEM_BENCH_ONLY=log-linear times only the rows whose names hold that text.
        const char* only = std::getenv("ZEM_BENCH_ONLY");
        // All the lists are built before the loop, but data files are written row by row, so a row
        // that is not selected costs next to nothing.
        for (const auto& group :
             {at_their_limits(), long_passes(MILLION), long_passes(10 * MILLION)}) {
            for (const Benchmark& benchmark : group) {
                if (only == nullptr || benchmark.name.find(only) != std::string::npos) {
                    print_row(benchmark);
                }
            }
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
