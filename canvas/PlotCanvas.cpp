#include "canvas/PlotCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <QFontMetrics>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

#include "canvas/Fonts.h"

namespace {

// Pixel positions are clamped to this range before any integer arithmetic, so that a
// world point far outside the window (or an infinite one) cannot overflow; such segments
// are still rasterised along the same line, only their far ends fall out of the canvas.
constexpr double kFar = 1 << 28;

// A point computed a hair short of a pixel edge (0.29999999 for 0.3) lands on that pixel.
constexpr double kEdgeTolerance = 1e-7;

// Repaint requests grow in tiles of this size, so that a graph drawn point by point asks
// for a repaint a few dozen times rather than once a point.
constexpr int kTile = 32;

// Text smaller than this many layout pixels is drawn smoothed.
constexpr int kSmoothTextBelow = 10;

// The ratios the images are made at: a screen reporting something outside (or nothing
// sensible) gets the nearest of these.
constexpr double kMinRatio = 0.25, kMaxRatio = 16;

inline int FloorToInt(double v)
{
    v = std::floor(v + kEdgeTolerance);
    return int(std::clamp(v, -kFar, kFar));
}

inline QRgb Combine(QRgb pixel, QRgb pen, DrawMode mode)
{
    switch (mode) {
    case DrawMode::Copy:
        return pen;
    case DrawMode::NotMergePen:
        return ~(pen | pixel) | 0xFF000000u;
    case DrawMode::Invert:
        return ~pixel | 0xFF000000u;
    }
    return pen;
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
    setLineWidth(kBorder);
    setMidLineWidth(0);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_ratio = std::clamp(devicePixelRatioF(), kMinRatio, kMaxRatio);
    UpdateDotRows();
    EnsureImages();
}

PlotCanvas::~PlotCanvas() = default;

// --- Scale --------------------------------------------------------------------------------

void PlotCanvas::SetWorldWindow(double left, double top, double right, double bottom)
{
    // A window of no width or height (or not finite) would map everything onto one line
    // or nowhere; it is refused and the previous scale stays.
    if (!(std::isfinite(left) && std::isfinite(top) && std::isfinite(right) &&
          std::isfinite(bottom)) ||
        left == right || top == bottom)
        return;
    m_pixelScale = false;
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    UpdateMapping();
}

void PlotCanvas::SetPixelScale()
{
    m_pixelScale = true;
    UpdateMapping();
}

int PlotCanvas::InnerWidth() const { return std::max(0, width() - 2 * kBorder); }
int PlotCanvas::InnerHeight() const { return std::max(0, height() - 2 * kBorder); }

void PlotCanvas::UpdateMapping()
{
    if (m_pixelScale) {
        m_left = 0;
        m_top = 0;
        m_right = InnerWidth();
        m_bottom = InnerHeight();
        // Image pixels per layout pixel, exactly 1 at ratio 1.
        m_kx = InnerWidth() > 0 ? ImageWidth() / double(InnerWidth()) : m_ratio;
        m_ky = InnerHeight() > 0 ? ImageHeight() / double(InnerHeight()) : m_ratio;
        return;
    }
    m_kx = ImageWidth() / (m_right - m_left);
    m_ky = ImageHeight() / (m_bottom - m_top);
}

QPointF PlotCanvas::ToPixel(double x, double y) const
{
    // The same arithmetic as the drawing itself, so that both agree to the last bit.
    if (m_pixelScale) {
        const double kx = InnerWidth() > 0 ? ImageWidth() / double(InnerWidth()) : m_ratio;
        const double ky = InnerHeight() > 0 ? ImageHeight() / double(InnerHeight()) : m_ratio;
        return {x * kx, y * ky};
    }
    return {(x - m_left) * (ImageWidth() / (m_right - m_left)),
            (y - m_top) * (ImageHeight() / (m_bottom - m_top))};
}

QPoint PlotCanvas::PixelOf(double x, double y) const
{
    const QPointF p = ToPixel(x, y);
    return {FloorToInt(p.x()), FloorToInt(p.y())};
}

double PlotCanvas::ScaleX() const
{
    return InnerWidth() > 0 ? (m_pixelScale ? 1.0 : (m_right - m_left) / InnerWidth()) : 0.0;
}

double PlotCanvas::ScaleY() const
{
    return InnerHeight() > 0 ? (m_pixelScale ? 1.0 : (m_bottom - m_top) / InnerHeight()) : 0.0;
}

// --- Device pixel ratio -------------------------------------------------------------------

void PlotCanvas::ForcePixelRatio(double ratio)
{
    m_forcedRatio = std::isfinite(ratio) && ratio > 0 ? std::clamp(ratio, kMinRatio, kMaxRatio) : 0;
    FollowScreen();
}

// The ratio is read when it can have changed (shown, resized, moved to another screen or
// window, painted), never on the drawing paths.
void PlotCanvas::FollowScreen()
{
    double ratio = m_forcedRatio > 0 ? m_forcedRatio : devicePixelRatioF();
    ratio = std::isfinite(ratio) ? std::clamp(ratio, kMinRatio, kMaxRatio) : 1.0;
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    UpdateDotRows();
    EnsureImages();
    emit PixelRatioChanged();
}

bool PlotCanvas::event(QEvent* event)
{
    const bool done = QFrame::event(event);
    switch (event->type()) {
    case QEvent::ScreenChangeInternal:
    case QEvent::ParentChange:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        FollowScreen();
        break;
    default:
        break;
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
// hidden gets no resize event until it is shown, yet may be drawn on before.
void PlotCanvas::EnsureImages()
{
    const int w = InnerWidth(), h = InnerHeight();
    if (w == m_innerW && h == m_innerH && m_ratio == m_imageRatio && !m_screen.isNull())
        return;
    const int iw = ImageLength(w), ih = ImageLength(h);
    const QRgb fill = ToRgb32(m_background);
    const bool rescale = m_imageRatio > 0 && m_ratio != m_imageRatio;
    auto resized = [&](const QImage& before) {
        QImage image(std::max(iw, 1), std::max(ih, 1), QImage::Format_RGB32);
        image.fill(fill);
        if (!before.isNull()) {
            // On another screen the drawing is kept, each pixel scaled without smoothing
            // (the windows draw anew on their next activation anyway).
            const QImage old = rescale ? before.scaled(std::max(1, int(std::lround(before.width() * m_ratio / m_imageRatio))),
                                                       std::max(1, int(std::lround(before.height() * m_ratio / m_imageRatio))),
                                                       Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                       : before;
            const int cw = std::min(old.width(), image.width());
            const int ch = std::min(old.height(), image.height());
            for (int row = 0; row < ch; ++row)
                std::memcpy(image.scanLine(row), old.constScanLine(row), size_t(cw) * 4);
        }
        return image;
    };
    m_kept = resized(m_kept);
    m_screen = resized(m_screen);
    m_innerW = w;
    m_innerH = h;
    m_imageRatio = m_ratio;
    m_width = iw;
    m_height = ih;
    m_keptBits = reinterpret_cast<QRgb*>(m_kept.bits());
    m_screenBits = reinterpret_cast<QRgb*>(m_screen.bits());
    m_stride = int(m_screen.bytesPerLine() / 4);
    UpdateMapping();
    m_reqLeft = m_reqTop = 0;
    m_reqRight = m_reqBottom = -1;
}

void PlotCanvas::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    FollowScreen();
    EnsureImages();
}

void PlotCanvas::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    FollowScreen();
    Repaint();
}

void PlotCanvas::Repaint()
{
    EnsureImages();
    // A screen that holds only what was kept is left as it is.
    if (m_screenOnly)
        std::memcpy(m_screenBits, m_kept.constBits(), size_t(m_kept.sizeInBytes()));
    m_screenOnly = false;
    m_reqLeft = m_reqTop = 0;
    m_reqRight = m_reqBottom = -1;
    update();
}

// The painting is done in device pixels: the screen image is copied one pixel to one
// device pixel, never resampled, whatever the scaling of the window.
void PlotCanvas::paintEvent(QPaintEvent* event)
{
    FollowScreen();
    EnsureImages();
    m_reqLeft = m_reqTop = 0;
    m_reqRight = m_reqBottom = -1;
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const QPoint topLeft = DevicePoint(toDevice.map(QPointF(0, 0)));
    const QPoint bottomRight = DevicePoint(toDevice.map(QPointF(width(), height())));
    const QRect frame(topLeft, bottomRight - QPoint(1, 1));
    const QRect inner(topLeft + QPoint(ImageBorder(), ImageBorder()), QSize(m_width, m_height));
    const QRect exposed = toDevice.mapRect(QRectF(event->rect())).toAlignedRect();
    painter.setWorldTransform(toDevice.inverted());
    const QRect target = exposed & inner;
    if (!target.isEmpty())
        painter.drawImage(target.topLeft(), m_screen, target.translated(-inner.topLeft()));
    if (!inner.contains(exposed))
        DrawSunkenBorder(painter, frame, inner);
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
    x1 = std::min(x1, m_width - 1);
    y1 = std::min(y1, m_height - 1);
    if (x0 > x1 || y0 > y1)
        return;
    if (x0 >= m_reqLeft && x1 <= m_reqRight && y0 >= m_reqTop && y1 <= m_reqBottom)
        return;
    x0 = x0 / kTile * kTile;
    y0 = y0 / kTile * kTile;
    x1 = std::min(m_width - 1, (x1 / kTile + 1) * kTile - 1);
    y1 = std::min(m_height - 1, (y1 / kTile + 1) * kTile - 1);
    if (m_reqLeft <= m_reqRight) {
        x0 = std::min(x0, m_reqLeft);
        y0 = std::min(y0, m_reqTop);
        x1 = std::max(x1, m_reqRight);
        y1 = std::max(y1, m_reqBottom);
    }
    m_reqLeft = x0;
    m_reqTop = y0;
    m_reqRight = x1;
    m_reqBottom = y1;
    if (m_ratio == 1) {
        update(QRect(x0 + kBorder, y0 + kBorder, x1 - x0 + 1, y1 - y0 + 1));
        return;
    }
    // The image pixels in layout pixels, widened by one for the snapping of the border.
    const int l = int(std::floor(x0 / m_ratio)) - 1, t = int(std::floor(y0 / m_ratio)) - 1;
    const int r = int(std::ceil((x1 + 1) / m_ratio)) + 1, b = int(std::ceil((y1 + 1) / m_ratio)) + 1;
    update(QRect(l + kBorder, t + kBorder, r - l, b - t));
}

// --- State --------------------------------------------------------------------------------

void PlotCanvas::SetBackground(Colour colour)
{
    m_background = colour & 0x00FFFFFFu;
    FillBoth();
}

void PlotCanvas::Clear()
{
    FillBoth();
    m_textX = m_left;
    m_textY = m_top;
}

void PlotCanvas::FillBoth()
{
    EnsureImages();
    m_kept.fill(ToRgb32(m_background));
    m_screen.fill(ToRgb32(m_background));
    m_screenOnly = false;
    m_reqLeft = m_reqTop = 0;
    m_reqRight = m_reqBottom = -1;
    update();
}

void PlotCanvas::SetPenWidth(int width)
{
    m_penWidth = std::clamp(width, 1, 255);
    UpdateDotRows();
}

// --- Pixels -------------------------------------------------------------------------------

inline void PlotCanvas::Apply(int px, int py, QRgb pen)
{
    if (unsigned(px) >= unsigned(m_width) || unsigned(py) >= unsigned(m_height))
        return;
    const std::ptrdiff_t at = std::ptrdiff_t(py) * m_stride + px;
    m_screenBits[at] = Combine(m_screenBits[at], pen, m_mode);
    if (m_persistent)
        m_keptBits[at] = Combine(m_keptBits[at], pen, m_mode);
}

// The pixels of a dot of diameter n whose centre pixel is (px, py): the n x n block
// starting n/2 pixels up and left, less the pixels whose centres lie outside the circle of
// diameter n around the block's centre. Each row of the dot is one run of pixels, found
// once for the pen width.
void PlotCanvas::UpdateDotRows()
{
    m_imagePen = std::max(1, int(std::lround(m_penWidth * m_ratio)));
    m_dotPeriod = std::max(3, int(std::lround(3 * m_ratio)));
    const int n = m_imagePen;
    const double r = n / 2.0;
    m_dotRows.assign(size_t(n), {0, -1});
    for (int j = 0; j < n; ++j) {
        const double dy = j + 0.5 - r;
        for (int i = 0; i < n; ++i) {
            const double dx = i + 0.5 - r;
            if (dx * dx + dy * dy <= r * r + 1e-9) {
                if (m_dotRows[j].second < m_dotRows[j].first)
                    m_dotRows[j].first = i;
                m_dotRows[j].second = i;
            }
        }
    }
}

template <class F>
void PlotCanvas::ForEachDotPixel(int px, int py, F&& each) const
{
    const int x0 = px - m_imagePen / 2, y0 = py - m_imagePen / 2;
    for (int j = 0; j < int(m_dotRows.size()); ++j)
        for (int i = m_dotRows[j].first; i <= m_dotRows[j].second; ++i)
            each(x0 + i, y0 + j);
}

void PlotCanvas::AddDot(int px, int py)
{
    ForEachDotPixel(px, py, [this](int x, int y) { m_pixels.push_back(Pack(x, y)); });
}

void PlotCanvas::ApplyCollected(QRgb pen)
{
    std::sort(m_pixels.begin(), m_pixels.end());
    m_pixels.erase(std::unique(m_pixels.begin(), m_pixels.end()), m_pixels.end());
    for (std::uint64_t key : m_pixels)
        Apply(UnpackX(key), UnpackY(key), pen);
    m_pixels.clear();
}

// --- Drawing ------------------------------------------------------------------------------

void PlotCanvas::DrawPoint(double x, double y, Colour colour)
{
    if (width() - 2 * kBorder != m_innerW || height() - 2 * kBorder != m_innerH)
        EnsureImages();
    const double fx = (x - m_left) * m_kx + kEdgeTolerance;
    const double fy = (y - m_top) * m_ky + kEdgeTolerance;
    const QRgb pen = ToRgb32(colour);
    if (!m_persistent)
        m_screenOnly = true;
    if (m_imagePen == 1) {
        // The comparisons also turn away NaN; inside, truncation is the floor.
        if (!(fx >= 0 && fy >= 0 && fx < m_width && fy < m_height))
            return;
        const int px = int(fx), py = int(fy);
        const std::ptrdiff_t at = std::ptrdiff_t(py) * m_stride + px;
        if (m_mode == DrawMode::Copy) {
            m_screenBits[at] = pen;
            if (m_persistent)
                m_keptBits[at] = pen;
        } else {
            Apply(px, py, pen);
        }
        if (px < m_reqLeft || px > m_reqRight || py < m_reqTop || py > m_reqBottom)
            Touch(px, py, px, py);
        return;
    }
    if (!(fx > -kFar && fx < kFar && fy > -kFar && fy < kFar))
        return;
    const int px = int(std::floor(fx)), py = int(std::floor(fy));
    // One dot covers each of its pixels once.
    ForEachDotPixel(px, py, [&](int x, int y) { Apply(x, y, pen); });
    Touch(px - m_imagePen, py - m_imagePen, px + m_imagePen, py + m_imagePen);
}

void PlotCanvas::DrawSegment(double x1, double y1, double x2, double y2)
{
    DrawSegment(x1, y1, x2, y2, m_ink);
}

// Each pixel of the segment is found from its step along the major axis alone:
//     minor = m0 + floor((2 * i * dm + D) / (2 * D)),  i = 0 .. D,
// D being the major extent and dm the signed minor extent. The segment always runs from
// its left end (its top end for a steep one), so drawing it in either direction covers the
// same pixels; steps that fall outside the canvas are skipped without changing the others.
void PlotCanvas::DrawSegment(double x1, double y1, double x2, double y2, Colour colour)
{
    EnsureImages();
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)))
        return;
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
    const int margin = m_imagePen;
    const std::int64_t majorLimit = steep ? m_height : m_width;
    const std::int64_t minorLimit = steep ? m_width : m_height;
    const std::int64_t iFirst = std::max<std::int64_t>(0, -margin - ax);
    const std::int64_t iLast = std::min<std::int64_t>(D, majorLimit + margin - ax);
    const QRgb pen = ToRgb32(colour);
    const int n = m_imagePen;
    const bool wide = n > 1;
    const bool dotted = m_style == LineStyle::Dotted;
    if (!m_persistent)
        m_screenOnly = true;
    // How a wide pen covers each pixel once. Solid: the dots of consecutive steps overlap,
    // but across the major axis each line of pixels gets one run (every column of a dot
    // holds its middle row, and the minor coordinate moves by at most one a step), so the
    // runs are gathered first. Dotted, with dots closer than their width: the pixels are
    // gathered and sorted. Dotted with the dots apart: each dot as it comes.
    enum class Wide { Runs, Gathered, Apart } wideWay = Wide::Apart;
    if (wide)
        wideWay = !dotted ? Wide::Runs : (n > m_dotPeriod ? Wide::Gathered : Wide::Apart);
    const std::int64_t base = ax + iFirst - n / 2;
    if (wideWay == Wide::Runs) {
        const size_t span = size_t(std::max<std::int64_t>(0, iLast - iFirst + n));
        m_runLow.assign(span, std::numeric_limits<int>::max());
        m_runHigh.assign(span, std::numeric_limits<int>::min());
    }

    // The quotient and remainder of (2 i dm + D) / 2D follow i step by step; at most one
    // carry a step, since |dm| <= D.
    const std::int64_t twoD = 2 * std::max<std::int64_t>(D, 1), stepNum = 2 * dm;
    const std::int64_t num0 = 2 * iFirst * dm + D;
    std::int64_t q = FloorDiv(num0, twoD), r = num0 - q * twoD;
    for (std::int64_t i = iFirst; i <= iLast; ++i) {
        // One pixel on, two off (at ratio 1), counted from the segment's start.
        if (!dotted || i % m_dotPeriod == 0) {
            const std::int64_t minor = D == 0 ? ay : ay + q;
            if (minor >= -margin && minor < minorLimit + margin) {
                const int px = int(steep ? minor : ax + i);
                const int py = int(steep ? ax + i : minor);
                if (!wide) {
                    Apply(px, py, pen);
                } else if (wideWay == Wide::Runs) {
                    // By the dot's symmetry its columns are its rows.
                    const size_t at = size_t(i - iFirst);
                    const int m0 = int(minor) - n / 2;
                    for (int d = 0; d < n; ++d) {
                        m_runLow[at + d] = std::min(m_runLow[at + d], m0 + m_dotRows[d].first);
                        m_runHigh[at + d] = std::max(m_runHigh[at + d], m0 + m_dotRows[d].second);
                    }
                } else if (wideWay == Wide::Gathered) {
                    AddDot(px, py);
                } else {
                    ForEachDotPixel(px, py, [&](int x, int y) { Apply(x, y, pen); });
                }
            }
        }
        r += stepNum;
        if (r >= twoD) {
            r -= twoD;
            ++q;
        } else if (r < 0) {
            r += twoD;
            --q;
        }
    }
    if (wideWay == Wide::Runs) {
        for (size_t at = 0; at < m_runLow.size(); ++at) {
            const int major = int(base + std::int64_t(at));
            for (int m = m_runLow[at]; m <= m_runHigh[at]; ++m)
                Apply(steep ? m : major, steep ? major : m, pen);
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
    EnsureImages();
    if (!(std::isfinite(x) && std::isfinite(y) && std::isfinite(radius)))
        return;
    if (!m_persistent)
        m_screenOnly = true;
    const QPoint c = PixelOf(x, y);
    const double rp = std::abs(radius * m_kx);
    if (rp > kFar)
        return;
    const int r = int(std::lround(rp));
    const int cx = c.x(), cy = c.y();
    const int w = m_imagePen;
    // A circle wholly outside the canvas, or one that encloses the whole canvas, draws
    // nothing.
    if (cx + r + w < 0 || cx - r - w >= m_width || cy + r + w < 0 || cy - r - w >= m_height)
        return;
    const double farX = std::max(std::abs(double(cx)), std::abs(double(m_width - cx)));
    const double farY = std::max(std::abs(double(cy)), std::abs(double(m_height - cy)));
    if (std::hypot(farX, farY) + w < r)
        return;
    auto add = [&](int px, int py) {
        if (px < -w || py < -w || px >= m_width + w || py >= m_height + w)
            return;
        if (w > 1)
            AddDot(px, py);
        else
            m_pixels.push_back(Pack(px, py));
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

// --- Text ---------------------------------------------------------------------------------

void PlotCanvas::SetTextPosition(double x, double y)
{
    m_textX = x;
    m_textY = y;
}

void PlotCanvas::SetFont(const QString& face, double points, bool bold)
{
    m_fontFace = face;
    m_fontPoints = points;
    m_fontBold = bold;
}

void PlotCanvas::SetFontFace(const QString& face) { m_fontFace = face; }
void PlotCanvas::SetFontSize(double points) { m_fontPoints = points; }
void PlotCanvas::SetFontBold(bool bold) { m_fontBold = bold; }

// Outline faces drawn aliased at a few pixels lose their strokes: the 6-point numbers of
// the axes stay legible only smoothed. Larger text is aliased. The size that decides is the
// layout size, so that a text keeps its look on every screen.
bool PlotCanvas::SmallText() const { return PixelSizeFor(m_fontPoints) < kSmoothTextBelow; }

// The font at the images' resolution.
QFont PlotCanvas::CurrentQFont() const
{
    QFont font = FontFor(m_fontFace, m_fontPoints, m_fontBold);
    font.setStyleStrategy(SmallText() ? QFont::PreferAntialias : QFont::NoAntialias);
    if (m_ratio != 1)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * m_ratio))));
    return font;
}

