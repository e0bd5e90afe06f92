#include "FrontProfile.h"

#include <algorithm>
#include <cmath>

namespace hydraulics {

namespace {

// Steps end within exp(-30) of the normal depth: it to round-off, and still apart from it.
const double kDeepestV = 30.0;

}  // namespace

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

double FrontProfile::depthAfter(double eta0, double dxi) const
{
    if (!(eta0 < 1.0)) return 1.0;
    if (!(dxi > 0.0)) return eta0;
    const double v0 = -std::log(1.0 - eta0);
    // The step's distance, (v - v0) h at the middle, h = (1 - eta) / rise, grows with its end v
    // from nought, near the front as a power of v - v0: Newton's method on its logarithm, kept
    // within what is known to bracket the end, from the end h at the start depth would give.
    double lo = v0, hi = std::max(kDeepestV, v0), v = 0.5 * (lo + hi);
    if (eta0 > 0.0) {
        const ProfileDepth start = ProfileDepth::at(v0, sigma2_);
        v = std::min(v, v0 + dxi * rise(start) / (1.0 - start.eta));
    }
    for (int i = 0; i < 100; ++i) {
        const double dv = v - v0;
        const ProfileDepth middle = ProfileDepth::at(v0 + 0.5 * dv, sigma2_);
        const double covered = distance(dv, middle), miss = std::log(covered / dxi);
        (miss > 0.0 ? hi : lo) = v;
        // h'/h = k (1 - eta) (rise + 1) / (eta rise) - 1, the rise going as eta^-k.
        const double rise = (1.0 - middle.eta) * dv / covered;
        const double k = 2.0 * sigma2_ * (middle.logA < logInverse_ ? m_ - 1.0 : m_);
        const double growth = k * (1.0 - middle.eta) * (rise + 1.0) / (middle.eta * rise) - 1.0;
        double next = v - miss / (1.0 / dv + 0.5 * growth);
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        const bool settled = std::fabs(next - v) <= 1e-9 * (1.0 + v);
        v = next;
        if (settled) break;
    }
    return 1.0 - std::exp(-v);
}

double FrontProfile::depthAlong(double depth, double s, double ds, double slope,
                                const std::function<double(double)> &normalDepth) const
{
    const double middle = normalDepth(s + 0.5 * ds);
    if (!(middle > 0.0)) return depth;
    // The step is taken at the normal depth of a point within it: the middle where the depth
    // rises freely, nearer the end where it relaxes to the normal depth within the step and
    // follows it (a steep field; at the middle's it would lag half a step behind). The share is
    // exact for a relaxation at the rate near normal towards a normal depth linear in s.
    // Near normal the rise is rate (1 - eta): p = 2 m sigma2, or 2 (m - 1) sigma2 at r = 1.
    const double rate = 2.0 * sigma2_ * (logInverse_ < 0.0 ? m_ : m_ - 1.0);
    const double z = rate * slope * ds / middle;
    const double share = z < 1e-3 ? 0.5 + z / 12.0 : -1.0 / std::expm1(-z) - 1.0 / z;
    const double normal = normalDepth(s + share * ds);
    if (!(normal > 0.0)) return depth;
    return normal * depthAfter(depth / normal, slope * ds / normal);
}

}  // namespace hydraulics
