// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "interpreter/Reduction.h"

#include <algorithm>
#include <utility>

#include "interpreter/Arithmetic.h"
#include "interpreter/DomainStatus.h"
#include "interpreter/Functions.h"

namespace equation {
namespace {

constexpr double PiValue = 3.14159265358979;
constexpr double EValue = 2.718281828;

// A step that the compiler emits and after which the walk can never go on: compiling
// stops there.
constexpr int Stop = -2;

struct Operand {
    int Status = Ok; // Ok, or the error that reading the slot raises
    double Value = 0;
    std::int32_t Register = 0;
};

// The reduction walk, shared by the evaluation (Machine = Reducer) and by the compiler
// (Machine = Compiler). The Machine decides what an operation does with its operands.
template <class Machine>
Outcome Walk(const std::vector<Token>& tokens, const std::vector<int>& order, Workspace& w, Machine& m)
{
    const int n = static_cast<int>(tokens.size());
    if (n == 0)
        return m.Raise(ErrInvalid, -1);

    w.Slots.resize(n + 2);
    w.Next.resize(n + 2);
    w.Previous.resize(n + 2);
    int last = 0;
    for (int i = 1; i <= n; ++i) {
        Slot& s = w.Slots[i];
        s.Kind = tokens[i - 1].Kind == TokenKind::Empty ? SlotKind::Empty : SlotKind::Text;
        s.Token = i - 1;
        if (s.Kind == SlotKind::Empty)
            continue;
        w.Previous[i] = last;
        w.Next[last] = i;
        last = i;
    }
    w.Next[last] = n + 1;
    w.Previous[n + 1] = last;

    // Position 0 stands for "no slot"; every query starts from a non-empty slot.
    auto next = [&](int p) {
        const int q = w.Next[p];
        return q > n ? 0 : q;
    };
    auto previous = [&](int p) { return w.Previous[p]; };
    auto clear = [&](int p) {
        if (p < 1 || p > n || w.Slots[p].Kind == SlotKind::Empty)
            return;
        w.Slots[p].Kind = SlotKind::Empty;
        w.Next[w.Previous[p]] = w.Next[p];
        w.Previous[w.Next[p]] = w.Previous[p];
    };
    auto read = [&](int p) {
        Operand o;
        o.Status = ErrInvalid;
        if (p == 0)
            return o;
        const Slot& s = w.Slots[p];
        if (s.Kind == SlotKind::Number) {
            o.Status = Ok;
            o.Value = s.Value;
            o.Register = s.Register;
        } else if (s.Kind == SlotKind::Text && tokens[s.Token].Kind == TokenKind::Number) {
            const Token& t = tokens[s.Token];
            if (t.Reading == NumberReading::Readable) {
                o.Status = Ok;
                o.Value = t.Value;
                o.Register = m.ConstantFor(s.Token);
            } else if (t.Reading == NumberReading::Overflow) {
                o.Status = ErrOverflow;
            }
        }
        return o;
    };

    const int entries = static_cast<int>(order.size());
    // The entry after a "(" or a function token is its own ")", consumed with it; 0 when
    // the order ends first.
    auto closing = [&](int& k) { return k + 1 < entries ? order[++k] : 0; };
    for (int k = 0; k < entries; ++k) {
        const int p = order[k];
        Slot& here = w.Slots[p];
        if (here.Kind != SlotKind::Text)
            continue;
        const int ti = here.Token;
        const Token& t = tokens[ti];
        int status = Ok;

        switch (t.Kind) {
        case TokenKind::Negate: {
            const int q = next(p);
            const Operand a = read(q);
            if (a.Status != Ok)
                return m.Raise(a.Status, ti);
            status = m.Negate(a, here);
            clear(q);
            break;
        }
        case TokenKind::Add:
        case TokenKind::Subtract:
        case TokenKind::Multiply:
        case TokenKind::Power: {
            const int l = previous(p), r = next(p);
            const Operand a = read(l);
            if (a.Status != Ok)
                return m.Raise(a.Status, ti);
            const Operand b = read(r);
            if (b.Status != Ok)
                return m.Raise(b.Status, ti);
            status = m.Binary(t.Kind, a, b, w.Slots[l]);
            clear(r);
            clear(p);
            break;
        }
        case TokenKind::Divide: {
            const int l = previous(p), r = next(p);
            const Operand b = read(r);
            if (b.Status != Ok)
                return m.Raise(b.Status, ti);
            if (l == 0) {
                status = m.DivideNoLeft(b);
                break;
            }
            status = m.Divide(read(l), b, w.Slots[l]);
            clear(r);
            clear(p);
            break;
        }
        case TokenKind::IntegerDivide:
        case TokenKind::Remainder: {
            const int l = previous(p), r = next(p);
            if (l == 0 || r == 0) {
                status = m.Fail();
                break;
            }
            const Operand b = read(r);
            if (b.Status != Ok)
                return m.Raise(b.Status, ti);
            status = m.Integer(t.Kind == TokenKind::Remainder, read(l), b, w.Slots[l]);
            clear(r);
            clear(p);
            break;
        }
        case TokenKind::Open: {
            const int c = closing(k);
            if (c == 0)
                return m.Raise(ErrInvalid, ti);
            const int q = next(p);
            if (q != 0 && q < c) {
                here = w.Slots[q];
                clear(q);
            } else {
                status = m.Zero(here);
            }
            clear(c);
            break;
        }
        case TokenKind::Function: {
            const int c = closing(k);
            if (c == 0)
                return m.Raise(ErrInvalid, ti);
            const int fa = next(p);
            if (fa == 0 || fa >= c)
                return m.Raise(ErrNoArgument, ti);
            const int fb = previous(c);
            if (fb <= p)
                return m.Raise(ErrNoArgument, ti);
            const Operand a = read(fa);
            if (a.Status != Ok)
                return m.Raise(a.Status, ti);
            const Operand b = read(fb);
            if (b.Status != Ok)
                return m.Raise(b.Status, ti);
            // The function's own slot stays linked: it receives the value at once, and
            // after a failure the slots no longer matter.
            clear(fb);
            clear(fa);
            clear(c);
            if (t.Function < 0)
                return m.Raise(ErrUnknownFunction, ti);
            status = m.Function(t.Function, a, b, here);
            break;
        }
        case TokenKind::Name: status = m.Name(t, ti, here); break;
        case TokenKind::Close:
            // A ")" applied on its own would be looked up as a name; a balanced text never
            // gets here, since every applied ")" follows its "(" in the order.
            return m.Raise(ErrUndefinedVariable, ti);
        default: break;
        }
        if (status != Ok)
            return Outcome{status, 0, ti};
    }

    const Operand result = read(next(0));
    if (result.Status != Ok)
        return m.Raise(result.Status, -1);
    return m.Finish(result);
}

// Evaluates as it walks.
struct Reducer {
    const std::vector<VariableEntry>& Variables;

