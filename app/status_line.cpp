// The status line's pane, drawing its text whole in a type that fits the pane.
#include "app/status_line.h"

#include <QFontMetricsF>
#include <QPainter>

namespace app {
namespace {

// Below this share of the bar's own type a prompt is no longer easy to read at a glance.
constexpr double kSmallestShare = 0.75;
constexpr double kStep = 0.25;  // points

}  // namespace

QRect StatusLineLabel::TextRoom() const {
    // The indent a framed label gives its text.
    const int indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    return contentsRect().adjusted(indent, 0, -indent, 0);
}

StatusLineLabel::Fit StatusLineLabel::FitText() const {
    const QRectF room = TextRoom();
    const QString line = text();
    QFont font = this->font();
    const double base = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    for (double size = base; size >= base * kSmallestShare; size -= kStep) {
        font.setPointSizeF(size);
        if (QFontMetricsF(font).horizontalAdvance(line) <= room.width()) return {font, false};
    }
    // Two lines of the largest type that they fit in, down to three fifths of the bar's type.
    for (double size = base * kSmallestShare; size >= base * 0.6; size -= kStep) {
        font.setPointSizeF(size);
        const QRectF needed = QFontMetricsF(font).boundingRect(
            room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, line);
        if (needed.height() <= room.height() && needed.width() <= room.width()) return {font, true};
    }
    return {font, true};
}

QFont StatusLineLabel::ShownFont() const {
    return FitText().font;
}

bool StatusLineLabel::IsWrapped() const {
    return FitText().wrapped;
}

QSize StatusLineLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void StatusLineLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);
    const Fit fit = FitText();
    painter.setFont(fit.font);
    painter.setPen(palette().color(QPalette::WindowText));
    const int flags =
        Qt::AlignLeft | Qt::AlignVCenter | (fit.wrapped ? Qt::TextWordWrap : Qt::TextSingleLine);
    painter.drawText(TextRoom(), flags, text());
}

}  // namespace app
