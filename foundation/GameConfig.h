#pragma once
// The one table of tuning values, switches, limits, texts and service addresses. Every field is a
// plain mutable static with its compiled-in default: remote configuration overwrites most of them
// at start, and readers read a field at the moment of use so a new value takes effect next time.
// Switches are ints, on when above 0, so a remote 0 turns a feature off.
// Do not read these from another file's static initialisation: text and list fields are only
// guaranteed to be set once main() runs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace starcue {

namespace gameconfig_detail {
constexpr engine::Color Brighter(engine::Color c, engine::Vector3 offset) {
    return {c.r + offset.x, c.g + offset.y, c.b + offset.z, 1.f};
}
constexpr engine::Color Darker(engine::Color c, engine::Vector3 offset) {
    return {c.r - offset.x, c.g - offset.y, c.b - offset.z, 1.f};
}
}  // namespace gameconfig_detail

class GameConfig {
public:
    GameConfig() = delete;  // a table, never an object

    // Current value of the int field of exactly that name (case-sensitive); none when no int
    // field is called so. Scene switches name their default field this way.
    static std::optional<int> GetIntField(std::string_view name);
    // Current value of the text field of exactly that name; none when there is none (link
    // buttons name their address this way).
    static std::optional<std::string> GetTextField(std::string_view name);

    // The store's details page of this application; `applicationId` is the package identifier
    // the platform reports for the running app.
    static std::string GAME_URL(std::string_view applicationId);

    // Times are seconds unless the name says otherwise; latencies are milliseconds; positions and
    // sizes are world units of the play camera (y up, play-field centre 0).

    // Play, notes and judgement
    static inline bool AUTO_PLAY = false;  // notes hit themselves; set by the play, never remotely
    static inline float DEFAULT_BOX_SPEED = 6.25f;  // base note scroll speed, units per second
    static inline float DEFAULT_BOX_SIZE = 1.6f;  // height of one note; the unit of long-note lengths
    static inline float OFFSET_BOX_TOUCHED = 1.5f;
    // Cap of the touch-area scale (speed / DEFAULT_BOX_SPEED).
    static inline float MAX_MULTI_TOUCH_AREA = 2.0f;
    static inline float TIME_BETWEEN_2_NOTE_CAN_IGNORE = 0.01f;
    static inline float MIN_TIME_SHOW_OP_AFTER_MY_NOTE = 0.5f;
    static inline int IS_SHOW_OP_NOTE_IN_TUTORIAL = 1;  // the tutorial switches it
    // With DELAY_TIME_CUSTOM_DEFAULT: lead of notes and beats over the music clock.
    static inline float DELAY_TIME_PLAY_MUSIC = 0.05f;
    static inline float DELAY_TIME_CUSTOM_DEFAULT = 0.175f;
    static inline float NUM_BEAT_COMBINE_NOTE = 0.26f;  // in beats
    static inline int MAX_HEALTH_LONG_NOTE_CHANGE = 3;
    static inline float HP_BONUS_BY_LONG_NOTE_RATIO = 1.0f;
    static inline int MAX_COMBO_SCORE_BONUS = 5;
    static inline int NUM_BPM_CHANGE_FOCUS_CHARACTER = 4;  // beats between camera focus swaps
    static inline float MIN_TIME_CHANGE_FOCUS = 1.0f;
    static inline float TWO_CROONER_MIN_TIME_CHANGE_FOCUS = 0.5f;
    static inline float TWO_CROONER_MIN_DIS_CHANGE_FOCUS = 0.5f;
    static inline int OFFSET_MIDI_NOTE_ID_WRONG = 6;  // semitones per lane of a wrong-lane touch
    static inline float OFFSET_PAUSE_TUTORIAL_POS_Y = 0.1f;
    static inline float OFFSET_TIME_TURN_OFF_BF_VOICE = 0.0f;
    static inline float OFFSET_TIME_MUST_UPDATE_MUSIC_TIME = 0.4f;
    static inline int DEFAULT_NOTE_DIRECTION = 0;

