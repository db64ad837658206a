#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <QWidget>
#include <vector>

namespace vizadivu {

// One run of text a widget drew, where it stands in the widget.
struct DrawnText {
    QPointF at;
    QString text;
};

// A paint engine that draws nothing and keeps the texts: what a person would read, after
// the style has cut whatever it found too long.
class TextRecordingEngine : public QPaintEngine {
  public:
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform) {
            transform_ = state.transform();
        }
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        texts.push_back({transform_.map(at), item.text()});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnText> texts;

  private:
    QTransform transform_;
};

class TextRecordingDevice : public QPaintDevice {
  public:
    // Takes the widget's size and resolution, so that fonts come out as large as on screen.
    explicit TextRecordingDevice(const QWidget* widget)
        : size_(widget->size()), dpiX_(widget->logicalDpiX()), dpiY_(widget->logicalDpiY()) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<DrawnText>& texts() const { return engine_.texts; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return dpiX_;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return dpiY_;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

  private:
    QSize size_;
    int dpiX_;
    int dpiY_;
    mutable TextRecordingEngine engine_;
};

// The texts the widget draws at its present size.
inline std::vector<DrawnText> drawnTexts(QWidget* widget) {
    TextRecordingDevice device(widget);
    widget->render(&device);
    return device.texts();
}

} // namespace vizadivu
