// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/PlotCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <QFontMetrics>
#include <QHideEvent>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QTimer>
#include <QTimerEvent>

#include "canvas/Fonts.h"
#include "canvas/ScreenFollower.h"

namespace {

// Pixel positions are clamped to this range before any integer arithmetic, so that a
// world point far outside the window (or an infinite one) cannot overflow; such segments
// are still rasterised along the same line, only their far ends fall out of the canvas.
constexpr double Far = 1 << 28;

// A point computed a hair short of a pixel edge (0.29999999 for 0.3) lands on that pixel.
constexpr double EdgeTolerance = 1e-7;

// Repaint requests grow in tiles of this size, so that a graph drawn point by point asks
// for a repaint a few dozen times rather than once a point.
constexpr int Tile = 32;

// Text smaller than this many layout pixels is drawn smoothed.
constexpr int SmoothTextBelow = 10;

// The ratios the images are made at: a screen reporting something outside (or nothing
// sensible) gets the nearest of these.
constexpr double MinRatio = 0.25, MaxRatio = 16;

// How long a canvas is left alone before it compacts its images, and what is done then with the
// memory let go (once for the canvases that compact together).
int compactionDelay = 2000;
void (*afterCompaction)() = nullptr;
bool releasePending = false;

inline int FloorToInt(double v)
{
    v = std::floor(v + EdgeTolerance);
    return int(std::clamp(v, -Far, Far));
}

inline QRgb Combine(QRgb pixel, QRgb pen, DrawMode mode)
{
    switch (mode) {
    case DrawMode::Copy: return pen;
    case DrawMode::NotMergePen: return ~(pen | pixel) | 0xFF000000u;
    case DrawMode::Invert: return ~pixel | 0xFF000000u;
    }
    return pen;
}

// The n x n block of pixels from `p` on, rows `stride` apart, set to the pen; the block of a
// pen two image pixels wide (a 1-pixel pen at ratio 2) written out.
inline void FillBlock(QRgb* p, int n, std::ptrdiff_t stride, QRgb pen)
{
    if (n == 2) {
        p[0] = pen;
        p[1] = pen;
        p[stride] = pen;
        p[stride + 1] = pen;
        return;
    }
    for (int j = 0; j < n; ++j, p += stride)
        for (int i = 0; i < n; ++i)
            p[i] = pen;
}

// Whether every point of the block falls inside the cell [low, high) of continuous pixel
// positions, (p - origin) * scale + EdgeTolerance along each axis, the arithmetic of DrawPoint
// (a coordinate that is not a number is inside no cell). Both axes go at once where the
// compiler has vectors of two doubles, each lane computing what the scalar operations do.
inline bool BlockOnCell(std::span<const QPointF> block, QPointF origin, QPointF scale, QPointF low, QPointF high)
{
#if defined(__GNUC__)
    using Pair = double __attribute__((vector_size(16)));
    using Mask = long long __attribute__((vector_size(16)));
    const Pair o{origin.x(), origin.y()}, k{scale.x(), scale.y()}, lo{low.x(), low.y()}, hi{high.x(), high.y()};
    const Pair tolerance{EdgeTolerance, EdgeTolerance};
    Mask all{-1, -1};
    for (const QPointF& p : block) {
        const Pair f = (Pair{p.x(), p.y()} - o) * k + tolerance;
        all &= (f >= lo) & (f < hi);
    }
    return (all[0] & all[1]) != 0;
#else
    bool all = true;
    for (const QPointF& p : block) {
        const double fx = (p.x() - origin.x()) * scale.x() + EdgeTolerance;
        const double fy = (p.y() - origin.y()) * scale.y() + EdgeTolerance;
        all &= (fx >= low.x()) & (fx < high.x()) & (fy >= low.y()) & (fy < high.y());
    }
    return all;
#endif
}

inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) // b > 0
{
    std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

} // namespace

PlotCanvas::PlotCanvas(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(Border);
    setMidLineWidth(0);
    setAttribute(Qt::WA_OpaquePaintEvent);
    pixelRatio = std::clamp(devicePixelRatioF(), MinRatio, MaxRatio);
    UpdateDotRows();
    EnsureImages();
    new ScreenFollower(this, [this] { FollowScreen(); });
}

PlotCanvas::~PlotCanvas() = default;

// --- Scale --------------------------------------------------------------------------------

void PlotCanvas::SetWorldWindow(double left, double top, double right, double bottom)
{
    // A window of no width or height (or not finite) would map everything onto one line
    // or nowhere; it is refused and the previous scale stays.
    if (!(std::isfinite(left) && std::isfinite(top) && std::isfinite(right) && std::isfinite(bottom)) || left == right
        || top == bottom)
        return;
    pixelScale = false;
    worldLeft = left;
    worldTop = top;
    worldRight = right;
    worldBottom = bottom;
    MarkStateDirty();
    UpdateMapping();
}

void PlotCanvas::SetPixelScale()
{
    pixelScale = true;
    MarkStateDirty();
    UpdateMapping();
}

int PlotCanvas::InnerWidth() const { return std::max(0, width() - 2 * Border); }
int PlotCanvas::InnerHeight() const { return std::max(0, height() - 2 * Border); }

void PlotCanvas::UpdateMapping()
{
    if (pixelScale) {
        worldLeft = 0;
        worldTop = 0;
        worldRight = InnerWidth();
        worldBottom = InnerHeight();
        // Image pixels per layout pixel, exactly 1 at ratio 1.
        pixelsPerX = InnerWidth() > 0 ? ImageWidth() / double(InnerWidth()) : pixelRatio;
        pixelsPerY = InnerHeight() > 0 ? ImageHeight() / double(InnerHeight()) : pixelRatio;
        return;
    }
    pixelsPerX = ImageWidth() / (worldRight - worldLeft);
    pixelsPerY = ImageHeight() / (worldBottom - worldTop);
}

QPointF PlotCanvas::ToPixel(double x, double y) const
{
    // The same arithmetic as the drawing itself, so that both agree to the last bit.
    if (pixelScale) {
        const double kx = InnerWidth() > 0 ? ImageWidth() / double(InnerWidth()) : pixelRatio;
        const double ky = InnerHeight() > 0 ? ImageHeight() / double(InnerHeight()) : pixelRatio;
        return {x * kx, y * ky};
    }
    return {(x - worldLeft) * (ImageWidth() / (worldRight - worldLeft)),
            (y - worldTop) * (ImageHeight() / (worldBottom - worldTop))};
}

