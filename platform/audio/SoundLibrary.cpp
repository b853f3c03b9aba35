/*
 * Loads JSON recipes, resolves what they inherit and turns them into recipes for the synthesiser.
 * RecipeReader first collects the voices and raw recipes of all files, and only then expands each
 * recipe by name into a Draft, so references may cross files in any direction. Arrange then
 * replaces steps, swing, stretch and transposition by plain times and pitches. The constructor
 * does all of this, so a mistake in a recipe shows at once, while samples are made only in Render.
 */
#include "platform/audio/SoundLibrary.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/audio/Score.h"

namespace {

using Json = nlohmann::json;

// Compared with the path below the root, so a file of this name in a subfolder holds recipes
// instead.
constexpr std::string_view kVoicesFile = "voices";
constexpr float kDefaultStep = .06f;
// Eight extensions in a row are accepted and a ninth throws, which also ends a cycle.
constexpr int kDeepestExtension = 8;

// One layer as written, before stretch and swing. Without a step of its own it takes the recipe's,
// and transpose counts steps of the scale, not semitones.
struct LayerDraft {
  Synth::Voice voice;
  Score score;
  std::optional<float> step;
  float at = 0;
  float gain = 1;
  int transpose = 0;
};

// A recipe whose notes are still scores, which is the form that another recipe can vary.
struct Draft {
  std::vector<LayerDraft> layers;
  Synth::Echo echo;
  float step = kDefaultStep;
  float swing = 0;
  float stretch = 1;
  float volume = 1;
  bool loop = false;
};

// Runs `read`, putting `place` in front of whatever it complains about.
template <class Read>
auto Within(std::string_view place, Read read) {
  try {
    return read();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
  }
}

// Throws if the value is not an object. Nested calls build up the path to a mistake, such as
// "level.json: Bomb: layers: attack: must be above zero". Fields come sorted by key, not in the
// order of the file, so code that needs one field before another must fetch it first.
template <class Read>
void ForEachField(const Json& object, Read read) {
  for (const auto& field : object.get_ref<const Json::object_t&>())
    Within(field.first, [&] { read(field.first, field.second); });
}

float Positive(const Json& value) {
  const float number = value;
  if (number <= 0) throw std::runtime_error("must be above zero");
  return number;
}

Synth::Wave ReadWave(const std::string& name) {
  if (name == "sine") return Synth::Wave::Sine;
  if (name == "triangle") return Synth::Wave::Triangle;
  if (name == "noise") return Synth::Wave::Noise;
  throw std::runtime_error(fmt::format("no wave \"{}\"", name));
}

// Serves both the voices file and the layers, so a layer can change single fields of the voice it
// names.
void ReadVoiceField(Synth::Voice& voice, const std::string& key, const Json& value) {
  if (key == "wave") {
    voice.wave = ReadWave(value);
  } else if (key == "partials") {
    // A list of partials replaces the earlier one as a whole.
    voice.partials.clear();
    for (const Json& partial : value) voice.partials.push_back({Positive(partial.at(0)), partial.at(1), partial.at(2)});
  } else if (key == "attack") {
    voice.attack = Positive(value);
  } else if (key == "length") {
    voice.length = Positive(value);
  } else if (key == "decay") {
    voice.decay = value;
  } else if (key == "slide") {
    voice.slide = value;
  } else if (key == "resonance") {
    voice.resonance = Positive(value);
  } else if (key == "vibrato") {
    voice.vibrato = {value.at(0), value.at(1)};
  } else if (key == "tremolo") {
    voice.tremolo = {value.at(0), value.at(1)};
  } else {
    throw std::runtime_error("unknown field");
  }
}

Score ReadScore(const Json& lines) {
  std::string text;
  // Each line is closed with a bar line, so a bar can't run on into the next line: "C5 -" and "E5
  // G5" make two bars of two steps.
  for (const Json& line : lines) text += line.get<std::string>() + '|';
  Score score = Score::Parse(text);
  if (score.notes.empty()) throw std::runtime_error("has no note");
  return score;
}

class RecipeReader {
 public:
  explicit RecipeReader(const std::filesystem::path& root) {
    // A missing folder leaves the library empty rather than failing.
    if (!std::filesystem::is_directory(root)) return;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
      if (file.path().extension() != ".json") continue;
      const std::filesystem::path relative = file.path().lexically_relative(root);
      Within(relative.generic_string(), [&] { AddFile(relative, Json::parse(std::ifstream(file.path()))); });
    }
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, source] : sources_) names.push_back(name);
    return names;
  }

  Draft Read(const std::string& name, int depth = 0) const {
    const auto found = sources_.find(name);
    if (found == sources_.end()) throw std::runtime_error(fmt::format("no sound \"{}\"", name));
    if (depth > kDeepestExtension) throw std::runtime_error("extends itself");
    const Source& source = found->second;
    return Within(source.place, [&] {
      Draft draft;
      if (source.json.contains("extends")) {
        // Starts from the complete parent, so the fields read below override or add to it.
        draft = Within("extends", [&] { return Read(source.json.at("extends"), depth + 1); });
      }
      // Only what is inherited is transposed: a recipe's own notes sound as written.
      const int transpose = Within("transpose", [&] { return source.json.value("transpose", 0); });
      // Must run before the recipe's own layers are appended. Transpositions add up along the
      // chain: if A has a layer, B extends A by 1 and C extends B by 2, then C plays A's layer 3
      // steps higher and B's own layer 2 steps higher.
      for (LayerDraft& layer : draft.layers) layer.transpose += transpose;
      ForEachField(source.json, [&](const std::string& key, const Json& value) { ReadField(draft, key, value); });
      // Checked last, since a recipe without layers of its own is fine if it inherits some.
      if (draft.layers.empty()) throw std::runtime_error("layers: there is none");
      return draft;
    });
  }

 private:
  struct Source {
    std::string place;
    Json json;
  };

  void AddFile(std::filesystem::path relative, const Json& content) {
    // The order matters: file must be taken before replace_extension changes relative.
    const std::string file = relative.generic_string(), stem = relative.replace_extension().generic_string();
    ForEachField(content, [&](const std::string& name, const Json& entry) {
      if (stem == kVoicesFile) {
        Synth::Voice& voice = voices_[name];
        ForEachField(entry, [&](const std::string& key, const Json& value) { ReadVoiceField(voice, key, value); });
      } else {
        // The entry "Open" of ui/menu.json gets the name "ui/menu/Open".
        sources_[stem + '/' + name] = {file + ": " + name, entry};
      }
    });
  }

  void ReadField(Draft& draft, const std::string& key, const Json& value) const {
    if (key == "layers") {
      // Layers are added to the inherited ones, never put in their place.
      for (const Json& layer : value) draft.layers.push_back(ReadLayer(layer));
    } else if (key == "echo") {
      draft.echo = {Positive(value.at(0)), value.at(1)};
    } else if (key == "step") {
      draft.step = Positive(value);
    } else if (key == "swing") {
      draft.swing = Positive(value);
    } else if (key == "stretch") {
      // Multiplies where the other fields replace: a stretch of 1.5 on a parent of 2 gives 3.
      draft.stretch *= Positive(value);
    } else if (key == "volume") {
      draft.volume = Positive(value);
    } else if (key == "loop") {
      draft.loop = value;
    } else if (key != "extends" && key != "transpose") {
      throw std::runtime_error("unknown field");
    }
  }

  LayerDraft ReadLayer(const Json& json) const {
    LayerDraft layer;
    // Read ahead of the loop, because "attack" sorts before "voice" and would otherwise be
    // overwritten by the named voice.
    if (json.contains("voice")) layer.voice = Within("voice", [&] { return VoiceNamed(json.at("voice")); });
    ForEachField(json, [&](const std::string& key, const Json& value) {
      if (key == "notes") {
        layer.score = ReadScore(value);
      } else if (key == "step") {
        layer.step = Positive(value);
      } else if (key == "at") {
        layer.at = Positive(value);
      } else if (key == "gain") {
        layer.gain = Positive(value);
      } else if (key != "voice") {
        ReadVoiceField(layer.voice, key, value);
      }
    });
    // Catches a layer without the key; ReadScore itself rejects a score of nothing but rests.
    if (layer.score.notes.empty()) throw std::runtime_error("notes: missing");
    return layer;
  }

  Synth::Voice VoiceNamed(const std::string& name) const {
    const auto found = voices_.find(name);
    if (found == voices_.end()) throw std::runtime_error(fmt::format("no voice \"{}\"", name));
    return found->second;
  }

  std::map<std::string, Source> sources_;
  std::map<std::string, Synth::Voice> voices_;
};

