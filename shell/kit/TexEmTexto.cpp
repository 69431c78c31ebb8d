// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/TexEmTexto.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace {

// Turns a TeX formula into a line of Unicode text that can be read aloud, and notes the first
// fault met. LerTex gives the formula to a Linearizador, which reads it from left to right by
// recursive descent: Sequencia collects pieces, Uma reads one token, and a table leads from a
// command's name to the method that reads it and its arguments. Each piece carries a type, and
// Juntar uses the types to set blanks and parentheses when the pieces become text. A fault does
// not stop the result: the text read is still returned beside it.
const QHash<QString, QString>& Simbolos()
{
    static const QHash<QString, QString> s = {
        {"alpha", "α"},    {"beta", "β"},    {"gamma", "γ"},   {"delta", "δ"},    {"epsilon", "ε"}, {"varepsilon", "ε"},
        {"zeta", "ζ"},     {"eta", "η"},     {"theta", "θ"},   {"vartheta", "ϑ"}, {"iota", "ι"},    {"kappa", "κ"},
        {"lambda", "λ"},   {"mu", "μ"},      {"nu", "ν"},      {"xi", "ξ"},       {"pi", "π"},      {"rho", "ρ"},
        {"sigma", "σ"},    {"tau", "τ"},     {"upsilon", "υ"}, {"phi", "φ"},      {"varphi", "φ"},  {"chi", "χ"},
        {"psi", "ψ"},      {"omega", "ω"},   {"Gamma", "Γ"},   {"Delta", "Δ"},    {"Theta", "Θ"},   {"Lambda", "Λ"},
        {"Xi", "Ξ"},       {"Pi", "Π"},      {"Sigma", "Σ"},   {"Phi", "Φ"},      {"Psi", "Ψ"},     {"Omega", "Ω"},
        {"infty", "∞"},    {"partial", "∂"}, {"prime", "′"},   {"ldots", "…"},    {"dots", "…"},    {"cdots", "…"},
        {"emptyset", "∅"}, {"forall", "∀"},  {"exists", "∃"},  {"neg", "¬"},      {"deg", "°"},     {"%", "%"},
        {"{", "{"},        {"}", "}"},       {"lbrace", "{"},  {"rbrace", "}"},   {"langle", "⟨"},  {"rangle", "⟩"},
        {"lfloor", "⌊"},   {"rfloor", "⌋"},  {"lceil", "⌈"},   {"rceil", "⌉"},    {"vert", "|"},    {"|", "‖"},
        {"#", "#"},        {"&", "&"},       {"_", "_"}};
    return s;
}

// These become Binario pieces, which Juntar sets between blanks or, after an opener or another
// operator, against what follows.
const QHash<QString, QString>& Operacoes()
{
    static const QHash<QString, QString> s
        = {{"cdot", "·"}, {"times", "×"}, {"div", "÷"},      {"pm", "±"},    {"mp", "∓"}, {"cup", "∪"},
           {"cap", "∩"},  {"circ", "∘"},  {"setminus", "∖"}, {"wedge", "∧"}, {"vee", "∨"}};
    return s;
}

// The body of a limit ends before any of these, since RelacaoAdiante looks here too; a new entry
// therefore also changes where limits stop.
const QHash<QString, QString>& Relacoes()
{
    static const QHash<QString, QString> s = {{"leq", "≤"},
                                              {"le", "≤"},
                                              {"geq", "≥"},
                                              {"ge", "≥"},
                                              {"neq", "≠"},
                                              {"ne", "≠"},
                                              {"approx", "≈"},
                                              {"equiv", "≡"},
                                              {"to", "→"},
                                              {"rightarrow", "→"},
                                              {"longrightarrow", "→"},
                                              {"leftarrow", "←"},
                                              {"Rightarrow", "⇒"},
                                              {"Leftarrow", "⇐"},
                                              {"Leftrightarrow", "⇔"},
                                              {"iff", "⇔"},
                                              {"implies", "⇒"},
                                              {"in", "∈"},
                                              {"notin", "∉"},
                                              {"subset", "⊂"},
                                              {"subseteq", "⊆"},
                                              {"mid", "|"},
                                              {"lt", "<"},
                                              {"gt", ">"},
                                              {"sim", "∼"},
                                              {"mapsto", "↦"}};
    return s;
}

