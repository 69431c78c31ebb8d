// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "interpreter/Functions.h"

#include <chrono>
#include <cmath>
#include <cstdint>

#include "interpreter/Arithmetic.h"
#include "interpreter/DomainStatus.h"

namespace equation {
namespace {

// Finds functions by their token text in a fixed table and evaluates them by table index. The
// index comes from FindFunction and is used elsewhere without a range check, so -1 must be stopped
// by the caller. ApplyFunction calls the row's plain formula if it has one; otherwise it tests the
// domain, writes the success code and computes through a Formula, which keeps the first fault.
// Codes go to the program-wide DomainStatus, and the random functions share one generator state.
enum class Fn : std::uint8_t {
    Abs,
    Atn,
    Cos,
    Exp,
    Fix,
    Int,
    Log,
    Log10,
    Log2,
    LogN,
    Sqr,
    Sgn,
    Sin,
    Tan,
    Sec,
    Cosec,
    Cotan,
    Min,
    Max,
    Mod,
    Rnd,
    Random,
    Rand,
    ArcSin,
    ArcCos,
    ArcSec,
    ArcCosec,
    ArcCotan,
    Sinh,
    Cosh,
    Tanh,
    Sech,
    Cosech,
    Cotanh,
    ArcSinh,
    ArcCosh,
    ArcTanh,
    ArcSech,
    ArcCosech,
    ArcCotanh,
    Graus,
    Rad,
    Mant
};

// Not a number fails both comparisons and gives 0.
double Sign(double v) { return (v > 0) - (v < 0); }

// The functions of one argument with no domain test and a one-step formula. Those that
// are a call of the C library are that function itself, called without a step between.
double AbsOf(double a) { return std::fabs(a); }
constexpr PlainFunction AtnOf = ::atan;
constexpr PlainFunction CosOf = ::cos;
constexpr PlainFunction ExpOf = ::exp;
// Cuts toward zero while IntOf goes down: -2.5 gives -2 here and -3 there.
double FixOf(double a) { return std::trunc(a); }
double IntOf(double a) { return std::floor(a); }
constexpr PlainFunction SinOf = ::sin;
constexpr PlainFunction TanOf = ::tan;
double GrausOf(double a) { return a * 57.2957795131; }
double RadOf(double a) { return a * 0.01745329251995; }
// Measured from the floor, so a negative argument gives no negative part: -2.25 - (-3) = 0.75.
double MantOf(double a) { return a - std::floor(a); }

// A row with Plain set must keep both codes 0, because ApplyFunction returns from the plain path
// before it looks at them.
struct Entry {
    std::string_view Name; // the token's text without its "("
    Fn Function;
    std::int16_t FailureCode; // 0: the domain failure writes no code
    std::int16_t SuccessCode; // 0: success writes nothing
    PlainFunction Plain = nullptr;
};

// Alternative names compute the same value; where a pair has two success codes each
// name writes its own.
constexpr Entry Table[] = {
    {"abs", Fn::Abs, 0, 0, AbsOf},
    {"arctg", Fn::Atn, 0, 0, AtnOf},
    {"atn", Fn::Atn, 0, 0, AtnOf},
    {"cos", Fn::Cos, 0, 0, CosOf},
    {"exp", Fn::Exp, 0, 0, ExpOf},
    {"fix", Fn::Fix, 0, 0, FixOf},
    {"int", Fn::Int, 0, 0, IntOf},
    {"log", Fn::Log, 17, 30},
    {"ln", Fn::Log, 15, 49},
    {"log10", Fn::Log10, 13, 47},
    {"log2", Fn::Log2, 14, 48},
    {"logn", Fn::LogN, 16, 32},
    {"sqr", Fn::Sqr, 1, 31},
    {"sgn", Fn::Sgn, 0, 0, Sign},
    {"sin", Fn::Sin, 0, 0, SinOf},
    {"sen", Fn::Sin, 0, 0, SinOf},
    {"tg", Fn::Tan, 0, 0, TanOf},
    {"tan", Fn::Tan, 0, 0, TanOf},
    {"sec", Fn::Sec, 0, 0},
    {"cosec", Fn::Cosec, 0, 0},
    {"cotan", Fn::Cotan, 0, 0},
    {"cotg", Fn::Cotan, 0, 0},
    {"min", Fn::Min, 0, 0},
    {"max", Fn::Max, 0, 0},
    {"mod", Fn::Mod, 0, 0},
    {"rnd", Fn::Rnd, 0, 0},
    {"random", Fn::Random, 0, 0},
    {"rand", Fn::Rand, 0, 0},
    {"arcsin", Fn::ArcSin, 2, 33},
    {"arcsen", Fn::ArcSin, 2, 34},
    {"arccos", Fn::ArcCos, 3, 35},
    {"arcsec", Fn::ArcSec, 4, 36},
    {"arccosec", Fn::ArcCosec, 5, 37},
    {"arccotg", Fn::ArcCotan, 0, 0},
    {"arccotan", Fn::ArcCotan, 0, 0},
    {"sinh", Fn::Sinh, 0, 0},
    {"senh", Fn::Sinh, 0, 0},
    {"cosh", Fn::Cosh, 0, 0},
    {"tgh", Fn::Tanh, 0, 0},
    {"tanh", Fn::Tanh, 0, 0},
    {"sech", Fn::Sech, 0, 0},
    {"cosech", Fn::Cosech, 6, 38},
    {"cotgh", Fn::Cotanh, 7, 39},
    {"cotanh", Fn::Cotanh, 7, 39},
    {"arcsinh", Fn::ArcSinh, 0, 0},
    {"arcsenh", Fn::ArcSinh, 0, 0},
    {"arccosh", Fn::ArcCosh, 8, 40},
    {"arctgh", Fn::ArcTanh, 9, 41},
    {"arctanh", Fn::ArcTanh, 9, 42},
    {"arcsech", Fn::ArcSech, 10, 43},
    {"arccosech", Fn::ArcCosech, 11, 44},
    {"arccotgh", Fn::ArcCotanh, 12, 45},
    {"arccotanh", Fn::ArcCotanh, 12, 46},
    {"graus", Fn::Graus, 0, 0, GrausOf},
    {"rad", Fn::Rad, 0, 0, RadOf},
    {"mant", Fn::Mant, 0, 0, MantOf},
};
constexpr int TableSize = static_cast<int>(sizeof(Table) / sizeof(Table[0]));

// A formula's arithmetic, watched step by step: the first fault is kept and later steps
// only carry on with harmless values until the caller looks at Fault.
struct Formula {
    int Fault = Ok;