float StepOf(const Draft& draft, const LayerDraft& layer) { return layer.step.value_or(draft.step) * draft.stretch; }
float SpanOf(const Draft& draft, const LayerDraft& layer) { return layer.score.steps * StepOf(draft, layer); }

// Swing delays every second step of the recipe, whatever a layer's own step, so that the layers keep together: a
// layer of half notes lands on the beat, and one of quarter steps swings only where it meets an offbeat.
float Swung(const Draft& draft, float time) {
  const float step = draft.step * draft.stretch, steps = time / step;
  const long nearest = std::lround(steps);
  // The tolerance absorbs rounding in the times. With a step of .1 and a swing of .5, a note at .3
  // lies on step 3 and moves to .35, while one at .15 lies between steps and stays.
  const bool offbeat = nearest % 2 == 1 && std::abs(steps - float(nearest)) < 1e-3f;
  return offbeat ? time + draft.swing * step : time;
}

// Writes the score out `passes` times in a row. Stretch scales the start, the steps and the
// voice's length and attack alike, so the layer slows down as a whole and keeps its pitch.
Synth::Layer Arrange(const Draft& draft, const LayerDraft& layer, int passes) {
  Synth::Layer result{layer.voice, layer.gain};
  result.voice.length *= draft.stretch;
  result.voice.attack *= draft.stretch;
  const float step = StepOf(draft, layer);
  for (int pass = 0; pass < passes; ++pass) {
    for (const Score::Note& note : layer.score.notes) {
      // Swing is judged from the layer's own beginning, as its start is added only afterwards.
      const float time = Swung(draft, float(pass * layer.score.steps + note.step) * step);
      result.notes.push_back(
          {layer.at * draft.stretch + time, float(note.Pitch(layer.transpose)), note.heldSteps * step});
    }
  }
  return result;
}

