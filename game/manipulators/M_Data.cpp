/*
 * Turns the values of typed data objects into text and, for some types, reads them back. Whole
 * numbers, floats, booleans, strings and vectors go both ways; colours, references and lists only
 * produce text, and their ParseValue accepts any input without touching the output. A parse that
 * rejects its text logs the reason through ReportError and returns false. Callback fields have no
 * file form at all.
 */
#include "game/manipulators/M_Data.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace heft {

namespace {
std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can give for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    return s;
}
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    // Text made only of blanks has no first character to keep, so it ends here as an empty string.
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
template <class O>
std::string NameOf(const O* o) {
    return o ? o->name() : std::string();
}
}  // namespace

// The reason is a fragment placed mid-sentence, so pass it without a capital or a full stop.
void M_Data::ReportError(const std::string& reason) const {
    Debug::LogError("M_Data '" + name + "': " + reason + "; the value is kept");
}

// Letter case is ignored for the words, and blanks around them are accepted, but the digits must
// match exactly: " True " is true while " 1 " is rejected. On false, out is left as it was.
bool ParseBoolText(const std::string& text, bool& out) {
    const std::string lower = Lower(text);
    if (lower == "true") return out = true, true;
    if (lower == "false") return out = false, true;
    if (text == "1") return out = true, true;
    if (text == "0") return out = false, true;
    // The standard parse also accepts surrounding blanks.
    const std::string trimmed = Lower(Trim(text));
    if (trimmed == "true") return out = true, true;
    if (trimmed == "false") return out = false, true;
    return false;
}

std::string ColorToHex(const Color& c) {
    // Clamping first keeps each channel to two digits: 1.2 gives FF, and 0.5 gives 127.5, rounded
    // to 128, or 80.
    auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Eight hex digits, in the order red, green, blue, alpha, plus the terminating zero.
    char buf[9];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

// --- int ---
std::string M_DataInt::OnGetStringValue() const { return std::to_string(value); }
bool M_DataInt::ParseValue(const std::string& text, int& out) const {
    const char* b = text.data();
    const char* e = b + text.size();
    // std::from_chars takes a minus but not a leading plus, so the plus is skipped by hand.
    if (b != e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    // The whole text must be used up: "12abc" stops at the a, and 2147483648 is out of range for a
    // 32-bit int. Blanks are not trimmed here, so " 5" fails too.
    if (ec != std::errc() || p != e || b == e) {
        ReportError("'" + text + "' is not a whole number");
        return false;
    }
    return true;
}

// --- float ---
std::string M_DataFloat::OnGetStringValue() const {
    char buf[32];
    // Without a precision, std::to_chars writes the shortest text that reads back as the same
    // float, whatever the locale: 0.1f gives "0.1".
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, p) : std::string("0");
}
bool M_DataFloat::ParseValue(const std::string& text, float& out) const {
    // Unlike the int parse, surrounding blanks are allowed; the error still quotes the untrimmed
    // text.
    const std::string t = Trim(text);
    const char* b = t.data();
    const char* e = b + t.size();
    if (b != e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    if (ec != std::errc() || p != e || b == e) {
        ReportError("'" + text + "' is not a number");
        return false;
    }
    return true;
}

// --- bool ---
std::string M_DataBool::OnGetStringValue() const { return value ? "True" : "False"; }
bool M_DataBool::ParseValue(const std::string& text, bool& out) const {
    if (ParseBoolText(text, out)) return true;
    ReportError("'" + text + "' is not a boolean");
    return false;
}

// --- string ---
std::string M_DataString::OnGetStringValue() const { return value; }
bool M_DataString::ParseValue(const std::string& text, std::string& out) const {
    out = text;
    return true;
}

// --- vector ---
std::string M_DataVector3::OnGetStringValue() const {
    // Each inner pair starts with a string, which makes the library build an object and not an
    // array.
    nlohmann::json j = {{"x", value.x}, {"y", value.y}, {"z", value.z}};
    return j.dump();
}
bool M_DataVector3::ParseValue(const std::string& text, Vector3& out) const {
    // The false turns exceptions off: malformed text yields a discarded value, which is no object
    // and so fails the test below.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    const char* keys[] = {"x", "y", "z"};
    // Components are collected here first, so {"x":1,"y":2} fails at z without changing out. Extra
    // keys are ignored.
    Vector3 v;
    float* f[] = {&v.x, &v.y, &v.z};
    if (!j.is_object()) {
        ReportError("'" + text + "' is not a vector {\"x\":..,\"y\":..,\"z\":..}");
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        auto it = j.find(keys[i]);
        if (it == j.end() || !it->is_number()) {
            ReportError("'" + text + "' has no number \"" + keys[i] + "\"");
            return false;
        }
        *f[i] = it->get<float>();
    }
    out = v;
    return true;
}

// --- colour and references: shown, not read back ---
std::string M_DataColor::OnGetStringValue() const { return ColorToHex(value); }
// Reports success without writing out, so reading a colour's own text back raises no error and
// changes nothing. The reference types below do the same.
bool M_DataColor::ParseValue(const std::string&, Color&) const { return true; }
std::string M_DataTransform::OnGetStringValue() const { return NameOf(value.Get()); }
bool M_DataTransform::ParseValue(const std::string&, Ref<Transform>&) const { return true; }
std::string M_DataMaterial::OnGetStringValue() const { return NameOf(value.Get()); }
bool M_DataMaterial::ParseValue(const std::string&, AssetRef<Material>&) const { return true; }
std::string M_DataAnimator::OnGetStringValue() const { return NameOf(value.Get()); }
bool M_DataAnimator::ParseValue(const std::string&, Ref<Animator>&) const { return true; }
std::string M_DataGameObject::OnGetStringValue() const { return ""; }
bool M_DataGameObject::ParseValue(const std::string&, Ref<GameObject>&) const { return true; }

// Defines both methods for one list type. The text is a fixed label, the same for an empty list as
// for a full one.
#define HEFT_M_DATA_LIST(Cls, T, Text)                                   \
    std::string Cls::OnGetStringValue() const { return Text; }          \
    bool Cls::ParseValue(const std::string&, T&) const { return true; }
HEFT_M_DATA_LIST(M_DataListGameObject, std::vector<Ref<GameObject>>, "List<GameObject>")
HEFT_M_DATA_LIST(M_DataListRenderer, std::vector<Ref<Renderer>>, "List<Renderer>")
HEFT_M_DATA_LIST(M_DataListVector3, std::vector<Vector3>, "List<Vector3>")
HEFT_M_DATA_LIST(M_DataListTransform, std::vector<Ref<Transform>>, "List<Transform>")
HEFT_M_DATA_LIST(M_DataListRigidbody, std::vector<Ref<Rigidbody>>, "List<Rigidbody>")
#undef HEFT_M_DATA_LIST

bool M_DataAction::ReadJson(const nlohmann::json& j, ReadContext& c) {
    // Null counts as no callback given and passes; any other content is an error.
    if (j.is_null()) return true;
    c.Error("a callback field is set from code, not from a file");
    return false;
}

}  // namespace heft
