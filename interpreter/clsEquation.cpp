// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "interpreter/clsEquation.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "interpreter/Arithmetic.h"
#include "interpreter/Functions.h"
#include "interpreter/Scan.h"

using namespace equation;

namespace {

// Lower case for the letters a teacher can type: ASCII and the Latin-1 capitals in UTF-8.
// Only a whole two-byte character is lower-cased: a 0xC3 that no continuation byte follows
// is no character, stays as it is, and the byte after it is read as a character of its own.
std::string Lower(std::string_view text)
{
    // Works on a copy of the same length: each replacement is one byte for one byte, so positions
    // in the result match those in the text given.
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // The second byte of a 0xC3 pair tells the letter. "Ç" is C3 87 and becomes C3 A7,
            // "ç". 0x97 is the multiplication sign and 0x9F is "ß"; neither has a lower case 0x20
            // further on, so both stay.
            const unsigned char d = static_cast<unsigned char>(out[i + 1]);
            if ((d & 0xC0) != 0x80)
                continue;
            if (d <= 0x9E && d != 0x97)
                out[i + 1] = static_cast<char>(d + 0x20);
            // Steps over the continuation byte, which belongs to the character just handled.
            ++i;
        }
    }
    return out;
}

// A number token is digits with at most one "," as the decimal mark.
void ReadNumber(Token& t)
{
    // A copy with "." for the mark, because std::from_chars reads only "." whatever the locale.
    std::string text;
    int marks = 0, digits = 0;
    // Whether a digit other than 0 stands before the mark. from_chars gives the same error for a
    // number too large and one too small, and this tells them apart: 400 nines overflow, while
    // "0," with 400 zeros and a 1 reads as 0.
    bool significantWhole = false;
    for (char c : t.Text) {
        if (c == ',') {
            ++marks;
            text += '.';
        } else {
            ++digits;
            if (marks == 0 && c != '0')
                significantWhole = true;
            text += c;
        }
    }
    // "1,2,3" has two marks and "," alone has no digit: both are unreadable. Past this point the
    // copy holds at least one digit, so front() and back() below are valid.
    if (marks > 1 || digits == 0) {
        t.Reading = NumberReading::Unreadable;
        return;
    }
    // ",5" becomes "0.5" here, and "5," becomes "5.0" just below.
    if (text.front() == '.')
        text.insert(text.begin(), '0');
    if (text.back() == '.')
        text += '0';
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Too large is an overflow when the number is read; too small is merely 0.
        t.Reading = significantWhole ? NumberReading::Overflow : NumberReading::Readable;
        t.Value = 0;
        return;
    }
    t.Reading = ec == std::errc() ? NumberReading::Readable : NumberReading::Unreadable;
    t.Value = v;
}

constexpr int Int16Max = 32767;
constexpr int Int16Min = -32768;
constexpr std::size_t MaxTokens = 32767;
// 4680 nested groups: the deepest nesting at which every token, up to a "(" of priority
// depth + 7, still has a 16-bit priority. Opening one more is an overflow whatever the
// innermost group holds, a number or nothing.
constexpr int MaxDepth = 4680 * 7;

// The messages that end in ": " are completed by Raise with the text of the token at fault.
std::string ErrorText(int number)
{
    switch (number) {
    case ErrInvalidCall: return "Chamada de procedimento ou argumento inválido";
    case ErrOverflow: return "Capacidade excedida";
    case ErrDivisionByZero: return "Divisão por zero";
    case ErrParentheses: return "Número de parênteses incorrecto.";
    case ErrUnknownFunction: return "Função não definida: ";
    case ErrUndefinedVariable: return "Variável não definida: ";
    case ErrNoArgument: return "Argumento inválido na expressão: ";
    default: return "Expressão inválida";
    }
}

} // namespace

