// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window of the program as a screen reader walks it: each object it meets has a name,
// and each has the role of what it is (a frame of controls is a grouping, a plot area a
// picture), never the bare frame Qt gives a widget it knows nothing of.
#include <QAccessible>

#include <functional>

#include "lesson/Form9.h"
#include "relation/Form13.h"
#include "shell/Form11.h"
#include "shell/Form2.h"
#include "shell/Form3.h"
#include "shell/Form4.h"
#include "shell/Form5.h"
#include "shell/Form6.h"
#include "support/Acessivel.h"
#include "support/WindowTest.h"
#include "workbench/Form12.h"

namespace {

struct JanelaDoPrograma {
    const char* nome;
    std::function<Window&()> mostrar;
};

template <class T> JanelaDoPrograma De(const char* nome)
{
    return {nome, []() -> Window& { return Forms::Show<T>(); }};
}

// The objects a reader meets without a name of their own: the window's client area, the menu
// bar and the menus (their items are named), separators.
bool SemNomeProprio(QAccessible::Role papel)
{
    switch (papel) {
    case QAccessible::Client:
    case QAccessible::MenuBar:
    case QAccessible::PopupMenu:
    case QAccessible::Separator: return true;
    default: return false;
    }
}

void PrintTo(const JanelaDoPrograma& j, std::ostream* os) { *os << j.nome; }

class ArvoreAcessivel : public WindowTest, public ::testing::WithParamInterface<JanelaDoPrograma> { };

} // namespace

TEST_P(ArvoreAcessivel, EveryObjectHasANameAndTheRoleOfWhatItIs)
{
    Window& janela = GetParam().mostrar();
    QStringList faltas;
    PercorrerArvore(QAccessible::queryAccessibleInterface(&janela), [&](QAccessibleInterface* o, const QString& c) {
        const QAccessible::Role papel = o->role();
        if (o->text(QAccessible::Name).trimmed().isEmpty() && !SemNomeProprio(papel))
            faltas << QStringLiteral("no name: %1 (%2, role %3)")
                          .arg(c, QString::fromLatin1(o->object() ? o->object()->metaObject()->className() : "?"))
                          .arg(int(papel));
        if (papel == QAccessible::Border)
            faltas << QStringLiteral("bare frame: ") + c;
    });
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Janelas, ArvoreAcessivel,
                         ::testing::Values(De<Form2>("Form2"), De<Form3>("Form3"), De<Form4>("Form4"),
                                           De<Form5>("Form5"), De<Form6>("Form6"), De<Form9>("Form9"),
                                           De<Form11>("Form11"), De<Form12>("Form12"), De<Form13>("Form13")),
                         [](const ::testing::TestParamInfo<JanelaDoPrograma>& info) {
                             return std::string(info.param.nome);
                         });
