#include "region/basis_depth.h"

#include "region/root_sum_sign.h"

#include <cassert>
#include <cmath>

namespace {

using root_sum::RootTerm;
using Small = ExactInteger::Small;

// The line of a segment as a·x + b·y − c = L·d, d the signed distance and L
// = √(a² + b²): a and b 33 bits, c 65.
struct ExactLine {
    Small a, b, c;

    bool none() const { return a == 0 && b == 0; }
    ExactInteger lengthSquared() const { return ExactInteger::of(a * a + b * b); }
};

ExactLine lineAt(const std::int32_t* segments, std::int32_t place) {
    const std::int32_t* s = segments + 4 * static_cast<std::size_t>(place);
    const Small a = Small{s[3]} - s[1], b = Small{s[0]} - s[2];
    return {a, b, a * s[0] + b * s[1]};
}

Small cross(const ExactLine& p, const ExactLine& q) { return p.a * q.b - p.b * q.a; }
Small dot(const ExactLine& p, const ExactLine& q) { return p.a * q.a + p.b * q.b; }
int signOf(Small v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// The bound as m·2^-k, m a whole number of at most 53 bits.
struct Dyadic {
    ExactInteger m;
    int k;
};

Dyadic dyadicOf(double bound) {
    int exponent = 0;
    const double fraction = std::frexp(bound, &exponent);
    return {ExactInteger::of(static_cast<Small>(std::ldexp(fraction, 53))), 53 - exponent};
}

// The sign of N/D − bound, D = Σ k_i·√n_i of sign `denominatorSign`:
// N·2^k − m·D, or N − m·2^-k·D, over D.
int against(const ExactInteger& numerator, const RootTerm* denominator, int count, int denominatorSign, const Dyadic& bound) {
    const ExactInteger a0 = bound.k >= 0 ? numerator.shifted(bound.k) : numerator;
    const ExactInteger factor = bound.k >= 0 ? bound.m : bound.m.shifted(-bound.k);
    RootTerm terms[3];
    for (int i = 0; i < count; ++i) terms[i] = {-(factor * denominator[i].a), denominator[i].n};
    return denominatorSign * root_sum::sign(a0, terms, count);
}

// Opposite normals, n_q = −λ·n_p with λ = m_q/m_p (m a component of the
// normal, the same one of both): on their midline both distances are t =
// −(c_p/L_p + c_q/L_q)/2 = −(c_p·m_q + c_q·m_p) / (2·m_q·L_p).
int pairAgainst(const ExactLine& p, const ExactLine& q, const Dyadic& bound) {
    const bool useA = p.a != 0;
    const Small mp = useA ? (p.a < 0 ? -p.a : p.a) : (p.b < 0 ? -p.b : p.b);
    const Small mq = useA ? (q.a < 0 ? -q.a : q.a) : (q.b < 0 ? -q.b : q.b);
    assert(mp > 0 && mq > 0);
    const ExactInteger numerator = -(ExactInteger::of(p.c) * ExactInteger::of(mq) + ExactInteger::of(q.c) * ExactInteger::of(mp));
    const RootTerm denominator[1] = {{ExactInteger::of(2 * mq), p.lengthSquared()}};
    return against(numerator, denominator, 1, 1, bound);
}

// Three lines a_i·x + b_i·y − L_i·t = c_i, by Cramer's rule along the column
// of the lengths: t = Σ c_i·w_i / −Σ w_i·L_i, w_i the cross product of the
// other two normals in turn.
int tripleAgainst(const ExactLine (&l)[3], const Dyadic& bound) {
    ExactInteger numerator;
    RootTerm denominator[3];
    for (int i = 0; i < 3; ++i) {
        const Small w = cross(l[(i + 1) % 3], l[(i + 2) % 3]);
        numerator = numerator + ExactInteger::of(l[i].c) * ExactInteger::of(w);
        denominator[i] = {ExactInteger::of(-w), l[i].lengthSquared()};
    }
    const int denominatorSign = root_sum::sign(ExactInteger(), denominator, 3);
    assert(denominatorSign != 0);
    return against(numerator, denominator, 3, denominatorSign, bound);
}

}  // namespace

bool basisReaches(const std::int32_t* segments, const std::int32_t (&places)[3], double bound) {
    // The squarings hold terms of up to 211 bits: the bound's scale is kept
    // within 2^±80.
    assert(bound == 0 || (std::fabs(bound) >= 0x1p-80 && std::fabs(bound) <= 0x1p80));
    const Dyadic dyadic = dyadicOf(bound);
    ExactLine lines[3];
    int size = 0;
    for (std::int32_t place : places) {
        if (place < 0) continue;
        const ExactLine l = lineAt(segments, place);
        if (!l.none()) lines[size++] = l;
    }
    for (int i = 0; i < size; ++i) {
        for (int j = i + 1; j < size; ++j) {
            if (cross(lines[i], lines[j]) == 0 && dot(lines[i], lines[j]) < 0 &&
                pairAgainst(lines[i], lines[j], dyadic) >= 0) {
                return true;
            }
        }
    }
    if (size < 3) return false;
    const int turn = signOf(cross(lines[0], lines[1]));
    const bool spanning = turn != 0 && signOf(cross(lines[1], lines[2])) == turn && signOf(cross(lines[2], lines[0])) == turn;
    return spanning && tripleAgainst(lines, dyadic) >= 0;
}
