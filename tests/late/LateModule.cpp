// A module the call-stack tests load after the process symbolised its first stacks: its frames
// must be symbolised as fully as those of the modules loaded at start.

extern "C" [[gnu::noinline]] __attribute__((visibility("default"))) bool
KorvelRunInLateModule(bool (*call)())
{
    const bool result = call();
    // Code after the call keeps it from becoming a jump that reuses this frame.
    asm volatile("" : : : "memory");
    return result;
}
