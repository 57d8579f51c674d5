#include "storage/WorkspaceFileCoding.h"

#include "storage/WorkspaceDateCoding.h"
#include "support/CivilCalendar.h"
#include "support/JsonTree.h"

#include <algorithm>
#include <optional>
#include <string_view>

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
        put("\"");
        put(name);
        put("\": ");
    }
    void key(const QString& name) {
        element();
        text(name);
        put(": ");
    }
    // Starts an element of the enclosing array; the value follows.
    void element() {
        if (m_hasElement)
            put(",");
        newLine();
        m_hasElement = true;
    }

    // UTF-16 to UTF-8 in one pass, with JSON's required escapes only: '"', '\' and the control characters;
    // "/" and all other characters stay as they are. A lone surrogate has no UTF-8 form; it is written as
    // an escape, so the text reads back unchanged.
    void text(QStringView value) {
        const char16_t* const units = value.utf16();
        const qsizetype count = value.size();
        char* out = room(2 + 6 * count); // six bytes at most per unit, an escape's
        *out++ = '"';
        for (qsizetype index = 0; index < count; ++index) {
            const char16_t unit = units[index];
            if (unit < 0x80) {
                out = ascii(out, char(unit));
            } else if (unit < 0x800) {
                *out++ = char(0xc0 | (unit >> 6));
                *out++ = char(0x80 | (unit & 0x3f));
            } else if (!QChar::isSurrogate(unit)) {
                *out++ = char(0xe0 | (unit >> 12));
                *out++ = char(0x80 | ((unit >> 6) & 0x3f));
                *out++ = char(0x80 | (unit & 0x3f));
            } else if (QChar::isHighSurrogate(unit) && index + 1 < count &&
                       QChar::isLowSurrogate(units[index + 1])) {
                const char32_t point = QChar::surrogateToUcs4(unit, units[++index]);
                *out++ = char(0xf0 | (point >> 18));
                *out++ = char(0x80 | ((point >> 12) & 0x3f));
                *out++ = char(0x80 | ((point >> 6) & 0x3f));
                *out++ = char(0x80 | (point & 0x3f));
            } else {
                out = unicodeEscape(out, unit);
            }
        }
        *out++ = '"';
        finish(out);
    }
    void ascii(const QByteArray& value) {
        put("\"");
        putBytes(value);
        put("\"");
    }
    void number(qint64 value) { putBytes(QByteArray::number(value)); }

private:
    // Room for `size` more bytes at the end; finish() then cuts the buffer where the writing stopped.
    char* room(qsizetype size) {
        const qsizetype at = m_out.size();
        m_out.resize(at + size);
        return m_out.data() + at;
    }
    void finish(const char* end) { m_out.resize(end - m_out.constData()); }
    void put(std::string_view bytes) { std::copy(bytes.begin(), bytes.end(), room(qsizetype(bytes.size()))); }
    void putBytes(const QByteArray& bytes) {
        put(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }

    void open(char bracket) {
        put(std::string_view(&bracket, 1));
        ++m_depth;
        m_hasElement = false;
    }
    void close(char bracket) {
        --m_depth;
        newLine();
        put(std::string_view(&bracket, 1));
        m_hasElement = true;
    }
    void newLine() {
        char* const out = room(1 + m_depth * 4);
        *out = '\n';
        std::fill_n(out + 1, m_depth * 4, ' ');
    }

    static char hexDigit(unsigned value) { return "0123456789abcdef"[value & 0xf]; }

    static char* unicodeEscape(char* out, char16_t unit) {
        *out++ = '\\';
        *out++ = 'u';
        *out++ = hexDigit(unit >> 12);
        *out++ = hexDigit(unit >> 8);
        *out++ = hexDigit(unit >> 4);
        *out++ = hexDigit(unit);
        return out;
    }

    static char* ascii(char* out, char unit) {
        if (unit >= 0x20 && unit != '"' && unit != '\\') {
            *out++ = unit;
            return out;
        }
        const char shortEscape = unit == '"'    ? '"'
                                 : unit == '\\' ? '\\'
                                 : unit == '\b' ? 'b'
                                 : unit == '\f' ? 'f'
                                 : unit == '\n' ? 'n'
                                 : unit == '\r' ? 'r'
                                 : unit == '\t' ? 't'
                                                : '\0';
        if (!shortEscape)
            return unicodeEscape(out, char16_t(unit));
        *out++ = '\\';
        *out++ = shortEscape;
        return out;
    }

    QByteArray m_out;
    int m_depth = 0;
    bool m_hasElement = false;
};

// The digits of a date field, zero-padded; the fast path below only sees four-digit years.
void writePadded(char* at, int value, int width) {
    for (int position = width - 1; position >= 0; --position) {
        at[position] = char('0' + value % 10);
        value /= 10;
    }
}

// The text of WorkspaceDateCoding::encode, without its formatter for the common years. Nothing for a date
// whose text would not read back (an invalid date, a year beyond four digits).
std::optional<QByteArray> dateText(const QDateTime& date) {
    if (date.isValid()) {
        const qint64 seconds = CivilCalendar::floorDivide(date.toMSecsSinceEpoch(), 1000);
        const qint64 days = CivilCalendar::floorDivide(seconds, 86400);
        // Checked on the day number: the calendar has no years beyond five digits.
        constexpr qint64 firstDay = CivilCalendar::daysFromCivil(1000, 1, 1);
        constexpr qint64 endDay = CivilCalendar::daysFromCivil(10000, 1, 1);
        if (days >= firstDay && days < endDay) {
            const int secondOfDay = int(seconds - days * 86400);
            const CivilCalendar::CivilDate day = CivilCalendar::civilFromDays(days);
            char text[] = "yyyy-MM-ddThh:mm:ssZ";
            writePadded(text, day.year, 4);
            writePadded(text + 5, day.month, 2);
            writePadded(text + 8, day.day, 2);
            writePadded(text + 11, secondOfDay / 3600, 2);
            writePadded(text + 14, secondOfDay / 60 % 60, 2);
            writePadded(text + 17, secondOfDay % 60, 2);
            return QByteArray(text, sizeof text - 1);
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
                QStringLiteral("字段 customSources[%1].createdAt 的时间超出文件能记录的范围").arg(index)};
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
            return Failure{
                QStringLiteral("字段 saved.%1.savedAt 的时间超出文件能记录的范围").arg(entry.key())};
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
    const auto tree = JsonTree::parse(bytes);
    if (!tree)
        return Failure{QStringLiteral("从第 %1 个字节起无法解析").arg(tree.error())};
    Result<InformationWorkspace, QString> workspace = InformationWorkspace::fromJson(tree->root());
    if (!workspace)
        return workspace;
    // An offset can carry a date past the years the file holds in UTC; every later save would then fail.
    for (auto entry = workspace->saved.cbegin(); entry != workspace->saved.cend(); ++entry) {
        if (!dateText(entry->savedAt))
            return Failure{
                QStringLiteral("字段 saved.%1.savedAt 的时间超出文件能记录的范围").arg(entry.key())};
    }
    for (qsizetype index = 0; index < workspace->customSources.size(); ++index) {
        if (!dateText(workspace->customSources.at(index).createdAt))
            return Failure{
                QStringLiteral("字段 customSources[%1].createdAt 的时间超出文件能记录的范围").arg(index)};
    }
    return workspace;
}

} // namespace WorkspaceFileCoding