// Each is read as its own name. A name that is in none of the tables is reported as an unknown
// command.
const QStringList& NomesDeFuncoes()
{
    static const QStringList s
        = {"sin",  "cos",  "tan",  "cot",    "sec",    "csc",    "ln",  "log", "exp", "max", "min",
           "sinh", "cosh", "tanh", "arcsin", "arccos", "arctan", "det", "sup", "inf", "lg"};
    return s;
}

// The text written with the characters of `para` in place of those of `de`; empty when one of
// its characters has no such form.
QString Transcrito(const QString& texto, const QString& de, const QString& para)
{
    QString r;
    for (QChar c : texto) {
        // The two strings are paired by position, so they must have the same length and the same
        // order; a character added to one needs its partner at the same place in the other.
        const int i = de.indexOf(c);
        if (i < 0)
            return {};
        r += para[i];
    }
    return r;
}

// "n+1" gives "ⁿ⁺¹", but "x" gives an empty string, as it is not in the list, and Expoente then
// writes it after a "^". Both the hyphen and the minus sign are listed because Juntar's text has
// the latter.
QString Superior(const QString& texto)
{
    static const QString de = QStringLiteral("0123456789+-−=()ni′");
    static const QString para = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁻⁼⁽⁾ⁿⁱ′");
    return Transcrito(texto, de, para);
}

// "ij" gives "ᵢⱼ"; one character outside the list, such as "b", makes the whole result empty, so
// that a subscript is never half small and half normal.
QString Inferior(const QString& texto)
{
    static const QString de = QStringLiteral("0123456789+-−=()aeoxhklmnpstij");
    static const QString para = QStringLiteral("₀₁₂₃₄₅₆₇₈₉₊₋₋₌₍₎ₐₑₒₓₕₖₗₘₙₚₛₜᵢⱼ");
    return Transcrito(texto, de, para);
}

// True when a piece of linear text reads as one thing (x, 2x, f(x), x²): nothing at its top
// level separates it.
bool Atomico(const QString& texto)
{
    // Signs inside brackets do not count: "f(x + 1)" is one thing, since its plus stands at level
    // 1, while "x + 1" is not. A leading minus separates too, so "−x" gets parentheses under
    // Envolver. Empty text is not one thing either.
    int nivel = 0;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == '(' || c == '[' || c == '{')
            ++nivel;
        else if (c == ')' || c == ']' || c == '}')
            --nivel;
        else if (nivel == 0 && (c.isSpace() || QStringLiteral("+−-·×÷/=<>±,→").contains(c)))
            return false;
    }
    return !texto.isEmpty();
}

// Keeps the grouping that braces gave in TeX once they are gone: "x + 1" becomes "(x + 1)", "2x"
// stays, and an empty argument shows as "()".
QString Envolver(const QString& texto) { return Atomico(texto) ? texto : QStringLiteral("(%1)").arg(texto); }

// Holds the state of one reading. The methods share the position i, and each leaves it just after
// what it took, so the order of the calls is the order of the source. An object is used up by one
// reading.
class Linearizador {
public:
    explicit Linearizador(const QString& tex) : t(tex) { }

