// The flashcard schedule: five Leitner boxes kept in a small UTF-8 file of its own, never in
// Hafalan.txt. A new card starts in box 1; "Tahu" moves it up a box, "Belum" back to box 1.
// Box b is practised every 2^(b-1) sessions, so box 1 every session and box 5 every 16th.
// File: "sesi\t3" then one "box\trecord text" a line ("2\tmakan  =  أَكَلَ").
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervolan::study {

inline constexpr int kBoxCount = 5;
inline constexpr char kScheduleFileName[] = "Hafalan-latihan.txt";

class LeitnerSchedule {
  public:
    // Lines that cannot be read (a box outside 1..5, no TAB, no text) are left out.
    static LeitnerSchedule Parse(std::string_view utf8);
    std::string Serialize() const;

    int Box(const std::u16string& card) const;
    // Sessions finished so far.
    int Sessions() const { return sessions_; }
    bool IsDue(int box, int session) const;

    // Positions in `cards` practised in the next session: the cards of the boxes due then,
    // lower boxes first, list order within a box. When no box is due, the lowest box that
    // holds cards, so a session never starts empty while the list has cards.
    std::vector<std::size_t> DueCards(const std::vector<std::u16string>& cards) const;

    void Answer(const std::u16string& card, bool known);
    void FinishSession() { ++sessions_; }
    // Forgets the cards no longer in the list.
    void Keep(const std::vector<std::u16string>& cards);

  private:
    int sessions_ = 0;
    std::map<std::u16string, int> boxes_;
};

// Beside the list when its folder can be written; otherwise in `userDataDir` (a list
// installed read-only still gets a schedule).
std::filesystem::path ScheduleFile(const std::filesystem::path& listFile,
                                   const std::filesystem::path& userDataDir);

// A missing file is an empty schedule. The reason when the file cannot be read.
std::optional<std::string> LoadSchedule(const std::filesystem::path& file,
                                        LeitnerSchedule& schedule);
// Creates the folder when needed and replaces the file atomically.
std::optional<std::string> SaveSchedule(const std::filesystem::path& file,
                                        const LeitnerSchedule& schedule);

// One practice session over the list's cards: each due card once, a card answered "Belum"
// once more at the end. Answers go to the schedule as they are given.
class PracticeSession {
  public:
    PracticeSession(LeitnerSchedule& schedule, std::vector<std::u16string> cards);

    bool Done() const { return next_ >= queue_.size(); }
    const std::u16string& Current() const { return cards_[queue_[next_]]; }
    std::size_t Remaining() const { return queue_.size() - next_; }
    void Answer(bool known);

    struct Summary {
        int Known = 0;
        int NotYet = 0;
        std::array<int, kBoxCount> Boxes{};  // cards of the list in each box afterwards
    };
    // Ends the session in the schedule (once) and tells how it went.
    Summary Finish();

  private:
    LeitnerSchedule& schedule_;
    std::vector<std::u16string> cards_;
    std::vector<std::size_t> queue_;
    std::vector<bool> requeued_;
    std::size_t next_ = 0;
    Summary summary_;
    bool finished_ = false;
};

}  // namespace tervolan::study
