#pragma once
// Fixtures shared by the engine's tests: a fresh world on a manual clock per test, and a
// component that records its lifecycle calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Init(std::make_shared<ManualClock>()); }
    void TearDown() override { Engine::Shutdown(); }
};

inline std::vector<std::string>& CallLog() {
    static std::vector<std::string> log;
    return log;
}

class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)

    std::string label = "r";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Reflect(Reflector& r) override { r.Field("label", label); }

private:
    void Note(const char* what) { CallLog().push_back(label + ":" + what); }
};

}  // namespace engine::testing
