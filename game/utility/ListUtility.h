#pragma once
// Random picks, copies and shuffles of lists, drawing from the process-wide Random.
// Picking from an empty list is a caller error: it logs and returns a default value.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"

namespace heft {

struct ListUtility {
    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) return EmptyError<T>("GetRandom");
        return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
    }

    template <class T>
    static T GetRandomAndRemove(std::vector<T>& list) {
        if (list.empty()) return EmptyError<T>("GetRandomAndRemove");
        T value = GetRandom(list);
        list.erase(std::find(list.begin(), list.end(), value));
        return value;
    }

    // A random entry that is none of `exclude` (each excluded once, first occurrence).
    template <class T>
    static T GetRandomExclude(const std::vector<T>& list, const std::vector<T>& exclude) {
        std::vector<T> copy = list;
        for (const T& v : exclude) {
            auto it = std::find(copy.begin(), copy.end(), v);
            if (it != copy.end()) copy.erase(it);
        }
        if (copy.empty()) return EmptyError<T>("GetRandomExclude");
        return GetRandom(copy);
    }

    // -1 when absent; otherwise a random index whose entry equals the value.
    template <class T>
    static int GetRandomIndexOf(const std::vector<T>& list, const T& value) {
        if (std::find(list.begin(), list.end(), value) == list.end()) return -1;
        for (;;) {
            int i = Random::Range(0, static_cast<int>(list.size()));
            if (list[static_cast<size_t>(i)] == value) return i;
        }
    }

    template <class T>
    static T GetFirstAndRemove(std::vector<T>& list) {
        if (list.empty()) return EmptyError<T>("GetFirstAndRemove");
        T value = list.front();
        list.erase(list.begin());
        return value;
    }

    template <class T>
    static T GetLastAndRemove(std::vector<T>& list) {
        if (list.empty()) return EmptyError<T>("GetLastAndRemove");
        T value = list.back();
        list.pop_back();
        return value;
    }

    template <class T>
    static std::vector<T> Copy(const std::vector<T>& list) {
        return list;
    }

    // A new list in random order (pick-and-remove from a copy); the input is unchanged.
    template <class T>
    static std::vector<T> Randomize(const std::vector<T>& list) {
        std::vector<T> copy = list;
        std::vector<T> out;
        out.reserve(copy.size());
        while (!copy.empty()) {
            size_t i = static_cast<size_t>(Random::Range(0, static_cast<int>(copy.size())));
            out.push_back(copy[i]);
            copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return out;
    }

    template <class T>
    static bool ContainsOneOf(const std::vector<T>& list, const std::vector<T>& other) {
        for (const T& v : other) {
            if (std::find(list.begin(), list.end(), v) != list.end()) return true;
        }
        return false;
    }

    // A missing list logs "List is null" and counts as empty.
    template <class T>
    static bool IsEmpty(const std::vector<T>* list) {
        if (!list) {
            Debug::LogError("List is null");
            return true;
        }
        return list->empty();
    }

    template <class U, class T>
    static std::vector<U> ToList(const std::vector<T>& list) {
        std::vector<U> out;
        out.reserve(list.size());
        for (const T& v : list) out.push_back(static_cast<U>(v));
        return out;
    }

    static std::string Format(const std::vector<int>& list);
    // All entries on one line, each between " { " and " } ".
    static void Log(const std::vector<int>& list);

private:
    template <class T>
    static T EmptyError(const char* operation) {
        Debug::LogError(std::string("ListUtility.") + operation + ": the list has no entry to pick");
        return T{};
    }
};

}  // namespace heft
