// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Message boxes, the colour dialog, the questions and the save dialogs, through one seam: in
// the program they are modal dialogs; in the tests DialogSeam records the messages and
// answers the other dialogs, so no nested event loop blocks a test.
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "canvas/Colour.h"

class QColorDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

enum class MessageIcon { None, Information };

// A message with an OK button, modal over parent. An empty title gives the program's own
// title "VARELTA". Nothing is shown while the program is ending.
void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::None, const QString& title = {});

// A colour-choice dialog that remembers one colour (0x00BBGGRR). ShowColour opens it with that
// colour selected; choosing a colour makes it the remembered one, cancelling keeps the old.
class ColourDialog {
public:
    explicit ColourDialog(Colour initial = Palette::Black) : colour(initial) { }

    Colour Value() const { return colour; }
    void SetValue(Colour value) { colour = value; }

    // True when a colour was chosen, false on cancel; the cancel is no failure.
    bool ShowColour(QWidget* parent);

private:
    Colour colour = Palette::Black;
};

// The question where to save a file: the dialog's title, the name it proposes, the one file
// type it offers ("Documento PDF (*.pdf)") and the ending it gives a name typed without one.
struct SaveFileQuestion {
    QString title;
    QString fileName;
    QString filter;
    QString suffix;
};

// Asks where to save a file; the path chosen, or empty on cancel. The dialog opens in the
// folder of the last file chosen while the program runs (at first the user's documents), and
// asks before it lets an existing file be replaced. Nothing is asked while the program is ending.
QString AskSaveFile(QWidget* parent, const SaveFileQuestion& question);

// The folder the next save question opens in.
QString SaveFolder();

// The real dialogs, built as ShowMessage, ShowColour and AskSaveFile show them (modal over the window of
// parent), for the tests that read their texts without opening them.
std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* parent, const QString& text, MessageIcon icon,
                                             const QString& title);
std::unique_ptr<QColorDialog> BuildColourDialog(QWidget* parent, Colour initial);
std::unique_ptr<QFileDialog> BuildSaveFileDialog(QWidget* parent, const SaveFileQuestion& question);

// A question with the buttons "Sim" and "Não", modal over parent; true for "Sim". An empty
// title gives "VARELTA". While the program is ending the answer is "Não".
bool AskYesNo(QWidget* parent, const QString& text, const QString& title = {});

// The question before a file is replaced: "Já existe um ficheiro com o nome NOME. Quer
// substituí-lo?"; true to replace it.
bool AskReplaceFile(QWidget* parent, const QString& path, const QString& title = {});

// The save dialog: Qt's own file dialog in the program's language, titled `title`, opening in
// `folder` with `fileName` proposed and the file types `types` ("Imagem PNG (*.png)"), the
// one at `type` chosen. It asks before it replaces a file. The answer: the path and the index
// of the type chosen; nothing on cancel.
struct SaveAnswer {
    QString path;
    int type = 0;
};
std::optional<SaveAnswer> AskSaveFile(QWidget* parent, const QString& title, const QString& folder,
                                      const QString& fileName, const QStringList& types, int type = 0);
std::unique_ptr<QFileDialog> BuildSaveDialog(QWidget* parent, const QString& title, const QString& folder,
                                             const QString& fileName, const QStringList& types, int type);

struct RecordedMessage {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
};

// A save question as the seam saw it: what was asked, and the folder the dialog opened in.
struct RecordedSaveFile {
    SaveFileQuestion question;
    QString folder;
};

// The test seam. After Record(), messages go to Messages() instead of a modal box, each
// colour dialog takes the next answer queued by AnswerColour (nullopt = cancel; no answer
// queued = cancel) and notes the colour it opened with in ColourRequests(), and each save
// question takes the next path queued by AnswerSaveFile (empty = cancel; none queued = cancel)
// and is noted in SaveFileRequests().
class DialogSeam {
public:
    static void Record();
    static bool Recording();
    static const std::vector<RecordedMessage>& Messages();
    static void AnswerColour(std::optional<Colour> answer);
    static const std::vector<Colour>& ColourRequests();
    static void AnswerSaveFile(const QString& path);
    static const std::vector<RecordedSaveFile>& SaveFileRequests();
    // Questions take the next answer queued by AnswerQuestion (none queued: "Não") and are
    // recorded in Questions() (the title and text; the icon is None).
    static void AnswerQuestion(bool yes);
    static const std::vector<RecordedMessage>& Questions();
    // Save dialogs take the next answer queued by AnswerSave (nullopt or none queued: cancel)
    // and are recorded in SaveRequests(). An answer naming a file that exists is put to the
    // replace question ("Já existe ...") first, which takes an answer of AnswerQuestion.
    struct SaveRequest {
        QString title;
        QString folder;
        QString fileName;
        QStringList types;
        int type = 0;
    };
    static void AnswerSave(std::optional<SaveAnswer> answer);
    static const std::vector<SaveRequest>& SaveRequests();
    // Empties the lists and the queued answers and forgets the folder of the last save; recording, once on, stays on,
    // so that no test after another can fall into a modal box that nobody answers.
    static void Reset();
};
