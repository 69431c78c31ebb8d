#include "shell/kit/TexEmTexto.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace {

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

const QHash<QString, QString>& Operacoes()
{
    static const QHash<QString, QString> s
        = {{"cdot", "·"}, {"times", "×"}, {"div", "÷"},      {"pm", "±"},    {"mp", "∓"}, {"cup", "∪"},
           {"cap", "∩"},  {"circ", "∘"},  {"setminus", "∖"}, {"wedge", "∧"}, {"vee", "∨"}};
    return s;
}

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
        const int i = de.indexOf(c);
        if (i < 0)
            return {};
        r += para[i];
    }
    return r;
}

QString Superior(const QString& texto)
{
    static const QString de = QStringLiteral("0123456789+-−=()ni′");
    static const QString para = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁻⁼⁽⁾ⁿⁱ′");
    return Transcrito(texto, de, para);
}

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

QString Envolver(const QString& texto) { return Atomico(texto) ? texto : QStringLiteral("(%1)").arg(texto); }

class Linearizador {
public:
    explicit Linearizador(const QString& tex) : t(tex) { }

    QString Tudo() { return Juntar(Sequencia(false, false)); }

private:
    enum class Tipo { Operando, Binario, Relacao, Abre, Fecha, Virgula, Nome };
    struct Peca {
        QString texto;
        Tipo tipo = Tipo::Operando;
        bool fracao = false;
    };

    const QString t;
    int i = 0;

    void SaltarBrancos()
    {
        while (i < t.size() && t[i].isSpace())
            ++i;
    }

    QString Comando()
    {
        // At a backslash: the command's name, letters or one other character.
        ++i;
        if (i >= t.size())
            return {};
        if (!t[i].isLetter())
            return QString(t[i++]);
        const int inicio = i;
        while (i < t.size() && t[i].isLetter())
            ++i;
        return t.mid(inicio, i - inicio);
    }

    // A group {…} as raw text, for \text and \operatorname.
    QString GrupoCru()
    {
        SaltarBrancos();
        if (i >= t.size())
            return {};
        if (t[i] != '{')
            return QString(t[i++]);
        int nivel = 0;
        const int inicio = ++i;
        while (i < t.size()) {
            if (t[i] == '{')
                ++nivel;
            else if (t[i] == '}' && nivel-- == 0)
                break;
            ++i;
        }
        const QString r = t.mid(inicio, i - inicio);
        ++i;
        return r;
    }

    // The argument of a command or of ^ and _: a group or a single token, linear.
    QString Argumento()
    {
        SaltarBrancos();
        if (i >= t.size())
            return {};
        if (t[i] == '{') {
            ++i;
            return Juntar(Sequencia(true, false));
        }
        QList<Peca> uma;
        Uma(uma);
        return Juntar(uma);
    }

    // Pieces up to the closing brace (emGrupo) or the end; with ateRelacao it stops before a
    // relation of its own level, for the body of a limit.
    QList<Peca> Sequencia(bool emGrupo, bool ateRelacao)
    {
        QList<Peca> pecas;
        for (;;) {
            SaltarBrancos();
            if (i >= t.size())
                break;
            if (t[i] == '}') {
                if (emGrupo)
                    ++i;
                if (emGrupo || ateRelacao)
                    break;
                ++i;
                continue;
            }
            if (ateRelacao) {
                const int guardado = i;
                QList<Peca> espreita;
                Uma(espreita);
                i = guardado;
                if (!espreita.isEmpty() && espreita.front().tipo == Tipo::Relacao)
                    break;
            }
            Uma(pecas);
        }
        return pecas;
    }

