#pragma once

#include <cstdint>
#include <optional>
#include <vector>

inline constexpr int kSampleRate = 44100;

// Turns recipes into samples. Times are seconds; pitches and intervals are semitones, with 60 as middle C.
namespace Synth {

enum class Wave { Sine, Triangle, Noise };

struct Partial {
  float ratio = 1;  // Of the note's frequency.
  float level = 1;
  float decay = 0;  // Added to the voice's, so that overtones can die first.
};

struct Wobble {
  float rate = 0;  // Hertz.
  float depth = 0;
};

// An instrument. Noise is filtered to a band around the note, so it has a pitch and slides like the other waves.
struct Voice {
  Wave wave = Wave::Sine;
  std::vector<Partial> partials{Partial{}};
  float attack = .004f;
  float length = .25f;
  float decay = 4;  // The note falls to e^-decay over its length.
  float slide = 0;  // How far the pitch has moved by the end of the note.
  float resonance = 1;
  Wobble vibrato, tremolo;
};

struct Note {
  float start = 0;
  float pitch = 60;
  float hold = 0;  // Added to the voice's length.
};

struct Layer {
  Voice voice;
  float gain = 1;
  std::vector<Note> notes;
};

struct Echo {
  float delay = 0;
  float level = 0;
};

struct Recipe {
  std::vector<Layer> layers;
  Echo echo;
  float volume = 1;           // Every recipe is brought to one loudness first, so this is relative to the other sounds.
  std::optional<float> loop;  // What rings past the end of a loop is heard at its start.
};

float Duration(const Recipe& recipe);
std::vector<int16_t> Render(const Recipe& recipe);

}  // namespace Synth