    static std::int32_t ConstantFor(int) { return 0; }
    static void Put(Slot& s, double v)
    {
        s.Kind = SlotKind::Number;
        s.Value = v;
    }
    static Outcome Raise(int status, int token) { return Outcome{status, 0, token}; }
    static Outcome Finish(const Operand& a) { return Outcome{Ok, a.Value}; }
    static int Negate(const Operand& a, Slot& dst)
    {
        Put(dst, -a.Value);
        return Ok;
    }
    static int Binary(TokenKind op, const Operand& a, const Operand& b, Slot& dst)
    {
        double v = 0;
        int s = Ok;
        switch (op) {
        case TokenKind::Add: s = Add(a.Value, b.Value, v); break;
        case TokenKind::Subtract: s = Subtract(a.Value, b.Value, v); break;
        case TokenKind::Multiply: s = Multiply(a.Value, b.Value, v); break;
        default: s = Power(a.Value, b.Value, v); break;
        }
        if (s == Ok)
            Put(dst, v);
        return s;
    }
    static int DivideNoLeft(const Operand& b)
    {
        DomainStatus = (b.Value == 0) ? StatusDivisionByZero : StatusDivision;
        return DomainFailure;
    }
    static int Divide(const Operand& a, const Operand& b, Slot& dst)
    {
        double v = 0;
        const int s = DivideOperator(a.Status, a.Value, b.Value, v);
        if (s == Ok)
            Put(dst, v);
        return s;
    }
    static int Integer(bool remainder, const Operand& a, const Operand& b, Slot& dst)
    {
        double v = 0;
        const int s = IntegerOperator(remainder, a.Status, a.Value, b.Value, v);
        if (s == Ok)
            Put(dst, v);
        return s;
    }
    static int Fail() { return DomainFailure; }
    static int Zero(Slot& dst)
    {
        Put(dst, 0);
        return Ok;
    }
    int Name(const Token& t, int, Slot& dst) const
    {
        switch (t.Name) {
        case NameKind::Pi: Put(dst, PiValue); return Ok;
        case NameKind::E: Put(dst, EValue); return Ok;
        case NameKind::Random: Put(dst, NextRandom()); return Ok;
        case NameKind::Variable: break;
        }
        const VariableEntry& v = Variables[t.Variable];
        if (!v.Defined)
            return ErrUndefinedVariable;
        Put(dst, v.Value);
        return Ok;
    }
    static int Function(int fn, const Operand& a, const Operand& b, Slot& dst)
    {
        double v = 0;
        const int s = ApplyFunction(fn, a.Value, b.Value, v);
        if (s == Ok)
            Put(dst, v);
        return s;
    }
};

// Records the walk as steps instead of carrying it out.
struct Compiler {
    const std::vector<Token>& Tokens;
    Plan& Target;
    std::vector<std::int32_t>& TokenRegister;

    std::int32_t Constant(double v)
    {
        Target.Registers.push_back(v);
        return static_cast<std::int32_t>(Target.Registers.size() - 1);
    }
    std::int32_t ConstantFor(int token)
    {
        if (TokenRegister[token] < 0)
            TokenRegister[token] = Constant(Tokens[token].Value);
        return TokenRegister[token];
    }
    std::int32_t Emit(Op code, std::int32_t a, std::int32_t b, std::int32_t aux, Slot* dst, int token = -1)
    {
        Step s;
        s.Code = code;
        s.A = a;
        s.B = b;
        s.Aux = aux;
        s.Token = token;
        s.Dst = Constant(0);
        Target.Steps.push_back(s);
        if (dst != nullptr) {
            dst->Kind = SlotKind::Number;
            dst->Register = s.Dst;
        }
        return s.Dst;
    }
    static std::int32_t Left(const Operand& a) { return a.Status != Ok ? -a.Status : a.Register; }

