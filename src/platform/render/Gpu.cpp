/*
 * Draws meshes with OpenGL, into the window when the target is null and otherwise into a bitmap's
 * texture through one shared framebuffer. Textures are found by the address of their bitmap, made
 * on first use and dropped by `releaseUnused` once the bitmap is gone. A pass starts with `begin`,
 * which sets target, viewport, vertices and projection; `drawBatches` relies on that state and
 * adds program, texture and blending for each batch. The OpenGL context must be current
 * throughout.
 */
#include "platform/render/Gpu.h"

#include <cstddef>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

namespace platform {
namespace {

// These are the attribute locations in all the programs alike, so the vertex layout that `begin`
// describes once stays valid while the batches switch programs.
enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr const char* kVertexShader = R"(
    attribute vec2 position, corner;
    attribute vec4 tint;
    uniform vec4 projection;
    varying vec2 uv;
    varying vec4 color;
    void main() {
        gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
        uv = corner;
        color = tint;
    })";

// The text stops in the middle of an assignment, which `link` completes with one of the
// expressions below. `pair` adds two opposite samples without halving them, so its weight counts
// twice: the blur's 0.22703 + 2 * (0.31622 + 0.07027) comes to about 1, which keeps the
// brightness.
constexpr const char* kFragmentHead = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D sheet;
    uniform vec2 parameter;
    varying vec2 uv;
    varying vec4 color;
    vec4 pair(vec2 offset) { return texture2D(sheet, uv + parameter * offset) + texture2D(sheet, uv - parameter * offset); }
    void main() { gl_FragColor = )";

// In the order of Shader. The blur reads nine texels of a bell curve with five filtered samples.
constexpr std::array kFragmentColors = {
    "color",
    "texture2D(sheet, uv) * color",
    "(pair(vec2(1.0)) + pair(vec2(1.0, -1.0))) * 0.25 * color",
    "min(texture2D(sheet, uv).a * parameter.x, 1.0) * color",
    "texture2D(sheet, uv) * 0.22703 + pair(vec2(1.38462)) * 0.31622 + pair(vec2(3.23077)) * 0.07027",
    "texture2D(sheet, uv)",
    "texture2D(sheet, uv)",
};

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deletion only marks the shader while it is attached; it goes when the program does.
    glDeleteShader(shader);
}

GLuint link(const char* fragmentColor) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexShader);
    attach(program, GL_FRAGMENT_SHADER, std::string(kFragmentHead) + fragmentColor + "; }");
    // Locations take effect at linking, so they must be bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "corner");
    glBindAttribLocation(program, kColor, "tint");
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    // Compile errors are not asked for separately: a shader that failed to compile makes the link
    // fail too.
    if (isLinked == GL_FALSE) throw Fatal("the OpenGL driver cannot compile the game's shaders");
    return program;
}

// `offset` counts bytes into the buffer bound to GL_ARRAY_BUFFER at the time of the call. Bytes
// are normalised, so a colour value of 255 reaches the shader as 1.0.
void describe(Attribute attribute, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(
        attribute, size, type, type == GL_UNSIGNED_BYTE, sizeof(Mesh::Vertex),
        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr): as OpenGL wants it
}

}  // namespace

Gpu::Gpu() {
    for (const char* color : kFragmentColors) {
        const GLuint id = link(color);
        // The order matters, since `use` picks a program by the number of its Shader.
        programs_.push_back({id, glGetUniformLocation(id, "projection"), glGetUniformLocation(id, "parameter")});
    }
    glGenFramebuffers(1, &framebuffer_);
    glGenBuffers(1, &vertexBuffer_);
    glDisable(GL_DITHER);
}

Gpu::~Gpu() {
    for (const auto& [bitmap, upload] : uploads_) glDeleteTextures(1, &upload.texture);
    for (const Program& program : programs_) glDeleteProgram(program.id);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
}

// Returns the bitmap's texture, filling it from the bitmap's pixels the first time. A known
// texture is returned without being bound, so callers bind it themselves. An expired entry under
// the same address belonged to an earlier bitmap; its texture name is reused and its content
// replaced.
Gpu::Upload& Gpu::uploadOf(const std::shared_ptr<Bitmap>& bitmap) {
    const auto found = uploads_.find(bitmap.get());
    if (found != uploads_.end() && !found->second.bitmap.expired()) return found->second;
    Upload& upload = bindTextureFor(bitmap, GL_LINEAR);
    const Pixels pixels = bitmap->takePixels();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
    return upload;
}

