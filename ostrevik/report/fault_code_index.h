#pragma once
// The fault-code list's duplicate test: a code is a duplicate when some item
// of the list contains it (case-sensitive substring; an empty code never is).
// A report may record a hundred thousand codes, some of them whole lines long,
// so the test must not scan every item for every code:
//
//   FaultCodeIndex items;
//   if (!items.ContainedInAny(code)) items.Add(code);
//
// Short items keep every substring; long items are found through the
// four-character pieces they hold, and every candidate is checked exactly, so
// the answer is always that of the plain scan.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ostrevik {

class FaultCodeIndex {
public:
    FaultCodeIndex();
    bool ContainedInAny(std::string_view code) const;
    void Add(const std::string& item);

private:
    static constexpr size_t kPacked = 7;  // substrings packed into one 64-bit key
    static constexpr size_t kShort = 16;  // items up to this length keep every substring

    static uint64_t Pack(std::string_view s);
    bool HasKey(uint64_t key) const;
    void AddKey(uint64_t key);
    void Grow();
    void AddLong(const std::string& item);
    bool InLongItems(std::string_view code) const;

    // Short items.
    std::vector<uint64_t> keys_;
    size_t used_ = 0;
    std::deque<std::string> shortItems_;  // stable storage behind the views
    std::unordered_set<std::string_view> longSubstrings_;

    // Long items: the one-, two- and three-character pieces they hold as bit
    // sets, and for every four-character piece the items that hold it.
    std::vector<std::string> longItems_;
    std::vector<uint64_t> grams1_, grams2_, grams3_;
    std::unordered_map<uint32_t, std::vector<uint32_t>> grams4_;
};

}  // namespace ostrevik
