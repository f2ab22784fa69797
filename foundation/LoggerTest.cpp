/*
 * Passes null pointers, texts, a number and a plain struct to the log facade and checks that none
 * of them reaches the engine log, which the capture opened beforehand would record.
 */
#include "foundation/Logger.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace starcue {
namespace {

TEST(Logger, DiscardsEveryMessage) {
    struct Anything { int value = 3; };
    engine::LogCapture capture;

    Logger::Log(nullptr);
    Logger::Log(static_cast<const char*>(nullptr));
    Logger::Log("");
    Logger::Log(std::string("START LOAD OBJECT: ") + "stage");
    Logger::Log(Anything{});
    Logger::LogError("cannot read catalogue");
    Logger::LogDebug(42);

    EXPECT_TRUE(capture.Entries().empty());
}

}  // namespace
}  // namespace starcue
