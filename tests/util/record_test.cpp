/*
 * Reads and writes small records as JSON through the one field list that each record gives in
 * Fields. Two dialects are compared: the wire, used when none is named, keeps defaults for values
 * that do not fit and logs a warning, while settings refuse them with a DecodeError that names the
 * field. Roles on a field tighten or silence the wire's leniency. Text that is not a JSON object,
 * is nested too deeply or is too large fails in either dialect.
 */
#include "util/record.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using util::DecodeError;
using util::Dialect;

// Travels as its number, so the order of the names is part of the format: Diamond is 0 and Club is
// 1.
enum class Suit { Diamond, Club };

struct Seat {
  int number = -1;

  void Fields(util::Archive& field) { field("number", number); }
};

// Has one field of each kind the archive handles. Defaults such as -1 and Club differ from zero,
// so a default that was kept can be told from a value read as 0.
struct Message {
  std::int64_t time = -1;
  Suit suit = Suit::Club;
  std::optional<std::string> text;
  std::vector<bool> flags;
  std::array<int, 2> scores{};
  std::shared_ptr<Seat> seat;

  // Serves both reading and writing. The order of the calls is the order of the written fields,
  // and the names are the JSON keys and the paths in error messages.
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
  // The absent text is written as an empty string, not as null or left out.
  EXPECT_EQ(util::ToJson(message), R"({"time":-1,"suit":1,"text":"","flags":[true,false],)"
                                   R"("scores":[0,0],"seat":{"number":-1}})");
}

TEST(Record, TheWireKeepsDefaultsForMissingAndNullFields) {
  // 5e9 is a whole number in spite of its exponent and is too big for 32 bits, so it shows that
  // time is read in full. The unknown key "new" is passed over.
  const auto message =
      util::FromJson<Message>(R"({"time":5e9,"suit":null,"seat":null,"flags":[true],"new":1})");
  EXPECT_EQ(message.time, 5'000'000'000);
  EXPECT_EQ(message.suit, Suit::Club);
  EXPECT_EQ(message.flags, std::vector{true});
  EXPECT_FALSE(message.text);
  EXPECT_FALSE(message.seat);
}

TEST(Record, RefusesBadTextAndNamesTheCause) {
  // The cause names the field by its path, with [] for an element of a list. 18446744073709551615
  // is the largest unsigned 64-bit number and too big for time; 4294967296 is 2^32 and would wrap
  // to 0 in an int. 1e999 is beyond a double and already fails as JSON.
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
    EXPECT_THAT([&] { util::FromJson<Message>(testCase.first, Dialect::Settings); },
                ThrowsMessage<DecodeError>(HasSubstr(testCase.second)));
  }
}

// Half of a UTF-16 pair without its other half is grammatical JSON, though it means no character.
TEST(Record, AnUnpairedSurrogateReadsAsAReplacementCharacter) {
  // A high half followed by anything but a low half becomes one U+FFFD, and what follows is read
  // afresh: of two high halves and a low one, the last two still make the emoji. An escaped
  // backslash before "ud83d" makes it plain text, so backslashes have to be read in pairs.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"("Bot\ud83d")", "Bot\uFFFD"},
      {R"("\udc00 low")", "\uFFFD low"},
      {R"("\uD83Dx")", "\uFFFDx"},
      {R"("\ud83d\u0041")", "\uFFFDA"},
      {R"("\ud83d\ud83d\ude00")", "\uFFFD😀"},
      {R"("\ude00\ud83d")", "\uFFFD\uFFFD"},
      {R"("\ud83d\ude00")", "😀"},
      {R"("\\ud83d")", R"(\ud83d)"},
      {R"("\\\ud83d")", "\\\uFFFD"},
      {R"("\"\ud83d")", "\"\uFFFD"},
  };
  for (const auto& [json, text] : cases) {
    // The key holds a lone half too, so an unknown key must not make the text fail either.
    const std::string document = R"({"\ud800":1,"text":)" + std::string(json) + '}';
    EXPECT_EQ(util::FromJson<Message>(document, Dialect::Wire).text, text) << json;
  }
  // An error still counts the bytes as they came, and quotes none.
  EXPECT_THAT([] { util::FromJson<Message>(R"({"text":"\ud83d\ud83d"x})"); },
              ThrowsMessage<DecodeError>("not valid JSON (at byte 23)"));
}

