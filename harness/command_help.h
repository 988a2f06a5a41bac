// One executable's command line as a table: its name, usage, flags, exit
// statuses and the docs to read. The help text, the usage line of a bad call
// and the docs' usage blocks (which run the help) all come from it, so that
// none can say what another does not.
#pragma once

#include <cstddef>
#include <string>

/// A fixed list of rows, kept in a constant array of the table's own file.
template <class Row>
class HelpRows {
public:
    constexpr HelpRows() = default;
    template <std::size_t N>
    constexpr HelpRows(const Row (&rows)[N]) : rows_(rows), count_(N) {}
    constexpr const Row* begin() const { return rows_; }
    constexpr const Row* end() const { return rows_ + count_; }
    constexpr bool empty() const { return count_ == 0; }

private:
    const Row* rows_ = nullptr;
    std::size_t count_ = 0;
};

/// A flag and what it does; each line of `meaning` after its first stands
/// under the first, past the flags' column.
struct FlagHelp {
    const char* flag;
    const char* meaning;
};

/// An exit status and what it means, its lines as a flag's. For a judging
/// executable `code` is a result code, whose status the result table gives;
/// for the others it is the status itself.
struct ExitHelp {
    int code;
    const char* meaning;
};

struct CommandHelp {
    const char* name;
    const char* arguments;  // the usage line after the name
    const char* about;      // paragraphs, each line ending with a line feed
    HelpRows<FlagHelp> flags;
    /// For a judging executable: the result table's exit status of a result
    /// in this executable's column. Null where the exit rows name statuses.
    int (*verdictStatus)(int result);
    HelpRows<ExitHelp> exits;
    const char* docs;  // the page, and the section where there is one
    /// A second form of the call, on a usage line of its own; null for none.
    const char* otherArguments = nullptr;
};

/// The exit status that a row of the table names.
[[gnu::cold]] int exitStatus(const CommandHelp& help, const ExitHelp& row);

/// "Usage: <name> <arguments>", and the other form under it, the message of a
/// bad call.
[[gnu::cold]] std::string usageLine(const CommandHelp& help);

/// The whole text that "--help" prints.
[[gnu::cold]] std::string helpText(const CommandHelp& help);
