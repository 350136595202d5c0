// Torsion constant and shear centre of thin-walled sections, from the sectorial coordinate of the
// walls' centre lines (corrected around a closed cell by its constant shear flow).

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "host/geometry/profile.h"

namespace host {

namespace {

constexpr double JoinTolerance = 1e-9;
constexpr double Third = 1.0 / 3.0;
constexpr double Sixth = 1.0 / 6.0;

double cross(Point2 a, Point2 b) {
    return a.x * b.y - a.y * b.x;
}
Point2 minus(Point2 a, Point2 b) {
    return {a.x - b.x, a.y - b.y};
}

// The walls as a graph: each end joined to the node of the points it coincides with.
struct Section {
    std::vector<Point2> nodes;
    std::vector<std::pair<std::size_t, std::size_t>> ends;  // per wall
    std::vector<std::vector<std::size_t>> wallsAt;          // per node

    std::size_t other(std::size_t wall, std::size_t node) const {
        return ends[wall].first == node ? ends[wall].second : ends[wall].first;
    }
};

Section graphOf(const std::vector<Wall>& walls) {
    Section s;
    double size = 0.0;
    for (const Wall& w : walls) {
        size = std::max({size, std::abs(w.from.x), std::abs(w.from.y), std::abs(w.to.x), std::abs(w.to.y)});
    }
    const double join = JoinTolerance * std::max(1.0, size);
    auto nodeOf = [&](Point2 p) {
        for (std::size_t i = 0; i < s.nodes.size(); ++i) {
            if (std::hypot(p.x - s.nodes[i].x, p.y - s.nodes[i].y) <= join) {
                return i;
            }
        }
        s.nodes.push_back(p);
        s.wallsAt.emplace_back();
        return s.nodes.size() - 1;
    };
    for (std::size_t w = 0; w < walls.size(); ++w) {
        const std::size_t a = nodeOf(walls[w].from);
        const std::size_t b = nodeOf(walls[w].to);
        s.ends.emplace_back(a, b);
        s.wallsAt[a].push_back(w);
        s.wallsAt[b].push_back(w);
    }
    return s;
}

// The walls that belong to branches: stripped from their free ends until only the closed cell, if
// any, is left.
std::vector<bool> branchWalls(const Section& s) {
    std::vector<std::size_t> degree(s.nodes.size());
    std::vector<bool> removed(s.ends.size(), false);
    for (std::size_t n = 0; n < s.nodes.size(); ++n) {
        degree[n] = s.wallsAt[n].size();
    }
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (std::size_t n = 0; n < s.nodes.size(); ++n) {
            if (degree[n] != 1) {
                continue;
            }
            for (const std::size_t w : s.wallsAt[n]) {
                if (!removed[w]) {
                    removed[w] = true;
                    --degree[n];
                    --degree[s.other(w, n)];
                    stripped = true;
                }
            }
        }
    }
    return removed;
}

// The walls of the one closed cell, in order round it, with the node each starts from; empty for an
// open section.
std::vector<std::pair<std::size_t, std::size_t>> cellOf(const Section& s) {
    const std::vector<bool> removed = branchWalls(s);
    std::vector<std::pair<std::size_t, std::size_t>> cell;
    const auto first = std::find(removed.begin(), removed.end(), false);
    if (first == removed.end()) {
        return cell;
    }
    const auto start = static_cast<std::size_t>(first - removed.begin());
    std::size_t node = s.ends[start].first;
    std::size_t wall = start;
    do {
        cell.emplace_back(wall, node);
        node = s.other(wall, node);
        const auto next = std::find_if(s.wallsAt[node].begin(), s.wallsAt[node].end(),
                                       [&](std::size_t w) { return w != wall && !removed[w]; });
        wall = *next;
    } while (wall != start);
    // Round the cell counter-clockwise, so that its enclosed area counts positive.
    double twiceArea = 0.0;
    for (const auto& [w, from] : cell) {
        twiceArea += cross(s.nodes[from], s.nodes[s.other(w, from)]);
    }
    if (twiceArea < 0.0) {
        std::reverse(cell.begin(), cell.end());
        for (auto& [w, from] : cell) {
            from = s.other(w, from);
        }
    }
    return cell;
}

void requireOneSection(const std::vector<Wall>& walls, const Section& s, std::size_t cellsAllowed) {
    for (const Wall& w : walls) {
        if (!(w.thickness > 0.0) || std::hypot(w.to.x - w.from.x, w.to.y - w.from.y) <= 0.0) {
            throw std::invalid_argument("every wall needs a length and a thickness");
        }
    }
    std::vector<bool> seen(s.nodes.size(), false);
    std::vector<std::size_t> stack{0};
    seen[0] = true;
    while (!stack.empty()) {
        const std::size_t n = stack.back();
        stack.pop_back();
        for (const std::size_t w : s.wallsAt[n]) {
            if (const std::size_t o = s.other(w, n); !seen[o]) {
                seen[o] = true;
                stack.push_back(o);
            }
        }
    }
    if (std::find(seen.begin(), seen.end(), false) != seen.end()) {
        throw std::invalid_argument("the walls do not make one connected section");
    }
    const std::size_t loops = s.ends.size() + 1 - s.nodes.size();
    if (loops > cellsAllowed) {
        throw std::invalid_argument("a section of several closed cells needs its cells named");
    }
}

}  // namespace