// A text written in another encoding, or cut inside a character, costs those characters only.
TEST(Record, AByteThatIsNotUtf8ReadsAsAReplacementCharacter) {
  // Each bad byte gives one U+FFFD, so an emoji cut after three bytes gives three. A surrogate
  // half written as UTF-8 bytes is malformed as well: its three bytes and the escape after it give
  // four.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\"caf\xe9\"", "caf\uFFFD"},
      {"\"Bot\xf0\x9f\x98\"", "Bot\uFFFD\uFFFD\uFFFD"},
      {"\"\xed\xa0\xbd\\ud83d\"", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\"\xc3\xa9\"", "\u00e9"},
  };
  for (const auto& [json, text] : cases) {
    // The stray byte in the key checks that names are repaired as well as values.
    const std::string document = "{\"\xff\":1,\"text\":" + std::string(json) + '}';
    EXPECT_EQ(util::FromJson<Message>(document, Dialect::Wire).text, text) << json;
  }
}

// What another program sends loses only the values that do not fit.
TEST(Record, TheWireKeepsTheDefaultOfAValueThatDoesNotFit) {
  // Expected where the seat is an object whose number does not fit: the seat is still created, and
  // only its number keeps -1.
  const Message seated{.seat = std::make_shared<Seat>()};
  // Fractions lose their part after the point, towards zero: -2.7 gives -2, and 0.9 gives suit 0.
  // The limit for time is about 9.22e18, so -9.2e18 fits and 9.3e18 does not. A bad list element
  // keeps its place with a default, so [1,true] reads as {false, true}, while a list of the wrong
  // length is dropped whole. Without a warning listed, none may be logged.
  const struct {
    std::string json;
    Message read;
    const char* warning = nullptr;
  } cases[] = {
      {R"({"time":1234.5,"seat":{"number":-2.7}})",
       {.time = 1234, .seat = std::make_shared<Seat>(Seat{.number = -2})}},
      {R"({"time":-9.2e18,"suit":0.9})",
       {.time = -9'200'000'000'000'000'000, .suit = Suit::Diamond}},
      {R"({"time":"5","suit":0})", {.suit = Suit::Diamond}, "\"time\" must be an integer"},
      {R"({"time":9.3e18})", {}, "\"time\" must be an integer"},
      {R"({"time":18446744073709551615})", {}, "\"time\" must be an integer"},
      {R"({"seat":{"number":4294967296}})", seated, "\"seat.number\" is out of range"},
      {R"({"seat":"two","time":3})", {.time = 3}, "\"seat\" must be an object"},
      {R"({"text":12345})", {}, "\"text\" must be a text"},
      {R"({"suit":"club","flags":[1,true]})", {.flags = {false, true}}, "\"suit\" must be"},
      {R"({"flags":{"on":true},"scores":[1,2,3]})", {}, "\"flags\" must be an array"},
      {R"({"scores":[7,"x"]})", {.scores = {7, 0}}, "\"scores[]\" must be an integer"},
  };
  for (const auto& [json, read, warning] : cases) {
    // Made anew for each case, so that warnings of earlier cases are not counted.
    const LogCapture log;
    // Compared as JSON because the seat is a pointer: two equal seats have different addresses.
    EXPECT_EQ(util::ToJson(util::FromJson<Message>(json)), util::ToJson(read)) << json;
    if (!warning) {
      EXPECT_THAT(log.warnings, IsEmpty()) << json;
    } else {
      // Exactly one warning, even where two fields do not fit; it names the first.
      EXPECT_THAT(log.warnings, ElementsAre(HasSubstr(warning))) << json;
    }
  }
  // With no object to fill there are no defaults to fall back on, so these fail on the wire too.
  const std::string refusals[] = {"null",
                                  "[]",
                                  R"("text")",
                                  R"({"time":)",
                                  std::string(100'000, '['),
                                  std::string(5 << 20, ' ')};
  for (const std::string& refused : refusals) {
    EXPECT_THROW(util::FromJson<Message>(refused), DecodeError) << refused.substr(0, 10);
  }
}

TEST(Record, AThousandMisfitsMakeOneShortWarning) {
  std::string flags = "[";
  // Each 0 is a number where a flag belongs, a misfit of its own.
  for (int index = 0; index < 1000; ++index) flags += "0,";
  const LogCapture log;
  const auto message = util::FromJson<Message>(R"({"flags":)" + flags + "true]}");
  EXPECT_EQ(message.flags.size(), 1001u);
  // The misfits keep their places as false, so the true stays last, at index 1000.
  EXPECT_TRUE(message.flags.back());
  ASSERT_THAT(log.warnings, ElementsAre(testing::StartsWith("1000 value(s)")));
  EXPECT_LT(log.warnings.front().size(), 300u);
}

// A serial, a seat or a card cannot take a default in place of what was sent: the text fails.
struct Move {
  int serial = 0;
  int seat = -1;
  std::vector<int> cards;
  std::optional<Seat> at;
  std::string note;

  // kIdentifiesAlways demands a value that is there and fits. kIdentifies lets the field be
  // missing but not be wrong. The note has no role and falls back to its default.
  void Fields(util::Archive& field) {
    using enum util::Role;
    field("serial", serial, kIdentifiesAlways);
    field("seat", seat, kIdentifies);
    field("cards", cards, kIdentifies);
    field("at", at, kIdentifies);
    field("note", note);
  }
};

TEST(Record, TheWireFailsATextWhoseIdentifyingValueDoesNotFit) {
  // Unlike a describing number, an identifying one is not cut to its whole part: 6.5 fails. One
  // bad element fails the whole list, since dropping a card or giving it a default would change
  // the move.
  const std::pair<const char*, const char*> refusals[] = {
      {R"({"serial":"6"})", "\"serial\" must be an integer"},
      {R"({"serial":6.5})", "\"serial\" must be an integer"},
      {R"({"serial":null})", "\"serial\" must be an integer"},
      {R"({"seat":2})", "lacks \"serial\""},
      {R"({"serial":6,"seat":"2"})", "\"seat\" must be an integer"},
      {R"({"serial":6,"seat":4294967296})", "\"seat\" is out of range"},
      {R"({"serial":6,"cards":[1,"2"]})", "\"cards[]\" must be an integer"},
      {R"({"serial":6,"cards":"1,2"})", "\"cards\" must be an array"},
      {R"({"serial":6,"at":7})", "\"at\" must be an object"},
  };
  for (const auto& [json, cause] : refusals) {
    EXPECT_THAT([&] { util::FromJson<Move>(json); }, ThrowsMessage<DecodeError>(HasSubstr(cause)))
        << json;
  }
  // A missing or null record or list is none, and a value that only describes keeps its default.
  const LogCapture log;
  // 6.0 has no fraction and passes as 6. The seat is missing and stays -1.
  const auto move = util::FromJson<Move>(R"({"serial":6.0,"cards":null,"at":null,"note":5})");
  // An absent record is written as null, whereas an absent optional text in Message is written as
  // an empty string.
  EXPECT_EQ(util::ToJson(move), R"({"serial":6,"seat":-1,"cards":[],"at":null,"note":""})");
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("\"note\" must be a text")));
  // The roles are the wire's: a file is read as strictly as ever, and no stricter.
  EXPECT_EQ(util::FromJson<Move>(R"({"seat":null})", Dialect::Settings).seat, -1);
}