QPoint PlotCanvas::PixelOf(double x, double y) const
{
    const QPointF p = ToPixel(x, y);
    return {FloorToInt(p.x()), FloorToInt(p.y())};
}

double PlotCanvas::ScaleX() const
{
    return InnerWidth() > 0 ? (pixelScale ? 1.0 : (worldRight - worldLeft) / InnerWidth()) : 0.0;
}

double PlotCanvas::ScaleY() const
{
    return InnerHeight() > 0 ? (pixelScale ? 1.0 : (worldBottom - worldTop) / InnerHeight()) : 0.0;
}

// --- Device pixel ratio -------------------------------------------------------------------

void PlotCanvas::ForcePixelRatio(double ratio)
{
    forcedRatio = std::isfinite(ratio) && ratio > 0 ? std::clamp(ratio, MinRatio, MaxRatio) : 0;
    FollowScreen();
}

// The ratio is read when it can have changed (shown, resized, moved to another screen or
// window, painted), never on the drawing paths.
void PlotCanvas::FollowScreen()
{
    double ratio = forcedRatio > 0 ? forcedRatio : devicePixelRatioF();
    ratio = std::isfinite(ratio) ? std::clamp(ratio, MinRatio, MaxRatio) : 1.0;
    if (ratio == pixelRatio)
        return;
    pixelRatio = ratio;
    UpdateDotRows();
    EnsureImages();
    emit PixelRatioChanged();
}

bool PlotCanvas::event(QEvent* event)
{
    const bool done = QFrame::event(event);
    switch (event->type()) {
    case QEvent::ParentChange:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        FollowScreen();
        break;
    // A plot area that takes the focus shows it on its border.
    case QEvent::FocusIn:
    case QEvent::FocusOut: update(); break;
    default: break;
    }
    return done;
}

QPoint PlotCanvas::DevicePoint(const QPointF& device)
{
    // A hair of tolerance: the canvas and a picture over it reach the same point through
    // different transforms, and must not round a half pixel differently.
    return {int(std::floor(device.x() + 0.5 + 1e-6)), int(std::floor(device.y() + 0.5 + 1e-6))};
}

// --- Images -------------------------------------------------------------------------------

// The images follow the widget's size and the ratio lazily: a canvas that was resized while
// hidden gets no resize event until it is shown, yet may be drawn on before. An image is only
// made when something is first drawn into it (Prepare): until then it holds the background
// everywhere, and a canvas that never keeps anything (a live canvas) never has a kept image.
// Compacted, its runs stand for the images while they are at the canvas's size and ratio.
void PlotCanvas::EnsureImages()
{
    if (compacted && !ImagesStale())
        return;
    Expand();
    const int w = InnerWidth(), h = InnerHeight();
    if (w == innerW && h == innerH && pixelRatio == imageRatio)
        return;
    const int iw = ImageLength(w), ih = ImageLength(h);
    const bool rescale = imageRatio > 0 && pixelRatio != imageRatio;
    auto resized = [&](const QImage& before) {
        if (before.isNull())
            return before;
        QImage image = BlankImage(iw, ih);
        // On another screen the drawing is kept, each pixel scaled without smoothing.
        const QImage old = rescale
            ? before.scaled(std::max(1, int(std::lround(before.width() * pixelRatio / imageRatio))),
                            std::max(1, int(std::lround(before.height() * pixelRatio / imageRatio))),
                            Qt::IgnoreAspectRatio, Qt::FastTransformation)
            : before;
        const int cw = std::min(old.width(), image.width());
        const int ch = std::min(old.height(), image.height());
        for (int row = 0; row < ch; ++row)
            std::memcpy(image.scanLine(row), old.constScanLine(row), size_t(cw) * 4);
        return image;
    };
    // One buffer is scaled once, and stays one.
    const bool shared = ScreenSharesKept();
    keptImage = resized(keptImage);
    screenImage = shared ? QImage() : resized(screenImage);
    ForgetPoint();
    innerW = w;
    innerH = h;
    imageRatio = pixelRatio;
    imageWidth = iw;
    imageHeight = ih;
    keptBits = keptImage.isNull() ? nullptr : reinterpret_cast<QRgb*>(keptImage.bits());
    screenBits = screenImage.isNull() ? nullptr : reinterpret_cast<QRgb*>(screenImage.bits());
    if (shared)
        ShareScreen();
    UpdateReady();
    // Format_RGB32 rows are exactly their pixels long.
    stride = std::max(iw, 1);
    UpdateMapping();
    ForgetRequests();
}

QImage PlotCanvas::BlankImage(int iw, int ih) const
{
    QImage image(std::max(iw, 1), std::max(ih, 1), QImage::Format_RGB32);
    image.fill(ToRgb32(background));
    return image;
}

// Before anything is drawn: the images at the right size, the screen image made, and the kept
// image too when the drawing is to be kept; the screen image its own when the drawing is not.
void PlotCanvas::Prepare()
{
    // Whatever is drawn next may cover the last point.
    ForgetPoint();
    Expand();
    EnsureImages();
    if (persistent && keptImage.isNull()) {
        keptImage = BlankImage(imageWidth, imageHeight);
        keptBits = reinterpret_cast<QRgb*>(keptImage.bits());
        // A screen made before holds screen-only drawing, which the kept image never had;
        // else both start as one.
        if (screenImage.isNull())
            ShareScreen();
    }
    if (screenImage.isNull() && keptImage.isNull()) {
        screenImage = BlankImage(imageWidth, imageHeight);
        screenBits = reinterpret_cast<QRgb*>(screenImage.bits());
    } else if (screenImage.isNull()) {
        ShareScreen();
    }
    if (!persistent)
        UnshareScreen();
    UpdateReady();
    ++activity;
    WatchIdle();
}

// The screen image becomes the kept image's buffer (with sharing off, a copy of it); the kept
// image must have been made.
void PlotCanvas::ShareScreen()
{
    screenImage = QImage();
    // The kept image alone holds its buffer now: bits() makes no copy.
    keptBits = reinterpret_cast<QRgb*>(keptImage.bits());
    if (imageSharing) {
        screenImage = keptImage;
        screenBits = keptBits;
    } else {
        screenImage = keptImage.copy();
        screenBits = reinterpret_cast<QRgb*>(screenImage.bits());
    }
    UpdateReady();
}

// The screen image gets a buffer of its own, for drawing the kept image must not have.
void PlotCanvas::UnshareScreen()
{
    if (!ScreenSharesKept())
        return;
    screenImage = keptImage.copy();
    screenBits = reinterpret_cast<QRgb*>(screenImage.bits());
    UpdateReady();
}

