#pragma once

#include <cstdint>
#include <vector>

// A uniform source that gives the same numbers for the same seed on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  // From `min` up to but not including `max`; an empty range gives `min`.
  int Range(int min, int max);
  // Both bounds included.
  float Range(float min, float max);
  float Value() { return Range(0.f, 1.f); }

  // Makes the next draws these, in order, so that a test can say what each draw gives instead of replaying the
  // generator. An integer draw takes its entry as the offset from `min`, which must lie inside the range; a float draw
  // takes it as the share of the way from `min` to `max`, from 0 to 1. An empty range gives `min` and takes no entry.
  // Once the entries are used up the stream goes on from its seed.
  void Script(std::vector<double> draws);
  // How many scripted draws have not been taken yet.
  int ScriptLeft() const { return int(script_.size() - scriptTaken_); }

 private:
  bool IsScripted() const { return scriptTaken_ < script_.size(); }
  double TakeScripted();

  uint64_t state_;
  std::vector<double> script_;
  size_t scriptTaken_ = 0;
};
