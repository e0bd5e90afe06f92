#include "SurfaceDrainage.h"

#include "FrontProfile.h"
#include "ZeroInertiaSolve.h"

#include <algorithm>

namespace hydraulics {

namespace {

// Profile steps per cell.
const int kProfileSteps = 2;
// From the end the depth rises as a power of the distance, too steeply for even steps: next to
// it the steps grow from a thousandth of a step by a quarter each, until they are as long.
const double kFirstStep = 1e-3, kGrowth = 1.25;

// Distances from the end, up to the given one, at which the profile is stepped: every multiple
// of step, and the growing steps' ends between them.
std::vector<double> profileStations(double length, double step)
{
    std::vector<double> s{0.0};
    double growing = kFirstStep * step;
    for (int k = 1; s.back() < length; ++k) {
        const double even = std::min(length, k * step);
        for (; growing < even && (kGrowth - 1.0) * growing < step; growing *= kGrowth) s.push_back(growing);
        s.push_back(even);
    }
    return s;
}

}  // namespace

std::vector<double> profileAreas(const SurfaceCells &cells, double length, double front,
                                 const std::function<double(double)> &flowAt)
{
    std::vector<double> area(std::size_t(cells.count), 0.0);
    const double dx = length / cells.count, xf = std::min(front, length);
    const FieldFlow &ff = cells.flow;
    // All the flow reaches the end: r a >= 1.
    const FrontProfile profile(ff.rating.m, ff.sigma2, 0.0);
    const std::vector<double> s = profileStations(xf, dx / kProfileSteps);
    auto normalDepth = [&](double upstream) { return ff.depth(ff.normalArea(flowAt(xf - upstream))); };
    double y = 0.0, a = 0.0;
    for (std::size_t k = 1; k < s.size(); ++k) {
        const double step = s[k] - s[k - 1], mid = xf - 0.5 * (s[k - 1] + s[k]);
        y = profile.depthAlong(y, s[k - 1], step, ff.slope, normalDepth);
        const double next = ff.area(y);
        const std::size_t cell = std::min(area.size() - 1, std::size_t(mid / dx));
        area[cell] += 0.5 * (a + next) * step / dx;
        a = next;
    }
    return area;
}

DrainedSurface drainSurface(const SurfaceCells &cells, const KostiakovLewis &z,
                            const Trajectory &advance, double length, double start,
                            std::vector<double> area)
{
    ZeroInertiaField f;
    f.channel = fieldChannel(cells.flow);
    f.length = length;
    f.slope = cells.flow.slope;
    f.z = z;
    f.cutoff = start;
    f.freeEnd = true;
    f.cells = int(area.size());
    ZeroInertiaState s = dryField(f);
    s.t = start;
    s.area = std::move(area);
    DrainedSurface out;
    const double dx = length / double(f.cells);
    for (std::size_t i = 0; i < s.area.size(); ++i) {
        out.x.push_back((i + 0.5) * dx);
        const double wetted = advance.time(out.x[i]);
        s.wetted[i] = wetted <= start ? wetted : kNever;
        s.taken[i] = z.depth(std::max(0.0, start - s.wetted[i]));
        s.recession[i] = start;
    }
    solveZeroInertia(f, s, kNever);
    out.recession = std::move(s.recession);
    return out;
}

}  // namespace hydraulics