QString PlotCanvas::Shown(const QString& text) const
{
    return IsSymbolFace(m_fontFace) ? SymbolText(text) : text;
}

QSize PlotCanvas::TextSize(const QString& text) const
{
    const QFontMetrics metrics(CurrentQFont());
    const int w = metrics.horizontalAdvance(Shown(text)), h = metrics.height();
    if (m_ratio == 1)
        return {w, h};
    return {int(std::ceil(w / m_ratio - 1e-9)), int(std::ceil(h / m_ratio - 1e-9))};
}

void PlotCanvas::DrawText(const QString& text)
{
    EnsureImages();
    if (text.isEmpty())
        return;
    if (!m_persistent)
        m_screenOnly = true;
    const QFont font = CurrentQFont();
    const QFontMetrics metrics(font);
    const QString shown = Shown(text);
    const int advance = metrics.horizontalAdvance(shown);
    if (std::isfinite(m_textX) && std::isfinite(m_textY)) {
        const QPoint at = PixelOf(m_textX, m_textY);
        if (at.x() < m_width && at.y() < m_height && at.x() + advance + metrics.height() >= 0 &&
            at.y() + metrics.height() >= 0) {
            auto paint = [&](QImage& image) {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::TextAntialiasing, SmallText());
                painter.setFont(font);
                painter.setPen(ToQColor(m_ink));
                painter.drawText(QPoint(at.x(), at.y() + metrics.ascent()), shown);
            };
            paint(m_screen);
            if (m_persistent)
                paint(m_kept);
            Touch(at.x() - ImageBorder(), at.y(), at.x() + advance + metrics.height(),
                  at.y() + metrics.height());
        }
    }
    m_textX += (advance / m_ratio) * ScaleX();
}

void PlotCanvas::DrawNumber(double value) { DrawText(FormatNumber(value)); }

void PlotCanvas::DrawNumberAndText(double value, const QString& text)
{
    DrawText(FormatNumber(value) + text);
}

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
// size it has now.
QImage PlotCanvas::ScreenImage() const
{
    const_cast<PlotCanvas*>(this)->EnsureImages();
    return m_screen.copy();
}

QImage PlotCanvas::KeptImage() const
{
    const_cast<PlotCanvas*>(this)->EnsureImages();
    return m_kept.copy();
}

Colour PlotCanvas::PixelAt(double x, double y) const
{
    const_cast<PlotCanvas*>(this)->EnsureImages();
    const QPoint p = PixelOf(x, y);
    if (p.x() < 0 || p.y() < 0 || p.x() >= m_width || p.y() >= m_height)
        return Colour(-1);
    return FromRgb32(m_screen.pixel(p));
}
