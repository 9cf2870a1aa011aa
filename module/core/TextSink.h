#pragma once

#include <cstddef>
#include <string>

namespace DM {

// Receives a text piece by piece, in order, so that a large file need not be held whole.
class TextSink
{
public:
    virtual ~TextSink() = default;
    virtual void append(const char* data, std::size_t size) = 0;
    // Hands on a whole piece and leaves `piece` empty; a sink may keep the buffer itself
    // and give back another one (of any capacity), to spare the copy.
    virtual void take(std::string& piece)
    {
        append(piece.data(), piece.size());
        piece.clear();
    }
};

}  // namespace DM
