#pragma once

#include <string_view>
#include <vector>

// A line of music, one word for each step: a note ("C5", "F#4", "Bb5"), a chord ("C4+E4"), a rest (".") or a hold of
// the previous word ("-"). Bar lines ("|") take no time, but every bar must be as long as the first.
struct Score {
  struct Note {
    int step = 0;
    int heldSteps = 0;
    int degree = 0;  // White keys above C0.
    int accidental = 0;

    // Moved along the scale of C major rather than by semitones, so that a varied sound stays in the game's key.
    int Pitch(int scaleSteps) const;
  };

  // Throws std::runtime_error on a word that is none of the above and on an uneven bar.
  static Score Parse(std::string_view text);

  std::vector<Note> notes;
  int steps = 0;
};
