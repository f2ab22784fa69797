#pragma once
// What the week select asks of the mods screen (content/'s ModListUI) when it selects a week:
// make the week current there and scroll to it. Filled while a mods screen runs; without one the
// call does nothing.
#include "foundation/ServicePort.h"

namespace starcue {

class IModListScroll {
public:
    virtual ~IModListScroll() = default;
    virtual void ScrollToWeek(int week, float duration) = 0;

    static void ScrollTo(int week, float duration) {
        if (IModListScroll* list = ServicePort<IModListScroll>::Get()) list->ScrollToWeek(week, duration);
    }
};

}  // namespace starcue
