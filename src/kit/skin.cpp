/*
 * Defines the calculator's look in code: its palette, its two fonts, the key pictures and the
 * panel backgrounds. buttonImage takes its shades from keyColours and its letter size from
 * captionPixelSize, then paints body, outline, sheen and caption in that order, each over the
 * last. Nothing is cached here, so a caller that repaints often has to keep the pictures itself.
 * The background painters that draw a frame leave the painter's pen changed.
 */
#include "kit/skin.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace cenke::skin {

QColor text() {
    return {192, 192, 192};
}
QColor face() {
    return {0, 58, 112};
}
QColor highlightText() {
    return {255, 0, 255};
}
QColor highlightFace() {
    return {0, 73, 140};
}
QColor lcdInk() {
    return {214, 236, 255};
}
QColor lcdGhost() {
    return {18, 62, 104};
}
QColor lcdBackground() {
    return {6, 32, 62};
}

// Sizes are in pixels, not points, so the screen's DPI setting cannot push text out of the fixed
// layouts. The style hint steers Qt to another sans serif face if the family is not installed.
QFont captionFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont lcdFont(int pixelSize) {
    QFont font(QStringLiteral("DSEG7 Classic"));
    // The style name asks for the family's own Bold face, where setBold would only ask for a
    // weight that Qt may imitate.
    font.setStyleName(QStringLiteral("Bold"));
    font.setPixelSize(pixelSize);
    return font;
}

namespace {

struct KeyColours {
    QColor top;
    QColor bottom;
    QColor caption;
};

// Starts from the normal colours of the key's kind, then alters them for the state. Kinds without
// a case of their own share the default blue.
KeyColours keyColours(ButtonArt art, ButtonState state) {
    KeyColours c;
    switch (art) {
        case ButtonArt::Digit:
            c = {QColor(38, 96, 156), QColor(10, 52, 98), text()};
            break;
        case ButtonArt::Operator:
            c = {QColor(26, 78, 132), QColor(4, 38, 76), QColor(236, 236, 236)};
            break;
        case ButtonArt::Clear:
            c = {QColor(150, 44, 84), QColor(92, 16, 48), QColor(240, 220, 230)};
            break;
        default:
            c = {QColor(20, 70, 120), QColor(2, 40, 80), text()};
            break;
    }
    if (state == ButtonState::Hover) {
        c.top = c.top.lighter(125);
        // The lower colour is replaced, not lightened, so a hovered key of any kind, Clear
        // included, fades into the same blue.
        c.bottom = highlightFace();
        c.caption = highlightText();
    } else if (state == ButtonState::Pressed) {
        // Reversing the gradient makes the key look sunken. The swap has to precede the darkening,
        // so that the former bottom colour, now on top, is the one darkened.
        std::swap(c.top, c.bottom);
        c.top = c.top.darker(120);
        c.caption = highlightText();
    }
    return c;
}

// The kind decides before the height does. A Small key 16 high gets 14, never less than 7; an
// ordinary key 25 high gets 12; one 30 high gets 20 for a one-character caption and 14 for three
// characters.
int captionPixelSize(QSize size, const QString& caption, ButtonArt art) {
    if (art == ButtonArt::Small) return qMax(7, size.height() - 2);
    if (art == ButtonArt::Banner || art == ButtonArt::Wide) return 11;
    if (size.height() < 30) return 12;
    return caption.size() > 2 ? 14 : 20;
}

}  // namespace

