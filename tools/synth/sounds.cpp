#include "sounds.h"

#include <cmath>
#include <numbers>

#include "../paint/rng.h"
#include "wave.h"

namespace {

constexpr double kTau = 2 * std::numbers::pi;

double Time(size_t i) { return static_cast<double>(i) / kRate; }

// A decaying ring at `freq` from time t0 with time constant tau, `length`
// seconds long.
void Ring(std::vector<double>& s, double t0, double length, double freq, double amp, double tau, double phase = 0) {
  for (size_t i = 0; i < s.size(); ++i) {
    double t = Time(i) - t0;
    if (t < 0 || t >= length) continue;
    double attack = std::min(1.0, t / 0.0005);
    s[i] += amp * attack * std::exp(-t / tau) * std::sin(kTau * freq * t + phase);
  }
}

// s1: 100 ms of silence, a hard click ringing near 1 kHz, a faint tick.
std::vector<double> Slide() {
  std::vector<double> s(3328, 0.0);
  Rng rng(1);
  Ring(s, 0.100, 0.030, 1000, 0.85, 0.006);
  for (size_t i = 1103; i < 1103 + 12; ++i) s[i] += 0.25 * rng.Signed() * (1 - (i - 1103) / 12.0);
  Ring(s, 0.255, 0.006, 1800, 0.10, 0.0012);
  return s;
}

// s2: a click near 3 kHz 10 to 20 ms in, then a quiet hiss.
std::vector<double> Rotation() {
  std::vector<double> s(1615, 0.0);
  Ring(s, 0.010, 0.010, 3000, 0.7, 0.003);
  Rng rng(2);
  double last = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = Time(i);
    if (t < 0.018) continue;
    double n = rng.Signed();
    double fade = std::min(1.0, (t - 0.018) / 0.004) * std::min(1.0, (Time(s.size()) - t) / 0.015);
    s[i] += 0.05 * fade * (n - last) * 0.5;  // high-passed: a hiss
    last = n;
  }
  return s;
}

// s3: a short blip near 2.7 kHz at about a third of full scale.
std::vector<double> Click() {
  std::vector<double> s(460, 0.0);
  Ring(s, 0, 0.042, 2700, 0.34, 0.009);
  return s;
}

// s4: a sweep rising from 0.25 to 1.5 kHz, swelling to 1.23 s, then a faint tail.
std::vector<double> Startup() {
  std::vector<double> s(15996, 0.0);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = Time(i);
    double freq = t < 1.23 ? 250 * std::pow(6.0, t / 1.23) : 1500;
    phase += kTau * freq / kRate;
    double amp = t < 1.23 ? 0.06 + 0.84 * std::pow(t / 1.23, 1.6) : 0.09 * std::exp(-(t - 1.23) / 0.06);
    double swell = std::min(1.0, t / 0.01);
    s[i] = swell * amp * (0.8 * std::sin(phase) + 0.2 * std::sin(2 * phase));
  }
  return s;
}

// s5: chirps every 60 ms for 0.3 s, then a tone near 775 Hz fading out by 0.9 s.
std::vector<double> Solved() {
  std::vector<double> s(9925, 0.0);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = Time(i);
    double freq, amp;
    if (t < 0.3) {
      double c = std::fmod(t, 0.06) / 0.045;  // each chirp 45 ms, then a gap
      freq = 900 + 700 * std::min(c, 1.0);
      amp = c < 1 ? 0.6 * std::sin(std::numbers::pi * c) : 0;
    } else {
      freq = 775;
      double u = (t - 0.3) / 0.6;
      amp = 0.7 * std::min(1.0, (t - 0.3) / 0.005) * (1 - u) * (1 - u);
    }
    phase += kTau * freq / kRate;
    s[i] = amp * std::sin(phase);
  }
  return s;
}

// s6: a bell: a bright attack, then partials near 550 Hz and 1.05 kHz dying away.
std::vector<double> Exit() {
  std::vector<double> s(12787, 0.0);
  Ring(s, 0, 1.16, 550, 0.45, 0.30);
  Ring(s, 0, 1.16, 1050, 0.28, 0.22, 1.0);
  Ring(s, 0, 1.16, 1480, 0.10, 0.10, 2.0);
  Ring(s, 0, 0.20, 2760, 0.16, 0.025, 0.5);
  Ring(s, 0, 0.10, 4100, 0.08, 0.012, 1.5);
  const double end = Time(s.size());
  for (size_t i = 0; i < s.size(); ++i) s[i] *= std::min(1.0, (end - Time(i)) / 0.08);  // ends at silence
  return s;
}

// s7: a faint, very high tick near 5.5 kHz, about 7 % of full scale.
std::vector<double> Hover() {
  std::vector<double> s(588, 0.0);
  // Near the Nyquist limit a sine would sample to almost nothing; a cosine
  // keeps the samples at the peaks.
  Ring(s, 0, 0.053, 5500, 0.07, 0.006, std::numbers::pi / 2);
  return s;
}

}  // namespace

std::vector<Sound> AllSounds() {
  return {{"s1.wav", 8, Slide()},   {"s2.wav", 8, Rotation()}, {"s3.wav", 16, Click()},  {"s4.wav", 8, Startup()},
          {"s5.wav", 8, Solved()},  {"s6.wav", 16, Exit()},    {"s7.wav", 16, Hover()}};
}
