/*
 * Turns an unsound number in the core's shared result records into an abort, which ends the fuzz
 * target with a message on stderr. The checks take no results as arguments: they read whatever the
 * records hold at that moment, so each belongs directly after the generation or calculation it
 * judges.
 */
#include "harness/calculated_house.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/qem001.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"

namespace ovt::fuzz {
namespace {

[[noreturn]] void finding(const char* what, float value) {
    std::fprintf(stderr, "calculated house: %s is %g\n", what, double(value));
    std::abort();
}

void requireFinite(const char* what, float value) {
    if (!std::isfinite(value)) finding(what, value);
}

// Finiteness is tested first because NaN < 0 is false, so the sign test alone would let NaN
// through. Zero passes.
void requireNotNegative(const char* what, float value) {
    requireFinite(what, value);
    if (value < 0.0f) finding(what, value);
}

void requireSoundResults() {
    const RawdatRecord& r = RAWDAT;
    requireFinite("the energy as designed", SUMMR1.ASDHEC);
    requireFinite("the target", SUMMR1.Z7KTAR);
    requireFinite("the electricity of cooling", SUMMR1.FULCON(1, 2));
    requireFinite("the rating", r.GenDat(71));
    requireFinite("the rating after the rating runs", r.GenDat(78));
    for (int k = 72; k <= 76; ++k) requireNotNegative("a fuel's consumption", r.GenDat(k));
    // A photovoltaic credit may take the base loads, and so the total, below zero.
    requireFinite("the total", r.GenDat(77));
    for (int k = 1; k <= 6; ++k) requireFinite("a fuel's cost", FUELC01.FCTOT(k));
    requireNotNegative("the space-heating energy", SUMMR1.SPCON);
    for (int m = 1; m <= 12; ++m) requireNotNegative("a month's heating load", HEATPM.HTLODM(m));
}

}  // namespace

void quietHost() {
    // The static's initialiser redirects stdout on the first call only. Findings still appear,
    // since they go to stderr.
    static const bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)quiet;
}

void requireSoundGeometry() {
    for (int n = 21; n <= 59; ++n) requireFinite("a value of the geometry summary", QEM001.QemRel(n));
}

// A non-empty failure skips the checks, as a refused house owes no sound results.
void requireSoundRun(const std::string& failure) {
    if (failure.empty()) requireSoundResults();
}

}  // namespace ovt::fuzz
