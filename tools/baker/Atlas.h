// One atlas: what the lists of its folder ask for, rendered, packed and described.
#pragma once

#include "Drawing.h"
#include "Picture.h"

namespace baker {

class Atlas {
public:
    // Reads every list (*.xml) of the folder. For a preview, only entries whose name begins with `previewPrefix` are
    // read, and clips come out as numbered frames.
    explicit Atlas(const std::filesystem::path& folder, const std::string* previewPrefix = nullptr);

    // Writes `target`.png and `target`.xml.
    void bake(const std::filesystem::path& target);
    // Writes each picture into the folder as a PNG of its own.
    void preview(const std::filesystem::path& folder);
    const Sources& sources() const { return sources_; }

private:
    class Entry;

    void readGroup(pugi::xml_node group, const std::filesystem::path& list);
    void readEntry(const Entry& entry);
    void addFrames(const Entry& entry, Drawing& drawing, const Box& view, const std::string& pattern);
    void addClip(const Entry& entry, Drawing& drawing, const Box& view);
    void add(const Entry& entry, const std::string& name, const Drawing& drawing, const Box& view, double scale);

    std::filesystem::path folder_;
    const std::string* previewPrefix_;
    std::vector<Picture> pictures_;
    pugi::xml_document description_;
    Sources sources_;
};

}  // namespace baker
