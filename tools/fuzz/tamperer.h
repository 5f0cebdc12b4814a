// Random bytes hardly ever get past the JSON parser. So a fuzz case is a list of edits to the real
// files and messages of an otherwise ordinary run:
//
//   {"variant": 3, "edits": [
//     {"subject": "roomUpdateMessage 1737", "nth": 2, "path": "/seat", "value": "-1"},
//     {"subject": "takeTurnRequest", "fate": "lost"}]}
#pragma once

#include <map>
#include <string>
#include <vector>

#include "util/record.h"

namespace fuzz {

// What can become of a message on its way.
inline constexpr char kLost[] = "lost";
inline constexpr char kTwice[] = "twice";
inline constexpr char kLate[] = "late";
inline constexpr char kLastOnItsLink[] = "last";

struct Edit {
  void Fields(util::Archive& field);

  std::string subject;  // A file, the request of a reply, or a push with its code.
  int nth = 0;          // Of the run's documents on that subject.
  std::string path;     // A JSON pointer.
  std::string value;    // JSON text; empty removes what is there.
  std::string fate;     // In place of a path and a value.
};

struct Case {
  void Fields(util::Archive& field);

  int variant = 0;  // Which ordinary run.
  std::vector<Edit> edits;
};

// JSON texts by subject, in the order in which a run met them.
using Documents = std::map<std::string, std::vector<std::string>>;

class Tamperer {
 public:
  explicit Tamperer(Case plan) : plan_(std::move(plan)) {}

  // Makes the edits that are meant for this document, and returns its fate. An edit whose path
  // leads nowhere does nothing.
  std::string Meet(const std::string& subject, std::string& json);

  int variant() const { return plan_.variant; }
  // There were edits, and each has met its document.
  bool IsSpent() const { return editsMet_ > 0 && editsMet_ == plan_.edits.size(); }
  std::size_t editsMade() const { return editsMade_; }
  // As they were before the edits.
  const Documents& documents() const { return documents_; }

 private:
  Case plan_;
  Documents documents_;
  std::size_t editsMet_ = 0;
  std::size_t editsMade_ = 0;
};

}  // namespace fuzz
