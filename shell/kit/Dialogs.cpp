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
    // The windows break their lines the older way, with CR LF; on screen one break is one line.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                    shownTitle, shown, QMessageBox::Ok, parent ? parent->window() : nullptr);
    box.setTextFormat(Qt::PlainText);
    box.exec();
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
        const QColor chosen = QColorDialog::getColor(ToQColor(colour), parent ? parent->window() : nullptr,
                                                     QStringLiteral("Cor"));
        if (chosen.isValid())
            answer = FromQColor(chosen);
    }
    if (!answer)
        return false;
    colour = *answer;
    return true;
}

void DialogSeam::Record()
{
    TheSeam().recording = true;
}

bool DialogSeam::Recording()
{
    return TheSeam().recording;
}

const std::vector<RecordedMessage>& DialogSeam::Messages()
{
    return TheSeam().messages;
}

void DialogSeam::AnswerColour(std::optional<Colour> answer)
{
    TheSeam().colourAnswers.push_back(answer);
}

const std::vector<Colour>& DialogSeam::ColourRequests()
{
    return TheSeam().colourRequests;
}

void DialogSeam::Reset()
{
    Seam& seam = TheSeam();
    seam.messages.clear();
    seam.colourAnswers.clear();
    seam.colourRequests.clear();
}