// What nothing reads is the sender's own: whatever stands there keeps its default, without a word.
// A describing count takes a fraction's whole part.
struct Tally {
  int count = -1;
  int caller = -1;

  // kUnread silences the warning for a caller that does not fit.
  void Fields(util::Archive& field) {
    field("count", count);
    field("caller", caller, util::Role::kUnread);
  }
};

TEST(Record, AFieldThatNothingReadsKeepsItsDefaultWhateverStandsThere) {
  const LogCapture log;
  // Includes 2.5, which a describing count would take as 2; an unread field takes no part of it.
  for (const char* json : {R"({"caller":2.5})", R"({"caller":"2"})", R"({"caller":null})",
                           R"({"caller":{"seat":2}})", R"({"caller":[[2]]})"}) {
    EXPECT_EQ(util::FromJson<Tally>(json).caller, -1) << json;
  }
  EXPECT_THAT(log.warnings, IsEmpty());
  // The role does not skip the field: a caller that fits is still stored.
  const Tally tally = util::FromJson<Tally>(R"({"count":2.5,"caller":2})");
  EXPECT_EQ(tally.count, 2);
  EXPECT_EQ(tally.caller, 2);
}

TEST(Record, SettingsRefuseAnUnknownKey) {
  // A misspelt key in a settings text would otherwise leave its default in place unnoticed. The
  // message names the object that holds the key as well as the key.
  EXPECT_THAT([] { util::FromJson<Message>(R"({"seat":{"numbr":1}})", Dialect::Settings); },
              ThrowsMessage<DecodeError>(HasSubstr("\"seat\" has the unknown key \"numbr\"")));
}

}  // namespace
