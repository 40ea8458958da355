#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QWidget>

class SharedPreviewWidget;

// The document quadrilateral over the live picture: dims everything outside it, outlines it,
// marks its corners and, while editing is allowed, lets the user drag them. Corners are kept in
// frame pixels and mapped through the preview's transform at every paint. Presses off the
// handles and the wheel pan and zoom the preview below. A child of the preview; GUI thread only.
class DocumentOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit DocumentOverlay(SharedPreviewWidget* preview);

    // An editing switch, a busy flag or an empty polygon ends a drag in progress.
    void setSelection(const QPolygonF& corners, bool editable, bool busy);

    QPolygonF corners() const { return m_corners; }
    bool isEditable() const { return m_editable; }
    bool isBusy() const { return m_busy; }

signals:
    // A drag produced a new valid quadrilateral, in frame pixels and the stored corner order.
    void cornersEdited(QPolygonF corners);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void applyCursor();

    SharedPreviewWidget* m_preview = nullptr;
    QPolygonF m_corners;
    bool m_editable = false;
    bool m_busy = false;
    int m_dragIndex = -1;
    bool m_panning = false;
    QPointF m_lastPos;
};
