// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One evaluation of each expression (set x, Solve, read Solution) beside a hand-written
// C++ function of the same expression, and the workbench's whole 48 000-sample drawing
// loop without pixels.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/NativeExpressions.h"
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

// The workbench's drawing loop: x from -12 by 0.0005 while x <= 12, written through the
// variable's handle (or by name), each point kept when its value lies inside the window.
void DrawingLoop(benchmark::State& state, const char* expression, bool byName)
{
    for (auto _ : state) {
        clsEquation eq;
        eq.Equation(expression);
        const clsEquation::VarHandle handle = eq.Handle("x");
        int inside = 0;
        for (double x = -12; x <= 12; x += 0.0005) {
            if (byName)
                eq.Var("x", x);
            else
                eq.Var(handle, x);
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
    for (const bench::NativeCase& c : bench::NativeCases) {
        benchmark::RegisterBenchmark((std::string("Interpreter/") + c.Expression).c_str(), Evaluate,
                                     &clsEquation::Solve, c.Expression);
        benchmark::RegisterBenchmark((std::string("Native/") + c.Expression).c_str(), Native, c.Native);
    }
    benchmark::RegisterBenchmark("NativeChained/x*(1-cos(x))/2", NativeChained, bench::NativeCases[0].Native);
    for (const char* e : {"x*(1-cos(x))/2", "3sen(x)-sen(3x)"})
        benchmark::RegisterBenchmark((std::string("Reduction/") + e).c_str(), Evaluate, &clsEquation::SolveByReduction,
                                     e);
    for (const char* e : {"x*(1-cos(x))/2", "1/x"})
        benchmark::RegisterBenchmark((std::string("Careful/") + e).c_str(), Evaluate, &clsEquation::SolveCarefully, e);
    for (const bench::NativeCase& c : bench::NativeCases)
        benchmark::RegisterBenchmark((std::string("DrawingLoop/") + c.Expression).c_str(), DrawingLoop, c.Expression,
                                     false)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DrawingLoopByName/x*(1-cos(x))/2", DrawingLoop, "x*(1-cos(x))/2", true)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
