#include "util/json.h"

#include <fmt/core.h>

namespace com::quarnel::util {
namespace {

constexpr std::size_t kLargestText = 4 << 20;
constexpr int kDeepestNesting = 32;
// An ordered object finds a key by searching, so reading one takes quadratic time.
constexpr std::size_t kMostKeys = 2000;

// Walks a text without building it, to refuse what would exhaust the stack or stall a frame.
class LimitCheck final : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return Enter(); }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override { return Leave(); }

  bool key(string_t&) override {
    if (++keyCounts_.back() > kMostKeys) throw DecodeError("a JSON object has too many keys");
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
    throw DecodeError(fmt::format("not valid JSON (at byte {})", position));
  }

 private:
  bool Enter() {
    if (std::ssize(keyCounts_) == kDeepestNesting) throw DecodeError("JSON is nested too deeply");
    keyCounts_.push_back(0);
    return true;
  }

  bool Leave() {
    keyCounts_.pop_back();
    return true;
  }

  std::vector<std::size_t> keyCounts_;
};

}  // namespace

Json ParseJson(std::string_view text) {
  if (text.size() > kLargestText) throw DecodeError("JSON is too large");
  LimitCheck check;
  Json::sax_parse(text, &check);
  return Json::parse(text);
}

std::string DumpJson(const Json& document) {
  constexpr int kNoIndent = -1;
  return document.dump(kNoIndent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace com::quarnel::util
