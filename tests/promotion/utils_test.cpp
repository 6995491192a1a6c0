// Addresses, the checks on what the service sends, and the forgiving reading of its answers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/json.h"
#include "game/promotion/utils/answers.h"
#include "game/promotion/utils/path.h"

namespace game::promotion {
namespace {

// The flag is the expected result of both the name check and the building of an icon address, so
// the two can't drift apart.
struct NameCase {
  const char* name;
  bool plain;
};

// Two dots in a row are refused even inside a name, as in "x..png", while single dots between
// other characters pass, as in "a-b_c.1.png". A percent sign is refused too, so "%2e%2e" can't
// stand in for "..".
TEST(PromotionPath, ImageNamesMustBeOnePlainSegment) {
  const NameCase cases[] = {
      {"icon_pizza.png", true},
      {"a-b_c.1.png", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../x", false},
      {"../x.png", false},
      {"a/b.png", false},
      {"..\\x.png", false},
      {"a\\b", false},
      {"x.png?y=1", false},
      {"x#y", false},
      {"%2e%2e", false},
      {"a\nb", false},
      {"x..png", false},
      {"/etc/passwd", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isPlainFileName(c.name), c.plain) << c.name;
    EXPECT_EQ(Path::icon(c.name).has_value(), c.plain) << c.name;
  }
}

TEST(PromotionPath, AddressesComeFromTheConfiguredBase) {
  // The base is given once with a trailing slash and once without; both must give exactly one
  // slash before "index.php". A space in an icon name is accepted and encoded as %20.
  Path::setBase("http://127.0.0.1:9/");
  EXPECT_EQ(Path::url(), "http://127.0.0.1:9/index.php?r=");
  EXPECT_EQ(Path::icon("a b.png").value(), "http://127.0.0.1:9/images/uploads/a%20b.png");
  Path::setBase("https://promo.example");
  EXPECT_EQ(Path::url(), "https://promo.example/index.php?r=");
  // The base is shared by the whole process, so it is cleared before other tests run.
  Path::setBase("");
}

// The two flags are independent: https counts as both, http only as a web address, and market or
// itms-apps only as a store address.
struct AddressCase {
  const char* address;
  bool web;
  bool store;
};

TEST(PromotionPath, FetchAndStoreSchemes) {
  const AddressCase cases[] = {
      {"https://example.com/app", true, true},
      {"http://example.com/app", true, false},
      {"HTTPS://example.com/app", true, true},
      {"market://details?id=com.example", false, true},
      {"itms-apps://itunes.example/app/id1", false, true},
      {"file:///etc/passwd", false, false},
      {"javascript:alert(1)", false, false},
      {"intent://x#Intent;end", false, false},
      {"ftp://127.0.0.1/x.png", false, false},
      {"https://", false, false},
      {"https:///etc/passwd", false, false},
      {"https://exa mple.com", false, false},
      {"", false, false},
      {"market://", false, false},
  };
  // An entry's icon address must be present exactly when the web check accepts it, so a market
  // link gives no icon even though it is a valid store address.
  for (const auto& c : cases) {
    EXPECT_EQ(isWebAddress(c.address), c.web) << c.address;
    EXPECT_EQ(isStoreAddress(c.address), c.store) << c.address;
    MoreAppsEntry entry;
    entry.iconUrl = c.address;
    EXPECT_EQ(entry.iconAddress().has_value(), c.web) << c.address;
  }
}

TEST(PromotionPath, RequestsKeepKeyOrderEncodeValuesAndMaskSecrets) {
  Path::setBase("http://127.0.0.1:9/");
  // The order of this list is the order expected in the address. Values are encoded, so the "&"
  // inside the udid becomes %26 and can't start a new parameter; the slash in the route stays as
  // it is.
  auto request = apiRequest("getAuth/index", {{"key", "0123456789abcdef"},
                                              {"install", "true"},
                                              {"udid", "dev&id=1 2"},
                                              {"instantiate", "true"},
                                              {"installed_games", "k1,k2"}});
  std::string full = engine::platform::requestUrl(request);
  EXPECT_EQ(full,
            "http://127.0.0.1:9/index.php?r=getAuth/index&key=0123456789abcdef&install=true"
            "&udid=dev%26id%3D1%202&instantiate=true&installed_games=k1%2Ck2");
  std::string logged = loggedAddress(request);
  // The key is searched for as written and the device id in its encoded form, because that is how
  // each would appear in the address. Harmless values such as install must stay readable in the
  // log.
  EXPECT_EQ(logged.find("0123456789abcdef"), std::string::npos) << logged;
  EXPECT_EQ(logged.find("dev%26id"), std::string::npos) << logged;
  EXPECT_NE(logged.find("install=true"), std::string::npos) << logged;

  // The strip impression's route ends in a slash; its keys follow with "&".
  auto strip = apiRequest("sendData/impression/", {{"id_campaigns", "5_17,5_18"}});
  EXPECT_EQ(engine::platform::requestUrl(strip),
            "http://127.0.0.1:9/index.php?r=sendData/impression/&id_campaigns=5_17%2C5_18");
  Path::setBase("");
}

// Uses EXPECT because gtest's ASSERT macros can't be used in a function that returns a value;
// after a failed parse the test still goes on with whatever value came back.
engine::platform::JsonValue parse(const char* text) {
  auto p = engine::platform::parseJson(text);
  EXPECT_TRUE(p.ok) << text;
  return p.value;
}

// The two first-game fields are compared only when games is above zero; in the other rows they are
// just fillers.
struct CampaignCase {
  const char* label;
  const char* json;
  size_t games;
  int64_t firstGameId;
  const char* firstGameText;
};

// The count is total limited to the list's length and to no less than zero: 10 with two games
// gives 2, and -4 gives 0. An entry that isn't an object still takes its place, with id 0 and
// empty text. An id such as "x19" keeps its text but reads as number 0.
TEST(PromotionAnswers, CampaignsAreReadForgivingly) {
  const CampaignCase cases[] = {
      {"normal", R"({"total":2,"games":[{"game_id":17,"campaign_id":5},{"game_id":18}]})", 2, 17,
       "17"},
      {"total beyond the list is clamped", R"({"total":10,"games":[{"game_id":1},{"game_id":2}]})",
       2, 1, "1"},
      {"total below the list", R"({"total":1,"games":[{"game_id":1},{"game_id":2}]})", 1, 1, "1"},
      {"negative total", R"({"total":-4,"games":[{"game_id":1}]})", 0, 0, ""},
      {"total 0 with no games", R"({"total":0,"games":[]})", 0, 0, ""},
      {"string ids", R"({"total":"2","games":[{"game_id":"x19"},{"game_id":"7"}]})", 2, 0, "x19"},
      {"wrong types", R"({"total":{},"games":[1,"a",null]})", 0, 0, ""},
      {"non-object entries", R"({"total":2,"games":[1,{"game_id":[]}]})", 2, 0, ""},
      {"games not an array", R"({"total":3,"games":"nope"})", 0, 0, ""},
  };
  for (const auto& c : cases) {
    BannerCampaign campaign = readBannerCampaign(parse(c.json));
    // Must stop the test on a mismatch, since the lines below index the first game.
    ASSERT_EQ(campaign.games.size(), c.games) << c.label;
    if (c.games > 0) {
      EXPECT_EQ(campaign.games[0].gameId, c.firstGameId) << c.label;
      EXPECT_EQ(campaign.games[0].gameIdText, c.firstGameText) << c.label;
    }
  }
}

TEST(PromotionAnswers, LongTextsAreCutWhenRead) {
  // A 1 MiB name of three-byte letters, a title of ASCII, and an address, a file name and a
  // number each over their limit.
  std::string huge;
  // 349525 letters of three bytes make 1048575 bytes, one short of a full MiB.
  for (int i = 0; i < (1 << 20) / 3; ++i) huge += "\xE4\xB8\xAD";
  const std::string address = "https://example.com/" + std::string(3000, 'a');
  nlohmann::json game = {{"game_id", std::string(40, '7')},
                         {"campaign_id", 5},
                         {"name", huge},
                         {"icon", std::string(3000, 'i') + ".png"},
                         {"market_url", address}};
  nlohmann::json entry = {{"campaign_id", 5},
                          {"id_game", 6},
                          {"title", std::string(5000, 'T')},
                          {"icon_url", address},
                          {"icon_last_update", std::string(50, '1')}};
  const std::string campaignJson = nlohmann::json{{"total", 1}, {"games", {game}}}.dump();
  const std::string listJson = nlohmann::json{{"total", 1}, {"games", {entry}}}.dump();

  const BannerGame g = readBannerCampaign(parse(campaignJson.c_str())).games.at(0);
  // The size may fall just under the limit, because a letter that doesn't fit whole is dropped: a
  // limit of 256 would leave 85 letters, or 255 bytes. The ASCII title below must fill the limit
  // exactly.
  EXPECT_LE(g.name.size(), kMaxServiceNameBytes);
  EXPECT_EQ(g.name.size() % 3, 0u) << "cut between letters";
  EXPECT_EQ(g.name.substr(0, 3), "\xE4\xB8\xAD");
  // Ids, file names and addresses over their limit become empty instead of being cut, since a
  // shortened one would name something else.
  EXPECT_EQ(g.gameIdText, "");
  EXPECT_EQ(g.icon, "");
  EXPECT_EQ(g.marketUrl, "");
  const MoreAppsEntry e = readMoreAppsList(parse(listJson.c_str())).games.at(0);
  EXPECT_EQ(e.title, std::string(kMaxServiceNameBytes, 'T'));
  EXPECT_EQ(e.iconUrl, "");
  EXPECT_EQ(e.iconLastUpdate, "");
  // The last letter takes two bytes, so a cut at 3 would split it; the whole letter goes and two
  // bytes remain.
  EXPECT_EQ(cutText("ab\xC3\xA9", 3), "ab");
  EXPECT_EQ(cutText("short", 256), "short");
}

TEST(PromotionAnswers, EntryKeysJoinCampaignAndGame) {
  BannerCampaign c = readBannerCampaign(parse(
      R"({"total":2,"games":[{"game_id":17,"campaign_id":5},{"game_id":18,"campaign_id":5}]})"));
  EXPECT_EQ(c.games[0].entryKey() + "," + c.games[1].entryKey(), "5_17,5_18");

  // Total 1 keeps only the first game, yet the key list covers both. The second entry's campaign
  // "9" reads as 9 and its id "abc" as 0, giving "9_0".
  MoreAppsList list = readMoreAppsList(parse(
      R"({"total":1,"games":[{"campaign_id":9,"id_game":20,"featured":"1"},{"campaign_id":"9","id_game":"abc"}]})"));
  EXPECT_EQ(list.games.size(), 1u);
  EXPECT_EQ(list.games[0].featured, 1);
  // The impression list names every entry sent, also those past the total.
  EXPECT_EQ(list.allEntryKeys, "9_20,9_0");
}

TEST(PromotionAnswers, RegistrationFields) {
  Registration r = readRegistration(parse(
      R"({"success":true,"master_id":"4242","banners":{"total":1,"games":[{"game_id":1}]},
          "moreapps":{"total":0,"games":[]},"banner_version":1,"image_h":"h.png"})"));
  EXPECT_TRUE(r.success);
  EXPECT_EQ(r.masterId, 4242);
  ASSERT_TRUE(r.banners);
  EXPECT_EQ(r.banners->games.size(), 1u);
  // A games list that was sent empty is still present, unlike the absent one in the second answer
  // below. The assertion must come before the pointer-like access.
  ASSERT_TRUE(r.moreapps);
  EXPECT_TRUE(r.moreapps->games.empty());
  EXPECT_EQ(r.bannerVersion, 1);
  EXPECT_EQ(r.bannerAlign, 0);
  EXPECT_EQ(r.imageV, "");

  // Only a JSON true is success; wrong-typed parts read as absent or default.
  Registration bad = readRegistration(
      parse(R"({"success":"true","master_id":[1],"banners":[1],"moreapps":"x","image_h":12})"));
  EXPECT_FALSE(bad.success);
  EXPECT_EQ(bad.masterId, 0);
  EXPECT_FALSE(bad.banners);
  EXPECT_FALSE(bad.moreapps);
  // A number where text is expected is taken as its digits, not dropped.
  EXPECT_EQ(bad.imageH, "12");
}

}  // namespace
}  // namespace game::promotion
