#ifndef IRRIKA_FRONT_PROFILE_H
#define IRRIKA_FRONT_PROFILE_H

// The zero-inertia depth profile behind a front, upstream from it (s), where the depth rises
// from nought. Behind a front moving at speed c the flow is Q = min(Q_n, c A): the profile
// translates until it carries the flow Q_n, whose normal depth y_n it tends to. With
// eta = y / y_n, a = A / A_n = eta^sigma2 (A ~ y^sigma2, Q ~ A^m), xi = s S0 / y_n and
// r = c / v_n >= 1 (v_n = Q_n / A_n):
//   d eta / d xi = min(1, r a)^2 a^(-2m) - 1.
// The depth closes in on normal exponentially in xi, evenly in v = -ln(1 - eta): the profile is
// stepped in v, a step covering by the midpoint rule the distance dv (1 - eta) / (d eta / d xi)
// at its middle depth. Both integrations of the profile take these steps: the front deficit of
// the advance (FrontDeficit.h) on steps of v, for a fixed normal depth; the surface water at
// cutoff (SurfaceDrainage.h) on steps along the field, each solved for the depth at its end,
// towards the normal depth of the flow along the field.

#include <functional>

namespace hydraulics {

// A depth of the profile: eta, and log a = sigma2 log eta, from which the rise follows.
struct ProfileDepth {
    double eta, logA;
    static ProfileDepth at(double v, double sigma2);  // v = -ln(1 - eta)
};

class FrontProfile {
public:
    // m: rating exponent, sigma2: A ~ y^sigma2, inverseSpeed: 1 / r in [0, 1] (0 where the whole
    // flow reaches the front).
    FrontProfile(double m, double sigma2, double inverseSpeed);

    // d eta / d xi.
    double rise(const ProfileDepth &d) const;
    // One step: the distance in xi over which the depth rises by dv about the middle depth.
    double distance(double dv, const ProfileDepth &middle) const;
    // The same step solved for its end: the depth eta reached from eta0 over the distance dxi.
    // A depth at or above normal stays normal.
    double depthAfter(double eta0, double dxi) const;
    // The same step along a field of bed slope S0 whose normal depth normalDepth(s) varies
    // along it: from the depth (m) at s, the depth ds further upstream. Where nothing flows
    // the depth stays.
    double depthAlong(double depth, double s, double ds, double slope,
                      const std::function<double(double)> &normalDepth) const;

private:
    double m_, sigma2_, logInverse_;
};

}  // namespace hydraulics

#endif