// Nothing is scanned here, so Tokens() and EvalOrder() still show the previous text until the next
// evaluation. The fast pass is unlinked because it would otherwise go on computing the old
// expression.
void clsEquation::Equation(const std::string& text)
{
    equation = Lower(text);
    isParsed = false;
    shortcuts.Fast = nullptr;
    needsSolve = true;
}

// The name must already be lower case. The place found last is tried first and its name compared
// again, so an outdated lastVariable costs a search but can't give the wrong entry.
VariableEntry* clsEquation::Find(const std::string& lowerName)
{
    const int n = static_cast<int>(variables.size());
    // The same name is usually written point after point.
    if (lastVariable >= 0 && lastVariable < n && variables[lastVariable].Name == lowerName)
        return &variables[lastVariable];
    for (int i = 0; i < n; ++i)
        if (variables[i].Name == lowerName) {
            lastVariable = i;
            return &variables[i];
        }
    return nullptr;
}

const VariableEntry* clsEquation::Find(const std::string& lowerName) const
{
    for (const VariableEntry& v : variables)
        if (v.Name == lowerName)
            return &v;
    return nullptr;
}

// The reference returned holds only until the next entry is added, since the vector may then move
// its storage.
VariableEntry& clsEquation::AddVariable(std::string lowerName)
{
    // The entries may move: the fast pass links again, and the last Var write is looked up.
    shortcuts.Forget();
    variables.push_back(VariableEntry{std::move(lowerName), 0, false});
    return variables.back();
}

// Gives the index of an existing entry, or makes one that has no value yet. Tokens and handles
// keep this index rather than an address, which is why it stays good when the vector grows.
int clsEquation::Register(const std::string& lowerName)
{
    for (std::size_t i = 0; i < variables.size(); ++i)
        if (variables[i].Name == lowerName)
            return static_cast<int>(i);
    AddVariable(lowerName);
    return static_cast<int>(variables.size() - 1);
}

clsEquation::VarHandle clsEquation::Handle(std::string_view name)
{
    return VarHandle(static_cast<std::size_t>(Register(Lower(name))));
}

// The slow path of Var, taken when the name isn't spelled exactly as in the last write: after "x",
// writing "X" comes here and finds the same entry.
void clsEquation::StoreVariable(std::string_view name, double value)
{
    const std::string key = Lower(name);
    VariableEntry* v = Find(key);
    if (v == nullptr) {
        v = &AddVariable(key);
        lastVariable = static_cast<int>(variables.size() - 1);
    }
    v->Value = value;
    v->Defined = true;
    // Has to come after AddVariable, which forgets the shortcuts and may move the entries.
    shortcuts.Remember(name, &v->Value);
}

double clsEquation::Var(std::string_view name) const
{
    const VariableEntry* v = Find(Lower(name));
    return (v != nullptr && v->Defined) ? v->Value : 0;
}

void clsEquation::VarRemove(std::string_view name)
{
    needsSolve = true;
    // Needed for the last written name too: Var writes through that shortcut without setting
    // Defined, so a later Var of this name would store a value in a variable still marked
    // undefined.
    shortcuts.Forget();
    if (VariableEntry* v = Find(Lower(name))) {
        v->Defined = false;
        v->Value = 0;
    }
}

void clsEquation::VarClear()
{
    needsSolve = true;
    shortcuts.Forget();
    for (VariableEntry& v : variables) {
        v.Defined = false;
        v.Value = 0;
    }
}

void clsEquation::Graus(bool value)
{
    if (value != graus)
        needsSolve = true;
    graus = value;
}

