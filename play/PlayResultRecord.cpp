/*
 * Keeps the list of pressed lanes free of duplicates and writes the record as one line of text for
 * logs.
 */
#include "play/PlayResultRecord.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/CommonUtils.h"

namespace starcue {

void PlayResultRecord::AddPressedLane(int lane) {
    if (std::find(pressedLanes.begin(), pressedLanes.end(), lane) == pressedLanes.end()) pressedLanes.push_back(lane);
}

std::string PlayResultRecord::ToString() const {
    // The formatter would print a bool in lower case. The free ToString functions are qualified
    // below because the member of that name hides them.
    const auto yesNo = [](bool value) { return value ? "True" : "False"; };
    return fmt::format(
        "accuracy: {}, miss {}, rating {}, date {}, difficulty {}, week {}, game mode {}, clear week {}, song id {}, "
        "pressed lane {}, try week {}",
        accuracy, missCount, rating, CommonUtils::DateToText(date), starcue::ToString(difficulty), week,
        starcue::ToString(GetGameMode()), yesNo(isClearWeek), songId, CountPressedLanes(), yesNo(isTryWeek));
}

}  // namespace starcue
