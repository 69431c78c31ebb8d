// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PlotCanvas: the drawing surface of every plot area.
//
// A QFrame with a 2-pixel sunken border; its inner area (the widget less the border: a
// 633-px canvas has a 629 x 629 inner area) is the drawing. The canvas keeps two images of
// the inner area:
//   - the kept image, what persistent drawing stored;
//   - the screen image, what is shown. paintEvent only blits it.
// With persistent drawing on, every drawing goes into both images; off, into the screen
// image only. When the canvas is shown, or on Repaint(), the screen image is reset from the
// kept image, so screen-only drawing vanishes then, as on a canvas that keeps nothing. Its
// window restored from minimised is no new showing: the canvas shows what it showed. Hidden
// otherwise, the canvas resets its screen image at once, since no one sees it before the
// showing would: a canvas that keeps nothing then holds no image at all.
//
// While the two images hold the same picture they are one buffer: the screen image shares
// the kept image's pixels, and persistent drawing combines each pixel once. The screen image
// gets its own copy when something is drawn with persistent drawing off (Prepare copies it
// before the first screen-only pixel, even for a drawing that falls outside), and shares the
// kept one again when it is reset from it (Repaint, a hiding) or when both are cleared alike.
// A canvas that never draws on the screen only so holds one image, and a canvas that keeps
// nothing (persistent drawing off from the start) holds only the screen image. Every write
// into the pixels goes through keptBits and screenBits, which are equal while shared: a path
// that writes both must write the kept pixels only when they differ from the screen's
// (keptBits != screenBits), or a not-merge-pen or invert would be combined twice with one
// pixel. No other QImage ever holds the buffer (what is handed out is a deep copy), so
// writing through the raw pointers never changes a picture taken earlier.
//
// A canvas left alone (nothing drawn on it nor painted for CompactionDelay()) keeps its images
// as runs of one colour along each row, as a snapshot is kept (Compact): a plot area is mostly
// background, so a few hundred kilobytes stand for megabytes of pixels. It paints from the runs,
// hands out copies made from them, and is hidden, shown and cleared on them; the next drawing,
// or a new size or ratio, makes the images again first, pixel for pixel as they were (Expand).
//
// Two kinds of pixel. The layout pixel is the one the twips layout and the widget's size
// are in; the image pixel is a pixel of the kept and screen images, which are made at the
// screen's device pixel ratio (PixelRatio(): 1, 1.25, 1.5, 2, 3...) so that the drawing stays
// sharp however Qt scales the windows. The images have
//     ImageWidth  = floor(InnerWidth  * ratio + 0.5)
//     ImageHeight = floor(InnerHeight * ratio + 0.5)
// pixels and are made anew, the drawing scaled without smoothing, when the canvas moves to
// a screen of another ratio. At ratio 1 both kinds of pixel are the same.
//
// Coordinates. Every position is given in the current scale: either a world window
// (SetWorldWindow, y may point up) or the pixel scale (SetPixelScale: x right, y down, 0 at
// the top-left corner of the inner area, in layout pixels). A world point (x, y) falls on
// the image pixel
//     column = floor((x - left) * (ImageWidth / (right - left)))
//     row    = floor((y - top) * (ImageHeight / (bottom - top)))
// (a tolerance of 1e-7 pixel lets a point computed a hair short of a pixel edge land on
// that pixel). Points outside the inner area are clipped away.
//
// What is in layout pixels, so that it grows with the windows: InnerWidth/InnerHeight, the
// pixel scale, ScaleX/ScaleY, pen widths, font sizes, TextSize. What is in image pixels:
// ToPixel, PixelOf, PixelAt, ScreenImage, KeptImage and everything the rasteriser does.
//
// Scaled primitives. A pen of width w draws ImagePenWidth() = max(1, round(w * ratio))
// image pixels wide; the dotted pattern repeats every max(3, round(3 * ratio)) image pixels;
// text is drawn at round(pixel size * ratio) image pixels.
//
// Drawing is aliased and pixel-exact: every primitive first finds the set of pixels it
// covers (each pixel at most once), then combines the pen colour with each of them by the
// draw mode:
//   Copy        pixel = pen
//   NotMergePen pixel = NOT(pen OR pixel)
//   Invert      pixel = NOT pixel
// So the same primitive drawn in NotMergePen and then in Invert gives back pen OR pixel:
// white and every pixel already holding the pen colour come back exactly.
//
// Text is the exception: it is always drawn in copy mode, in the ink colour, and small
// text is smoothed.
//
// Persistent drawing starts on, so that a canvas keeps what is drawn on it before it is
// first shown; a live canvas switches it off. The background starts as the control colour
// (Palette::ControlFace).
//
// Repainting is cheap: drawing writes pixels straight into the images and asks for a
// repaint of the changed rectangle only when it leaves the rectangle already requested,
// so a single point costs a few nanoseconds and the screen catches up the next time the
// event loop runs.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <QBasicTimer>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

