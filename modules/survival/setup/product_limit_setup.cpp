/*
 * Runs the setup screen of the product-limit method, which asks only for the times and their
 * censoring and leaves the editing and drawing of both to the shared time items.
 */
#include "modules/survival/setup/product_limit_setup.hpp"

#include "framework/data/menus/module_menu.hpp"
#include "modules/survival/life_table/setup/time_items.hpp"

namespace zem::survival {
namespace {

class ProductLimitSetup final : public SetupScreen {
public:
    explicit ProductLimitSetup(TimeSettings& times)
        : SetupScreen(PRODUCT_LIMIT_FRAME),
          times_(times),
          time_items_(*this, times, {.variables_row = 5, .censoring_row = 8}) {}

private:
    // The two empty entries hold rows 6 and 7, which brings the censoring item to row 8, the row
    // given to the time items in the constructor.
    std::vector<MenuItem> items() override {
        return {
            time_items_.variables_item(),
            {},
            {},
            time_items_.censoring_item(),
            time_items_.codes_item(),
            TimeItems::censored_code_caption(),
        };
    }

    void draw_values() const override { time_items_.draw_values(); }

    // An empty result means that nothing is missing. There are no groups here, so complete times
    // are enough.
    std::optional<std::string_view> still_missing() const override {
        if (times_.complete()) return std::nullopt;
        return " select VARIABLES (press v, then e) ";
    }

    const TimeSettings& times_;
    TimeItems time_items_;
};

}  // namespace

MenuEnd sur_edit_product_limit_setup(TimeSettings& times) {
    // A failed check of the data file ends the setup as Esc would, before the screen is built.
    if (!dat_recheck_data_file()) return MenuEnd::escape;
    return ProductLimitSetup(times).run();
}

}  // namespace zem::survival
