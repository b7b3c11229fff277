#pragma once
// The forum post: the report and each chosen map in "[CODE]" blocks, brackets
// turned into braces, map lines cut to their first four comma fields and the
// key-serial channels redacted; split into clipboard segments between maps,
// written to ChannelMapsPost.txt and, on request, to a file of the user's.
// The building is FileDrumelt::BuildPost (collector.h), defined in post_builder.cpp.
//
// A post can be far larger than the memory there is (a report that lists one
// address thousands of times posts that many copies of its map), so it is
// written to its file as it is built, and its segments are read back from
// there when they are copied or saved.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    // The same with a text the caller no longer needs, which a clipboard that
    // keeps its own copy may take over instead of copying it.
    virtual bool TakeText(std::string&& utf8) { return SetText(utf8); }
};

// The file a post was written to, held open to read it back: ChannelMapsPost.txt
// replaced or deleted later leaves it readable where the system allows that
// (elsewhere the open file keeps others from replacing it), and one rewritten
// in place is noticed by its size and time, so a segment is never read from
// another post.
class PostFile {
public:
    // Opens the file just written at `path`. A `temporary` file is the
    // program's own: it goes when it is no longer needed.
    PostFile(std::filesystem::path path, bool temporary);
    ~PostFile();
    PostFile(const PostFile&) = delete;
    PostFile& operator=(const PostFile&) = delete;

    // Notes the file's size and time once the post is written; false when it
    // is not open or its size is not `bytes`.
    bool Seal(uint64_t bytes);
    // False when the file has changed since Seal.
    bool Unchanged() const;
    bool ReadAt(uint64_t offset, char* out, size_t size) const;
    // True when `path` names this very file (a link: the file it leads to).
    bool SameFileAs(const std::filesystem::path& path) const;

private:
    // The size of the open file; UINT64_MAX when it cannot be told.
    uint64_t OpenSize() const;

    std::filesystem::path path_;
    bool temporary_;
    mutable std::ifstream in_;
    bool sealed_ = false;
    uint64_t size_ = 0;
    std::filesystem::file_time_type modified_{};
};

// The segments of the last post: each is where it stands in the post's file
// (whose lines end with CR LF) and reads back as its text with LF line ends.
class PostSegments {
public:
    struct Place {
        uint64_t offset = 0;     // in the file
        uint64_t fileBytes = 0;  // in the file, CR LF line ends
        uint64_t textBytes = 0;  // the segment's text, LF line ends
    };

    size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }
    // Segment i's text; empty when the file no longer holds it.
    std::string operator[](size_t i) const;
    // The same; throws std::out_of_range for an index that names no segment.
    std::string at(size_t i) const;
    // Segment i's text; false when the file no longer holds it (changed, unreadable).
    bool Read(size_t i, std::string& text) const;
    // Hands segment i's text on in pieces of at most 64 kB; false when the
    // file no longer holds it or `piece` returned false.
    bool ForEachPiece(size_t i, const std::function<bool(std::string_view)>& piece) const;
    // The file the segments stand in.
    const PostFile* file() const { return file_.get(); }

    void Assign(std::shared_ptr<PostFile> file, std::vector<Place> places);
    void clear();

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string;
        const_iterator(const PostSegments* segments, size_t i) : segments_(segments), i_(i) {}
        std::string operator*() const { return (*segments_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return i_ == other.i_; }
        bool operator!=(const const_iterator& other) const { return i_ != other.i_; }

    private:
        const PostSegments* segments_;
        size_t i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, places_.size()}; }

private:
    std::shared_ptr<PostFile> file_;
    std::vector<Place> places_;
};

}  // namespace drumelt
