// A shared object that is not a hot-update module: it lacks the registration function.
extern "C" int vostre_hotrt_not_a_module() { return 1; }
