#pragma once

#include <string_view>

#include "framework/console/screen/screen.hpp"
#include "framework/data/files/data_file.hpp"

namespace zem {

/// Opens and checks the data file that the session names, and makes it the current one. After a
/// refusal, shown at `message_at` until a key is pressed, the session has no data file.
/// A weight variable that the file lacks is given up. A case selection in force is compiled again
/// for the file, and is switched off, with the compiler's message, when it no longer compiles.
bool dat_read_file_header(Position message_at = {23, 1});

/// Says why a file was refused, waits for a key, and clears from that row down.
void dat_show_file_refusal(std::string_view name, FileType expected, const FileRefusal& refusal,
                           Position message_at);

/// Whether the session's data file is loaded.
bool dat_has_data_file();

/// The file loaded last. Its description outlives a read error, so results can still name it.
const DataFile& dat_current_file();

/// A variable of the current file, numbered from 1.
const Variable& dat_variable(int number);

/// Changes whenever a file is loaded that is not the one before it, or that has other variables.
/// Variable numbers chosen under another stamp mean nothing.
int dat_data_file_stamp();

/// Whether the name leads to the data file being analysed.
bool dat_is_current_file(std::string_view name);

/// As at the start of a program: no file has been loaded.
void dat_reset_current_file();

}  // namespace zem
