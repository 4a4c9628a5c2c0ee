// The view's window events that no subsystem has taken over yet, and the forwarding of the rest.
#include "render/painting.h"
#include "view/child_view.h"

const raster::Surface& CChildView::OnPaint() {
    return render::PaintBoard(platform_, traceProgress_);
}
// Timer 1 is the game clock; the view arms no other.
void CChildView::OnTimer(int id) {
    if (id == 1) RunClockTick();
}
void CChildView::OnSetFocus() {
    RepaintOnFocus();
}