void PlotCanvas::SetImageSharing(bool on)
{
    if (!on)
        Expand();
    imageSharing = on;
    if (!on)
        UnshareScreen();
}

std::size_t PlotCanvas::ImageBytes() const
{
    if (compacted)
        return compacted->kept.Bytes() + compacted->screen.Bytes();
    return std::size_t(keptImage.sizeInBytes()) + (ScreenSharesKept() ? 0 : std::size_t(screenImage.sizeInBytes()));
}

int PlotCanvas::CompactionDelay() { return compactionDelay; }

void PlotCanvas::SetCompactionDelay(int milliseconds) { compactionDelay = std::max(1, milliseconds); }

void PlotCanvas::SetAfterCompaction(void (*release)()) { afterCompaction = release; }

void PlotCanvas::Compact()
{
    if (compacted || !(keptBits || screenBits) || ImagesStale())
        return;
    auto runs = std::make_unique<CompactImages>();
    if (keptBits)
        runs->kept = CanvasSnapshot(keptImage);
    runs->shared = ScreenSharesKept();
    if (screenBits && !runs->shared)
        runs->screen = CanvasSnapshot(screenImage);
    if ((runs->kept.Bytes() + runs->screen.Bytes()) * 4 > ImageBytes())
        return;
    ForgetPoint();
    keptImage = QImage();
    screenImage = QImage();
    keptBits = screenBits = nullptr;
    compacted = std::move(runs);
    UpdateReady();
    idleTimer.stop();
    if (afterCompaction && !releasePending) {
        releasePending = true;
        QTimer::singleShot(0, [] {
            releasePending = false;
            afterCompaction();
        });
    }
}

// The images made again from the runs, pixel for pixel, each buffer held alone as before.
void PlotCanvas::Expand()
{
    if (!compacted)
        return;
    const std::unique_ptr<CompactImages> runs = std::move(compacted);
    if (!runs->kept.IsNull()) {
        keptImage = runs->kept.ToImage();
        keptBits = reinterpret_cast<QRgb*>(keptImage.bits());
    }
    if (runs->shared) {
        ShareScreen();
    } else if (!runs->screen.IsNull()) {
        screenImage = runs->screen.ToImage();
        screenBits = reinterpret_cast<QRgb*>(screenImage.bits());
    }
    UpdateReady();
    ++activity;
    WatchIdle();
}

void PlotCanvas::WatchIdle()
{
    if (!idleTimer.isActive() && (keptBits || screenBits))
        idleTimer.start(compactionDelay, Qt::CoarseTimer, this);
}

void PlotCanvas::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != idleTimer.timerId()) {
        QFrame::timerEvent(event);
        return;
    }
    if (activity != activitySeen) {
        activitySeen = activity;
        return;
    }
    idleTimer.stop();
    Compact();
}

void PlotCanvas::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    FollowScreen();
    EnsureImages();
}

// What was drawn on the screen only is wiped when the canvas is shown again: its operations
// and its pixels are let go now. Not with its minimised window, whose restoring shows the
// canvas as it was: then both stay, so that its picture is still what it shows. A live canvas
// hidden between two operations so holds no image, and a kept one its kept image only.
void PlotCanvas::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    if (!event->spontaneous())
        ResetScreen(true);
}

void PlotCanvas::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    FollowScreen();
    // A window restored from minimised (a spontaneous show) shows its canvases as they were:
    // the screen image is the canvas's own, nothing covered it meanwhile.
    if (!event->spontaneous())
        Repaint();
}

void PlotCanvas::Repaint()
{
    EnsureImages();
    ResetScreen(false);
    update();
}

// The screen image made what the kept image is, its screen-only drawing and the operations of
// that drawing gone: the kept image's buffer again, or the background where nothing is kept
// (no image at all with `release`). A screen that holds only what was kept is left as it is,
// yet shares the kept image again if it was given a copy that nothing drew on.
void PlotCanvas::ResetScreen(bool release)
{
    ForgetPoint();
    if (compacted) {
        // The same done to the runs: the screen becomes the kept image again, or nothing (all
        // background, as the image filled with it would be).
        if (screenOnly)
            DropScreenOnlyOps();
        if (!compacted->kept.IsNull()) {
            compacted->shared = imageSharing;
            compacted->screen = imageSharing ? CanvasSnapshot() : compacted->kept;
        } else if (screenOnly) {
            compacted.reset();
        }
        screenOnly = false;
        ForgetRequests();
        return;
    }
    const bool wipe = screenOnly && screenBits;
    if (wipe)
        DropScreenOnlyOps();
    if (keptBits && screenBits && (screenOnly || (imageSharing && screenBits != keptBits))) {
        ShareScreen();
    } else if (wipe && release) {
        screenImage = QImage();
        screenBits = nullptr;
        UpdateReady();
    } else if (wipe) {
        screenImage.fill(ToRgb32(background));
    }
    screenOnly = false;
    ForgetRequests();
}

// The painting is done in device pixels: the screen image is copied one pixel to one
// device pixel, never resampled, whatever the scaling of the window.
void PlotCanvas::paintEvent(QPaintEvent* event)
{
    FollowScreen();
    EnsureImages();
    // Compacted, the canvas paints from the runs; a painting of its images is activity.
    const CanvasSnapshot* runs = compacted ? &CompactScreen() : nullptr;
    if (!compacted)
        ++activity;
    ForgetRequests();
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const QPoint topLeft = DevicePoint(toDevice.map(QPointF(0, 0)));
    const QPoint bottomRight = DevicePoint(toDevice.map(QPointF(width(), height())));
    const QRect frame(topLeft, bottomRight - QPoint(1, 1));
    const QRect inner(topLeft + QPoint(ImageBorder(), ImageBorder()), QSize(imageWidth, imageHeight));
    painter.setWorldTransform(toDevice.inverted());
    // Only the rectangles asked for are copied, not all that lies between them.
    bool edge = false;
    for (const QRect& parte : event->region()) {
        const QRect exposed = toDevice.mapRect(QRectF(parte)).toAlignedRect();
        const QRect target = exposed & inner;
        edge = edge || !inner.contains(exposed);
        if (target.isEmpty())
            continue;
        const QRect source = target.translated(-inner.topLeft());
        // Nothing drawn yet: the background, without making the image.
        if (runs && !runs->IsNull())
            painter.drawImage(target.topLeft(), runs->Part(source));
        else if (runs || screenImage.isNull())
            painter.fillRect(target, ToQColor(background));
        else
            painter.drawImage(target.topLeft(), screenImage, source);
    }
    if (edge)
        DrawSunkenBorder(painter, frame, inner);
    if (edge && hasFocus()) {
        // The border in the highlight colour, the drawing untouched.
        const QRegion ring = QRegion(frame) - QRegion(inner);
        for (const QRect& band : ring)
            painter.fillRect(band, palette().color(QPalette::Highlight));
    }
}

