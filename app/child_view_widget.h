// The widget that hosts the game view: it shows the view's board and forwards the window's
// events to the view.
#pragma once

#include <QWidget>

class CChildView;

namespace app {

class ChildViewWidget : public QWidget {
    Q_OBJECT
  public:
    ChildViewWidget(CChildView& view, QWidget* parent);

    // The system's virtual-key code of a Qt key; 0 for a key the game never asks about.
    static int VirtualKey(int qtKey);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    CChildView& view_;
};

}  // namespace app
