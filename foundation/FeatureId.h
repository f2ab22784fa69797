#pragma once
// The remote feature switches. Each member carries the remote-configuration key it is read
// under (CommonUtils::EnumDescription gives it); readers ask IRemoteConfig::RemoteInt with that
// key and decide what counts as on. The numbers and keys are the remote configuration's format:
// never change them (the odd spellings included).
#include <string_view>
#include <utility>

#include "foundation/CommonUtils.h"

namespace starcue {

enum class FeatureId {
    DEFAULT = 0,
    NOTE_UP_MODE = 1,
    TWO_CROONER_MODE = 2,
    CHALLENGE_MODE = 3,
    LEAPLINE_MODE = 4,
    SHOOTING_GAME_MODE = 5,
    CHARACTER_TEST_MODE = 6,
    LUCKY_STAR_BOOST_ITEM = 7,
    IS_CALL_API_REQUEST = 8,
    FOOD_MODE = 9,
    CHARACTER_TEST_MODE2 = 10,
    FREE_PLAY_LANDSCAPE_MODE = 11,
    CUSTOM_MAP_OR_SONG = 12,
    CUSTON_SONG_OPTION_ENABLE = 13,
    CUSTOM_HEALTH_BAR_ENABLE = 14,
    CUSTOM_TOUCH_EFFECT_ENABLE = 15,
    CUSTOM_COMBO_TEXT_ENABLE = 16,
    ADJUST_LACENTY_ENABLE = 1000,
    SETTING_LANGUAGE_ENABLE = 1001,
    COUNT_DOWN_START_GAME_ENABLE = 1002,
    PRACTICE_MODE_ENABLE = 1003,
};

template <>
struct EnumDescriptions<FeatureId> {
    static constexpr std::pair<FeatureId, std::string_view> entries[] = {
        {FeatureId::DEFAULT, "ODEFAULT"},
        {FeatureId::NOTE_UP_MODE, "ONOTEUP"},
        {FeatureId::TWO_CROONER_MODE, "OTWOCR"},
        {FeatureId::CHALLENGE_MODE, "OCHALLEGE"},
        {FeatureId::LEAPLINE_MODE, "OLEAPLINE"},
        {FeatureId::SHOOTING_GAME_MODE, "OSHOOTINGG"},
        {FeatureId::CHARACTER_TEST_MODE, "OCHARTEST"},
        {FeatureId::LUCKY_STAR_BOOST_ITEM, "OLSBT"},
        {FeatureId::IS_CALL_API_REQUEST, "ISCLLAPI"},
        {FeatureId::FOOD_MODE, "FOOD_MODE"},
        {FeatureId::CHARACTER_TEST_MODE2, "OCHARTEST2"},
        {FeatureId::FREE_PLAY_LANDSCAPE_MODE, "OFPLMODE"},
        {FeatureId::CUSTOM_MAP_OR_SONG, "CUSTOMMOS"},
        {FeatureId::CUSTON_SONG_OPTION_ENABLE, "SONGOPTIONE"},
        {FeatureId::CUSTOM_HEALTH_BAR_ENABLE, "CHEALTHBARE"},
        {FeatureId::CUSTOM_TOUCH_EFFECT_ENABLE, "CTOUCHEFFE"},
        {FeatureId::CUSTOM_COMBO_TEXT_ENABLE, "CCOMBOTE"},
        {FeatureId::ADJUST_LACENTY_ENABLE, "ALACENTYE"},
        {FeatureId::SETTING_LANGUAGE_ENABLE, "SLANGUAGEE"},
        {FeatureId::COUNT_DOWN_START_GAME_ENABLE, "COUNTDOWNSGE"},
        {FeatureId::PRACTICE_MODE_ENABLE, "PRACMODEE"},
    };
};

}  // namespace starcue
