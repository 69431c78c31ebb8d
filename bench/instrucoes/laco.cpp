// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The workbench's drawing loop, one expression at a time, for counting instructions under
// callgrind (bench/instrucoes.sh runs it):
//
//   valgrind --tool=callgrind --toggle-collect='*DrawingLoop<*' laco WAY EXPRESSION
//
// Only the function that runs the loop is counted. WAY is "empty" (the loop alone, y = x),
// "native" (the expression compiled in), "var" (Var("x"), Solve and Solution, as the
// workbench calls them) or "handle" (the same through the variable's handle, when the
// interpreter has one). It prints the number of samples the loop ran.

#include <cstdio>
#include <string>
#include <utility>

#include "bench/NativeExpressions.h"
#include "interpreter/clsEquation.h"

namespace {

// Hides a value from the optimiser, so that nothing is folded or dropped.
inline void Opaque(double& v) { asm volatile("" : "+x,m"(v) : : "memory"); }

struct Count {
    int Samples = 0;
    int Inside = 0;
};

// x from -12 by 0.0005 while x <= 12, a point counted when its value lies inside the
// window, as the workbench keeps it. The closure is the loop's own copy, as the locals of
// a window's loop are: nothing the interpreter calls can change it.
template <class F> [[gnu::noinline]] Count DrawingLoop(F f)
{
    Count c;
    for (double x = -12; x <= 12; x += 0.0005) {
        const double y = f(x);
        if (y > -12 && y < 12)
            ++c.Inside;
        ++c.Samples;
    }
    return c;
}

Count Empty()
{
    return DrawingLoop([](double x) {
        Opaque(x);
        return x;
    });
}

template <std::size_t I> Count Native()
{
    constexpr auto f = bench::NativeCases[I].Native;
    return DrawingLoop([](double x) {
        Opaque(x);
        return f(x);
    });
}

Count ByName(clsEquation& eq)
{
    return DrawingLoop([&](double x) {
        eq.Var("x", x);
        eq.Solve();
        return eq.Solution();
    });
}

// Through the variable's handle, when the interpreter has one.
template <class E> Count ByHandle(E& eq)
{
    if constexpr (requires { eq.Var(eq.Handle("x"), 1.0); }) {
        const auto x = eq.Handle("x");
        return DrawingLoop([&eq, x](double v) {
            eq.Var(x, v);
            eq.Solve();
            return eq.Solution();
        });
    } else {
        return {};
    }
}

template <std::size_t... I> Count NativeAt(std::size_t index, std::index_sequence<I...>)
{
    Count c;
    ((index == I ? (c = Native<I>(), 0) : 0), ...);
    return c;
}

int Report(const Count& c)
{
    if (c.Samples == 0) {
        std::fputs("nothing measured\n", stderr);
        return 1;
    }
    std::printf("%d samples, %d inside\n", c.Samples, c.Inside);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s empty|native|var|handle EXPRESSION\n", argv[0]);
        return 2;
    }
    const std::string way = argv[1], expression = argv[2];
    if (way == "empty")
        return Report(Empty());
    if (way == "native") {
        for (std::size_t i = 0; i < std::size(bench::NativeCases); ++i)
            if (expression == bench::NativeCases[i].Expression)
                return Report(NativeAt(i, std::make_index_sequence<std::size(bench::NativeCases)>()));
        std::fprintf(stderr, "no native function of %s\n", expression.c_str());
        return 2;
    }
    clsEquation eq;
    eq.Equation(expression);
    // The scan and the first, careful evaluation happen once, before the loop.
    eq.Var("x", -12);
    eq.Solve();
    if (way == "var")
        return Report(ByName(eq));
    if (way == "handle")
        return Report(ByHandle(eq));
    std::fprintf(stderr, "unknown way %s\n", way.c_str());
    return 2;
}
