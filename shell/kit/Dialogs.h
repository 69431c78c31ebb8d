// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Message boxes, the colour dialog and the question where to save a file, through one seam:
// in the program they are modal dialogs; in the tests DialogSeam records the messages and
// answers the colour dialogs and the save questions, so no nested event loop blocks a test.
#include <memory>
#include <optional>
#include <vector>

#include <QString>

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
    // Empties the lists and the queued answers and forgets the folder of the last save; recording, once on, stays on,
    // so that no test after another can fall into a modal box that nobody answers.
    static void Reset();
};
