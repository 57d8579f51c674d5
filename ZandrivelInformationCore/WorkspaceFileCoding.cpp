#include "WorkspaceFileCoding.h"

#include "WorkspaceDateCoding.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <optional>

namespace WorkspaceFileCoding {

namespace {

// Writes the workspace's JSON form straight to UTF-8, laid out as QJsonDocument::Indented lays it out. Going
// through QJsonObject costs several times more than the write itself for a large workspace.
class PrettyWriter {
public:
    explicit PrettyWriter(qsizetype expectedSize) { m_out.reserve(expectedSize); }

    QByteArray take() { return std::move(m_out); }

    void openObject() { open('{'); }
    void closeObject() { close('}'); }
    void openArray() { open('['); }
    void closeArray() { close(']'); }

    // Starts a member of the enclosing object; the value follows.
    void key(const char* name) {
        element();
        m_out.append('"').append(name).append("\": ");
    }
    void key(const QString& name) {
        element();
        text(name);
        m_out.append(": ");
    }
    // Starts an element of the enclosing array; the value follows.
    void element() {
        if (m_hasElement)
            m_out.append(',');
        m_out.append('\n');
        indent();
        m_hasElement = true;
    }

    // A lone surrogate has no UTF-8 form; it is written as an escape, so the text reads back unchanged.
    void text(QStringView value) {
        m_out.append('"');
        qsizetype segment = 0;
        for (qsizetype index = 0; index < value.size(); ++index) {
            const char16_t unit = value[index].unicode();
            if (!QChar::isSurrogate(unit))
                continue;
            if (QChar::isHighSurrogate(unit) && index + 1 < value.size() &&
                value[index + 1].isLowSurrogate()) {
                ++index;
                continue;
            }
            escaped(value.sliced(segment, index - segment).toUtf8());
            const char escape[] = {
                '\\', 'u', hexDigit(unit >> 12), hexDigit(unit >> 8), hexDigit(unit >> 4), hexDigit(unit)};
            m_out.append(escape, sizeof escape);
            segment = index + 1;
        }
        escaped(value.sliced(segment).toUtf8());
        m_out.append('"');
    }
    void ascii(const QByteArray& value) { m_out.append('"').append(value).append('"'); }
    void number(qint64 value) { m_out.append(QByteArray::number(value)); }

private:
    void open(char bracket) {
        m_out.append(bracket);
        ++m_depth;
        m_hasElement = false;
    }
    void close(char bracket) {
        --m_depth;
        m_out.append('\n');
        indent();
        m_out.append(bracket);
        m_hasElement = true;
    }
    // The workspace nests four levels deep at most.
    void indent() {
        static constexpr char spaces[] = "                                ";
        Q_ASSERT(m_depth * 4 < qsizetype(sizeof spaces));
        m_out.append(spaces, m_depth * 4);
    }

    // JSON's required escapes only: '"', '\' and the control characters. "/" and all other characters stay
    // as they are; the escaped characters are ASCII, so working on UTF-8 bytes is safe.
    static char hexDigit(unsigned value) { return "0123456789abcdef"[value & 0xf]; }

    void escaped(const QByteArray& utf8) {
        const char* const end = utf8.constEnd();
        const char* run = utf8.constBegin();
        for (const char* at = run; at != end; ++at) {
            const auto unit = static_cast<unsigned char>(*at);
            if (unit >= 0x20 && unit != '"' && unit != '\\')
                continue;
            m_out.append(run, at - run);
            run = at + 1;
            switch (unit) {
            case '"':
                m_out.append("\\\"");
                break;
            case '\\':
                m_out.append("\\\\");
                break;
            case '\b':
                m_out.append("\\b");
                break;
            case '\f':
                m_out.append("\\f");
                break;
            case '\n':
                m_out.append("\\n");
                break;
            case '\r':
                m_out.append("\\r");
                break;
            case '\t':
                m_out.append("\\t");
                break;
            default: {
                const char escape[] = {'\\', 'u', '0', '0', hexDigit(unit >> 4), hexDigit(unit)};
                m_out.append(escape, sizeof escape);
            }
            }
        }
        m_out.append(run, end - run);
    }

