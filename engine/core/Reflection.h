#pragma once
// Field reflection, declared once per type. A component or record lists its fields (and the
// methods callable by name) in one `Reflect(Reflector&)` function; that single list serves
// prefab and scene files, JSON records, cloning with reference remapping, "copy all fields",
// scene-bound events and send-message. A value type is reflectable when FieldTraits knows it:
// numbers, bool, enums, text, the math types, std::vector of those, Ref<T>, and any struct
// with its own Reflect.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Object;
class Reflector;

// Hands a reference field to an archive: read its object, or set it (false when the object is
// of the wrong type; the field then stays none).
struct RefSlot {
    void* ref;
    Object* (*get)(const void* ref);
    bool (*set)(void* ref, Object* object);
    const std::type_info* type = nullptr;  // what the field holds, for loading assets by path
};

// Reads or writes values. JSON files, prefab files and records implement it; the reflection
// code walks a type's fields and calls these in declaration order.
class Archive {
public:
    virtual ~Archive() = default;
    virtual bool IsReading() const = 0;

    virtual void Value(bool& v) = 0;
    virtual void Value(int64_t& v) = 0;
    virtual void Value(double& v) = 0;
    virtual void Value(std::string& v) = 0;
    virtual void Reference(const RefSlot& slot) = 0;

    // A record: keys inside are visited with Key().
    virtual void BeginObject() = 0;
    virtual void EndObject() = 0;
    // Writing: always true. Reading: false when the key is absent (the field keeps its value).
    virtual bool Key(const char* name) = 0;

    // An array. Writing: `size` elements follow. Reading: returns the element count.
    virtual size_t BeginArray(size_t size) = 0;
    virtual void Element(size_t index) = 0;
    virtual void EndArray() = 0;
};

using RefRemap = std::function<Object*(Object*)>;

// Operations on one value type, shared by every field of that type.
struct FieldType {
    void (*copy)(void* dst, const void* src);
    void (*serialize)(Archive& archive, void* value);
    void (*remap)(void* value, const RefRemap& remap);  // none when the type holds no references
};

template <class T>
struct FieldTraits;  // specialised below and by Ref<T>, events and other value types

template <class T>
const FieldType& FieldTypeOf();

// The argument of a method called by name: none, an int, a float, a text or an object.
using MethodArg = std::variant<std::monostate, int, float, std::string, Object*>;

enum class MethodArgKind { None, Int, Float, Text, Object };

struct MethodInfo {
    const char* name;
    MethodArgKind argKind;
    std::function<void(const MethodArg&)> call;  // converts the argument where it can
    // Object arguments: the type the method takes, and whether an object is one.
    const std::type_info* objectType = nullptr;
    bool (*accepts)(Object*) = nullptr;
};

class Reflector {
public:
    virtual ~Reflector() = default;

    template <class T>
    void Field(const char* name, T& value) {
        OnField(name, &value, FieldTypeOf<T>());
    }

    // Registers a method for calls by name. `self` is the object that declares it.
    template <class C>
    void Method(const char* name, void (C::*method)(), C* self) {
        if (WantsMethods()) OnMethod({name, MethodArgKind::None, [self, method](const MethodArg&) { (self->*method)(); }});
    }
    template <class C, class A>
    void Method(const char* name, void (C::*method)(A), C* self);

    virtual bool WantsMethods() const { return false; }

protected:
    virtual void OnField(const char* name, void* value, const FieldType& type) = 0;
    virtual void OnMethod(MethodInfo) {}
};

// --- visitors used by the engine and tests ------------------------------------------------------

struct FieldEntry {
    const char* name;
    void* value;
    const FieldType* type;
};

// Lists the fields of anything with Reflect(); most types fit the inline space, so listing
// them rarely allocates (cloning lists every field of every component).
class FieldCollector : public Reflector {
public:
    size_t size() const { return count; }
    const FieldEntry& operator[](size_t i) const { return i < kInline ? inlineFields[i] : overflow[i - kInline]; }

protected:
    void OnField(const char* name, void* value, const FieldType& type) override {
        if (count < kInline) inlineFields[count] = {name, value, &type};
        else overflow.push_back({name, value, &type});
        ++count;
    }

private:
    static constexpr size_t kInline = 24;
    FieldEntry inlineFields[kInline];
    std::vector<FieldEntry> overflow;
    size_t count = 0;
};

