#pragma once
// What a note asks of whoever sings it: a short note, the start and end of a long note, a miss.
// Directions: 0 left, 1 down, 2 up, 3 right; 4 to 7 the same on the extra lanes.

namespace starcue {

class ISinger {
public:
    virtual ~ISinger() = default;
    virtual void Sing(int direction) = 0;
    virtual void SingLongStart(int direction) = 0;
    virtual void SingLongEnd(int direction) = 0;
    virtual void MissNote(int direction) = 0;
};

}  // namespace starcue
