#pragma once
// What a layout group asks of a child: its minimum, preferred and flexible sizes (-1: not
// given). Graphics answer from their content; layout groups and layout elements override.
namespace engine {

class LayoutElementSource {
public:
    virtual ~LayoutElementSource() = default;
    virtual float minWidth() const { return 0.f; }
    virtual float preferredWidth() const { return 0.f; }
    virtual float flexibleWidth() const { return -1.f; }
    virtual float minHeight() const { return 0.f; }
    virtual float preferredHeight() const { return 0.f; }
    virtual float flexibleHeight() const { return -1.f; }
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
