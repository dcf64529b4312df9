#pragma once
// Workers that change UI images and texts (and 3D text): colours, alpha, sprites.
// M_ImageFillAmountLerpOL is a value lerp and lives with M_LerpTwoFloatOL.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/math/Color.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/ManipulatorWorker.h"
#include "game/manipulators/workers/M_TwoPointOL.h"

namespace heft {

class Image;
class Sprite;
class Text;
class TextMesh;

// Exposes none of its fields.
class M_ImageColorLerpOL final : public M_TwoPointOL<M_DataColor> {
public:
    static void Reflect(TypeBuilder<M_ImageColorLerpOL>& t);
    M_ImageColorLerpOL() : M_TwoPointOL("StartColor", "EndColor", Color::white(), Color::white()) {}
    Ref<Image> image;
    std::vector<FieldSlot> GetFields() override { return {}; }

protected:
    void Write(const Color& c) override;
};

class M_ImagesIncreaseAlphaOnPlay final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_ImagesIncreaseAlphaOnPlay>& t);
    Ref<Image> image;
    M_DataFloat IncreaseBy{"IncreaseBy", 0.1f};
    void Play() override;
    std::vector<FieldSlot> GetFields() override { return {&IncreaseBy}; }
};

// Alpha += IncreaseBy each time rl passes the next multiple of IncreaseEvery, at most
// once per tick.
class M_ImagesIncreaseAlphaBy final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_ImagesIncreaseAlphaBy>& t);
    Ref<Image> image;
    M_DataFloat IncreaseBy{"IncreaseBy", 0.1f};
    M_DataFloat IncreaseEvery{"IncreaseEvery", 0.1f};
    void Play() override { mark_ = IncreaseEvery.value; }
    void DoUpdate() override;
    std::vector<FieldSlot> GetFields() override { return {&IncreaseBy, &IncreaseEvery}; }

private:
    float mark_ = 0.0f;
};

// Shows the sprites one after another, 1 / count of the life time each. The last sprite
// is shown only with StopOnDone, which then ends the sequence; without it the
// next-to-last stays.
class M_ImageSpriteSequenceOL final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_ImageSpriteSequenceOL>& t);
    Ref<Image> image;
    std::vector<AssetRef<Sprite>> sprites;
    bool StopOnDone = false;
    void Play() override;
    void DoUpdate() override;

private:
    void Show();
    float step_ = 0.0f, mark_ = 0.0f;
    size_t index_ = 0;
};

class M_TextSetColorOnPlay final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_TextSetColorOnPlay>& t);
    Ref<TextMesh> text;
    M_DataColor color{"Color", Color::white()};
    void Play() override;
    std::vector<FieldSlot> GetFields() override { return {&color}; }
};

class M_TextLerpColorOL final : public M_TwoPointOL<M_DataColor> {
public:
    static void Reflect(TypeBuilder<M_TextLerpColorOL>& t);
    M_TextLerpColorOL() : M_TwoPointOL("FromColor", "ToColor", Color::white(), Color::white()) {}
    Ref<TextMesh> text;

protected:
    void Write(const Color& c) override;
};

class M_UITextLerpColorOL final : public M_TwoPointOL<M_DataColor> {
public:
    static void Reflect(TypeBuilder<M_UITextLerpColorOL>& t);
    M_UITextLerpColorOL() : M_TwoPointOL("FromColor", "ToColor", Color::white(), Color::white()) {}
    Ref<Text> text;

protected:
    void Write(const Color& c) override;
};

}  // namespace heft
