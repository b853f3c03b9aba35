#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/base/Math.h"

namespace Synth {
namespace {

using Samples = std::vector<float>;

constexpr int kBlock = 32;  // Pitch and loudness are worked out once for this many samples.
constexpr int kTableBits = 13;
constexpr int kTableSize = 1 << kTableBits;
constexpr int kEchoRepeats = 3;
constexpr float kReleaseShare = .25f;
constexpr float kHighestFrequency = 12000;
constexpr float kLoudness = .15f;  // Of what is heard; see Loudness.
constexpr float kCeiling = .7f;

int ToSamples(float seconds) { return RoundToInt(seconds * kSampleRate); }

Samples MakeTable(int highestHarmonic) {
  Samples table(kTableSize);
  for (int harmonic = 1; harmonic <= highestHarmonic; harmonic += 2) {
    const float level = (harmonic % 4 == 1 ? 1.f : -1.f) / float(harmonic * harmonic);
    for (int i = 0; i < kTableSize; ++i) table[i] += level * std::sin(2 * kPi * harmonic * i / kTableSize);
  }
  return table;
}

const float* TableOf(Wave wave) {
  static const Samples kSine = MakeTable(1), kTriangle = MakeTable(7);
  return wave == Wave::Triangle ? kTriangle.data() : kSine.data();
}

class Oscillator {
 public:
  explicit Oscillator(const Voice& voice) : voice_(voice) {}

  // Adds `count` samples whose level moves evenly from `level` to `endLevel`.
  void Add(float* out, int count, float frequency, float level, float endLevel) {
    const float slope = (endLevel - level) / count;
    if (voice_.wave == Wave::Noise) {
      AddNoise(out, count, std::min(frequency, kHighestFrequency), level, slope);
    } else if (frequency < kHighestFrequency) {
      AddTone(out, count, frequency, level, slope);
    }
  }

 private:
  void AddTone(float* out, int count, float frequency, float level, float slope) {
    const float* table = TableOf(voice_.wave);
    const auto step = uint32_t(frequency / kSampleRate * 0x1p32);
    for (int i = 0; i < count; ++i, phase_ += step, level += slope)
      out[i] += level * table[phase_ >> (32 - kTableBits)];
  }

  // A state-variable band-pass filter, which stays stable while its centre moves.
  struct BandPass {
    float band = 0, low = 0;

    float Next(float in, float g, float scale) {
      const float out = scale * (band + g * (in - low));
      band = 2 * out - band;
      low += 2 * g * out;
      return out;
    }
  };

  // White noise through two band-pass filters: one alone lets a hiss through up to the highest frequencies.
  void AddNoise(float* out, int count, float frequency, float level, float slope) {
    const float g = std::tan(kPi * frequency / kSampleRate);
    const float scale = 1 / (1 + g * (g + 1 / voice_.resonance));
    for (int i = 0; i < count; ++i, level += slope) {
      noise_ = noise_ * 1664525u + 1013904223u;
      out[i] += level * second_.Next(first_.Next(int32_t(noise_) * 0x1p-31f, g, scale), g, scale);
    }
  }

