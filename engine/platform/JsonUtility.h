#pragma once
// The JSON text form of stored lists and dictionaries: ToJson/FromJson of any value the
// type registry can read and write (registered records, lists, numbers, strings, enums),
// plus dictionaries with string keys. Malformed or mistyped text gives the default and
// one warning naming `what` (the settings key, say), the JSON path and the reason.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/ValueOps.h"

namespace heft {

class JsonUtility {
public:
    template <class T>
    static std::string ToJson(const T& value) {
        nlohmann::json j;
        Write(value, j);
        return j.dump();
    }

    template <class T>
    static T FromJson(std::string_view text, const T& defaultValue = T{}, std::string_view what = "JSON text") {
        T value{};
        return FromJsonOverwrite(text, value, what) ? value : defaultValue;
    }

    // Reads into `value`; false (with the warning) leaves it in an unspecified but valid state.
    template <class T>
    static bool FromJsonOverwrite(std::string_view text, T& value, std::string_view what = "JSON text") {
        nlohmann::json j;
        if (!Parse(text, j, what)) return false;
        Reader r(what);
        Read(value, j, r);
        return r.Finish();
    }

private:
    template <class V>
    struct IsStringMap : std::false_type {};
    template <class V, class C, class A>
    struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};

    // Collects the first data error and reports it once.
    class Reader final : public ReadContext {
    public:
        explicit Reader(std::string_view what) : what_(what) {}
        void Error(std::string_view reason) override;
        bool Finish();

    private:
        std::string what_;
        std::string first_;
        int errors_ = 0;
    };

    static bool Parse(std::string_view text, nlohmann::json& out, std::string_view what);
    static void NotAnObject(ReadContext& c, const nlohmann::json& got);

    template <class T>
    static void Write(const T& v, nlohmann::json& out) {
        if constexpr (IsStringMap<T>::value) {
            out = nlohmann::json::object();
            for (const auto& [k, e] : v) Write(e, out[k]);
        } else {
            WriteValue(v, out);
        }
    }

    template <class T>
    static void Read(T& v, const nlohmann::json& j, ReadContext& c) {
        if constexpr (IsStringMap<T>::value) {
            if (!j.is_object()) return NotAnObject(c, j);
            v.clear();
            for (auto it = j.begin(); it != j.end(); ++it) {
                PathScope s(c, it.key());
                Read(v[it.key()], it.value(), c);
            }
        } else {
            ReadValue(v, j, c);
        }
    }
};

}  // namespace heft
