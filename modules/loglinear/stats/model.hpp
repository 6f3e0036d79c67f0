#pragma once

#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "modules/loglinear/stats/table.hpp"

namespace zem::loglinear {

/// A set of factors, counted from 0: an effect, or a class that generates a hierarchical model.
class GeneratingClass {
public:
    GeneratingClass() = default;
    GeneratingClass(std::initializer_list<std::size_t> factors);

    void add(std::size_t factor) { members_.set(factor); }
    void remove(std::size_t factor) { members_.reset(factor); }

    /// The number of factors.
    std::size_t order() const { return members_.count(); }

    /// The factors in ascending order.
    std::vector<std::size_t> factors() const;

    bool contains(std::size_t factor) const { return members_.test(factor); }

    /// Whether every factor of the effect is one of this class.
    bool implies(GeneratingClass effect) const { return (effect.members_ & ~members_).none(); }

    bool operator==(const GeneratingClass&) const = default;

private:
    std::bitset<MAX_FACTORS> members_;
};

/// The generating classes of a hierarchical model, none of them empty, in the order in which they
/// are fitted and shown. Without any class it is the constant model.
using Model = std::vector<GeneratingClass>;

/// Whether some class of the model implies the effect.
bool model_implies(const Model& model, GeneratingClass effect);

/// All effects of one order (1 or more), sorted by their highest factor, then the next highest and
/// so on: 12 13 23 14 24 34.
Model all_effects_of_order(std::size_t factors, std::size_t order);

/// The same effects in dictionary order: 12 13 14 23 24 34.
Model llm_list_k_factor_effects(std::size_t factors, std::size_t order);

/// The effects of one order lower: 12 13 23 for 123, and none for a main effect.
Model sub_effects(GeneratingClass effect);

/// How the classes of a model are shown: the user's factor numbers, the highest first ("431").
std::vector<std::string> llm_class_codes(const Model& model);

/// How an effect is labelled in the tests of association: the lowest factor first ("134").
std::string effect_code(GeneratingClass effect);

}  // namespace zem::loglinear
