// The annual waves of the calculation set-up, fitted to the station's
// monthly temperatures: the ground temperature at the house's depth and the
// mains (cold-water) temperature.
#pragma once

namespace ovt {

struct ClimateWaves {
    float sinSum = 0.0f;       // S1: sum of sin(a(m)) TMON(m)
    float cosSum = 0.0f;       // S2: sum of cos(a(m)) TMON(m)
    float groundMean = 0.0f;   // TG0
    float groundSwing = 0.0f;  // TG1 (negative for a real station)
    float groundPhase = 0.0f;  // PG
    float damping = 0.0f;      // G1
    float lag = 0.0f;          // G2
    float mainsSwing = 0.0f;   // AW
    int mainsLag = 0;          // L, months
};

// The month angle a(m) = (m - 0.5) pi/6.
float monthAngle(int m);

// The harmonic fit of TMON and the ground and mains models of the station.
ClimateWaves climateWaves();

// Ground temperature at the house's depth in month m.
float groundTemperature(const ClimateWaves& waves, int m);

// Mains temperature in month m.
float mainsTemperature(const ClimateWaves& waves, int m);

}  // namespace ovt
