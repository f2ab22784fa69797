/*
 * Runs bundle downloads against a local content server and checks the size cap and the address
 * check. Each download is reduced to one string by Outcome, so a test can compare the exact error
 * message.
 */
#include "content/ContentWebClient.h"

#include <gtest/gtest.h>

#include "content/ContentTestSupport.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "foundation/RequestResult.h"

namespace starcue {
namespace {

class ContentWebClientTest : public testing::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        WriteStageBundle(server.File("/songs/big.bundle"), {"a", "b", "c", "d"});
    }
    void TearDown() override {
        // The cap is static and outlives the test, so the default is put back for whichever test
        // runs next.
        ContentWebClient::maxDownloadBytes = 256ull << 20;
        ContentTest::TearDown();
    }

    // The one final result of a download, as its error message ("" for a response).
    std::string Outcome(const std::string& url, const std::string& target) {
        // Stays "(none)" if the routine ends without a final result, which keeps that case apart
        // from the "" of a success.
        std::string outcome = "(none)";
        auto watch = [&](engine::Routine r) -> engine::Routine {
            while (r.MoveNext()) {
                if (r.Current().As<HttpResponseResult>()) outcome = "";
                if (const auto* error = r.Current().As<RequestErrorResult>()) outcome = error->Message;
                co_yield r.TakeCurrent();
            }
        };
        EXPECT_TRUE(RunToEnd(watch(ContentWebClient::Download(url, target, false, DownloadedFileKind::Bundle))));
        return outcome;
    }

    testing::ContentServer server;
};

TEST_F(ContentWebClientTest, ABodyOverTheCapIsRefusedAndNothingIsWritten) {
    const std::string target = (Data() / "bundles" / "big").string();
    ContentWebClient::maxDownloadBytes = 64;
    EXPECT_EQ(Outcome(server.Url("/songs/big.bundle"), target), "Download too large!");
    EXPECT_FALSE(engine::File::Exists(target));
    // The same file under a cap of 1,048,576 bytes goes through, which shows that the cap alone
    // caused the refusal above.
    ContentWebClient::maxDownloadBytes = 1 << 20;
    EXPECT_EQ(Outcome(server.Url("/songs/big.bundle"), target), "");
    EXPECT_TRUE(engine::File::Exists(target));
}

TEST_F(ContentWebClientTest, AddressesOtherThanHttpsOrTheLoopbackAreNeverAsked) {
    engine::LogCapture log;
    // The last address names the loopback but is refused for its scheme.
    for (const char* url : {"http://cdn.example/songs/big.bundle", "file:///etc/passwd", "ftp://127.0.0.1/x"}) {
        EXPECT_EQ(Outcome(url, (Data() / "bundles" / "x").string()), "Address refused!") << url;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "download refused"));
    EXPECT_FALSE(engine::File::Exists(Data() / "bundles" / "x"));
}

}  // namespace
}  // namespace starcue