// Two bands a side: dark outside and darkest inside along the top and the left, lightest
// outside and light inside along the bottom and the right, so the drawing looks set in. At
// ratio 1 each band is one pixel wide. The painter works in device pixels.
void PlotCanvas::DrawSunkenBorder(QPainter& painter, const QRect& frame, const QRect& inner) const
{
    const QPalette& p = palette();
    const int W = frame.width(), H = frame.height();
    // Outer and inner band widths, top-left (a, c) and bottom-right (e, g).
    const int tl = std::max(0, inner.left() - frame.left());
    const int br = std::max(0, frame.right() - inner.right());
    const int a = tl / 2, c = tl - a, e = br / 2, g = br - e;
    auto band = [&](QPalette::ColorRole role, int x, int y, int w, int h) {
        if (w > 0 && h > 0)
            painter.fillRect(QRect(frame.left() + x, frame.top() + y, w, h), p.color(role));
    };
    band(QPalette::Dark, 0, 0, W - e, a);
    band(QPalette::Dark, 0, 0, a, H - e);
    band(QPalette::Shadow, a, a, W - e - g - a, c);
    band(QPalette::Shadow, a, a, c, H - e - g - a);
    band(QPalette::Light, 0, H - e, W, e);
    band(QPalette::Light, W - e, 0, e, H);
    band(QPalette::Midlight, a, H - e - g, W - e - a, g);
    band(QPalette::Midlight, W - e - g, a, g, H - e - a);
}

// Asks for a repaint of the pixels (x0..x1, y0..y1), unless a pending request covers them.
void PlotCanvas::Touch(int x0, int y0, int x1, int y1)
{
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, imageWidth - 1);
    y1 = std::min(y1, imageHeight - 1);
    if (x0 > x1 || y0 > y1)
        return;
    if (x0 >= reqLeft && x1 <= reqRight && y0 >= reqTop && y1 <= reqBottom)
        return;
    // Inside another pending request: it is asked for already and becomes the current one.
    for (int i = 0; i < requestCount; ++i) {
        const Request& r = requests[i];
        if (x0 >= r.left && x1 <= r.right && y0 >= r.top && y1 <= r.bottom) {
            reqLeft = r.left;
            reqTop = r.top;
            reqRight = r.right;
            reqBottom = r.bottom;
            return;
        }
    }
    x0 = x0 / Tile * Tile;
    y0 = y0 / Tile * Tile;
    x1 = std::min(imageWidth - 1, (x1 / Tile + 1) * Tile - 1);
    y1 = std::min(imageHeight - 1, (y1 / Tile + 1) * Tile - 1);
    const Request added{x0, y0, x1, y1};
    // The request this one joins: the one that grows least by it, unless a free place is left
    // and every request would grow by more than the new one covers. Lines drawn far apart (the
    // projections of a moving point and its secant) so stay apart, and what lies between them
    // is not repainted.
    int chosen = -1;
    long least = 0;
    for (int i = 0; i < requestCount; ++i) {
        const long growth = Area(Union(requests[i], added)) - Area(requests[i]);
        if (chosen < 0 || growth < least) {
            chosen = i;
            least = growth;
        }
    }
    if (chosen < 0 || (requestCount < Requests && least > Area(added))) {
        chosen = requestCount++;
        requests[chosen] = added;
    } else {
        requests[chosen] = Union(requests[chosen], added);
    }
    const Request& p = requests[chosen];
    reqLeft = p.left;
    reqTop = p.top;
    reqRight = p.right;
    reqBottom = p.bottom;
    if (pixelRatio == 1) {
        update(QRect(p.left + Border, p.top + Border, p.right - p.left + 1, p.bottom - p.top + 1));
        return;
    }
    // The image pixels in layout pixels, widened by one for the snapping of the border.
    const int l = int(std::floor(p.left / pixelRatio)) - 1, t = int(std::floor(p.top / pixelRatio)) - 1;
    const int r = int(std::ceil((p.right + 1) / pixelRatio)) + 1, b = int(std::ceil((p.bottom + 1) / pixelRatio)) + 1;
    update(QRect(l + Border, t + Border, r - l, b - t));
}

void PlotCanvas::ForgetRequests()
{
    reqLeft = reqTop = 0;
    reqRight = reqBottom = -1;
    requestCount = 0;
}

