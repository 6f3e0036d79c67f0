/*
 * Runs the framework on a scripted terminal and lets tests ask what was shown. Keys are queued
 * with type before the routine under test runs; afterwards row and screen read the current frame,
 * while screens and was_shown search the frames kept at each wait for a key.
 */
#include "tests/support/screen_test.hpp"

#include <algorithm>

#include "framework/console/screen/screen.hpp"
#include "framework/output/listing/output_control.hpp"
#include "framework/wiring/reset.hpp"
#include "tests/support/key_script.hpp"

namespace zem::test {
namespace {

constexpr const char* LISTING_NAME = "listing.txt";

}  // namespace

ScreenTest::ScreenTest() {
    // The members are built before this body, so the empty folder is already the current directory
    // here.
    con_reset_framework();
    con_attach_terminal(terminal);
}

ScreenTest::~ScreenTest() {
    // Members are destroyed after this body, so the framework is reset while the terminal still
    // exists.
    con_reset_framework();
}

void ScreenTest::type(std::string_view script) {
    terminal.queue_keys(parse_keys(script));
}

std::string ScreenTest::row(int number) const {
    return platform::row_text(con_frame(), number);
}

std::string ScreenTest::screen() const {
    return platform::frame_text(con_frame());
}

std::vector<std::string> ScreenTest::screens() const {
    std::vector<std::string> texts;
    for (const platform::Frame& frame : terminal.frames_at_waits()) {
        texts.push_back(platform::frame_text(frame));
    }
    return texts;
}

bool ScreenTest::was_shown(std::string_view text) const {
    return std::ranges::any_of(
        screens(), [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

bool ScreenTest::was_refreshed_with(std::string_view text) const {
    // Text of blanks alone becomes empty here, which every kept frame contains.
    const std::string_view wanted = text.substr(0, text.find_last_not_of(' ') + 1);
    return std::ranges::any_of(terminal.frames_shown(), [&](const platform::Frame& frame) {
        return platform::frame_text(frame).find(wanted) != std::string::npos;
    });
}

int ScreenTest::beeps() const {
    return terminal.bells();
}

bool ScreenTest::all_keys_used() const {
    return terminal.keys_left() == 0;
}

void ScreenTest::start_listing() {
    OutputControl& control = out_control();
    control.output_mode = OutputMode::disk;
    control.report_style = ReportStyle::long_form;
    // The relative name lands in the work folder as long as that is the current directory; listing
    // looks for it there.
    control.disk_listing = dat_create_unit(LISTING_NAME);
}

std::string ScreenTest::listing() const {
    return read_listing(folder.path() / LISTING_NAME);
}

}  // namespace zem::test
