#include "surfaces/today/TodayCardSlot.h"

#include "platform/ContinuousShape.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "widgets/CardOutline.h"
#include "widgets/ToneLabel.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Stands in for the signal card: its title and summary in the card's frame.
class InterimSignalCard : public QWidget {
public:
    InterimSignalCard(const InformationSignal& signal, QWidget* parent)
        : QWidget(parent), m_title(new QLabel(this)),
          m_summary(
              new ToneLabel(QString(), InformationTextStyle::system(15), InformationTheme::secondary, this)) {
        m_title->setTextFormat(Qt::PlainText);
        m_title->setFont(InformationTextStyle::rounded(24, QFont::Bold));
        m_title->setWordWrap(true);
        m_summary->setWordWrap(true);
        auto* stack = new QVBoxLayout(this);
        stack->setContentsMargins(25, 25, 25, 25);
        stack->setSpacing(15);
        stack->addWidget(m_title);
        stack->addWidget(m_summary);
        setSignal(signal);
    }

    void setSignal(const InformationSignal& signal) {
        if (m_title->text() != signal.title)
            m_title->setText(signal.title);
        if (m_summary->text() != signal.summary)
            m_summary->setText(signal.summary);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(ContinuousShape::roundedRect(rect(), 18), InformationTheme::card(palette()));
        CardOutline::paint(painter, rect(), 18, 0.17, palette());
    }

private:
    QLabel* m_title;
    ToneLabel* m_summary;
};

} // namespace

namespace TodayCardSlot {

QWidget* make(InformationModel&, const InformationSignal& signal, QWidget* parent) {
    return new InterimSignalCard(signal, parent);
}

void update(QWidget* card, const InformationSignal& signal) {
    static_cast<InterimSignalCard*>(card)->setSignal(signal);
}

} // namespace TodayCardSlot