PlotCanvas::Request PlotCanvas::Union(const Request& a, const Request& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

long PlotCanvas::Area(const Request& a) { return long(a.right - a.left + 1) * long(a.bottom - a.top + 1); }

// --- State --------------------------------------------------------------------------------

void PlotCanvas::SetBackground(Colour colour)
{
    background = colour & 0x00FFFFFFu;
    FillBoth();
}

void PlotCanvas::Clear()
{
    FillBoth();
    textX = worldLeft;
    textY = worldTop;
    record.textPlaced = true;
}

void PlotCanvas::FillBoth()
{
    ForgetPoint();
    // Runs erased: a kept image made blank is filled below as ever, both images one buffer again;
    // a screen image alone goes, all background as an image not made yet.
    if (compacted) {
        const bool kept = !compacted->kept.IsNull();
        compacted.reset();
        if (kept) {
            keptImage = BlankImage(imageWidth, imageHeight);
            keptBits = reinterpret_cast<QRgb*>(keptImage.bits());
        }
    }
    EnsureImages();
    if (keptBits) {
        // Both alike: one buffer again, filled once, its only holder while it is (no copy made).
        screenImage = QImage();
        keptImage.fill(ToRgb32(background));
        ShareScreen();
    } else if (screenBits) {
        screenImage.fill(ToRgb32(background));
    }
    ResetRecord();
    screenOnly = false;
    ForgetRequests();
    update();
}

void PlotCanvas::SetPenWidth(int width)
{
    penWidth = std::clamp(width, 1, 255);
    MarkStateDirty();
    UpdateDotRows();
}

// --- Pixels -------------------------------------------------------------------------------

inline void PlotCanvas::Apply(int px, int py, QRgb pen)
{
    if (unsigned(px) >= unsigned(imageWidth) || unsigned(py) >= unsigned(imageHeight))
        return;
    const std::ptrdiff_t at = std::ptrdiff_t(py) * stride + px;
    screenBits[at] = Combine(screenBits[at], pen, drawMode);
    if (persistent && keptBits != screenBits)
        keptBits[at] = Combine(keptBits[at], pen, drawMode);
}

// The pixels of a dot of diameter n whose centre pixel is (px, py): the n x n block
// starting n/2 pixels up and left, less the pixels whose centres lie outside the circle of
// diameter n around the block's centre. Each row of the dot is one run of pixels, found
// once for the pen width.
void PlotCanvas::UpdateDotRows()
{
    imagePen = std::max(1, int(std::lround(penWidth * pixelRatio)));
    ForgetPoint();
    dotPeriod = std::max(3, int(std::lround(3 * pixelRatio)));
    const int n = imagePen;
    const double r = n / 2.0;
    dotRows.assign(size_t(n), {0, -1});
    for (int j = 0; j < n; ++j) {
        const double dy = j + 0.5 - r;
        for (int i = 0; i < n; ++i) {
            const double dx = i + 0.5 - r;
            if (dx * dx + dy * dy <= r * r + 1e-9) {
                if (dotRows[j].second < dotRows[j].first)
                    dotRows[j].first = i;
                dotRows[j].second = i;
            }
        }
    }
    squareDot = std::all_of(dotRows.begin(), dotRows.end(),
                            [n](const std::pair<int, int>& run) { return run.first == 0 && run.second == n - 1; });
}

// Combines the pen with `count` pixels from index `at` on, `step` apart (1 along a row, the
// stride down a column), all inside the image: the draw mode is settled once for the run.
inline void PlotCanvas::ApplyRun(std::ptrdiff_t at, int count, std::ptrdiff_t step, QRgb pen)
{
    const std::ptrdiff_t end = at + std::ptrdiff_t(count) * step;
    // A shared buffer is combined once.
    const bool both = persistent && keptBits != screenBits;
    switch (drawMode) {
    case DrawMode::Copy:
        for (std::ptrdiff_t i = at; i != end; i += step)
            screenBits[i] = pen;
        if (both)
            for (std::ptrdiff_t i = at; i != end; i += step)
                keptBits[i] = pen;
        return;
    case DrawMode::NotMergePen:
        for (std::ptrdiff_t i = at; i != end; i += step)
            screenBits[i] = Combine(screenBits[i], pen, DrawMode::NotMergePen);
        if (both)
            for (std::ptrdiff_t i = at; i != end; i += step)
                keptBits[i] = Combine(keptBits[i], pen, DrawMode::NotMergePen);
        return;
    case DrawMode::Invert:
        for (std::ptrdiff_t i = at; i != end; i += step)
            screenBits[i] = Combine(screenBits[i], pen, DrawMode::Invert);
        if (both)
            for (std::ptrdiff_t i = at; i != end; i += step)
                keptBits[i] = Combine(keptBits[i], pen, DrawMode::Invert);
        return;
    }
}

// A line of pixels along a row (`alongRow`) or a column, from `low` to `high` across it at
// `at` along the other axis; what falls outside the image is left out.
inline void PlotCanvas::ApplyLine(bool alongRow, int at, int low, int high, QRgb pen)
{
    const int across = alongRow ? imageHeight : imageWidth;
    const int along = alongRow ? imageWidth : imageHeight;
    if (unsigned(at) >= unsigned(across))
        return;
    low = std::max(low, 0);
    high = std::min(high, along - 1);
    if (low > high)
        return;
    if (alongRow)
        ApplyRun(std::ptrdiff_t(at) * stride + low, high - low + 1, 1, pen);
    else
        ApplyRun(std::ptrdiff_t(low) * stride + at, high - low + 1, stride, pen);
}

// One dot of the pen width centred on the pixel (px, py), a run a row; a dot lying wholly
// inside the image needs no check of its pixels.
inline void PlotCanvas::ApplyDot(int px, int py, QRgb pen)
{
    const int n = imagePen;
    const int x0 = px - n / 2, y0 = py - n / 2;
    if (x0 >= 0 && y0 >= 0 && x0 <= imageWidth - n && y0 <= imageHeight - n) {
        std::ptrdiff_t row = std::ptrdiff_t(y0) * stride + x0;
        for (const auto& [first, last] : dotRows) {
            ApplyRun(row + first, last - first + 1, 1, pen);
            row += stride;
        }
        return;
    }
    for (int j = 0; j < n; ++j)
        ApplyLine(true, y0 + j, x0 + dotRows[j].first, x0 + dotRows[j].second, pen);
}

template <class F> void PlotCanvas::ForEachDotPixel(int px, int py, F&& each) const
{
    const int x0 = px - imagePen / 2, y0 = py - imagePen / 2;
    for (int j = 0; j < int(dotRows.size()); ++j)
        for (int i = dotRows[j].first; i <= dotRows[j].second; ++i)
            each(x0 + i, y0 + j);
}

void PlotCanvas::AddDot(int px, int py)
{
    ForEachDotPixel(px, py, [this](int x, int y) { pixels.push_back(Pack(x, y)); });
}

void PlotCanvas::ApplyCollected(QRgb pen)
{
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    for (std::uint64_t key : pixels)
        Apply(UnpackX(key), UnpackY(key), pen);
    pixels.clear();
}

// --- Drawing ------------------------------------------------------------------------------

void PlotCanvas::DrawPoint(double x, double y, Colour colour)
{
    if (NeedsPrepare())
        Prepare();
    const double fx = (x - worldLeft) * pixelsPerX + EdgeTolerance;
    const double fy = (y - worldTop) * pixelsPerY + EdgeTolerance;
    const QRgb pen = ToRgb32(colour);
    if (recording) {
        // Most points join the list of the point before them.
        if (JoinsPoints(colour)) {
            record.points.emplace_back(x, y);
            ++record.ops.back().count;
        } else {
            RecordPoint(x, y, colour);
        }
    }
    if (!persistent)
        screenOnly = true;
    // Another sample on the pixel the last point took, nothing drawn since: it is there already
    // and its repaint asked for. About a hundred samples of a graph fall on each pixel column.
    if (fx >= lastCellX && fx < lastCellX + 1 && fy >= lastCellY && fy < lastCellY + 1 && pen == lastPen
        && persistent == lastPersistent && drawMode == DrawMode::Copy)
        return;
    if (imagePen == 1) {
        // The comparisons also turn away NaN; inside, truncation is the floor.
        if (!(fx >= 0 && fy >= 0 && fx < imageWidth && fy < imageHeight))
            return;
        const int px = int(fx), py = int(fy);
        const std::ptrdiff_t at = std::ptrdiff_t(py) * stride + px;
        if (drawMode == DrawMode::Copy) {
            screenBits[at] = pen;
            if (persistent)
                keptBits[at] = pen;
            RememberPoint(px, py, pen);
        } else {
            Apply(px, py, pen);
            ForgetPoint();
        }
        if (px < reqLeft || px > reqRight || py < reqTop || py > reqBottom)
            Touch(px, py, px, py);
        return;
    }
    if (!(fx > -Far && fx < Far && fy > -Far && fy < Far))
        return;
    // Inside, truncation is the floor.
    const int px = fx >= 0 ? int(fx) : int(std::floor(fx)), py = fy >= 0 ? int(fy) : int(std::floor(fy));
    const int n = imagePen, bx = px - n / 2, by = py - n / 2;
    if (squareDot && drawMode == DrawMode::Copy && bx >= 0 && by >= 0 && bx <= imageWidth - n
        && by <= imageHeight - n) {
        // A dot that is its whole n x n block, wholly inside, written straight.
        const std::ptrdiff_t at = std::ptrdiff_t(by) * stride + bx;
        FillBlock(screenBits + at, n, stride, pen);
        if (persistent)
            FillBlock(keptBits + at, n, stride, pen);
        RememberPoint(px, py, pen);
    } else {
        // One dot covers each of its pixels once.
        ApplyDot(px, py, pen);
        ForgetPoint();
    }
    const int x0 = px - n, y0 = py - n, x1 = px + n, y1 = py + n;
    if (x0 < reqLeft || x1 > reqRight || y0 < reqTop || y1 > reqBottom)
        Touch(x0, y0, x1, y1);
}

// Point after point as DrawPoint draws them. A point that falls on the pixel the point before
// it took, drawn there in copy mode in the same pen and nothing drawn since, would change
// nothing, and DrawPoint passes it over by the same test: it is made here, with what the test
// reads held from one drawn point to the next, and DrawPoint is called only for the others.
// The sequence is recorded beforehand in one go.
void PlotCanvas::DrawPoints(std::span<const QPointF> points, Colour colour)
{
    if (points.empty())
        return;
    if (recording)
        RecordPoints(points, colour);
    const bool wasRecording = std::exchange(recording, false);
    const QRgb pen = ToRgb32(colour);
    // What DrawPoint's test reads, as the last point drawn left it.
    QPointF origin, scale, low, high;
    bool same = false;
    const auto draw = [&](const QPointF& p) {
        DrawPoint(p.x(), p.y(), colour);
        origin = {worldLeft, worldTop};
        scale = {pixelsPerX, pixelsPerY};
        low = {lastCellX, lastCellY};
        high = low + QPointF(1, 1);
        same = pen == lastPen && persistent == lastPersistent && drawMode == DrawMode::Copy;
    };
    draw(points.front());
    // Blocks of samples wholly on the last pixel are passed over without a branch a sample.
    constexpr std::size_t Block = 8;
    static_assert(sizeof(QPointF) == 2 * sizeof(double));
    const std::size_t n = points.size();
    for (std::size_t i = 1; i < n;) {
        if (same && n - i >= Block && BlockOnCell(points.subspan(i, Block), origin, scale, low, high)) {
            i += Block;
            continue;
        }
        for (const std::size_t end = std::min(n, i + Block); i < end; ++i)
            if (!(same && BlockOnCell(points.subspan(i, 1), origin, scale, low, high)))
                draw(points[i]);
    }
    recording = wasRecording;
}

void PlotCanvas::DrawSegment(double x1, double y1, double x2, double y2) { DrawSegment(x1, y1, x2, y2, ink); }

// Each pixel of the segment is found from its step along the major axis alone:
//     minor = m0 + floor((2 * i * dm + D) / (2 * D)),  i = 0 .. D,
// D being the major extent and dm the signed minor extent. The segment always runs from
// its left end (its top end for a steep one), so drawing it in either direction covers the
// same pixels; steps that fall outside the canvas are skipped without changing the others.
void PlotCanvas::DrawSegment(double x1, double y1, double x2, double y2, Colour colour)
{
    Prepare();
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)))
        return;
    if (recording)
        RecordShape(OpKind::Segment, x1, y1, x2, y2, colour);
    const QPoint a = PixelOf(x1, y1), b = PixelOf(x2, y2);
    std::int64_t ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
    const bool steep = std::llabs(by - ay) > std::llabs(bx - ax);
    if (steep) {
        std::swap(ax, ay);
        std::swap(bx, by);
    }
    if (ax > bx) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    const std::int64_t D = bx - ax, dm = by - ay;
    const int margin = imagePen;
    const std::int64_t majorLimit = steep ? imageHeight : imageWidth;
    const std::int64_t minorLimit = steep ? imageWidth : imageHeight;
    const std::int64_t iFirst = std::max<std::int64_t>(0, -margin - ax);
    const std::int64_t iLast = std::min<std::int64_t>(D, majorLimit + margin - ax);
    const QRgb pen = ToRgb32(colour);
    const int n = imagePen;
    const bool wide = n > 1;
    const bool dotted = lineStyle == LineStyle::Dotted;
    if (!persistent)
        screenOnly = true;
    // How a wide pen covers each pixel once. Solid: the dots of consecutive steps overlap,
    // but across the major axis each line of pixels gets one run (every column of a dot
    // holds its middle row, and the minor coordinate moves by at most one a step), so the
    // runs are gathered first. Dotted, with dots closer than their width: the pixels are
    // gathered and sorted. Dotted with the dots apart: each dot as it comes.
    enum class Wide { Runs, Gathered, Apart } wideWay = Wide::Apart;
    if (wide)
        wideWay = !dotted ? Wide::Runs : (n > dotPeriod ? Wide::Gathered : Wide::Apart);
    const std::int64_t base = ax + iFirst - n / 2;
    if (wideWay == Wide::Runs) {
        const size_t span = size_t(std::max<std::int64_t>(0, iLast - iFirst + n));
        runLow.assign(span, std::numeric_limits<int>::max());
        runHigh.assign(span, std::numeric_limits<int>::min());
    }

    // The pixel (or dot) of step i, whose minor coordinate is ay + q.
    const auto plot = [&](std::int64_t i, std::int64_t q) {
        const std::int64_t minor = D == 0 ? ay : ay + q;
        if (minor < -margin || minor >= minorLimit + margin)
            return;
        const int px = int(steep ? minor : ax + i);
        const int py = int(steep ? ax + i : minor);
        if (!wide) {
            Apply(px, py, pen);
        } else if (wideWay == Wide::Runs) {
            // By the dot's symmetry its columns are its rows.
            const size_t at = size_t(i - iFirst);
            const int m0 = int(minor) - n / 2;
            for (int d = 0; d < n; ++d) {
                runLow[at + d] = std::min(runLow[at + d], m0 + dotRows[d].first);
                runHigh[at + d] = std::max(runHigh[at + d], m0 + dotRows[d].second);
            }
        } else if (wideWay == Wide::Gathered) {
            AddDot(px, py);
        } else {
            ApplyDot(px, py, pen);
        }
    };
    const std::int64_t twoD = 2 * std::max<std::int64_t>(D, 1), stepNum = 2 * dm;
    if (dotted) {
        // One pixel on, two off (at ratio 1), counted from the segment's start: only the steps
        // that are "on" are visited, each with its own quotient.
        for (std::int64_t i = (iFirst + dotPeriod - 1) / dotPeriod * dotPeriod; i <= iLast; i += dotPeriod)
            plot(i, FloorDiv(2 * i * dm + D, twoD));
    } else {
        // The quotient and remainder of (2 i dm + D) / 2D follow i step by step; at most one
        // carry a step, since |dm| <= D.
        const std::int64_t num0 = 2 * iFirst * dm + D;
        std::int64_t q = FloorDiv(num0, twoD), r = num0 - q * twoD;
        for (std::int64_t i = iFirst; i <= iLast; ++i) {
            plot(i, q);
            r += stepNum;
            if (r >= twoD) {
                r -= twoD;
                ++q;
            } else if (r < 0) {
                r += twoD;
                --q;
            }
        }
    }
    if (wideWay == Wide::Runs) {
        for (size_t at = 0; at < runLow.size(); ++at) {
            // A steep segment's runs lie along rows, a flat one's along columns.
            ApplyLine(steep, int(base + std::int64_t(at)), runLow[at], runHigh[at], pen);
        }
    } else if (wideWay == Wide::Gathered) {
        ApplyCollected(pen);
    }
    Touch(int(std::min(a.x(), b.x())) - margin, int(std::min(a.y(), b.y())) - margin,
          int(std::max(a.x(), b.x())) + margin, int(std::max(a.y(), b.y())) + margin);
}