    TexLido Tudo()
    {
        if (t.trimmed().isEmpty())
            Falha(QStringLiteral("fórmula vazia"));
        TexLido r;
        // At the top level a stray closing brace is reported and skipped, so this runs to the end
        // of the formula.
        r.texto = Juntar(Sequencia(false, false));
        // Can be known only once the whole formula has been read.
        if (esquerdas > 0)
            Falha(QStringLiteral("\\left sem \\right"));
        r.erro = erro;
        return r;
    }

private:
    // The kind of a piece, by which Juntar spaces it: relations always get blanks around them,
    // operators when something stands before them, a comma a blank after it, and a function's name
    // blanks towards its neighbours. Abre tells that a sign after it is unary.
    enum class Tipo { Operando, Binario, Relacao, Abre, Fecha, Virgula, Nome };
    struct Peca {
        QString texto;
        Tipo tipo = Tipo::Operando;
        // Set by Fracao alone; it lets Juntar add parentheses when a neighbour could be taken into
        // the denominator.
        bool fracao = false;
    };

    const QString t;
    // The next character not yet read.
    int i = 0;
    QString erro; // the first fault met, empty when none
    int nivel = 0; // groups and arguments open now
    int esquerdas = 0; // \left not yet closed by \right

    // Groups nested deeper than this are a fault, not a reason to run out of stack.
    static constexpr int NivelMaximo = 64;

    // Later faults are often mere results of the first, such as the groups left open when Entrar
    // skips the rest, so the first is the one kept.
    void Falha(const QString& porque)
    {
        if (erro.isEmpty())
            erro = porque;
    }

    // Enters a group or an argument; false (and the rest of the formula skipped) when too deep.
    bool Entrar()
    {
        // After a true answer the caller must lower nivel again when its group or argument ends.
        // After a false one i is at the end of the formula, which makes the sequences still open
        // stop by themselves.
        if (nivel >= NivelMaximo) {
            Falha(QStringLiteral("grupos encaixados a mais de %1 níveis").arg(NivelMaximo));
            i = t.size();
            return false;
        }
        ++nivel;
        return true;
    }

    void SaltarBrancos()
    {
        while (i < t.size() && t[i].isSpace())
            ++i;
    }

    QString Comando()
    {
        // At a backslash: the command's name, letters or one other character.
        ++i;
        if (i >= t.size()) {
            Falha(QStringLiteral("\\ no fim da fórmula"));
            return {};
        }
        // A command that is not letters is one character long: "\," gives "," and "\{" gives "{".
        if (!t[i].isLetter())
            return QString(t[i++]);
        // The name ends at the first character that is not a letter, so "\alpha2" is alpha
        // followed by 2.
        const int inicio = i;
        while (i < t.size() && t[i].isLetter())
            ++i;
        return t.mid(inicio, i - inicio);
    }

    // A group {…} as raw text, for \text and \operatorname.
    QString GrupoCru(const QString& de)
    {
        SaltarBrancos();
        if (i >= t.size() || t[i] == '}') {
            Falha(QStringLiteral("falta o argumento de \\%1").arg(de));
            return {};
        }
        // Without braces the argument is one character, as in TeX.
        if (t[i] != '{')
            return QString(t[i++]);
        int dentro = 0;
        const int inicio = ++i;
        // Inner braces are counted and kept in the text. In "{a{b}c}" the first "}" finds the
        // count at 1 and lowers it to 0, the second finds 0 and ends the group, giving "a{b}c".
        while (i < t.size()) {
            if (t[i] == '{')
                ++dentro;
            else if (t[i] == '}' && dentro-- == 0)
                break;
            ++i;
        }
        if (i >= t.size()) {
            Falha(QStringLiteral("falta } a fechar o argumento de \\%1").arg(de));
            return t.mid(inicio);
        }
        const QString r = t.mid(inicio, i - inicio);
        // Steps over the closing brace, which is not part of the text.
        ++i;
        return r;
    }

    // The argument of a command or of ^ and _: a group or a single token, linear.
    // `de` names what takes it in a fault ("\\frac", "^").
    QString Argumento(const QString& de)
    {
        SaltarBrancos();
        // The brace is left unread: it closes the group around the command, and taking it here
        // would leave that group open.
        if (i >= t.size() || t[i] == '}') {
            Falha(QStringLiteral("falta um argumento a %1").arg(de));
            return {};
        }
        if (!Entrar())
            return {};
        QString r;
        if (t[i] == '{') {
            ++i;
            r = Juntar(Sequencia(true, false));
        } else {
            // Without braces one token is the argument, so "\frac12" reads 1 and then 2. The token
            // may be a command with arguments of its own, which is why this branch too counts as a
            // level.
            QList<Peca> uma;
            Uma(uma);
            r = Juntar(uma);
        }
        --nivel;
        return r;
    }

