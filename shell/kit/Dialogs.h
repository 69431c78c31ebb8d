// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Message boxes, the colour dialog, the questions and the save dialogs, through one seam: in
// the program they are modal dialogs; in the tests DialogSeam records the messages and
// answers the other dialogs, so no nested event loop blocks a test.
#include <memory>
#include <optional>
#include <vector>

#include <QStandardPaths>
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

// The colours of a graph and of its plot area's background that the colour dialogs of a window
// with plot areas start with: light blue on white.
struct GraphColours {
    Colour graph;
    Colour background;
};
inline constexpr GraphColours StartingGraphColours{Palette::LightBlue, Palette::White};

// The real dialogs, built as ShowMessage, ShowColour and AskSaveFile show them (modal over the window of
// parent), for the tests that read their texts without opening them.
std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* parent, const QString& text, MessageIcon icon,
                                             const QString& title);
std::unique_ptr<QColorDialog> BuildColourDialog(QWidget* parent, Colour initial);

// A question with the buttons "Sim" and "Não", modal over parent; true for "Sim". An empty
// title gives "VARELTA". While the program is ending the answer is "Não".
bool AskYesNo(QWidget* parent, const QString& text, const QString& title = {});

// The question before a file is replaced: "Já existe um ficheiro com o nome NOME. Quer
// substituí-lo?"; true to replace it.
bool AskReplaceFile(QWidget* parent, const QString& path, const QString& title = {});

// The question where to save a file: the dialog's title, the name it proposes, the file types
// it offers ("Imagem PNG (*.png)"), the one chosen at first, and the ending the dialog gives a
// name typed without one (none: the caller completes it).
struct SaveFileQuestion {
    QString title;
    QString fileName;
    QStringList types;
    int type = 0;
    QString suffix;
};

// The answer: the path and the index of the type chosen.
struct SaveAnswer {
    QString path;
    int type = 0;
};

// The save dialog, one for every window: Qt's own file dialog in the program's language,
// opening in `folder` (when empty, SaveFolder()), asking before it lets an existing file be
// replaced. Nothing on cancel, and nothing is asked while the program is ending. The folder of
// the file chosen is remembered while the program runs, for every save question after it.
std::optional<SaveAnswer> AskSaveFile(QWidget* parent, const SaveFileQuestion& question, const QString& folder = {});
std::unique_ptr<QFileDialog> BuildSaveDialog(QWidget* parent, const SaveFileQuestion& question,
                                             const QString& folder = {});

// The folder of the last file chosen in a save dialog while the program runs; before the first,
// the user's folder of that kind (documents, pictures), else the home folder.
QString SaveFolder(QStandardPaths::StandardLocation first = QStandardPaths::DocumentsLocation);

struct RecordedMessage {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
};

// The test seam. After Record(), messages go to Messages() instead of a modal box, each
// colour dialog takes the next answer queued by AnswerColour (nullopt = cancel; no answer
// queued = cancel) and notes the colour it opened with in ColourRequests().
class DialogSeam {
public:
    static void Record();
    static bool Recording();
    static const std::vector<RecordedMessage>& Messages();
    static void AnswerColour(std::optional<Colour> answer);
    static const std::vector<Colour>& ColourRequests();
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
        QString suffix;
    };
    static void AnswerSave(std::optional<SaveAnswer> answer);
    static const std::vector<SaveRequest>& SaveRequests();
    // Empties the lists and the queued answers and forgets the folder of the last save; recording, once on, stays on,
    // so that no test after another can fall into a modal box that nobody answers.
    static void Reset();
};
