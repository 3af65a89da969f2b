#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/DrawSource.h"
#include "quiz/QuizResult.h"
#include "quiz/QuizSelection.h"
#include "quiz/QuizView.h"
#include "verbdata/VerbRecord.h"

struct Rgb {
    std::uint8_t R = 0, G = 0, B = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
constexpr Rgb RightColour{0, 128, 0};
constexpr Rgb WrongColour{255, 0, 0};
constexpr Rgb UnjudgedColour{0, 0, 0};

inline constexpr std::string_view CheckActionText = "&Fertig!";
inline constexpr std::string_view NextActionText = "&Weiter >";
inline constexpr std::string_view RightMark = "ok";
inline constexpr std::string_view WrongMark = "!!!";

// A row's judgement as the last check of the current verb gave it: Unjudged
// before the verb's first check (and again once NextVerb has cleared the
// rows), then Right (mark "ok") or Wrong (mark "!!!").
enum class Verdict { Unjudged, Right, Wrong };

constexpr std::string_view VerdictMark(Verdict verdict)
{
    return verdict == Verdict::Right ? RightMark : verdict == Verdict::Wrong ? WrongMark : std::string_view();
}
constexpr Rgb VerdictColour(Verdict verdict)
{
    return verdict == Verdict::Right ? RightColour : verdict == Verdict::Wrong ? WrongColour : UnjudgedColour;
}

// One quiz: every verb of the selection (its range, or its list of verbs) once,
// in random order (the same rule for both: one position drawn at a time,
// rand() % VerbCount, a position already asked drawn again); judges
// the seven rows, reveals the solutions after more than three wrong rows,
// counts verbs right and revealed, and keeps the revealed ones (Missed). It
// talks to its window only through QuizView and holds no Qt.
//
// Life of an engine: constructed, StartQuiz (first verb presented, answering),
// then CheckAnswers until the verb is finished (AwaitingNext), NextVerb to the
// next verb, and after the last verb NextVerb shows the results and closes the
// quiz (ended). An operation called outside its state does nothing, so a stray
// action can neither count a verb twice nor show the results twice.
class QuizEngine {
public:
    // text is the quiz's verb text (UTF-8); it must outlive the engine.
    // Throws std::invalid_argument unless 1 <= FirstVerb <= LastVerb (the draw
    // divides by the size of the range, and 0 marks an unused AskedVerbs slot),
    // and for a selection with a list of verbs unless that list is not empty,
    // holds no verb twice and only verbs of FirstVerb..LastVerb.
    QuizEngine(QuizSelection selection, std::string_view text, QuizView& view, DrawSource& draw = CLibraryDrawSource());

    void StartQuiz();  // once, before anything else
    void CheckAnswers();  // while answering (!AwaitingNext())
    void NextVerb();  // while the current verb is finished (AwaitingNext())

    // Drops white space (tab, LF, VT, FF, CR, space) around the answer and
    // collapses runs of spaces inside it. Bytes >= 128 are never white space.
    static std::string NormalizeAnswer(std::string_view text);

    // The judgement of one row: NormalizeAnswer(typed) equals solution byte for
    // byte, case and accents included, except that the typographic apostrophe
    // ’ (U+2019, what many keyboards and input methods give for ') and the
    // plain ' count as the same character on both sides. No other character is
    // folded: ‘, ´ and ʼ stay different from '.
    static bool AnswerMatches(std::string_view typed, std::string_view solution);

    // For the view's data exchange (ReadAnswers). Rows outside 0..6 are ignored.
    void SetRowInput(int row, std::string text);

    // True once the last verb has been finished and the results were shown.
    bool HasEnded() const { return Phase_ == Phase::Ended; }

    const QuizSelection& Selection() const { return Selection_; }
    // The number of verbs the quiz asks: the size of the range or of the list.
    int VerbCount() const { return VerbCount_; }
    const std::vector<int>& AskedVerbs() const { return AskedVerbs_; }
    int AskedCount() const { return AskedCount_; }
    int CurrentVerb() const { return CurrentVerb_; }
    const std::string& GermanInfinitive() const { return GermanInfinitive_; }
    const std::string& CurrentLesson() const { return CurrentLesson_; }
    int RightCount() const { return RightCount_; }
    int WrongCount() const { return WrongCount_; }
    int WrongRows() const { return WrongRows_; }
    // False: the action checks the answers ("&Fertig!"). True: the current verb
    // is finished and the action moves on ("&Weiter >"); stays true once ended.
    bool AwaitingNext() const { return Phase_ == Phase::Finished || Phase_ == Phase::Ended; }
    // Rows 0..6; std::out_of_range otherwise.
    const std::string& RowInput(int row) const { return RowInput_.at(row); }
    // A row's verdict on the current verb (Unjudged until its first check),
    // and the mark that shows it. The mark's colour is that of the row's last
    // verdict, kept when the next verb clears the marks: black until the row
    // is first judged.
    Verdict RowVerdict(int row) const
    {
        const Verdict last = LastVerdict_.at(row);
        return Judged_ ? last : Verdict::Unjudged;
    }
    std::string_view RowMark(int row) const { return VerdictMark(RowVerdict(row)); }
    Rgb RowColour(int row) const { return VerdictColour(LastVerdict_.at(row)); }
    const std::string& RowSolution(int row) const { return RowSolution_.at(row); }

    // The verbs counted wrong so far, in asking order, each with the rows that
    // were wrong at its revealing check (see MissedVerb). The results carry
    // the same list (QuizResult::Missed).
    const std::vector<MissedVerb>& Missed() const { return Missed_; }

private:
    enum class Phase { Constructed, Answering, Finished, Ended };

    // The quiz's verbs are numbered by position: 0..VerbCount-1, the offset
    // into the range or the index into the selection's list.
    int DrawPosition();
    int VerbAt(int position) const;
    void PresentVerb(int position);
    void RecordMissedVerb();  // the current verb, just revealed, with its wrong rows
    void EndQuiz();

    QuizSelection Selection_;
    std::string_view Text_;
    QuizView& View_;
    DrawSource& Draw_;
    Phase Phase_ = Phase::Constructed;

    int VerbCount_;
    std::vector<int> AskedVerbs_;
    // Presented_[position]: whether that verb is among AskedVerbs_. Answers
    // the draw loop's question without a walk over all slots.
    std::vector<bool> Presented_;
    int AskedCount_ = 0;
    int CurrentVerb_ = 0;
    VerbRecord CurrentRecord_;  // of CurrentVerb_, looked up once when presented
    std::string GermanInfinitive_;
    std::string CurrentLesson_;
    int RightCount_ = 0;
    int WrongCount_ = 0;
    int WrongRows_ = 0;
    std::array<std::string, QuizRowCount> RowInput_;
    // Each row's last verdict, and whether the current verb has been checked
    // (its rows show those verdicts).
    std::array<Verdict, QuizRowCount> LastVerdict_{};
    bool Judged_ = false;
    std::array<std::string, QuizRowCount> RowSolution_;
    std::vector<MissedVerb> Missed_;
};