    // Pieces up to the closing brace (emGrupo) or the end; with ateRelacao it stops before a
    // relation of its own level, for the body of a limit.
    QList<Peca> Sequencia(bool emGrupo, bool ateRelacao)
    {
        QList<Peca> pecas;
        for (;;) {
            SaltarBrancos();
            if (i >= t.size()) {
                if (emGrupo)
                    Falha(QStringLiteral("falta } a fechar um grupo {"));
                break;
            }
            if (t[i] == '}') {
                if (emGrupo)
                    ++i;
                // A group takes its own closing brace. The body of a limit stops at the brace
                // without taking it, because it belongs to a group opened outside the limit.
                if (emGrupo || ateRelacao)
                    break;
                Falha(QStringLiteral("} sem { que feche"));
                ++i;
                continue;
            }
            // Checked before each token, so relations inside braces go unseen: Uma takes a group
            // whole.
            if (ateRelacao && RelacaoAdiante())
                break;
            Uma(pecas);
        }
        return pecas;
    }

    // True when the next token is a relation (=, <, >, \leq, \to, ...), without reading it.
    bool RelacaoAdiante() const
    {
        // The caller must have made sure that a character is left at i.
        const QChar c = t[i];
        if (c == '=' || c == '<' || c == '>')
            return true;
        if (c != '\\')
            return false;
        int fim = i + 1;
        while (fim < t.size() && t[fim].isLetter())
            ++fim;
        // The whole name is compared, so "\left" is not mistaken for the relation "\le".
        return Relacoes().contains(t.mid(i + 1, fim - i - 1));
    }

    // A piece of the formula read on its own (the index of a root, the name of an operator), its
    // faults counted as the formula's.
    QString Dentro(const QString& pedaco)
    {
        Linearizador outro(pedaco);
        // Starts from the depth reached here, so that groups within the piece count towards the
        // same limit.
        outro.nivel = nivel + 1;
        QString r = outro.Juntar(outro.Sequencia(false, false));
        if (outro.esquerdas > 0)
            outro.Falha(QStringLiteral("\\left sem \\right"));
        // Passed through Falha, so a fault already noted in the outer formula keeps its place.
        if (!outro.erro.isEmpty())
            Falha(outro.erro);
        return r;
    }

    // At the [ of \sqrt[n]{x}: the index up to its ], which a ] inside braces does not close.
    QString Indice()
    {
        int dentro = 0;
        const int inicio = ++i;
        // In "[{]}]" the first "]" is passed because the brace around it is open, and the second
        // ends the index.
        while (i < t.size() && !(t[i] == ']' && dentro == 0)) {
            if (t[i] == '{')
                ++dentro;
            else if (t[i] == '}')
                --dentro;
            ++i;
        }
        if (i >= t.size()) {
            Falha(QStringLiteral("falta ] a fechar o índice de \\sqrt["));
            return Dentro(t.mid(inicio));
        }
        const QString pedaco = t.mid(inicio, i - inicio);
        ++i;
        return Dentro(pedaco);
    }

