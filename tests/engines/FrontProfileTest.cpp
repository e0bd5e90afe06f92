// The one integration of the zero-inertia front profile: its steps against closed forms.

#include "FrontProfile.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace hydraulics;

namespace {

// Rises whose profile is closed: d eta / d xi = eta^-k - 1 gives xi(eta) = integral of
// t^k / (1 - t^k) from 0 to eta, for k = 1 and 2.
double closedXi(int k, double eta)
{
    return k == 1 ? -eta - std::log(1.0 - eta) : std::atanh(eta) - eta;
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
    }
}
