#pragma once
// Sequences built in code: an inactive object gets its workers first, so validation at
// creation sees them all, as it does for a loaded scene object.
#include <cstdio>
#include <string>

#include "game/economy/EconomyTypes.h"
#include "game/manipulators/M_LTTimedEvent.h"
#include "game/manipulators/Manipulator.h"
#include "game/manipulators/ManipulatorTimedWorker.h"
#include "game/manipulators/ManipulatorsTypes.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {

inline std::string Rlt(float rlt) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", rlt);
    return buf;
}

// Records its hooks as "<label>.<hook>@<relative life time>".
class RecordingWorker final : public ManipulatorWorker {
public:
    Journal* journal = nullptr;
    std::string label = "w";
    bool recordUpdates = true;
    void Play() override { Put("play"); }
    void DoUpdate() override {
        if (recordUpdates) Put("update");
    }
    void Stop() override { Put("stop"); }
    void OnReset() override { Put("reset"); }

private:
    void Put(const char* hook) { journal->Add(label + "." + hook + "@" + Rlt(GetRLifeTime())); }
};

class TimedProbe final : public ManipulatorTimedWorker {
public:
    Journal* journal = nullptr;
    void TimedEvent() override { journal->Add("timed@" + Rlt(GetRLifeTime())); }
};

class MarksProbe final : public M_LTTimedEvent {
public:
    Journal* journal = nullptr;
    void DoEvent() override { journal->Add("mark@" + Rlt(GetRLifeTime())); }
    void OnPlay() override { journal->Add("onplay"); }
};

// A worker whose target is missing: it fails in every operation.
class BrokenWorker final : public ManipulatorWorker {
public:
    void Play() override { Fail("Play", "no target"); }
    void DoUpdate() override { Fail("DoUpdate", "no target"); }
};

class ManipulatorWorld : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        RegisterManipulatorsTypes(TypeRegistry::Instance());
        RegisterEconomyTypes(TypeRegistry::Instance());
    }
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        BusWorld::TearDown();
    }
    // An inactive object with a sequence first; Activate() validates it.
    GameObject* MakeHost(const std::string& name = "Seq") {
        GameObject* go = Make(name);
        go->SetActive(false);
        go->AddComponent<Manipulator>();
        return go;
    }
    RecordingWorker* AddRecorder(GameObject* go, const std::string& label = "w") {
        auto* w = go->AddComponent<RecordingWorker>();
        w->journal = &journal;
        w->label = label;
        return w;
    }
    Manipulator* Activate(GameObject* go, float lifeTime, UpdateMode mode = UpdateMode::Update) {
        auto* m = go->GetComponent<Manipulator>();
        m->LifeTime = lifeTime;
        m->updateMode = mode;
        go->SetActive(true);
        return m;
    }
};

}  // namespace heft::test
