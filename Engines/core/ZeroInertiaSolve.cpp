#include "ZeroInertiaSolve.h"

#include "Performance.h"

#include <algorithm>
#include <cmath>

namespace hydraulics {

namespace {

// Below this share of the bed slope (and below kFlatSlope on a level bed) the flux is taken
// linear in the surface slope, which keeps the flux smooth where a pond lies flat.
const double kFlatShare = 0.05;
const double kFlatSlope = 1.0e-6;
// The fluxes that move the water over a step are those at its middle, each linearised in the
// changes of the areas (the trapezoidal rule): with the fluxes at the step's end the kinematic
// wave lagged by a share of the step, which the barely wetted end of a steep border summed into
// 4 mm of its 22 mm on 100 cells.
const double kMidStep = 0.5;
// Steps of a quarter of the time a kinematic wave takes through a cell (with half of it a
// steep field's surface drains a few minutes early), and of at most a minute or a hundredth
// of the time since the start, whichever is longer: the intake slows as the opportunity time
// grows, so a pond on a slow soil soaks in over long steps. The depth gradient's part is
// implicit, so a flat pond does not force tiny steps. Never shorter than kShortestStep: a
// fresh head cell whose ground takes all the water that enters it would otherwise hold the
// steps at the time its first drop takes.
const double kLongestStep = 1.0;
const double kTimeShare = 0.01;
const double kShortestStep = 1.0e-4;
const double kCourant = 0.25;
// A wave's time through a cell holds the step only where a cell beside it changes by more than
// this share of its water in the step. Behind a front that the ground holds back, the flow
// from the head runs through quiet cells faster than anything there changes; on the furrows
// that took longest the steps fell by a third, and against steps of an eighth of the time a
// wave takes through a cell the least depths of 1200 sampled fields moved by 0.05 mm on
// average (0.03 mm with every wave followed), the advance times no more than before. The
// share is that of a cell of the engines' grid; a finer cell's is smaller in proportion, as a
// wave's time through it is, or the step would bind halving the cells (on 400 cells against 200
// the least depth of 40 sampled borders moved by over 1 mm, instead of 3).
const double kQuietChange = 0.02;
// A wetted cell holding less than this depth (m) counts as dry.
const double kDryDepth = 1.0e-4;
const int kMaxSteps = 400000;
// Steps between the stored states of a running event.
const int kStoredEvery = 50;

// The power of the area that gives the depth: sheet flow's depth is linear in the area and a
// triangle's the square root of it, which the fits of their exact power laws find to
// round-off. Those two need no pow, and the root takes a fifth of its time.
double depthPowerOf(double sigma2)
{
    for (const double exact : {1.0, 2.0})
        if (std::fabs(sigma2 - exact) < 1e-12) return 1.0 / exact;
    return 1.0 / sigma2;
}

// One step's working arrays, kept between steps. A step works on the stretch of cells
// [first_, last_] that holds water, with the dry cell beyond each end (the water runs into it)
// and the head cell while the inflow runs: beyond it the areas and the fluxes stay nothing and
// the tridiagonal rows are identities, so leaving them out changes no result.
class Stepper {
public:
    Stepper(const ZeroInertiaField &f, ZeroInertiaState &s)
        : f_(f), s_(s), n_(s.area.size()), dx_(f.length / double(n_)),
          eps_(std::max(kFlatShare * f.slope, kFlatSlope)),
          quiet_(kQuietChange * std::min(1.0, double(kEventCells) / double(n_))), dryArea_(f.channel.area(kDryDepth)),
          wetArea_(f.channel.area(kWetDepth)), depthPower_(depthPowerOf(f.channel.sigma2)), bed_(n_), y_(n_),
          stage_(n_), surface_(n_), slope_(n_), faceArea_(n_), flux_(n_ + 1, 0.0),
          left_(n_ + 1, 0.0), right_(n_ + 1, 0.0), diag_(n_), upper_(n_), rhs_(n_), change_(n_),
          intake_(n_), last_(n_ - 1)
    {
        for (std::size_t i = 0; i < n_; ++i) bed_[i] = f.slope * (i + 0.5) * dx_;
    }

