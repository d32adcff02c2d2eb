// Fontconfig keeps its configuration behind offsets, which the leak checker cannot follow.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
