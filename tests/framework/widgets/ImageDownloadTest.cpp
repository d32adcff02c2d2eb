/*
 * Loads pictures from a local test server into one widget and collects the success flag of each
 * answered request in the order of arrival. Waiting means serving until enough results are in.
 */
#include "framework/widgets/ImageDownload.h"

#include "support/AppTest.h"
#include "support/PictureServer.h"

namespace {

using testing::ElementsAre;

class ImageDownloadTest : public AppTest {
protected:
    void OnStarted() override {
        image = qobject_cast<Vosk::Utill::ImageDownload*>(Make("ImageDownload {}"));
        server.emplace();
    }

    void Load(const std::string& address) {
        image->Load(address, [this](bool success) { results.push_back(success); });
    }

    void AwaitResults(std::size_t count) const {
        PictureServer::ServeUntil([&] { return results.size() >= count; });
    }

    std::optional<PictureServer> server;
    Vosk::Utill::ImageDownload* image = nullptr;
    std::vector<bool> results;
};

TEST_F(ImageDownloadTest, OnlyTheLatestAddressIsReportedAndItIsFetchedOnce) {
    Load(server->Address("silent"));
    // Replaces the silent request, whose callback is then dropped. The repeat below joins the
    // running download, so three calls give one result.
    Load(server->Address("picture"));
    Load(server->Address("picture"));
    AwaitResults(1);
    EXPECT_EQ(image->GetSprite().NaturalSize(), QSizeF(3, 5));
    // The address is already loaded, so the answer comes before Load returns and nothing is
    // fetched.
    Load(server->Address("picture"));
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_EQ(server->picturesServed, 1);
}

TEST_F(ImageDownloadTest, EmptyLocalWrongAndSilentAddressesFail) {
    const std::string file = (options.dataDir / "local.png").native();
    ASSERT_TRUE(driver.Shot().save(Host::ToQString(file)));
    Load("");
    // The file is a valid picture, so it is the local address that is refused.
    Load("file://" + file);
    Load(server->Address("text"));
    AwaitResults(3);
    Load(server->Address("silent"));
    // The server sends no answer here, so the failure has to come from a time limit within these
    // 16 seconds.
    driver.Wait(16'000);
    EXPECT_THAT(results, ElementsAre(false, false, false, false));
    EXPECT_EQ(image->ImageUrl(), "");
}

} // namespace
