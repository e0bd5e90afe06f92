// The one integration of the zero-inertia front profile: its steps against closed forms.

#include "FrontProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace hydraulics;

namespace {

// Rises whose profile is closed: d eta / d xi = eta^-k - 1 gives xi(eta) = integral of
// t^k / (1 - t^k) from 0 to eta, for k = 1 and 2.
double closedXi(int k, double eta)
{
    return k == 1 ? -eta - std::log(1.0 - eta) : std::atanh(eta) - eta;
}

// The eta at which closedXi reaches xi, by bisection.
double closedEta(int k, double xi)
{
    double lo = 0.0, hi = 1.0;
    for (int i = 0; i < 100; ++i) (closedXi(k, 0.5 * (lo + hi)) < xi ? lo : hi) = 0.5 * (lo + hi);
    return 0.5 * (lo + hi);
}

}  // namespace

TEST(FrontProfile, StepsFollowClosedFormProfiles)
{
    // k = 2 sigma2 m where the whole flow reaches the front (1 / r = 0); k = 2 sigma2 (m - 1)
    // at the traveling wave's speed (r = 1), where the front outruns the flow.
    struct Case {
        double m, sigma2, inverseSpeed;
        int k;
    };
    const Case cases[] = {{0.5, 1.0, 0.0, 1}, {1.5, 1.0, 1.0, 1}, {1.0, 1.0, 0.0, 2}, {0.5, 2.0, 0.0, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "m " << c.m << ", sigma2 " << c.sigma2 << ", 1/r " << c.inverseSpeed);
        const FrontProfile profile(c.m, c.sigma2, c.inverseSpeed);
        // Steps of v summed up, as the front deficit takes them.
        double xi = 0.0;
        for (int i = 0; i < 200; ++i) {
            const double to = 0.04 * (i + 1);
            xi += profile.distance(0.04, ProfileDepth::at(to - 0.02, c.sigma2));
            if ((i + 1) % 50 == 0) {
                EXPECT_NEAR(xi, closedXi(c.k, 1.0 - std::exp(-to)), 5e-4 * xi);
            }
        }
        // Steps along a field, solved for their ends, as the drained surface takes them: growing
        // from the front by a quarter each up to 2.5 m, then even. A normal depth of 5 cm on a
        // slope of 0.002 puts xi = 1 at 25 m. The first step from the dry front misses by a
        // share of itself, soon forgotten.
        double s = 0.0, depth = 0.0;
        for (double next = 2.5e-3; s < 100.0; next = std::min(1.25 * next, s + 2.5)) {
            depth = profile.depthAlong(depth, s, next - s, 0.002, [](double) { return 0.05; });
            s = next;
            if (s > 1.0) {
                EXPECT_NEAR(depth / 0.05, closedEta(c.k, s / 25.0), 5e-4) << "at " << s << " m";
            }
        }
    }
}

TEST(FrontProfile, DepthFollowsAGrowingNormalDepthAtItsLag)
{
    // Once at normal depth, the depth follows a normal depth growing upstream at g a little
    // below it: S0 rise = g, the rise near normal p (1 - eta), so y_n - y = g y_n / (p S0).
    // Steps that relax within themselves must not lag by another half step.
    const double m = 5.0 / 3.0, sigma2 = 1.0, slope = 0.01, g = 1e-4;
    const FrontProfile profile(m, sigma2, 0.0);
    auto normalDepth = [&](double s) { return 0.05 + g * s; };
    double depth = 0.0;
    for (double s = 0.0; s < 300.0; s += 5.0) depth = profile.depthAlong(depth, s, 5.0, slope, normalDepth);
    const double normal = normalDepth(300.0), lag = g * normal / (2.0 * m * sigma2 * slope);
    EXPECT_NEAR(normal - depth, lag, 0.05 * lag);
}
