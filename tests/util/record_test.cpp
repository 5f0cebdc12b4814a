#include "util/record.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using util::DecodeError;
using util::Dialect;

enum class Suit { Diamond, Club };

struct Seat {
  int number = -1;

  void Fields(util::Archive& field) { field("number", number); }
};

struct Message {
  std::int64_t time = -1;
  Suit suit = Suit::Club;
  std::optional<std::string> text;
  std::vector<bool> flags;
  std::array<int, 2> scores{};
  std::shared_ptr<Seat> seat;

  void Fields(util::Archive& field) {
    field("time", time);
    field("suit", suit);
    field("text", text);
    field("flags", flags);
    field("scores", scores);
    field("seat", seat);
  }
};

TEST(Record, WritesFieldsInTheirListedOrder) {
  const Message message{.flags = {true, false}, .seat = std::make_shared<Seat>()};
  EXPECT_EQ(util::ToJson(message), R"({"time":-1,"suit":1,"text":"","flags":[true,false],)"
                                   R"("scores":[0,0],"seat":{"number":-1}})");
}

TEST(Record, TheWireKeepsDefaultsForMissingAndNullFields) {
  const auto message =
      util::FromJson<Message>(R"({"time":5e9,"suit":null,"seat":null,"flags":[true],"new":1})");
  EXPECT_EQ(message.time, 5'000'000'000);
  EXPECT_EQ(message.suit, Suit::Club);
  EXPECT_EQ(message.flags, std::vector{true});
  EXPECT_FALSE(message.text);
  EXPECT_FALSE(message.seat);
}

TEST(Record, RefusesBadTextAndNamesTheCause) {
  const std::pair<std::string, const char*> cases[] = {
      {R"({"time":)", "not valid JSON"},
      {R"({"time":1e999})", "not valid JSON"},
      {"null", "must be an object"},
      {R"({"time":1.5})", "\"time\" must be an integer"},
      {R"({"time":18446744073709551615})", "\"time\" must be an integer"},
      {R"({"seat":{"number":4294967296}})", "\"seat.number\" is out of range"},
      {R"({"flags":[1]})", "\"flags[]\" must be true or false"},
      {R"({"scores":[1,2,3]})", "wrong length"},
      {std::string(100'000, '['), "nested too deeply"},
      {std::string(5 << 20, ' '), "too large"},
  };
  for (const auto& testCase : cases) {
    EXPECT_THAT([&] { util::FromJson<Message>(testCase.first); },
                ThrowsMessage<DecodeError>(HasSubstr(testCase.second)));
  }
}

TEST(Record, SettingsRefuseAnUnknownKey) {
  EXPECT_THAT([] { util::FromJson<Message>(R"({"seat":{"numbr":1}})", Dialect::Settings); },
              ThrowsMessage<DecodeError>(HasSubstr("\"seat\" has the unknown key \"numbr\"")));
}

}  // namespace