    // Writes a superscript or subscript with small characters where they all exist, else after "^"
    // or "_". "x^{n+1}" has the argument "n + 1"; without its blanks it has a small form, giving
    // "xⁿ⁺¹". "e^{x+1}" has none because of the x, and gives "e^(x + 1)".
    void Expoente(QList<Peca>& pecas, bool superior)
    {
        const QString a = Argumento(superior ? QStringLiteral("^") : QStringLiteral("_"));
        const QString junto = QString(a).remove(QLatin1Char(' '));
        const QString pequeno = superior ? Superior(junto) : Inferior(junto);
        QString texto = !pequeno.isEmpty() ? pequeno : QStringLiteral("%1%2").arg(superior ? "^" : "_", Envolver(a));
        if (superior && (a == "′" || a == "′′"))
            texto = a;
        // Joined to the text of the piece before, which keeps its type: in "\sin^2 x" the piece
        // "sin²" is still a name and gets its blank before x. After an operator or a relation, or
        // with nothing before, it stands as a piece of its own.
        if (!pecas.isEmpty() && pecas.back().tipo != Tipo::Binario && pecas.back().tipo != Tipo::Relacao)
            pecas.back().texto += texto;
        else
            pecas.append({texto, Tipo::Operando});
    }

    // Reads one token (and what it takes) and appends what it reads as.
    void Uma(QList<Peca>& pecas)
    {
        SaltarBrancos();
        if (i >= t.size())
            return;
        const QChar c = t[i];
        if (c == '{') {
            ++i;
            if (!Entrar())
                return;
            // The group becomes one operand, whatever it holds. So "1{,}5" reads "1,5", while in
            // "1,5" the bare comma is a separator and gives "1, 5".
            const QString dentro = Juntar(Sequencia(true, false));
            --nivel;
            pecas.append({dentro, Tipo::Operando});
            return;
        }
        if (c == '^' || c == '_') {
            ++i;
            Expoente(pecas, c == '^');
            return;
        }
        if (c == '\'') {
            ++i;
            if (!pecas.isEmpty())
                pecas.back().texto += QStringLiteral("′");
            return;
        }
        if (c != '\\') {
            ++i;
            if (c == '-' || c == '+' || c == '*')
                pecas.append({c == '-'       ? QStringLiteral("−")
                                  : c == '+' ? QStringLiteral("+")
                                             : QStringLiteral("·"),
                              Tipo::Binario});
            else if (c == '=' || c == '<' || c == '>')
                pecas.append({QString(c), Tipo::Relacao});
            else if (c == '(' || c == '[')
                pecas.append({QString(c), Tipo::Abre});
            else if (c == ')' || c == ']')
                pecas.append({QString(c), Tipo::Fecha});
            else if (c == ',' || c == ';')
                pecas.append({QString(c), Tipo::Virgula});
            else if (c == '~')
                pecas.append({QStringLiteral(" "), Tipo::Operando});
            else
                pecas.append({QString(c), Tipo::Operando});
            return;
        }
        const QString nome = Comando();
        // An unknown name gives a null method pointer. It is then a fault, yet its name stays in
        // the text. An empty name comes from a backslash at the end, which Comando has already
        // reported.
        if (const Leitor ler = Comandos().value(nome))
            (this->*ler)(pecas, nome);
        else if (!nome.isEmpty()) {
            Falha(QStringLiteral("comando desconhecido \\%1").arg(nome));
            pecas.append({nome, Tipo::Operando});
        }
    }

    // ---- the readings of the commands, each after its backslash and name ----

    using Leitor = void (Linearizador::*)(QList<Peca>&, const QString&);

    void Fracao(QList<Peca>& pecas, const QString& nome)
    {
        // The two arguments are read in separate statements because each moves i and the numerator
        // comes first. "\frac{x+1}{2}" becomes "(x + 1)/2".
        const QString cima = Argumento(QLatin1Char('\\') + nome);
        const QString baixo = Argumento(QLatin1Char('\\') + nome);
        pecas.append({Envolver(cima) + "/" + Envolver(baixo), Tipo::Operando, true});
    }