namespace {

double lengthOf(const Wall& w) {
    return std::hypot(w.to.x - w.from.x, w.to.y - w.from.y);
}

void addAreaProperties(const std::vector<Wall>& walls, ThinWalledProperties& out) {
    for (const Wall& w : walls) {
        const double a = lengthOf(w) * w.thickness;
        out.area += a;
        out.centroid.x += a * (w.from.x + w.to.x) / 2;
        out.centroid.y += a * (w.from.y + w.to.y) / 2;
    }
    out.centroid = {out.centroid.x / out.area, out.centroid.y / out.area};
    for (const Wall& w : walls) {
        // A straight wall: the integrals of x^2, y^2 and x*y over it, x and y linear along it.
        const double a = lengthOf(w) * w.thickness;
        const Point2 p = minus(w.from, out.centroid);
        const Point2 q = minus(w.to, out.centroid);
        out.ixx += a * (p.y * p.y + p.y * q.y + q.y * q.y) * Third;
        out.iyy += a * (p.x * p.x + p.x * q.x + q.x * q.x) * Third;
        out.ixy += a * (2 * p.x * p.y + p.x * q.y + q.x * p.y + 2 * q.x * q.y) * Sixth;
    }
}

// The shear flow of each wall per unit twist (along the wall from its first end to its second), from
// the cells' flows, which make every cell twist alike; and the torsion constant they give.
struct CellFlows {
    std::vector<double> wallFlow;
    std::vector<bool> inCell;
    double torsion = 0.0;
};

// Solves the small dense system of the cells' flows by elimination with partial pivoting.
std::vector<double> solveDense(std::vector<std::vector<double>> m, std::vector<double> rhs) {
    const std::size_t n = rhs.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t pivot = k;
        for (std::size_t r = k + 1; r < n; ++r) {
            if (std::abs(m[r][k]) > std::abs(m[pivot][k])) {
                pivot = r;
            }
        }
        std::swap(m[k], m[pivot]);
        std::swap(rhs[k], rhs[pivot]);
        if (m[k][k] == 0.0) {
            throw std::invalid_argument("the cells of the section do not close");
        }
        for (std::size_t r = k + 1; r < n; ++r) {
            const double f = m[r][k] / m[k][k];
            for (std::size_t c = k; c < n; ++c) {
                m[r][c] -= f * m[k][c];
            }
            rhs[r] -= f * rhs[k];
        }
    }
    std::vector<double> x(n, 0.0);
    for (std::size_t k = n; k-- > 0;) {
        double v = rhs[k];
        for (std::size_t c = k + 1; c < n; ++c) {
            v -= m[k][c] * x[c];
        }
        x[k] = v / m[k][k];
    }
    return x;
}

CellFlows flowsOf(const Section& s, const std::vector<Wall>& walls, const std::vector<Cell>& cells) {
    const std::size_t n = cells.size();
    CellFlows out{std::vector<double>(walls.size(), 0.0), std::vector<bool>(walls.size(), false)};
    std::vector<std::vector<double>> sign(n, std::vector<double>(walls.size(), 0.0));
    std::vector<double> twiceArea(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        for (const CellWall& cw : cells[i]) {
            if (cw.wall >= walls.size()) {
                throw std::invalid_argument("a cell names a wall that is not there");
            }
            sign[i][cw.wall] = cw.forward ? 1.0 : -1.0;
            out.inCell[cw.wall] = true;
            const auto [a, b] = s.ends[cw.wall];
            twiceArea[i] += cw.forward ? cross(s.nodes[a], s.nodes[b]) : cross(s.nodes[b], s.nodes[a]);
        }
    }
    std::vector<std::vector<double>> m(n, std::vector<double>(n, 0.0));
    for (std::size_t w = 0; w < walls.size(); ++w) {
        const double flexibility = lengthOf(walls[w]) / walls[w].thickness;
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j) {
                m[i][j] += sign[i][w] * sign[j][w] * flexibility;
            }
        }
    }
    const std::vector<double> q = solveDense(m, twiceArea);
    for (std::size_t i = 0; i < n; ++i) {
        out.torsion += twiceArea[i] * q[i];
        for (std::size_t w = 0; w < walls.size(); ++w) {
            out.wallFlow[w] += sign[i][w] * q[i];
        }
    }
    return out;
}

