// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/Dialogs.h"

#include <deque>

#include <QColorDialog>
#include <QMessageBox>

#include "shell/kit/Window.h"

namespace {

struct Seam {
    bool recording = false;
    std::vector<RecordedMessage> messages;
    std::deque<std::optional<Colour>> colourAnswers;
    std::vector<Colour> colourRequests;
};

Seam& TheSeam()
{
    static Seam seam;
    return seam;
}

const QString ProgramTitle = QStringLiteral("VARELTA");

} // namespace

void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon, const QString& title)
{
    if (Forms::ProgramEnding())
        return;
    const QString shownTitle = title.isEmpty() ? ProgramTitle : title;
    Seam& seam = TheSeam();
    if (seam.recording) {
        seam.messages.push_back({shownTitle, text, icon});
        return;
    }
    BuildMessageBox(parent, text, icon, shownTitle)->exec();
}

std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* parent, const QString& text, MessageIcon icon,
                                             const QString& title)
{
    // The windows break their lines the older way, with CR LF; on screen one break is one line.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto box = std::make_unique<QMessageBox>(
        icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
        title.isEmpty() ? ProgramTitle : title, shown, QMessageBox::Ok, parent ? parent->window() : nullptr);
    box->setTextFormat(Qt::PlainText);
    return box;
}

std::unique_ptr<QColorDialog> BuildColourDialog(QWidget* parent, Colour initial)
{
    auto dialog = std::make_unique<QColorDialog>(parent ? parent->window() : nullptr);
    dialog->setWindowTitle(QStringLiteral("Cor"));
    // Qt's own dialog, which speaks the program's language, never a desktop's native one.
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setCurrentColor(ToQColor(initial));
    return dialog;
}

bool ColourDialog::ShowColor(QWidget* parent)
{
    if (Forms::ProgramEnding())
        return false;
    Seam& seam = TheSeam();
    std::optional<Colour> answer;
    if (seam.recording) {
        seam.colourRequests.push_back(colour);
        if (!seam.colourAnswers.empty()) {
            answer = seam.colourAnswers.front();
            seam.colourAnswers.pop_front();
        }
    } else {
        const std::unique_ptr<QColorDialog> dialog = BuildColourDialog(parent, colour);
        if (dialog->exec() == QDialog::Accepted && dialog->selectedColor().isValid())
            answer = FromQColor(dialog->selectedColor());
    }
    if (!answer)
        return false;
    colour = *answer;
    return true;
}

void DialogSeam::Record() { TheSeam().recording = true; }

bool DialogSeam::Recording() { return TheSeam().recording; }

const std::vector<RecordedMessage>& DialogSeam::Messages() { return TheSeam().messages; }

void DialogSeam::AnswerColour(std::optional<Colour> answer) { TheSeam().colourAnswers.push_back(answer); }

const std::vector<Colour>& DialogSeam::ColourRequests() { return TheSeam().colourRequests; }

void DialogSeam::Reset()
{
    Seam& seam = TheSeam();
    seam.messages.clear();
    seam.colourAnswers.clear();
    seam.colourRequests.clear();
}
