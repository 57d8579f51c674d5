#include "app/support/ViewPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

namespace ViewPictures {

QPalette lightPalette() {
    return QPalette();
}

QPalette darkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x26, 0x26, 0x28));
    palette.setColor(QPalette::WindowText, QColor(0xf2, 0xf2, 0xf2));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    palette.setColor(QPalette::Text, QColor(0xf2, 0xf2, 0xf2));
    palette.setColor(QPalette::Button, QColor(0x33, 0x33, 0x36));
    palette.setColor(QPalette::ButtonText, QColor(0xf2, 0xf2, 0xf2));
    return palette;
}

QPalette palette(bool dark) {
    return dark ? darkPalette() : lightPalette();
}

QImage render(QWidget& widget, qreal devicePixelRatio) {
    widget.ensurePolished();
    QImage image(widget.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

bool save(const QImage& image, const QString& name) {
    const QString folder = QStringLiteral(ZANDRIVEL_TEST_ARTIFACTS_DIR);
    return QDir().mkpath(folder) && image.save(folder + u"/"_qs + name + u".png"_qs);
}

bool saveLightAndDark(QWidget& widget, const QString& name) {
    bool saved = true;
    for (const bool dark : {false, true}) {
        widget.setPalette(palette(dark));
        // Views that lay themselves out on the next turn of the event loop settle first.
        QCoreApplication::processEvents();
        saved = save(render(widget), dark ? name + u"-dark"_qs : name) && saved;
    }
    return saved;
}

} // namespace ViewPictures
