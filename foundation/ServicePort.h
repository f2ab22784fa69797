#pragma once
// How a lower folder reaches a service of a higher one without including it. The lower folder
// declares a small interface; the higher folder says once, in its Register…() function, how to
// find or make the object that serves it. Until then, or while that gives none, Get() is none and
// the caller does its documented safe default. Main thread only.
//
//     ServicePort<IToastService>::Provide([] { return ToastManager::Instance(); });   // menus/
//     IToastService::Show(text);                                                      // any folder
#include <functional>
#include <utility>

namespace starcue {

template <class I>
class ServicePort {
public:
    using Provider = std::function<I*()>;

    static void Provide(Provider provider) { Slot() = std::move(provider); }
    static void Clear() { Slot() = nullptr; }
    static I* Get() {
        const Provider& provider = Slot();
        return provider ? provider() : nullptr;
    }

private:
    static Provider& Slot() {
        static Provider provider;
        return provider;
    }
};

}  // namespace starcue