// Writes or reads every field of a reflectable object through an archive, inside an object.
template <class T>
void SerializeFields(Archive& archive, T& target);

// Copies every field of `src` into `dst`, which must be of the same type.
template <class T>
void CopyFields(T& dst, T& src) {
    FieldCollector from, to;
    src.Reflect(from);
    dst.Reflect(to);
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) to[i].type->copy(to[i].value, from[i].value);
}


// --- traits --------------------------------------------------------------------------------------

namespace detail {
template <class T>
concept HasReflect = requires(T& t, Reflector& r) { t.Reflect(r); };

template <class T>
void CopyValue(void* dst, const void* src) {
    *static_cast<T*>(dst) = *static_cast<const T*>(src);
}
}  // namespace detail

class FieldsArchiver : public Reflector {
public:
    explicit FieldsArchiver(Archive& a) : archive(a) {}

protected:
    void OnField(const char* name, void* value, const FieldType& type) override {
        if (archive.Key(name)) type.serialize(archive, value);
    }

private:
    Archive& archive;
};

class FieldsRemapper : public Reflector {
public:
    explicit FieldsRemapper(const RefRemap& r) : remap(r) {}

protected:
    void OnField(const char*, void* value, const FieldType& type) override {
        if (type.remap) type.remap(value, remap);
    }

private:
    const RefRemap& remap;
};

// Applies a reference remapping to every reference held by the fields.
template <class T>
void RemapFields(T& target, const RefRemap& remap) {
    FieldsRemapper remapper(remap);
    target.Reflect(remapper);
}

template <class T>
void SerializeFields(Archive& archive, T& target) {
    archive.BeginObject();
    FieldsArchiver archiver(archive);
    target.Reflect(archiver);
    archive.EndObject();
}

template <>
struct FieldTraits<bool> {
    static void Serialize(Archive& a, bool& v) { a.Value(v); }
    static constexpr bool hasRefs = false;
};

template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
struct FieldTraits<T> {
    static void Serialize(Archive& a, T& v) {
        if constexpr (std::is_integral_v<T>) {
            int64_t x = static_cast<int64_t>(v);
            a.Value(x);
            // A value that does not fit keeps the field as it was instead of wrapping.
            if (std::in_range<T>(x)) v = static_cast<T>(x);
        } else {
            double x = static_cast<double>(v);
            a.Value(x);
            v = static_cast<T>(x);
        }
    }
    static constexpr bool hasRefs = false;
};

template <class T>
    requires std::is_enum_v<T>
struct FieldTraits<T> {
    static void Serialize(Archive& a, T& v) {
        int64_t x = static_cast<int64_t>(v);
        a.Value(x);
        v = static_cast<T>(x);
    }
    static constexpr bool hasRefs = false;
};

template <>
struct FieldTraits<std::string> {
    static void Serialize(Archive& a, std::string& v) { a.Value(v); }
    static constexpr bool hasRefs = false;
};

// Math types as small objects {"x":..,"y":..}.
namespace detail {
inline void Component(Archive& a, const char* key, float& v) {
    if (a.Key(key)) {
        double x = v;
        a.Value(x);
        v = static_cast<float>(x);
    }
}
}  // namespace detail

template <>
struct FieldTraits<Vector2> {
    static void Serialize(Archive& a, Vector2& v) {
        a.BeginObject();
        detail::Component(a, "x", v.x);
        detail::Component(a, "y", v.y);
        a.EndObject();
    }
    static constexpr bool hasRefs = false;
};
template <>
struct FieldTraits<Vector3> {
    static void Serialize(Archive& a, Vector3& v) {
        a.BeginObject();
        detail::Component(a, "x", v.x);
        detail::Component(a, "y", v.y);
        detail::Component(a, "z", v.z);
        a.EndObject();
    }
    static constexpr bool hasRefs = false;
};
template <>
struct FieldTraits<Color> {
    static void Serialize(Archive& a, Color& v) {
        a.BeginObject();
        detail::Component(a, "r", v.r);
        detail::Component(a, "g", v.g);
        detail::Component(a, "b", v.b);
        detail::Component(a, "a", v.a);
        a.EndObject();
    }
    static constexpr bool hasRefs = false;
};
template <>
struct FieldTraits<Rect> {
    static void Serialize(Archive& a, Rect& v) {
        a.BeginObject();
        detail::Component(a, "x", v.x);
        detail::Component(a, "y", v.y);
        detail::Component(a, "width", v.width);
        detail::Component(a, "height", v.height);
        a.EndObject();
    }
    static constexpr bool hasRefs = false;
};

