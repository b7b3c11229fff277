#include <vector>

#include "battery12v/history_records.h"

namespace ostrevik::bat {

// The record layouts join here as they are written, one list per group of records.
std::span<const Branch> DecodingBranches() {
    static const std::vector<Branch> all = [] {
        std::vector<Branch> v;
        for (std::span<const Branch> group : {
                 Records1To5Branches(),
                 Records6To11Branches(),
                 Records12To18Branches(),
             })
            v.insert(v.end(), group.begin(), group.end());
        return v;
    }();
    return all;
}

}  // namespace ostrevik::bat
