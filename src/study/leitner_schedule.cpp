/*
 * Keeps each card's Leitner box and the number of finished sessions, reads and writes them as a
 * tab-separated UTF-8 file, and runs one practice session over them. LoadSchedule fills a
 * LeitnerSchedule. PracticeSession holds it by reference, takes its queue from DueCards, writes
 * each answer into it at once, and advances the session count in Finish. SaveSchedule then writes
 * it back. ScheduleFile picks where the file lives by test-writing into the list's folder.
 */
#include "leitner_schedule.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <random>
#include <system_error>

#include "dictionary/data_check.h"
#include "dictionary/data_files.h"
#include "dictionary/load_error.h"

namespace tervolan::study {
namespace {

constexpr std::string_view kSessionKey = "sesi";

// Permission bits say little (an administrator, a network share): try to create a file.
bool FolderAcceptsFiles(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return false;
    std::random_device rd;
    const auto probe = dir / (".tervolan-probe-" + std::to_string(rd()));
    {
        std::ofstream out(probe, std::ios::binary);
        if (!out) return false;
    }
    std::filesystem::remove(probe, ec);
    return true;
}

// Accepts only a whole decimal int: "12" gives 12, while "", " 12", "+12" and "12a" give nullopt.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

LeitnerSchedule LeitnerSchedule::Parse(std::string_view utf8) {
    LeitnerSchedule schedule;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t end = utf8.find('\n', pos);
        if (end == std::string_view::npos) end = utf8.size();
        std::string_view line = utf8.substr(pos, end - pos);
        pos = end + 1;
        // Dropping the trailing CR lets CR LF files read the same as LF files.
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab + 1 == line.size()) continue;
        const std::optional<int> number = ParseInt(line.substr(0, tab));
        const std::string_view rest = line.substr(tab + 1);
        // The session key is tested before the box number; a negative or unreadable count leaves
        // the default 0.
        if (line.substr(0, tab) == kSessionKey) {
            if (auto sessions = ParseInt(rest); sessions && *sessions >= 0)
                schedule.sessions_ = *sessions;
        } else if (number && *number >= 1 && *number <= kBoxCount) {
            bool valid = true;
            std::u16string card = dictionary::FromUtf8(rest, &valid);
            // Text that FromUtf8 marks invalid is dropped; for a card listed twice, the later line
            // wins.
            if (valid) schedule.boxes_[std::move(card)] = *number;
        }
    }
    return schedule;
}

std::string LeitnerSchedule::Serialize() const {
    // The session line comes first, then the cards in the map's key order rather than file order,
    // so Parse of this output gives the same schedule back.
    std::string out = std::string(kSessionKey) + "\t" + std::to_string(sessions_) + "\n";
    for (const auto& [card, box] : boxes_)
        out += std::to_string(box) + "\t" + dictionary::ToUtf8(card) + "\n";
    return out;
}

int LeitnerSchedule::Box(const std::u16string& card) const {
    const auto it = boxes_.find(card);
    return it == boxes_.end() ? 1 : it->second;
}

// Sessions count from 1. Box 3 has period 4 and is due in sessions 1, 5, 9; box 1 has period 1 and
// is due in every session.
bool LeitnerSchedule::IsDue(int box, int session) const {
    return (session - 1) % (1 << (box - 1)) == 0;
}

std::vector<std::size_t> LeitnerSchedule::DueCards(const std::vector<std::u16string>& cards) const {
    // The coming session, one past those finished. With sessions_ at 1 this is session 2, where
    // box 1 is due and box 2 is not, since (2-1) % 2 == 1.
    const int session = sessions_ + 1;
    std::vector<std::size_t> due;
    int lowest = kBoxCount + 1;
    for (int box = 1; box <= kBoxCount; ++box) {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (Box(cards[i]) != box) continue;
            // Records the lowest box holding any listed card, due or not; it is read only when
            // nothing is due.
            lowest = std::min(lowest, box);
            if (IsDue(box, session)) due.push_back(i);
        }
    }
    if (due.empty()) {
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (Box(cards[i]) == lowest) due.push_back(i);
    }
    return due;
}

void LeitnerSchedule::Answer(const std::u16string& card, bool known) {
    // Box 4 known gives 5, box 5 known stays 5, and any box not known gives 1.
    boxes_[card] = known ? std::min(Box(card) + 1, kBoxCount) : 1;
}

void LeitnerSchedule::Keep(const std::vector<std::u16string>& cards) {
    std::erase_if(boxes_, [&](const auto& entry) {
        return std::find(cards.begin(), cards.end(), entry.first) == cards.end();
    });
}

std::filesystem::path ScheduleFile(const std::filesystem::path& listFile,
                                   const std::filesystem::path& userDataDir) {
    // A bare file name has an empty parent, so the current folder is tested instead.
    const auto folder =
        listFile.parent_path().empty() ? std::filesystem::path(".") : listFile.parent_path();
    if (FolderAcceptsFiles(folder)) return folder / kScheduleFileName;
    return userDataDir / kScheduleFileName;
}

std::optional<std::string> LoadSchedule(const std::filesystem::path& file,
                                        LeitnerSchedule& schedule) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        schedule = LeitnerSchedule();
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return "Jadwal latihan " + file.string() + " tidak dapat dibaca.";
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    schedule = LeitnerSchedule::Parse(bytes);
    return std::nullopt;
}

std::optional<std::string> SaveSchedule(const std::filesystem::path& file,
                                        const LeitnerSchedule& schedule) {
    std::error_code ec;
    // Errors from create_directories are not returned; only a failed write produces a reason.
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), ec);
    try {
        dictionary::WriteFileAtomically(file, file.filename().string(), schedule.Serialize());
    } catch (const dictionary::LoadError& e) {
        return "Jadwal latihan tidak dapat disimpan: " + e.reason();
    }
    return std::nullopt;
}

PracticeSession::PracticeSession(LeitnerSchedule& schedule, std::vector<std::u16string> cards)
    : schedule_(schedule), cards_(std::move(cards)) {
    // The queue holds positions in cards_, and requeued_ has one flag per position.
    queue_ = schedule_.DueCards(cards_);
    requeued_.assign(cards_.size(), false);
}

void PracticeSession::Answer(bool known) {
    if (Done()) return;
    const std::size_t card = queue_[next_++];
    schedule_.Answer(cards_[card], known);
    if (known) {
        ++summary_.Known;
        return;
    }
    ++summary_.NotYet;
    // A card goes back to the end only the first time it is not known. Queue [0, 1] with card 0
    // not known becomes [0, 1, 0]. Not knowing it again counts NotYet a second time but adds
    // nothing.
    if (!requeued_[card]) {
        requeued_[card] = true;
        queue_.push_back(card);
    }
}

PracticeSession::Summary PracticeSession::Finish() {
    if (!finished_) {
        finished_ = true;
        // The flag keeps repeated calls from counting the session twice; later calls only recount
        // the boxes.
        schedule_.FinishSession();
    }
    Summary summary = summary_;
    // Counts every list card, not only those practised. Box returns 1..5, so the index box - 1
    // stays in range.
    for (const auto& card : cards_) ++summary.Boxes[schedule_.Box(card) - 1];
    return summary;
}

}  // namespace tervolan::study
