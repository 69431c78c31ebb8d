// One evaluation of each expression (set x, Solve, read Solution) beside a hand-written
// C++ function of the same expression, and the workbench's whole 48 000-sample drawing
// loop without pixels.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "interpreter/clsEquation.h"

namespace {

// Abscissas over the workbench's range, so that nothing can be folded at compile time.
const std::vector<double>& Samples()
{
    static const std::vector<double> xs = [] {
        std::vector<double> v;
        for (int i = 0; i < 1024; ++i)
            v.push_back(-12 + 24.0 * ((i * 389) % 1024) / 1024 + 0.00037);
        return v;
    }();
    return xs;
}

// The interpreter's guard on a divisor, as a hand-written program would have it.
inline double Quotient(double a, double b) { return std::fabs(b) > 0.000001 ? a / b : 1000; }

struct Case {
    const char* Expression;
    double (*Native)(double);
};

const Case Cases[] = {
    {"x*(1-cos(x))/2", [](double x) { return x * (1 - std::cos(x)) / 2; }},
    {"x*(1-cos(x))", [](double x) { return x * (1 - std::cos(x)); }},
    {"3sen(x)-cos(2x)", [](double x) { return 3 * std::sin(x) - std::cos(2 * x); }},
    {"(x+5)*(x+1)*(x-3)*(x-6)/30", [](double x) { return (x + 5) * (x + 1) * (x - 3) * (x - 6) / 30; }},
    {"x^2/(x^2+x-12)", [](double x) { return Quotient(x * x, x * x + x - 12); }},
    {"1/cos(x)", [](double x) { return Quotient(1, std::cos(x)); }},
    {"3sen(x)-sen(3x)", [](double x) { return 3 * std::sin(x) - std::sin(3 * x); }},
    {"5sen(x)/x", [](double x) { return Quotient(5 * std::sin(x), x); }},
    {"sqr(x)", [](double x) { return x >= 0 ? std::sqrt(x) : 1000; }},
    {"1/x", [](double x) { return Quotient(1, x); }},
};

// One evaluation at a time by the given way of solving: Solve as the windows call it,
// the slot-by-slot reduction, or every evaluation by the careful run alone, as one that
// meets something unusual goes.
void Evaluate(benchmark::State& state, void (clsEquation::*solve)(), const char* expression)
{
    const std::vector<double>& xs = Samples();
    clsEquation eq;
    eq.Equation(expression);
    std::size_t i = 0;
    for (auto _ : state) {
        eq.Var("x", xs[i++ & 1023]);
        (eq.*solve)();
        benchmark::DoNotOptimize(eq.Solution());
    }
}

void Native(benchmark::State& state, double (*f)(double))
{
    const std::vector<double>& xs = Samples();
    std::size_t i = 0;
    for (auto _ : state) {
        double x = xs[i++ & 1023];
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(f(x));
    }
}

// The same hand-written function when each abscissa waits for the previous result, as
// one evaluation after another effectively does: the cost of its latency rather than of
// its throughput, for reading the ratios.
void NativeChained(benchmark::State& state, double (*f)(double))
{
    const std::vector<double>& xs = Samples();
    std::size_t i = 0;
    double previous = 0;
    for (auto _ : state) {
        const double x = xs[i++ & 1023] + previous * 1e-300;
        previous = f(x);
        benchmark::DoNotOptimize(previous);
    }
}

// The workbench's drawing loop: x from -12 by 0.0005 while x <= 12, each point kept when
// its value lies inside the window.
void DrawingLoop(benchmark::State& state, const char* expression)
{
    for (auto _ : state) {
        clsEquation eq;
        eq.Equation(expression);
        int inside = 0;
        for (double x = -12; x <= 12; x += 0.0005) {
            eq.Var("x", x);
            eq.Solve();
            const double y = eq.Solution();
            if (y > -12 && y < 12)
                ++inside;
        }
        benchmark::DoNotOptimize(inside);
    }
    state.SetLabel("48 000 samples");
}

} // namespace

int main(int argc, char** argv)
{
    for (const Case& c : Cases) {
        benchmark::RegisterBenchmark((std::string("Interpreter/") + c.Expression).c_str(), Evaluate,
                                     &clsEquation::Solve, c.Expression);
        benchmark::RegisterBenchmark((std::string("Native/") + c.Expression).c_str(), Native, c.Native);
    }
    benchmark::RegisterBenchmark("NativeChained/x*(1-cos(x))/2", NativeChained, Cases[0].Native);
    for (const char* e : {"x*(1-cos(x))/2", "3sen(x)-sen(3x)"})
        benchmark::RegisterBenchmark((std::string("Reduction/") + e).c_str(), Evaluate, &clsEquation::SolveByReduction,
                                     e);
    for (const char* e : {"x*(1-cos(x))/2", "1/x"})
        benchmark::RegisterBenchmark((std::string("Careful/") + e).c_str(), Evaluate, &clsEquation::SolveCarefully, e);
    for (const Case& c : Cases)
        benchmark::RegisterBenchmark((std::string("DrawingLoop/") + c.Expression).c_str(), DrawingLoop, c.Expression)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
