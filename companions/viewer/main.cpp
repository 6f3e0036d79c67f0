/*
 * Opens the file named on the command line and hands it to the pager on a full screen.
 */
#include <cstdio>
#include <cstdlib>

#include "companions/viewer/open_document.hpp"
#include "companions/viewer/pager.hpp"
#include "framework/console/screen/screen.hpp"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: ZEM_TV.EXE FILE\n", stderr);
        return EXIT_FAILURE;
    }
    // Opened before the terminal, so that a failure still reaches stderr as plain text with a
    // failing exit status.
    const auto document = zem::viewer::open_document(argv[1]);
    if (!document) {
        std::fprintf(stderr, "cannot read %s\n", zem::to_utf8(argv[1]).c_str());
        return EXIT_FAILURE;
    }
    const auto terminal = zem::platform::open_terminal();
    zem::con_attach_terminal(*terminal);
    zem::con_set_long_screen(true);
    zem::con_park_cursor();
    zem::viewer::page_through(*document, argv[1]);
    return EXIT_SUCCESS;
}
