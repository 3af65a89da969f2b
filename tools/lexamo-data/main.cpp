// lexamo-data: writes, reads and checks the encrypted course files.
//
//   lexamo-data encrypt IN.txt OUT.dat    UTF-8 text -> encrypted data file
//   lexamo-data decrypt [--utf8] FILE.dat the text as the program reads it
//   lexamo-data check DIR                 checks the eight files of a Verben folder

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "tools/common/TextLines.h"
#include "tools/common/ToolFiles.h"
#include "tools/lexamo-data/CourseCheck.h"
#include "tools/lexamo-data/DataFileWriter.h"
#include "verbdata/EncryptedTextReader.h"
#include "verbdata/VerbCipher.h"
#include "verbdata/Windows1252.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "verbdata/Utf16.h"
#endif

namespace {

constexpr const char* Usage = "usage: lexamo-data encrypt IN.txt OUT.dat\n"
                              "       lexamo-data decrypt [--utf8] FILE.dat\n"
                              "       lexamo-data check DIR\n";

int Fail(const std::string& message)
{
    std::cerr << "lexamo-data: " << message << '\n';
    return 1;
}

int Encrypt(const std::string& in, const std::string& out)
{
    std::string text;
    if (const std::string error = ReadWholeFile(in, text); !error.empty())
        return Fail(in + ": " + error);
    EncodedDataFile encoded;
    try {
        encoded = EncodeDataFile(text);
    } catch (const VerbCipher::CipherError& error) {
        return Fail(out + ": cannot be encrypted: " + error.what());
    }
    if (encoded.Error)
        return Fail(in + ":" + std::to_string(LineOfOffset(text, encoded.Error->Offset)) + ": " + encoded.Error->What);
    if (const std::string error = WriteFileAtomically(out, encoded.Bytes); !error.empty())
        return Fail(out + ": " + error);
    return 0;
}

int Decrypt(const std::string& file, bool utf8)
{
    const LoadResult loaded = LoadEncryptedText(file);
    if (loaded.Failure) {
        return Fail(file +
                    (loaded.Failure->Kind == FatalErrorKind::FileNotLoadable
                         ? ": cannot be opened"
                         : ": cannot be decrypted (damaged, or not a course file)"));
    }
    const std::string text = utf8 ? Windows1252::ToUtf8(loaded.Text) : loaded.Text;
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : Fail("cannot write to standard output");
}

int Check(const std::string& folder)
{
    const CourseCheckSummary summary = CheckCourseFolder(folder);
    for (const CourseProblem& problem : summary.Problems)
        std::cout << FormatProblem(problem) << '\n';
    std::cout << summary.FilesChecked << " of 8 files read, " << summary.RecordsChecked << " records checked, "
              << summary.Problems.size() << (summary.Problems.size() == 1 ? " problem" : " problems") << '\n';
    return summary.Problems.empty() ? 0 : 1;
}

int Run(const std::vector<std::string>& args)
{
    if (args.size() == 3 && args[0] == "encrypt")
        return Encrypt(args[1], args[2]);
    if (args.size() == 2 && args[0] == "decrypt")
        return Decrypt(args[1], false);
    if (args.size() == 3 && args[0] == "decrypt" && args[1] == "--utf8")
        return Decrypt(args[2], true);
    if (args.size() == 2 && args[0] == "check")
        return Check(args[1]);
    std::cerr << Usage;
    return 1;
}

}  // namespace

#ifdef _WIN32
// The arguments come as UTF-16 and are used as UTF-8, the console shows UTF-8,
// and standard output is binary, so that decrypt prints the file's bytes as
// they are: CR LF stays CR LF.
int wmain(int argc, wchar_t** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(Utf16::ToUtf8(argv[i]));
    return Run(args);
}
#else
int main(int argc, char** argv)
{
    return Run({argv + 1, argv + argc});
}
#endif
