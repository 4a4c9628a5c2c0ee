// The status line's pane: every prompt is read whole, whatever the screen size leaves it.
#pragma once

#include <QFont>
#include <QLabel>

namespace app {

// A text wider than the pane is drawn in a smaller type, and on two lines when even the
// smallest readable type is too wide; it is never cut.
class StatusLineLabel : public QLabel {
  public:
    using QLabel::QLabel;
    // The type and the line breaking that the pane draws its text with now.
    QFont ShownFont() const;
    bool IsWrapped() const;
    // Where the text is drawn: the pane inside its frame and indent.
    QRect TextRoom() const;
    // The pane takes the room the bar gives it; its text never widens it.
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Fit {
        QFont font;
        bool wrapped = false;
    };
    Fit FitText() const;
};

}  // namespace app
