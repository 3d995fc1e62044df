#include "tools/sfxgen/Sounds.h"

#include <cmath>

#include "tools/sfxgen/Synth.h"

namespace sfxgen {

namespace {

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// The stage-clear jingle, about 1.2 s: C major climbing C5 E5 G5 C6, landing on a ringing C6 chord,
// with a few quiet high glints over the tail.
std::vector<float> Clear() {
  Synth s(1.2);
  const int arpeggio[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) s.Bell(0.10 * i, Note(arpeggio[i]), 0.5, 0.008, 0.22);
  for (int top : {84, 88, 91}) s.Bell(0.42, Note(top), 0.35, 0.015, 0.45);
  s.Bell(0.42, Note(60), 0.25, 0.02, 0.5);   // a soft root underneath
  const int glints[] = {96, 100, 103, 108};  // high notes of the same chord
  for (int i = 0; i < 7; ++i) {
    const double at = 0.45 + 0.09 * i + 0.03 * s.Random();
    s.Bell(at, Note(glints[static_cast<int>(s.Random() * 4) % 4]), 0.08, 0.002, 0.06);
  }
  s.Finish(0.7, 0.25);
  return s.samples();
}

// The kick: a low thump gliding down from 150 Hz, with a muffled scuff of noise at the contact.
std::vector<float> Kick() {
  Synth s(0.25);
  s.Sweep(0, 0.25, 150, 48, 1.0, 0.07);
  s.Noise(0, 0.04, 1800, 0.35, 0.012);
  s.Finish(0.75, 0.03);
  return s.samples();
}

// A button tap: a tiny high blip.
std::vector<float> Tap() {
  Synth s(0.06);
  s.Bell(0, 1760, 0.6, 0.001, 0.012);
  s.Noise(0, 0.01, 6000, 0.15, 0.003);
  s.Finish(0.55, 0.01);
  return s.samples();
}

// A failed stage: two soft notes stepping down a minor third, E4 then C#4, gentle rather than harsh.
std::vector<float> Fail() {
  Synth s(0.8);
  s.Soft(0.0, 0.38, Note(64), 0.5);
  s.Soft(0.32, 0.48, Note(61), 0.5);
  s.Finish(0.6, 0.05);
  return s.samples();
}

// A coin: a bright two-step ding, B5 then E6.
std::vector<float> Coin() {
  Synth s(0.45);
  s.Bell(0, Note(83), 0.5, 0.002, 0.05);
  s.Bell(0.07, Note(88), 0.6, 0.002, 0.16);
  s.Finish(0.65, 0.05);
  return s.samples();
}

// The ball on a post or the crossbar: a short metallic clang, two inharmonic partials ringing out.
std::vector<float> Post() {
  Synth s(0.5);
  s.Bell(0, 1320, 0.5, 0.001, 0.12);
  s.Bell(0, 2090, 0.3, 0.001, 0.07);
  s.Bell(0, 3510, 0.15, 0.001, 0.04);
  s.Noise(0, 0.015, 5000, 0.3, 0.004);
  s.Finish(0.7, 0.08);
  return s.samples();
}

// The ball in the net: a soft rustling swish, low-passed noise that swells and fades.
std::vector<float> Net() {
  Synth s(0.35);
  s.Noise(0, 0.3, 2400, 0.6, 0.09);
  s.Noise(0.02, 0.2, 900, 0.4, 0.07);
  s.Finish(0.55, 0.1);
  return s.samples();
}

// The ball against a wall or a board: a dull wooden knock.
std::vector<float> Wall() {
  Synth s(0.2);
  s.Sweep(0, 0.2, 220, 120, 0.8, 0.035);
  s.Noise(0, 0.02, 1200, 0.4, 0.008);
  s.Finish(0.65, 0.03);
  return s.samples();
}

// The ball against a figure: a springy bonk gliding up.
std::vector<float> Figure() {
  Synth s(0.25);
  s.Sweep(0, 0.25, 260, 420, 0.8, 0.06);
  s.Noise(0, 0.02, 900, 0.3, 0.01);
  s.Finish(0.6, 0.05);
  return s.samples();
}

}  // namespace

std::vector<Sound> MakeSounds() {
  return {{"clear", Clear()}, {"kick", Kick()}, {"tap", Tap()},   {"fail", Fail()},    {"coin", Coin()},
          {"post", Post()},   {"net", Net()},   {"wall", Wall()}, {"figure", Figure()}};
}

}  // namespace sfxgen