int clsEquation::Tokenize()
{
    tokens.clear();
    std::size_t characters = 0;
    // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are left out, so "é"
    // counts once.
    for (char c : equation)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    // The character position is a 16-bit counter.
    if (characters >= static_cast<std::size_t>(Int16Max))
        return ErrOverflow;

    // The plan is made anew: the fast pass links again. Variables keep their entries and
    // values, so handles and the names of the new text find them where they were.
    shortcuts.Forget();

    int depth = 0;
    std::string pending;
    int mode = 0; // 0 nothing pending, 1 a name, 2 a number
    // Tells the two meanings of "-" apart: it subtracts after a name, a number or ")", as in
    // "2-3", and negates elsewhere, as in "2*-3" or "(-3".
    bool operandEnded = false;
    bool overflow = false;

    // The lambda can't leave Tokenize itself, so it drops the token and sets overflow, which is
    // tested after each character and again after the last flush.
    auto emit = [&](TokenKind kind, std::string text, int priority) {
        if (priority > Int16Max || priority < Int16Min || tokens.size() >= MaxTokens) {
            overflow = true;
            return;
        }
        Token t;
        t.Kind = kind;
        t.Text = std::move(text);
        t.Priority = static_cast<std::int16_t>(priority);
        switch (kind) {
        case TokenKind::Number: ReadNumber(t); break;
        case TokenKind::Name:
            if (t.Text == "pi")
                t.Name = NameKind::Pi;
            else if (t.Text == "e")
                t.Name = NameKind::E;
            else if (t.Text == "rnd")
                t.Name = NameKind::Random;
            else
                t.Variable = Register(t.Text);
            break;
        // The text looked up includes the parenthesis, as in "sin(". An unknown name is no
        // scanning error: the token keeps -1.
        case TokenKind::Function: t.Function = FindFunction(t.Text); break;
        default: break;
        }
        tokens.push_back(std::move(t));
    };
    auto emitNumber = [&] { emit(TokenKind::Number, pending, 0); };
    auto flush = [&] {
        if (mode == 1)
            emit(TokenKind::Name, pending, depth + 6);
        else if (mode == 2)
            emitNumber();
        // Only the text is cleared. The caller must reset mode, or the next flush would emit an
        // empty token.
        pending.clear();
    };
    auto emitOperator = [&](TokenKind kind, char text, int priority) {
        flush();
        emit(kind, std::string(1, text), priority);
        mode = 0;
        operandEnded = false;
    };

    for (const char c : equation) {
        switch (KindOf(c)) {
        case CharacterKind::Letter:
            if (mode == 0) {
                pending.assign(1, c);
            } else if (mode == 2) {
                // A number directly followed by a name multiplies it.
                emitNumber();
                // Same priority as a written "*": "2x^2" is 2*(x^2), and in "1/2x" the division
                // comes first.
                emit(TokenKind::Multiply, "*", depth + 3);
                pending.assign(1, c);
            } else {
                pending += c;
            }
            mode = 1;
            operandEnded = true;
            break;
        case CharacterKind::Digit:
            if (mode == 0) {
                pending.assign(1, c == '.' ? ',' : c);
                mode = 2;
            } else {
                pending += c == '.' ? ',' : c;
            }
            operandEnded = true;
            break;
        case CharacterKind::Open:
            if (mode == 1) {
                emit(TokenKind::Function, pending + "(", depth + 7);
            } else {
                if (mode == 2) {
                    emitNumber();
                    emit(TokenKind::Multiply, "*", depth + 3);
                }
                emit(TokenKind::Open, "(", depth + 7);
            }
            depth += 7;
            // At depth 32760 one more "(" still gets priority 32767 and passes emit; the depth it
            // leaves, 32767, is what fails here.
            if (depth > MaxDepth)
                overflow = true;
            pending.clear();
            mode = 0;
            operandEnded = false;
            break;
        case CharacterKind::Operator:
            switch (c) {
            case '*': emitOperator(TokenKind::Multiply, c, depth + 3); break;
            case '/': emitOperator(TokenKind::Divide, c, depth + 3); break;
            case '\\': emitOperator(TokenKind::IntegerDivide, c, depth + 3); break;
            case '+': emitOperator(TokenKind::Add, c, depth + 1); break;
            // Negation, kept as "~", ranks above * and below ^, so "-2^2" raises first and gives
            // -4.
            case '-':
                if (operandEnded)
                    emitOperator(TokenKind::Subtract, '-', depth + 1);
                else
                    emitOperator(TokenKind::Negate, '~', depth + 4);
                break;
            case '^': emitOperator(TokenKind::Power, c, depth + 5); break;
            default: emitOperator(TokenKind::Remainder, c, depth + 2); break; // '%'
            }
            break;
        case CharacterKind::Comma:
            flush();
            emit(TokenKind::Empty, std::string(), 0);
            mode = 0;
            operandEnded = false;
            break;
        case CharacterKind::Close:
            flush();
            // Emitted before depth falls, so ")" has the priority of its "(", and everything
            // applied between them ranks higher.
            emit(TokenKind::Close, ")", depth);
            depth -= 7;
            // Each unmatched ")" lowers depth by 7; the 4682nd brings it to -32774, an overflow
            // rather than a parentheses error.
            if (depth < Int16Min)
                overflow = true;
            operandEnded = true;
            mode = 0;
            break;
        case CharacterKind::Skipped: break; // the name or number goes on after it
        }
        if (overflow)
            return ErrOverflow;
    }
    // The last name or number has no character after it to end it.
    flush();
    if (overflow)
        return ErrOverflow;
    if (depth != 0)
        return ErrParentheses;

    // Positions count from 1. In "2*(3+4)" the priorities are "*" 3, "(" 7, "+" 8 and ")" 7, so
    // the order is 5, 3, 7, 2.
    std::vector<int> order;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].Priority >= 1)
            order.push_back(static_cast<int>(i + 1));
    // The sort must be stable: equal priorities keep text order, so "8-3-2" is (8-3)-2 = 3.
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return tokens[a - 1].Priority > tokens[b - 1].Priority; });
    evalOrder = std::move(order);
    isParsed = true;
    Compile(tokens, evalOrder, plan, work);
    return Ok;
}

