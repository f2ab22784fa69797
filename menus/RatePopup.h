#pragma once
// The rate-the-app dialogue: "do you like the game?", then "please rate us" (or, for the scene,
// "fine, never mind"). Choosing to rate opens the store page and stores "Rated" = 1, after which
// RandomShow never opens it again. Each change of question replaces the click listeners this
// dialogue added to its two buttons; listeners set on the screen stay.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "menus/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace starcue {

class RatePopup final : public Popup {
    ENGINE_COMPONENT(RatePopup)

public:
    static inline const std::string enjoy = "Bạn yêu quí có thích trò chơi này hay cần thêm bài hát không?";
    static inline const std::string like = "Hãy bình luận trên trang ứng dụng giúp mình nhé?";
    static inline const std::string dont_like = "Méo thích thì thôi :))";
    static constexpr const char* kRatedKey = "Rated";

    // One chance in three, unless the player rated already: the like question, shown.
    void RandomShow();
    void ShowLikeQuestion();
    void ShowLike();
    void showUnlike();
    void RateNow();
    void RemindLater();
    void NotRate();

    void Start() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Text> status;
    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnNo;

private:
    using Handler = void (RatePopup::*)();
    void Ask(const char* yesLabel, const char* noLabel, const std::string& question, Handler yes, Handler no);
};

}  // namespace starcue
