#pragma once

namespace sorabi {

/// Gives back to the system the pages that freed memory has left in the heap. Without it the heap keeps what
/// the busiest screen so far has used: each stage's art is freed when the stage is left, but its pages stay
/// mapped.
void returnFreedMemory();

} // namespace sorabi
