/*
 * Reads commands from standard input and writes a line of reply for each until the input ends. The
 * test player's pace is given in seconds but counted in frames, so its defaults are turned into
 * seconds for the options and back again for the driver. An exit code set by the app becomes the
 * program's own, yet doesn't stop the reading.
 */
#include <cmath>
#include <iostream>

#include "app/command_line.h"
#include "drive/driver.h"
#include "game/model/state.h"

namespace {

// The game's own frame rate, which the test player's pace is counted in.
const int kFrameRate = game::Session{}.original_framerate;

// Rounds to the nearest frame: at 24 frames a second, 0.3 seconds are 7.2 frames and give 7.
int frames(double seconds) { return static_cast<int>(std::lround(seconds * kFrameRate)); }

// Undoes `frames`: the rounding there gets a whole count back unchanged.
double seconds(int frames) { return static_cast<double>(frames) / kFrameRate; }

drive::Pace pace(double look, double reaction, double bite_delay) {
  // Keeps at least one frame between looks; the other two may be 0.
  return {.look = std::max(1, frames(look)),
          .reaction = frames(reaction),
          .bite_delay = frames(bite_delay)};
}

}  // namespace

int main(int argc, char** argv) {
  app::CommandLine line(
      "tundrafox-drive",
      "Runs the game without a window: one command a line in, one line of JSON out.");
  std::uint64_t seed = 1;
  // Stays 0 when the option isn't given, and no level is started then.
  int level = 0;
  std::filesystem::path recording, routes;
  const drive::Pace practised;
  double look = seconds(practised.look), reaction = seconds(practised.reaction),
         bite_delay = seconds(practised.bite_delay);
  line.add_option("--seed", seed, "Seed of the random numbers (1)");
  line.add_option("--level", level, "Go straight to this level")
      ->check(CLI::Range(1, game::kLevelSlots));
  line.add_option("--record", recording, "Write the sound to this WAV file");
  line.add_option("--routes", routes, "The folder of the test player's hints (tools/drive/routes)")
      ->check(CLI::ExistingDirectory);
  line.add_option("--look", look, "Seconds between the test player's looks at the world")
      ->capture_default_str()
      ->check(CLI::Range(0.05, 10.0));
  line.add_option("--reaction", reaction,
                  "Seconds the test player keeps after its prey before it chooses again")
      ->capture_default_str()
      ->check(CLI::Range(0.0, 10.0));
  line.add_option("--bite-delay", bite_delay,
                  "Seconds prey must be within reach before the test player bites")
      ->capture_default_str()
      ->check(CLI::Range(0.0, 10.0));

  return line.run(argc, argv, [&] {
    // Declared before the driver, which is given a reference to it, so that it is destroyed later.
    platform::Log log;
    drive::Driver driver(
        log,
        {.app_dir = line.app_dir,
         .data_dir = line.data_dir,
         .seed = seed,
         .audio = recording.empty() ? nullptr : platform::open_audio_recorder(recording)},
        routes, pace(look, reaction, bite_delay));
    if (level > 0) driver.start_level(level);
    for (std::string command; std::getline(std::cin, command);) {
      // `std::endl` flushes, so a program that waits for this reply before it sends its next
      // command gets it at once.
      std::cout << driver.answer(command) << std::endl;
    }
    return driver.app().runtime().lifecycle.exit_code.value_or(0);
  });
}
