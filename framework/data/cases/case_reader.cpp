#include "framework/data/cases/case_reader.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/console/keys/break_check.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/cases/whole_numbers.hpp"
#include "framework/data/files/file_unit.hpp"
#include "framework/data/selection/condition.hpp"

namespace zem {
namespace {

constexpr std::size_t BUFFER_SIZE = std::size_t{1} << 16;

/// Cases are decoded in batches whose values stay in the processor's nearest cache. The break
/// check and the progress bar are served between batches.
constexpr std::size_t VALUES_PER_BATCH = 1024;
static_assert(VALUES_PER_BATCH > MAX_VARIABLES);

/// The case records of a file, one after the other, through a buffer.
class RecordStream {
public:
    explicit RecordStream(const DataFile& file)
        : file_(file),
          record_size_(file.record_size()),
          buffer_(std::max(BUFFER_SIZE, record_size_)) {}

    /// At most that many records. Empty when the file holds no further one.
    std::string_view next(std::size_t most) {
        if (unread_.empty()) {
            const std::size_t records = file_.read_records(next_to_fetch_, buffer_);
            next_to_fetch_ += static_cast<std::int64_t>(records);
            unread_ = {buffer_.data(), records * record_size_};
        }
        const std::string_view records = unread_.substr(0, most * record_size_);
        unread_.remove_prefix(records.size());
        return records;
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
            if (dat_weight().on && options.weigh) {
                weight_number = dat_weight().variable;
                weight_variable = &file.variable(weight_number);
            }
        }
        if (options.show_progress) progress.emplace(file.case_count(), options.progress_row);
    }

    /// The cases of the next records that the selection and the weight let through.
    /// Sets `broken` after a read error.
    std::span<const Case> decode_batch() {
        const auto remaining = static_cast<std::size_t>(file.case_count() - cases_read);
        const std::string_view bytes = records.next(std::min(batch.size(), remaining));
        if (bytes.empty()) {
            con_session().data_file_state = DataFileState::none;
            dat_report_read_error();
            broken = true;
        }
        const std::size_t record_size = file.record_size();
        const std::size_t count = bytes.size() / record_size;
        const std::int64_t first = cases_read + 1;
        cases_read += static_cast<std::int64_t>(count);
        decode_rows(bytes, record_size, first);
        if (progress) progress->advance(cases_read);
        return keep_cases(bytes, record_size, first);
    }

    /// Each record becomes a row: its case number, then its values.
    void decode_rows(std::string_view bytes, std::size_t record_size, std::int64_t first) {
        bool finite = true;
        double* row = values.data();
        for (std::size_t start = 0; start < bytes.size(); start += record_size, row += row_length) {
            row[0] = static_cast<double>(first++);
            finite &=
                file.widen_values({bytes.data() + start, record_size}, {row + 1, row_length - 1});
        }
        if (finite) return;
        // In a loop of its own: a call in the loop above would have it load the members anew for
        // every record.
        row = values.data();
        for (std::size_t start = 0; start < bytes.size(); start += record_size, row += row_length) {
            file.restore_missing_codes({bytes.data() + start, record_size},
                                       {row + 1, row_length - 1});
        }
    }

    /// The rows that the selection and the weight let through; without either, every row is a
    /// case of weight 1.
    std::span<const Case> keep_cases(std::string_view bytes, std::size_t record_size,
                                     std::int64_t first) {
        const auto name_length = static_cast<std::size_t>(file.description().case_name_length);
        // A local, since the members could be among what the cases are stored over.
        const std::size_t length = row_length;
        const double* row = values.data();
        Case* next = batch.data();
        if (!selection && !weight_variable) {
            for (std::size_t start = 0; start < bytes.size(); start += record_size, row += length) {
                *next++ = {first++, 1, {row, length}, {bytes.data() + start, name_length}};
            }
            return {batch.data(), next};
        }
        for (std::size_t start = 0; start < bytes.size(); start += record_size, row += length) {
            const std::span<const double> values_of_case(row, length);
            const std::int64_t number = first++;
            if (!is_selected(values_of_case)) continue;
            if (const std::optional<double> weight = weight_of(values_of_case)) {
                *next++ = {number, *weight, values_of_case, {bytes.data() + start, name_length}};
            }
        }
        return {batch.data(), next};
    }

    bool is_selected(std::span<const double> row) const {
        return !selection ||
               dat_test_case_condition(selection->compiled, row, file.description().variables) ==
                   selection->include;
    }

    /// Empty for a case that its weight leaves out. A weight a few units of its last place from a
    /// whole number is that whole number, in the units of the file's values.
    std::optional<double> weight_of(std::span<const double> row) const {
        if (!weight_variable) return 1;
        const double weight = row[weight_number];
        if (weight_variable->is_missing(weight) || weight <= 0) return std::nullopt;
        return dat_near_whole(weight, file.description().value_size);
    }

    const DataFile& file = dat_current_file();
    RecordStream records{file};
    std::size_t row_length = file.variable_count() + 1;
    std::vector<Case> batch = std::vector<Case>(VALUES_PER_BATCH / row_length);
    std::vector<double> values = std::vector<double>(VALUES_PER_BATCH);
    std::int64_t cases_read = 0;
    std::optional<SelectionCondition> selection;
    const Variable* weight_variable = nullptr;
    int weight_number = 0;
    std::optional<ProgressBar> progress;
    bool broken = false;
};

CaseReader::CaseReader(const PassOptions& options)
    : state_(std::make_unique<State>(options)), user_stop_(con_user_stop_flag()) {
    user_stop_ = false;
}

CaseReader::~CaseReader() = default;

std::span<const Case> CaseReader::dat_read_cases() {
    State& state = *state_;
    while (!state.broken && state.cases_read < state.file.case_count()) {
        state.broken = user_stop_ || con_check_break();
        const std::span<const Case> cases =
            state.broken ? std::span<const Case>() : state.decode_batch();
        if (!cases.empty()) return cases;
    }
    state.progress.reset();
    return {};
}

bool CaseReader::broken() const {
    return state_->broken;
}

}  // namespace zem