    // Returns r even when it is not finite; only Fault tells, so it must be read before a result
    // is tested or handed out.
    double Check(double r)
    {
        if (Fault == Ok && !std::isfinite(r))
            Fault = ErrOverflow;
        return r;
    }
    double Sum(double a, double b) { return Check(a + b); }
    double Difference(double a, double b) { return Check(a - b); }
    double Product(double a, double b) { return Check(a * b); }
    double Square(double a) { return Check(a * a); }
    double Ratio(double a, double b)
    {
        double r = 0;
        // Without this return, the Ok of a later division would erase an earlier fault: for sech
        // of 800, Exp overflows, yet 2 divided by infinity is a finite 0.
        if (Fault != Ok)
            return 0;
        Fault = Quotient(a, b, r);
        return r;
    }
    double Sqr(double a)
    {
        if (Fault != Ok)
            return 0;
        // Not a number gets past this comparison, but its root is not a number either and Check
        // makes it error 6.
        if (a < 0) {
            Fault = ErrInvalidCall;
            return 0;
        }
        return Check(std::sqrt(a));
    }
    double Log(double a)
    {
        if (Fault != Ok)
            return 0;
        // Zero is refused here as error 5; the library's minus infinity would become error 6.
        if (a <= 0) {
            Fault = ErrInvalidCall;
            return 0;
        }
        return Check(std::log(a));
    }
    double Exp(double a) { return Check(std::exp(a)); }
    double Atn(double a) { return Check(std::atan(a)); }
};

// A value that is not a number fails every test.
bool NonZero(double v) { return v < 0 || v > 0; }

// Must never be 0: the shifts and exclusive ors in NextRandom would then give 0 for ever.
std::uint64_t RandomState = 0x9E3779B97F4A7C15ull;

} // namespace

// The match is exact, case included, and needs the closing "(": "sen(" is found, "sen" is not.
int FindFunction(std::string_view tokenText)
{
    if (tokenText.empty() || tokenText.back() != '(')
        return -1;
    tokenText.remove_suffix(1);
    for (int i = 0; i < TableSize; ++i)
        if (Table[i].Name == tokenText)
            return i;
    return -1;
}

int FunctionCount() { return TableSize; }

std::string_view FunctionName(int index) { return Table[index].Name; }

float NextRandom()
{
    // xorshift64*, top 24 bits: every value is an exact float below 1.
    RandomState ^= RandomState >> 12;
    RandomState ^= RandomState << 25;
    RandomState ^= RandomState >> 27;
    // The product is only the output; the state goes on to the next call without it.
    const std::uint64_t r = RandomState * 0x2545F4914F6CDD1Dull;
    return static_cast<float>(r >> 40) * (1.0f / 16777216.0f);
}

void ReseedRandom()
{
    using namespace std::chrono;
    const auto now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    std::uint64_t z = static_cast<std::uint64_t>(now % (86400ll * 1000000000ll)) + 0x9E3779B97F4A7C15ull;
    // Clock readings close together differ mainly in their low bits; these steps spread that
    // difference over the whole word.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    RandomState = z ? z : 1;
}

PlainFunction PlainFunctionOf(int index) { return Table[index].Plain; }

namespace {
// These two make no test themselves: the comparison with 0 described by GuardedFunction has to
// pass first.
double SqrtOf(double a) { return std::sqrt(a); }
double LogOf(double a) { return std::log(a); }
} // namespace

// The same tests, codes and formulas as the Sqr and Log cases of ApplyFunction.
GuardedFunction GuardedFunctionOf(int index)
{
    const Entry& entry = Table[index];
    switch (entry.Function) {
    // The success code goes before the failure code here, the reverse of Entry: "ln" gives 49,
    // then 15.
    case Fn::Sqr: return {SqrtOf, true, entry.SuccessCode, entry.FailureCode};
    case Fn::Log: return {LogOf, false, entry.SuccessCode, entry.FailureCode};
    default: return {};
    }
}

std::int16_t SuccessCodeOf(int index) { return Table[index].SuccessCode; }

bool UsesRandom(int index)
{
    const Fn f = Table[index].Function;
    return f == Fn::Rnd || f == Fn::Random || f == Fn::Rand;
}

// Writes out only when it returns Ok. A fault met while computing the quantity to be tested
// returns its error before any code is written, so DomainStatus then keeps its earlier value.
int ApplyFunction(int index, double a, double b, double& out)
{
    const Entry& entry = Table[index];
    if (entry.Plain != nullptr)
        return Checked(entry.Plain(a), out);
    Formula f;
    double v = 0;

    // Without a code, DomainStatus keeps what an earlier evaluation wrote; some functions fail
    // this way in their first tests and write the code only in the last.
    auto fail = [&](bool withCode) {
        if (withCode && entry.FailureCode != 0)
            DomainStatus = entry.FailureCode;
        return DomainFailure;
    };
    // Reached once every domain test has passed: the success code is written before the
    // value is computed, so a fault in the formula still leaves it.
    auto passed = [&] {
        if (entry.SuccessCode != 0)
            DomainStatus = entry.SuccessCode;
    };
    // The arctangent of 1 is a quarter of pi, so this is half of pi.
    const double halfPi = 2 * std::atan(1.0);

    switch (entry.Function) {
    case Fn::Abs:
    case Fn::Atn:
    case Fn::Cos:
    case Fn::Exp:
    case Fn::Fix:
    case Fn::Int:
    case Fn::Sgn:
    case Fn::Sin:
    case Fn::Tan:
    case Fn::Graus:
    case Fn::Rad:
    case Fn::Mant: break; // plain functions, applied above
    case Fn::Log:
        // Written as a negated comparison so that not a number fails the domain too; a <= 0 would
        // let it through.
        if (!(a > 0))
            return fail(true);
        passed();
        v = f.Log(a);
        break;
    case Fn::Log10:
        if (!(a > 0))
            return fail(true);
        passed();
        v = f.Ratio(f.Log(a), std::log(10.0));
        break;
    case Fn::Log2:
        if (!(a > 0))
            return fail(true);
        passed();
        v = f.Ratio(f.Log(a), std::log(2.0));
        break;
    case Fn::LogN:
        if (!(a > 0 && b > 0))
            return fail(true);
        passed();
        // b is the base: 8 and 2 give 3. Base 1 passes the test but has logarithm 0, so the result
        // is error 11, or error 6 when a is also 1, with the success code already written.
        v = f.Ratio(f.Log(a), f.Log(b));
        break;
    case Fn::Sqr:
        if (!(a >= 0))
            return fail(true);
        passed();
        v = f.Sqr(a);
        break;
    // These three have no domain test: a zero denominator, as in cosec of 0, is error 11 and not a
    // domain failure.
    case Fn::Sec: v = f.Ratio(1, f.Check(std::cos(a))); break;
    case Fn::Cosec: v = f.Ratio(1, f.Check(std::sin(a))); break;
    case Fn::Cotan: v = f.Ratio(1, f.Check(std::tan(a))); break;
    case Fn::Min: v = (a < b) ? a : b; break;
    case Fn::Max: v = (a > b) ? a : b; break;
    // Unlike the "%" operator, this has no DivisorGuard test: a divisor of 0.4 rounds to 0 and
    // gives error 11. 7.5 and 2 give 0, since 7.5 rounds to 8.
    case Fn::Mod: f.Fault = IntegerRemainder(a, b, v); break;
    case Fn::Rnd:
        ReseedRandom();
        // A draw of 0 gives -10, and 0.75 gives 5.
        v = static_cast<float>(20.0f * NextRandom() - 10.0f);
        break;
    case Fn::Random: {
        ReseedRandom();
        const double r = NextRandom();
        // Goes from a toward b, also when b is the smaller: 2 and 6 with a draw of 0.5 give 4.
        v = f.Sum(a, f.Product(r, f.Difference(b, a)));
        break;
    }
    case Fn::Rand: {
        ReseedRandom();
        const double r = NextRandom();
        // For a = 6 the result is a whole number from 0 to 5; a draw of 0.5 gives 3.
        v = std::floor(f.Product(r, a));
        break;
    }
    case Fn::ArcSin:
    case Fn::ArcCos: {
        const double q = f.Difference(1, f.Square(a));
        // Must come before the domain test: for a = 1e200 the square overflows and q is minus
        // infinity, which would otherwise pass for a domain failure instead of error 6.
        if (f.Fault != Ok)
            return f.Fault;
        // Strict, because the root of q is a divisor below: 1 and -1 fail as well.
        if (!(q > 0))
            return fail(true);
        passed();
        // For a = 0.6, q is 0.64 and the ratio 0.6 / 0.8 = 0.75, so the arcsine is 0.6435; the
        // arccosine is -0.6435 + 1.5708 = 0.9273.
        if (entry.Function == Fn::ArcSin)
            v = f.Atn(f.Ratio(a, f.Sqr(q)));
        else
            v = f.Sum(f.Atn(f.Ratio(-a, f.Sqr(q))), halfPi);
        break;
    }
    case Fn::ArcSec: {
        const double q = f.Difference(f.Square(a), 1);
        if (f.Fault != Ok)
            return f.Fault;
        // Here q may be 0, since its root is not a divisor; 1 and -1 are accepted.
        if (!(q >= 0))
            return fail(true);
        passed();
        // Sign mirrors the result about half of pi: 2 gives 1.0472 and -2 gives 2.0944.
        v = f.Sum(f.Product(f.Difference(f.Atn(f.Sqr(q)), halfPi), Sign(a)), halfPi);
        break;
    }
    case Fn::ArcCosec: {
        const double q = f.Difference(f.Square(a), 1);
        if (f.Fault != Ok)
            return f.Fault;
        // Zero is excluded because the formula divides by the root of q.
        if (!(q > 0))
            return fail(true);
        passed();
        v = f.Product(Sign(a), f.Atn(f.Ratio(1, f.Sqr(q))));
        break;
    }
    // Subtracting from half of pi keeps the result between 0 and pi: -1 gives 2.3562, not a
    // negative angle.
    case Fn::ArcCotan: v = f.Difference(halfPi, f.Atn(a)); break;
    case Fn::Sinh: v = f.Ratio(f.Difference(f.Exp(a), f.Exp(-a)), 2); break;
    case Fn::Cosh: v = f.Ratio(f.Sum(f.Exp(a), f.Exp(-a)), 2); break;
    case Fn::Tanh: v = f.Ratio(f.Difference(f.Exp(a), f.Exp(-a)), f.Sum(f.Exp(-a), f.Exp(a))); break;
    case Fn::Sech: v = f.Ratio(2, f.Sum(f.Exp(-a), f.Exp(a))); break;
    case Fn::Cosech:
        if (!NonZero(a))
            return fail(true);
        passed();
        v = f.Ratio(2, f.Difference(f.Exp(a), f.Exp(-a)));
        break;
    case Fn::Cotanh:
        if (!NonZero(a))
            return fail(true);
        passed();
        v = f.Ratio(f.Sum(f.Exp(a), f.Exp(-a)), f.Difference(f.Exp(a), f.Exp(-a)));
        break;
    // For a = 0.75 the root is 1.25, the sum 2 and the result 0.6931.
    case Fn::ArcSinh: v = f.Log(f.Sum(f.Sqr(f.Sum(f.Square(a), 1)), a)); break;
    case Fn::ArcCosh: {
        const double q = f.Difference(f.Square(a), 1);
        if (f.Fault != Ok)
            return f.Fault;
        // Arguments between -1 and 1 fail here without a code. Those of -1 and below pass and are
        // caught by the test of w: -2 gives 1.732 - 2, which is negative, and writes the code.
        if (!(q >= 0))
            return fail(false);
        const double w = f.Sum(f.Sqr(q), a);
        if (f.Fault != Ok)
            return f.Fault;
        if (!(w > 0))
            return fail(true);
        passed();
        v = f.Log(w);
        break;
    }
    case Fn::ArcTanh: {
        const double d = f.Difference(1, a);
        if (f.Fault != Ok)
            return f.Fault;
        // Only a = 1 stops here, without a code, before the division by d could raise error 11.
        if (!NonZero(d))
            return fail(false);
        const double w = f.Ratio(f.Sum(a, 1), d);
        if (f.Fault != Ok)
            return f.Fault;
        // Arguments of -1 or below and above 1 fail here with the code: 2 gives 3 / -1 = -3. For
        // 0.6, w is 1.6 / 0.4 = 4 and the result 0.6931.
        if (!(w > 0))
            return fail(true);
        passed();
        v = f.Ratio(f.Log(w), 2);
        break;
    }
    case Fn::ArcSech: {
        const double q = f.Difference(1, f.Square(a));
        if (f.Fault != Ok)
            return f.Fault;
        if (!(q >= 0))
            return fail(false);
        // Tested before a becomes the divisor, so 0 is a domain failure and not error 11.
        if (!NonZero(a))
            return fail(false);
        const double w = f.Ratio(f.Sum(f.Sqr(q), 1), a);
        if (f.Fault != Ok)
            return f.Fault;
        // Catches negative arguments: -0.6 gives 1.8 / -0.6 = -3. For 0.6, w is 3 and the result
        // 1.0986.
        if (!(w > 0))
            return fail(true);
        passed();
        v = f.Log(w);
        break;
    }
    case Fn::ArcCosech: {
        if (!NonZero(a))
            return fail(false);
        // Sign gives the root the sign of a, which keeps w positive for negative arguments: -0.75
        // gives (-1.25 + 1) / -0.75 = 0.3333, and the result is -1.0986.
        const double w = f.Ratio(f.Sum(f.Product(Sign(a), f.Sqr(f.Sum(f.Square(a), 1))), 1), a);
        if (f.Fault != Ok)
            return f.Fault;
        if (!(w > 0))
            return fail(true);
        passed();
        v = f.Log(w);
        break;
    }
    case Fn::ArcCotanh: {
        // The reverse of the difference in ArcTanh, so the accepted arguments lie outside -1 to 1:
        // 3 gives 4 / 2 = 2 and the result 0.3466, while 0 gives -1 and fails with the code.
        const double d = f.Difference(a, 1);
        if (f.Fault != Ok)
            return f.Fault;
        if (!NonZero(d))
            return fail(false);
        const double w = f.Ratio(f.Sum(a, 1), d);
        if (f.Fault != Ok)
            return f.Fault;
        if (!(w > 0))
            return fail(true);
        passed();
        v = f.Ratio(f.Log(w), 2);
        break;
    }
    }
    // Covers values that did not come straight from a Formula step, such as those of Min and Max;
    // a fault already kept is not replaced.
    v = f.Check(v);
    if (f.Fault != Ok)
        return f.Fault;
    out = v;
    return Ok;
}

} // namespace equation