// The outline by the midpoint method on an integer radius (the radius in pixels, rounded),
// each pixel taken once even where the eight octants meet.
void PlotCanvas::DrawCircle(double x, double y, double radius, Colour colour)
{
    Prepare();
    if (!(std::isfinite(x) && std::isfinite(y) && std::isfinite(radius)))
        return;
    if (recording)
        RecordShape(OpKind::Circle, x, y, radius, 0, colour);
    if (!persistent)
        screenOnly = true;
    const QPoint c = PixelOf(x, y);
    const double rp = std::abs(radius * pixelsPerX);
    if (rp > Far)
        return;
    const int r = int(std::lround(rp));
    const int cx = c.x(), cy = c.y();
    const int w = imagePen;
    // A circle wholly outside the canvas, or one that encloses the whole canvas, draws
    // nothing.
    if (cx + r + w < 0 || cx - r - w >= imageWidth || cy + r + w < 0 || cy - r - w >= imageHeight)
        return;
    const double farX = std::max(std::abs(double(cx)), std::abs(double(imageWidth - cx)));
    const double farY = std::max(std::abs(double(cy)), std::abs(double(imageHeight - cy)));
    if (std::hypot(farX, farY) + w < r)
        return;
    auto add = [&](int px, int py) {
        if (px < -w || py < -w || px >= imageWidth + w || py >= imageHeight + w)
            return;
        if (w > 1)
            AddDot(px, py);
        else
            pixels.push_back(Pack(px, py));
    };
    int dx = r, dy = 0, err = 1 - r;
    while (dx >= dy) {
        add(cx + dx, cy + dy);
        add(cx - dx, cy + dy);
        add(cx + dx, cy - dy);
        add(cx - dx, cy - dy);
        add(cx + dy, cy + dx);
        add(cx - dy, cy + dx);
        add(cx + dy, cy - dx);
        add(cx - dy, cy - dx);
        ++dy;
        if (err < 0) {
            err += 2 * dy + 1;
        } else {
            --dx;
            err += 2 * (dy - dx) + 1;
        }
    }
    ApplyCollected(ToRgb32(colour));
    Touch(cx - r - w, cy - r - w, cx + r + w, cy + r + w);
}

