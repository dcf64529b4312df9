/*
 * Reads a run script from JSON and checks it strictly. LoadRunScript reads and parses the file,
 * ParseRunScript walks the top-level fields, and ParseInput handles one input event. A Checker
 * passed between them carries the error text; its helpers return false at the first fault, and the
 * callers hand that straight up. Messages name the place in the script, such as $.input[2].key,
 * and LoadRunScript puts the file's path in front.
 */
#include "app/RunScript.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace heft::app {

namespace {
using nlohmann::json;

// Writes into the caller's error string, which must be empty at the start and outlive the checker.
struct Checker {
    std::string& error;
    bool Fail(const std::string& path, const std::string& why) {
        // The first message wins; a later failure can't overwrite it. The false return lets
        // callers report and leave in one statement.
        if (error.empty()) error = path + ": " + why;
        return false;
    }
    bool Int(const json& j, const std::string& path, int& out, int lo, int hi) {
        // A number written as 3.0 is stored as floating point and is refused here.
        if (!j.is_number_integer()) return Fail(path, "expected a whole number");
        // Read as 64 bits and range-checked before narrowing, so 3000000000 is reported instead of
        // wrapping into an int. Both bounds are inclusive, and `out` is untouched on failure.
        auto v = j.get<int64_t>();
        if (v < lo || v > hi) return Fail(path, "must be between " + std::to_string(lo) + " and " + std::to_string(hi));
        out = static_cast<int>(v);
        return true;
    }
    bool Float(const json& j, const std::string& path, float& out) {
        // Whole numbers pass too, so a script may write 1 for 1.0.
        if (!j.is_number()) return Fail(path, "expected a number");
        out = j.get<float>();
        return true;
    }
    bool String(const json& j, const std::string& path, std::string& out) {
        if (!j.is_string()) return Fail(path, "expected a string");
        out = j.get<std::string>();
        return true;
    }
    // Turns a misspelt field into an error instead of a silent default. The value must already be
    // known to be an object, since key() throws on array elements.
    bool Known(const json& obj, const std::string& path, const std::set<std::string>& keys) {
        for (auto it = obj.begin(); it != obj.end(); ++it)
            if (!keys.count(it.key())) return Fail(path + "." + it.key(), "unknown field");
        return true;
    }
};

bool ParseInput(Checker& c, const json& e, const std::string& path, ScriptInput& in) {
    if (!e.is_object()) return c.Fail(path, "expected an object");
    if (!c.Known(e, path, {"frame", "pointer", "x", "y", "key", "mods", "slider", "tap", "text", "message"})) return false;
    if (!e.contains("frame")) return c.Fail(path + ".frame", "missing");
    if (!c.Int(e["frame"], path + ".frame", in.frame, 0, 100000000)) return false;
    // Just the fields that select a kind are counted. x, y and mods are details of a kind: beside
    // another kind, as in a tap with an x, they pass the field check and are ignored.
    int kinds = int(e.contains("pointer")) + int(e.contains("key")) + int(e.contains("slider")) + int(e.contains("tap")) +
                int(e.contains("text")) + int(e.contains("message"));
    if (kinds != 1) return c.Fail(path, "needs exactly one of pointer, key, slider, tap, text, message");
    if (e.contains("pointer")) {
        in.kind = ScriptInput::Kind::Pointer;
        if (!c.String(e["pointer"], path + ".pointer", in.pointer)) return false;
        if (in.pointer != "down" && in.pointer != "move" && in.pointer != "up")
            return c.Fail(path + ".pointer", "must be \"down\", \"move\" or \"up\"");
        // A release may leave out its position, in which case x and y keep the struct's defaults;
        // given coordinates are still read and checked.
        if (in.pointer != "up") {
            if (!e.contains("x")) return c.Fail(path + ".x", "missing");
            if (!e.contains("y")) return c.Fail(path + ".y", "missing");
        }
        if (e.contains("x") && !c.Float(e["x"], path + ".x", in.x)) return false;
        if (e.contains("y") && !c.Float(e["y"], path + ".y", in.y)) return false;
    } else if (e.contains("key")) {
        in.kind = ScriptInput::Kind::Key;
        if (!c.String(e["key"], path + ".key", in.key)) return false;
        if (in.key.empty()) return c.Fail(path + ".key", "must not be empty");
        if (e.contains("mods")) {
            const json& m = e["mods"];
            if (!m.is_array()) return c.Fail(path + ".mods", "expected a list");
            // Order and repeats don't matter, as each entry just sets a flag.
            for (size_t k = 0; k < m.size(); ++k) {
                std::string mod;
                std::string mp = path + ".mods[" + std::to_string(k) + "]";
                if (!c.String(m[k], mp, mod)) return false;
                if (mod == "ctrl") in.ctrl = true;
                else if (mod == "shift") in.shift = true;
                else if (mod == "alt") in.alt = true;
                else return c.Fail(mp, "must be \"ctrl\", \"shift\" or \"alt\"");
            }
        }
    } else if (e.contains("slider")) {
        in.kind = ScriptInput::Kind::Slider;
        if (!c.Float(e["slider"], path + ".slider", in.slider)) return false;
        if (in.slider < 0.0f || in.slider > 1.0f) return c.Fail(path + ".slider", "must be between 0 and 1");
    } else if (e.contains("tap")) {
        in.kind = ScriptInput::Kind::Tap;
        if (!c.String(e["tap"], path + ".tap", in.tap)) return false;
    } else if (e.contains("text")) {
        in.kind = ScriptInput::Kind::Text;
        if (!c.String(e["text"], path + ".text", in.text)) return false;
    } else {
        // The count above leaves message as the one remaining kind.
        in.kind = ScriptInput::Kind::Message;
        if (!c.String(e["message"], path + ".message", in.message)) return false;
    }
    return true;
}
}  // namespace

