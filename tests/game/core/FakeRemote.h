/*
 * Looks a key up in a map the test fills and returns the caller's default when it is absent; asked
 * goes up whether or not the key is found.
 */
#pragma once
// A variable service answering from a table, counting the questions.
#include <map>
#include <string>

#include "game/analytics/PavoRemoteValues.h"

namespace heft::test {

class FakeRemote final : public AdVariableService {
public:
    std::map<std::string, std::string> values;
    int asked = 0;
    int loads = 0;
    void LoadVariables() override { ++loads; }
    std::string GetString(const std::string& key, const std::string& d) override {
        ++asked;
        auto it = values.find(key);
        return it == values.end() ? d : it->second;
    }
    // Matches exact text: "true" and "1" give true, while other stored text, such as "TRUE", gives
    // false and not the default.
    bool GetBoolean(const std::string& key, bool d) override {
        ++asked;
        auto it = values.find(key);
        if (it == values.end()) return d;
        return it->second == "true" || it->second == "1";
    }
};

}  // namespace heft::test
