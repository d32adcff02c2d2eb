// A table of rules in which the latest rule that matches gives the result.
#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace MIREL::DebugMenu {

// Rules are plain function pointers, so a lambda serves only if it captures nothing. That also
// makes them comparable, which the check for duplicates needs.
template <class TIn, class TOut>
class Selector {
public:
    using Rule = bool (*)(const TIn&);

    bool IsEmpty() const { return m_matchers.empty(); }

    void AddMatcher(Rule rule, TOut result) {
        if (std::ranges::count(m_matchers, rule, &Matcher::rule) > 0)
            throw std::invalid_argument("The rule has already been added");
        // Inserting at the front lets Select stop at its first match and still prefer the newest
        // rule.
        m_matchers.insert(m_matchers.begin(), {rule, std::move(result)});
    }

    // Empty if no rule matches; a catch-all added first rules that out.
    std::optional<TOut> Select(const TIn& input) const {
        const auto found = std::ranges::find_if(m_matchers, [&](const Matcher& each) { return each.rule(input); });
        return found == m_matchers.end() ? std::nullopt : std::optional(found->result);
    }

private:
    struct Matcher {
        Rule rule;
        TOut result;
    };

    std::vector<Matcher> m_matchers;
};

} // namespace MIREL::DebugMenu