    // Health, revival and difficulty
    static inline int MAX_HEALTH = 30;  // a play starts at half
    static inline int HEALTH_INCREASE_AMOUNT = 1;
    static inline int HEALTH_DESCREASE_AMOUNT = 1;  // per miss, and per wrong tap when the stage gives none
    static inline int HELL_MODE_ENEMY_DAMAGE = 2;
    static inline int HELL_MODE_ENEMY_DAMAGE_MIN_HEALTH = 5;
    static inline int HELL_MODE_MIN_SPEED = 3;
    static inline int NUMBER_REVIVAL_TIME = 2;
    static inline int TIME_PLAY_GAME_FREE_REVIVAL = 3;
    static inline int TIME_PLAY_SONG_FREE_REVIVAL = 5;
    static inline float TIME_UNDYING_AFTER_REVIVAL = 3.0f;
    static inline float TIME_MUSIC_ROLLBACK_AFTER_REVIVAL = 2.0f;
    static inline int TWO_CROONER_MAX_HEALTH = 200;
    static inline int TWO_CROONER_START_HEALTH = 50;
    static inline int MAX_HEALTH_FOOD_SONG = 100;
    static inline int DEFAULT_HEALTH_INCREASE_FOOD = 3;
    static inline float BOOST_HEALTH_RATE = 2.0f;
    static inline float BOOST_SPEED_DOWN_RATE = 0.8f;
    static inline float BOOST_SPEED_UP_RATE = 2.0f;
    static inline int DEFAULT_GAME_DIFFICULT_MODE = 1;  // 0 easy, 1 normal, 2 hard, 3 hell

    // Lines, camera and layout
    static inline int TAP_AREA_POS_SETTING = 1;  // 1 LINE_POS_Y, 2 LINE_POS_Y_HIGH, else LINE_POS_Y_LOW
    static inline float LINE_POS_Y = -3.6f;
    static inline float LINE_POS_Y_HIGH = -2.0f;
    static inline float LINE_POS_Y_LOW = -4.5f;
    static inline float LINE_POS_Y_OFFSET_LOW = 2.0f;
    static inline float PERFECT_LINE_POS_Y = 3.8f;
    static inline float LANDSCAPE_LINE_POS_Y = -2.7f;
    static inline float LANDSCAPE_LINE_POS_Y_OFFSET = 1.3f;
    static inline float TWO_CROONER_LINE_POS_Y = 4.2f;
    static inline float TWO_CROONER_HAS_BANNER_LINE_POS_Y = 3.8f;
    static inline float SHOTTING_GAME_LINE_POS_Y = -2.2f;
    static inline float MAX_DEVICE_ASPECT = 0.6f;  // orthographic size 3.2 / min(aspect, this)
    static inline float CAMERA_DEFAULT_WIDTH = 3.2f;
    static inline float LANDSCAPE_CAMERA_ZOOM_OUT = 1.3f;
    static inline float VOICE_BPM_BEFORE = 0.2f;
    static inline float VOICE_BPM_AFTER = 0.5f;
    static inline float ANIM_TIME = 0.1f;  // short wait around interface animations
    static inline int DEFAULT_QUALITY_LEVEL = 2;
    static inline int IS_SHOW_CHARACTER = 1;
    static inline int IS_SHOW_ANIMATION_START_END_IN_FREEPLAY = 1;
    static inline int COUNT_DOWN_START_GAME_ENABLE = 1;
    static inline engine::Color mainColor{160 / 255.f, 221 / 255.f, 1.f, 1.f};  // active tab header text