#include "canvas/CanvasSnapshot.h"
#include "canvas/Colour.h"
#include "canvas/PointBlocks.h"

class QPainter;

enum class DrawMode { Copy, NotMergePen, Invert };

// Dotted: one pixel on, two off (at ratio 1; the period grows with the ratio), counted from
// the segment's left end (its top end when it is steeper than 45 degrees), so both
// directions give the same pixels; a wide dotted segment puts a dot of the pen width on
// every "on" pixel.
enum class LineStyle { Solid, Dotted };

class PlotCanvas : public QFrame {
    Q_OBJECT
public:
    explicit PlotCanvas(QWidget* parent = nullptr);
    ~PlotCanvas() override;

    // --- Scale -------------------------------------------------------------------------
    // A window with left == right or top == bottom, or not finite, is refused.
    void SetWorldWindow(double left, double top, double right, double bottom);
    void SetPixelScale();
    bool PixelScale() const { return pixelScale; }
    double WorldLeft() const { return worldLeft; }
    double WorldTop() const { return worldTop; }
    double WorldRight() const { return worldRight; }
    double WorldBottom() const { return worldBottom; }
    // The inner area in layout pixels.
    int InnerWidth() const;
    int InnerHeight() const;
    // The continuous image-pixel position of a point (before the floor of the mapping above).
    QPointF ToPixel(double x, double y) const;
    // The image pixel a point falls on (the floor of ToPixel, with the tolerance above).
    QPoint PixelOf(double x, double y) const;
    // World units per layout pixel along each axis (the width of one pixel in the current
    // scale; negative along an axis that points up).
    double ScaleX() const;
    double ScaleY() const;

    // --- Device pixel ratio ------------------------------------------------------------
    // Image pixels per layout pixel: the screen's device pixel ratio, followed when the
    // canvas changes screen, unless forced.
    double PixelRatio() const { return pixelRatio; }
    // Makes the images at this ratio whatever the screen (tests and benchmarks look at the
    // drawing of other screens this way); 0 follows the screen again.
    void ForcePixelRatio(double ratio);
    // The images' size in image pixels.
    int ImageWidth() const { return ImageLength(InnerWidth()); }
    int ImageHeight() const { return ImageLength(InnerHeight()); }
    // The pen width in image pixels.
    int ImagePenWidth() const { return imagePen; }
    // The border's width in image pixels: the images start this far into the widget.
    int ImageBorder() const { return ImageLength(Border); }
    // The device pixel whose top-left corner is nearest a device position (a painter's
    // deviceTransform() of a widget point). The canvas and the pictures lying over it snap
    // the same way, so they meet on the same device pixels.
    static QPoint DevicePoint(const QPointF& device);

