#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/services.hpp"
#include "framework/data/cases/current_file.hpp"

namespace zem {

void out_names_switch_on() {
    if (dat_has_data_file()) con_hot_keys().data_specs = true;
}

}  // namespace zem
