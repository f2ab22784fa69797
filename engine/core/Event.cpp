#include "engine/core/Event.h"

#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {

class MethodFinder final : public Reflector {
public:
    explicit MethodFinder(std::string_view wanted) : name(wanted) {}
    bool WantsMethods() const override { return true; }
    std::optional<MethodInfo> found;

protected:
    void OnField(const char*, void*, const FieldType&) override {}
    void OnMethod(MethodInfo m) override {
        if (!found && name == m.name) found = std::move(m);
    }

private:
    std::string_view name;
};

}  // namespace

bool InvokeMethod(Object* target, std::string_view method, const MethodArg& argument) {
    if (!target || !target->IsAlive()) return false;
    MethodFinder finder(method);
    target->Reflect(finder);
    if (!finder.found) return false;
    try {
        finder.found->call(argument);
    } catch (const std::exception& e) {
        Log::Error("calling " + std::string(method) + " on " + target->ToString() + " failed: " + e.what());
    }
    return true;
}

void PersistentCall::Reflect(Reflector& r) {
    r.Field("target", target);
    r.Field("method", method);
    r.Field("argument", argument);
    r.Field("objectArgument", objectArgument);
    r.Field("dynamic", dynamic);
    r.Field("enabled", enabled);
}

// {"int": 3} / {"float": 0.5} / {"text": "a"} / {} for none.
void FieldTraits<MethodArg>::Serialize(Archive& a, MethodArg& v) {
    a.BeginObject();
    if (a.IsReading()) {
        v = std::monostate{};
        if (a.Key("int")) {
            int64_t i = 0;
            a.Value(i);
            v = static_cast<int>(i);
        } else if (a.Key("float")) {
            double f = 0;
            a.Value(f);
            v = static_cast<float>(f);
        } else if (a.Key("text")) {
            std::string s;
            a.Value(s);
            v = std::move(s);
        }
    } else if (auto* i = std::get_if<int>(&v)) {
        a.Key("int");
        int64_t x = *i;
        a.Value(x);
    } else if (auto* f = std::get_if<float>(&v)) {
        a.Key("float");
        double x = *f;
        a.Value(x);
    } else if (auto* s = std::get_if<std::string>(&v)) {
        a.Key("text");
        a.Value(*s);
    }
    a.EndObject();
}

}  // namespace engine
