/*
 * Makes key scripts from seeds, plays them to a program on a sample and judges how each run ended.
 * Strokes are drawn by percentage from the tables below and put behind one of the plan's openings.
 * Every run has its own work folder and data file, and `fault_of` turns its result into a
 * description of the fault, or nothing. Scripts depend on the order of the draws and on the
 * tables, so a change to either gives old seeds new keys.
 */
#include "tests/support/random_keys.hpp"

#include <array>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <random>

#include "framework/console/session/module.hpp"
#include "platform/process.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

constexpr const char* DATA_FILE = "DATA.ZEM";
constexpr int STROKES_PER_RUN = 250;
constexpr unsigned SECONDS_PER_RUN = 60;
constexpr int TIMED_OUT = 128 + SIGALRM;

// Some of these lie beyond common limits: 32768 is one more than a signed 16-bit integer holds,
// and 1e30 exceeds any 64-bit integer. "2 1" is a pair in falling order.
constexpr std::array NUMBERS{"0",    "1",     "2",   "3",   "4",    "5",     "10",
                             "100",  "1000",  "-1",  ".5",  ".001", "32768", "1e9",
                             "1e30", "1e-30", "1-2", "1-3", "2-4",  "1 2",   "2 1"};
// An entry listed twice, as "<down>" is, comes up twice as often.
constexpr std::array CURSOR_KEYS{
    "<up>",         "<down>",         "<down>",          "<left>",
    "<right>",      "<home>",         "<end>",           "<page_up>",
    "<page_down>",  "<tab>",          "<backspace>",     "<del>",
    "<insert>",     "<ctrl_left>",    "<ctrl_right>",    "<ctrl_backspace>",
    "<ctrl_enter>", "<ctrl_page_up>", "<ctrl_page_down>"};
// No slash, colon or star: a typed name stays in the folder and matches none of the run's own
// files.
constexpr std::array SIGNS{"-", "+", ".", ",", "=", "<lt>", ">", "(", ")", "'"};
// The menu behind F9 leads to the command line, so it is only entered together with the way out.
constexpr std::array FUNCTION_KEYS{"<f1>",
                                   "<f2>",
                                   "<f3>",
                                   "<f4>",
                                   "<f5>",
                                   "<f6>",
                                   "<f7>",
                                   "<f8>",
                                   "<f10>",
                                   "<f9><f9><page_down><esc><esc>",
                                   "<f9><f10><down><esc><esc>"};

/// Uses no distribution of the library: those differ from one library to the next.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    // The limit must not be 0, so the lists to choose from, the plan's hot keys among them, must
    // not be empty. The sequence of `std::mt19937` is fixed by the standard, and the remainder
    // keeps the draws the same everywhere.
    std::size_t below(std::size_t limit) { return engine_() % limit; }

    template <typename Choices>
    std::string one_of(const Choices& choices) {
        // Starting from an empty string lets a choice be a single character or a C string.
        return std::string() + choices[below(choices.size())];
    }

private:
    std::mt19937 engine_;
};

std::string random_stroke(Dice& dice, std::string_view hot_keys) {
    using namespace std::string_view_literals;
    // One draw is held against rising bounds, so each share is the distance from the bound before:
    // 45 passes 30 and 40 and gives a number with "<enter>", which has 10 in 100. Letters get the
    // last 7.
    const std::size_t percent = dice.below(100);
    if (percent < 30) return dice.one_of(hot_keys);
    // The digits 1, 2 and 3 stand here three times each, for 3 chances in 16 apiece.
    if (percent < 40) return dice.one_of("0111222333456789"sv);
    if (percent < 50) return dice.one_of(NUMBERS) + "<enter>";
    if (percent < 64) return "<enter>";
    if (percent < 70) return "<space>";
    if (percent < 75) return "<esc>";
    if (percent < 88) return dice.one_of(CURSOR_KEYS);
    if (percent < 91) return dice.one_of(FUNCTION_KEYS);
    if (percent < 93) return dice.one_of(SIGNS);
    return dice.one_of("abcdefghijklmnopqrstuvwxyzagnpy"sv);
}