// A picture is drawn as the snapshot of it, at the canvas's size.
void PlotCanvas::DrawPicture(const QImage& picture, std::optional<Colour> transparent)
{
    if (picture.isNull())
        return;
    Prepare();
    QImage source = picture.convertToFormat(QImage::Format_RGB32);
    if (source.size() != screenImage.size())
        source = source.scaled(screenImage.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    DrawSnapshot(CanvasSnapshot(source), transparent);
}

// The runs or the screen image as they are, while at the canvas's size; else the copy of
// ScreenImage at that size.
CanvasSnapshot PlotCanvas::Snapshot() const
{
    if (!ImagesStale() && compacted && !CompactScreen().IsNull())
        return CompactScreen();
    if (!ImagesStale() && !compacted && !screenImage.isNull())
        return CanvasSnapshot(screenImage);
    return CanvasSnapshot(ScreenImage());
}

void PlotCanvas::DrawSnapshot(const CanvasSnapshot& snapshot, std::optional<Colour> transparent)
{
    if (snapshot.IsNull())
        return;
    Prepare();
    if (snapshot.Size() != screenImage.size()) {
        // Taken at another ratio: scaled as a picture is.
        DrawPicture(snapshot.ToImage(), transparent);
        return;
    }
    if (!persistent)
        screenOnly = true;
    const QRgb skipped = transparent ? ToRgb32(*transparent) : 0;
    const bool both = persistent && keptBits != screenBits;
    for (int row = 0; row < imageHeight; ++row) {
        QRgb* screenRow = screenBits + std::ptrdiff_t(row) * stride;
        QRgb* keptRow = keptBits + std::ptrdiff_t(row) * stride;
        snapshot.ForEachRun(row, [&](int column, int length, QRgb colour) {
            if (transparent && colour == skipped)
                return;
            std::fill_n(screenRow + column, length, colour);
            if (both)
                std::fill_n(keptRow + column, length, colour);
        });
    }
    ForgetRequests();
    update();
}

// --- Text ---------------------------------------------------------------------------------

void PlotCanvas::SetTextPosition(double x, double y)
{
    textX = x;
    textY = y;
    record.textPlaced = true;
}

void PlotCanvas::SetFont(const QString& face, double points, bool bold)
{
    fontFace = face;
    fontPoints = points;
    fontBold = bold;
    MarkStateDirty();
}

void PlotCanvas::SetFontFace(const QString& face)
{
    fontFace = face;
    MarkStateDirty();
}

void PlotCanvas::SetFontSize(double points)
{
    fontPoints = points;
    MarkStateDirty();
}

void PlotCanvas::SetFontBold(bool bold)
{
    fontBold = bold;
    MarkStateDirty();
}

// Outline faces drawn aliased at a few pixels lose their strokes: the 6-point numbers of
// the axes stay legible only smoothed. Larger text is aliased. The size that decides is the
// layout size, so that a text keeps its look on every screen.
bool PlotCanvas::SmallText() const { return PixelSizeFor(fontPoints) < SmoothTextBelow; }

// The font at the images' resolution.
QFont PlotCanvas::CurrentQFont() const
{
    QFont font = FontFor(fontFace, fontPoints, fontBold);
    font.setStyleStrategy(SmallText() ? QFont::PreferAntialias : QFont::NoAntialias);
    if (pixelRatio != 1)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * pixelRatio))));
    return font;
}

