/*
 * Parses a line of music into notes on a grid of steps and converts a note to a semitone pitch.
 * Parse cuts the text into bars, bars into words and chords into names, and ParseNote reads each
 * name.
 */
#include "platform/audio/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr std::string_view kLetters = "CDEFGAB";
constexpr std::array kSemitones{0, 2, 4, 5, 7, 9, 11};
constexpr int kPitchOfC0 = 12;

// Skips empty pieces, so repeated spaces and a closing bar line do no harm, and ParseNote can rely
// on a word having a first character.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t from = 0; from < text.size();) {
    const size_t to = std::min(text.find(separator, from), text.size());
    if (to > from) pieces.push_back(text.substr(from, to - from));
    from = to + 1;
  }
  return pieces;
}

Score::Note ParseNote(std::string_view word, int step) {
  const size_t letter = kLetters.find(word.front());
  const int accidental = word.size() == 3 ? (word[1] == '#') - (word[1] == 'b') : 0;
  const int octave = word.back() - '0';
  // A third character is allowed only with an accidental, so "Cx5" fails. "Bb5" gives degree 5 * 7
  // + 6 = 41 and accidental -1.
  if (letter == kLetters.npos || word.size() != (accidental ? 3 : 2) || octave < 0 || octave > 9) {
    throw std::runtime_error(fmt::format("\"{}\" is not a note", word));
  }
  return {.step = step, .degree = int(octave * kLetters.size() + letter), .accidental = accidental};
}

}  // namespace

int Score::Note::Pitch(int scaleSteps) const {
  // The clamp keeps the index below from going negative. "Bb5" unmoved has pitch 12 + 5 * 12 + 11
  // - 1 = 82.
  const int moved = std::max(degree + scaleSteps, 0), scale = kSemitones.size();
  return kPitchOfC0 + moved / scale * 12 + kSemitones[moved % scale] + accidental;
}

Score Score::Parse(std::string_view text) {
  Score score;
  size_t firstSounding = 0, barLength = 0;
  for (const std::string_view bar : Split(text, '|')) {
    const auto words = Split(bar, ' ');
    if (barLength == 0) barLength = words.size();
    if (!words.empty() && words.size() != barLength) {
      throw std::runtime_error(fmt::format("the bar \"{}\" should have {} steps", bar, barLength));
    }
    for (const std::string_view word : words) {
      if (word == "-") {
        // Lengthens all notes of a chord. After a rest firstSounding equals the number of notes,
        // so a hold then lengthens nothing.
        for (size_t i = firstSounding; i < score.notes.size(); ++i) ++score.notes[i].heldSteps;
      } else {
        firstSounding = score.notes.size();
        if (word != ".") {
          for (const std::string_view name : Split(word, '+')) score.notes.push_back(ParseNote(name, score.steps));
        }
      }
      ++score.steps;
    }
  }
  return score;
}
