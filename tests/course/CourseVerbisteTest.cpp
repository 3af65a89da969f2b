/*
 * Checks the course's verb conjugations against verbiste's tables. It covers the elision rule in
 * Attach, the forms CourseConjugator::Record builds for each tense, and how BuildExpectedFile
 * applies the exception list and reports stale entries. It also checks how CompareWithExpected
 * reports each slip in a kept text, and ends with a check of all real data files. Every test
 * shares one conjugator from Verbiste(). The calls run in order: parse the list and exceptions,
 * build the expected file, read the text, then compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/common/ToolFiles.h"
#include "tools/course/CourseBuild.h"

namespace {

// A failed read is a non-fatal failure labelled with the file name, and the function still returns
// whatever text holds. A test that reads data then goes on and reports all its other differences
// too. An empty message from ReadWholeFile counts as success.
std::string DataFile(const std::string& name)
{
    std::string text;
    EXPECT_EQ(ReadWholeFile(std::string(LEXAMO_SOURCE_DIR) + "/data/" + name, text), "") << name;
    return text;
}

// Loading verbiste's tables once for the whole program keeps the suite fast.
const CourseConjugator& Verbiste()
{
    // A function-local static is built on the first call, and C++ makes that initialisation
    // thread-safe. Every later test reuses the same loaded tables.
    static const CourseConjugator conjugator;
    return conjugator;
}

// Builds only the fields these tests need, with lesson and German text fixed. Reflexive follows
// the written infinitive: "se lever" and "s'habiller" are reflexive, but "sentir" is not, because
// it has no space or apostrophe after "se".
CourseVerb Verb(const std::string& french, Auxiliary aux = Auxiliary::Avoir, bool passeComposeOnly = false)
{
    CourseVerb verb;
    verb.Lesson = 5;
    verb.German = "Stichwort " + french;
    verb.French = french;
    verb.Aux = aux;
    verb.Reflexive = french.starts_with("se ") || french.starts_with("s'");
    verb.PasseComposeOnly = passeComposeOnly;
    return verb;
}

// The cases pin the rule down. Only the first letter of Word counts, so "de me habiller" keeps
// "de". A flagged aspirate h blocks elision, as in "se heurter". "y" is not a vowel here, and
// pronouns other than me, te, se and de never change.
TEST(Elision, MeTeSeAndDeDropTheirVowelBeforeAVowelOrAMuteH)
{
    struct Case {
        const char* Little;
        const char* Word;
        // Set when the h of Word is aspirate, which stops elision although the word starts with h.
        bool AspirateH;
        const char* Expected;
    };
    const Case cases[] = {
        {"se", "lever", false, "se lever"},
        {"se", "habiller", false, "s'habiller"},
        {"se", "heurter", true, "se heurter"},
        {"me", "écoute", false, "m'écoute"},
        {"te", "es", false, "t'es"},
        {"se", "est", false, "s'est"},
        {"me", "suis", false, "me suis"},
        {"de", "arriver", false, "d'arriver"},
        {"de", "haïr", true, "de haïr"},
        {"de", "hésiter", false, "d'hésiter"},
        {"de", "me habiller", false, "de me habiller"},
        {"nous", "habillons", false, "nous habillons"},
        {"de", "yodler", false, "de yodler"},
    };
    // Each failure names both parts, so one run shows every case that does not join as expected.
    for (const Case& c : cases)
        EXPECT_EQ(Attach(c.Little, c.Word, c.AspirateH), c.Expected) << c.Little << " + " << c.Word;
}

// Each case covers one verb in one tense. The conventions it fixes: passé composé with être uses
// the masculine participle with -s in the plural, except "assis", which already ends in s.
// Reflexive nous and vous forms keep the pronoun unelided. The auxiliary comes from Aux, not from
// the verb, so "être" with avoir gives "ai été".
TEST(Conventions, EachTenseBuildsItsFormsAsTheCourseWritesThem)
{
    struct Case {
        const char* French;
        Auxiliary Aux;
        CourseTense Tense;
        // Row 0 is the infinitive as the list writes it; rows 1 to 6 are je, tu, il, nous, vous
        // and ils.
        std::array<const char*, 7> Rows;
    };
    using enum CourseTense;
    const Auxiliary avoir = Auxiliary::Avoir;
    const Auxiliary etre = Auxiliary::Etre;
    const Case cases[] = {
        {"parler", avoir, Present, {"parler", "parle", "parles", "parle", "parlons", "parlez", "parlent"}},
        {"parler", avoir, Imparfait, {"parler", "parlais", "parlais", "parlait", "parlions", "parliez", "parlaient"}},
        {"parler",
         avoir,
         FuturSimple,
         {"parler", "parlerai", "parleras", "parlera", "parlerons", "parlerez", "parleront"}},
        {"parler",
         avoir,
         Conditionnel,
         {"parler", "parlerais", "parlerais", "parlerait", "parlerions", "parleriez", "parleraient"}},
        {"parler", avoir, Subjonctif, {"parler", "parle", "parles", "parle", "parlions", "parliez", "parlent"}},
        {"parler",
         avoir,
         FuturCompose,
         {"parler", "vais parler", "vas parler", "va parler", "allons parler", "allez parler", "vont parler"}},
        {"parler",
         avoir,
         PasseRecent,
         {"parler", "viens de parler", "viens de parler", "vient de parler", "venons de parler", "venez de parler",
          "viennent de parler"}},
        {"parler",
         avoir,
         PasseCompose,
         {"parler", "ai parlé", "as parlé", "a parlé", "avons parlé", "avez parlé", "ont parlé"}},
        {"aller",
         etre,
         PasseCompose,
         {"aller", "suis allé", "es allé", "est allé", "sommes allés", "êtes allés", "sont allés"}},
        {"arriver",
         etre,
         PasseRecent,
         {"arriver", "viens d'arriver", "viens d'arriver", "vient d'arriver", "venons d'arriver", "venez d'arriver",
          "viennent d'arriver"}},
        {"haïr",
         avoir,
         PasseRecent,
         {"haïr", "viens de haïr", "viens de haïr", "vient de haïr", "venons de haïr", "venez de haïr",
          "viennent de haïr"}},
        {"se lever",
         etre,
         Present,
         {"se lever", "me lève", "te lèves", "se lève", "nous levons", "vous levez", "se lèvent"}},
        {"se lever",
         etre,
         FuturCompose,
         {"se lever", "vais me lever", "vas te lever", "va se lever", "allons nous lever", "allez vous lever",
          "vont se lever"}},
        {"se lever",
         etre,
         PasseRecent,
         {"se lever", "viens de me lever", "viens de te lever", "vient de se lever", "venons de nous lever",
          "venez de vous lever", "viennent de se lever"}},
        {"se lever",
         etre,
         PasseCompose,
         {"se lever", "me suis levé", "t'es levé", "s'est levé", "nous sommes levés", "vous êtes levés",
          "se sont levés"}},
        {"s'habiller",
         etre,
         Imparfait,
         {"s'habiller", "m'habillais", "t'habillais", "s'habillait", "nous habillions", "vous habilliez",
          "s'habillaient"}},
        {"s'habiller",
         etre,
         FuturCompose,
         {"s'habiller", "vais m'habiller", "vas t'habiller", "va s'habiller", "allons nous habiller",
          "allez vous habiller", "vont s'habiller"}},
        {"s'habiller",
         etre,
         PasseRecent,
         {"s'habiller", "viens de m'habiller", "viens de t'habiller", "vient de s'habiller", "venons de nous habiller",
          "venez de vous habiller", "viennent de s'habiller"}},
        {"se heurter",
         etre,
         Present,
         {"se heurter", "me heurte", "te heurtes", "se heurte", "nous heurtons", "vous heurtez", "se heurtent"}},
        {"se heurter",
         etre,
         PasseCompose,
         {"se heurter", "me suis heurté", "t'es heurté", "s'est heurté", "nous sommes heurtés", "vous êtes heurtés",
          "se sont heurtés"}},
        {"s'asseoir",
         etre,
         PasseCompose,
         {"s'asseoir", "me suis assis", "t'es assis", "s'est assis", "nous sommes assis", "vous êtes assis",
          "se sont assis"}},
        {"payer", avoir, Present, {"payer", "paie", "paies", "paie", "payons", "payez", "paient"}},
        {"pouvoir", avoir, Present, {"pouvoir", "peux", "peux", "peut", "pouvons", "pouvez", "peuvent"}},
        {"être", avoir, PasseCompose, {"être", "ai été", "as été", "a été", "avons été", "avez été", "ont été"}},
    };
    for (const Case& c : cases) {
        // Record returns either an Error text or the seven Solutions for the verb in that tense.
        const CourseConjugator::Result result = Verbiste().Record(Verb(c.French, c.Aux), c.Tense);
        // CourseFiles is indexed by the tense's enum value, so the order of CourseFiles must
        // follow CourseTense for the trace to name the right file.
        SCOPED_TRACE(std::string(c.French) + " in " + std::string(CourseFiles()[static_cast<int>(c.Tense)].Name));
        // A fatal check here skips the row comparisons of a verb that failed, so their Solutions
        // are never compared.
        ASSERT_EQ(result.Error, "");
        for (std::size_t row = 0; row < 7; ++row)
            EXPECT_EQ(result.Solutions[row], c.Rows[row]) << RowNames[row];
    }
}

TEST(Conventions, AVerbVerbisteDoesNotKnowIsAnErrorNotAnEmptyRecord)
{
    // The message must name the unknown verb, so a failing course line can be found.
    const CourseConjugator::Result result = Verbiste().Record(Verb("schprechen"), CourseTense::Present);
    EXPECT_NE(result.Error.find("schprechen"), std::string::npos);
}

// A two-verb course, a kept text with two slips, and an exception list with
// one entry that holds, one that verbiste no longer backs and one for a verb
// the course does not have.
class SmallCourse : public testing::Test {
protected:
    SmallCourse()
    {
        // Each list line holds lesson, German, French and auxiliary, then two further fields. Each
        // exception line holds tense, verb, person, verbiste's form, the course's form and a
        // reason.
        List = ParseCourseList("4\twissen\tsavoir\tavoir\tno\t-\n"
                               "27\tvorhersagen\tprédire\tavoir\tno\t-\n");
        Exceptions = ParseCourseExceptions("present\tprédire\tvous\tprédites\tprédisez\tonly dire makes -dites\n");
    }

    // The first entry of CourseFiles is used as the present-tense file throughout this fixture.
    const CourseFile& Present = CourseFiles()[0];
    CourseList List;
    CourseExceptions Exceptions;
};

TEST_F(SmallCourse, TheExpectedFileAppliesTheExceptions)
{
    // Records keep the list's order. Solutions[5] is the vous row, where the exception replaces
    // verbiste's "prédites" with "prédisez". Savoir has no exception, so it keeps verbiste's
    // "sais".
    const ExpectedFile expected = BuildExpectedFile(List, Exceptions, Verbiste(), Present);
    EXPECT_TRUE(expected.Problems.empty()) << testing::PrintToString(expected.Problems);
    ASSERT_EQ(expected.Records.size(), 2u);
    EXPECT_EQ(expected.Records[1].German, "vorhersagen");
    EXPECT_EQ(expected.Records[1].Solutions[5], "prédisez");
    EXPECT_EQ(expected.Records[0].Solutions[1], "sais");
}

TEST_F(SmallCourse, EveryDifferenceIsReportedWithItsLine)
{
    const ExpectedFile expected = BuildExpectedFile(List, Exceptions, Verbiste(), Present);
    // The text is written from the expected records, so any mismatch comes only from the two edits
    // below. Each edit replaces only the first occurrence.
    std::string kept = WriteCourseText(expected.Records);
    auto replace = [&kept](const std::string& from, const std::string& to) {
        kept.replace(kept.find(from), from.size(), to);
    };
    // "sait" first occurs as savoir's il form, because "sais" in the je and tu rows does not
    // contain it.
    replace("sait", "sai");
    replace("prédisent", "prédisont");
    const CourseText text = ReadCourseText(kept);
    // The slips change forms only, so the text must still parse.
    ASSERT_TRUE(text.Errors.empty());

    // The mismatches come in record order. Each gives the file, a line, the verb's number and
    // infinitive, the person, and both forms. The lines expected here are 1 for savoir and 10 for
    // prédire.
    const std::vector<std::string> mismatches = CompareWithExpected(Present, text.Records, expected.Records);
    ASSERT_EQ(mismatches.size(), 2u);
    EXPECT_EQ(mismatches[0], "present.txt:1: verb 1 (savoir), il: the text has \"sai\", expected \"sait\"");
    EXPECT_EQ(mismatches[1],
              "present.txt:10: verb 2 (prédire), ils: the text has \"prédisont\", expected \"prédisent\"");
}

TEST_F(SmallCourse, ExceptionsThatNoLongerApplyAreProblems)
{
    // The first entry is stale because verbiste now gives "sais", not the listed "sait". The
    // second names a verb the course lacks.
    const CourseExceptions stale = ParseCourseExceptions("present\tsavoir\tje\tsait\tsais\tverbiste got it wrong once\n"
                                                         "present\tdire\tvous\tdisez\tdites\tnot in this course\n");
    ASSERT_TRUE(stale.Errors.empty());
    const ExpectedFile expected = BuildExpectedFile(List, stale, Verbiste(), Present);
    ASSERT_EQ(expected.Problems.size(), 2u);
    // A problem points at the exception's line in exceptions.tsv.
    EXPECT_NE(expected.Problems[0].find("exceptions.tsv:1: verbiste now gives \"sais\""), std::string::npos);
    EXPECT_NE(expected.Problems[1].find("exceptions.tsv:2: no verb \"dire\""), std::string::npos);
}

TEST_F(SmallCourse, AnInfinitiveWrittenAgainstTheElisionRuleIsAProblem)
{
    // heurter has an aspirate h, so the rule writes "se heurter", and the list's "s'heurter" is
    // reported with the spelling it should have.
    const CourseList list = ParseCourseList("24\tsich stoßen\ts'heurter\têtre\tyes\t-\n");
    ASSERT_TRUE(list.Errors.empty());
    const ExpectedFile expected = BuildExpectedFile(list, {}, Verbiste(), Present);
    ASSERT_EQ(expected.Problems.size(), 1u);
    EXPECT_NE(expected.Problems[0].find("is written \"se heurter\""), std::string::npos);
}

// Every form of every record of the eight files, against verbiste under the
// conventions, apart from the exception list. All differences at once.
TEST(Course, EveryFormIsWhatVerbisteGives)
{
    // Problems are collected rather than asserted one at a time, so a single run lists every
    // difference in every file.
    const CourseList list = ParseCourseList(DataFile("verbs.tsv"));
    const CourseExceptions exceptions = ParseCourseExceptions(DataFile("exceptions.tsv"));
    ASSERT_TRUE(list.Errors.empty());
    ASSERT_TRUE(exceptions.Errors.empty());

    std::vector<std::string> problems;
    // Each file adds three kinds of problem: those from building the expected file, parse errors
    // in its text, and form mismatches.
    for (const CourseFile& file : CourseFiles()) {
        const ExpectedFile expected = BuildExpectedFile(list, exceptions, Verbiste(), file);
        problems.insert(problems.end(), expected.Problems.begin(), expected.Problems.end());
        const CourseText text = ReadCourseText(DataFile(std::string(file.Name) + ".txt"));
        for (const CourseError& error : text.Errors)
            problems.push_back(std::string(file.Name) + ".txt:" + std::to_string(error.Line) + ": " + error.What);
        const std::vector<std::string> mismatches = CompareWithExpected(file, text.Records, expected.Records);
        problems.insert(problems.end(), mismatches.begin(), mismatches.end());
    }
    std::string report;
    for (const std::string& problem : problems)
        report += problem + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " difference(s):\n" << report;
}

}  // namespace