QString PlotCanvas::Shown(const QString& text) const { return IsSymbolFace(fontFace) ? SymbolText(text) : text; }

QSize PlotCanvas::TextSize(const QString& text) const
{
    const QFontMetrics metrics(CurrentQFont());
    const int w = metrics.horizontalAdvance(Shown(text)), h = metrics.height();
    if (pixelRatio == 1)
        return {w, h};
    return {int(std::ceil(w / pixelRatio - 1e-9)), int(std::ceil(h / pixelRatio - 1e-9))};
}

void PlotCanvas::DrawText(const QString& text)
{
    Prepare();
    if (text.isEmpty())
        return;
    if (recording)
        RecordText(text);
    if (!persistent)
        screenOnly = true;
    const QFont font = CurrentQFont();
    const QFontMetrics metrics(font);
    const QString shown = Shown(text);
    const int advance = metrics.horizontalAdvance(shown);
    if (std::isfinite(textX) && std::isfinite(textY)) {
        const QPoint at = PixelOf(textX, textY);
        if (at.x() < imageWidth && at.y() < imageHeight && at.x() + advance + metrics.height() >= 0
            && at.y() + metrics.height() >= 0) {
            auto paint = [&](QImage& image) {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::TextAntialiasing, SmallText());
                painter.setFont(font);
                painter.setPen(ToQColor(ink));
                painter.drawText(QPoint(at.x(), at.y() + metrics.ascent()), shown);
            };
            if (ScreenSharesKept()) {
                // One buffer, painted once, while the kept image alone holds it, so that the
                // painter makes no copy of it.
                screenImage = QImage();
                paint(keptImage);
                ShareScreen();
            } else {
                paint(screenImage);
                if (persistent)
                    paint(keptImage);
            }
            Touch(at.x() - ImageBorder(), at.y(), at.x() + advance + metrics.height(), at.y() + metrics.height());
        }
    }
    textX += (advance / pixelRatio) * ScaleX();
}

void PlotCanvas::DrawNumber(double value) { DrawText(FormatNumber(value)); }

void PlotCanvas::DrawNumberAndText(double value, const QString& text) { DrawText(FormatNumber(value) + text); }

QString PlotCanvas::FormatNumber(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (std::isnan(value))
        return QStringLiteral(" NaN ");
    if (value == 0)
        return QStringLiteral(" 0 ");
    const double magnitude = std::abs(value);
    QString digits;
    if (std::isinf(value))
        digits = QStringLiteral("Inf");
    else if (magnitude >= 1e-5 && magnitude < 1e15)
        digits = locale.toString(magnitude, 'f', std::max(0, 14 - int(std::floor(std::log10(magnitude)))));
    else
        digits = locale.toString(magnitude, 'g', 15);
    // Fixed notation with 15 significant digits leaves trailing zeros to trim.
    if (digits.contains(locale.decimalPoint()) && !digits.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        if (digits.endsWith(locale.decimalPoint()))
            digits.chop(locale.decimalPoint().size());
    }
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QLatin1Char(' ');
}

// --- Reading ------------------------------------------------------------------------------

// A canvas resized while hidden has not seen its resize event yet; the copies follow the
// size it has now, its drawing at the top left and the rest the background, as the images
// will be once it is drawn on. An image not made yet is all background.
QImage PlotCanvas::AtCurrentSize(const QImage& image) const
{
    const int iw = std::max(ImageWidth(), 1), ih = std::max(ImageHeight(), 1);
    if (!image.isNull() && image.width() == iw && image.height() == ih)
        return image.copy();
    QImage copy = BlankImage(iw, ih);
    const int cw = std::min(image.width(), iw), ch = std::min(image.height(), ih);
    for (int row = 0; row < ch; ++row)
        std::memcpy(copy.scanLine(row), image.constScanLine(row), size_t(cw) * 4);
    return copy;
}

QImage PlotCanvas::ScreenImage() const { return AtCurrentSize(compacted ? CompactScreen().ToImage() : screenImage); }

QImage PlotCanvas::KeptImage() const { return AtCurrentSize(compacted ? compacted->kept.ToImage() : keptImage); }

Colour PlotCanvas::PixelAt(double x, double y) const
{
    // PixelOf maps by the size the canvas has now.
    const QPoint p = PixelOf(x, y);
    if (p.x() < 0 || p.y() < 0 || p.x() >= ImageWidth() || p.y() >= ImageHeight())
        return Colour(-1);
    if (compacted) {
        const CanvasSnapshot& runs = CompactScreen();
        if (p.x() >= runs.Size().width() || p.y() >= runs.Size().height())
            return background;
        return FromRgb32(runs.Pixel(p.x(), p.y()));
    }
    if (p.x() >= screenImage.width() || p.y() >= screenImage.height())
        return background;
    return FromRgb32(screenImage.pixel(p));
}