    // --- State -------------------------------------------------------------------------
    void SetPersistent(bool on)
    {
        persistent = on;
        UpdateReady();
    }
    bool Persistent() const { return persistent; }
    // Fills the whole inner area (both images) with the colour: the drawing is erased.
    void SetBackground(Colour colour);
    Colour Background() const { return background; }
    // Both images to the background colour; the text position back to the top-left corner.
    void Clear();
    void SetInk(Colour colour) { ink = colour; }
    Colour Ink() const { return ink; }
    void SetDrawMode(DrawMode mode) { drawMode = mode; }
    DrawMode Mode() const { return drawMode; }
    void SetLineStyle(LineStyle style)
    {
        lineStyle = style;
        MarkStateDirty();
    }
    // Pen width in layout pixels (1, 2, 5, 7 are the ones used; anything below 1 counts as 1).
    void SetPenWidth(int width);
    int PenWidth() const { return penWidth; }
    // Resets the screen image from the kept image and repaints.
    void Repaint();
    // Whether the screen image is the kept image's buffer (see the top of this file).
    bool ScreenSharesKept() const
    {
        return compacted ? compacted->shared : screenBits != nullptr && screenBits == keptBits;
    }
    // The memory the images hold, in bytes: a shared buffer counts once; compacted, their runs.
    std::size_t ImageBytes() const;
    // Keeps the images as runs of one colour until they are needed again (see the top of this
    // file): what the canvas does by itself once left alone. Nothing changes when the runs would
    // not take less than a quarter of the images, or there is no image, or the images are not at
    // the canvas's size.
    void Compact();
    bool Compacted() const { return compacted != nullptr; }
    // How long a canvas is left alone before it compacts its images (2 s; tests and benchmarks
    // shorten it). It applies from the next drawing on.
    static int CompactionDelay();
    static void SetCompactionDelay(int milliseconds);
    // What is done with the memory the images let go, after the canvases that compact together
    // have: the allocator keeps freed blocks for the next drawing unless the program gives them
    // back (the application does).
    static void SetAfterCompaction(void (*release)());
    // Off, the screen image is always a copy of its own, as a canvas was before the images
    // were shared: tests draw the same on a canvas held apart to compare the pictures.
    void SetImageSharing(bool on);

    // --- Drawing -----------------------------------------------------------------------
    // A segment from (x1, y1) to (x2, y2), both end pixels included, in the line style and
    // pen width; without a colour, in the ink colour.
    void DrawSegment(double x1, double y1, double x2, double y2);
    void DrawSegment(double x1, double y1, double x2, double y2, Colour colour);
    // A single point: one pixel at image pen width 1, else a filled dot of diameter
    // ImagePenWidth().
    void DrawPoint(double x, double y, Colour colour);
    void DrawPoint(double x, double y) { DrawPoint(x, y, ink); }
    // The points one after another in one colour, as DrawPoint draws and records each: a
    // graph's samples in one call, the canvas's state settled once and the samples that fall
    // on the pixel the point before them took passed over at once.
    void DrawPoints(std::span<const QPointF> points, Colour colour);
    // The outline of a circle; the radius is measured along the abscissa (in world units in
    // a world window, layout pixels in the pixel scale).
    void DrawCircle(double x, double y, double radius, Colour colour);
    void DrawCircle(double x, double y, double radius) { DrawCircle(x, y, radius, ink); }
    // A picture of the whole inner area (a ScreenImage() or KeptImage() taken earlier) drawn in
    // copy mode whatever the draw mode, where drawing goes: the pixels where it holds the
    // `transparent` colour are left as they are. One taken at another ratio is scaled without
    // smoothing, as the images are.
    void DrawPicture(const QImage& picture, std::optional<Colour> transparent = std::nullopt);
    // What the canvas shows, as ScreenImage() gives it, in the compact form of a snapshot, and
    // such a snapshot drawn back as DrawPicture draws the image it holds.
    CanvasSnapshot Snapshot() const;
    void DrawSnapshot(const CanvasSnapshot& snapshot, std::optional<Colour> transparent = std::nullopt);

    // --- Text --------------------------------------------------------------------------
    // Text is drawn with its top-left corner at the text position, in the ink colour, with a
    // transparent background, in copy mode whatever the draw mode; aliased, except text
    // under 10 pixels (the 6-point numbers), which is smoothed to stay legible. After drawing,
    // the text position moves to the right end of the text on the same line.
    void SetTextPosition(double x, double y);
    double TextX() const { return textX; }
    double TextY() const { return textY; }
    // Current font; the canvas starts with "MS Sans Serif", 8.25 points, not bold.
    void SetFont(const QString& face, double points, bool bold);
    void SetFontFace(const QString& face);
    void SetFontSize(double points);
    void SetFontBold(bool bold);
    const QString& FontFace() const { return fontFace; }
    double FontSize() const { return fontPoints; }
    bool FontBold() const { return fontBold; }
    // Draws the text; in the "symbol" face, through SymbolText (p shows as pi).
    void DrawText(const QString& text);
    // Draws FormatNumber(value).
    void DrawNumber(double value);
    // FormatNumber(value) followed by the text, as one text operation.
    void DrawNumberAndText(double value, const QString& text);
    // A number as printed on a canvas: a blank in place of the plus sign of a non-negative
    // number and one blank after: 5 -> " 5 ", -5 -> "-5 ", 0.25 -> " 0,25 " (the decimal
    // separator of the program's locale, no group separators). Up to 15 significant digits,
    // no exponent for magnitudes between 1e-5 and 1e15.
    static QString FormatNumber(double value);
    // Width and height in layout pixels that the text would take in the current font (the
    // text drawn at the image's resolution, rounded up to whole layout pixels).
    QSize TextSize(const QString& text) const;

