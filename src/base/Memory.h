#pragma once

namespace sorabi {

/// Gives back to the system the pages that freed memory has left in the heap. Without it the heap keeps what
/// the busiest screen so far has used: each stage's art is freed when the stage is left, but its pages stay
/// mapped.
void returnFreedMemory();

/// Gives back the heap's freed pages as `returnFreedMemory` does, on a thread of its own, for a caller that
/// should not wait for it. A request made while the last is still being carried out is merged with it.
void returnFreedHeapAside();

} // namespace sorabi