    void Expoente(QList<Peca>& pecas, bool superior)
    {
        const QString a = Argumento();
        const QString junto = QString(a).remove(QLatin1Char(' '));
        const QString pequeno = superior ? Superior(junto) : Inferior(junto);
        QString texto = !pequeno.isEmpty() ? pequeno : QStringLiteral("%1%2").arg(superior ? "^" : "_", Envolver(a));
        if (superior && (a == "′" || a == "′′"))
            texto = a;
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
            const QString dentro = Juntar(Sequencia(true, false));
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
        if (nome == "frac" || nome == "dfrac" || nome == "tfrac") {
            const QString cima = Argumento();
            const QString baixo = Argumento();
            pecas.append({Envolver(cima) + "/" + Envolver(baixo), Tipo::Operando, true});
        } else if (nome == "sqrt") {
            SaltarBrancos();
            QString indice;
            if (i < t.size() && t[i] == '[') {
                const int fim = t.indexOf(']', i);
                indice = Linearizador(t.mid(i + 1, fim - i - 1)).Tudo();
                i = fim + 1;
            }
            const QString dentro = Argumento();
            QString raiz = QStringLiteral("√") + Envolver(dentro);
            if (!indice.isEmpty()) {
                const QString pequeno = Superior(indice);
                raiz = pequeno.isEmpty() ? QStringLiteral("raiz de índice %1 de %2").arg(indice, Envolver(dentro))
                                         : pequeno + raiz;
            }
            pecas.append({raiz, Tipo::Operando});
        } else if (nome == "lim") {
            SaltarBrancos();
            if (t.mid(i, 7) == "\\limits")
                i += 7;
            SaltarBrancos();
            QString onde;
            if (i < t.size() && t[i] == '_') {
                ++i;
                onde = Argumento();
            }
            const QString corpo = Juntar(Sequencia(false, true));
            QString texto = QStringLiteral("lim");
            if (!corpo.isEmpty())
                texto += QStringLiteral(" de ") + corpo;
            if (!onde.isEmpty())
                texto += QStringLiteral(" quando ") + onde;
            pecas.append({texto, Tipo::Operando});
        } else if (nome == "left" || nome == "right" || nome == "bigl" || nome == "bigr" || nome == "big"
                   || nome == "Big" || nome == "Bigl" || nome == "Bigr") {
            SaltarBrancos();
            if (i >= t.size())
                return;
            QString d;
            if (t[i] == '\\') {
                const QString n = Comando();
                d = Simbolos().value(n, n);
            } else {
                d = t[i++];
            }
            if (d == ".")
                return;
            const bool abre = nome == "left" || nome.endsWith('l');
            pecas.append({d, abre ? Tipo::Abre : Tipo::Fecha});
        } else if (nome == "text" || nome == "textrm" || nome == "mbox" || nome == "textit" || nome == "textbf") {
            pecas.append({GrupoCru(), Tipo::Operando});
        } else if (nome == "operatorname") {
            pecas.append({Linearizador(GrupoCru()).Tudo(), Tipo::Nome});
        } else if (nome == "mathrm" || nome == "mathit" || nome == "mathbf" || nome == "boldsymbol"
                   || nome == "mathsf") {
            pecas.append({Argumento(), Tipo::Operando});
        } else if (nome == "mathbb") {
            static const QHash<QString, QString> duplas = {{"R", "ℝ"}, {"N", "ℕ"}, {"Z", "ℤ"}, {"Q", "ℚ"}, {"C", "ℂ"}};
            const QString a = Argumento();
            pecas.append({duplas.value(a, a), Tipo::Operando});
        } else if (nome == "overline" || nome == "bar") {
            pecas.append({Argumento() + QStringLiteral("\u0304"), Tipo::Operando});
        } else if (nome == "vec") {
            pecas.append({Argumento() + QStringLiteral("\u20D7"), Tipo::Operando});
        } else if (nome == "," || nome == ";" || nome == ":" || nome == " " || nome == "quad" || nome == "qquad") {
            pecas.append({QStringLiteral(" "), Tipo::Operando});
        } else if (nome == "!" || nome == "displaystyle" || nome == "textstyle" || nome == "limits") {
        } else if (Operacoes().contains(nome)) {
            pecas.append({Operacoes().value(nome), Tipo::Binario});
        } else if (Relacoes().contains(nome)) {
            pecas.append({Relacoes().value(nome), Tipo::Relacao});
        } else if (Simbolos().contains(nome)) {
            pecas.append({Simbolos().value(nome), Tipo::Operando});
        } else if (NomesDeFuncoes().contains(nome)) {
            pecas.append({nome, Tipo::Nome});
        } else {
            pecas.append({nome, Tipo::Operando});
        }
    }

    static QString Juntar(const QList<Peca>& pecas)
    {
        // A fraction next to a factor or a function's name is put in parentheses, so that
        // "1/2 ln x" cannot be read as 1/(2 ln x).
        QList<Peca> juntas = pecas;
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
            const Tipo antes = k > 0 ? juntas[k - 1].tipo : Tipo::Abre;
            switch (p.tipo) {
            case Tipo::Binario: {
                const bool unario
                    = antes == Tipo::Abre || antes == Tipo::Binario || antes == Tipo::Relacao || antes == Tipo::Virgula;
                r += unario ? p.texto : QStringLiteral(" %1 ").arg(p.texto);
                break;
            }
            case Tipo::Relacao: r += QStringLiteral(" %1 ").arg(p.texto); break;
            case Tipo::Virgula: r += p.texto + QStringLiteral(" "); break;
            case Tipo::Nome: {
                if (antes == Tipo::Operando || antes == Tipo::Fecha)
                    r += QStringLiteral(" ");
                r += p.texto;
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
        return r.simplified()
            .replace(QStringLiteral("( "), QStringLiteral("("))
            .replace(QStringLiteral(" )"), QStringLiteral(")"));
    }
};

} // namespace

QString TexEmTexto(const QString& tex) { return Linearizador(tex).Tudo(); }