    // --- Images (for tests and pictures) ------------------------------------------------
    // Copies of the images (Format_RGB32, ImageWidth x ImageHeight image pixels; at ratio 1
    // InnerWidth x InnerHeight). Their own device pixel ratio stays 1: pixel (i, j) of the
    // copy is image pixel (i, j).
    QImage ScreenImage() const;
    QImage KeptImage() const;
    // The screen image pixel a position of the current scale falls on (0x00BBGGRR); -1 cast
    // to Colour outside the inner area.
    Colour PixelAt(double x, double y) const;

    // --- The drawing as operations -------------------------------------------------------
    // The canvas keeps the sequence of drawing operations that made what its screen image
    // shows: each point, segment, circle and text with its world coordinates, pen width,
    // colour, draw mode, line style and font, in the order drawn, the screen-only ones among
    // them. Clear and SetBackground start it anew, and a Repaint that wipes the screen-only
    // drawing takes those operations out, as does hiding the canvas (the showing that follows
    // wipes that drawing: a hidden live canvas keeps no operations), though not its window
    // minimised. A primitive drawn in not-merge-pen and then again in invert, as an animation
    // step draws and erases it, is one operation that ORs the pen into the pixels, and none at
    // all for a black pen. Consecutive points of one state and one colour share one operation
    // with a list of points. More than MaxRecorded points and operations are not kept: the
    // sequence is given up until the next Clear or SetBackground.
    static constexpr std::size_t MaxRecorded = std::size_t(1) << 20;
    // Whether the canvas keeps the sequence: only when asked (a plot area whose picture can be
    // saved), so that the other canvases spend no memory on it. Asked after something was
    // drawn, the sequence starts at the next Clear or SetBackground.
    void SetRecording(bool on);
    bool Recording() const { return recording; }
    // The sequence is complete: the picture can be drawn anew.
    bool Redrawable() const { return recording && !record.givenUp; }
    // Every operation kept is drawn in copy mode, so vector paths and text can show the
    // picture exactly; a raster operation (not-merge-pen, invert, their OR) cannot.
    bool RedrawableAsVector() const;
    // A canvas of the same size at the ratio, not shown, whose screen image is this canvas's
    // screen picture drawn anew operation by operation (at ratio 1 pixel for pixel the same),
    // left in this canvas's current scale. Null when there is no complete sequence.
    std::unique_ptr<PlotCanvas> Redraw(double ratio) const;
    // The operations through a painter whose unit is the layout pixel, with (0, 0) at the
    // top-left corner of the inner area: points joined into paths where they touch, segments,
    // circles and text, each in its pen width, colour and font, clipped to the inner area. The
    // background is filled first. Raster operations are left out (see RedrawableAsVector).
    void RedrawVector(QPainter& painter) const;
    // The memory the kept sequence holds: its lists as allocated, in bytes (the texts' own
    // characters and the operations' fonts aside).
    std::size_t RecordBytes() const;

signals:
    // The images were made anew at another ratio (the mapping to image pixels changed).
    void PixelRatioChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

public:
    // The sunken border's width in layout pixels: the inner area starts this far into the widget.
    static constexpr int Border = 2;

private:
    static std::uint64_t Pack(int x, int y)
    {
        return (std::uint64_t(std::uint32_t(y) ^ 0x80000000u) << 32) | (std::uint32_t(x) ^ 0x80000000u);
    }
    static int UnpackX(std::uint64_t key) { return int(std::uint32_t(key) ^ 0x80000000u); }
    static int UnpackY(std::uint64_t key) { return int(std::uint32_t(key >> 32) ^ 0x80000000u); }

