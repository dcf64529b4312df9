#pragma once
// RGBA8 pixels with a GPU copy made on first use and refreshed after Apply(). Made from
// PNG files (stb_image), from caller pixels (the UI's glyph atlases and sprites), or
// procedurally for content that needs no image files.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/math/Color.h"

namespace heft {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture : public Asset {
public:
    Texture() = default;
    ~Texture() override;

    static std::unique_ptr<Texture> Create(int width, int height, const uint8_t* rgba = nullptr);
    // Null with `error` naming the file and the reason.
    static std::unique_ptr<Texture> LoadPng(const std::string& path, std::string& error);
    static std::unique_ptr<Texture> Checker(int size, int cells, Color a, Color b);
    // Opaque at the centre to transparent at the rim; `softness` 0..1 widens the fade.
    static std::unique_ptr<Texture> RadialGradient(int size, Color inner, Color outer, float softness = 1.0f);
    static std::unique_ptr<Texture> RoundedRect(int width, int height, int radius, Color fill, int feather = 2);
    // Shared built-ins: "white", "blob" (soft round shadow), "particle" (soft dot).
    static Texture* Builtin(const std::string& name);

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels bottom row first, 4 bytes each.
    std::vector<uint8_t>& pixels() { return pixels_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    void SetPixels(int width, int height, const uint8_t* rgba);
    // Replaces a w x h block at (x, y) (bottom-left origin).
    void SetPixels(int x, int y, int w, int h, const uint8_t* rgba);
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    void Apply() { ++version_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    bool mipmaps = true;

    // Renderer side: binds to the current texture unit, uploading when needed.
    uint32_t GpuHandle();

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    uint32_t version_ = 1;
    uint32_t gpuVersion_ = 0;
    uint32_t gpuHandle_ = 0;
    uint32_t gpuGeneration_ = 0;
};

}  // namespace heft
