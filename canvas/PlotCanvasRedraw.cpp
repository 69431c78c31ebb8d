// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sequence of drawing operations a canvas keeps, and its drawing anew: at another ratio
// through the canvas's own rasteriser, or as vector paths and text through a painter.
#include <algorithm>
#include <cmath>
#include <limits>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "canvas/Fonts.h"
#include "canvas/PlotCanvas.h"

namespace {

// Points of a list nearer each other than this (in layout pixels) are joined into one path;
// points farther apart stay dots, as a graph's points stay apart across a jump.
constexpr double JoinBelow = 1.5;
// Along a path, points nearer the last one kept than this add nothing to the outline.
constexpr double SkipBelow = 0.2;

QPen PenOf(Colour colour, int width)
{
    QPen p(ToQColor(colour), width);
    p.setCapStyle(width == 1 ? Qt::SquareCap : Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

} // namespace

// --- Recording --------------------------------------------------------------------------

void PlotCanvas::SetRecording(bool on)
{
    if (on == recording)
        return;
    recording = on;
    ResetRecord(true);
    // What the images hold already was never recorded.
    if (on && (compacted || !(screenImage.isNull() && keptImage.isNull())))
        record.givenUp = true;
}

// The lists of operations keep their memory for the next drawing of the same size (a graph
// drawn again after a clearing: some hundred operations), unless they grew far beyond one (the
// steps of a sweep); the points let their blocks go, which are as cheap to take again.
void PlotCanvas::ResetRecord(bool release)
{
    constexpr std::size_t Keep = 1024;
    if (release || record.givenUp || record.ops.capacity() > Keep || record.texts.capacity() > Keep) {
        record = Record();
        return;
    }
    record.ops.clear();
    record.points.clear();
    record.states.clear();
    record.texts.clear();
    record.stateDirty = true;
    record.textPlaced = true;
    record.pointsOpen = false;
}

// Beyond the bound the sequence no longer tells the whole picture: it is dropped (its memory
// freed) and nothing is recorded until the canvas is cleared.
void PlotCanvas::GiveUpRecord()
{
    record = Record();
    record.givenUp = true;
}

// A state among the last few is taken again: an animation that switches between two pens at
// each step adds no state a step.
std::uint32_t PlotCanvas::CurrentState()
{
    if (record.stateDirty || record.states.empty()) {
        constexpr std::size_t LookBack = 4;
        OpState state{pixelScale, worldLeft, worldTop, worldRight, worldBottom,
                      penWidth,   lineStyle, fontFace, fontPoints, fontBold};
        const std::size_t n = record.states.size();
        std::size_t found = n;
        for (std::size_t back = 1; back <= std::min(n, LookBack) && found == n; ++back)
            if (record.states[n - back] == state)
                found = n - back;
        if (found == n)
            record.states.push_back(std::move(state));
        record.state = std::uint32_t(found);
        record.stateDirty = false;
    }
    return record.state;
}

void PlotCanvas::RecordPoint(double x, double y, Colour colour)
{
    if (record.givenUp)
        return;
    if (record.points.size() + record.ops.size() >= MaxRecorded) {
        GiveUpRecord();
        return;
    }
    const std::uint32_t state = CurrentState();
    Op op;
    op.kind = OpKind::Points;
    op.mode = OpMode(int(drawMode));
    op.screenOnly = !persistent;
    op.state = state;
    op.colour = colour;
    op.first = std::uint32_t(record.points.size());
    op.count = 1;
    record.points.emplace_back(x, y);
    record.ops.push_back(op);
    record.pointsOpen = true;
    record.openMode = drawMode;
    record.openScreenOnly = !persistent;
}

// As DrawPoint records the points one by one: the first joins the open list or opens one,
// the others join it, and the sequence is given up when the points reach the bound.
void PlotCanvas::RecordPoints(std::span<const QPointF> points, Colour colour)
{
    if (points.empty() || record.givenUp)
        return;
    if (JoinsPoints(colour)) {
        record.points.push_back(points.front());
        ++record.ops.back().count;
    } else {
        RecordPoint(points.front().x(), points.front().y(), colour);
        if (record.givenUp)
            return;
    }
    const std::size_t rest = points.size() - 1;
    if (record.points.size() + rest > MaxRecorded) {
        GiveUpRecord();
        return;
    }
    record.points.append(points.subspan(1));
    record.ops.back().count += std::uint32_t(rest);
}

void PlotCanvas::RecordShape(OpKind kind, double a, double b, double c, double d, Colour colour)
{
    if (record.givenUp)
        return;
    record.pointsOpen = false;
    const std::uint32_t state = CurrentState();
    // The erase of an animation step: the same primitive again, in invert, right after it was
    // drawn in not-merge-pen. Together they OR the pen into each pixel, which a black pen
    // leaves as it was.
    if (drawMode == DrawMode::Invert && !record.ops.empty()) {
        Op& last = record.ops.back();
        if (last.kind == kind && last.mode == OpMode::NotMergePen && last.screenOnly == !persistent
            && last.state == state && last.a == a && last.b == b && last.c == c && last.d == d) {
            if ((last.colour & 0x00FFFFFFu) == 0)
                record.ops.pop_back();
            else
                last.mode = OpMode::Or;
            return;
        }
    }
    if (record.points.size() + record.ops.size() >= MaxRecorded) {
        GiveUpRecord();
        return;
    }
    Op op;
    op.kind = kind;
    op.mode = OpMode(int(drawMode));
    op.screenOnly = !persistent;
    op.state = state;
    op.colour = colour;
    op.a = a;
    op.b = b;
    op.c = c;
    op.d = d;
    record.ops.push_back(op);
}

void PlotCanvas::RecordText(const QString& text)
{
    if (record.givenUp)
        return;
    record.pointsOpen = false;
    if (record.points.size() + record.ops.size() >= MaxRecorded) {
        GiveUpRecord();
        return;
    }
    // The first text of the sequence starts where it is, whatever drew the text before.
    const bool anyText = !record.texts.empty();
    Op op;
    op.kind = OpKind::Text;
    op.mode = OpMode::Copy;
    op.screenOnly = !persistent;
    op.placed = record.textPlaced || !anyText;
    op.state = CurrentState();
    op.colour = ink;
    op.a = textX;
    op.b = textY;
    op.first = std::uint32_t(record.texts.size());
    record.texts.push_back(text);
    record.ops.push_back(op);
    record.textPlaced = false;
}

// The screen image was reset from the kept image: what was drawn on the screen only is gone.
void PlotCanvas::DropScreenOnlyOps()
{
    if (record.givenUp)
        return;
    record.pointsOpen = false;
    if (std::none_of(record.ops.begin(), record.ops.end(), [](const Op& op) { return op.screenOnly; }))
        return;
    // In place, the lists keeping their memory: what is kept only moves towards the front. The
    // kept points after the first taken out are gathered and put back after those before it.
    std::size_t opAt = 0, pointAt = 0, textAt = 0;
    std::vector<QPointF> moved;
    std::size_t movedTo = 0;
    // A text that went on from one taken out starts where it started.
    bool textTakenOut = false;
    for (const Op& op : record.ops) {
        if (op.screenOnly) {
            textTakenOut = textTakenOut || op.kind == OpKind::Text;
            continue;
        }
        Op kept = op;
        if (op.kind == OpKind::Points) {
            if (pointAt != op.first) {
                if (moved.empty())
                    movedTo = pointAt;
                record.points.ForEachSpan(op.first, op.count, [&](std::span<const QPointF> part) {
                    moved.insert(moved.end(), part.begin(), part.end());
                });
            }
            kept.first = std::uint32_t(pointAt);
            pointAt += op.count;
            // Kept points that the steps taken out had split go on in the list before them.
            if (opAt > 0) {
                Op& before = record.ops[opAt - 1];
                if (before.kind == OpKind::Points && before.mode == op.mode && before.state == op.state
                    && before.colour == op.colour && before.first + before.count == kept.first) {
                    before.count += op.count;
                    continue;
                }
            }
        } else if (op.kind == OpKind::Text) {
            record.texts[textAt] = record.texts[op.first];
            kept.first = std::uint32_t(textAt++);
            kept.placed = op.placed || textTakenOut;
            textTakenOut = false;
        }
        record.ops[opAt++] = kept;
    }
    record.ops.resize(opAt);
    if (moved.empty()) {
        record.points.truncate(pointAt);
    } else {
        record.points.truncate(movedTo);
        record.points.append(moved);
    }
    record.texts.resize(textAt);
    // A canvas left with nothing (a live canvas) gives its memory back.
    if (record.ops.empty()) {
        ResetRecord(true);
        return;
    }
    // The states only the operations taken out were drawn in go too.
    std::vector<std::uint32_t> renumbered(record.states.size(), std::numeric_limits<std::uint32_t>::max());
    std::vector<OpState> states;
    for (Op& op : record.ops) {
        std::uint32_t& to = renumbered[op.state];
        if (to == std::numeric_limits<std::uint32_t>::max()) {
            to = std::uint32_t(states.size());
            states.push_back(record.states[op.state]);
        }
        op.state = to;
    }
    if (states.size() < record.states.size())
        record.states = std::move(states);
    record.stateDirty = true;
    // Lists left far larger than what they hold (the steps of a long sweep) give the rest back.
    const auto fit = [](auto& list) {
        if (list.capacity() > 4 * list.size() && list.capacity() * sizeof(list[0]) > 65536)
            list.shrink_to_fit();
    };
    fit(record.ops);
    fit(record.texts);
}

std::size_t PlotCanvas::RecordBytes() const
{
    return record.ops.capacity() * sizeof(Op) + record.points.Bytes() + record.states.capacity() * sizeof(OpState)
        + record.texts.capacity() * sizeof(QString);
}

bool PlotCanvas::RedrawableAsVector() const
{
    return Redrawable()
        && std::all_of(record.ops.begin(), record.ops.end(), [](const Op& op) { return op.mode == OpMode::Copy; });
}

// --- Drawing anew at a ratio --------------------------------------------------------------

std::unique_ptr<PlotCanvas> PlotCanvas::Redraw(double ratio) const
{
    if (!Redrawable())
        return nullptr;
    auto copy = std::make_unique<PlotCanvas>();
    copy->recording = false;
    copy->resize(size());
    copy->ForcePixelRatio(ratio);
    // Only the screen image is made: what the copy draws is its picture.
    copy->SetPersistent(false);
    copy->SetBackground(background);
    std::uint32_t current = std::numeric_limits<std::uint32_t>::max();
    for (const Op& op : record.ops) {
        if (op.state != current) {
            current = op.state;
            const OpState& s = record.states[op.state];
            if (s.pixelScale)
                copy->SetPixelScale();
            else
                copy->SetWorldWindow(s.left, s.top, s.right, s.bottom);
            copy->SetPenWidth(s.penWidth);
            copy->SetLineStyle(s.style);
            copy->SetFont(s.face, s.points, s.bold);
        }
        const auto draw = [&] {
            switch (op.kind) {
            case OpKind::Points:
                record.points.ForEachSpan(op.first, op.count,
                                          [&](std::span<const QPointF> part) { copy->DrawPoints(part, op.colour); });
                break;
            case OpKind::Segment: copy->DrawSegment(op.a, op.b, op.c, op.d, op.colour); break;
            case OpKind::Circle: copy->DrawCircle(op.a, op.b, op.c, op.colour); break;
            case OpKind::Text:
                copy->SetInk(op.colour);
                if (op.placed)
                    copy->SetTextPosition(op.a, op.b);
                copy->DrawText(record.texts[op.first]);
                break;
            }
        };
        switch (op.mode) {
        case OpMode::Copy: copy->SetDrawMode(DrawMode::Copy); break;
        case OpMode::NotMergePen: copy->SetDrawMode(DrawMode::NotMergePen); break;
        case OpMode::Invert: copy->SetDrawMode(DrawMode::Invert); break;
        case OpMode::Or:
            copy->SetDrawMode(DrawMode::NotMergePen);
            draw();
            copy->SetDrawMode(DrawMode::Invert);
            break;
        }
        draw();
    }
    // Pictures laid over the copy are placed in the scale the canvas has now.
    if (pixelScale)
        copy->SetPixelScale();
    else
        copy->SetWorldWindow(worldLeft, worldTop, worldRight, worldBottom);
    copy->SetDrawMode(DrawMode::Copy);
    return copy;
}

// --- Drawing anew as vector paths ----------------------------------------------------------

// The layout position of a world point of a state (the continuous position, before the floor
// the rasteriser takes).
QPointF PlotCanvas::LayoutPoint(const OpState& s, double x, double y) const
{
    if (s.pixelScale)
        return {x, y};
    return {(x - s.left) * (InnerWidth() / (s.right - s.left)), (y - s.top) * (InnerHeight() / (s.bottom - s.top))};
}

// Points that touch are one path; a point alone is a dot of the pen width.
void PlotCanvas::PointsAsPaths(QPainter& painter, const OpState& s, std::uint32_t first, std::uint32_t end,
                               Colour colour) const
{
    QPainterPath lines, dots;
    const auto dot = [&](const QPointF& p) {
        if (s.penWidth == 1)
            dots.addRect(QRectF(p.x() - 0.5, p.y() - 0.5, 1, 1));
        else
            dots.addEllipse(p, s.penWidth / 2.0, s.penWidth / 2.0);
    };
    bool open = false, joined = false;
    QPointF start, last, kept;
    const auto close = [&] {
        if (open && !joined)
            dot(start);
        else if (open && last != kept)
            lines.lineTo(last);
        open = false;
    };
    const auto visit = [&](const QPointF& world) {
        const QPointF p = LayoutPoint(s, world.x(), world.y());
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return;
        if (open && QLineF(last, p).length() <= JoinBelow) {
            if (!joined) {
                lines.moveTo(start);
                joined = true;
            }
            if (QLineF(kept, p).length() >= SkipBelow) {
                lines.lineTo(p);
                kept = p;
            }
            last = p;
            return;
        }
        close();
        open = true;
        joined = false;
        start = last = kept = p;
    };
    record.points.ForEachSpan(first, end - first, [&](std::span<const QPointF> part) {
        for (const QPointF& world : part)
            visit(world);
    });
    close();
    if (!lines.isEmpty()) {
        painter.setPen(PenOf(colour, s.penWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(lines);
    }
    if (!dots.isEmpty())
        painter.fillPath(dots, ToQColor(colour));
}

void PlotCanvas::RedrawVector(QPainter& painter) const
{
    const int w = InnerWidth(), h = InnerHeight();
    painter.save();
    painter.setClipRect(QRectF(0, 0, w, h));
    painter.fillRect(QRectF(0, 0, w, h), ToQColor(background));
    painter.setRenderHint(QPainter::Antialiasing, true);
    const auto at = [&](const OpState& s, double x, double y) { return LayoutPoint(s, x, y); };
    const auto pen = PenOf;
    QPointF textAt;
    for (const Op& op : record.ops) {
        if (record.givenUp || op.mode != OpMode::Copy)
            continue;
        const OpState& s = record.states[op.state];
        switch (op.kind) {
        case OpKind::Points:
            // Points that touch are one path; a point alone is a dot of the pen width.
            PointsAsPaths(painter, s, op.first, op.first + op.count, op.colour);
            break;
        case OpKind::Segment: {
            QPointF p1 = at(s, op.a, op.b), p2 = at(s, op.c, op.d);
            // Like the rasteriser, from the left end (the top end of a steep segment).
            const bool steep = std::abs(p2.y() - p1.y()) > std::abs(p2.x() - p1.x());
            if (steep ? p1.y() > p2.y() : p1.x() > p2.x())
                std::swap(p1, p2);
            QPen p = pen(op.colour, s.penWidth);
            const double length = QLineF(p1, p2).length();
            if (s.style == LineStyle::Dotted && length > 0) {
                // One dot every three pixels along the major axis, the first on the start.
                const double major = std::max(std::abs(p2.x() - p1.x()), std::abs(p2.y() - p1.y()));
                const double period = 3 * length / std::max(major, 1e-9);
                const QPointF u = (p2 - p1) / length;
                const double width = s.penWidth;
                if (s.penWidth == 1) {
                    p.setCapStyle(Qt::FlatCap);
                    p.setDashPattern({1, std::max(period - 1, 0.01)});
                    p1 -= u * 0.5;
                    p2 += u * 0.5;
                } else {
                    p.setDashPattern({0.001, period / width});
                }
            }
            painter.setPen(p);
            painter.drawLine(p1, p2);
            break;
        }
        case OpKind::Circle: {
            const QPointF c = at(s, op.a, op.b);
            const double r = s.pixelScale ? std::abs(op.c) : std::abs(op.c * (InnerWidth() / (s.right - s.left)));
            painter.setPen(pen(op.colour, s.penWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(c, r, r);
            break;
        }
        case OpKind::Text: {
            const QFont font = FontFor(s.face, s.points, s.bold);
            const QString& text = record.texts[op.first];
            const QString shown = IsSymbolFace(s.face) ? SymbolText(text) : text;
            if (op.placed)
                textAt = at(s, op.a, op.b);
            const QFontMetricsF metrics(font);
            painter.setFont(font);
            painter.setPen(ToQColor(op.colour));
            painter.drawText(QPointF(textAt.x(), textAt.y() + metrics.ascent()), shown);
            textAt.rx() += metrics.horizontalAdvance(shown);
            break;
        }
        }
    }
    painter.restore();
}
