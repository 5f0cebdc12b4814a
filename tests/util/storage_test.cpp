/*
 * Checks how objects and preferences survive being written, damaged, blocked and read back, mostly
 * on a real folder in a temporary directory. The fixture puts a `DiskFolder` into an `Environment`
 * and opens a scope on it. The static `SaveAndLoad` calls, which are given no folder, work on that
 * one, while `Preferences` receives its folder directly. Tests therefore plant raw files, FIFOs or
 * folders beside the code under test and then look at the exception, the log or what is left on
 * disk.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "support/log_capture.h"
#include "support/temporary_folder.h"
#include "util/environment.h"
#include "util/save_and_load.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using util::Preferences;
using util::SaveAndLoad;

struct Card {
  int value = 0;

  // Saved as the file's "type". A `Card` loaded as a `Hand` is told apart by this name, before its
  // fields matter.
  std::string_view SnapshotType() const { return "Card"; }
  void Fields(util::Archive& field) { field("value", value); }
};

struct Hand {
  std::vector<std::shared_ptr<Card>> cards;
  std::shared_ptr<Card> trump;

  std::string_view SnapshotType() const { return "Hand"; }
  // These names are the keys under "data". A key that is absent makes the load fail, as the case
  // without "trump" shows, so a new field makes older files undecodable.
  void Fields(util::Archive& field) {
    field("cards", cards);
    field("trump", trump);
  }
};

// The order of the members matters: each of the first four is built from the one before it.
// Destruction runs backwards, so the scope closes before its environment goes, and the temporary
// directory goes last.
class Storage : public testing::Test {
 protected:
  TemporaryFolder temporary;
  std::shared_ptr<util::DiskFolder> folder =
      std::make_shared<util::DiskFolder>(temporary.PathOf("data"));
  util::Environment environment{folder};
  util::Environment::Scope scope{environment};
  LogCapture log;
};

TEST_F(Storage, ASharedObjectLoadsBackShared) {
  Hand hand{.cards = {std::make_shared<Card>(Card{7}), std::make_shared<Card>(Card{9})}};
  // The same pointer twice, not two equal cards.
  hand.trump = hand.cards[1];
  SaveAndLoad::Save("hand", hand);

  const auto loaded = SaveAndLoad::Load<Hand>("hand");
  ASSERT_EQ(loaded->cards.size(), 2u);
  // Compares addresses. A second card that also held 9 would fail here, though the next line would
  // pass.
  EXPECT_EQ(loaded->trump, loaded->cards[1]);
  EXPECT_EQ(loaded->trump->value, 9);

  // Null is a value that can be stored: it loads as null, whereas a name without a file throws.
  // The type is spelled out because `nullptr` gives nothing to deduce it from.
  SaveAndLoad::Save<Hand>("hand", nullptr);
  EXPECT_EQ(SaveAndLoad::Load<Hand>("hand"), nullptr);
}

TEST_F(Storage, MissingUndecodableAndWrongTypeAreDistinct) {
  // Has to come first, while nothing is stored under this name.
  EXPECT_THROW(SaveAndLoad::Load<Hand>("file"), util::FileNotFoundError);

  SaveAndLoad::Save("file", Card{});
  EXPECT_THROW(SaveAndLoad::Load<Hand>("file"), util::WrongTypeError);

  // In turn: no text, an array in place of an object, another version, no data, a field left out,
  // and a reference to an object that the file does not hold.
  for (const char* content :
       {"", "[]", R"({"version":2,"type":"Hand","data":{}})", R"({"version":1,"type":"Hand"})",
        R"({"version":1,"type":"Hand","data":{"cards":[]}})",
        R"({"version":1,"type":"Hand","data":{"cards":[],"trump":{"$ref":3}}})"}) {
    folder->Write("file", content);
    EXPECT_THROW(SaveAndLoad::Load<Hand>("file"), util::DecodeError) << content;
  }
}

TEST_F(Storage, ANameCannotLeaveTheFolder) {
  // A step up, an absolute path, the parent itself and no name at all. Deleting has to refuse them
  // just as saving does.
  for (const char* name : {"../outside", "/tmp/outside", "..", ""}) {
    EXPECT_THROW(SaveAndLoad::Save(name, Card{}), util::IoError) << name;
    EXPECT_THROW(SaveAndLoad::Delete(name), util::IoError) << name;
  }
  // The data folder lies directly in the temporary one, so "../outside" would have landed here.
  EXPECT_FALSE(std::filesystem::exists(temporary.PathOf("outside")));
}

TEST_F(Storage, ASaveThatRunsOutOfSpaceLeavesTheOldFileWhole) {
  SaveAndLoad::Save("card", Card{1});

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Stands in for a full disk: the process may not grow a file past 10 bytes, less than a saved
  // card takes. The hard limit stays as it was, since an ordinary process could not raise it
  // again.
  const rlimit tenBytes{10, usual.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with an error that
  // the code can report.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tenBytes);
  EXPECT_THROW(SaveAndLoad::Save("card", Card{2}), util::IoError);
  // Lifted before anything else is written. The line above is an `EXPECT`, not an `ASSERT`, so a
  // failure there still gets here.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(SaveAndLoad::Load<Card>("card")->value, 1);
  EXPECT_FALSE(folder->Exists("card.tmp"));
}

TEST_F(Storage, DeletingAMissingFileOnlyLogs) {
  SaveAndLoad::Save("card", Card{});
  SaveAndLoad::Delete("card");
  // Shows that the message found below comes from the second call and not from the first.
  EXPECT_FALSE(log.Mentions("File doest not exists"));
  SaveAndLoad::Delete("card");
  EXPECT_TRUE(log.Mentions("File doest not exists"));
}

TEST_F(Storage, PreferencesKeepTheirKindsAcrossRuns) {
  Preferences first(*folder);
  first.SetInt("count", 3);
  first.SetFloat("chips", 5000);
  first.SetString("name", "রাণী");
  first.Flush();

  // Built after the flush, so what it knows was read from the folder.
  const Preferences second(*folder);
  EXPECT_EQ(second.GetInt("count"), 3);
  EXPECT_EQ(second.GetFloat("chips"), 5000);
  EXPECT_EQ(second.GetString("name"), "রাণী");
  // 5000 was set as a float. Though it is a whole number, it stays one, and asking for an int
  // gives the default.
  EXPECT_EQ(second.GetInt("chips", -1), -1);
}

TEST_F(Storage, DamagedPreferencesAreSetAside) {
  folder->Write("preferences.json.damaged", "an earlier one");
  // An array is no kind of preference. This one entry condemns the whole file: "count" is
  // readable, yet below it gives the default 1 and not 3.
  folder->Write(Preferences::kFileName, R"({"count":3,"name":[]})");

  Preferences preferences(*folder);
  EXPECT_EQ(preferences.GetInt("count", 1), 1);
  preferences.SetInt("count", 2);
  preferences.Flush();

  EXPECT_EQ(folder->Read("preferences.json.damaged"), "an earlier one");
  // The first name was taken, so a number is added and the earlier file is kept.
  EXPECT_EQ(folder->Read("preferences.json.damaged2"), R"({"count":3,"name":[]})");
  EXPECT_EQ(log.warnings.size(), 1u);
}

// Opening a FIFO waits for a writer, and a device may never end: each is refused at once.
TEST_F(Storage, OnlyARegularFileIsRead) {
  std::filesystem::create_directory(temporary.PathOf("data/folder"));
  ASSERT_EQ(::mkfifo(temporary.PathOf("data/fifo").c_str(), 0600), 0);
  for (const std::string& path :
       {temporary.PathOf("data/folder"), temporary.PathOf("data/fifo"), std::string("/dev/zero")}) {
    EXPECT_THROW(util::ReadFile(path), util::IoError) << path;
  }
  EXPECT_THROW(SaveAndLoad::Load<Card>("fifo"), util::IoError);

  // The preferences themselves are now a FIFO. It is renamed like a damaged file, which frees the
  // name for the regular file that the flush writes.
  ASSERT_EQ(::mkfifo(temporary.PathOf("data/preferences.json").c_str(), 0600), 0);
  Preferences preferences(*folder);
  preferences.SetInt("count", 2);
  preferences.Flush();
  EXPECT_EQ(Preferences(*folder).GetInt("count"), 2);
  EXPECT_TRUE(std::filesystem::is_fifo(temporary.PathOf("data/preferences.json.damaged")));
  // Exactly one warning: the second `Preferences`, two lines up, found a good file and added none.
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("not a regular file")));
}

// A write goes through a temporary file. What lies under that name is never opened: a FIFO would
// hold the write until something read it, and a folder only fails the write.
TEST_F(Storage, AWriteNeverOpensWhatLiesUnderItsTemporaryName) {
  ASSERT_EQ(::mkfifo(temporary.PathOf("data/fifo.tmp").c_str(), 0600), 0);
  folder->Write("fifo", "whole");
  EXPECT_EQ(folder->Read("fifo"), "whole");
  EXPECT_FALSE(folder->Exists("fifo.tmp"));

  folder->Write("folder", "old");
  // The folder has something in it, so it cannot be removed the way the FIFO was, or an empty
  // folder could be.
  std::filesystem::create_directories(temporary.PathOf("data/folder.tmp/inside"));
  EXPECT_THROW(folder->Write("folder", "new"), util::IoError);
  EXPECT_EQ(folder->Read("folder"), "old");
}

// The check that the folder can be written to makes a new file as well: a FIFO under its name
// would hold the app before its first frame.
TEST_F(Storage, TheWriteCheckNeverOpensWhatLiesUnderItsName) {
  ASSERT_EQ(::mkfifo(temporary.PathOf("data/.probe").c_str(), 0600), 0);
  const util::DiskFolder again(temporary.PathOf("data"));
  EXPECT_FALSE(again.Exists(".probe"));
}

// However the check fails, what it says is that the folder cannot be written to, not that its
// own file could not be removed: as on a read-only mount, no name fits under this folder.
TEST_F(Storage, AFailedWriteCheckSaysThatTheFolderCannotBeWrittenTo) {
  constexpr std::size_t kLongestPath = PATH_MAX - 1;  // Without its terminating zero.
  constexpr std::size_t kNameLength = 100;
  std::string path = temporary.PathOf("deep");
  // Stops while there is room for a slash and at least one more letter. With a `PATH_MAX` of 4096
  // the path is then 3993 to 4093 long, and the last name fills it up to 4095 with 1 to 101
  // letters, which a file system accepts as one name.
  while (path.size() + 1 + kNameLength < kLongestPath - 1) {
    path += '/' + std::string(kNameLength, 'f');
  }
  path += '/' + std::string(kLongestPath - path.size() - 1, 'f');
  ASSERT_EQ(path.size(), kLongestPath);
  EXPECT_THAT([&] { util::DiskFolder{path}; },
              ThrowsMessage<util::IoError>(HasSubstr("cannot write to the data folder " + path)));
}

TEST_F(Storage, AFailedFlushIsLoggedOnceAndTriedAgain) {
  util::MemoryFolder memory;
  Preferences preferences(memory);
  preferences.SetInt("count", 3);
  memory.isFull = true;
  preferences.Flush();
  preferences.Flush();
  memory.isFull = false;
  // Nothing was set since the failures, so the change must still have been pending.
  preferences.Flush();

  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(Preferences(memory).GetInt("count"), 3);
}

}  // namespace
