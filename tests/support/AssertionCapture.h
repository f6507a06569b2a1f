// Collects what the library writes to its assertion stream while the capture lives,
// then gives the stream its own buffer back.
#pragma once

#include <sstream>
#include <string>

#include "Diagnostics.h"

namespace kinhall::testing {

class AssertionCapture {
public:
    AssertionCapture() : m_previous(AssertionStream().rdbuf(&m_buffer)) {}
    ~AssertionCapture() { AssertionStream().rdbuf(m_previous); }
    AssertionCapture(const AssertionCapture&) = delete;
    AssertionCapture& operator=(const AssertionCapture&) = delete;

    std::string Text() const { return m_buffer.str(); }

private:
    std::stringbuf m_buffer;
    std::streambuf* m_previous;
};

}  // namespace kinhall::testing