    int ImageLength(int layout) const { return int(std::floor(layout * pixelRatio + 0.5)); }
    void FollowScreen();
    void EnsureImages();
    void Prepare();
    // Checked first by a drawing path that writes pixels without calling Prepare: the images are
    // not at the widget's size, or not made, or the screen image still shares the kept one while
    // the drawing is screen-only.
    bool NeedsPrepare() const
    {
        return width() - 2 * Border != innerW || height() - 2 * Border != innerH || !imagesReady;
    }
    // Every change of persistent, keptBits or screenBits ends here.
    void UpdateReady() { imagesReady = screenBits && (persistent ? keptBits != nullptr : keptBits != screenBits); }
    void ShareScreen();
    void UnshareScreen();
    void ResetScreen(bool release);
    QImage BlankImage(int iw, int ih) const;
    QImage AtCurrentSize(const QImage& image) const;
    void UpdateMapping();
    void DrawSunkenBorder(QPainter& painter, const QRect& frame, const QRect& inner) const;
    void FillBoth();
    void Touch(int x0, int y0, int x1, int y1);
    void Apply(int px, int py, QRgb pen);
    void ApplyRun(std::ptrdiff_t at, int count, std::ptrdiff_t step, QRgb pen);
    void ApplyLine(bool alongRow, int at, int low, int high, QRgb pen);
    void ApplyDot(int px, int py, QRgb pen);
    void UpdateDotRows();
    template <class F> void ForEachDotPixel(int px, int py, F&& each) const;
    void AddDot(int px, int py);
    void ApplyCollected(QRgb pen);
    bool SmallText() const;
    QFont CurrentQFont() const;
    QString Shown(const QString& text) const;

    QImage keptImage;
    QImage screenImage;
    // The images as runs while the canvas is left alone: a null kept snapshot where there was no
    // kept image; the screen the kept image's buffer (shared), else its own runs, null where there
    // was no screen image. The images are null meanwhile, and their bits too.
    struct CompactImages {
        CanvasSnapshot kept;
        CanvasSnapshot screen;
        bool shared = false;
    };
    std::unique_ptr<CompactImages> compacted;
    void Expand();
    // The snapshot the screen image stands for while compacted.
    const CanvasSnapshot& CompactScreen() const { return compacted->shared ? compacted->kept : compacted->screen; }
    // The images are not at the widget's size or ratio (EnsureImages has work to do).
    bool ImagesStale() const { return InnerWidth() != innerW || InnerHeight() != innerH || pixelRatio != imageRatio; }
    // Left alone: every drawing that prepares the images, and every painting, counts as activity;
    // the timer, running while there are images, compacts them at a tick that saw none since
    // the last.
    QBasicTimer idleTimer;
    std::uint64_t activity = 0, activitySeen = 0;
    void WatchIdle();
    // The ratio asked for, the one forced (0: none), and the layout size and ratio the
    // images were made for; imageWidth x imageHeight is their size in image pixels.
    double pixelRatio = 1;
    double forcedRatio = 0;
    int innerW = -1, innerH = -1;
    double imageRatio = 0;
    int imageWidth = -1, imageHeight = -1;
    // The images' pixels, taken while each image alone held its buffer (so no copy was made);
    // equal while the screen image shares the kept one.
    QRgb* keptBits = nullptr;
    QRgb* screenBits = nullptr;
    bool imageSharing = true;
    // The images are made for the drawing as persistent drawing stands (see NeedsPrepare).
    bool imagesReady = false;
    int stride = 0;
    bool pixelScale = true;
    double worldLeft = 0, worldTop = 0, worldRight = 1, worldBottom = 1;
    double pixelsPerX = 1, pixelsPerY = 1; // image pixels per world unit (or per layout pixel), signed
    bool persistent = true;
    Colour background = Palette::ControlFace;
    Colour ink = Palette::Black;
    DrawMode drawMode = DrawMode::Copy;
    LineStyle lineStyle = LineStyle::Solid;
    int penWidth = 1;
    int imagePen = 1;
    int dotPeriod = 3;
    double textX = 0, textY = 0;
    QString fontFace = QStringLiteral("MS Sans Serif");
    double fontPoints = 8.25;
    bool fontBold = false;
    // The pixels the pending repaint requests cover: a few rectangles, each grown by what is
    // drawn near it; req* is the one grown last (empty when right < left), which a point drawn
    // next to the last one usually falls in.
    struct Request {
        int left = 0, top = 0, right = -1, bottom = -1;
    };
    static constexpr int Requests = 4;
    Request requests[Requests];
    int requestCount = 0;
    int reqLeft = 0, reqTop = 0, reqRight = -1, reqBottom = -1;
    void ForgetRequests();
    static Request Union(const Request& a, const Request& b);
    static long Area(const Request& a);
    // The first and last column of each row of a dot of the pen width.
    std::vector<std::pair<int, int>> dotRows;
    // The dot fills its whole n x n block (pen widths of 1 to 3 image pixels).
    bool squareDot = true;
    // Pixels of a wide or round primitive, gathered so that each is combined only once.
    std::vector<std::uint64_t> pixels;
    // The run of pixels across each line along the major axis of a wide solid segment.
    std::vector<int> runLow, runHigh;
    // The image pixel the last point drawn in copy mode fell on (the centre of its dot), its pen
    // and whether it was kept; no pixel at all (NaN, which no sample falls on) once anything
    // else may have been drawn over it. A pixel outside the canvas would not do: a wide dot
    // centred there still reaches in.
    double lastCellX = std::numeric_limits<double>::quiet_NaN(), lastCellY = std::numeric_limits<double>::quiet_NaN();
    QRgb lastPen = 0;
    bool lastPersistent = false;
    void RememberPoint(int px, int py, QRgb pen)
    {
        lastCellX = px;
        lastCellY = py;
        lastPen = pen;
        lastPersistent = persistent;
    }
    void ForgetPoint() { lastCellX = lastCellY = std::numeric_limits<double>::quiet_NaN(); }
    // Whether the screen image holds drawing the kept image has not (drawn with persistent
    // drawing off): only then has Repaint anything to copy.
    bool screenOnly = false;

