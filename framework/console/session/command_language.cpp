/*
 * Reads the start block of a command-language run and ends the run on an error. Both entry points
 * work on the key file in the macro state, and do nothing unless keys are being played and the
 * session word has `ZCL_RUN_ACTIVE`. On an error `ZCL_RUN_FAILED` is set first; then the program
 * exits, or `give_up_run` resets the macro state and control returns to the caller.
 */
#include "framework/console/session/command_language.hpp"

#include <array>

#include "framework/console/keys/key_reader.hpp"
#include "framework/console/keys/macro_state.hpp"
#include "framework/console/screen/screen.hpp"
#include "framework/console/session/module.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/dialogs/file_dialogs.hpp"
#include "framework/data/files/file_header.hpp"
#include "platform/files.hpp"

namespace zem {
namespace {

constexpr char START_BLOCK_MARK = '\xFF';
// Offsets within the body, which follows the mark and a length byte. A body of 5 bytes holding 2,
// 3 and "ABC" means style 2 and job header "ABC"; with mark and length the block takes 7 bytes.
constexpr std::size_t STYLE_AT = 0;
constexpr std::size_t HEADER_LENGTH_AT = 1;
constexpr std::size_t HEADER_AT = 2;

bool run_is_active() {
    return con_keys_are_played() && (con_session().command_language_word & ZCL_RUN_ACTIVE) != 0;
}

void give_up_run() {
    constexpr std::string_view NOTICE = " ZCL: an error has occurred in ZEM module";
    constexpr std::size_t SHOWN = 32;
    // This replaces the key file's unit too, so a reference into the old macro state must not be
    // used after the call.
    con_macro_state() = {};
    con_put_text(1, 1, NOTICE.substr(0, SHOWN), Colour::message);
}

bool con_save_screen_file() {
    std::string bytes;
    for (const platform::Cell& cell : con_frame().cells) {
        bytes += cell.character;
        bytes += static_cast<char>(cell.attribute);
    }
    // A link of the dump's name is replaced, never written through.
    std::optional<platform::Replacement> file =
        platform::Replacement::begin(SCREEN_DUMP_NAME, platform::Replacement::Links::replace);
    // The order matters: the replacement is committed only after the bytes were written in full.
    return file && file->file().write_at(0, bytes) &&
           file->commit(platform::Replacement::Flush::skip);
}

/// The mark takes the place of the keys, so only in a key file that is nothing else.
bool leave_error_mark(FileUnit& keys) {
    if (dat_kept_file(keys.name, false) || dat_has_file_signature(keys.name)) return false;
    keys.position = 0;
    return keys.file.write_at(0, ZCL_ERROR_MARK) && keys.file.truncate(std::ssize(ZCL_ERROR_MARK));
}

// `body` must hold at least `HEADER_AT` bytes, which the caller checks. A zero byte leaves its
// setting empty. The casts keep bytes above 127 from turning negative. A header length beyond the
// end of the body is cut to what is there.
ZclStartBlock decode_start_block(std::string_view body) {
    ZclStartBlock block;
    if (const auto style = static_cast<unsigned char>(body[STYLE_AT])) block.report_style = style;
    if (const auto length = static_cast<unsigned char>(body[HEADER_LENGTH_AT])) {
        block.job_header = trim_end(body.substr(HEADER_AT, length));
    }
    return block;
}

}  // namespace

ZclStartBlock con_read_zcl_start_block() {
    if (!run_is_active()) return {};
    FileUnit& keys = con_macro_state().file.value();
    std::array<char, 2> head{};
    // Too few bytes or another first byte means that there is no block. The position has not
    // moved, so nothing of the key file is consumed.
    if (keys.file.read_at(keys.position, head) != head.size()) return {};
    const auto [mark, length] = head;
    if (mark != START_BLOCK_MARK) return {};

    std::string body(static_cast<unsigned char>(length), '\0');
    const std::int64_t body_at = keys.position + std::ssize(head);
    if (body.size() < HEADER_AT || keys.file.read_at(body_at, body) != body.size()) {
        // The runner reads of the failure in the session file.
        con_session().command_language_word |= ZCL_RUN_FAILED;
        give_up_run();
        return {};
    }
    // Moved only after the whole body was read, to the first byte behind the block.
    keys.position = body_at + std::ssize(body);
    return decode_start_block(body);
}

void con_zcl_error_exit() {
    if (!run_is_active()) return;
    con_session().command_language_word |= ZCL_RUN_FAILED;
    if (con_save_screen_file() && leave_error_mark(con_macro_state().file.value())) {
        con_exit_program(MODULE_END_ZCL_ERROR);
    }
    // Reached only when the dump or the mark failed, because `con_exit_program` throws. The mark
    // is tried after the dump, so a failed dump leaves the keys as they were.
    give_up_run();
}

}  // namespace zem
