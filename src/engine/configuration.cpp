/*
 * Ties the keys of the settings text to the members of `Configuration` and refuses values that
 * cannot work. `Parse` gives the text to the record reader, which goes through `Fields`; each
 * nested struct has a `Fields` of its own for its part. Checks beyond the reading itself are made
 * for the lobby alone.
 */
#include "engine/configuration.h"

namespace engine {
namespace {

// Takes an `int`, so that 65536 or -1 is seen to be out of range instead of wrapping round to a
// 16-bit port.
bool IsPort(int number) { return number >= 1 && number <= 65535; }

}  // namespace

Configuration Configuration::Parse(std::string_view json) {
  return util::FromJson<Configuration>(json, util::Dialect::Settings);
}

void Configuration::Fields(util::Archive& field) {
  field("lobby", lobby);
  field("switchesAddress", switchesAddress);
  field("probeAddress", probeAddress);
  field("store", store);
  field("ads", ads);
  field("facebook", facebook);
}

void Configuration::Lobby::Fields(util::Archive& field) {
  field("host", host);
  field("mainPort", mainPort);
  field("backupPort", backupPort);
  field("useTls", useTls);
  field("engineIoVersion", engineIoVersion);

  if (host.empty() || host.find_first_of("/?#@ ") != host.npos) {
    field.Fail("needs a bare host name or address as its \"host\"");
  }
  if (!IsPort(mainPort) || !IsPort(backupPort)) field.Fail("needs ports from 1 to 65535");
  if (engineIoVersion != 3 && engineIoVersion != 4) {
    field.Fail("needs 3 or 4 as its \"engineIoVersion\"");
  }
}

void Configuration::Store::Fields(util::Archive& field) {
  field("appLink", appLink);
  field("detailsLink", detailsLink);
}

void Configuration::Ads::Fields(util::Archive& field) {
  field("showTestAds", showTestAds);
  field("googleAppId", googleAppId);
  field("googleBannerId", googleBannerId);
  field("googleInterstitialId", googleInterstitialId);
  field("googleInterstitialVideoId", googleInterstitialVideoId);
  field("googleRewardedId", googleRewardedId);
  field("googleTestDeviceIds", googleTestDeviceIds);
  field("audienceInterstitialId", audienceInterstitialId);
  field("audienceRewardedId", audienceRewardedId);
  field("audienceTestDeviceId", audienceTestDeviceId);
}

void Configuration::Facebook::Fields(util::Archive& field) {
  field("graphAddress", graphAddress);
  field("appAccessToken", appAccessToken);
  field("userId", userId);
  field("userAccessToken", userAccessToken);
}

}  // namespace engine
