#pragma once

// The calculator's dark-blue desk skin, drawn in code: colours, fonts and the pictures of keys,
// buttons and window backgrounds.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;
class QPainter;
class QRect;
class QWidget;

namespace cenke::skin {

enum class ButtonState { Normal, Hover, Pressed };

// The kinds of picture a button carries.
enum class ButtonArt {
    Digit,
    Operator,
    Function,
    Clear,
    Small,   // 8 x 8 caption-strip buttons and the 13 x 13 top-row buttons
    Banner,  // the wide web-page strip at the foot of the keypad
    Wide,    // dialog and panel push buttons
};

QColor text();           // (192, 192, 192)
QColor face();           // (0, 58, 112)
QColor highlightText();  // (255, 0, 255)
QColor highlightFace();  // (0, 73, 140)
QColor lcdInk();
QColor lcdGhost();
QColor lcdBackground();

QFont captionFont(int pixelSize, bool bold = false);
QFont lcdFont(int pixelSize);

// A button picture in one of its three states, `size` in device-independent pixels, drawn at
// the given device pixel ratio so that it stays crisp on a scaled screen.
QPixmap buttonImage(QSize size, const QString& caption, ButtonArt art, ButtonState state,
                    qreal devicePixelRatio = 1.0);

// Text and background colours of a label, set through its palette (style sheets cost start-up
// time); an invalid background leaves the label transparent.
void colourLabel(QWidget* label, const QColor& textColour, const QColor& background = QColor());

// A one-pixel decoration line.
QLabel* decorationLine(QWidget* parent, const char* objectName, int top, int width);

// Window backgrounds.
void paintKeypadBackground(QPainter& painter, const QRect& rect);
void paintDisplayBackground(QPainter& painter, const QRect& rect, bool compact);
void paintStripBackground(QPainter& painter, const QRect& rect);
void paintPanelBackground(QPainter& painter, const QRect& rect);

}  // namespace cenke::skin