// A loop is as long as its longest layer; the shorter ones repeat to fill it.
Synth::Recipe Arrange(const Draft& draft) {
  Synth::Recipe recipe{.echo = draft.echo, .volume = draft.volume};
  if (draft.loop) {
    // The first layer gives the optional its value, and that it has one is what marks the recipe
    // as a loop for the synthesiser.
    for (const LayerDraft& layer : draft.layers) recipe.loop = std::max(recipe.loop.value_or(0), SpanOf(draft, layer));
  }
  for (const LayerDraft& layer : draft.layers) {
    // Spans of 1.6 and .8 seconds give 1 and 2 passes. Rounding keeps a quotient just below 2 from
    // losing a pass, and the span is above zero because each layer has a note and steps are
    // positive.
    recipe.layers.push_back(Arrange(draft, layer, recipe.loop ? std::lround(*recipe.loop / SpanOf(draft, layer)) : 1));
  }
  return recipe;
}

}  // namespace

SoundLibrary::SoundLibrary(std::filesystem::path root) {
  const RecipeReader reader(root);
  // Drafts and raw JSON are dropped once the constructor ends; only the arranged recipes stay.
  for (const std::string& name : reader.Names()) recipes_[name] = Arrange(reader.Read(name));
}

std::optional<float> SoundLibrary::Duration(std::string_view name) const {
  const auto found = recipes_.find(name);
  if (found == recipes_.end()) return std::nullopt;
  return Synth::Duration(found->second);
}

std::vector<int16_t> SoundLibrary::Render(std::string_view name) const {
  const auto found = recipes_.find(name);
  if (found == recipes_.end()) throw std::runtime_error(fmt::format("no sound \"{}\"", name));
  // Synthesises anew on each call, so a caller that plays a sound often should keep the result.
  return Synth::Render(found->second);
}

std::vector<std::string> SoundLibrary::List(std::string_view prefix) const {
  std::vector<std::string> names;
  // The map is sorted, so names with a common prefix lie side by side and the walk can stop at the
  // first mismatch. An empty prefix lists everything.
  for (auto at = recipes_.lower_bound(prefix); at != recipes_.end() && at->first.starts_with(prefix); ++at) {
    names.push_back(at->first);
  }
  return names;
}
