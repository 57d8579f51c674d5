#include "surfaces/kept/KeptSurface.h"

#include "cards/kept/CustomSourceRow.h"
#include "cards/kept/KeptInformationRow.h"
#include "platform/InformationTextStyle.h"
#include "viewsupport/ModelRefresh.h"
#include "widgets/EmptyCollectionView.h"
#include "widgets/LazyCardColumn.h"
#include "widgets/PageIntro.h"

#include <QLineEdit>
#include <QVBoxLayout>

using Surface = InformationModel::Surface;

namespace {

constexpr int columnWidth = 920;
constexpr int horizontalPadding = 30;
constexpr int verticalPadding = 38;

QString keptTitle(int count) {
    return QStringLiteral("已收下 · ") + QString::number(count) + QStringLiteral(" 项");
}

} // namespace

KeptSurface::KeptSurface(InformationModel& model, QWidget* parent)
    : PageScrollArea(QMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding),
                     columnWidth, 14, parent, Placement::centred),
      m_model(model),
      m_intro(new PageIntro(QStringLiteral("已收下"), keptTitle(0),
                            QStringLiteral("重要信息、后续变化和你交给 Zandrivel 的来源都在这里。"))),
      m_search(new QLineEdit), m_rows(new LazyCardColumn),
      m_nothingKept(new EmptyCollectionView(
          QStringLiteral("还没有收下任何内容"),
          QStringLiteral("默认精选仍会继续工作；遇到以后还会用到的信息，直接点“收下”。"),
          QStringLiteral("回到今天"), [this] { m_model.setSurface(Surface::today); })),
      m_noMatch(new EmptyCollectionView(
          QStringLiteral("没有匹配的内容"), QStringLiteral("换一个标题、来源或留下的原因试试。"),
          QStringLiteral("回到今天"), [this] { m_model.setSurface(Surface::today); })),
      m_refresh(new ModelRefresh(*this, [this] { redraw(); })) {
    const QList<QWidget*> blocks{m_intro, m_search, m_rows, m_nothingKept, m_noMatch};
    for (QWidget* block : blocks)
        column()->addWidget(block);

    m_search->setPlaceholderText(QStringLiteral("搜索标题、来源或留下的原因"));
    m_search->setAccessibleName(QStringLiteral("搜索已收下"));
    m_search->setFont(InformationTextStyle::body());
    // The style's rounded field, at the large control size.
    m_search->setMinimumHeight(32);
    m_search->setTextMargins(6, 0, 6, 0);
    // Every keystroke filters both lists.
    connect(m_search, &QLineEdit::textEdited, &m_model, &InformationModel::setSearch);

    m_rows->setSpacing(14);
    m_rows->setEstimatedCardHeight(110);
    m_rows->setCardBuilders([this](int index) { return makeRow(index); },
                            [this](QWidget* row, int index) { updateRow(row, index); });

    m_refresh->follow(&m_model, &InformationModel::workspaceChanged, &InformationModel::signalsChanged,
                      &InformationModel::searchChanged);
}

QString KeptSurface::rowKey(const InformationSignal& signal) {
    return QStringLiteral("signal:") + signal.id;
}

QString KeptSurface::rowKey(const CustomInformationSource& source) {
    return QStringLiteral("source:") + source.id.toString(QUuid::WithoutBraces);
}

QWidget* KeptSurface::makeRow(int index) {
    if (index < m_signals.size()) {
        auto* row = new KeptInformationRow(m_signals.at(index));
        // The row's signal, not the index: the list may have changed by the time of the press.
        connect(row, &KeptInformationRow::openRequested, this,
                [this, row] { Q_EMIT threadRequested(row->signal()); });
        connect(row, &KeptInformationRow::removeRequested, this,
                [this, row] { m_model.removeKept(row->signal()); });
        return row;
    }
    auto* row = new CustomSourceRow(m_sources.at(index - m_signals.size()));
    connect(row, &CustomSourceRow::removeRequested, this,
            [this, row] { m_model.removeSource(row->source().id); });
    return row;
}

void KeptSurface::updateRow(QWidget* row, int index) {
    if (index < m_signals.size())
        static_cast<KeptInformationRow*>(row)->setSignal(m_signals.at(index));
    else
        static_cast<CustomSourceRow*>(row)->setSource(m_sources.at(index - m_signals.size()));
}

void KeptSurface::redraw() {
    const int count = m_model.keptItemCount();
    m_intro->setTitle(keptTitle(count));
    if (m_search->text() != m_model.search())
        m_search->setText(m_model.search());

    m_signals = m_model.keptSignals();
    m_sources = m_model.keptCustomSources();
    QStringList keys;
    keys.reserve(m_signals.size() + m_sources.size());
    for (const InformationSignal& signal : std::as_const(m_signals))
        keys.append(rowKey(signal));
    for (const CustomInformationSource& source : std::as_const(m_sources))
        keys.append(rowKey(source));
    m_rows->setKeys(keys);

    const bool empty = keys.isEmpty();
    m_rows->setVisible(!empty);
    m_nothingKept->setVisible(empty && count == 0);
    m_noMatch->setVisible(empty && count > 0);
}