    // Songs, modes, weeks and unlocks
    static inline std::string MAIN_GAME_ID = "";  // default of the stored last song id
    static inline std::string TUTORIAL_SONG_ID = "";
    // Exactly 1: a first launch may open the tutorial song.
    static inline int IS_GO_TO_SCENE_GAME_IN_FIRST_TIME = 1;
    static inline int NUMBER_ADS_TO_UNLOCK_SONG = 0;  // 0 or less makes advert-locked songs free
    static inline int NUMBER_STAR_TO_UNLOCK_SONG = 3;
    static inline int NUMBER_SONG_LAST_UNLOCK = 2;
    static inline int CAN_UNLOCK_SONG_WHEN_PLAY_STORY_MODE = 0;
    static inline int MAX_WEEK_SHOW_IN_GAME = 100000;
    // Its decimal digits name weeks (digit - 1) in list order.
    static inline int SONG_DATA_WEEK_SORT = 123456789;
    static inline int UNLOCK_WEEK = 1;
    static inline int MODE_SELECT_3 = 2;  // below 1: scene "ModeSelect2"; else the scene numbered this + 2
    static inline int GAME_RESULT = 0;  // below 1: scene "GameResult"; else "GameResult" + value
    static inline int TWO_CROONER_MODE_UNLOCK_WEEK = 0;
    static inline int NODE_UP_MODE_UNLOCK_WEEk = 0;  // spelled as stored in remote configuration
    static inline int CHALLENGE_UNLOCK_WEEK = 0;
    static inline int LEAPLINE_MODE_UNLOCK_WEEK = 0;
    static inline int SHOTTING_GAME_MODE_UNLOCK_WEEK = 0;
    static inline int CHARACTER_TEST_MODE_UNLOCK_WEEK = -1;
    static inline int IS_LOCK_NOTE_UP = 1;
    static inline int IS_LOCK_SWAP_CHARACTER = 1;
    // Comma-joined character ids owned from the start.
    static inline std::string UNLOCK_CHARACTER_ID_DEFAULT = "default-bf,default-gf,default-op";
    static inline int PRACTICE_MODE_ENABLE = 0;
    static inline float TIME_FOOD_SONG = 30.0f;
    static inline float TIME_CHARACTER_TEST_SONG = 45.0f;
    static inline std::string DEFAULT_GUN_ID = "gun-1";
    static inline int EVENT_XMAS = 0;
    static inline int ENABLE_RECOMMEND_SONG_IN_RESULT = 1;
    static inline int IS_SHOW_CHARCTER_SELECTION = 1;