    void Raiz(QList<Peca>& pecas, const QString& nome)
    {
        SaltarBrancos();
        QString indice;
        if (i < t.size() && t[i] == '[')
            indice = Indice();
        const QString dentro = Argumento(QLatin1Char('\\') + nome);
        QString raiz = QStringLiteral("√") + Envolver(dentro);
        if (!indice.isEmpty()) {
            // "\sqrt[3]{x}" gives "³√x". An index with no small form is said in words:
            // "\sqrt[k]{x}" gives "raiz de índice k de x".
            const QString pequeno = Superior(indice);
            raiz = pequeno.isEmpty() ? QStringLiteral("raiz de índice %1 de %2").arg(indice, Envolver(dentro))
                                     : pequeno + raiz;
        }
        pecas.append({raiz, Tipo::Operando});
    }

    // \lim_{x \to a} f(x): "lim de f(x) quando x → a"; the body runs to a relation of its level.
    void Limite(QList<Peca>& pecas, const QString& nome)
    {
        SaltarBrancos();
        if (t.mid(i, 7) == "\\limits")
            i += 7;
        SaltarBrancos();
        QString onde;
        if (i < t.size() && t[i] == '_') {
            ++i;
            // The condition comes first in the source but last in the text, so it is kept aside
            // while the body is read.
            onde = Argumento(QLatin1Char('\\') + nome);
        }
        // In "\lim_{x \to a} f(x) = L" the body is "f(x)"; the "=" is left for the caller, and the
        // whole reads "lim de f(x) quando x → a = L".
        const QString corpo = Juntar(Sequencia(false, true));
        QString texto = QStringLiteral("lim");
        if (!corpo.isEmpty())
            texto += QStringLiteral(" de ") + corpo;
        if (!onde.isEmpty())
            texto += QStringLiteral(" quando ") + onde;
        pecas.append({texto, Tipo::Operando});
    }

    // \left( \right) \bigl| ...: the delimiter itself; \left. nothing.
    void Delimitador(QList<Peca>& pecas, const QString& nome)
    {
        SaltarBrancos();
        if (i >= t.size() || t[i] == '}') {
            Falha(QStringLiteral("falta o delimitador de \\%1").arg(nome));
            return;
        }
        // Only \left and \right are counted as a pair; the \big family sets a size and need not
        // match.
        if (nome == "left")
            ++esquerdas;
        else if (nome == "right" && --esquerdas < 0) {
            Falha(QStringLiteral("\\right sem \\left"));
            // Back to zero, so that one \right too many does not cancel a later \left.
            esquerdas = 0;
        }
        QString d;
        if (t[i] == '\\') {
            const QString n = Comando();
            // A command such as \lfloor gives its symbol; a name not in the table stands as it is.
            d = Simbolos().value(n, n);
        } else {
            d = t[i++];
        }
        // The invisible delimiter adds no piece, but it has been counted above, so "\left." still
        // pairs with its \right.
        if (d == ".")
            return;
        // The names for an opening delimiter are \left and those that end in l, \bigl and \Bigl;
        // the others close.
        const bool abre = nome == "left" || nome.endsWith('l');
        pecas.append({d, abre ? Tipo::Abre : Tipo::Fecha});
    }

    // Taken raw, so that words keep their blanks and a hyphen is not turned into a minus sign.
    void Texto(QList<Peca>& pecas, const QString& nome) { pecas.append({GrupoCru(nome), Tipo::Operando}); }

    // The raw name is then read as a formula, so a space command within it works:
    // "\operatorname{arc\,tg}" gives "arc tg", spaced like the name of a function.
    void NomeDeOperador(QList<Peca>& pecas, const QString& nome) { pecas.append({Dentro(GrupoCru(nome)), Tipo::Nome}); }

    // \mathrm{x} and the like: the letters as they are.
    void Estilo(QList<Peca>& pecas, const QString& nome)
    {
        pecas.append({Argumento(QLatin1Char('\\') + nome), Tipo::Operando});
    }

    void Duplo(QList<Peca>& pecas, const QString& nome)
    {
        // A letter without a double-struck form here is returned unchanged.
        static const QHash<QString, QString> duplas = {{"R", "ℝ"}, {"N", "ℕ"}, {"Z", "ℤ"}, {"Q", "ℚ"}, {"C", "ℂ"}};
        const QString a = Argumento(QLatin1Char('\\') + nome);
        pecas.append({duplas.value(a, a), Tipo::Operando});
    }