QPixmap buttonImage(QSize size, const QString& caption, ButtonArt art, ButtonState state,
                    qreal devicePixelRatio) {
    // The pixmap is allocated in device pixels, but once the ratio is set all drawing below uses
    // logical ones: 40 x 20 at ratio 1.5 makes a 60 x 30 pixmap still painted as 40 x 20.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const KeyColours c = keyColours(art, state);
    const QRect area(QPoint(0, 0), size);
    // The half-pixel inset centres the one-pixel outline on whole pixels. At a width of 40 the
    // path runs from 0.5 to 39.5 and its stroke fills 0 to 40; on the bare edge half of it would
    // be cut off.
    const QRectF body = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = art == ButtonArt::Small ? 2.0 : 5.0;

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, c.top);
    fill.setColorAt(1, c.bottom);
    QPainterPath path;
    path.addRoundedRect(body, radius, radius);
    p.fillPath(path, fill);
    p.setPen(QPen(state == ButtonState::Pressed ? QColor(0, 20, 44) : QColor(90, 140, 190), 1));
    p.drawPath(path);
    if (state != ButtonState::Pressed && art != ButtonArt::Small) {
        // A thin sheen along the top edge gives the key its raised look.
        p.setPen(QPen(QColor(255, 255, 255, 50), 1));
        p.drawLine(QPointF(body.left() + radius, body.top() + 1.5),
                   QPointF(body.right() - radius, body.top() + 1.5));
    }

    p.setPen(c.caption);
    p.setFont(captionFont(captionPixelSize(size, caption, art), art != ButtonArt::Banner));
    // The caption sinks one pixel with a pressed key.
    const QRect textRect = area.translated(0, state == ButtonState::Pressed ? 1 : 0);
    p.drawText(textRect, Qt::AlignCenter, caption);
    return pixmap;
}

void colourLabel(QWidget* label, const QColor& textColour, const QColor& background) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColour);
    palette.setColor(QPalette::Text, textColour);
    // An invalid colour means no background: the palette's Window entry stays as it was and
    // filling is switched off, so the parent shows through.
    if (background.isValid()) palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    label->setAutoFillBackground(background.isValid());
}

// The line is a label one pixel high, visible only through its filled background. The parent owns
// and deletes it.
QLabel* decorationLine(QWidget* parent, const char* objectName, int top, int width) {
    auto* line = new QLabel(parent);
    line->setObjectName(QString::fromUtf8(objectName));
    line->setGeometry(0, top, width, 1);
    colourLabel(line, text(), QColor(60, 110, 165));
    return line;
}

void paintKeypadBackground(QPainter& p, const QRect& rect) {
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, QColor(0, 66, 124));
    fill.setColorAt(1, QColor(0, 40, 82));
    p.fillRect(rect, fill);
    p.setPen(QColor(60, 110, 165));
    // drawRect covers one pixel more than the width and height it is given, hence the -1 at right
    // and bottom. The top edge is moved one row above rect, so only the sides and the bottom get a
    // line within it.
    p.drawRect(rect.adjusted(0, -1, -1, -1));
}

// Rows are fixed while columns follow rect, so rect has to start at row 0. The frame takes rows 1
// to 40, the glass 2 to 39 inside it, and the label strip 41 to 52.
void paintDisplayBackground(QPainter& p, const QRect& rect, bool compact) {
    p.fillRect(rect, face());
    // The LCD glass and, under it, the strip that carries the symbol and hint labels.
    p.fillRect(QRect(rect.left() + 2, 2, rect.width() - 4, 38), lcdBackground());
    p.setPen(QColor(60, 110, 165));
    p.drawRect(QRect(rect.left() + 1, 1, rect.width() - 3, 39));
    p.fillRect(QRect(rect.left(), 41, rect.width(), 12), compact ? QColor(0, 46, 92) : face());
}

void paintStripBackground(QPainter& p, const QRect& rect) {
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, QColor(20, 88, 150));
    fill.setColorAt(1, QColor(0, 58, 112));
    p.fillRect(rect, fill);
}

void paintPanelBackground(QPainter& p, const QRect& rect) {
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, QColor(0, 62, 118));
    fill.setColorAt(1, QColor(0, 42, 86));
    p.fillRect(rect, fill);
    p.setPen(QColor(60, 110, 165));
    // Unlike the keypad's, this frame is closed on all four sides.
    p.drawRect(rect.adjusted(0, 0, -1, -1));
}

}  // namespace cenke::skin