// Text that does not start with a number makes `std::stoul` throw, so a mistyped setting does not
// pass for the default.
std::uint32_t number_from_environment(const char* name, std::size_t otherwise) {
    const std::optional<std::string> text = platform::environment_value(name);
    return static_cast<std::uint32_t>(text ? std::stoul(*text) : otherwise);
}

ProgramRun run_on_sample(const RandomKeyPlan& plan, ProgramCall call) {
    // This comes first and lives until the return, since the data file and the files of
    // `run_program` have relative names.
    const WorkFolder folder;
    // Should the keys start a command interpreter, this one ends at once and does nothing.
    setenv("COMSPEC", "/bin/true", 1);
    unsetenv("ZEM_PRINTER");
    write_data_file(DATA_FILE, read_file(ZEM_SOURCE_DIR "/" + std::string(plan.sample)));
    call.program = plan.program;
    call.data_file = DATA_FILE;
    call.seconds_allowed = SECONDS_PER_RUN;
    return run_program(call);
}

// The first match is reported, so the order counts: a run out of time also has an exit code other
// than MODULE_EXIT_CODE, but gets the clearer message.
std::optional<std::string> fault_of(const ProgramRun& run) {
    if (run.exit_code == TIMED_OUT) return "did not end in time";
    if (!run.standard_error.empty()) return "wrote to standard error";
    if (run.exit_code != MODULE_EXIT_CODE) return "ended with " + std::to_string(run.exit_code);
    // Running out of keys counts as an interruption too, but the macro has been closed by then.
    if (run.end_word == MODULE_END_INTERRUPTED && run.bytes_played) {
        return "gave up with a system error at byte " + std::to_string(*run.bytes_played) +
               " of the macro";
    }
    return std::nullopt;
}

}  // namespace

// Yields the same script for the same seed and hot keys. A stroke can be several keys, so the
// script usually holds more than 250.
std::string random_key_script(std::uint32_t seed, std::string_view hot_keys) {
    Dice dice(seed);
    std::string script;
    for (int stroke = 0; stroke < STROKES_PER_RUN; ++stroke)
        script += random_stroke(dice, hot_keys);
    return script;
}

::testing::AssertionResult openings_are_accepted(const RandomKeyPlan& plan) {
    for (const std::string& opening : plan.openings) {
        const ProgramRun run = run_on_sample(plan, {.keys = opening});
        // An accepted opening is played to its end, and running out of keys then counts as an
        // interruption without a fault. Any other end word means that the program ended in another
        // way.
        if (run.end_word != MODULE_END_INTERRUPTED || fault_of(run)) {
            return ::testing::AssertionFailure() << opening << "\n" << run.error_screen;
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult survives_random_keys(const RandomKeyPlan& plan) {
    const std::size_t openings = plan.openings.size();
    const std::uint32_t first = number_from_environment("ZEM_RANDOM_SEED", 0);
    const std::uint32_t runs = number_from_environment("ZEM_RANDOM_RUNS", openings);
    // Comparing with != lets the seeds wrap round: from 4294967295, two runs take that seed and
    // then 0.
    for (std::uint32_t seed = first; seed != first + runs; ++seed) {
        const std::string keys =
            plan.openings[seed % openings] + random_key_script(seed, plan.hot_keys);
        // Every third round through the openings is in the brief style. With 4 openings, seeds 8
        // to 11 give 2 here and are brief, while 0 to 7 are not.
        const bool brief = seed / openings % 3 == 2;
        const ProgramRun run = run_on_sample(
            plan, {.keys = keys,
                   .report_style = brief ? ReportStyle::brief : ReportStyle::long_form,
                   .plain_macro = true});
        // The message holds the seed and the whole script, which is enough to repeat the run.
        if (const std::optional<std::string> fault = fault_of(run)) {
            return ::testing::AssertionFailure()
                   << plan.program << " " << *fault << "; ZEM_RANDOM_SEED=" << seed << "\n"
                   << keys;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace zem::test