    void Barra(QList<Peca>& pecas, const QString& nome)
    {
        // A combining mark acts on the character before it, so it must follow the argument and
        // sits over its last character.
        pecas.append({Argumento(QLatin1Char('\\') + nome) + QStringLiteral("\u0304"), Tipo::Operando});
    }

    void Vector(QList<Peca>& pecas, const QString& nome)
    {
        pecas.append({Argumento(QLatin1Char('\\') + nome) + QStringLiteral("\u20D7"), Tipo::Operando});
    }

    // Being an operand, the blank counts as a neighbour of a fraction: "\frac{1}{2}\,x" gives
    // "(1/2) x". Juntar folds blanks that meet.
    void Espaco(QList<Peca>& pecas, const QString&) { pecas.append({QStringLiteral(" "), Tipo::Operando}); }

    // \rule{w}{h}: a bar of a given width and height, nothing to read aloud.
    void Regua(QList<Peca>&, const QString& nome)
    {
        // Both groups must be read even though nothing is done with them, or the measures would
        // appear in the text.
        GrupoCru(nome);
        GrupoCru(nome);
    }

    void Nada(QList<Peca>&, const QString&) { }

    // The name is surely in the table, as Comandos registers this method for the table's own keys;
    // the same holds for Relacao and Simbolo.
    void Operacao(QList<Peca>& pecas, const QString& nome) { pecas.append({Operacoes().value(nome), Tipo::Binario}); }

    void Relacao(QList<Peca>& pecas, const QString& nome) { pecas.append({Relacoes().value(nome), Tipo::Relacao}); }

    void Simbolo(QList<Peca>& pecas, const QString& nome) { pecas.append({Simbolos().value(nome), Tipo::Operando}); }

    void Funcao(QList<Peca>& pecas, const QString& nome) { pecas.append({nome, Tipo::Nome}); }

    // Every command the reading knows, and how it reads; any other is a fault.
    static const QHash<QString, Leitor>& Comandos()
    {
        // Built once, at the first command read, and shared by later readings.
        static const QHash<QString, Leitor> comandos = [] {
            struct Leitura {
                std::initializer_list<const char*> nomes;
                Leitor ler;
            };
            const Leitura leituras[] = {
                {{"frac", "dfrac", "tfrac"}, &Linearizador::Fracao},
                {{"sqrt"}, &Linearizador::Raiz},
                {{"lim"}, &Linearizador::Limite},
                {{"left", "right", "bigl", "bigr", "big", "Big", "Bigl", "Bigr"}, &Linearizador::Delimitador},
                {{"text", "textrm", "mbox", "textit", "textbf"}, &Linearizador::Texto},
                {{"operatorname"}, &Linearizador::NomeDeOperador},
                {{"mathrm", "mathit", "mathbf", "boldsymbol", "mathsf"}, &Linearizador::Estilo},
                {{"mathbb"}, &Linearizador::Duplo},
                {{"overline", "bar"}, &Linearizador::Barra},
                {{"vec"}, &Linearizador::Vector},
                {{",", ";", ":", " ", "quad", "qquad"}, &Linearizador::Espaco},
                {{"rule"}, &Linearizador::Regua},
                {{"!", "displaystyle", "textstyle", "limits"}, &Linearizador::Nada},
            };
            QHash<QString, Leitor> r;
            // The keys of the symbol tables become commands by themselves, so a new symbol needs
            // an entry in its table and nothing here.
            for (auto it = Operacoes().begin(); it != Operacoes().end(); ++it)
                r.insert(it.key(), &Linearizador::Operacao);
            for (auto it = Relacoes().begin(); it != Relacoes().end(); ++it)
                r.insert(it.key(), &Linearizador::Relacao);
            for (auto it = Simbolos().begin(); it != Simbolos().end(); ++it)
                r.insert(it.key(), &Linearizador::Simbolo);
            for (const QString& f : NomesDeFuncoes())
                r.insert(f, &Linearizador::Funcao);
            // Inserted last: a name that were also in a table above would take the reading given
            // here, since insert replaces.
            for (const Leitura& l : leituras)
                for (const char* nome : l.nomes)
                    r.insert(QString::fromLatin1(nome), l.ler);
            return r;
        }();
        return comandos;
    }