  const Voice& voice_;
  uint32_t phase_ = 0;
  uint32_t noise_ = 1;
  BandPass first_, second_;
};

float Swing(Wobble wobble, float time) { return wobble.depth * std::sin(2 * kPi * wobble.rate * time); }

// Starts and ends at zero, so no note clicks.
float Envelope(const Voice& voice, const Partial& partial, float time, float length) {
  const float share = time / length;
  const float edges = Clamp01(time / voice.attack) * Clamp01((1 - share) / kReleaseShare);
  return partial.level * edges * std::exp(-(voice.decay + partial.decay) * share) * (1 + Swing(voice.tremolo, time));
}

float Frequency(const Voice& voice, float pitch, float time, float length) {
  return 440 * std::exp2((pitch + voice.slide * time / length + Swing(voice.vibrato, time) - 69) / 12);
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float *at = samples.data(), *end = at + samples.size(); at != end; ++at) {
    if (*at > peak) peak = *at;
    if (-*at > peak) peak = -*at;
  }
  return peak;
}

// The loudest sample of the result is `gain`.
Samples RenderNote(const Voice& voice, const Note& note, float gain) {
  const float length = voice.length + note.hold;
  const int total = ToSamples(length);
  Samples samples(total);
  for (const Partial& partial : voice.partials) {
    Oscillator oscillator(voice);
    float level = 0;
    for (int at = 0; at < total; at += kBlock) {
      const int count = std::min(kBlock, total - at);
      const float time = float(at + count) / kSampleRate;
      const float endLevel = Envelope(voice, partial, time, length);
      oscillator.Add(&samples[at], count, partial.ratio * Frequency(voice, note.pitch, time, length), level, endLevel);
      level = endLevel;
    }
  }
  const float scale = gain / std::max(Peak(samples), 1e-6f);
  for (float *at = samples.data(), *end = at + total; at != end; ++at) *at *= scale;
  return samples;
}

// What passes the end of `out` wraps round in a loop and is dropped otherwise.
void Mix(Samples& out, const Samples& in, size_t offset, float gain, bool loops) {
  for (size_t done = 0; done < in.size() && (loops || offset + done < out.size());) {
    const size_t at = (offset + done) % out.size();
    const size_t count = std::min(in.size() - done, out.size() - at);
    float* to = &out[at];
    const float* from = &in[done];
    for (size_t i = 0; i < count; ++i) to[i] += from[i] * gain;
    done += count;
  }
}

// A tune repeats few notes many times, so each is synthesised once.
void MixLayer(Samples& out, const Layer& layer, bool loops) {
  std::map<std::pair<float, float>, Samples> rendered;
  for (const Note& note : layer.notes) {
    const auto [entry, isNew] = rendered.try_emplace({note.pitch, note.hold});
    if (isNew) entry->second = RenderNote(layer.voice, note, layer.gain);
    Mix(out, entry->second, ToSamples(note.start), 1, loops);
  }
}

void AddEcho(Samples& out, Echo echo, bool loops) {
  if (echo.level <= 0) return;
  const Samples dry = out;
  for (int repeat = 1; repeat <= kEchoRepeats; ++repeat) {
    Mix(out, dry, ToSamples(echo.delay * repeat), float(std::pow(echo.level, repeat)), loops);
  }
}

// Hearing, and more so a phone's speaker, barely takes in the bass, so loudness counts it for less: two gentle
// high-pass filters count a tone of 150 Hz 14 dB softer and one of 1 kHz less than 1 dB softer.
Samples HeardPart(const Samples& samples) {
  constexpr float kCorner = 300;
  const float keep = 1 / (1 + 2 * kPi * kCorner / kSampleRate);
  Samples heard(samples);
  for (int pass = 0; pass < 2; ++pass) {
    float previousIn = 0, previousOut = 0;
    for (float& sample : heard) {
      const float in = sample;
      sample = previousOut = keep * (previousOut + in - previousIn);
      previousIn = in;
    }
  }
  return heard;
}

// The RMS of the loudest tenth of a second of what is heard.
float Loudness(const Samples& samples) {
  constexpr size_t kWindow = kSampleRate / 10;
  const Samples heard = HeardPart(samples);
  const float* at = heard.data();
  double energy = 0, loudest = 0;
  for (size_t i = 0, size = samples.size(); i < size; ++i) {
    energy += at[i] * at[i];
    if (i >= kWindow) energy -= at[i - kWindow] * at[i - kWindow];
    if (energy > loudest) loudest = energy;
  }
  return float(std::sqrt(loudest / kWindow));
}

std::vector<int16_t> Master(const Samples& samples, float volume) {
  std::vector<int16_t> result(samples.size());
  const float peak = Peak(samples);
  if (peak == 0) return result;
  const float scale = INT16_MAX * std::min(volume * kLoudness / Loudness(samples), kCeiling / peak);
  int16_t* to = result.data();
  for (const float *at = samples.data(), *end = at + samples.size(); at != end; ++at) *to++ = int16_t(*at * scale);
  return result;
}

}  // namespace

float Duration(const Recipe& recipe) {
  if (recipe.loop) return *recipe.loop;
  float end = 0;
  for (const Layer& layer : recipe.layers) {
    for (const Note& note : layer.notes) end = std::max(end, note.start + layer.voice.length + note.hold);
  }
  return end + recipe.echo.delay * kEchoRepeats;
}

std::vector<int16_t> Render(const Recipe& recipe) {
  Samples samples(ToSamples(Duration(recipe)));
  if (samples.empty()) return {};
  for (const Layer& layer : recipe.layers) MixLayer(samples, layer, recipe.loop.has_value());
  AddEcho(samples, recipe.echo, recipe.loop.has_value());
  return Master(samples, recipe.volume);
}

}  // namespace Synth
