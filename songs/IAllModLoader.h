#pragma once
// What the play asks of a medley stage's loader (content/AllModLoader), the component a stage
// names in MapData::allModLoader: whether its first stages have loaded, and to put the current
// one on the stage.
namespace starcue {

class IAllModLoader {
public:
    virtual ~IAllModLoader() = default;
    virtual bool IsLoadMapDone() const = 0;
    virtual void SetCurrentMap() = 0;
};

}  // namespace starcue
