// What the library asked of the simulated client, one record per call, in call order.
// A record has a kind ("send", "ui", "tip" ...) and named fields; a field holds a number,
// a text (GBK bytes as the library passed them) or raw bytes (a request record).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace simhost {

struct RecordField {
    enum class Type { Number, Text, Bytes };

    std::string name;
    Type type;
    int64_t number = 0;
    std::string text;
};

struct Record {
    std::string kind;
    std::vector<RecordField> fields;

    Record& Number(std::string name, int64_t value);
    Record& Text(std::string name, std::string value);
    Record& Bytes(std::string name, std::string value);

    // The field of that name, or null.
    const RecordField* Find(std::string_view name) const;
};

// Collects the records until they are taken; an observer sees each record as it comes.
class RecordLog {
public:
    using Observer = std::function<void(const Record&)>;

    void Add(Record record);
    std::vector<Record> Take();
    void SetObserver(Observer observer) { m_observer = std::move(observer); }

private:
    std::vector<Record> m_records;
    Observer m_observer;
};

// One readable line for a record: numbers as they are, texts converted to UTF-8 and
// quoted, bytes as their length and leading hex pairs.
std::string DescribeRecord(const Record& record);

}  // namespace simhost