// Leaves the texture bound, which `uploadOf` and the copying methods need for the call that gives
// it its storage. It does not touch the bitmap's pixels.
Gpu::Upload& Gpu::bindTextureFor(const std::shared_ptr<Bitmap>& bitmap, GLint filter) {
    Upload& upload = uploads_[bitmap.get()];
    upload.bitmap = bitmap;
    if (upload.texture == 0) glGenTextures(1, &upload.texture);
    glBindTexture(GL_TEXTURE_2D, upload.texture);
    setFilter(upload, filter);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    return upload;
}

// Changes whichever texture is bound, so `upload` must be the bound one. The remembered filter
// spares the calls when nothing changes.
void Gpu::setFilter(Upload& upload, GLint filter) {
    if (upload.filter == filter) return;
    upload.filter = filter;
    for (GLenum which : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, which, filter);
}

void Gpu::bindTarget(const std::shared_ptr<Bitmap>& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? framebuffer_ : 0);
    if (target)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, uploadOf(target).texture, 0);
}

void Gpu::use(const Material& material, const std::array<float, 4>& projection) {
    const Program& program = programs_[static_cast<size_t>(material.shader)];
    glUseProgram(program.id);
    glUniform4fv(program.projection, 1, projection.data());
    // Where a program has no use for the parameter its location is -1, and OpenGL ignores the
    // call.
    glUniform2f(program.parameter, static_cast<float>(material.parameter.x), static_cast<float>(material.parameter.y));
    if (material.bitmap) {
        Upload& upload = uploadOf(material.bitmap);
        glBindTexture(GL_TEXTURE_2D, upload.texture);
        // The blur and the reduction read between texels on purpose.
        setFilter(upload, material.shader == Shader::Copy || material.isTexelForPixel ? GL_NEAREST : GL_LINEAR);
    } else {
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    (material.isOpaque ? glDisable : glEnable)(GL_BLEND);
    // Colours are blended as premultiplied by their alpha. An erasing material adds nothing and
    // only scales down what is there: at alpha 0.25 three quarters remain, at 1 nothing does.
    glBlendFunc(material.erases ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Prepares a pass and returns the projection as scale x, scale y, offset x, offset y. The buffer
// has to be bound before the attributes are described, because each attribute remembers the buffer
// of that moment.
std::array<float, 4> Gpu::begin(const Mesh& mesh, const std::shared_ptr<Bitmap>& target, bool isBottomFirst) {
    bindTarget(target);
    glViewport(0, 0, mesh.width, mesh.height);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Mesh::Vertex)),
                 mesh.vertices.data(), GL_STREAM_DRAW);
    describe(kPosition, 2, GL_FLOAT, offsetof(Mesh::Vertex, x));
    describe(kUv, 2, GL_FLOAT, offsetof(Mesh::Vertex, u));
    describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Mesh::Vertex, color));

    // A bitmap's first row is its top; the window's is its bottom.
    const float down = isBottomFirst ? -1 : 1;
    // For a height of 600, y = 0 lands at 1 and y = 600 at -1 when the bottom row is first;
    // otherwise the two are exchanged.
    return {2 / static_cast<float>(mesh.width), 2 * down / static_cast<float>(mesh.height), -1.0F, -down};
}

void Gpu::drawBatches(const Mesh& mesh, const std::array<float, 4>& projection) {
    for (const Mesh::Batch& batch : mesh.batches) {
        use(batch.material, projection);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    }
}

void Gpu::draw(const Mesh& mesh, const std::shared_ptr<Bitmap>& target, bool clears, bool asIntoTheWindow) {
    const std::array<float, 4> projection = begin(mesh, target, !target || asIntoTheWindow);
    // A bitmap starts out transparent, so that it can be laid over other things; the window starts
    // out opaque black.
    glClearColor(0, 0, 0, target ? 0 : 1);
    if (clears) glClear(GL_COLOR_BUFFER_BIT);
    drawBatches(mesh, projection);
}

