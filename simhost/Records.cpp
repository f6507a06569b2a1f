/*
 * Builds records of named fields, keeps them in a log and turns each into one line of text. The
 * chained adders append fields in call order, which is the order DescribeRecord prints. RecordLog
 * shows a record to its observer before storing it, so an observer that takes the log does not get
 * the record it was called for. Describing picks a form by field type through the file-local
 * helpers.
 */
#include "Records.h"

#include <algorithm>

#include "Pack.h"
#include "TextCodec.h"

namespace simhost {

namespace {

// Request records are mostly zero; a line shows the bytes up to the last non-zero one.
constexpr size_t kBytesShown = 48;

std::string QuoteForLine(std::string_view utf8)
{
    std::string quoted = "\"";
    for (const char c : utf8) {
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default:
            // The cast makes UTF-8 bytes from 0x80 up compare as large values, so they pass
            // through unchanged, while byte 0x01 becomes \x01.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                quoted += "\\x";
                quoted += Hex(std::string_view(&c, 1));
            } else
                quoted += c;
        }
    }
    return quoted + "\"";
}

std::string DescribeBytes(std::string_view bytes)
{
    // With 60 significant bytes, 48 are shown and dots follow; 100 bytes whose last non-zero one
    // is at index 3 give four hex pairs and "then zeros".
    const size_t lastNonZero = bytes.find_last_not_of('\0');
    const size_t significant = lastNonZero == std::string_view::npos ? 0 : lastNonZero + 1;
    const size_t shown = std::min(significant, kBytesShown);
    std::string line = "[";
    line += std::to_string(bytes.size());
    line += " bytes]";
    if (shown > 0) {
        line += ' ';
        line += Hex(bytes.substr(0, shown));
    }
    if (shown < significant)
        line += " ...";
    else if (shown < bytes.size())
        line += " then zeros";
    return line;
}

std::string DescribeField(const RecordField& field)
{
    switch (field.type) {
    case RecordField::Type::Number: return std::to_string(field.number);
    // Converting comes before quoting, because the second byte of a GBK character can be 0x5c,
    // which would be escaped as a backslash.
    case RecordField::Type::Text: return QuoteForLine(GbkToUtf8(field.text));
    case RecordField::Type::Bytes: return DescribeBytes(field.text);
    }
    return {};
}

}  // namespace

Record& Record::Number(std::string name, int64_t value)
{
    fields.push_back({std::move(name), RecordField::Type::Number, value, {}});
    return *this;
}

Record& Record::Text(std::string name, std::string value)
{
    fields.push_back({std::move(name), RecordField::Type::Text, 0, std::move(value)});
    return *this;
}

Record& Record::Bytes(std::string name, std::string value)
{
    fields.push_back({std::move(name), RecordField::Type::Bytes, 0, std::move(value)});
    return *this;
}

// Of several fields with the same name, the first one added is found.
const RecordField* Record::Find(std::string_view name) const
{
    for (const RecordField& field : fields)
        if (field.name == name)
            return &field;
    return nullptr;
}

void RecordLog::Add(Record record)
{
    if (m_observer)
        m_observer(record);
    m_records.push_back(std::move(record));
}

std::vector<Record> RecordLog::Take()
{
    // The swap leaves the log empty, with its observer still set.
    std::vector<Record> taken;
    taken.swap(m_records);
    return taken;
}

std::string DescribeRecord(const Record& record)
{
    std::string line = record.kind;
    for (const RecordField& field : record.fields)
        line += " " + field.name + "=" + DescribeField(field);
    return line;
}

}  // namespace simhost