    // Coins, rewards and boosts
    static inline int IS_COIN_SYSTEM_ENABLED = 1;
    static inline int DEFAULT_PLAYER_COIN = 100;
    static inline int NUM_COIN_BONUS_EACH_SONG = 5;
    static inline int NUM_COIN_BONUS_EACH_SONG_EASY = 3;
    static inline int NUM_COIN_BONUS_EACH_SONG_HARD = 10;
    static inline int NUM_COIN_BONUS_EACH_SONG_HELL = 15;
    static inline int NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR = 5;
    static inline int NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_EASY = 3;
    static inline int NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_HARD = 10;
    static inline int NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_HELL = 15;
    static inline int NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME = 5;
    static inline int NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME_EASY = 3;
    static inline int NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME_HARD = 10;
    static inline int NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME_HELL = 15;
    static inline int NUM_COIN_BONUS_EACH_SONG_CHALLENGE = 10;
    static inline int NUM_COIN_BONUS_EACH_SONG_CHALLENGE_EASY = 5;
    static inline int NUM_COIN_BONUS_EACH_SONG_CHALLENGE_HARD = 15;
    static inline int NUM_COIN_BONUS_EACH_SONG_CHALLENGE_HELL = 20;
    static inline int NUM_COIN_BONUS_EACH_SONG_LEAPLINE = 5;
    static inline int NUM_COIN_BONUS_EACH_SONG_CHARACTER_TEST = 5;
    // Price of a song priced -1, and base of the progressive prices.
    static inline int NUM_COIN_UNLOCK_EACH_SONG = 120;
    // Every Nth song of a list unlocks by coins.
    static inline int NUM_SONG_BEFORE_SONG_MUST_UNLOCK_BY_COIN = 5;
    static inline int NUM_COIN_INCREASE_FOR_EACH_SONG_NEED_UNLOCK = 60;
    static inline int MAX_COIN_NEED_TO_UNLOCK_SONG = 300;  // below 1: no cap (99999999)
    // 0 prices none by coins, -1 every one.
    static inline int NUM_CHARACTER_BEFORE_CHARACTER_MUST_UNLOCK_BY_COIN = 3;
    static inline int NUM_COIN_INCREASE_FOR_EACH_CHARACTER_NEED_UNLOCK = 100;
    static inline int NUM_COIN_UNLOCK_CHARACTER_DEFAULT = 180;
    static inline int MAX_COIN_NEED_TO_UNLOCK_CHARACTER = 250;  // below 1: no cap (99999999)
    static inline int GET_MORE_COIN_BY_ADS_ENABLE = 1;
    static inline int NUM_COIN_GET_MORE_BY_ADS = 10;
    static inline int NUM_TIME_GET_MORE_COIN_BY_ADS_PER_DAY = 10;
    static inline float COIN_BOOST_RATE_BY_ADS = 3.0f;  // boosted reward is floor(rate x reward)
    // Slider value v picks entry floor(v x size).
    static inline std::vector<float> LIST_COIN_BOOST_RATE_BY_ADS = {2, 2, 2, 3, 3, 4, 5, 4, 3, 3, 2, 2, 2};
    static inline int GACHA_SYSTEM_ENABLE = 0;
    static inline int MAX_NUM_ITEM_BONUS_EACH_SONG = 20;  // a play grants 1 .. this - 1 items per gacha
    static inline int IS_LOGIN_BONUS_ENABLED = 1;
    static inline int IS_REWARD_ACHIEVEMENT_ENABLED = 1;
    static inline int ENABLE_CHARACTER_SKILL = 0;

    // Adverts
    static inline int NUMBER_TIME_PLAY_GAME_CAN_SHOW_ADS = 0;
    static inline int TIME_BETWEEN_TWO_ADS_VIDEO = 5;
    static inline int TIME_BETWEEN_TWO_ADS_VIDEO_2 = 60;
    static inline int TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS = 2;
    static inline int IS_SHOW_BANNER_IN_GAME = 0;
    static inline int NUM_LEVEL_SHOW_BANNER_IN_GAME = 20;
    static inline int ENABLE_BANNER_IN_TWO_CROONER = 1;
    static inline int ENABLE_BANNER_IN_LANDSCAPE_CONTROL_2 = 1;
    static inline int ENABLE_BANNER_IN_LANDSCAPE_CONTROL_3 = 1;
    static inline int REPLAY_DIALOG_TYPE = 0;
    static inline int TIME_BETWEEN_NORMAL_ADS_AND_APP_OPEN_ADS = 10;
    static inline int TIME_WAIT_LOAD_APP_OPEN_ADS = 1;
    static inline int NUMBER_TIME_SHOW_APP_OPEN_ADS = 1;
    static inline int NUMBER_TIME_PLAY_GAME_CAN_SHOW_OPEN_ADS = 5;
    static inline int ADMOB_ADS_EXPIRED_MINUTES = 60;
    static inline float ADMOB_ADS_VOLUME = 0.5f;  // application volume handed to the advert service
    static inline std::string ADMOB_BANNER_ID = "";  // non-empty ad unit ids replace the authored ones
    static inline std::string ADMOB_FULL_ID = "";
    static inline std::string ADMOB_REWARD_ID = "";
    static inline std::string ADMOB_REWARD_FULL_ID = "";
    static inline std::string ADMOB_OPEN_ADS_ID = "";
    static inline int IS_SHOW_MY_ADS_POPUP = 1;
    static inline int USE_VASK_ADS_BANNER = 0;
    static inline int IS_GET_BANNER_FROM_ANVIL = 0;
    static inline int CLOUD_ADS_BANNER_EXPIRED_HOURS = 24;
    static inline int CLOUD_ADS_BANNER_FULL_ENABLE = 1;
    static inline int BANNER_IMAGE_CACHE_IN_HOURS = 72;
    static inline int NUMBER_TIME_PLAY_GAME_TO_SHOW_BANNER_REWARD = 10;
    static inline int TIME_OUT_GAME_AFTER_CLICK_BANNER = 10;
    static inline std::string DEFAULT_SONG_ADS_TARGET_URL =
        "https://play.google.com/store/search?q=Starcue&c=apps";

