#include "modules/common/algebra/sweep.hpp"

#include <vector>

namespace zem {
namespace {

/// The two directions differ only in the sign that the pivot's row takes.
void sweep(SymmetricMatrix& m, int k, double row_sign) {
    const double pivot = m(k, k);
    std::vector<double> row(m.order());
    for (int i = 0; i < m.order(); ++i) {
        row[i] = m(i, k);
    }
    m.add_outer_product(row, -1 / pivot);
    for (int i = 0; i < m.order(); ++i) {
        m(i, k) = row_sign * row[i] / pivot;
    }
    m(k, k) = -1 / pivot;
}

}  // namespace

bool dsc_sweep_in(SymmetricMatrix& m, int k, double least_pivot) {
    if (!(m(k, k) > 0 && m(k, k) >= least_pivot)) {
        return false;
    }
    sweep(m, k, 1);
    return true;
}

void dsc_sweep_out(SymmetricMatrix& m, int k) {
    sweep(m, k, -1);
}

}  // namespace zem