template <>
struct FieldTraits<Quaternion> {
    static void Serialize(Archive& a, Quaternion& v) {
        a.BeginObject();
        detail::Component(a, "x", v.x);
        detail::Component(a, "y", v.y);
        detail::Component(a, "z", v.z);
        detail::Component(a, "w", v.w);
        a.EndObject();
    }
    static constexpr bool hasRefs = false;
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Serialize(Archive& a, std::vector<T>& v) {
        size_t n = a.BeginArray(v.size());
        if (a.IsReading()) v.resize(n);
        for (size_t i = 0; i < v.size(); ++i) {
            a.Element(i);
            FieldTraits<T>::Serialize(a, v[i]);
        }
        a.EndArray();
    }
    static void Remap(std::vector<T>& v, const RefRemap& r) {
        for (auto& e : v) FieldTraits<T>::Remap(e, r);
    }
    static constexpr bool hasRefs = FieldTraits<T>::hasRefs;
};

// Records: any struct with its own Reflect.
template <class T>
    requires(detail::HasReflect<T> && !std::is_enum_v<T>)
struct FieldTraits<T> {
    static void Serialize(Archive& a, T& v) { SerializeFields(a, v); }
    static void Remap(T& v, const RefRemap& r) {
        FieldsRemapper remapper(r);
        v.Reflect(remapper);
    }
    static constexpr bool hasRefs = true;  // not known before the walk
};

template <class T>
const FieldType& FieldTypeOf() {
    using Traits = FieldTraits<T>;
    static const FieldType type{
        [] {
            if constexpr (requires(T& d, const T& s) { Traits::Copy(d, s); }) {
                return +[](void* d, const void* s) { Traits::Copy(*static_cast<T*>(d), *static_cast<const T*>(s)); };
            } else {
                return &detail::CopyValue<T>;
            }
        }(),
        [](Archive& a, void* v) { Traits::Serialize(a, *static_cast<T*>(v)); },
        [] {
            if constexpr (Traits::hasRefs) {
                return +[](void* v, const RefRemap& r) { Traits::Remap(*static_cast<T*>(v), r); };
            } else {
                return static_cast<void (*)(void*, const RefRemap&)>(nullptr);
            }
        }(),
    };
    return type;
}

// Method with one argument: int, float, text, or a pointer to an object type.
template <class C, class A>
void Reflector::Method(const char* name, void (C::*method)(A), C* self) {
    if (!WantsMethods()) return;
    using Arg = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Arg, std::string>) {
        OnMethod({name, MethodArgKind::Text, [self, method](const MethodArg& arg) {
                      if (auto* s = std::get_if<std::string>(&arg)) (self->*method)(*s);
                      else (self->*method)(std::string());
                  }});
    } else if constexpr (std::is_same_v<Arg, bool> || std::is_integral_v<Arg> || std::is_enum_v<Arg>) {
        OnMethod({name, MethodArgKind::Int, [self, method](const MethodArg& arg) {
                      int v = 0;
                      if (auto* i = std::get_if<int>(&arg)) v = *i;
                      else if (auto* f = std::get_if<float>(&arg)) v = static_cast<int>(*f);
                      (self->*method)(static_cast<Arg>(v));
                  }});
    } else if constexpr (std::is_floating_point_v<Arg>) {
        OnMethod({name, MethodArgKind::Float, [self, method](const MethodArg& arg) {
                      float v = 0;
                      if (auto* f = std::get_if<float>(&arg)) v = *f;
                      else if (auto* i = std::get_if<int>(&arg)) v = static_cast<float>(*i);
                      (self->*method)(static_cast<Arg>(v));
                  }});
    } else if constexpr (std::is_pointer_v<Arg>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<Arg>>;
        OnMethod({name, MethodArgKind::Object,
                  [self, method](const MethodArg& arg) {
                      Arg p = nullptr;
                      if (auto* o = std::get_if<Object*>(&arg)) p = *o ? dynamic_cast<Arg>(*o) : nullptr;
                      (self->*method)(p);
                  },
                  &typeid(Target), [](Object* o) { return o && dynamic_cast<Target*>(o) != nullptr; }});
    } else {
        static_assert(sizeof(Arg) == 0, "methods called by name take none or one int, float, text or object argument");
    }
}

}  // namespace engine
