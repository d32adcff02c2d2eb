#include "Game/Settings/CustomerService.h"

#include "framework/environment/ZPH_Environment.h"
#include "support/AppTest.h"

namespace {

using CustomerServiceTest = AppTest;

TEST_F(CustomerServiceTest, FreeTextCannotAddToTheQuery) {
    EXPECT_EQ(CustomerService::Address({.osVersion = "OS 12/x", .deviceName = "폰\"&popup=N#", .userId = "abc123"}),
              "https://help.gostop.example/mobile/help/jxo?app_id=102&jailbreak_yn=Y&login_yn=N&local_cd=KOR"
              "&store_cd=GOOGLEPLAY&os_ver=\"OS%2012%2Fx\"&app_ver=6.03.9&device_name=\"%ED%8F%B0%22%26popup%3DN%23\""
              "&user_name=abc123&popup=Y");
}

TEST_F(CustomerServiceTest, TheQaServerHasAPageOfItsOwn) {
    options.isRelease = false;
    Start();
    ZPH_Environment::SetServerType(ServerType::QA);
    EXPECT_THAT(CustomerService::Address({}), testing::StartsWith("https://help-qa.gostop.example/"));
}

} // namespace
