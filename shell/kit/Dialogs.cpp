// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/Dialogs.h"

#include <algorithm>
#include <deque>

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "shell/kit/Window.h"

namespace {

// Puts up the program's messages, yes/no questions, colour choice and save dialog, or stands in
// for them while recording. The recording state, the queued answers and the requests made all live
// in one shared object, which each entry point consults after checking that the program is not
// ending. While recording, a request is noted and answered from the front of its queue, so answers
// must be queued before the call that uses them. Otherwise a Qt dialog is built and run modally.
// The folder of the last file chosen is kept in the same object in both modes.
struct Seam {
    bool recording = false;
    std::vector<RecordedMessage> messages;
    // A queued empty optional stands for a cancelled dialog, which is also the outcome when the
    // queue has run out.
    std::deque<std::optional<Colour>> colourAnswers;
    std::vector<Colour> colourRequests;
    QString saveFolder; // of the last file chosen; empty before the first
    std::deque<bool> questionAnswers;
    std::vector<RecordedMessage> questions;
    std::deque<std::optional<SaveAnswer>> saveAnswers;
    std::vector<DialogSeam::SaveRequest> saveRequests;
};

Seam& TheSeam()
{
    // Built on first use and kept until the program exits, so the references handed out by
    // DialogSeam stay valid, though Reset empties what they refer to.
    static Seam seam;
    return seam;
}

const QString ProgramTitle = QStringLiteral("VARELTA");

} // namespace