    // Online services, notices and links
    static inline int IS_CALL_API_REQUEST = 0;  // master switch of every own web request
    // Seconds after which any web request of the game ends as a connection error.
    static inline float WEB_REQUEST_TIME_OUT = 30.0f;
    static inline int IS_USE_BACKUP_SERVER = 0;
    static inline int IS_ENABLE_SONG_LEADERBOARD = 0;
    static inline std::string COUNTRY_NEED_CONTACT_ADMIN = "CN";  // comma-separated country codes
    static inline int MUST_CHECK_NETWORK_BEFORE_PLAY_SONG = 0;  // exactly 1 checks the network first
    static inline int RATE_APP_TOP_PERCENT = 10;
    static inline std::string GAME_VERSION_STR = "4.8.0";
    static inline std::string WEEK_ID_HAS_NEW_VERSION = "";  // comma-separated week ids
    // Placeholders replaced by the song name and singer.
    static inline std::string NEW_VERSION_GAME_DIALOG_MESSAGE =
        "We have new version of {song_name} of {week_name}, do you want to try?";
    static inline std::string NEW_VERSION_GAME_URL = "";
    static inline int IS_SHOW_FORCE_UPDATE_WHEN_CLEAR_WEEK = 0;
    static inline int NUM_WEEK_CLEARED_WILL_SHOW_FORCE_UPDATE = -1;  // -1: all weeks
    static inline std::string NEW_VERSION_GAME_URL_FORCE_UPDATE = "";
    static inline std::string DISCORD_URL = "https://chat.corvanelab.example/invite/starcue";
    static inline std::string FACEBOOK_URL = "https://social.corvanelab.example/starcue";
    static inline std::string TIKTOK_URL = "";
    static inline std::string YOUTUBE_URL = "https://video.corvanelab.example/@starcue";
    static inline std::string PRIVACY_POLICY_URL = "";

    // Downloads and caches
    static inline int ENABLE_TO_LOAD_SONG_DATA = 1;
    static inline std::string SONG_DATA_URL = "";  // non-empty replaces the catalogue's own address
    static inline int ENABLE_TO_LOAD_SONG_DATA_ADS = 1;
    static inline std::string SONG_DATA_ADS_URL =
        "https://storage.corvanelab.example/SongData/1.7/com.corvanelab.StarcueDuel/Android";
    static inline int NUM_HOUR_EXPIRE_SONGDATA = 48;
    static inline int NUM_HOUR_EXPIRE_SONGDATA_ADS = 48;
    static inline int NUM_HOUR_EXPIRE_DOWNLOAD_DATA = 999999;  // hours; the default means never in practice
    static inline int TIME_WAIT_LOAD_SONG_DATA = 10;
    static inline std::string CHARACTER_CLOUD_URL = "";
    static inline std::string HEALTHBAR_CLOUD_URL = "";
    static inline std::string NOTE_CLOUD_URL = "";
    static inline std::string TOUCH_EFFECT_CLOUD_URL =
        "https://storage.corvanelab.example/TouchEffectResourceCollection/4.5/com.corvanelab.Starcue/Android/"
        "TouchEffectResourceCollection";
    static inline std::string COMBO_TEXT_EFFECT_CLOUD_URL = "";
    static inline std::string COUNT_DOWN_START_GAME_CLOUD_URL = "";
    static inline int ENABLE_GOOGLE_ASSET_BUNDLE = 0;
    static inline int DOWNLOAD_WEEK_ENABLE = 0;
    static inline int ENABLE_DOWNLOAD_SONG_BUTTON = 0;
    static inline int ENABLE_DOWNLOAD_CHARACTER_BUTTON = 0;
    static inline float TIME_WAIT_YOUTUBE_LOAD = 5.0f;

