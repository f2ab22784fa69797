#pragma once
// Developer builds only: the in-game console of developer commands. Commands are registered by
// word with a description; a line "word argument" runs the command with the rest of the line as
// its argument and answers what it did or why it refused. F1 opens and closes the console's line
// over the game; Return runs it.
#if defined(STARCUE_DEV_TOOLS)
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace starcue {

class DebugConsole final : public engine::Component {
    ENGINE_COMPONENT(DebugConsole)

public:
    // Answers what the command did; an empty answer means it did what it says.
    using Command = std::function<std::string(const std::string& argument)>;

    static void Register(const std::string& word, const std::string& description, Command command);
    // The answer of the line's command; "unknown command" for a word nobody registered.
    static std::string Execute(const std::string& line);
    static std::string Describe(const std::string& word);  // "" for a word nobody registered
    // The whole number an argument holds; none (and `why`) otherwise.
    static bool ParseInt(const std::string& argument, int& value, std::string& why);

    // The console line over the screen, made once per process.
    static DebugConsole* Instance();

    void Update() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::InputField> line;
    engine::Ref<engine::Text> answer;

private:
    void Run();
};

}  // namespace starcue
#endif
