/*
 * Turns a command line into a running world in a window. RunOnDesktop parses the options and turns
 * exceptions into an exit code, Run builds the settings, window, painter, mixer and world in the
 * order in which they need each other, and RunFrames then loops over events, steps, sound and
 * drawing. The world holds plain pointers to the painter and mixer, which must therefore outlive
 * it.
 */
#include "platform/desktop/Desktop.h"

#include <CLI/CLI.hpp>
#include <random>
#include <thread>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/desktop/DesktopMixer.h"
#include "platform/desktop/Window.h"
#include "platform/io/Device.h"
#include "platform/io/Files.h"
#include "platform/render/Painter.h"
#include "platform/scene/World.h"

namespace {

// Beyond this many steps for one picture, the game slows down instead of skipping.
constexpr int kMaxStepsPerPicture = 5;

struct Options {
  // Empty when the option is not given, and otherwise exactly two numbers, as the parser enforces.
  std::vector<int> size;
  std::string saveFolder;
  // A new seed for each run, unless --seed overwrites it.
  uint64_t seed = std::random_device()();
  bool isTestMode = false, isVerbose = false;
  double speed = 1;
};

void AddCommonOptions(CLI::App& app, Options& options) {
  app.set_version_flag("--version", WorldSettings().appVersion);
  app.add_option("--size", options.size, "The screen's size in pixels, such as 540x960")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(120, 4096))
      ->option_text("WxH");
  app.add_option("--save-dir", options.saveFolder, "Where progress is kept")->option_text("DIR");
  app.add_option("--seed", options.seed, "The seed of the random numbers")->option_text("N");
  app.add_flag("--test-mode", options.isTestMode,
               "Offer the debug panel, show the frame rate, and let time pass only with the game's steps");
  app.add_flag("--verbose", options.isVerbose, "Print the developer log");
  app.add_option("--speed", options.speed,
                 "How many times as fast as real time the game runs, for scripts that play it")
      ->check(CLI::Range(1.0, 8.0))
      ->option_text("N");
}

WorldSettings SettingsFor(const Options& options, const DesktopProgram& program) {
  const bool isPortable = !options.saveFolder.empty();
  WorldSettings settings;
  settings.seed = options.seed;
  // In test mode the game's real time is its logic time, so that a seeded run plays the same way on a busy machine.
  settings.clock = options.isTestMode ? std::make_shared<StepClock>() : std::make_shared<SystemClock>();
  // Made absolute, so that a later change of the working directory does not move the saves.
  settings.dataFolder =
      isPortable ? std::filesystem::absolute(options.saveFolder) : DefaultDataFolder(program.folderName);
  settings.cacheFolder = isPortable ? settings.dataFolder / "cache" : DefaultCacheFolder(program.folderName);
  settings.locale = DesktopLocale();
  settings.isTestMode = options.isTestMode;
  settings.isNetworkReachable = &IsNetworkReachable;
  settings.openUrl = &OpenUrl;
  // Checked before Run opens the window, so that a bad folder ends in a message and not in a
  // window that vanishes.
  if (!IsWritableFolder(settings.dataFolder)) {
    throw std::runtime_error(fmt::format("cannot write to the save folder {}; choose another with --save-dir",
                                         settings.dataFolder.string()));
  }
  return settings;
}

void Run(const Options& options, const DesktopProgram& program) {
  WorldSettings settings = SettingsFor(options, program);
  Window window(program.title,
                options.size.empty() ? std::nullopt : std::optional(glm::ivec2(options.size[0], options.size[1])));
  Painter painter(window.ScreenSize());
  const std::unique_ptr<DesktopMixer> mixer = DesktopMixer::Open();
  settings.screenSize = window.ScreenSize();
  // Captures the window by reference, so the window must live as long as the world does.
  settings.screenToWindow = [&window](Vec2 screenPoint) { return window.FromScreen(screenPoint); };
  settings.painter = &painter;
  settings.mixer = mixer.get();

  // Declared last, so that it is destroyed first, while the window, painter and mixer that its
  // settings point to still exist.
  World world(std::move(settings));
  program.start();
  RunFrames(world, window, painter, mixer.get(), {}, options.speed);
  // Runs after the last frame, with the world and everything it uses still alive.
  world.Guard(world.onQuit);
}

}  // namespace

void RunFrames(World& world, Window& window, Painter& painter, DesktopMixer* mixer, const std::function<bool()>& isDone,
               double speed) {
  // A display of nearly 60 Hz gets exactly one step per picture, not none and then two.
  constexpr double kEarlyEnough = Time::kStep / 4;
  // The display's time, which the world's clock need not follow, in the seconds of the game.
  const SystemClock display;
  // Game seconds are real seconds times the speed, so the sleep below divides by the speed to get
  // back to real ones.
  const auto displayNow = [&display, speed] { return display.RealSeconds() * speed; };
  double nextStepAt = displayNow();
  while (!world.IsQuitRequested() && !(isDone && isDone())) {
    // While minimised this sleeps until an event comes, so the loop does not spin although it
    // skips the steps and the drawing.
    window.PumpEvents(window.IsMinimised());
    // Comes before the skip below, so that the sound is paused on the way into the minimised state
    // as well.
    if (mixer) mixer->Suspend(window.IsMinimised());
    if (window.IsMinimised()) continue;

    // A deadline that has passed gives a negative time, which does not sleep at all.
    std::this_thread::sleep_for(std::chrono::duration<double>((nextStepAt - kEarlyEnough - displayNow()) / speed));
    const double now = displayNow();
    // Drops the time that cannot be caught up. After a long stall this starts at now - 4 steps,
    // and the loop below steps to now - 3, - 2, - 1, now and now + 1: five steps. Time spent
    // minimised is dropped the same way.
    nextStepAt = std::max(nextStepAt, now - (kMaxStepsPerPicture - 1) * Time::kStep);
    // Steps at least once, even when the sleep ended up to a quarter of a step early. The flag is
    // true just for the last step before the picture.
    do {
      nextStepAt += Time::kStep;
      world.Step(nextStepAt > now);
    } while (nextStepAt <= now);

    if (mixer) mixer->Update();
    // Must come before Draw, so that a window whose pixels were lost is drawn whole in this very
    // frame. Present can also ask for this, for the frame after it.
    if (window.TakeExposure()) painter.Invalidate();
    // A picture that has not changed is neither drawn nor presented, and the loop sleeps until the next step.
    if (painter.Draw(window.Viewport(), window.DrawableSize(), window.KeepsPicture()))
      window.Present(painter.ChangedPixels());
  }
}

int RunOnDesktop(int argc, char** argv, const DesktopProgram& program) {
  Options options;
  CLI::App app(program.description);
  AddCommonOptions(app, options);
  if (program.addOptions) program.addOptions(app);
  // Returns from this function by itself on a bad command line, and also after --help or
  // --version, so no window opens then.
  CLI11_PARSE(app, argc, argv);
  Log::SetVerbose(options.isVerbose);
  try {
    Run(options, program);
    return 0;
  } catch (const std::exception& error) {
    Log::Error("{} cannot run: {}", program.title, error.what());
    return 1;
  }
}