void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon, const QString& title)
{
    // Checked ahead of the seam, so a message raised while the program ends is not recorded
    // either.
    if (Forms::ProgramEnding())
        return;
    const QString shownTitle = title.isEmpty() ? ProgramTitle : title;
    Seam& seam = TheSeam();
    if (seam.recording) {
        // The text is kept as the caller gave it, CR LF included; only the box on screen gets
        // normalised breaks.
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
    // The pair goes first: replacing a lone CR first would turn "a\r\nb" into "a\n\nb", an extra
    // empty line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto box = std::make_unique<QMessageBox>(
        icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
        title.isEmpty() ? ProgramTitle : title, shown, QMessageBox::Ok, parent ? parent->window() : nullptr);
    // Without this Qt guesses the format, and a text holding tags could be shown as rich text.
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

// The member colour is both the starting choice and the result; it changes only when true is
// returned.
bool ColourDialog::ShowColour(QWidget* parent)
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

// False means "no", a dismissed box, a program that is ending, or a recorded question with no
// answer queued, so callers can't tell these apart.
bool AskYesNo(QWidget* parent, const QString& text, const QString& title)
{
    if (Forms::ProgramEnding())
        return false;
    const QString shownTitle = title.isEmpty() ? ProgramTitle : title;
    Seam& seam = TheSeam();
    if (seam.recording) {
        seam.questions.push_back({shownTitle, text, MessageIcon::None});
        if (seam.questionAnswers.empty())
            return false;
        const bool yes = seam.questionAnswers.front();
        seam.questionAnswers.pop_front();
        return yes;
    }
    QMessageBox box(QMessageBox::Question, shownTitle, text, QMessageBox::NoButton,
                    parent ? parent->window() : nullptr);
    box.setTextFormat(Qt::PlainText);
    QPushButton* sim = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    QPushButton* nao = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    box.setDefaultButton(sim);
    // Escape or closing the window counts as "Não", while Enter takes the default "Sim".
    box.setEscapeButton(nao);
    box.exec();
    return box.clickedButton() == sim;
}

bool AskReplaceFile(QWidget* parent, const QString& path, const QString& title)
{
    return AskYesNo(
        parent,
        QStringLiteral("Já existe um ficheiro com o nome %1.\nQuer substituí-lo?").arg(QFileInfo(path).fileName()),
        title);
}

QString SaveFolder(QStandardPaths::StandardLocation first)
{
    // The remembered folder may have been deleted or unmounted since, so it is tested again at
    // each call before falling back to the usual location and then to the home folder.
    const QString& folder = TheSeam().saveFolder;
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    const QString usual = QStandardPaths::writableLocation(first);
    return !usual.isEmpty() && QFileInfo(usual).isDir() ? usual : QDir::homePath();
}

std::unique_ptr<QFileDialog> BuildSaveDialog(QWidget* parent, const SaveFileQuestion& question, const QString& folder)
{
    auto dialog = std::make_unique<QFileDialog>(parent ? parent->window() : nullptr, question.title,
                                                folder.isEmpty() ? SaveFolder() : folder);
    // Qt's own dialog, in the program's language, with its own question before a file is replaced.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(question.types);
    // An index outside the list selects nothing: with three types, -1 or 3 leaves the dialog on
    // its own initial filter.
    if (question.type >= 0 && question.type < question.types.size())
        dialog->selectNameFilter(question.types[question.type]);
    if (!question.suffix.isEmpty())
        dialog->setDefaultSuffix(question.suffix);
    dialog->selectFile(question.fileName);
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Guardar em:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("&Nome do ficheiro:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("&Guardar"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    return dialog;
}

std::optional<SaveAnswer> AskSaveFile(QWidget* parent, const SaveFileQuestion& question, const QString& folder)
{
    if (Forms::ProgramEnding())
        return std::nullopt;
    Seam& seam = TheSeam();
    // Settled before the branch, so the recorded request names the same folder the real dialog
    // would open in.
    const QString opens = folder.isEmpty() ? SaveFolder() : folder;
    std::optional<SaveAnswer> answer;
    if (seam.recording) {
        seam.saveRequests.push_back(
            {question.title, opens, question.fileName, question.types, question.type, question.suffix});
        // With no answer queued the result stays empty, as if the user had cancelled.
        if (!seam.saveAnswers.empty()) {
            answer = seam.saveAnswers.front();
            seam.saveAnswers.pop_front();
        }
        // The dialog's own question before a file is replaced, through the seam.
        if (answer && QFileInfo::exists(answer->path) && !AskReplaceFile(parent, answer->path, question.title))
            answer.reset();
    } else {
        // The real dialog asks about replacing a file by itself, so AskReplaceFile is called only
        // in the recording branch. There it takes one entry from the question queue; with none
        // queued it yields false, and an answer naming an existing file is dropped.
        const std::unique_ptr<QFileDialog> dialog = BuildSaveDialog(parent, question, opens);
        if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            answer = SaveAnswer{dialog->selectedFiles().constFirst(),
                                std::max<int>(0, int(question.types.indexOf(dialog->selectedNameFilter())))};
    }
    // A cancelled or refused save leaves the remembered folder alone. Choosing "/a/b/c.txt" makes
    // "/a/b" the folder the next save opens in, unless its caller names one.
    if (answer)
        seam.saveFolder = QFileInfo(answer->path).absolutePath();
    return answer;
}

void DialogSeam::Record() { TheSeam().recording = true; }

bool DialogSeam::Recording() { return TheSeam().recording; }

const std::vector<RecordedMessage>& DialogSeam::Messages() { return TheSeam().messages; }

void DialogSeam::AnswerColour(std::optional<Colour> answer) { TheSeam().colourAnswers.push_back(answer); }

const std::vector<Colour>& DialogSeam::ColourRequests() { return TheSeam().colourRequests; }

void DialogSeam::AnswerQuestion(bool yes) { TheSeam().questionAnswers.push_back(yes); }

const std::vector<RecordedMessage>& DialogSeam::Questions() { return TheSeam().questions; }

void DialogSeam::AnswerSave(std::optional<SaveAnswer> answer) { TheSeam().saveAnswers.push_back(std::move(answer)); }

const std::vector<DialogSeam::SaveRequest>& DialogSeam::SaveRequests() { return TheSeam().saveRequests; }

// Clears the queues, the records and the remembered folder, but leaves the recording flag as it
// was, so after Record the dialogs stay off the screen.
void DialogSeam::Reset()
{
    Seam& seam = TheSeam();
    seam.saveFolder.clear();
    seam.messages.clear();
    seam.colourAnswers.clear();
    seam.colourRequests.clear();
    seam.questionAnswers.clear();
    seam.questions.clear();
    seam.saveAnswers.clear();
    seam.saveRequests.clear();
}