    QByteArray m_out;
    int m_depth = 0;
    bool m_hasElement = false;
};

// Two digits of a date field; the fast path below only sees four-digit years.
void appendPadded(QByteArray& out, int value, int width) {
    char digits[4];
    for (int position = width - 1; position >= 0; --position) {
        digits[position] = char('0' + value % 10);
        value /= 10;
    }
    out.append(digits, width);
}

// The text of WorkspaceDateCoding::encode, without its formatter for the common years. Nothing for a date
// whose text would not read back (an invalid date, a year beyond four digits).
std::optional<QByteArray> dateText(const QDateTime& date) {
    if (date.isValid()) {
        const qint64 milliseconds = date.toMSecsSinceEpoch();
        const qint64 seconds = milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0);
        const qint64 days = seconds / 86400 - (seconds % 86400 < 0 ? 1 : 0);
        const qint64 secondOfDay = seconds - days * 86400;
        const QDate day = QDate::fromJulianDay(QDate(1970, 1, 1).toJulianDay() + days);
        if (day.isValid() && day.year() >= 1000 && day.year() <= 9999) {
            QByteArray out;
            out.reserve(20);
            appendPadded(out, day.year(), 4);
            out.append('-');
            appendPadded(out, day.month(), 2);
            out.append('-');
            appendPadded(out, day.day(), 2);
            out.append('T');
            appendPadded(out, int(secondOfDay / 3600), 2);
            out.append(':');
            appendPadded(out, int(secondOfDay / 60 % 60), 2);
            out.append(':');
            appendPadded(out, int(secondOfDay % 60), 2);
            out.append('Z');
            return out;
        }
    }
    const QString text = WorkspaceDateCoding::encode(date);
    if (!WorkspaceDateCoding::decode(text))
        return std::nullopt;
    return text.toUtf8();
}

void textArray(PrettyWriter& writer, const QStringList& texts) {
    writer.openArray();
    for (const QString& text : texts) {
        writer.element();
        writer.text(text);
    }
    writer.closeArray();
}

} // namespace

Result<QByteArray, QString> encode(const InformationWorkspace& workspace) {
    const qsizetype expectedSize =
        512 + workspace.saved.size() * 400 + workspace.customSources.size() * 300 +
        (workspace.following.size() + workspace.hidden.size() + workspace.seenTargets.size()) * 80;
    PrettyWriter writer(expectedSize);
    writer.openObject(); // keys in sorted order, as everywhere below
    writer.key("customSources");
    writer.openArray();
    for (qsizetype index = 0; index < workspace.customSources.size(); ++index) {
        const CustomInformationSource& source = workspace.customSources.at(index);
        const std::optional<QByteArray> createdAt = dateText(source.createdAt);
        if (!createdAt)
            return Failure{
                QStringLiteral("customSources[%1].createdAt: no date the file can hold").arg(index)};
        writer.element();
        writer.openObject();
        writer.key("createdAt");
        writer.ascii(*createdAt);
        writer.key("id");
        writer.ascii(source.id.toByteArray(QUuid::WithoutBraces).toUpper());
        writer.key("input");
        writer.text(source.input);
        writer.closeObject();
    }
    writer.closeArray();
    writer.key("following");
    textArray(writer, workspace.following);
    writer.key("hidden");
    textArray(writer, workspace.hidden);
    writer.key("reducedLanes");
    writer.openArray();
    for (const InformationLane lane : workspace.reducedLanes) {
        writer.element();
        writer.text(rawValue(lane));
    }
    writer.closeArray();
    writer.key("saved");
    writer.openObject(); // QMap iterates in QString order, the order of Qt's sorted JSON keys
    for (auto entry = workspace.saved.cbegin(); entry != workspace.saved.cend(); ++entry) {
        const std::optional<QByteArray> savedAt = dateText(entry->savedAt);
        if (!savedAt)
            return Failure{QStringLiteral("saved.%1.savedAt: no date the file can hold").arg(entry.key())};
        writer.key(entry.key());
        writer.openObject();
        writer.key("note");
        writer.text(entry->note);
        writer.key("saveReason");
        writer.text(entry->saveReason);
        writer.key("savedAt");
        writer.ascii(*savedAt);
        writer.closeObject();
    }
    writer.closeObject();
    writer.key("seenTargets");
    textArray(writer, workspace.seenTargets);
    writer.key("version");
    writer.number(workspace.version);
    writer.closeObject();
    QByteArray bytes = writer.take();
    bytes.append('\n');
    return bytes;
}

Result<InformationWorkspace, QString> decode(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return Failure{
            QStringLiteral("invalid JSON at offset %1: %2").arg(error.offset).arg(error.errorString())};
    Result<InformationWorkspace, QString> workspace =
        InformationWorkspace::fromJson(document.isObject() ? QJsonValue(document.object()) : QJsonValue());
    if (!workspace)
        return workspace;
    // An offset can carry a date past the years the file holds in UTC; every later save would then fail.
    for (auto entry = workspace->saved.cbegin(); entry != workspace->saved.cend(); ++entry) {
        if (!dateText(entry->savedAt))
            return Failure{QStringLiteral("saved.%1.savedAt: no date the file can hold").arg(entry.key())};
    }
    for (qsizetype index = 0; index < workspace->customSources.size(); ++index) {
        if (!dateText(workspace->customSources.at(index).createdAt))
            return Failure{
                QStringLiteral("customSources[%1].createdAt: no date the file can hold").arg(index)};
    }
    return workspace;
}

} // namespace WorkspaceFileCoding
