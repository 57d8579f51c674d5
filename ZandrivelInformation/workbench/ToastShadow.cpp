#include "workbench/ToastShadow.h"

#include "platform/ContinuousShape.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

// One pass of a running-sum box blur over the alpha of a premultiplied black picture, along rows or
// columns; three passes come close to a Gaussian.
void boxBlur(std::vector<int>& alpha, int width, int height, int radius, bool alongRows) {
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    const auto at = [&](int line, int position) -> int& {
        return alongRows ? alpha[size_t(line * width + position)] : alpha[size_t(position * width + line)];
    };
    std::vector<int> source(static_cast<size_t>(length));
    const int span = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        for (int position = 0; position < length; ++position)
            source[size_t(position)] = at(line, position);
        int sum = 0;
        for (int position = -radius; position <= radius; ++position)
            sum += (position >= 0 && position < length) ? source[size_t(position)] : 0;
        for (int position = 0; position < length; ++position) {
            at(line, position) = sum / span;
            const int leaving = position - radius;
            const int entering = position + radius + 1;
            sum -= leaving >= 0 ? source[size_t(leaving)] : 0;
            sum += entering < length ? source[size_t(entering)] : 0;
        }
    }
}

} // namespace

ToastShadow::ToastShadow(QWidget* caster, qreal cornerRadius, QColor colour, int blurRadius, QPoint offset,
                         std::function<qreal()> opacity)
    : QWidget(caster->parentWidget()), m_caster(caster), m_cornerRadius(cornerRadius), m_colour(colour),
      m_blurRadius(blurRadius), m_offset(offset), m_opacity(std::move(opacity)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    caster->installEventFilter(this);
    // Shown only by the caster's own showing: a child not hidden would appear with its window.
    hide();
    follow();
}

// The picture reaches this far beyond the caster: the blur spreads an edge over about 1.5 blur radii.
int ToastShadow::margin() const {
    return 2 * m_blurRadius;
}

void ToastShadow::follow() {
    if (!m_caster)
        return;
    setGeometry(m_caster->geometry().translated(m_offset).adjusted(-margin(), -margin(), margin(), margin()));
    // Hidden explicitly with the caster, so the window's next showing brings it back only with the caster.
    const bool visible = m_caster->isVisible();
    if (visible == isHidden()) {
        setVisible(visible);
        if (visible)
            stackUnder(m_caster);
    }
}

bool ToastShadow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_caster) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            follow();
            break;
        case QEvent::ZOrderChange:
            stackUnder(m_caster);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QImage ToastShadow::shadowFor(QSize size) const {
    if (m_pictureFor == size)
        return m_picture;
    QImage shape(size, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF caster = QRectF(shape.rect()).adjusted(margin(), margin(), -margin(), -margin());
        painter.fillPath(ContinuousShape::roundedRect(caster, m_cornerRadius), Qt::black);
    }
    const int width = shape.width();
    const int height = shape.height();
    std::vector<int> alpha(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(shape.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[size_t(y * width + x)] = qAlpha(line[x]);
    }
    // Three box passes each way of half the blur radius come close to a Gaussian of that radius.
    const int radius = std::max(1, m_blurRadius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(alpha, width, height, radius, true);
        boxBlur(alpha, width, height, radius, false);
    }
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    const QColor colour = m_colour.toRgb();
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int a = alpha[size_t(y * width + x)] * colour.alpha() / 255;
            line[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), a));
        }
    }
    m_picture = picture;
    m_pictureFor = size;
    return m_picture;
}

void ToastShadow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(m_opacity ? std::clamp<qreal>(m_opacity(), 0, 1) : 1.0);
    painter.drawImage(QPoint(0, 0), shadowFor(size()));
}
