#include "platform/web/WebCourseFiles.h"

#include <cstdio>
#include <string>

#include "catalog/LessonCatalog.h"
#include "platform/web/WebPage.h"

void FetchCourseFiles()
{
    for (const LessonCatalog::Tense& tense : LessonCatalog::Tenses)
        lexamo_course_add(std::string(tense.DataFile).c_str());
    lexamo_course_start();
}

// The program's file opens, by the linker's --wrap=fopen: the one seam
// between the reader and the page's fetches.
extern "C" std::FILE* __real_fopen(const char* path, const char* mode);

extern "C" std::FILE* __wrap_fopen(const char* path, const char* mode)
{
    if (path)
        lexamo_wait_course_file(path);
    return __real_fopen(path, mode);
}
