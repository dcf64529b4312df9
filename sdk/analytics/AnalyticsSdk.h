/*
 * Abstract interface for reporting design and progression events and setting a custom dimension,
 * with the progression states and a function giving their text.
 */
#pragma once
// The game-analytics SDK as the game uses it. Main thread.
#include <string>

namespace heft {

enum class ProgressionStatus { Start, Complete, Fail };

class AnalyticsSdk {
public:
    // Lets an implementation be deleted through this base.
    virtual ~AnalyticsSdk() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void NewDesignEvent(const std::string& name) = 0;
    virtual void NewDesignEvent(const std::string& name, float value) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression01) = 0;
    virtual void SetCustomDimension01(const std::string& value) = 0;
};

// Any status other than Start or Complete gives "Fail".
const char* ProgressionStatusName(ProgressionStatus status);

}  // namespace heft
