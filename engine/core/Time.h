#pragma once
// Frame time. Game time is scaled by timeScale (0 pauses it, 0.5 is slow motion); unscaled time
// follows the injected clock. Values change only between frames.
namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float time();                 // scaled game time since start
    static float unscaledTime();
    static double realtimeSinceStartup();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float timeSinceLevelLoad();
    static bool inFixedTimeStep();
};

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);  // -1: as fast as the platform allows
    static bool isPlaying();
};

}  // namespace engine
