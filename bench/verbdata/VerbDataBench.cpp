// Reading a data file against Nettle's raw RC2-CBC on the same bytes, the
// lookup of the last record of a passé composé sized text, and the load check
// of a whole course on a 50 MB text whose records stand behind 50 MB of lines
// full of '#' (budgets: the check 0.1 s, the whole load 1 s).
#include <benchmark/benchmark.h>
#include <nettle/arctwo.h>
#include <nettle/cbc.h>
#include <nettle/md5.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "tools/lexamo-data/CourseCheck.h"
#include "verbdata/EncryptedTextReader.h"
#include "verbdata/VerbCipher.h"
#include "verbdata/VerbFile.h"
#include "verbdata/VerbRecord.h"

namespace fs = std::filesystem;

namespace {

// A verb text shaped like the course: records of nine short lines.
std::string CourseLikeText(int records)
{
    std::ostringstream text;
    for (int verb = 1; verb <= records; ++verb) {
        text << '#' << verb << "#\r\nsich erinnern " << verb
             << "\r\nse souvenir\r\nme souviens\r\nte souviens\r\nse souvient\r\nnous souvenons\r\n"
                "vous souvenez\r\nse souviennent\r\n";
    }
    return text.str();
}

std::string SixtyKilobytes()
{
    std::string text = CourseLikeText(400);
    text.resize(60 * 1000 - 100, '\n');
    return text;
}

struct CipherFile {
    CipherFile()
    {
        Bytes = VerbCipher::Encrypt(SixtyKilobytes());
        Path = (fs::temp_directory_path() / ("lexamo-bench-" + std::to_string(::getpid()) + ".dat")).string();
        std::ofstream(Path, std::ios::binary).write(Bytes.data(), Bytes.size());
    }
    ~CipherFile() { fs::remove(Path); }
    std::string Bytes;
    std::string Path;
};

const CipherFile& File()
{
    static CipherFile file;
    return file;
}

void DecryptBlocks(const void* context, std::size_t length, std::uint8_t* dst, const std::uint8_t* src)
{
    arctwo_decrypt(static_cast<arctwo_ctx*>(const_cast<void*>(context)), length, dst, src);
}

// The data files' key as the provider derives it: 5 digest bytes of the
// password, 11 zero bytes, 40 effective bits (verbdata/README.md).
struct RawKey {
    std::uint8_t Bytes[16] = {};
};

RawKey PasswordKey()
{
    md5_ctx md5;
    md5_init(&md5);
    md5_update(&md5, VerbCipher::Password.size(), reinterpret_cast<const std::uint8_t*>(VerbCipher::Password.data()));
    std::uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&md5, sizeof digest, digest);
    RawKey key;
    std::copy(digest, digest + 5, key.Bytes);
    return key;
}

void BM_NettleRawRc2Cbc(benchmark::State& state)
{
    const std::string& bytes = File().Bytes;
    const RawKey key = PasswordKey();
    std::string buffer(bytes.size(), '\0');
    for (auto _ : state) {
        arctwo_ctx context;
        arctwo_set_key_ekb(&context, sizeof key.Bytes, key.Bytes, 40);
        std::uint8_t iv[8] = {};
        cbc_decrypt(&context, DecryptBlocks, 8, iv, bytes.size(), reinterpret_cast<std::uint8_t*>(buffer.data()),
                    reinterpret_cast<const std::uint8_t*>(bytes.data()));
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_NettleRawRc2Cbc);

void BM_LoadEncryptedText60KB(benchmark::State& state)
{
    const std::string& path = File().Path;
    for (auto _ : state) {
        LoadResult result = LoadEncryptedText(path);
        if (result.Failure)
            state.SkipWithError("data file could not be read");
        benchmark::DoNotOptimize(result.Text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * File().Bytes.size()));
}
BENCHMARK(BM_LoadEncryptedText60KB);

void BM_FindLastOf368Records(benchmark::State& state)
{
    const std::string text = CourseLikeText(368);
    for (auto _ : state) {
        VerbRecord record = FindVerbRecord(text, 368);
        benchmark::DoNotOptimize(record.GermanInfinitive.data());
    }
}
BENCHMARK(BM_FindLastOf368Records)->Unit(benchmark::kMicrosecond);

// 50 MB of lines made only of '#', then the 366 records of a tense: every
// position of the text looks like the start of a marker.
std::string FiftyMegabytesOfHashesThenTheCourse()
{
    constexpr std::size_t Size = 50'000'000;
    std::string line(98, '#');
    line += "\r\n";
    std::string text;
    text.reserve(Size + 200'000);
    while (text.size() < Size)
        text += line;
    text += CourseLikeText(366);
    return text;
}

const std::string& HashText()
{
    static const std::string text = FiftyMegabytesOfHashesThenTheCourse();
    return text;
}

struct HashCipherFile {
    HashCipherFile()
    {
        const std::string bytes = VerbCipher::Encrypt(HashText());
        Size = bytes.size();
        Path = (fs::temp_directory_path() / ("lexamo-bench-50mb-" + std::to_string(::getpid()) + ".dat")).string();
        std::ofstream(Path, std::ios::binary).write(bytes.data(), bytes.size());
    }
    ~HashCipherFile() { fs::remove(Path); }
    std::size_t Size = 0;
    std::string Path;
};

const HashCipherFile& HashFile()
{
    static HashCipherFile file;
    return file;
}

// What the quiz dialog does after loading, for the widest range: every verb
// of the course needs a complete record.
void BM_CheckWholeCourse50MB(benchmark::State& state)
{
    const std::string& text = HashText();
    for (auto _ : state) {
        const bool complete = HasCompleteRecords(text, 1, 366);
        if (!complete)
            state.SkipWithError("the course should be complete");
        benchmark::DoNotOptimize(complete);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CheckWholeCourse50MB)->Unit(benchmark::kMillisecond);

// The quiz engine looks up each verb it presents; on such a text too.
void BM_FindLastRecordBehind50MB(benchmark::State& state)
{
    const std::string& text = HashText();
    for (auto _ : state) {
        VerbRecord record = FindVerbRecord(text, 366);
        if (record.GermanInfinitive.empty())
            state.SkipWithError("verb 366 should be found");
        benchmark::DoNotOptimize(record.GermanInfinitive.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FindLastRecordBehind50MB)->Unit(benchmark::kMillisecond);

// The quiz dialog's whole load of such a file: decrypt, convert to UTF-8,
// check the range.
void BM_LoadAndCheck50MB(benchmark::State& state)
{
    const HashCipherFile& file = HashFile();
    for (auto _ : state) {
        const LoadedVerbText loaded = LoadVerbFile(file.Path, 1, 366);
        if (loaded.Failure) {
            state.SkipWithError("data file could not be read, or the course is not complete");
            break;
        }
        benchmark::DoNotOptimize(loaded.Text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.Size));
}
BENCHMARK(BM_LoadAndCheck50MB)->Unit(benchmark::kMillisecond);

// The data tool's check of one such text: records, repeated markers, line
// numbers, empty fields and prompts.
void BM_DataToolCheckText50MB(benchmark::State& state)
{
    const std::string& text = HashText();
    for (auto _ : state) {
        const std::vector<CourseProblem> problems = CheckVerbText("present.dat", text, 366);
        if (!problems.empty())
            state.SkipWithError("the course should have no problems");
        benchmark::DoNotOptimize(problems.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DataToolCheckText50MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
