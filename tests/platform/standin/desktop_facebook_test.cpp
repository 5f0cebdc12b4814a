/*
 * Checks the desktop Facebook substitute against scripted HTTP answers, without a network. Results
 * arrive through callbacks that run while something is polled: the Facebook object for logins, the
 * HTTP fake for pictures. The helpers therefore poll before they return their local result.
 */
#include "platform/standin/desktop_facebook.h"

#include <gmock/gmock.h>

#include "driver/net/scripted_http.h"

namespace {

using platform::DesktopFacebook;

class DesktopFacebookTest : public testing::Test {
 protected:
  // Replaces any earlier instance, as a restart of the app would. A login that is still there
  // afterwards was kept outside the object.
  DesktopFacebook& Start(std::string token) {
    facebook.emplace(DesktopFacebook::Settings{std::move(token), "42", "https://graph.invalid"},
                     http);
    facebook->Init({}, {});
    facebook->Poll();
    return *facebook;
  }

  engine::FacebookLoginResult LogIn() {
    engine::FacebookLoginResult result;
    facebook->LogInWithReadPermissions({"email"}, [&](const auto& login) { result = login; });
    facebook->Poll();
    return result;
  }

  engine::GraphResult Graph(const std::string& path, const engine::Facebook::FormData& form = {}) {
    engine::GraphResult result;
    facebook->GraphGet(path, form, [&](const auto& answer) { result = answer; });
    http.Poll();
    return result;
  }

  driver::ScriptedHttp http;
  std::optional<DesktopFacebook> facebook;
};

TEST_F(DesktopFacebookTest, ALoginNeedsTheTokenAndLastsUntilTheLogout) {
  Start("");
  EXPECT_NE(LogIn().error, "");
  EXPECT_FALSE(Start("token").IsLoggedIn());

  EXPECT_EQ(LogIn().accessToken.value().ToJson(),
            R"({"access_token":"token","user_id":"42","permissions":["email"]})");
  // A start without a token reports no login but does not erase the kept one, so the next start
  // with a token has it again.
  EXPECT_FALSE(Start("").IsLoggedIn());
  EXPECT_TRUE(Start("token").IsLoggedIn());
  facebook->LogOut();
  EXPECT_FALSE(Start("token").IsLoggedIn());
}

TEST_F(DesktopFacebookTest, PicturesAreFetchedWithTheGivenTokenOrTheUsers) {
  // Answers are keyed by the full address: the token is joined with & where the path already has a
  // query and with ? elsewhere, and the | in it is escaped as %7C.
  http.answers["https://graph.invalid/me/picture?type=large&access_token=user"] = {200, "mine"};
  http.answers["https://graph.invalid/7/picture?access_token=app%7Ckey"] = {200, "theirs"};
  http.answers["https://graph.invalid/8/picture?access_token=user"] = {400, "an error page"};
  Start("user");
  LogIn();

  EXPECT_EQ(Graph("me/picture?type=large").picture, "mine");
  EXPECT_EQ(Graph("7/picture", {{"access_token", "app|key"}}).picture, "theirs");
  EXPECT_EQ(Graph("8/picture").error, "HTTP status 400");
  EXPECT_NE(Graph("unreachable").error, "");
}

}  // namespace
