// Message boxes and the colour dialog through the seam the tests answer.
#include "shell/kit/Dialogs.h"
#include "support/WindowTest.h"

namespace {

using Dialogs = WindowTest;

TEST_F(Dialogs, MessagesKeepTheirTitleTextAndIcon)
{
    struct Case {
        QString text;
        MessageIcon icon;
        QString title;
        QString shownTitle;
    };
    const Case cases[] = {
        {QStringLiteral("Escreva a expressão analítica da função."), MessageIcon::Information,
         QStringLiteral("Limites"), QStringLiteral("Limites")},
        {QStringLiteral("Erro na expressão analítica:\n\nParêntesis"), MessageIcon::None, QString(),
         QStringLiteral("VARELTA")},
    };
    for (const Case& c : cases)
        ShowMessage(nullptr, c.text, c.icon, c.title);
    ASSERT_EQ(DialogSeam::Messages().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const RecordedMessage& m = DialogSeam::Messages()[i];
        EXPECT_EQ(m.title, cases[i].shownTitle);
        EXPECT_EQ(m.text, cases[i].text);
        EXPECT_EQ(m.icon, cases[i].icon);
    }
}

TEST_F(Dialogs, ColourDialogOpensWithItsColourAndKeepsItOnCancel)
{
    ColourDialog dialog(Palette::LightBlue);
    struct Step {
        std::optional<Colour> answer;
        bool chosen;
        Colour remembered;
    };
    const Step steps[] = {
        {Palette::LightRed, true, Palette::LightRed},
        {std::nullopt, false, Palette::LightRed},
        {0x00123456, true, 0x00123456},
    };
    std::vector<Colour> opened;
    Colour before = dialog.Color();
    for (const Step& s : steps) {
        DialogSeam::AnswerColour(s.answer);
        opened.push_back(before);
        EXPECT_EQ(dialog.ShowColor(nullptr), s.chosen);
        EXPECT_EQ(dialog.Color(), s.remembered);
        before = dialog.Color();
    }
    // No answer queued is a cancel too.
    EXPECT_FALSE(dialog.ShowColor(nullptr));
    opened.push_back(before);
    EXPECT_EQ(dialog.Color(), 0x00123456u);
    EXPECT_EQ(DialogSeam::ColourRequests(), opened);
}

} // namespace
