// Vertex lists of images and texts: fills, slices, aspect, rich-text colours, wrapping.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestWorld.h"

namespace heft::test {
namespace {

// Area covered by the triangles (in local units).
float Area(const VertexHelper& vh) {
    // Adds half the absolute cross product of each index triple. Winding does not matter, but
    // overlapping triangles count twice, so a fill that drew some part double would show up as too
    // large an area. An empty mesh gives 0.
    float a = 0;
    for (size_t i = 0; i + 2 < vh.indices.size(); i += 3) {
        Vector2 p = vh.vertices[vh.indices[i]].position, q = vh.vertices[vh.indices[i + 1]].position,
                r = vh.vertices[vh.indices[i + 2]].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

class GraphicsTest : public UITestWorld {
protected:
    // At 1080 x 1920 the canvas scale is 1, so canvas units and pixels agree until a test resizes
    // again.
    void SetUp() override {
        UITestWorld::SetUp();
        Resize(1080, 1920);
    }
};

struct FillCase {
    FillMethod method;
    int origin;
    float amount;
    float expectedArea;  // of a 200 x 100 rectangle
};

TEST_F(GraphicsTest, FilledImagesCoverTheFillAmount) {
    // The whole rectangle is 200 x 100 = 20000, so a linear fill of 0.25 covers 5000 from
    // whichever side it starts. The amounts 0 and 1 check that a radial fill ends in nothing and
    // in the full area.
    const FillCase cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, 5000},  {FillMethod::Horizontal, 1, 0.5f, 10000},
        {FillMethod::Vertical, 0, 0.1f, 2000},     {FillMethod::Radial360, 0, 0.5f, 10000},
        {FillMethod::Radial360, 2, 0.125f, 1250},  {FillMethod::Radial360, 3, 1.0f, 20000},
        {FillMethod::Radial360, 1, 0.0f, 0},
    };
    // One image serves all the cases, so each row also checks that the setters replace the mesh
    // left by the row before.
    Image* img = MakeImage("Fill", {0, 0}, {200, 100});
    img->SetType(ImageType::Filled);
    for (const auto& c : cases) {
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillAmount(c.amount);
        // Radial areas are not linear in the angle; an eighth from the top of this
        // rectangle ends on the top edge 50 units right of the centre: 50 x 50 / 2.
        EXPECT_NEAR(Area(img->GetMesh()), c.expectedArea, 1.0f)
            << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
    }
}

TEST_F(GraphicsTest, HorizontalFillFromTheLeftStartsAtTheLeftEdgeAndRadialStartsAtItsOrigin) {
    Image* img = MakeImage("Fill", {0, 0}, {200, 100});
    img->SetType(ImageType::Filled);
    img->SetFillMethod(FillMethod::Horizontal);
    img->SetFillAmount(0.25f);
    // Local x runs from -100 to 100 around the centred pivot. A quarter of the width is 50, so a
    // fill from the left ends at -50. No origin is set, so this relies on the initial one being
    // the left edge.
    float maxX = -1e9f;
    for (const auto& v : img->GetMesh().vertices) maxX = std::max(maxX, v.position.x);
    EXPECT_NEAR(maxX, -100 + 50, 1e-3f);

    // Radial from the top, clockwise, a quarter: the top-right quarter of the square.
    img->rectTransform()->SetSizeDelta({100, 100});
    img->SetFillMethod(FillMethod::Radial360);
    img->SetFillOrigin(2);
    // The bounds alone would also pass for an empty mesh; the area of 50 x 50 = 2500 below proves
    // that the quarter is really filled.
    for (const auto& v : img->GetMesh().vertices) {
        EXPECT_GE(v.position.x, -1e-3f);
        EXPECT_GE(v.position.y, -1e-3f);
    }
    EXPECT_NEAR(Area(img->GetMesh()), 2500, 1.0f);
}

TEST_F(GraphicsTest, SlicedImageKeepsCornersAndShrinksThemInSmallRectangles) {
    Image* img = MakeImage("Panel", {0, 0}, {400, 300});
    img->SetSprite(Sprite::Builtin("RoundedRect"));
    img->SetType(ImageType::Sliced);
    const VertexHelper& vh = img->GetMesh();
    EXPECT_EQ(vh.triangleCount(), 18u);  // nine quads
    EXPECT_NEAR(Area(vh), 400 * 300, 1.0f);
    // The bottom-left corner quad is the 48 px border.
    EXPECT_NEAR(vh.vertices[2].position.x - vh.vertices[0].position.x, 48, 1e-3f);

    // Without the centre quad two of the 18 triangles go, and the eight border quads remain.
    img->SetFillCenter(false);
    EXPECT_EQ(img->GetMesh().triangleCount(), 16u);

    img->SetFillCenter(true);
    // Two 48 unit borders need 96 units but only 60 are there. The corners have to shrink, or the
    // mesh would stick out of its rectangle.
    img->rectTransform()->SetSizeDelta({60, 300});  // narrower than both borders
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& v : img->GetMesh().vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    EXPECT_NEAR(maxX - minX, 60, 1e-3f);
}

TEST_F(GraphicsTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    // Four by two pixels of four bytes each, a 2:1 sprite. SetSprite gets the bare pointer, so
    // this local holds the sprite while the mesh is built.
    auto wide = Sprite::FromPixels("Wide", 4, 2, std::vector<uint8_t>(4 * 2 * 4, 255));
    Image* img = MakeImage("Logo", {0, 0}, {300, 300});
    img->SetSprite(wide.get());
    img->SetPreserveAspect(true);
    float minY = 1e9f, maxY = -1e9f;
    for (const auto& v : img->GetMesh().vertices) {
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // The width of 300 is the limit, so the height is 300 / 2 = 150, centred from -75 to 75.
    EXPECT_NEAR(maxY - minY, 150, 1e-3f);
    EXPECT_NEAR(minY, -75, 1e-3f);
}

TEST_F(GraphicsTest, ShadowDrawsAnOffsetCopyBehindTheGraphic) {
    Image* img = MakeImage("Box", {0, 0}, {100, 100});
    auto* shadow = img->gameObject()->AddComponent<Shadow>();
    shadow->effectDistance = {4, -6};
    const VertexHelper& vh = img->GetMesh();
    // Four vertices of the copy, then four of the original. The size is asserted because the lines
    // below index up to 7.
    ASSERT_EQ(vh.vertices.size(), 8u);
    EXPECT_EQ(vh.vertices[0].position, vh.vertices[4].position + Vector2(4, -6));
    EXPECT_EQ(vh.vertices[0].color.a, 128);
    // The copy's triangles come first and use the copy's vertices.
    for (size_t i = 0; i < 6; ++i) EXPECT_LT(vh.indices[i], 4u);
    // The original's triangles follow, using vertices 4 to 7, and being drawn later they cover the
    // shadow.
    for (size_t i = 6; i < 12; ++i) EXPECT_GE(vh.indices[i], 4u);
}

struct MarkupCase {
    const char* text;
    // The string's length matters too: a tag that is consumed adds no letter, while one kept as
    // text adds one for each of its characters.
    const char* expectedColours;  // one letter per character: w base, r red, g green, b blue
};

TEST(RichTextTest, MarkupColoursOnlyTheMarkedCharacters) {
    // For example "a</color>b" keeps its unmatched tag, 1 + 8 + 1 = 10 base letters, and
    // "<b>bold</b> <c>" loses only the bold tags, 4 + 1 + 3 = 8.
    const MarkupCase cases[] = {
        {"ab<color=#FF0000>cd</color>e", "wwrrw"},
        {"<color=#FF0000>a<color=#00FF00>b</color>c</color>d", "rgrw"},
        {"<color=blue>x</color>", "b"},
        {"<color=#FF000080>x</color>y", "rw"},
        {"a<color=#GG0000>b</color>", "wwwwwwwwwwwwwwwwwwwwwwwww"},  // bad colour: the tags stay as text
        {"a</color>b", "wwwwwwwwww"},                                 // unmatched close stays
        {"<color=#FF0000>unclosed", "rrrrrrrr"},
        {"<b>bold</b> <c>", "wwwwwwww"},
    };
    // Shared by all the calls: Parse has to replace the old contents, or the letters of earlier
    // cases would pile up.
    std::vector<RichChar> out;
    for (const auto& c : cases) {
        RichText::Parse(c.text, Color::white(), true, out);
        std::string got;
        for (const RichChar& ch : out) {
            Color k = ch.color;
            // A letter needs one full channel and another near zero, so white falls through to w.
            // Alpha is not looked at, which is why the half-transparent red still counts as r.
            got += k.r > 0.9f && k.g < 0.1f ? 'r' : k.g > 0.9f && k.r < 0.1f ? 'g' : k.b > 0.9f && k.r < 0.1f ? 'b' : 'w';
        }
        EXPECT_EQ(got, c.expectedColours) << c.text;
    }
    RichText::Parse("<b>x</b>y", Color::white(), true, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_TRUE(out[0].bold);
    EXPECT_FALSE(out[1].bold);
    RichText::Parse("<b>x</b>", Color::white(), false, out);
    EXPECT_EQ(out.size(), 8u);  // rich text off: every character shows
    // Strip drops the tags it knows and leaves unknown ones such as <x> in place.
    EXPECT_EQ(RichText::Strip("a<color=#FF0000>b</color><x>"), "ab<x>");
}

TEST_F(GraphicsTest, TextVerticesColourOnlyTheMarkedGlyphs) {
    ASSERT_NE(Font::Get(Font::kDefault), nullptr) << "DejaVu fonts are part of the build image";
    RectTransform* rt = MakeRect("Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 200});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetColor(Color::white());
    text->SetText("ab<color=#FF0000>cd</color>e");
    const VertexHelper& vh = text->GetMesh();
    // Five visible characters make 20 vertices; the tags must not produce quads.
    ASSERT_EQ(vh.vertices.size(), 5u * 4);
    const char* expect = "wwrrw";
    for (size_t q = 0; q < 5; ++q) {
        Color32 c = vh.vertices[q * 4].color;
        // White also has r at 255, so green and blue must be zero as well to tell red apart.
        bool red = c.r == 255 && c.g == 0 && c.b == 0;
        EXPECT_EQ(red, expect[q] == 'r') << "glyph " << q;
    }
    EXPECT_EQ(text->lineCount(), 1);
}

TEST_F(GraphicsTest, TextWrapsAtSpacesBreaksAtNewlinesAndTruncatesToTheRectangle) {
    RectTransform* rt = MakeRect("Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 1000});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("tap to play the level\nnow");
    // The mesh is requested before each group of checks so that the line count belongs to the
    // settings just made.
    text->GetMesh();
    const int wrapped = text->lineCount();
    // The first paragraph must wrap at least once and the newline adds "now". The exact number
    // depends on the font's widths, so only a minimum is checked.
    EXPECT_GE(wrapped, 3);
    EXPECT_LE(text->preferredWidth(), 300.0f);

    // Without wrapping only the newline breaks, and the first line may run past 300.
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text->GetMesh();
    EXPECT_EQ(text->lineCount(), 2);
    EXPECT_GT(text->preferredWidth(), 300.0f);

    rt->SetSizeDelta({300, 60});  // room for one line
    text->GetMesh();
    EXPECT_EQ(text->lineCount(), 1);
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    text->GetMesh();
    EXPECT_EQ(text->lineCount(), 2);
}

TEST_F(GraphicsTest, TextIsRasterisedAtItsOnScreenSize) {
    RectTransform* rt = MakeRect("Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(60);
    text->SetText("H");
    // Fetches the mesh anew on every call, so it must run after Resize and before mainTexture is
    // compared.
    auto height = [&] {
        const auto& v = text->GetMesh().vertices;
        return v.at(1).position.y - v.at(0).position.y;
    };
    Font* f = Font::Get(Font::kDefault);
    float h1080 = height();
    EXPECT_EQ(text->mainTexture(), f->Atlas(60));
    Resize(540, 960);
    float h540 = height();
    // Size 60 at scale 0.5 is 30 pixels on screen. One whole pixel is then 2 canvas units, hence
    // the tolerance of 2.5 below.
    EXPECT_EQ(text->mainTexture(), f->Atlas(30));
    // The same size in canvas units (within the rounding of a glyph to whole pixels).
    EXPECT_NEAR(h540, h1080, 2.5f);
}

TEST(FontTest, BadFontNamesAreRejectedWithTheReason) {
    std::vector<std::string> lines;
    int h = Debug::AddListener([&](LogType, std::string_view l) { lines.emplace_back(l); });
    EXPECT_EQ(Font::Get("../../etc/passwd"), nullptr);
    EXPECT_EQ(Font::Get("NoSuchFont"), nullptr);
    // The listener writes into a local vector, so it is removed before an assertion can leave the
    // test early.
    Debug::RemoveListener(h);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("../../etc/passwd: a font is named by its file name"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("NoSuchFont: no such font"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace heft::test