// Fills `out` field by field as the checks pass, so after a failure it may be partly written.
// Inputs and probes are appended, so pass a fresh RunScript.
bool ParseRunScript(const json& j, RunScript& out, std::string& error) {
    // Fail keeps an existing message, so a stale one would hide the real fault.
    error.clear();
    Checker c{error};
    if (!j.is_object()) return c.Fail("$", "a script is a JSON object");
    if (!c.Known(j, "$", {"seed", "dt", "frames", "size", "prefs", "remote", "ads", "input", "probes", "bot", "until"}))
        return false;
    if (j.contains("seed")) {
        // The parser stores non-negative whole numbers as unsigned; the second test accepts signed
        // values that a caller built in code. Both -1 and 1.5 are refused.
        if (!j["seed"].is_number_unsigned() && !(j["seed"].is_number_integer() && j["seed"].get<int64_t>() >= 0))
            return c.Fail("$.seed", "expected a whole number of at least 0");
        out.seed = j["seed"].get<uint64_t>();
    }
    if (j.contains("dt")) {
        if (!c.Float(j["dt"], "$.dt", out.dt)) return false;
        // Written as a negated range so that a NaN, for which both comparisons are false, is
        // refused too.
        if (!(out.dt > 0.0f && out.dt <= 1.0f)) return c.Fail("$.dt", "must be above 0 and at most 1");
    }
    if (j.contains("frames") && !c.Int(j["frames"], "$.frames", out.frames, 1, 10000000)) return false;
    if (j.contains("size")) {
        const json& s = j["size"];
        if (!s.is_array() || s.size() != 2) return c.Fail("$.size", "expected [width, height]");
        if (!c.Int(s[0], "$.size[0]", out.width, 16, 8192) || !c.Int(s[1], "$.size[1]", out.height, 16, 8192)) return false;
    }
    if (j.contains("prefs")) {
        const json& p = j["prefs"];
        if (!p.is_object()) return c.Fail("$.prefs", "expected an object of settings");
        // Booleans, null, lists and nested objects are refused.
        for (auto it = p.begin(); it != p.end(); ++it)
            if (!it->is_number() && !it->is_string())
                return c.Fail("$.prefs." + it.key(), "a setting is a whole number, a number or a string");
        out.prefs = p;
    }
    if (j.contains("remote")) {
        // Only the outer type is checked for remote and ads; their contents are passed on as they
        // stand.
        if (!j["remote"].is_object()) return c.Fail("$.remote", "expected an object of remote values");
        out.remote = j["remote"];
    }
    if (j.contains("ads")) {
        if (!j["ads"].is_object()) return c.Fail("$.ads", "expected an object");
        out.ads = j["ads"];
    }
    if (j.contains("input")) {
        const json& in = j["input"];
        if (!in.is_array()) return c.Fail("$.input", "expected a list");
        for (size_t i = 0; i < in.size(); ++i) {
            ScriptInput e;
            if (!ParseInput(c, in[i], "$.input[" + std::to_string(i) + "]", e)) return false;
            out.input.push_back(std::move(e));
        }
        // Scripts may list events in any frame order. The sort is stable, so a pointer down and up
        // on the same frame keep their written order. It runs after parsing, so the indices in
        // error messages match the script.
        std::stable_sort(out.input.begin(), out.input.end(),
                         [](const ScriptInput& a, const ScriptInput& b) { return a.frame < b.frame; });
    }
    if (j.contains("probes")) {
        const json& pr = j["probes"];
        if (!pr.is_array()) return c.Fail("$.probes", "expected a list");
        for (size_t i = 0; i < pr.size(); ++i) {
            std::string p = "$.probes[" + std::to_string(i) + "]";
            const json& e = pr[i];
            if (!e.is_object()) return c.Fail(p, "expected an object");
            if (!c.Known(e, p, {"component", "path", "every"})) return false;
            ScriptProbe probe;
            // The two flags are equal when both fields are given or neither is, and both cases are
            // errors.
            if (e.contains("component") == e.contains("path")) return c.Fail(p, "needs exactly one of component, path");
            if (e.contains("component") && !c.String(e["component"], p + ".component", probe.component)) return false;
            if (e.contains("path") && !c.String(e["path"], p + ".path", probe.path)) return false;
            if (e.contains("every") && !c.Int(e["every"], p + ".every", probe.every, 1, 1000000)) return false;
            out.probes.push_back(std::move(probe));
        }
    }
    if (j.contains("bot")) {
        if (!j["bot"].is_boolean()) return c.Fail("$.bot", "expected true or false");
        out.bot = j["bot"].get<bool>();
    }
    if (j.contains("until")) {
        const json& u = j["until"];
        if (!u.is_object()) return c.Fail("$.until", "expected an object");
        if (!c.Known(u, "$.until", {"message", "count", "thenFrames"})) return false;
        // Filled as a local and stored once every field has passed, so a faulty until leaves
        // out.until as it was.
        ScriptUntil until;
        if (!u.contains("message")) return c.Fail("$.until.message", "missing");
        if (!c.String(u["message"], "$.until.message", until.message)) return false;
        // At least one message is needed, while thenFrames may be 0.
        if (u.contains("count") && !c.Int(u["count"], "$.until.count", until.count, 1, 1000000)) return false;
        if (u.contains("thenFrames") && !c.Int(u["thenFrames"], "$.until.thenFrames", until.thenFrames, 0, 10000000))
            return false;
        out.until = until;
    }
    return true;
}

bool LoadRunScript(const std::string& path, RunScript& out, std::string& error) {
    std::ifstream f(path);
    if (!f) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    // With exceptions off, a syntax error gives a discarded value. An empty file ends up there as
    // well, since empty text isn't valid JSON.
    json j = json::parse(ss.str(), nullptr, false);
    if (j.is_discarded()) {
        // Parse again with exceptions only to get the position of the fault.
        try {
            json ignored = json::parse(ss.str());
            (void)ignored;
        } catch (const json::exception& e) {  // a syntax error, or a number out of range (1e309)
            error = path + ": invalid JSON: " + e.what();
            return false;
        }
        error = path + ": invalid JSON";
        return false;
    }
    if (!ParseRunScript(j, out, error)) {
        // Gives, for example, "run.json: $.dt: must be above 0 and at most 1".
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace heft::app
