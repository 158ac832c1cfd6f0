// A baked sheet of named pictures, with the timelines that are made of them.
#pragma once

#include <unordered_map>

#include "platform/display/Clips.h"

namespace platform {

class Atlas {
public:
    // The PNG is decoded only when its pixels are first needed. Throws a Fatal that names `path`.xml or .png.
    static Atlas fromFiles(const std::string& path);

    // An atlas compiled into the program. It stays decoded for as long as one of its textures is in use.
    static Atlas embedded(const std::string& name);

    Bitmap& bitmap() const { return *bitmap_; }
    // Both give nothing for an unknown name.
    const Texture* texture(const std::string& name) const;
    std::shared_ptr<const Timeline> timeline(const std::string& name) const;

private:
    Atlas(std::string_view description, std::shared_ptr<Bitmap> bitmap, const std::string& source);

    std::shared_ptr<Bitmap> bitmap_;
    std::unordered_map<std::string, Texture> textures_;
    std::unordered_map<std::string, std::shared_ptr<const Timeline>> timelines_;
};

}  // namespace platform
