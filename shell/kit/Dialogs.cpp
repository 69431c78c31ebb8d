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

struct Seam {
    bool recording = false;
    std::vector<RecordedMessage> messages;
    std::deque<std::optional<Colour>> colourAnswers;
    std::vector<Colour> colourRequests;
    std::deque<QString> fileAnswers;
    std::vector<RecordedSaveFile> fileRequests;
    QString saveFolder; // of the last file chosen; empty before the first
    std::deque<bool> questionAnswers;
    std::vector<RecordedMessage> questions;
    std::deque<std::optional<SaveAnswer>> saveAnswers;
    std::vector<DialogSeam::SaveRequest> saveRequests;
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

QString SaveFolder()
{
    const QString& folder = TheSeam().saveFolder;
    if (!folder.isEmpty())
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

std::unique_ptr<QFileDialog> BuildSaveFileDialog(QWidget* parent, const SaveFileQuestion& question)
{
    auto dialog = std::make_unique<QFileDialog>(parent ? parent->window() : nullptr, question.title);
    // Qt's own dialog, as the colour dialog: it speaks the program's language.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(question.filter);
    dialog->setDefaultSuffix(question.suffix);
    dialog->setDirectory(SaveFolder());
    dialog->selectFile(question.fileName);
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Guardar em:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("&Nome do ficheiro:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("&Guardar"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    return dialog;
}

QString AskSaveFile(QWidget* parent, const SaveFileQuestion& question)
{
    if (Forms::ProgramEnding())
        return {};
    Seam& seam = TheSeam();
    QString path;
    if (seam.recording) {
        seam.fileRequests.push_back({question, SaveFolder()});
        if (!seam.fileAnswers.empty()) {
            path = seam.fileAnswers.front();
            seam.fileAnswers.pop_front();
        }
    } else {
        const std::unique_ptr<QFileDialog> dialog = BuildSaveFileDialog(parent, question);
        if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            path = dialog->selectedFiles().constFirst();
    }
    if (!path.isEmpty())
        seam.saveFolder = QFileInfo(path).absolutePath();
    return path;
}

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

std::unique_ptr<QFileDialog> BuildSaveDialog(QWidget* parent, const QString& title, const QString& folder,
                                             const QString& fileName, const QStringList& types, int type)
{
    auto dialog = std::make_unique<QFileDialog>(parent ? parent->window() : nullptr, title, folder);
    // Qt's own dialog, in the program's language, with its own question before a file is replaced.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(types);
    if (type >= 0 && type < types.size())
        dialog->selectNameFilter(types[type]);
    dialog->selectFile(fileName);
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Pasta:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Nome do ficheiro:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Tipo de ficheiro:"));
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Guardar"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    return dialog;
}

std::optional<SaveAnswer> AskSaveFile(QWidget* parent, const QString& title, const QString& folder,
                                      const QString& fileName, const QStringList& types, int type)
{
    if (Forms::ProgramEnding())
        return std::nullopt;
    Seam& seam = TheSeam();
    if (seam.recording) {
        seam.saveRequests.push_back({title, folder, fileName, types, type});
        if (seam.saveAnswers.empty() || !seam.saveAnswers.front()) {
            if (!seam.saveAnswers.empty())
                seam.saveAnswers.pop_front();
            return std::nullopt;
        }
        const SaveAnswer answer = *seam.saveAnswers.front();
        seam.saveAnswers.pop_front();
        const QFileInfo file(answer.path);
        if (file.exists() && !AskReplaceFile(parent, answer.path, title))
            return std::nullopt;
        return answer;
    }
    const std::unique_ptr<QFileDialog> dialog = BuildSaveDialog(parent, title, folder, fileName, types, type);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return SaveAnswer{dialog->selectedFiles().constFirst(),
                      std::max<int>(0, int(types.indexOf(dialog->selectedNameFilter())))};
}

void DialogSeam::Record() { TheSeam().recording = true; }

bool DialogSeam::Recording() { return TheSeam().recording; }

const std::vector<RecordedMessage>& DialogSeam::Messages() { return TheSeam().messages; }

void DialogSeam::AnswerColour(std::optional<Colour> answer) { TheSeam().colourAnswers.push_back(answer); }

const std::vector<Colour>& DialogSeam::ColourRequests() { return TheSeam().colourRequests; }

void DialogSeam::AnswerSaveFile(const QString& path) { TheSeam().fileAnswers.push_back(path); }

const std::vector<RecordedSaveFile>& DialogSeam::SaveFileRequests() { return TheSeam().fileRequests; }
void DialogSeam::AnswerQuestion(bool yes) { TheSeam().questionAnswers.push_back(yes); }

const std::vector<RecordedMessage>& DialogSeam::Questions() { return TheSeam().questions; }

void DialogSeam::AnswerSave(std::optional<SaveAnswer> answer) { TheSeam().saveAnswers.push_back(std::move(answer)); }

const std::vector<DialogSeam::SaveRequest>& DialogSeam::SaveRequests() { return TheSeam().saveRequests; }

void DialogSeam::Reset()
{
    Seam& seam = TheSeam();
    seam.fileAnswers.clear();
    seam.fileRequests.clear();
    seam.saveFolder.clear();
    seam.messages.clear();
    seam.colourAnswers.clear();
    seam.colourRequests.clear();
    seam.questionAnswers.clear();
    seam.questions.clear();
    seam.saveAnswers.clear();
    seam.saveRequests.clear();
}
