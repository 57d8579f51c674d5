#include "window/FirstFrameTexts.h"

#include <QDataStream>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace {

// A paint engine that draws nothing and keeps the text items it is handed, in device coordinates.
class TextRecordingEngine : public QPaintEngine {
public:
    explicit TextRecordingEngine(QList<FirstFrameTexts::Run>& runs)
        : QPaintEngine(AllFeatures), m_runs(runs) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyPen)
            m_pen = state.pen().color();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        m_runs.append({item.text(), item.font(), m_pen, m_transform.map(origin)});
    }
    Type type() const override { return User; }

private:
    QList<FirstFrameTexts::Run>& m_runs;
    QColor m_pen;
    QTransform m_transform;
};

class TextRecordingDevice : public QPaintDevice {
public:
    TextRecordingDevice(QSize size, QList<FirstFrameTexts::Run>& runs) : m_size(size), m_engine(runs) {}
    ~TextRecordingDevice() override = default;

    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    mutable TextRecordingEngine m_engine;
};

} // namespace

FirstFrameTexts FirstFrameTexts::record(QWidget& window) {
    FirstFrameTexts texts;
    texts.windowSize = window.size();
    TextRecordingDevice device(window.size(), texts.runs);
    window.render(&device);
    return texts;
}

bool FirstFrameTexts::save(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out << windowSize << qint32(runs.size());
    for (const Run& run : runs)
        out << run.text << run.font << run.color << run.baseline;
    return out.status() == QDataStream::Ok;
}

FirstFrameTexts FirstFrameTexts::load(const QString& path) {
    FirstFrameTexts texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QDataStream in(&file);
    qint32 count = 0;
    in >> texts.windowSize >> count;
    for (qint32 index = 0; index < count && in.status() == QDataStream::Ok; ++index) {
        Run run;
        in >> run.text >> run.font >> run.color >> run.baseline;
        texts.runs.append(run);
    }
    return texts;
}
