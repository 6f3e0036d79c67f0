/*
 * Carries a program from its start to its exit code. `con_run_module` opens the terminal and hands
 * over to `con_run_session`, which starts the session, runs the main loop and ends the session.
 * Early exits travel as a thrown `ProgramExit`, and fatal errors become one too, so they meet at
 * the same `con_end_session` call.
 */
#include "framework/console/session/module.hpp"

#include <array>
#include <exception>
#include <new>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/services.hpp"
#include "framework/console/session/critical_error.hpp"

namespace zem {
namespace {

ModuleInfo running_module{};

/// What nobody expected still ends the program in good order, with the session state written.
void run_guarded(const std::function<void()>& main_loop) {
    // `ProgramExit` does not derive from `std::exception`, so it passes both handlers and reaches
    // `con_run_session`. `bad_alloc` does derive from it and must be caught first.
    try {
        main_loop();
    } catch (const std::bad_alloc&) {
        con_fatal_error(static_cast<int>(Message::out_of_work_space));
    } catch (const std::exception&) {
        con_fatal_error(static_cast<int>(Message::internal_error));
    }
}

}  // namespace

const ModuleInfo& con_module() {
    return running_module;
}

void con_set_module(const ModuleInfo& module) {
    running_module = module;
}

std::string_view con_module_code() {
    constexpr int FIRST_MODULE = 16;
    // Number 16 gives index 1, "MAN", and 19 gives 4, "SUR". Numbers outside the table, such as
    // the initial 0, get the general code at index 0.
    const int index = running_module.number - FIRST_MODULE + 1;
    return index >= 1 && index < std::ssize(HELP_FILE_CODES) ? HELP_FILE_CODES[index]
                                                             : HELP_FILE_CODES[0];
}

int con_run_module(const ModuleInfo& module, const std::function<void()>& main_loop) {
    // Owned here so that it outlives the session, whose last steps may still use the attached
    // terminal.
    const std::unique_ptr<platform::Terminal> terminal = platform::open_terminal();
    con_attach_terminal(*terminal);
    con_set_hot_keys(HOT_KEY_WORD);
    return con_run_session(module, main_loop);
}

int con_run_session(const ModuleInfo& module, const std::function<void()>& main_loop) {
    con_set_module(module);
    platform::set_device_error_handler(con_ask_retry);
    // Stays the end word when the main loop simply returns.
    int end_word = module.number;
    try {
        con_start_session();
        run_guarded(main_loop);
    } catch (const ProgramExit& exit) {
        end_word = exit.end_word;
    }
    const bool recorded = con_end_session(end_word);
    // Removed only after the session has ended, so a device error while its file is written can
    // still be answered.
    platform::set_device_error_handler({});
    return recorded ? MODULE_EXIT_CODE : MODULE_FAILURE_EXIT_CODE;
}

void con_exit_program(int end_word) {
    throw ProgramExit{end_word};
}

void con_fatal_error(int number) {
    con_draw_shadow_box({1, 1, 30, 4}, FrameStyle::single_line);
    con_put_text(2, 3, " ZEM: system error no " + std::to_string(number), Colour::box);
    con_beep();
    con_wait_key_prompt(3, 3);
    con_exit_program(MODULE_END_INTERRUPTED);
}

}  // namespace zem