    // False once the surface has run dry after the cutoff.
    bool step(double until);

private:
    double conveyance(double a) const { return f_.channel.conveyance * std::pow(a, f_.channel.m); }
    double depth(double a) const;
    bool inflowRuns() const { return s_.t < f_.cutoff; }
    void findStretch();
    bool holdsWater() const;
    void stagesAndSlopes();
    void startFluxes();
    double stepAllowed() const;
    void eliminate(double t0, double dt);
    void substituteAndMove(double t0, double dt);
    void limitOutflow(std::size_t i, double dt);
    void moveWater(std::size_t i, double t0, double dt);
    void takeIn(std::size_t i, double before, double t0, double dt);

    const ZeroInertiaField &f_;
    ZeroInertiaState &s_;
    const std::size_t n_;
    const double dx_, eps_, quiet_, dryArea_, wetArea_, depthPower_;
    double endRate_ = 0;
    std::vector<double> bed_, y_, stage_, surface_, slope_, faceArea_, flux_, left_, right_, diag_,
        upper_, rhs_, change_, intake_;
    // The stretch of the last step; its inner faces are (first_, last_]. At first the whole
    // field, so that the faces a fresh stepper clears are all there are.
    std::size_t first_ = 0, last_;
};

// The channel's depth for an area, its power worked out once.
double Stepper::depth(double a) const
{
    if (!(a > 0.0)) return 0.0;
    const ZeroInertiaChannel &c = f_.channel;
    const double r = a / c.refArea;
    return c.refDepth * (depthPower_ == 1.0 ? r : depthPower_ == 0.5 ? std::sqrt(r) : std::pow(r, depthPower_));
}

// The stretch for the areas at the start of the step. Cells beyond the last step's stretch
// were left dry, so the wet ones are sought within it.
void Stepper::findStretch()
{
    std::size_t wetFirst = first_;
    while (wetFirst <= last_ && !(s_.area[wetFirst] > 0.0)) ++wetFirst;
    std::size_t wetLast = 0;
    if (wetFirst > last_) {
        wetFirst = 0;
    } else {
        wetLast = last_;
        while (!(s_.area[wetLast] > 0.0)) --wetLast;
    }
    const std::size_t first = inflowRuns() || wetFirst == 0 ? 0 : wetFirst - 1;
    const std::size_t last = std::min(n_ - 1, wetLast + 1);
    // Faces left behind by the stretch carry nothing, as the steps found for them last.
    for (std::size_t j = first_ + 1; j <= std::min(first, last_); ++j) flux_[j] = left_[j] = right_[j] = 0.0;
    for (std::size_t j = std::max(first_, last) + 1; j <= last_; ++j) flux_[j] = left_[j] = right_[j] = 0.0;
    first_ = first;
    last_ = last;
}

// Whether any wetted ground holds water. Only that counts: a film thinner than kWetDepth that
// ran on ahead of a front which stopped never wets a cell, and the centred step lets it slosh
// on for hours.
bool Stepper::holdsWater() const
{
    for (std::size_t i = first_; i <= last_; ++i)
        if (s_.wetted[i] != kNever && s_.area[i] >= dryArea_) return true;
    return false;
}

// Depth, stage and water surface (its top width times the cell's length) of each cell, and
// for each inner face of the stretch the slope of the water surface across it and the area
// whose conveyance carries the flow there: between two wet cells their mean area, into a dry
// one that of the cell the water leaves, nothing out of a dry one.
void Stepper::stagesAndSlopes()
{
    const double sigma2 = f_.channel.sigma2;
    for (std::size_t i = first_; i <= last_; ++i) {
        y_[i] = depth(s_.area[i]);
        stage_[i] = y_[i] - bed_[i];
        surface_[i] = dx_ * (sigma2 * std::max(s_.area[i], dryArea_) / std::max(y_[i], kDryDepth));
        if (i == first_) continue;
        const double sf = (stage_[i - 1] - stage_[i]) / dx_;
        const std::size_t donor = sf >= 0.0 ? i - 1 : i, other = sf >= 0.0 ? i : i - 1;
        slope_[i] = sf;
        faceArea_[i] = !(s_.area[donor] > 0.0) ? 0.0
                       : s_.area[other] > 0.0  ? 0.5 * (s_.area[i - 1] + s_.area[i])
                                               : s_.area[donor];
    }
}

// Fluxes at the start of the step and how each answers a change of the areas. Water entering a dry cell does not raise its
// stage in the linearisation (a dry furrow has no top width): the flux into it answers to its
// donor only.
void Stepper::startFluxes()
{
    stagesAndSlopes();
    const double m = f_.channel.m;
    flux_[0] = !inflowRuns() ? 0.0 : s_.t >= s_.arrival ? f_.inflow * f_.cutbackRatio : f_.inflow;
    for (std::size_t j = first_ + 1; j <= last_; ++j) {
        flux_[j] = left_[j] = right_[j] = 0.0;
        const double a = faceArea_[j];
        if (!(a > 0.0)) continue;
        const double sf = slope_[j];
        const double d = conveyance(a) / std::sqrt(std::max(std::fabs(sf), eps_));
        flux_[j] = d * sf;
        left_[j] = s_.area[j - 1] > 0.0 ? d / surface_[j - 1] : 0.0;
        right_[j] = s_.area[j] > 0.0 ? d / surface_[j] : 0.0;
        // The conveyance grows with the area the water leaves, as a kinematic wave's flux does:
        // dF/dA = m F / A.
        const double growth = m * std::fabs(flux_[j]) / a;
        (sf >= 0.0 ? left_[j] : right_[j]) += growth;
    }
    // The free end drains at normal depth: dF/dA = m F / A.
    const double last = s_.area[n_ - 1];
    flux_[n_] = f_.freeEnd && last > 0.0 ? conveyance(last) * std::sqrt(f_.slope) : 0.0;
    endRate_ = last > 0.0 ? flux_[n_] * m / last : 0.0;
}

// The longest step the kinematic waves (speed dF/dA = m F / A) allow, from the start fluxes:
// kCourant of a wave's time through a cell, unless the cells beside it are quiet
// (kQuietChange). A dry cell is never quiet, so the front is always followed.
double Stepper::stepAllowed() const
{
    const double m = f_.channel.m;
    auto change = [&](std::size_t i) { return std::fabs(flux_[i] - flux_[i + 1]) / dx_; };
    auto allowed = [&](double speed, double area, double rate) {
        if (!(speed > 0.0) || !(rate > 0.0)) return kNever;
        return std::max(kCourant * dx_ / speed, quiet_ * area / rate);
    };
    // The inflow filling the head cell, even before it holds water.
    double step = allowed(flux_[0] * m / std::max(s_.area[0], wetArea_), s_.area[0], change(0));
    for (std::size_t j = first_ + 1; j <= last_; ++j) {
        if (!(faceArea_[j] > 0.0)) continue;
        const double speed = m * std::fabs(flux_[j]) / faceArea_[j];
        step = std::min(step, allowed(speed, std::min(s_.area[j - 1], s_.area[j]), std::max(change(j - 1), change(j))));
    }
    if (endRate_ > 0.0) step = std::min(step, allowed(endRate_, s_.area[n_ - 1], change(n_ - 1)));
    return step;
}

// dA_i = r (F_i - F_(i+1)) with the fluxes at the middle of the step, face j's changed by
// (left[j] dA_(j-1) - right[j] dA_j) / 2, a tridiagonal system, solved by the Thomas algorithm
// (the system is column diagonally dominant, so no pivoting is needed). Each row is built as
// the elimination reaches it.
//
// Alongside the elimination, what the ground of each cell wetted before the step asks by its
// end (its opportunity time owes nothing to the changes): that power fills the wait on the
// elimination's divisions, one row after the other.
void Stepper::eliminate(double t0, double dt)
{
    const double r = kMidStep * dt / dx_, rate = dt / dx_, t = t0 + dt;
    for (std::size_t i = first_; i <= last_; ++i) {
        intake_[i] = s_.wetted[i] != kNever ? f_.z.depth(t - s_.wetted[i]) : 0.0;
        double diag = 1.0 + r * (right_[i] + left_[i + 1]) + (i + 1 == n_ ? r * endRate_ : 0.0);
        double rhs = rate * (flux_[i] - flux_[i + 1]);
        if (i > first_) {
            const double w = -r * left_[i] / diag_[i - 1];
            diag -= w * upper_[i - 1];
            rhs -= w * rhs_[i - 1];
        }
        upper_[i] = i + 1 < n_ ? -r * right_[i + 1] : 0.0;
        diag_[i] = diag;
        rhs_[i] = rhs;
    }
}

// The back substitution, each face moved on to the step's middle as it passes; the rest of
// the step follows it up the stretch, filling the wait on its divisions: a cell's outflows
// are limited once both its faces are moved on (cell i + 1 once change i is known), and its
// water moved once its neighbours are limited too (cell i + 2).
void Stepper::substituteAndMove(double t0, double dt)
{
    change_[last_] = rhs_[last_] / diag_[last_];
    // A stretch short of the end leaves the last cell dry: no flux there to move on.
    if (last_ + 1 == n_) flux_[n_] += kMidStep * endRate_ * change_[n_ - 1];
    for (std::size_t i = last_; i-- > first_;) {
        change_[i] = (rhs_[i] - upper_[i] * change_[i + 1]) / diag_[i];
        flux_[i + 1] += kMidStep * (left_[i + 1] * change_[i] - right_[i + 1] * change_[i + 1]);
        limitOutflow(i + 1, dt);
        if (i + 2 <= last_) moveWater(i + 2, t0, dt);
    }
    limitOutflow(first_, dt);
    if (first_ < last_) moveWater(first_ + 1, t0, dt);
    moveWater(first_, t0, dt);
    s_.applied += flux_[0] * dt;
    s_.runoff += flux_[n_] * dt;
}

// No cell gives more than it holds. What a cell receives does not count, so scaling a
// neighbour's outflow never leaves it short; and a cell scales only the fluxes it gives, so
// the cells may be limited in any order.
void Stepper::limitOutflow(std::size_t i, double dt)
{
    // Out downstream, and upstream through any face but the head's.
    const double gives = std::max(flux_[i + 1], 0.0) + (i > 0 ? std::max(-flux_[i], 0.0) : 0.0);
    const double give = gives * dt;
    if (give <= s_.area[i] * dx_) return;
    const double scale = s_.area[i] * dx_ / give;
    if (flux_[i + 1] > 0.0) flux_[i + 1] *= scale;
    if (i > 0 && flux_[i] < 0.0) flux_[i] *= scale;
}

// A cell's area moved on by its fluxes, then what its ground takes in.
void Stepper::moveWater(std::size_t i, double t0, double dt)
{
    const double before = s_.area[i];
    // Only round-off can take a cell below nothing once outflows are limited.
    s_.area[i] = std::max(0.0, before + dt / dx_ * (flux_[i] - flux_[i + 1]));
    takeIn(i, before, t0, dt);
}

// A cell is wetted when its depth passes kWetDepth, at the time within the step at which it
// did, linear in the depth; its ground takes what its opportunity time asks, never more than
// the cell holds (a cell short of water catches up later). A wetted cell recedes when it
// falls below kDryDepth, again at the time within the step.
void Stepper::takeIn(std::size_t i, double before, double t0, double dt)
{
    const double t = t0 + dt;
    double &a = s_.area[i];
    const bool wettedBefore = s_.wetted[i] != kNever;
    if (!wettedBefore && a > wetArea_) {
        const double y0 = y_[i], y1 = depth(a);
        s_.wetted[i] = t0 + dt * std::clamp((kWetDepth - y0) / (y1 - y0), 0.0, 1.0);
        // It held water then, even if its ground takes all of it at once.
        s_.recession[i] = s_.wetted[i];
    }
    if (s_.wetted[i] == kNever) return;
    if (a > 0.0 && t > s_.wetted[i]) {
        const double asks = wettedBefore ? intake_[i] : f_.z.depth(t - s_.wetted[i]);
        const double take = std::min(a, std::max(0.0, asks - s_.taken[i]));
        a -= take;
        s_.taken[i] += take;
    }
    if (a >= dryArea_) {
        s_.recession[i] = t;
    } else if (before >= dryArea_) {
        s_.recession[i] = t0 + dt * (before - dryArea_) / (before - a);
    }
}

bool Stepper::step(double until)
{
    findStretch();
    if (!inflowRuns() && !holdsWater()) return false;
    startFluxes();
    const double longest = std::max(kLongestStep, kTimeShare * s_.t);
    double dt = std::clamp(stepAllowed(), kShortestStep, longest);
    // Steps end at the cutoff, at the cutback and at the time asked for.
    if (inflowRuns()) dt = std::min(dt, f_.cutoff - s_.t);
    if (s_.arrival > s_.t) dt = std::min(dt, s_.arrival - s_.t);
    dt = std::min(dt, until - s_.t);
    const double t0 = s_.t;
    eliminate(t0, dt);
    substituteAndMove(t0, dt);
    s_.t = t0 + dt;
    if (s_.arrival == kNever) s_.arrival = endArrival(s_.wetted);
    ++s_.steps;
    return true;
}

}  // namespace

double ZeroInertiaChannel::area(double y) const
{
    return y > 0.0 ? refArea * std::pow(y / refDepth, sigma2) : 0.0;
}

ZeroInertiaChannel sheetChannel(double width, double manningN)
{
    // Q = (60 / n) W y^(5/3) Sf^(1/2) per minute, with y = A / W.
    ZeroInertiaChannel c;
    c.m = 5.0 / 3.0;
    c.conveyance = 60.0 / manningN * std::pow(width, -2.0 / 3.0);
    c.refDepth = 1.0;
    c.refArea = width;
    c.sigma2 = 1.0;
    return c;
}

ZeroInertiaChannel fieldChannel(const FieldFlow &flow)
{
    ZeroInertiaChannel c;
    c.m = flow.rating.m;
    c.conveyance = flow.rating.alpha / std::sqrt(flow.slope);
    c.refDepth = flow.refDepth;
    c.refArea = flow.refArea;
    c.sigma2 = flow.sigma2;
    return c;
}

double ZeroInertiaState::surface(double dx) const
{
    double v = 0.0;
    for (const double a : area) v += a;
    return v * dx;
}

ZeroInertiaState dryField(const ZeroInertiaField &f)
{
    ZeroInertiaState s;
    const std::size_t n = std::size_t(std::max(f.cells, 2));
    s.area.assign(n, 0.0);
    s.taken.assign(n, 0.0);
    s.wetted.assign(n, kNever);
    s.recession.assign(n, 0.0);
    s.arrival = kNever;
    return s;
}

double endArrival(const std::vector<double> &wetted)
{
    const std::size_t n = wetted.size();
    if (wetted[n - 1] == kNever) return kNever;
    return wetted[n - 1] + 0.5 * std::max(0.0, wetted[n - 1] - wetted[n - 2]);
}

std::vector<double> cellCentres(const ZeroInertiaField &f)
{
    std::vector<double> x;
    for (int i = 0; i < f.cells; ++i) x.push_back((i + 0.5) * f.length / f.cells);
    return x;
}

Trajectory frontOf(const ZeroInertiaState &s, double length)
{
    Trajectory tr;
    const std::size_t n = s.wetted.size();
    for (std::size_t i = 0; i < n && s.wetted[i] != kNever; ++i) {
        tr.x.push_back((i + 0.5) * length / double(n));
        // Two cells wetted in one step may share a time: keep the times rising.
        tr.t.push_back(std::max(s.wetted[i], tr.t.back() + 1e-9));
    }
    tr.reachesEnd = tr.x.size() == n + 1 && endTakesIn(s, length);
    if (!tr.reachesEnd) return tr;
    tr.x.push_back(length);
    tr.t.push_back(std::max(endArrival(s.wetted), tr.t.back() + 1e-9));
    return tr;
}

bool endTakesIn(const ZeroInertiaState &s, double length)
{
    // Above the round-off of a profile that leans to nothing at the end.
    return cellProfile(s.taken, length, length) > 1e-9 * s.taken.back();
}

double cellProfile(const std::vector<double> &values, double length, double x)
{
    const std::size_t n = values.size();
    const double dx = length / double(n);
    const std::size_t i = std::min(n - 1, std::size_t(std::max(0.0, x / dx)));
    const double v = values[i];
    // The slope of the neighbours' differences, the smaller where both lean the same way
    // (none at a peak or a trough); the end cells lean as their one neighbour says.
    const double back = i > 0 ? v - values[i - 1] : kNever, ahead = i + 1 < n ? values[i + 1] - v : kNever;
    double rise = back == kNever ? ahead : ahead == kNever ? back
                : back * ahead > 0.0 ? (std::fabs(back) < std::fabs(ahead) ? back : ahead) : 0.0;
    // No edge of the cell below nothing.
    rise = std::clamp(rise, -2.0 * v, 2.0 * v);
    return v + rise * ((x - i * dx) / dx - 0.5);
}

bool solveZeroInertia(const ZeroInertiaField &f, ZeroInertiaState &s, double until, int steps)
{
    Stepper stepper(f, s);
    for (int taken = 0; s.t < until && taken < steps; ++taken) {
        if (s.steps >= kMaxSteps) return false;
        if (stepper.step(until)) continue;
        // Dry: the films left on wetted ground soak in where they stand.
        for (std::size_t i = 0; i < s.area.size(); ++i) {
            if (s.wetted[i] == kNever) continue;
            s.taken[i] += s.area[i];
            s.area[i] = 0.0;
        }
        break;
    }
    return true;
}

double seamWeight(double cutoff, double arrival)
{
    return std::clamp((cutoff / arrival - 1.0) / kSeamWidth, 0.0, 1.0);
}

std::vector<double> blendedCells(const std::vector<double> &solved, double share, double length,
                                 const std::function<double(double)> &at)
{
    const int cells = int(solved.size());
    const int per = kPerformanceCells / cells;
    const double dx = length / (cells * per);
    std::vector<double> means(solved.size(), 0.0);
    for (int i = 0; i < cells * per; ++i) means[std::size_t(i / per)] += at((i + 0.5) * dx) / per;
    for (std::size_t i = 0; i < means.size(); ++i) means[i] = (1.0 - share) * solved[i] + share * means[i];
    return means;
}

CutoffEvents::CutoffEvents(const ZeroInertiaField &f) : field_(f)
{
    field_.cutoff = kNever;
    running_.push_back(dryField(f));
}

std::optional<ZeroInertiaState> CutoffEvents::solve(double cutoff)
{
    // The running event on to the cutoff, stored as it goes.
    while (running_.back().t < cutoff) {
        ZeroInertiaState next = running_.back();
        if (!solveZeroInertia(field_, next, kNever, kStoredEvery)) return std::nullopt;
        running_.push_back(std::move(next));
    }
    auto from = std::upper_bound(running_.begin(), running_.end(), cutoff,
                                 [](double t, const ZeroInertiaState &s) { return t < s.t; });
    ZeroInertiaState s = *std::prev(from);
    ZeroInertiaField f = field_;
    f.cutoff = cutoff;
    if (!solveZeroInertia(f, s, kNever)) return std::nullopt;
    return s;
}

}  // namespace hydraulics