void clsEquation::Raise(int number, int token)
{
    needsSolve = true;
    std::string text = ErrorText(number);
    if (token >= 0 && token < static_cast<int>(tokens.size())) {
        // A function token's text already ends in "(", so adding ")" makes "sin()" in the message.
        // With token -1 nothing is added.
        if (number == ErrUndefinedVariable)
            text += tokens[token].Text;
        else if (number == ErrUnknownFunction || number == ErrNoArgument)
            text += tokens[token].Text + ")";
    }
    throw InterpreterError(number, std::move(text));
}

int clsEquation::Evaluate(bool byReduction, bool quiet)
{
    auto fail = [&](int number, int token) {
        if (!quiet)
            Raise(number, token);
        needsSolve = true;
        return number;
    };
    if (!isParsed) {
        if (const int status = Tokenize(); status != Ok)
            return fail(status, -1);
    }
    // Reached by a blank text, and by a new instance, which starts as parsed with no tokens.
    if (tokens.empty())
        return fail(ErrInvalid, -1);
    hasError = false;
    solution = 1000;
    double value = 0;
    int token = -1;
    int status = Ok;
    if (byReduction) {
        const Outcome o = Reduce(tokens, evalOrder, variables, work);
        status = o.Status;
        value = o.Value;
        token = o.Token;
    } else {
        // Linked here, where the variables were just checked, for the next Solve.
        if (shortcuts.Fast == nullptr && LinkFast(plan, variables))
            shortcuts.Fast = plan.Fast.data();
        status = RunPlan(plan, variables, value, token);
    }
    // Positive statuses are the error numbers to raise. DomainFailure has to stay outside that
    // range to reach the branch below.
    if (status > 0)
        return fail(status, token);
    if (status == DomainFailure) {
        hasError = true;
        solution = 1000;
    } else {
        solution = value;
    }
    needsSolve = false;
    return 0;
}

void clsEquation::SolveCarefully() { Evaluate(false); }

void clsEquation::SolveByReduction() { Evaluate(true); }
