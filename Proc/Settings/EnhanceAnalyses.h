#pragma once

// The histogram analyses of the automatic enhancement. Each histogram has 256 bins, bin i
// counting the pixels of 8-bit level i; the two histograms of the saturation and white-balance
// analyses are those of the two chroma channels of one image, 128 meaning no colour. Sums are
// formed in 64 bits, so frames of any size give exact means. No analysis allocates memory: each
// reads every bin once in one pass, and a few bins near each clip point again.
//
// Internal to the library: callers reach them through SettingsEffectMagicEnhance's getters.
//
// Inputs without statistics to act on get the neutral answer rather than a division by zero:
// an empty first histogram leaves the levels as they are (the identity table), saturation
// factor 1, corrections 0; so does a second histogram whose total does not exceed the first's
// clip threshold, since its clip points do not exist.

namespace Korvel::Proc
{

// The level table that stretches the histogram's clip range a little toward 16 .. 235 and moves
// its centre 5 % of the way toward 128.
void ContrastSingleForce(const unsigned int* histogram, unsigned char* table);
// The single-force table computed again from the histogram as the first table remaps it.
void ContrastDoubleForce(const unsigned int* histogram, unsigned char* table);
// 1.1 when the chroma clip range stays within 48 levels of 128, 0.9 beyond 79, a linear fall in
// between; offsets shift each histogram's clip points.
double SaturationSingleForce(const unsigned int* first, const unsigned int* second, int firstOffset,
                             int secondOffset);
// The single-force factor squared.
double SaturationDoubleForce(const unsigned int* first, const unsigned int* second, int firstOffset,
                             int secondOffset);
// Corrections that move each channel's mean toward 128, scaled down as the channels spread.
void CustomAutoWiteBalance(const unsigned int* first, const unsigned int* second,
                           int& firstCorrection, int& secondCorrection);

} // namespace Korvel::Proc
