/*
 * Calls methods by name at run time and stores such calls as data. FindMethod lets the target's
 * own Reflect present its methods to a MethodFinder, and InvokeMethod passes the match to
 * CallMethod. PersistentCall and the MethodArg traits describe a saved call and its argument for
 * reflection and archives.
 */
#include "engine/core/Event.h"

#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Finds the method of that name; among overloads, the one whose argument kind matches.
class MethodFinder final : public Reflector {
public:
    MethodFinder(std::string_view wanted, MethodArgKind kind) : name(wanted), argKind(kind) {}
    bool WantsMethods() const override { return true; }
    std::optional<MethodInfo> found;

protected:
    void OnField(const char*, void*, const FieldType&) override {}
    void OnMethod(MethodInfo m) override {
        if (name != m.name) return;
        bool exact = m.argKind == argKind;
        // The first overload of that name is kept as a fallback, and only an exact match replaces
        // it. With an Int and then a Text overload, a Text argument ends on the second, while a
        // Float argument stays with the first.
        if (!found || (exact && !foundExact)) {
            foundExact = exact;
            found = std::move(m);
        }
    }

private:
    std::string_view name;
    MethodArgKind argKind;
    bool foundExact = false;
};

}  // namespace

MethodArgKind KindOf(const MethodArg& arg) {
    // The numbers are positions in the MethodArg variant, so reordering its alternatives means
    // changing these cases too.
    switch (arg.index()) {
        case 1: return MethodArgKind::Int;
        case 2: return MethodArgKind::Float;
        case 3: return MethodArgKind::Text;
        case 4: return MethodArgKind::Object;
        default: return MethodArgKind::None;
    }
}

std::optional<MethodInfo> FindMethod(Object* target, std::string_view method, MethodArgKind argKind) {
    if (!target || !target->IsAlive()) return std::nullopt;
    MethodFinder finder(method, argKind);
    target->Reflect(finder);
    // A member of a local is not moved on return by itself, hence the explicit move.
    return std::move(finder.found);
}

void CallMethod(const MethodInfo& method, const Object& target, const MethodArg& argument) {
    try {
        method.call(argument);
    } catch (const std::exception& e) {
        Log::Error("calling " + std::string(method.name) + " on " + target.ToString() + " failed: " + e.what());
    }
}

bool InvokeMethod(Object* target, std::string_view method, const MethodArg& argument) {
    auto found = FindMethod(target, method, KindOf(argument));
    if (!found) return false;
    CallMethod(*found, *target, argument);
    // True means the method was found and called; an exception from it is logged in CallMethod and
    // does not change the result.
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
        // Reset first, so an object with none of the known keys reads as no argument.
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
