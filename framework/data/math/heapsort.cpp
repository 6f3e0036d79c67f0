/*
 * Sorts values in ascending order in place and moves each companion along with its value.
 * `dat_heapsort` first builds a heap with the largest value on top, then repeatedly moves the top
 * behind the shrinking heap and repairs it with `sift_down`. Rows with equal values may change
 * their order.
 */
#include "framework/data/math/heapsort.hpp"

#include <cassert>
#include <cstddef>
#include <utility>

namespace zem {
namespace {

struct Columns {
    std::span<double> values;
    std::span<double> companions;

    void swap_rows(std::size_t a, std::size_t b) const {
        std::swap(values[a], values[b]);
        std::swap(companions[a], companions[b]);
    }
};

/// Sinks a row until no child is larger. Of two equal children the left one rises.
void sift_down(const Columns& heap, std::size_t parent, std::size_t size) {
    for (std::size_t child = 2 * parent + 1; child < size; child = 2 * parent + 1) {
        if (child + 1 < size && heap.values[child] < heap.values[child + 1]) {
            ++child;
        }
        if (!(heap.values[parent] < heap.values[child])) {
            return;
        }
        heap.swap_rows(parent, child);
        parent = child;
    }
}

}  // namespace

void dat_heapsort(std::span<double> values, std::span<double> companions) {
    assert(values.size() == companions.size());
    const Columns heap{values, companions};
    // Rows from half the size on have no children. With 5 values only rows 1 and 0 are sunk, the
    // lower one first, since `sift_down` needs the heaps below its row to be in order.
    for (std::size_t parent = values.size() / 2; parent > 0; --parent) {
        sift_down(heap, parent - 1, values.size());
    }
    for (std::size_t size = values.size(); size > 1; --size) {
        // The largest remaining value takes its final place at the end, which the smaller size
        // then keeps out of the heap.
        heap.swap_rows(0, size - 1);
        sift_down(heap, 0, size - 1);
    }
}

}  // namespace zem
