#pragma once

#include "platform/HeightForWidthCache.h"
#include "records/InformationSourceEntry.h"

#include <QAbstractButton>
#include <QUrl>
#include <optional>

// One row of the registry of syndicated sources: its number, name and kind, what it is taken for and its
// host. The whole row is one button: a click anywhere on it opens the source's home page once. A screen
// reader reads it as one element.
class SourceRegistryRow : public QAbstractButton {
    Q_OBJECT

public:
    // `number` counts from 1.
    SourceRegistryRow(const InformationSourceEntry& source, int number, QWidget* parent = nullptr);

    const InformationSourceEntry& source() const { return m_source; }
    // The address a click opens; absent when the entry's address is no web address.
    const std::optional<QUrl>& link() const { return m_link; }
    QString numberText() const;
    QString displayHost() const { return m_host; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int measuredHeight(int width) const;
    HeightForWidthCache m_heights;

    struct Geometry;
    Geometry layoutFor(int width) const;
    void openLink() const;

    InformationSourceEntry m_source;
    int m_number;
    std::optional<QUrl> m_link;
    QString m_host;
};
