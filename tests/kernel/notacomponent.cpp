// A library without the component exports, for the loader's refusal.
extern "C" __attribute__((visibility("default"))) int notAComponent() {
    return 1;
}
