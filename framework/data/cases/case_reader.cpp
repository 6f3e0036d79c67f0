#include "framework/data/cases/case_reader.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/console/keys/break_check.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/files/file_unit.hpp"
#include "framework/data/selection/condition.hpp"

namespace zem {
namespace {

constexpr std::size_t BUFFER_SIZE = std::size_t{1} << 16;

/// The case records of a file, one after the other, through a buffer.
class RecordStream {
public:
    explicit RecordStream(const DataFile& file)
        : file_(file),
          record_size_(file.record_size()),
          buffer_(std::max(BUFFER_SIZE, record_size_)) {}

    /// Empty when the file does not hold it.
    std::string_view next() {
        if (unread_.empty()) {
            const std::size_t records = file_.read_records(next_to_fetch_, buffer_);
            if (records == 0) return {};
            next_to_fetch_ += static_cast<std::int64_t>(records);
            unread_ = {buffer_.data(), records * record_size_};
        }
        const std::string_view record(unread_.data(), record_size_);
        unread_.remove_prefix(record_size_);
        return record;
    }

private:
    const DataFile& file_;
    std::size_t record_size_;
    std::vector<char> buffer_;
    std::string_view unread_;
    std::int64_t next_to_fetch_ = 1;
};

}  // namespace

struct CaseReader::State {
    explicit State(const PassOptions& options) {
        if (options.apply_selection_and_weight) {
            if (dat_selection_active()) selection = dat_selection();
            if (dat_weight().on) {
                weight_number = dat_weight().variable;
                weight_variable = &file.variable(weight_number);
            }
        }
        if (options.show_progress) progress.emplace(file.case_count(), options.progress_row);
        user_stop = false;
    }

    /// False after a break or a read error.
    bool read_next() {
        if (user_stop || con_check_break()) return false;
        ++current.number;
        if (progress) progress->advance(current.number);

        const std::string_view record = records.next();
        if (record.empty()) {
            con_session().data_file_state = DataFileState::none;
            dat_report_read_error();
            return false;
        }
        current.name = record.substr(0, file.description().case_name_length);
        values.front() = static_cast<double>(current.number);
        file.decode_values(record, std::span(values).subspan(1));
        return true;
    }

    bool is_selected() const {
        return !selection ||
               dat_test_case_condition(selection->compiled, values) == selection->include;
    }

    bool take_weight() {
        if (!weight_variable) return true;
        current.weight = values[weight_number];
        return current.weight > 0 && !weight_variable->is_missing(current.weight);
    }

    const DataFile& file = dat_current_file();
    RecordStream records{file};
    std::vector<double> values = std::vector<double>(file.variable_count() + 1);
    Case current{.number = 0, .weight = 1, .values = values};
    std::optional<SelectionCondition> selection;
    const Variable* weight_variable = nullptr;
    int weight_number = 0;
    std::optional<ProgressBar> progress;
    bool& user_stop = con_user_stop_flag();
    bool broken = false;
};

CaseReader::CaseReader(const PassOptions& options) : state_(std::make_unique<State>(options)) {}

CaseReader::~CaseReader() = default;

const Case* CaseReader::dat_read_case() {
    State& state = *state_;
    while (!state.broken && state.current.number < state.file.case_count()) {
        state.broken = !state.read_next();
        if (!state.broken && state.is_selected() && state.take_weight()) return &state.current;
    }
    state.progress.reset();
    return nullptr;
}

bool CaseReader::broken() const {
    return state_->broken;
}

}  // namespace zem
