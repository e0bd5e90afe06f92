#include "FrontProfile.h"

#include <algorithm>
#include <cmath>

namespace hydraulics {

ProfileDepth ProfileDepth::at(double v, double sigma2)
{
    ProfileDepth d;
    d.eta = 1.0 - std::exp(-v);
    d.logA = sigma2 * std::log(d.eta);
    return d;
}

FrontProfile::FrontProfile(double m, double sigma2, double inverseSpeed)
    : m_(m), sigma2_(sigma2), logInverse_(inverseSpeed > 0.0 ? std::log(inverseSpeed) : -HUGE_VAL)
{
}

double FrontProfile::rise(const ProfileDepth &d) const
{
    // min(1, r a)^2 a^(-2m) in logs: r a < 1 where a < 1 / r.
    const double carried = std::min(0.0, d.logA - logInverse_);
    return std::exp(2.0 * carried - 2.0 * m_ * d.logA) - 1.0;
}

double FrontProfile::distance(double dv, const ProfileDepth &middle) const
{
    return (1.0 - middle.eta) / rise(middle) * dv;
}

}  // namespace hydraulics
