/*
 * Checks the mixer, the audio output and the device services, using real files, folders and a
 * child program where the outcome lies outside the process. The mixer tests pull samples by hand
 * and compare exact values, so they depend on no clock. Output that another thread or process
 * writes is polled for through AwaitContent. Environment variables steer SDL and the search for
 * programs, so they are set before the object or call that depends on them.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "platform/sdl/audio.h"
#include "platform/sdl/decoder.h"
#include "platform/sdl/device.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace platform::sdl {
namespace {

using testing::ElementsAre;

// Every sample differs from the others, so an expected list shows which ones were played, skipped
// or blended.
constexpr std::int16_t kRising[] = {100, 200, 300, 400};
constexpr Sound kRamp{Mixer::kSampleRate, kRising};

// The buffer starts at -1, not 0, so a sample that Mix leaves unwritten cannot pass for silence.
std::vector<std::int16_t> Next(Mixer& mixer, std::size_t count) {
  std::vector<std::int16_t> samples(count, -1);
  mixer.Mix(samples);
  return samples;
}

// What the file holds once that is more than zeros; empty if it never is.
std::string AwaitContent(const std::string& path) {
  using namespace std::chrono_literals;
  // The loop returns at the first content, so the whole minute is spent only when nothing arrives.
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < deadline) {
    const std::string content = util::ReadFile(path).value_or("");
    // Zero bytes are silence in raw audio, and a file that cannot be read counts as empty, so both
    // mean waiting on.
    if (content.find_first_not_of('\0') != content.npos) return content;
    std::this_thread::sleep_for(5ms);
  }
  return {};
}

TEST(Mixer, PlaysAtTheVolumePitchAndRateAskedFor) {
  // At half the output rate each sample spans two outputs, with the midpoint between neighbours:
  // 100, 150, 200. When looping, the last one blends into the first, (400 + 100) / 2 = 250.
  const Sound halfRate{Mixer::kSampleRate / 2, kRamp.samples};
  // Pitch is the step through the samples: 2 plays the first and third, and a negative one gives
  // silence. A looping pitch of 9 over four samples visits 0, 9, 18, 27 and 36, which wrap to 0,
  // 1, 2, 3 and 0. Taking the length off only once per step would run past the end.
  const std::tuple<const Sound&, engine::Audio::Playback, std::vector<std::int16_t>> cases[] = {
      {kRamp, {.volume = 0.5f}, {50, 100, 150, 200, 0, 0}},
      {kRamp, {.pitch = 2}, {100, 300, 0, 0}},
      {kRamp, {.pitch = -1}, {0, 0}},
      {kRamp, {.pitch = 9, .loops = true}, {100, 200, 300, 400, 100}},
      {halfRate, {.loops = true}, {100, 150, 200, 250, 300, 350, 400, 250, 100, 150}},
  };
  for (const auto& [sound, playback, expected] : cases) {
    Mixer mixer;
    mixer.Play(1, sound, playback);
    EXPECT_EQ(Next(mixer, expected.size()), expected);
  }
}

TEST(Mixer, VoicesOverlapAndStopBySource) {
  Mixer mixer;
  mixer.Play(1, kRamp, {});
  EXPECT_THAT(Next(mixer, 1), ElementsAre(100));
  mixer.Play(1, kRamp, {});
  mixer.Play(2, kRamp, {});
  // Playing again from source 1 adds a voice and does not restart the old one: 200 from the first,
  // 100 from the second and 100 from source 2.
  EXPECT_THAT(Next(mixer, 1), ElementsAre(400));
  mixer.Stop(1);
  // Stop ends both voices of source 1, and source 2 goes on from its second sample.
  EXPECT_THAT(Next(mixer, 4), ElementsAre(200, 300, 400, 0));
}

TEST(Mixer, AFloodOfEffectsClipsAndSparesTheMusic) {
  const std::int16_t peaks[] = {30000, -30000};
  const Sound loud{Mixer::kSampleRate, peaks};
  Mixer mixer;
  mixer.Play(1, kRamp, {.loops = true});
  for (int i = 0; i < 100; ++i) mixer.Play(2, loud, {});
  // The sum is held at the 16-bit limits, where plain narrowing would wrap it. The effects last
  // two samples, so the 300 that follows can only come from the looping voice, which kept both its
  // slot and its place.
  EXPECT_THAT(Next(mixer, 5), ElementsAre(INT16_MAX, INT16_MIN, 300, 400, 100));
}

// SDL's "disk" driver writes the output to a file.
TEST(Audio, SoundsReachTheDevice) {
  const TemporaryFolder folder;
  const std::string output = folder.PathOf("output.raw");
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  const LogCapture log;
  Audio audio;
  audio.Play(1, {"sounds/absent.wav"});
  audio.Play(1, {"sounds/absent.wav"});
  audio.Play(1, {"app_icon.svg"});
  // Looping keeps audible samples coming for as long as the output is polled.
  audio.Play(2, {.clip = "sounds/playCard.wav", .loops = true});
  // The absent clip is played twice but warned of once. A file that is no sound gets the same
  // warning, and neither failure stops the clip played after them.
  EXPECT_THAT(log.warnings, ElementsAre("The sound sounds/absent.wav cannot be read",
                                        "The sound app_icon.svg cannot be read"));

  EXPECT_NE(AwaitContent(output), "");
}

TEST(Device, KeepsOneRandomIdentifierOrRefusesToStart) {
  Display display;
  // Each call builds a new Device, so an identifier that stays equal must have come from the
  // folder and not from memory.
  const auto identifierIn = [&](util::DataFolder& folder) {
    return Device(folder, display, "lobby.invalid").UniqueIdentifier();
  };
  util::MemoryFolder folder;
  util::MemoryFolder other;
  const std::string identifier = identifierIn(folder);
  EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(identifierIn(folder), identifier);

  // An identifier that cannot be stored would change at the next start, so the failure is thrown
  // and not hidden.
  other.isFull = true;
  EXPECT_THROW(identifierIn(other), util::IoError);
  other.isFull = false;
  EXPECT_NE(identifierIn(other), identifier);
}

// Whatever is in its place, the app starts, and never sends it as the identifier.
TEST(Device, ReplacesAKeptIdentifierThatItDidNotWrite) {
  constexpr std::size_t kMegabytes = 3 << 20;
  // The text is captured by value, since the returned function outlives this call.
  const auto write = [](std::string content) {
    return [content](const std::string& path) { std::ofstream(path) << content; };
  };
  // A folder with something in it cannot be removed like a file, and a plain open of a pipe for
  // reading would wait for a writer. The fourth text has the right length, but its capitals are
  // not in the form the app writes.
  const std::function<void(const std::string& path)> replacements[] = {
      [](const std::string& path) { std::filesystem::create_directories(path + "/inside"); },
      [](const std::string& path) { ::mkfifo(path.c_str(), 0600); },
      write(std::string(kMegabytes, '\x1b')),
      write("0123456789ABCDEF0123456789abcdef\n"),
      write(""),
  };
  Display display;
  for (const auto& replace : replacements) {
    // The pointer difference is the index of the replacement, which names the failing case.
    SCOPED_TRACE(&replace - replacements);
    const TemporaryFolder temporary;
    util::DiskFolder folder(temporary.path());
    replace(temporary.PathOf("device-identifier"));
    const LogCapture log;

    const std::string identifier = Device(folder, display, "lobby.invalid").UniqueIdentifier();
    EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(folder.Read("device-identifier"), identifier + '\n');
    // What was there is moved aside, not deleted, and the next start finds the new identifier in
    // its place.
    EXPECT_TRUE(folder.Exists("device-identifier.damaged"));
    EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("a new one replaces it")));
    EXPECT_EQ(Device(folder, display, "lobby.invalid").UniqueIdentifier(), identifier);
  }
}

TEST(Device, SavesScreenshotsInsideTheDataFolderOnly) {
  const LogCapture log;
  util::MemoryFolder folder;
  Display display;
  display.Draw({{64, 48}});
  Device device(folder, display, "localhost");
  device.CaptureScreenshot("shot.png");
  device.CaptureScreenshot("../shot.png");
  EXPECT_TRUE(DecodePhoto(folder.Read("shot.png").value()) == Bitmap({64, 48}, kOpaqueBlack));
  // The path that leaves the folder is logged as an error and not thrown, so the app goes on.
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Device, KnowsThisMachine) {
  // Names match in either case, subdomains of localhost count, and so does the whole 127 block.
  // The second list has names that merely begin like these.
  for (const char* host :
       {"localhost", "LocalHost", "lobby.localhost", "127.0.0.1", "127.8.0.3", "::1", "[::1]"}) {
    EXPECT_TRUE(IsThisMachine(host)) << host;
  }
  for (const char* host :
       {"lobby.invalid", "localhost.invalid", "127.0.0.1.invalid", "192.0.2.1", "::2"}) {
    EXPECT_FALSE(IsThisMachine(host)) << host;
  }
}

TEST(Device, OpensOnlyWebAndMailLinks) {
  for (const char* url :
       {"https://store.invalid/a?b=$(c)", "HTTP://store.invalid", "mailto:a@b.invalid"}) {
    EXPECT_TRUE(IsSafeToOpen(url)) << url;
  }
  // A leading dash would be read as an option by the opener, and a line break is refused even
  // behind an accepted scheme.
  for (const char* url : {"", "--help", "/bin/sh", "file:///etc/passwd", "https://a.invalid/\nb"}) {
    EXPECT_FALSE(IsSafeToOpen(url)) << url;
  }
}

TEST(Device, HandsALinkOverAsOneArgumentOrSaysWhyNot) {
  const TemporaryFolder programs;
  // Copied into a string, because setenv may invalidate the pointer that getenv returned.
  const std::string path = std::getenv("PATH");
  ::setenv("PATH", programs.PathOf("").c_str(), 1);
  const LogCapture log;
  util::MemoryFolder folder;
  Display display;
  Device device(folder, display, "localhost");
  const std::string url = "https://a.invalid/?b=$(echo c) 'd'; *";
  device.OpenUrl(url);
  EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("xdg-open: No such file")));

  const std::string opener = programs.PathOf("xdg-open");
  // The script notes its argument count and first argument beside itself. The temporary stream
  // closes at the end of the statement, before the script is run; a file still open for writing
  // could not be executed.
  std::ofstream(opener) << "#!/bin/sh\necho \"$# $1\" > \"$0.heard\"\n";
  ::chmod(opener.c_str(), S_IRWXU);
  device.OpenUrl(url);
  ::setenv("PATH", path.c_str(), 1);
  // The leading 1 shows that the spaces split nothing, and the unchanged text that no shell
  // expanded it.
  EXPECT_EQ(AwaitContent(opener + ".heard"), "1 " + url + "\n");
}

}  // namespace
}  // namespace platform::sdl
