// The OpenGL objects and calls.
#pragma once

#include <GLES2/gl2.h>

#include <unordered_map>

#include "platform/render/Mesh.h"

namespace platform {

class Gpu {
public:
    Gpu();
    Gpu(const Gpu&) = delete;
    ~Gpu();

    // Without a target, into the window; a target cleared is transparent. Into a target as into the window, as
    // `redraw` says.
    void draw(const Mesh& mesh, const std::shared_ptr<Bitmap>& target, bool clears, bool asIntoTheWindow = false);
    // Draws the mesh only within the regions, each of them cleared to black first unless opaque pictures paint all of
    // it. Without a target, into the window. Into a target as into the window, its rows bottom first, the pixels are
    // those that the window would hold.
    void redraw(const Mesh& mesh, const std::shared_ptr<Bitmap>& target, std::span<const Rect> regions,
                bool asIntoTheWindow = false);
    void patch(const std::shared_ptr<Bitmap>& bitmap, int x, int y, const Pixels& pixels);
    Pixels read(const std::shared_ptr<Bitmap>& bitmap);
    // The bottom left part of the window of that size, top row first.
    Pixels readWindow(int width, int height);
    // Copies a part of the target, the window without one, into the bitmap, which only Copy draws from then on. The
    // window's rows come bottom first.
    void keep(const std::shared_ptr<Bitmap>& target, int targetHeight, const Rect& part,
              const std::shared_ptr<Bitmap>& into);
    // Gives what was drawn into the bitmap a texture of its own, to be read from then on and not drawn into again. The
    // software rasteriser reads a texture that it has drawn into far more slowly: the glow of a line of text, 440 by
    // 64 texels, took half as much time again as a blended picture over the whole window to draw.
    void settle(const std::shared_ptr<Bitmap>& bitmap);
    // Frees the textures of bitmaps that no longer exist.
    void releaseUnused();

private:
    struct Program {
        GLuint id;
        GLint projection, parameter;
    };
    struct Upload {
        std::weak_ptr<Bitmap> bitmap;
        GLuint texture = 0;
        GLint filter = 0;  // as set on the texture; 0 before it is
    };

    // Uploads the bitmap when it is first used.
    Upload& uploadOf(const std::shared_ptr<Bitmap>& bitmap);
    // The bitmap's texture, made if need be, bound and to be read so between texels.
    Upload& bindTextureFor(const std::shared_ptr<Bitmap>& bitmap, GLint filter);
    // Of the bound texture, which is the upload's.
    static void setFilter(Upload& upload, GLint filter);
    void bindTarget(const std::shared_ptr<Bitmap>& target);
    // Binds the target and the mesh's vertices, and answers the projection.
    std::array<float, 4> begin(const Mesh& mesh, const std::shared_ptr<Bitmap>& target, bool isBottomFirst);
    void drawBatches(const Mesh& mesh, const std::array<float, 4>& projection);
    void use(const Material& material, const std::array<float, 4>& projection);

    std::vector<Program> programs_;  // by Shader
    GLuint framebuffer_ = 0, vertexBuffer_ = 0;
    std::unordered_map<const Bitmap*, Upload> uploads_;
};

}  // namespace platform
