/*
 * Switches the data specs hot key on when there is a data file, and chooses the viewer program by
 * a file's extension, with one viewer for all the rest.
 */
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/services.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/files/file_names.hpp"

namespace zem {

void out_names_switch_on() {
    if (dat_has_data_file()) con_hot_keys().data_specs = true;
}

std::string_view con_viewer_for(std::string_view file_name) {
    const std::string extension = con_file_extension(file_name);
    if (extension == "ZEM") return "ZEM_QDAT.EXE";
    if (extension == "SEL") return "ZEM_SV.EXE";
    return "ZEM_TV.EXE";
}

}  // namespace zem
