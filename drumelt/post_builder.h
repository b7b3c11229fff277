#pragma once
// The forum post: the report and each chosen map in "[CODE]" blocks, brackets
// turned into braces, map lines cut to their first four comma fields and the
// key-serial channels redacted; split into clipboard segments between maps,
// written to ChannelMapsPost.txt and, on request, to a file of the user's.
// The building is FileDrumelt::BuildPost (collector.h), defined in post_builder.cpp.
#include <cstdint>
#include <string_view>

namespace drumelt {

inline constexpr const char* kPostFileName = "ChannelMapsPost.txt";
// The maps' text a clipboard segment may hold before the next map starts a new one.
inline constexpr int32_t kSegmentLimit = 250000;
inline constexpr const char* kRedactedText = "Redacted by Kestrowe for User Privacy";

class ClipboardTarget {
public:
    virtual ~ClipboardTarget() = default;
    // Replaces the clipboard's content with the UTF-8 text; false when the clipboard could not be used.
    virtual bool SetText(std::string_view utf8) = 0;
};

}  // namespace drumelt
