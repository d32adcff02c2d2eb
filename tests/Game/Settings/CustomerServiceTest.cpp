/*
 * Checks the web address that CustomerService::Address builds from device and user details, which
 * leads either to a help desk host or to a page on the local disk. The host names sit in the
 * shared ZPH_Environment instance, so a test that wants a help desk fills them in before it asks
 * for the address.
 */
#include "Game/Settings/CustomerService.h"

#include "framework/environment/ZPH_Environment.h"
#include "support/AppTest.h"

#include <QUrl>

#include <filesystem>

namespace {

class CustomerServiceTest : public AppTest {
protected:
    static void UseHelpDesk() {
        ZPH_Environment::Instance().CustomerServiceHostLive = "help.gostop.example";
        ZPH_Environment::Instance().CustomerServiceHostQA = "help-qa.gostop.example";
    }
};

TEST_F(CustomerServiceTest, FreeTextCannotAddToTheQuery) {
    UseHelpDesk();
    // A raw quote, ampersand or hash in the device name would end the value, add a second popup
    // parameter or cut the query short. They come out as %22, %26 and %23, while the quotes around
    // the value stay bare.
    EXPECT_EQ(CustomerService::Address({.osVersion = "OS 12/x", .deviceName = "폰\"&popup=N#", .userId = "abc123"}),
              "https://help.gostop.example/mobile/help/jxo?app_id=102&jailbreak_yn=Y&login_yn=N&local_cd=KOR"
              "&store_cd=GOOGLEPLAY&os_ver=\"OS%2012%2Fx\"&app_ver=6.03.9&device_name=\"%ED%8F%B0%22%26popup%3DN%23\""
              "&user_name=abc123&popup=Y");
}

TEST_F(CustomerServiceTest, TheQaServerHasAPageOfItsOwn) {
    options.isRelease = false;
    Start();
    UseHelpDesk();
    ZPH_Environment::SetServerType(ServerType::QA);
    EXPECT_THAT(CustomerService::Address({}), testing::StartsWith("https://help-qa.gostop.example/"));
}

// As the game ships, it has no help desk, and its own page is told the same.
TEST_F(CustomerServiceTest, WithoutAHelpDeskTheShippedPageIsAsked) {
    const QUrl page(QString::fromStdString(CustomerService::Address({.osVersion = "OS 12", .userId = "abc123"})));
    ASSERT_TRUE(page.isLocalFile());
    EXPECT_TRUE(std::filesystem::is_regular_file(page.toLocalFile().toStdString()));
    EXPECT_TRUE(page.path().endsWith("/Legal/help.html"));
    // Decoding turns %20 back into the space of "OS 12". A device name that was not given still
    // yields its parameter, with nothing between the quotes.
    EXPECT_EQ(page.query(QUrl::FullyDecoded).toStdString(),
              "app_id=102&jailbreak_yn=Y&login_yn=N&local_cd=KOR&store_cd=GOOGLEPLAY&os_ver=\"OS 12\"&app_ver=6.03.9"
              "&device_name=\"\"&user_name=abc123&popup=Y");
}

} // namespace