// Draws the whole mesh once per region and lets the scissor discard the rest. The regions should
// be whole pixels, since they are turned into integers.
void Gpu::redraw(const Mesh& mesh, const std::shared_ptr<Bitmap>& target, std::span<const Rect> regions,
                 bool asIntoTheWindow) {
    const bool isBottomFirst = !target || asIntoTheWindow;
    const std::array<float, 4> projection = begin(mesh, target, isBottomFirst);
    glClearColor(0, 0, 0, 1);
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& region : regions) {
        // The scissor counts from row 0 of the target. In a window 600 high, a region from y = 100
        // to 150 starts at 450.
        const double bottom = isBottomFirst ? mesh.height - region.bottom() : region.y;
        glScissor(toInt(region.x), toInt(bottom), toInt(region.width), toInt(region.height));
        // A clear is a pass of its own over the region for a software rasteriser, and needless beneath opaque pictures.
        if (!mesh.paintsOver(region)) glClear(GL_COLOR_BUFFER_BIT);
        drawBatches(mesh, projection);
    }
    // Clears obey the scissor as well, so leaving it on would confine the clear of a later `draw`.
    glDisable(GL_SCISSOR_TEST);
}

// Copies a part of the target into the texture of `into`, giving it new storage of the part's
// size. The rows keep the target's order, so a copy from the window has its bottom row first.
// `targetHeight` matters for the window alone.
void Gpu::keep(const std::shared_ptr<Bitmap>& target, int targetHeight, const Rect& part,
               const std::shared_ptr<Bitmap>& into) {
    bindTarget(target);
    // Copied back pixel for pixel, so the nearest texel is the one, and the cheapest to read.
    bindTextureFor(into, GL_NEAREST);
    // The window has no alpha to copy, and the kept frame's is opaque throughout.
    const int bottom = target ? toInt(part.y) : targetHeight - toInt(part.bottom());
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, toInt(part.x), bottom, toInt(part.width), toInt(part.height), 0);
}

// Moves what was drawn into a bitmap to a fresh texture and deletes the one that served as target.
// The old texture must be attached before its name is taken out of the entry, because the copy
// reads from the framebuffer.
void Gpu::settle(const std::shared_ptr<Bitmap>& bitmap) {
    bindTarget(bitmap);
    Upload& upload = uploads_[bitmap.get()];
    const GLuint drawnInto = std::exchange(upload.texture, 0);
    // The new texture has OpenGL's default filters, so the remembered one must be forgotten or
    // `setFilter` might skip it.
    upload.filter = 0;
    bindTextureFor(bitmap, GL_LINEAR);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, bitmap->width, bitmap->height, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glDeleteTextures(1, &drawnInto);
}

void Gpu::patch(const std::shared_ptr<Bitmap>& bitmap, int x, int y, const Pixels& pixels) {
    // `uploadOf` may return a texture that is not bound, hence the explicit bind. The patch must
    // lie wholly within the texture, or OpenGL rejects it.
    glBindTexture(GL_TEXTURE_2D, uploadOf(bitmap).texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
}

Pixels Gpu::read(const std::shared_ptr<Bitmap>& bitmap) {
    Pixels pixels{bitmap->width, bitmap->height, std::vector<uint8_t>(4UL * bitmap->width * bitmap->height)};
    bindTarget(bitmap);
    // Row 0 of a bitmap's texture is its top, so nothing needs turning over. At four bytes a pixel
    // the rows also meet OpenGL's default alignment of four.
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    return pixels;
}

Pixels Gpu::readWindow(int width, int height) {
    Pixels pixels{width, height, std::vector<uint8_t>(4UL * width * height)};
    bindTarget(nullptr);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    // The window's first row is its bottom.
    const size_t row = 4UL * width;
    // Rows are exchanged from both ends inwards: of five, 0 goes with 4 and 1 with 3, while the
    // middle one stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.rgba.begin() + static_cast<ptrdiff_t>(y * row),
                         pixels.rgba.begin() + static_cast<ptrdiff_t>((y + 1) * row),
                         pixels.rgba.end() - static_cast<ptrdiff_t>((y + 1) * row));
    return pixels;
}

// The entries do not keep their bitmaps alive. Each texture is deleted before its entry goes, as
// the entry holds its name.
void Gpu::releaseUnused() {
    std::erase_if(uploads_, [](const auto& entry) {
        if (entry.second.bitmap.expired()) glDeleteTextures(1, &entry.second.texture);
        return entry.second.bitmap.expired();
    });
}

}  // namespace platform