    // Languages
    static inline int SETTING_LANGUAGE_ENABLE = 1;
    // The language setting stores an index into these two.
    static inline std::vector<std::string> LANGUAGES_CODE = {
        "de", "en", "es", "fr", "it", "ja", "ko", "pt", "ru", "vi", "zh-CN"};
    static inline std::vector<std::string> LANGUAGES_NAME = {  // index for index with LANGUAGES_CODE
        "Deutsch", "English", "Español", "Français", "Italiano", "日本語",
        "한국어", "Português", "русский язык", "Tiếng Việt", "繁體中文"};

    // Custom content and cosmetics switches
    // The four values of CUSTOM_MAP_OR_SONG_ENABLE: may a play use another stage, another song?
    static inline int DISABLE_ALL = 0;         // neither
    static inline int ENABLE_ALL = 1;          // both
    static inline int CUSTOM_MAP_ENABLE = 2;   // only another stage
    static inline int CUSTOM_SONG_ENABLE = 3;  // only another song
    static inline int CUSTOM_MAP_OR_SONG_ENABLE = 1;
    static inline int CUSTOM_HEALTH_BAR_ENABLE = 1;
    static inline int CUSTOM_TOUCH_EFFECT_ENABLE = 1;
    static inline int CUSTOM_COMBO_TEXT_ENABLE = 1;
    static inline int CUSTOM_SONG_OPTION_ENABLE = 0;

    // Audio latency
    static inline int ADJUST_LATENCY_ENABLE = 1;
    static inline int ADJUST_LATENCY_TIME_STEP = 10;  // ms per press of the latency buttons
    static inline int MAX_LATENCY_AUDIO_TIME = 1000;  // ms; latencies are clamped to +-this
    static inline float DEFAULT_LATENCY_BLUETOOTH_TIME = 400.0f;  // ms; the device speaker defaults to 0

    // Values that only remote configuration sets; nothing reads them
    static inline int TIME_PLAY_GAME_SHOW_RATE = 2;
    static inline int MAX_NUM_BOX_GEN = 16;
    static inline float MIN_DIS_CHANGE_FOCUS = 1.0f;
    static inline float TWO_CROONER_DEFAULT_BOX_SPEED = 5.0f;
    static inline float LANDSCAPE_HAS_BANNER_LINE_POS_Y = -2.0f;
    static inline int CUSTOM_SONG_BEAT_CHANGE_PLAYER = 16;
    static inline float MIN_TIME_SHOW_MY_NOTE = 0.035f;
    static inline float MIN_TIME_MY_NOTE_CHANGE_LANE = 0.08f;
    static inline int GOOGLE_ASSET_BUNDLE_DEBUG_1 = 1;
    static inline int IS_LOAD_ADS_SINGLE = 1;
    static inline float IS_GDPR_ENABLE = 0.0f;
    static inline std::string CREDIT_URL = "https://corvanelab.example/credits";
    static inline engine::Color disableColor{107 / 255.f, 107 / 255.f, 107 / 255.f, 1.f};
    static inline engine::Color buttonColor{0.f, 0.f, 0.f, 1.f};
    // The two derived colours are computed once from the defaults (components above 1 kept), so a
    // later remote mainColor leaves them as they are unless it sets them too.
    static inline engine::Vector3 brighterOffset{140 / 255.f, 70 / 255.f, 110 / 255.f};
    static inline engine::Color brighterColor = gameconfig_detail::Brighter(mainColor, brighterOffset);
    static inline engine::Color darkerColor = gameconfig_detail::Darker(mainColor, brighterOffset);
};

}  // namespace starcue
