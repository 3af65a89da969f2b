// Preloaded into the program (LD_PRELOAD) by the start-up tests: says on the
// error output when a thread is started before the application object exists.
// Until then QApplication sets the process up (locale, environment), which no
// other thread may read meanwhile.
#include <QCoreApplication>
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*), void* argument)
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    if (!QCoreApplication::instance()) {
        static constexpr char message[] = "thread probe: a thread started before the application object\n";
        if (write(STDERR_FILENO, message, sizeof message - 1) < 0) {
            // nothing else to tell it with
        }
    }
    return create(thread, attributes, run, argument);
}