    static QString Juntar(const QList<Peca>& pecas)
    {
        // A fraction next to a factor or a function's name is put in parentheses, so that
        // "1/2 ln x" cannot be read as 1/(2 ln x).
        QList<Peca> juntas = pecas;
        // "\frac{1}{2}\ln x" gives "(1/2) ln x", while "\frac{1}{2} + x" stays "1/2 + x", because
        // an operator already sets the fraction apart.
        for (int k = 0; k < juntas.size(); ++k) {
            if (!juntas[k].fracao)
                continue;
            const auto fator = [](Tipo t) { return t == Tipo::Operando || t == Tipo::Nome; };
            const bool antes = k > 0 && (fator(juntas[k - 1].tipo) || juntas[k - 1].tipo == Tipo::Fecha);
            const bool depois
                = k + 1 < juntas.size() && (fator(juntas[k + 1].tipo) || juntas[k + 1].tipo == Tipo::Abre);
            if (antes || depois)
                juntas[k].texto = QStringLiteral("(%1)").arg(juntas[k].texto);
        }
        QString r;
        for (int k = 0; k < juntas.size(); ++k) {
            const Peca& p = juntas[k];
            // The first piece is treated as if it followed an opener, so that a sign at the start
            // is unary.
            const Tipo antes = k > 0 ? juntas[k - 1].tipo : Tipo::Abre;
            switch (p.tipo) {
            case Tipo::Binario: {
                // "a-b" gives "a − b", but "-x" gives "−x" and "x \to -1" gives "x → −1".
                const bool unario
                    = antes == Tipo::Abre || antes == Tipo::Binario || antes == Tipo::Relacao || antes == Tipo::Virgula;
                r += unario ? p.texto : QStringLiteral(" %1 ").arg(p.texto);
                break;
            }
            case Tipo::Relacao: r += QStringLiteral(" %1 ").arg(p.texto); break;
            case Tipo::Virgula: r += p.texto + QStringLiteral(" "); break;
            case Tipo::Nome: {
                // "2\sin x" gives "2 sin x"; after an opener or a spaced operator no further blank
                // is needed.
                if (antes == Tipo::Operando || antes == Tipo::Fecha)
                    r += QStringLiteral(" ");
                r += p.texto;
                // A name gets a blank before its argument, except before a parenthesis: "\sin x"
                // gives "sin x", "\sin(x)" gives "sin(x)".
                const bool segue = k + 1 < juntas.size() && juntas[k + 1].tipo == Tipo::Operando
                    && !juntas[k + 1].texto.startsWith('(');
                if (segue)
                    r += QStringLiteral(" ");
                break;
            }
            default:
                if (p.tipo == Tipo::Operando && antes == Tipo::Nome && !r.endsWith(' ') && !p.texto.startsWith('('))
                    r += QStringLiteral(" ");
                r += p.texto;
                break;
            }
        }
        // Runs of blanks must be folded to one before the replacements, which take off a single
        // blank beside each parenthesis.
        return r.simplified()
            .replace(QStringLiteral("( "), QStringLiteral("("))
            .replace(QStringLiteral(" )"), QStringLiteral(")"));
    }
};

} // namespace

// A fresh reader for each formula, as its position and faults belong to one reading.
TexLido LerTex(const QString& tex) { return Linearizador(tex).Tudo(); }

// Gives the text even when the formula has a fault; a caller that must know of it uses LerTex.
QString TexEmTexto(const QString& tex) { return LerTex(tex).texto; }