    // The sequence of operations (see Redraw).
    enum class OpKind : std::uint8_t { Points, Segment, Circle, Text };
    enum class OpMode : std::uint8_t { Copy, NotMergePen, Invert, Or };
    struct Op {
        OpKind kind = OpKind::Points;
        OpMode mode = OpMode::Copy;
        bool screenOnly = false;
        // A text drawn at a position set for it (else where the text before it ended).
        bool placed = false;
        std::uint32_t state = 0;
        Colour colour = 0;
        double a = 0, b = 0, c = 0, d = 0;
        // Points: the range in Record::points, all in `colour`; text: the index in Record::texts.
        std::uint32_t first = 0, count = 0;
    };
    // What the operations are drawn in besides their own colour and mode.
    struct OpState {
        bool pixelScale = true;
        double left = 0, top = 0, right = 1, bottom = 1;
        int penWidth = 1;
        LineStyle style = LineStyle::Solid;
        QString face;
        double points = 0;
        bool bold = false;
        bool operator==(const OpState&) const = default;
    };
    struct Record {
        bool givenUp = false;
        // A setter changed the state since the last operation.
        bool stateDirty = true;
        // The text position was set since the last text.
        bool textPlaced = true;
        // The last operation is a list of points that takes more points of this key and of its
        // colour.
        bool pointsOpen = false;
        DrawMode openMode = DrawMode::Copy;
        bool openScreenOnly = false;
        // The state of the operations drawn now (valid while stateDirty is off).
        std::uint32_t state = 0;
        std::vector<Op> ops;
        PointBlocks points;
        std::vector<OpState> states;
        std::vector<QString> texts;
    };
    Record record;
    // Off until asked for (see SetRecording); a canvas drawn anew from another never records.
    bool recording = false;
    // Empties the sequence; its lists keep their memory unless `release`.
    void ResetRecord(bool release = false);
    void GiveUpRecord();
    std::uint32_t CurrentState();
    // A point that joins the open list of points (see DrawPoint), else a new list.
    bool JoinsPoints(Colour colour) const
    {
        return record.pointsOpen && drawMode == record.openMode && persistent != record.openScreenOnly
            && colour == record.ops.back().colour && record.points.size() < MaxRecorded;
    }
    void RecordPoint(double x, double y, Colour colour);
    void RecordPoints(std::span<const QPointF> points, Colour colour);
    void RecordShape(OpKind kind, double a, double b, double c, double d, Colour colour);
    void RecordText(const QString& text);
    void DropScreenOnlyOps();
    QPointF LayoutPoint(const OpState& s, double x, double y) const;
    void PointsAsPaths(QPainter& painter, const OpState& s, std::uint32_t first, std::uint32_t end,
                       Colour colour) const;
    void MarkStateDirty()
    {
        record.stateDirty = true;
        record.pointsOpen = false;
    }
};
