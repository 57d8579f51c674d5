#pragma once

#include "platform/HeightForWidthCache.h"
#include "records/InformationSignal.h"

#include <QWidget>
#include <optional>

// One focus entry of a day in the weekly digest: the signal's strata drawing, title (two lines at most)
// and lane; or, for an id that no longer resolves to a signal, a grey square and "已归档条目（{id}）".
class WeeklyFocusLine : public QWidget {
    Q_OBJECT

public:
    WeeklyFocusLine(const QString& id, const std::optional<InformationSignal>& signal,
                    QWidget* parent = nullptr);

    bool isPlaceholder() const { return !m_signal; }
    // The title, or the placeholder's text.
    QString text() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int measuredHeight(int width) const;
    HeightForWidthCache m_heights;

    QString m_id;
    std::optional<InformationSignal> m_signal;
};