    Outcome Raise(int status, int token)
    {
        Emit(Op::Raise, 0, 0, status, nullptr, token);
        Outcome o;
        o.Status = Stop;
        return o;
    }
    Outcome Finish(const Operand& a)
    {
        Emit(Op::Result, a.Register, 0, 0, nullptr);
        return Outcome{};
    }
    int Negate(const Operand& a, Slot& dst)
    {
        Emit(Op::Negate, a.Register, 0, 0, &dst);
        return Ok;
    }
    int Binary(TokenKind op, const Operand& a, const Operand& b, Slot& dst)
    {
        const Op code = op == TokenKind::Add ? Op::Add
            : op == TokenKind::Subtract      ? Op::Subtract
            : op == TokenKind::Multiply      ? Op::Multiply
                                             : Op::Power;
        Emit(code, a.Register, b.Register, 0, &dst);
        return Ok;
    }
    int DivideNoLeft(const Operand& b)
    {
        Emit(Op::DivideNoLeft, 0, b.Register, 0, nullptr);
        return Stop;
    }
    int Divide(const Operand& a, const Operand& b, Slot& dst)
    {
        Emit(Op::Divide, Left(a), b.Register, 0, &dst);
        return a.Status != Ok ? Stop : Ok;
    }
    int Integer(bool remainder, const Operand& a, const Operand& b, Slot& dst)
    {
        Emit(remainder ? Op::Remainder : Op::IntegerDivide, Left(a), b.Register, 0, &dst);
        return a.Status != Ok ? Stop : Ok;
    }
    int Fail()
    {
        Emit(Op::DomainFail, 0, 0, 0, nullptr);
        return Stop;
    }
    int Zero(Slot& dst)
    {
        dst.Kind = SlotKind::Number;
        dst.Register = Constant(0);
        return Ok;
    }
    int Name(const Token& t, int token, Slot& dst)
    {
        switch (t.Name) {
        case NameKind::Pi:
            dst.Kind = SlotKind::Number;
            dst.Register = Constant(PiValue);
            return Ok;
        case NameKind::E:
            dst.Kind = SlotKind::Number;
            dst.Register = Constant(EValue);
            return Ok;
        case NameKind::Random: Emit(Op::LoadRandom, 0, 0, 0, &dst); return Ok;
        case NameKind::Variable: break;
        }
        Emit(Op::LoadVariable, 0, 0, t.Variable, &dst, token);
        return Ok;
    }
    int Function(int fn, const Operand& a, const Operand& b, Slot& dst)
    {
        Emit(Op::Function, a.Register, b.Register, fn, &dst);
        return Ok;
    }
};

} // namespace

Outcome Reduce(const std::vector<Token>& tokens, const std::vector<int>& order,
               const std::vector<VariableEntry>& variables, Workspace& work)
{
    Reducer m{variables};
    return Walk(tokens, order, work, m);
}

void Compile(const std::vector<Token>& tokens, const std::vector<int>& order, Plan& plan, Workspace& work)
{
    plan.Steps.clear();
    plan.Registers.clear();
    plan.ReadsVariables.clear();
    plan.LinkedRegisters = nullptr;
    plan.LinkedVariables = nullptr;
    work.TokenRegister.assign(tokens.size(), -1);
    Compiler m{tokens, plan, work.TokenRegister};
    Walk(tokens, order, work, m);
    for (const Step& s : plan.Steps)
        if (s.Code == Op::LoadVariable
            && std::find(plan.ReadsVariables.begin(), plan.ReadsVariables.end(), s.Aux) == plan.ReadsVariables.end())
            plan.ReadsVariables.push_back(s.Aux);
    // A walk that stops early ends in the failing step, never in a result.
    plan.Fast.clear();
    plan.FastEligible = !plan.Steps.empty() && plan.Steps.back().Code == Op::Result
        && std::none_of(plan.Steps.begin(), plan.Steps.end(), [](const Step& s) {
               return s.Code == Op::LoadRandom || (s.Code == Op::Function && UsesRandom(s.Aux));
           });
}

namespace {

// Handlers: first one per Op that reads its operands wherever the flags say, then
// variants of the frequent steps with the operands' places fixed, which spares a test
// per operand on every run.
enum Handler : std::uint8_t {
    GenericHandlers = static_cast<std::uint8_t>(Op::Result) + 1,
    AddMM = GenericHandlers,
    AddAM,
    AddMA,
    SubtractMM,
    SubtractAM,
    SubtractMA,
    MultiplyMM,
    MultiplyAM,
    MultiplyMA,
    DivideMM,
    DivideAM,
    DivideMA,
    PowerMM,
    PowerAM,
    PowerMA,
    PlainM,
    PlainA,
    NegateM,
    NegateA,
    ResultM,
    ResultA,
    HandlerCount,
};

std::uint8_t ChooseHandler(const LinkedStep& l)
{
    const int variant = (l.Flags & LeftIsPrevious) ? 1 : (l.Flags & RightIsPrevious) ? 2 : 0;
    switch (l.Code) {
    case Op::Add: return AddMM + variant;
    case Op::Subtract: return SubtractMM + variant;
    case Op::Multiply: return MultiplyMM + variant;
    case Op::Power: return PowerMM + variant;
    case Op::Divide:
        if (l.A == nullptr)
            break;
        return DivideMM + variant;
    case Op::Plain: return PlainM + (variant == 1 ? 1 : 0);
    case Op::Negate: return NegateM + (variant == 1 ? 1 : 0);
    case Op::Result: return ResultM + (variant == 1 ? 1 : 0);
    default: break;
    }
    return static_cast<std::uint8_t>(l.Code);
}

// Kept out of line: linking is rare, and the hot path of RunPlan stays small.
[[gnu::noinline, gnu::cold]] void Link(Plan& plan, const std::vector<VariableEntry>& variables)
{
    double* const r = plan.Registers.data();
    plan.Sources.resize(plan.Registers.size());
    for (std::size_t i = 0; i < plan.Registers.size(); ++i)
        plan.Sources[i] = r + i;
    plan.Linked.clear();
    const double* previous = nullptr;
    for (const Step& s : plan.Steps) {
        if (s.Code == Op::LoadVariable) {
            plan.Sources[s.Dst] = &variables[s.Aux].Value;
            continue;
        }
        LinkedStep l;
        l.Code = s.Code;
        l.Aux = s.Aux;
        l.Token = s.Token;
        l.A = s.A >= 0 ? plan.Sources[s.A] : nullptr;
        if (s.A < 0)
            l.Aux = -s.A;
        l.B = plan.Sources[s.B];
        l.Dst = r + s.Dst;
        if (s.Code == Op::Function) {
            l.Function = PlainFunctionOf(s.Aux);
            if (l.Function != nullptr)
                l.Code = Op::Plain;
        }
        if (previous != nullptr && l.A == previous)
            l.Flags |= LeftIsPrevious;
        if (previous != nullptr && l.B == previous)
            l.Flags |= RightIsPrevious;
        l.Handler = ChooseHandler(l);
        previous = l.Dst;
        plan.Linked.push_back(l);
    }
    const Op last = plan.Linked.empty() ? Op::LoadVariable : plan.Linked.back().Code;
    if (last != Op::Raise && last != Op::Result && last != Op::DomainFail && last != Op::DivideNoLeft) {
        LinkedStep end;
        end.Code = Op::Raise;
        end.Aux = ErrInvalid;
        end.Handler = ChooseHandler(end);
        plan.Linked.push_back(end);
    }
    plan.LinkedRegisters = r;
    plan.LinkedVariables = variables.data();
}

[[gnu::noinline, gnu::cold]] Outcome RunSteps(Plan& plan, const std::vector<VariableEntry>& variables);

} // namespace

namespace {

// Threaded dispatch: each step jumps straight to the handler of the next one, and the
// value just computed stays in a register for a step that uses it at once. Linking ends
// every linked plan in a step that returns, so the walk needs no bound.
int RunLinked(const LinkedStep* s, double& value, int& token)
{
    static const void* const handlers[] = {
        &&loadVariable, &&loadRandom,   &&negate,        &&add,        &&subtract,   &&multiply,   &&power,
        &&divide,       &&divideNoLeft, &&integerDivide, &&remainder,  &&domainFail, &&function,   &&plain,
        &&raise,        &&result,       &&addMM,         &&addAM,      &&addMA,      &&subtractMM, &&subtractAM,
        &&subtractMA,   &&multiplyMM,   &&multiplyAM,    &&multiplyMA, &&divideMM,   &&divideAM,   &&divideMA,
        &&powerMM,      &&powerAM,      &&powerMA,       &&plainM,     &&plainA,     &&negateM,    &&negateA,
        &&resultM,      &&resultA,
    };
    static_assert(sizeof handlers / sizeof handlers[0] == HandlerCount);
    int status = Ok;
    double acc = 0;
    double v = 0;
#define VARELTA_LEFT ((s->Flags & LeftIsPrevious) ? acc : *s->A)
#define VARELTA_RIGHT ((s->Flags & RightIsPrevious) ? acc : *s->B)
#define VARELTA_NEXT_STEP                                                                                              \
    do {                                                                                                               \
        ++s;                                                                                                           \
        goto* handlers[s->Handler];                                                                                    \
    } while (0)
#define VARELTA_STEP(expression)                                                                                       \
    do {                                                                                                               \
        status = (expression);                                                                                         \
        if (status != Ok)                                                                                              \
            goto failed;                                                                                               \
        *s->Dst = v;                                                                                                   \
        acc = v;                                                                                                       \
        VARELTA_NEXT_STEP;                                                                                             \
    } while (0)

    goto* handlers[s->Handler];
loadVariable:
    VARELTA_NEXT_STEP;
loadRandom:
    v = NextRandom();
    VARELTA_STEP(Ok);
negate:
    v = -VARELTA_LEFT;
    VARELTA_STEP(Ok);
add:
    VARELTA_STEP(Add(VARELTA_LEFT, VARELTA_RIGHT, v));
subtract:
    VARELTA_STEP(Subtract(VARELTA_LEFT, VARELTA_RIGHT, v));
multiply:
    VARELTA_STEP(Multiply(VARELTA_LEFT, VARELTA_RIGHT, v));
power:
    VARELTA_STEP(Power(VARELTA_LEFT, VARELTA_RIGHT, v));
divide:
    VARELTA_STEP(DivideOperator(s->A ? Ok : s->Aux, s->A ? VARELTA_LEFT : 0, VARELTA_RIGHT, v));
divideNoLeft:
    DomainStatus = (VARELTA_RIGHT == 0) ? StatusDivisionByZero : StatusDivision;
    status = DomainFailure;
    goto failed;
integerDivide:
    VARELTA_STEP(IntegerOperator(false, s->A ? Ok : s->Aux, s->A ? VARELTA_LEFT : 0, VARELTA_RIGHT, v));
remainder:
    VARELTA_STEP(IntegerOperator(true, s->A ? Ok : s->Aux, s->A ? VARELTA_LEFT : 0, VARELTA_RIGHT, v));
domainFail:
    status = DomainFailure;
    goto failed;
function : {
    // A separate result, so that v itself never needs an address.
    double f = 0;
    status = ApplyFunction(s->Aux, VARELTA_LEFT, VARELTA_RIGHT, f);
    v = f;
    VARELTA_STEP(status);
}
plain:
    VARELTA_STEP(Checked(s->Function(VARELTA_LEFT), v));
raise:
    token = s->Token;
    return s->Aux;
result:
    value = VARELTA_LEFT;
    return Ok;
failed:
    token = s->Token;
    return status;

#define VARELTA_VARIANTS(name, call)                                                                                   \
    name##MM:                                                                                                          \
    {                                                                                                                  \
        const double a = *s->A, b = *s->B;                                                                             \
        VARELTA_STEP(call);                                                                                            \
    }                                                                                                                  \
    name##AM:                                                                                                          \
    {                                                                                                                  \
        const double a = acc, b = *s->B;                                                                               \
        VARELTA_STEP(call);                                                                                            \
    }                                                                                                                  \
    name##MA:                                                                                                          \
    {                                                                                                                  \
        const double a = *s->A, b = acc;                                                                               \
        VARELTA_STEP(call);                                                                                            \
    }
    VARELTA_VARIANTS(add, Add(a, b, v))
    VARELTA_VARIANTS(subtract, Subtract(a, b, v))
    VARELTA_VARIANTS(multiply, Multiply(a, b, v))
    VARELTA_VARIANTS(divide, DivideOperator(Ok, a, b, v))
    VARELTA_VARIANTS(power, Power(a, b, v))
#undef VARELTA_VARIANTS
plainM:
    VARELTA_STEP(Checked(s->Function(*s->A), v));
plainA:
    VARELTA_STEP(Checked(s->Function(acc), v));
negateM:
    v = -*s->A;
    VARELTA_STEP(Ok);
negateA:
    v = -acc;
    VARELTA_STEP(Ok);
resultM:
    value = *s->A;
    return Ok;
resultA:
    value = acc;
    return Ok;
#undef VARELTA_STEP
#undef VARELTA_NEXT_STEP
#undef VARELTA_RIGHT
#undef VARELTA_LEFT
}

} // namespace

int RunPlan(Plan& plan, const std::vector<VariableEntry>& variables, double& value, int& token)
{
    const VariableEntry* const vars = variables.data();
    for (const std::int32_t v : plan.ReadsVariables)
        if (!vars[v].Defined) {
            const Outcome o = RunSteps(plan, variables);
            value = o.Value;
            token = o.Token;
            return o.Status;
        }
    if (plan.LinkedRegisters != plan.Registers.data() || plan.LinkedVariables != vars)
        Link(plan, variables);
    return RunLinked(plan.Linked.data(), value, token);
}

namespace {

Outcome RunSteps(Plan& plan, const std::vector<VariableEntry>& variables)
{
    double* const r = plan.Registers.data();
    const VariableEntry* const vars = variables.data();
    Outcome o;
    for (const Step& s : plan.Steps) {
        int status = Ok;
        switch (s.Code) {
        case Op::LoadVariable: {
            const VariableEntry& v = vars[s.Aux];
            if (!v.Defined)
                status = ErrUndefinedVariable;
            r[s.Dst] = v.Value;
            break;
        }
        case Op::LoadRandom: r[s.Dst] = NextRandom(); break;
        case Op::Negate: r[s.Dst] = -r[s.A]; break;
        case Op::Add: status = Add(r[s.A], r[s.B], r[s.Dst]); break;
        case Op::Subtract: status = Subtract(r[s.A], r[s.B], r[s.Dst]); break;
        case Op::Multiply: status = Multiply(r[s.A], r[s.B], r[s.Dst]); break;
        case Op::Power: status = Power(r[s.A], r[s.B], r[s.Dst]); break;
        case Op::Divide: status = DivideOperator(s.A < 0 ? -s.A : Ok, s.A < 0 ? 0 : r[s.A], r[s.B], r[s.Dst]); break;
        case Op::DivideNoLeft:
            DomainStatus = (r[s.B] == 0) ? StatusDivisionByZero : StatusDivision;
            status = DomainFailure;
            break;
        case Op::IntegerDivide:
        case Op::Remainder:
            status
                = IntegerOperator(s.Code == Op::Remainder, s.A < 0 ? -s.A : Ok, s.A < 0 ? 0 : r[s.A], r[s.B], r[s.Dst]);
            break;
        case Op::DomainFail: status = DomainFailure; break;
        case Op::Function: status = ApplyFunction(s.Aux, r[s.A], r[s.B], r[s.Dst]); break;
        case Op::Plain: break; // only in linked plans
        case Op::Raise:
            o.Status = s.Aux;
            o.Token = s.Token;
            return o;
        case Op::Result: o.Value = r[s.A]; return o;
        }
        if (status != Ok) {
            o.Status = status;
            o.Token = s.Token;
            return o;
        }
    }
    o.Status = ErrInvalid;
    return o;
}

} // namespace

namespace {

// Where an operand of a fast step comes from: memory (a register or a variable's value),
// the CPU register that still holds the result of the step just before, or the step
// itself (a constant); or the step has no such operand.
enum class Place : std::uint8_t { Memory, Previous, Constant, Unused };

// The places of the two operands of a binary step, in the order of its handlers.
enum Places : std::uint8_t { MM, AM, MA, AK, KA, MK, KM, PlaceCount };

// Handlers of the fast pass, named by the places of their operands (M memory, A the step
// just before, K the step itself). Each handler has a twin FastHandlerCount places
// further that leaves its result in the CPU register only, for a result no later step
// reads from memory; the rare handlers and the result's own share one body for both.
enum FastHandler : std::uint8_t {
    FastNegateM,
    FastNegateA,
    FastAdd, // + Places
    FastSubtract = FastAdd + PlaceCount,
    FastMultiply = FastSubtract + PlaceCount,
    FastDivide = FastMultiply + PlaceCount, // the divisor tested at every run
    FastDivideByConstantM = FastDivide + PlaceCount, // a constant divisor past the guard
    FastDivideByConstantA,
    FastPowerMM,
    FastPowerAM,
    FastPowerMA,
    FastIntegerDivide,
    FastRemainder,
    FastPlainM,
    FastPlainA,
    FastPlainFirst, // the first step: the sum is still 0
    FastSquareM,
    FastSquareA, // a power whose exponent is the constant 2
    FastAtLeastZeroM,
    FastAtLeastZeroA, // guarded by a >= 0
    FastAboveZeroM,
    FastAboveZeroA, // guarded by a > 0
    FastFunction,
    FastResultM,
    FastResultA,
    FastResultStatusM, // the result of a run that leaves a code in DomainStatus
    FastResultStatusA,
    FastHandlerCount,
};

// The addresses of the handlers, known once RunFast(nullptr) has run.
const void* const* FastAddresses = nullptr;

Places BinaryPlaces(Place a, Place b)
{
    if (a == Place::Previous)
        return b == Place::Constant ? AK : AM;
    if (b == Place::Previous)
        return a == Place::Constant ? KA : MA;
    if (b == Place::Constant)
        return MK;
    return a == Place::Constant ? KM : MM;
}

// The operands' places as a handler reads them: what it can't take from the step or the
// CPU register it reads from memory.
struct Reading {
    std::uint8_t Handler = FastHandlerCount; // FastHandlerCount: the fast pass can't run the step
    Place A = Place::Memory;
    Place B = Place::Memory;
};

Reading Unary(std::uint8_t memory, Place a)
{
    if (a == Place::Previous)
        return {static_cast<std::uint8_t>(memory + 1), Place::Previous, Place::Unused};
    return {memory, Place::Memory, Place::Unused};
}

// Every place, or only memory and the step just before (power).
Reading Binary(std::uint8_t family, Place a, Place b, bool constants = true)
{
    if (a == Place::Previous && b == Place::Previous)
        b = Place::Memory;
    if (!constants) {
        if (a == Place::Constant)
            a = Place::Memory;
        if (b == Place::Constant)
            b = Place::Memory;
    }
    // Two constants: the left one is read from memory.
    if (a == Place::Constant && b == Place::Constant)
        a = Place::Memory;
    return {static_cast<std::uint8_t>(family + BinaryPlaces(a, b)), a, b};
}

// The handler of one step and the places it reads, or FastHandlerCount when the fast
// pass can't run it. squaring: the step is a power whose exponent is a constant 2.
Reading ChooseFastHandler(const Step& s, FastStep& f, Place a, Place b, bool squaring)
{
    if (squaring)
        return Unary(FastSquareM, a);
    switch (s.Code) {
    case Op::Negate: return Unary(FastNegateM, a);
    case Op::Add: return Binary(FastAdd, a, b);
    case Op::Subtract: return Binary(FastSubtract, a, b);
    case Op::Multiply: return Binary(FastMultiply, a, b);
    case Op::Divide:
        // A constant divisor beyond the guard passes it at every run.
        if (b == Place::Constant && std::fabs(f.K) > DivisorGuard) {
            const Reading r = Unary(FastDivideByConstantM, a);
            return {r.Handler, r.A, Place::Constant};
        }
        return Binary(FastDivide, a, b);
    case Op::Power: return Binary(FastPowerMM, a, b, false);
    case Op::IntegerDivide: return {FastIntegerDivide};
    case Op::Remainder: return {FastRemainder};
    case Op::Result: return Unary(FastResultM, a);
    case Op::Function: {
        if ((f.Function = PlainFunctionOf(s.Aux)) != nullptr)
            return Unary(FastPlainM, a);
        const GuardedFunction g = GuardedFunctionOf(s.Aux);
        if (g.Formula != nullptr && g.SuccessCode != 0) {
            f.Function = g.Formula;
            f.Status = g.FailureCode;
            return Unary(g.ZeroAllowed ? FastAtLeastZeroM : FastAboveZeroM, a);
        }
        f.Aux = s.Aux;
        return {FastFunction};
    }
    default: return {};
    }
}

// The code a step leaves in DomainStatus when it succeeds, 0 for none.
std::int16_t SuccessStatus(const Step& s, std::uint8_t handler)
{
    if (s.Code == Op::Divide)
        return StatusDivision; // a divisor past the guard is never 0
    if (s.Code != Op::Function)
        return 0;
    if (handler >= FastAtLeastZeroM && handler <= FastAboveZeroA)
        return GuardedFunctionOf(s.Aux).SuccessCode;
    return SuccessCodeOf(s.Aux);
}

// Finite, in three instructions: infinity or a NaN times 0 is a NaN, anything else 0.
inline bool Finite(double v)
{
    const double z = v * 0.0;
    return z == z;
}

// The rare steps, out of line, so that across the calls of the frequent ones RunFast
// keeps only the step and the sum. Each gives false where the fast pass stops.
[[gnu::noinline]] bool PowerStep(double a, double b, double& out) { return Power(a, b, out) == Ok; }

[[gnu::noinline]] bool IntegerStep(bool remainder, double a, double b, double& out)
{
    return IntegerOperator(remainder, Ok, a, b, out) == Ok;
}

// The function writes its codes as it goes; what a solved run leaves is settled in the
// result step, so the code it wrote is taken back.
[[gnu::noinline]] bool FunctionStep(const FastStep& s, double& out)
{
    const std::int16_t status = DomainStatus;
    const int outcome = ApplyFunction(s.Aux, *s.A, *s.B, out);
    DomainStatus = status;
    return outcome == Ok;
}

} // namespace

bool LinkFast(Plan& plan, const std::vector<VariableEntry>& variables)
{
    if (!plan.FastEligible)
        return false;
    for (const std::int32_t v : plan.ReadsVariables)
        if (!variables[v].Defined)
            return false;
    if (FastAddresses == nullptr)
        RunFast(nullptr);
    double* const r = plan.Registers.data();
    plan.Sources.resize(plan.Registers.size());
    for (std::size_t i = 0; i < plan.Registers.size(); ++i)
        plan.Sources[i] = r + i;
    plan.Fast.clear();
    // Per fast step, the registers it reads from memory (-1: none, or a variable), and per
    // register the fast step that writes it (-1: a constant).
    std::vector<std::pair<std::int32_t, std::int32_t>> reads;
    std::vector<std::int32_t> writer(plan.Registers.size(), -1);
    // The registers no step writes hold the constants, which never change.
    std::vector<bool> constant(plan.Registers.size(), true);
    for (const Step& s : plan.Steps)
        if (s.Code != Op::Raise && s.Code != Op::Result)
            constant[s.Dst] = false;
    // The fast pass writes DomainStatus only where it ends: what the steps before would
    // have left is settled here, step by step.
    std::int16_t status = 0;
    const double* previous = nullptr;
    for (const Step& s : plan.Steps) {
        if (s.Code == Op::LoadVariable) {
            plan.Sources[s.Dst] = &variables[s.Aux].Value;
            continue;
        }
        FastStep f;
        f.A = plan.Sources[s.A];
        f.B = plan.Sources[s.B];
        f.Dst = r + s.Dst;
        auto place = [&](const double* operand, std::int32_t reg) {
            return operand == previous                ? Place::Previous
                : operand == r + reg && constant[reg] ? Place::Constant
                                                      : Place::Memory;
        };
        const Place a = place(f.A, s.A), b = place(f.B, s.B);
        // The constant an operator reads from the step itself: its right operand when
        // that is one, else its left.
        f.K = b == Place::Constant ? r[s.B] : a == Place::Constant ? r[s.A] : 0;
        // x^2 is the product x*x whatever x: no test of the power can fail.
        const bool squaring = s.Code == Op::Power && b == Place::Constant && r[s.B] == 2;
        const Reading chosen = ChooseFastHandler(s, f, a, b, squaring);
        if (chosen.Handler == FastHandlerCount) {
            plan.Fast.clear();
            return false;
        }
        f.Kind = chosen.Handler;
        if (f.Kind == FastPlainM && plan.Fast.empty())
            f.Kind = FastPlainFirst;
        if (f.Kind >= FastAtLeastZeroM && f.Kind <= FastAboveZeroA && f.Status == 0)
            f.Status = status;
        if (s.Code == Op::Result && status != 0) {
            f.Kind += FastResultStatusM - FastResultM;
            f.Status = status;
        }
        if (const std::int16_t code = SuccessStatus(s, f.Kind); code != 0)
            status = code;
        auto fromMemory = [&](Place p, const double* operand, std::int32_t reg) {
            return p == Place::Memory && operand == r + reg ? reg : -1;
        };
        reads.emplace_back(fromMemory(chosen.A, f.A, s.A), fromMemory(chosen.B, f.B, s.B));
        writer[s.Dst] = static_cast<std::int32_t>(plan.Fast.size());
        previous = f.Dst;
        plan.Fast.push_back(f);
    }
    // A result that no step reads from memory is never stored.
    std::vector<bool> stored(plan.Fast.size(), false);
    auto keep = [&](std::int32_t reg) {
        if (reg >= 0 && writer[reg] >= 0)
            stored[writer[reg]] = true;
    };
    for (const auto& [a, b] : reads) {
        keep(a);
        keep(b);
    }
    for (std::size_t i = 0; i < plan.Fast.size(); ++i) {
        FastStep& f = plan.Fast[i];
        if (!stored[i])
            f.Kind += FastHandlerCount;
        f.Handler = FastAddresses[f.Kind];
    }
    return true;
}

// Threaded like the linked plan, each step jumping straight to the code of the next, but
// the only tests on the way are the domain tests and the raising conditions of the
// operators that have them; whether every result was finite is read once at the end from
// their sum, which is finite only when all of them are (the sum itself overflowing merely
// sends a good evaluation to the careful run). DomainStatus is written once, where the
// pass ends, so an unusual evaluation leaves it untouched for the careful run.
FastOutcome RunFast(const FastStep* s)
{
#define VARELTA_BINARY_LABELS(name, twin)                                                                              \
    &&name##MM##twin, &&name##AM##twin, &&name##MA##twin, &&name##AK##twin, &&name##KA##twin, &&name##MK##twin,        \
        &&name##KM##twin
#define VARELTA_UNARY_LABELS(name, twin) &&name##M##twin, &&name##A##twin
#define VARELTA_LABELS(twin)                                                                                           \
    VARELTA_UNARY_LABELS(negate, twin), VARELTA_BINARY_LABELS(add, twin), VARELTA_BINARY_LABELS(subtract, twin),       \
        VARELTA_BINARY_LABELS(multiply, twin), VARELTA_BINARY_LABELS(divide, twin),                                    \
        VARELTA_UNARY_LABELS(divideByConstant, twin), &&powerMM, &&powerAM, &&powerMA, &&integerDivide, &&remainder,   \
        VARELTA_UNARY_LABELS(plain, twin), &&plainFirst##twin, VARELTA_UNARY_LABELS(square, twin),                     \
        VARELTA_UNARY_LABELS(atLeastZero, twin), VARELTA_UNARY_LABELS(aboveZero, twin), &&function, &&resultM,         \
        &&resultA, &&resultStatusM, &&resultStatusA
    // Results kept in memory, then results in the CPU register only.
    static const void* const handlers[] = {VARELTA_LABELS(), VARELTA_LABELS(Pass)};
#undef VARELTA_LABELS
#undef VARELTA_UNARY_LABELS
#undef VARELTA_BINARY_LABELS
    static_assert(sizeof handlers / sizeof handlers[0] == 2 * FastHandlerCount);
    // No plan: an instance whose fast pass isn't linked, or LinkFast asking for the
    // handlers' addresses.
    if (s == nullptr) [[unlikely]] {
        FastAddresses = handlers;
        return {};
    }
    double v = 0; // the result of the step just run
    double sum = 0; // of every result the careful run checks for being finite
    double divisor = 0;
#define VARELTA_NEXT_STEP                                                                                              \
    do {                                                                                                               \
        ++s;                                                                                                           \
        goto * s->Handler;                                                                                             \
    } while (0)
// A handler and its twin: `body` leaves the step's result in v.
#define VARELTA_HANDLER(label, operands, body)                                                                         \
    label : {                                                                                                          \
        operands;                                                                                                      \
        body;                                                                                                          \
        *s->Dst = v;                                                                                                   \
        VARELTA_NEXT_STEP;                                                                                             \
    }                                                                                                                  \
    label##Pass:                                                                                                       \
    {                                                                                                                  \
        operands;                                                                                                      \
        body;                                                                                                          \
        VARELTA_NEXT_STEP;                                                                                             \
    }
#define VARELTA_BINARY(name, body)                                                                                     \
    VARELTA_HANDLER(name##MM, const double a = *s->A; const double b = *s->B, body)                                    \
    VARELTA_HANDLER(name##AM, const double a = v; const double b = *s->B, body)                                        \
    VARELTA_HANDLER(name##MA, const double a = *s->A; const double b = v, body)                                        \
    VARELTA_HANDLER(name##AK, const double a = v; const double b = s->K, body)                                         \
    VARELTA_HANDLER(name##KA, const double a = s->K; const double b = v, body)                                         \
    VARELTA_HANDLER(name##MK, const double a = *s->A; const double b = s->K, body)                                     \
    VARELTA_HANDLER(name##KM, const double a = s->K; const double b = *s->B, body)
#define VARELTA_UNARY(name, body)                                                                                      \
    VARELTA_HANDLER(name##M, const double a = *s->A, body)                                                             \
    VARELTA_HANDLER(name##A, const double a = v, body)

    goto * s->Handler;
    VARELTA_UNARY(negate, v = -a)
    VARELTA_BINARY(add, v = a + b; sum += v)
    VARELTA_BINARY(subtract, v = a - b; sum += v)
    VARELTA_BINARY(multiply, v = a * b; sum += v)
    VARELTA_BINARY(divide, {
        if (!(std::fabs(b) > DivisorGuard)) {
            divisor = b;
            goto divisorFailed;
        }
        v = a / b;
        sum += v;
    })
    VARELTA_UNARY(divideByConstant, v = a / s->K; sum += v)
    VARELTA_UNARY(plain, v = s->Function(a); sum += v)
    // Nothing to keep across the call.
    VARELTA_HANDLER(plainFirst, const double a = *s->A, v = s->Function(a); sum = v)
    VARELTA_UNARY(square, v = a * a; sum += v)
    VARELTA_UNARY(atLeastZero, {
        if (!(a >= 0))
            goto guardFailed;
        v = s->Function(a);
        sum += v;
    })
    VARELTA_UNARY(aboveZero, {
        if (!(a > 0))
            goto guardFailed;
        v = s->Function(a);
        sum += v;
    })
#undef VARELTA_UNARY
#undef VARELTA_BINARY
#undef VARELTA_HANDLER
// The rare handlers always keep their result.
#define VARELTA_KEEP(expression)                                                                                       \
    do {                                                                                                               \
        v = (expression);                                                                                              \
        *s->Dst = v;                                                                                                   \
        VARELTA_NEXT_STEP;                                                                                             \
    } while (0)
// A result of their own, so that v itself never needs an address.
powerMM : {
    double p = 0;
    if (!PowerStep(*s->A, *s->B, p))
        goto unusual;
    VARELTA_KEEP(p);
}
powerAM : {
    double p = 0;
    if (!PowerStep(v, *s->B, p))
        goto unusual;
    VARELTA_KEEP(p);
}
powerMA : {
    double p = 0;
    if (!PowerStep(*s->A, v, p))
        goto unusual;
    VARELTA_KEEP(p);
}
integerDivide : {
    double q = 0;
    if (!IntegerStep(false, *s->A, *s->B, q))
        goto unusual;
    VARELTA_KEEP(q);
}
remainder : {
    double q = 0;
    if (!IntegerStep(true, *s->A, *s->B, q))
        goto unusual;
    VARELTA_KEEP(q);
}
function : {
    double f = 0;
    if (!FunctionStep(*s, f))
        goto unusual;
    VARELTA_KEEP(f);
}
resultStatusM:
    v = *s->A;
resultStatusA:
    if (!Finite(sum))
        goto unusual;
    DomainStatus = s->Status;
    return {v, FastEnd::Solved};
resultM:
    v = *s->A;
resultA:
    if (!Finite(sum))
        goto unusual;
    return {v, FastEnd::Solved};
// The careful run stops at these same tests, unless an earlier result was not finite.
guardFailed:
    if (!Finite(sum))
        goto unusual;
    if (s->Status != 0)
        DomainStatus = s->Status;
    return {1000, FastEnd::DomainFailure};
divisorFailed:
    if (!Finite(sum))
        goto unusual;
    DomainStatus = divisor == 0 ? StatusDivisionByZero : StatusDivision;
    return {1000, FastEnd::DomainFailure};
unusual:
    return {};
#undef VARELTA_KEEP
#undef VARELTA_NEXT_STEP
}

} // namespace equation
