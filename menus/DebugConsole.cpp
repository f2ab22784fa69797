/*
 * Keeps a table of developer commands by word and runs typed lines against it. Register fills the
 * table, Execute splits a line, calls the command and logs it, and the component is a thin front
 * end that feeds its input field to Execute and shows the answer. The table belongs to an engine
 * system and not to the component, so commands can be registered and executed without the
 * on-screen console. The whole file is compiled only when STARCUE_DEV_TOOLS is defined.
 */
#include "menus/DebugConsole.h"

#if defined(STARCUE_DEV_TOOLS)
#include <charconv>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/InputField.h"
#include "foundation/SingletonSlot.h"
#include "menus/UiPrefabs.h"

namespace starcue {

namespace {

constexpr int kConsoleOrder = 33000;  // above the toasts

struct Entry {
    std::string description;
    DebugConsole::Command command;
};

// The commands of the running world.
struct Commands final : engine::FrameSystem {
    std::map<std::string, Entry, std::less<>> byWord;
};

std::string Trim(std::string text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    while (!text.empty() && blank(text.front())) text.erase(text.begin());
    return text;
}

}  // namespace

void DebugConsole::Register(const std::string& word, const std::string& description, Command command) {
    // Assigning by key means that registering a word again replaces its description and command.
    engine::Engine::System<Commands>().byWord[word] = {description, std::move(command)};
}

std::string DebugConsole::Execute(const std::string& line) {
    const std::string text = Trim(line);
    // Once trimmed, "  dsc   500 " is "dsc   500": the first space ends the word "dsc", and the
    // second trim leaves "500" as the argument. With no space, find gives npos, so substr takes
    // the whole text and the argument is empty. Only a space separates; a tab after the word would
    // stay part of it.
    const size_t space = text.find(' ');
    const std::string word = text.substr(0, space);
    const std::string argument = space == std::string::npos ? "" : Trim(text.substr(space + 1));
    const auto& commands = engine::Engine::System<Commands>().byWord;
    const auto it = commands.find(word);
    if (it == commands.end()) return "unknown command \"" + word + "\"";
    std::string result = it->second.command(argument);
    engine::Log::Info("console: " + text + (result.empty() ? "" : " -> " + result));
    return result;
}

std::string DebugConsole::Describe(const std::string& word) {
    const auto& commands = engine::Engine::System<Commands>().byWord;
    const auto it = commands.find(word);
    return it == commands.end() ? "" : it->second.description;
}

bool DebugConsole::ParseInt(const std::string& argument, int& value, std::string& why) {
    const char* end = argument.data() + argument.size();
    const auto [at, error] = std::from_chars(argument.data(), end, value);
    // from_chars stops at the first character it can't use, so "12x" reads 12 but leaves `at`
    // short of the end and is refused; a number too big for int sets `error`. Since `value` may
    // already be written by then, use it only when the result is true.
    if (argument.empty() || error != std::errc() || at != end) {
        why = "\"" + argument + "\" is not a whole number";
        return false;
    }
    return true;
}

DebugConsole* DebugConsole::Instance() {
    engine::Ref<DebugConsole>& instance = singleton_detail::InstanceOf<DebugConsole>();
    if (instance) return instance.get();
    auto* root = engine::GameObject::Create("DebugConsole", nullptr, engine::TransformKind::Rect);
    UiPrefabs::OverlayCanvas(root, kConsoleOrder);
    engine::DontDestroyOnLoad(root);
    auto* console = root->AddComponent<DebugConsole>();
    engine::Image* panel = UiPrefabs::Panel("ConsolePanel", root->transform(), {0, 0}, {1080, 240}, UiPrefabs::kShadeColor);
    // Anchored to the middle of the top edge. The offset of -120 is half the panel's height of
    // 240, so with a centred pivot the panel sits just inside the top of the screen.
    panel->rectTransform()->anchorMin = panel->rectTransform()->anchorMax = {0.5f, 1.f};
    panel->rectTransform()->anchoredPosition = {0, -120};
    auto* field = panel->gameObject()->AddComponent<engine::InputField>();
    field->textComponent = UiPrefabs::Label("Line", panel->transform(), "", {0, 50}, {1040, 90}, 44, engine::TextAnchor::MiddleLeft);
    console->line = field;
    console->answer = UiPrefabs::Label("Answer", panel->transform(), "", {0, -55}, {1040, 90}, 36, engine::TextAnchor::MiddleLeft);
    console->panel = panel->gameObject();
    // Only the panel is switched off. The component sits on the root, which has to stay active for
    // Update to notice F1.
    panel->gameObject()->SetActive(false);
    instance = console;
    return console;
}

void DebugConsole::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F1) && panel) {
        panel->SetActive(!panel->activeSelf());
        if (panel->activeSelf() && line) line->ActivateInputField();
    }
    if (panel && panel->activeSelf() && engine::Input::GetKeyDown(engine::KeyCode::Return)) Run();
}

void DebugConsole::Run() {
    if (!line) return;
    const std::string result = Execute(line->text());
    if (answer) answer->text = result.empty() ? "ok" : result;
    // Clears the line without raising its change event, then focuses it again so that the next
    // command can be typed straight away.
    line->SetTextWithoutNotify("");
    line->ActivateInputField();
}

void DebugConsole::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("panel", panel);
    r.Field("line", line);
    r.Field("answer", answer);
}

}  // namespace starcue
#endif
