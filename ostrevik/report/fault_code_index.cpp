#include "report/fault_code_index.h"

namespace ostrevik {

namespace {

uint32_t Gram(std::string_view s, size_t at, size_t n) {
    uint32_t g = 0;
    for (size_t i = 0; i < n; ++i) g = (g << 8) | static_cast<unsigned char>(s[at + i]);
    return g;
}

void SetBit(std::vector<uint64_t>& bits, uint32_t i) { bits[i >> 6] |= uint64_t{1} << (i & 63); }
bool TestBit(const std::vector<uint64_t>& bits, uint32_t i) { return (bits[i >> 6] >> (i & 63)) & 1; }

size_t Slot(uint64_t key, size_t mask) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<size_t>(key) & mask;
}

}  // namespace

FaultCodeIndex::FaultCodeIndex()
    : keys_(1024, 0), grams1_(256 / 64, 0), grams2_((1u << 16) / 64, 0), grams3_((1u << 24) / 64, 0) {}

// The length in the top byte keeps every key non-zero and distinct.
uint64_t FaultCodeIndex::Pack(std::string_view s) {
    uint64_t k = static_cast<uint64_t>(s.size()) << 56;
    for (size_t i = 0; i < s.size(); ++i) k |= static_cast<uint64_t>(static_cast<unsigned char>(s[i])) << (8 * i);
    return k;
}

bool FaultCodeIndex::HasKey(uint64_t key) const {
    size_t mask = keys_.size() - 1;
    for (size_t i = Slot(key, mask);; i = (i + 1) & mask) {
        if (keys_[i] == key) return true;
        if (keys_[i] == 0) return false;
    }
}

void FaultCodeIndex::AddKey(uint64_t key) {
    if ((used_ + 1) * 2 > keys_.size()) Grow();
    size_t mask = keys_.size() - 1;
    for (size_t i = Slot(key, mask);; i = (i + 1) & mask) {
        if (keys_[i] == key) return;
        if (keys_[i] == 0) {
            keys_[i] = key;
            ++used_;
            return;
        }
    }
}

void FaultCodeIndex::Grow() {
    std::vector<uint64_t> old;
    old.swap(keys_);
    keys_.assign(old.size() * 2, 0);
    used_ = 0;
    for (uint64_t k : old)
        if (k) AddKey(k);
}

bool FaultCodeIndex::ContainedInAny(std::string_view code) const {
    if (code.empty()) return false;
    if (code.size() <= kPacked) {
        if (HasKey(Pack(code))) return true;
    } else if (code.size() <= kShort && longSubstrings_.count(code)) {
        return true;
    }
    return InLongItems(code);
}

void FaultCodeIndex::Add(const std::string& item) {
    if (item.size() > kShort) {
        AddLong(item);
        return;
    }
    const std::string& kept = shortItems_.emplace_back(item);
    std::string_view v(kept);
    for (size_t from = 0; from < v.size(); ++from)
        for (size_t len = 1; from + len <= v.size(); ++len) {
            std::string_view sub = v.substr(from, len);
            if (len <= kPacked) AddKey(Pack(sub));
            else longSubstrings_.insert(sub);
        }
}

void FaultCodeIndex::AddLong(const std::string& item) {
    auto id = static_cast<uint32_t>(longItems_.size());
    longItems_.push_back(item);
    for (size_t i = 0; i < item.size(); ++i) {
        SetBit(grams1_, Gram(item, i, 1));
        if (i + 2 <= item.size()) SetBit(grams2_, Gram(item, i, 2));
        if (i + 3 <= item.size()) SetBit(grams3_, Gram(item, i, 3));
        if (i + 4 <= item.size()) {
            std::vector<uint32_t>& holders = grams4_[Gram(item, i, 4)];
            if (holders.empty() || holders.back() != id) holders.push_back(id);
        }
    }
}

bool FaultCodeIndex::InLongItems(std::string_view code) const {
    if (longItems_.empty()) return false;
    switch (code.size()) {
        case 1: return TestBit(grams1_, Gram(code, 0, 1));
        case 2: return TestBit(grams2_, Gram(code, 0, 2));
        case 3: return TestBit(grams3_, Gram(code, 0, 3));
        default: break;
    }
    // Only items holding every four-character piece of the code can hold the
    // code: the rarest piece names the few candidates to check.
    const std::vector<uint32_t>* fewest = nullptr;
    for (size_t i = 0; i + 4 <= code.size(); ++i) {
        auto it = grams4_.find(Gram(code, i, 4));
        if (it == grams4_.end()) return false;
        if (!fewest || it->second.size() < fewest->size()) fewest = &it->second;
    }
    for (uint32_t id : *fewest)
        if (longItems_[id].find(code) != std::string::npos) return true;
    return false;
}

}  // namespace ostrevik