// The one cell the walls close, as a cell of walls with their directions; none for an open section.
std::vector<Cell> onlyCellOf(const Section& s) {
    Cell cell;
    for (const auto& [w, from] : cellOf(s)) {
        cell.push_back({w, s.ends[w].first == from});
    }
    return cell.empty() ? std::vector<Cell>() : std::vector<Cell>{cell};
}

// The sectorial coordinate about the centroid at each node, walked out from the first node; along a
// wall of a cell less the share of the wall's shear flow, which keeps it single-valued round every
// cell.
std::vector<double> sectorialOf(const Section& s, const std::vector<Wall>& walls, Point2 c,
                                const CellFlows& flows) {
    std::vector<double> omega(s.nodes.size(), 0.0);
    std::vector<bool> known(s.nodes.size(), false);
    known[0] = true;
    std::vector<std::size_t> stack{0};
    while (!stack.empty()) {
        const std::size_t n = stack.back();
        stack.pop_back();
        for (const std::size_t w : s.wallsAt[n]) {
            const std::size_t to = s.other(w, n);
            if (known[to]) {
                continue;
            }
            const Point2 a = minus(s.nodes[n], c);
            const Point2 b = minus(s.nodes[to], c);
            const double along = s.ends[w].first == n ? flows.wallFlow[w] : -flows.wallFlow[w];
            omega[to] = omega[n] + cross(a, minus(b, a)) - along * lengthOf(walls[w]) / walls[w].thickness;
            known[to] = true;
            stack.push_back(to);
        }
    }
    return omega;
}

ThinWalledProperties propertiesOf(const std::vector<Wall>& walls, const Section& s,
                                  const std::vector<Cell>& cells) {
    ThinWalledProperties out;
    addAreaProperties(walls, out);
    const Point2 c = out.centroid;
    const CellFlows flows = flowsOf(s, walls, cells);
    const std::vector<double> omega = sectorialOf(s, walls, c, flows);
    double iwx = 0.0;  // integral of omega * x
    double iwy = 0.0;  // integral of omega * y
    double openTorsion = 0.0;
    for (std::size_t w = 0; w < walls.size(); ++w) {
        const auto [i, j] = s.ends[w];
        const Point2 p = minus(s.nodes[i], c);
        const Point2 q = minus(s.nodes[j], c);
        const double a = lengthOf(walls[w]) * walls[w].thickness;
        iwx += a * (omega[i] * (2 * p.x + q.x) + omega[j] * (p.x + 2 * q.x)) * Sixth;
        iwy += a * (omega[i] * (2 * p.y + q.y) + omega[j] * (p.y + 2 * q.y)) * Sixth;
        if (!flows.inCell[w]) {
            openTorsion += lengthOf(walls[w]) * std::pow(walls[w].thickness, 3) * Third;
        }
    }
    out.torsion = openTorsion + flows.torsion;
    // The shear centre is the pole about which the sectorial coordinate has no product with x or y.
    const double d = out.ixx * out.iyy - out.ixy * out.ixy;
    out.shearCentre = {c.x + (out.iyy * iwy - out.ixy * iwx) / d, c.y + (out.ixy * iwy - out.ixx * iwx) / d};
    return out;
}

}  // namespace

ThinWalledProperties thinWalledProperties(const std::vector<Wall>& walls) {
    if (walls.empty()) {
        throw std::invalid_argument("a thin-walled section needs walls");
    }
    const Section s = graphOf(walls);
    requireOneSection(walls, s, 1);
    return propertiesOf(walls, s, onlyCellOf(s));
}

ThinWalledProperties thinWalledProperties(const std::vector<Wall>& walls, const std::vector<Cell>& cells) {
    if (walls.empty()) {
        throw std::invalid_argument("a thin-walled section needs walls");
    }
    const Section s = graphOf(walls);
    requireOneSection(walls, s, cells.size());
    return propertiesOf(walls, s, cells);
}

}  // namespace host
