/*
 * Describes the UI's enums, the ColorBlock record, the Sprite asset and the UI components to a
 * TypeRegistry under their text names. RegisterUITypes makes a single pass over the registry it is
 * given and keeps no state here. The two local functions supply the reflection for Sprite and
 * Outline, which is passed to Add explicitly.
 */
#include "engine/ui/UITypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace heft {

namespace {
// Declares only the base class; no field of Sprite's own is reflected.
void ReflectSprite(TypeBuilder<Sprite>& t) { t.Base<Asset>(); }
void ReflectOutline(TypeBuilder<Outline>& t) { t.Base<Shadow>(); }
}  // namespace

void RegisterUITypes(TypeRegistry& r) {
    // Enum names and numbers are listed by hand, so a new enumerator also needs an entry here.
    r.AddEnum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
    r.AddEnum<ScaleMode>("ScaleMode", {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
    // The numbers have gaps: Filled is 3 with no entry for 2, and Radial360 below is 4. A value is
    // therefore not its position in the list.
    r.AddEnum<ImageType>("ImageType", {{"Simple", 0}, {"Sliced", 1}, {"Filled", 3}});
    r.AddEnum<FillMethod>("FillMethod", {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 4}});
    // Values run row by row, as row * 3 + column: MiddleRight is 1 * 3 + 2 = 5.
    r.AddEnum<TextAnchor>("TextAnchor", {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2},
                                         {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                         {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}});
    r.AddEnum<HorizontalWrapMode>("HorizontalWrapMode", {{"Wrap", 0}, {"Overflow", 1}});
    r.AddEnum<VerticalWrapMode>("VerticalWrapMode", {{"Truncate", 0}, {"Overflow", 1}});
    r.AddEnum<Transition>("Transition", {{"None", 0}, {"ColorTint", 1}});
    r.AddEnum<SliderDirection>("SliderDirection",
                               {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    r.AddEnum<ContentType>("ContentType", {{"Standard", 0}, {"IntegerNumber", 1}, {"DecimalNumber", 2}});
    r.Add<ColorBlock>("ColorBlock");

    r.Add<Sprite>("Sprite", &ReflectSprite);
    // Takes no registry, so its effect lies outside `r`.
    Sprite::RegisterLoader();

    // Base types stand ahead of those built on them, such as Shadow before Outline and Selectable
    // before Toggle.
    r.Add<RectTransform>("RectTransform");
    r.Add<Canvas>("Canvas");
    r.Add<CanvasScaler>("CanvasScaler");
    r.Add<CanvasGroup>("CanvasGroup");
    r.Add<Graphic>("Graphic");
    r.Add<Image>("Image");
    r.Add<Text>("Text");
    r.Add<Mask>("Mask");
    r.Add<Shadow>("Shadow");
    r.Add<Outline>("Outline", &ReflectOutline);
    r.Add<Selectable>("Selectable");
    r.Add<Button>("Button");
    r.Add<Slider>("Slider");
    r.Add<Toggle>("Toggle");
    r.Add<ToggleGroup>("ToggleGroup");
    r.Add<InputField>("InputField");
    r.Add<EventSystem>("EventSystem");
}

}  // namespace heft
