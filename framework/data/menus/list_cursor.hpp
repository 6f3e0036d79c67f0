#pragma once

#include <span>
#include <string>

#include "framework/console/screen/screen.hpp"
#include "platform/key.hpp"

namespace zem {

/// One direction of a list that is larger than its view. Everything counts from 0.
struct ListAxis {
    int total;
    int visible;
    int current = 0;
    int first_visible = 0;

    /// Makes the index current, clamped to the list, and scrolls no further than it must.
    void move_to(int index);
};

struct ListCursor {
    ListAxis rows;
    ListAxis columns;
    bool wrap = false;
};

/// Moves the cursor. False when the key is no cursor key or would leave the list.
bool dat_run_list_keys(Key key, ListCursor& cursor);

/// Items of one width, row by row in as many columns as fit the area. The items must outlive it.
class PickColumns {
public:
    PickColumns(Rect area, std::span<const std::string> items, int item_width);

    int current() const;
    void move_to(int index);

    /// False for a key that is no cursor key.
    bool take_key(Key key);

    void draw(bool highlighted = true) const;

private:
    Rect area_;
    std::span<const std::string> items_;
    int item_width_;
    ListCursor cursor_;
};

/// Shows such a list and moves `current` through it until another key comes. Returns that key.
Key dat_show_pick_columns(Rect area, std::span<const std::string> items, int item_width,
                          int& current);

}  // namespace zem
