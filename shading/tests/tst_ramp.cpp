// SPDX-License-Identifier: MIT
// The ramp table, derived again from its definition:
//   g(s) = dbl(ext(ext(atan(ext(0.00625 * s))) * ext(510 / pi)))
// once with MPFR, whose arctangent is correctly rounded and where every
// rounding is explicit, and, where long double is the x87 80-bit format,
// once more through that format's own arithmetic. All three must agree.
// Should MPFR and the x87 format ever disagree, the x87 value is the one the
// picture is defined by; the test then says so and fails, for a person to
// look at the entry.

#include "ramp.h"

#include <mpfr.h>

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace {

constexpr mpfr_prec_t Extended = 64; // the 80-bit format's significand

// g(s) with every step rounded to the extended format, then to a double.
double mpfrRamp(int s)
{
    mpfr_t pi, slope, scale, g;
    mpfr_init2(pi, 256);
    mpfr_inits2(Extended, slope, scale, g, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(pi, MPFR_RNDN);
    mpfr_ui_div(scale, 510, pi, MPFR_RNDN); // ext(510 / pi)
    mpfr_set_ui(slope, 625, MPFR_RNDN);
    mpfr_div_ui(slope, slope, 100000, MPFR_RNDN); // ext(0.00625)
    mpfr_mul_ui(g, slope, unsigned(s), MPFR_RNDN); // ext(0.00625 * s)
    mpfr_atan(g, g, MPFR_RNDN);
    mpfr_mul(g, g, scale, MPFR_RNDN);
    const double value = mpfr_get_d(g, MPFR_RNDN);
    mpfr_clears(pi, slope, scale, g, static_cast<mpfr_ptr>(nullptr));
    return value;
}

#if LDBL_MANT_DIG == 64
double x87Ramp(int s)
{
    constexpr long double Slope = 0.00625L;
    constexpr long double Scale = 162.33804195373324248426143863996L; // 510 / pi
    return static_cast<double>(std::atan(Slope * s) * Scale);
}
#endif

} // namespace

int main()
{
    int passed = 0, failed = 0;
    const auto check = [&](bool ok, int s, const char *what, double expected) {
        if (ok) {
            ++passed;
            return;
        }
        ++failed;
        std::printf("FAIL: g(%d): table %a, %s %a\n", s, shading::BrightnessRamp[s], what,
                    expected);
    };
    for (int s = 0; s < shading::RampLength; ++s) {
        const double table = shading::BrightnessRamp[s];
        const double mpfr = mpfrRamp(s);
#if LDBL_MANT_DIG == 64
        const double x87 = x87Ramp(s);
        check(table == x87, s, "x87 format", x87);
        if (mpfr != x87)
            std::printf("NOTE: g(%d): MPFR gives %a, the x87 format %a; the x87 value is the "
                        "defined one\n",
                        s, mpfr, x87);
#endif
        check(table == mpfr, s, "MPFR", mpfr);
    }
    // The points the picture is known by: 0.00625 * 160 is exactly 1 in the
    // extended format, so g(160) is exactly 127.5.
    check(shading::BrightnessRamp[0] == 0.0, 0, "expected", 0.0);
    check(shading::BrightnessRamp[160] == 127.5, 160, "expected", 127.5);
    check(std::floor(shading::BrightnessRamp[510]) == 205.0, 510, "expected floor", 205.0);

    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
