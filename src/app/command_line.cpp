/*
 * Reads the command line into a CommandLine and answers help, version and usage errors as texts,
 * without printing anything itself. The option table drives both the usage lines and the
 * declarations given to CLI11, and its rows store the values found. The values vector runs
 * parallel to that table, so an index means the same option when it is declared and when it is
 * applied. Parsing errors come first, then left-over words, then help or version, and last the
 * values and the rules between options.
 */
#include "app/command_line.h"

#include "app/help_text.h"
#include "app/option_table.h"
#include "report/selection.h"
#include "report/shown_text.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <vector>

namespace {

constexpr int optionColumn = 26;
// Help texts are wrapped to helpWidth - optionColumn = 53, so that the option column and the text
// together fit into 79.
constexpr int helpWidth = 79;

// A usage error in German, with the usage lines after it.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::string optionUsage(const OptionRow& row) {
    return "[" + std::string(row.name) + (row.valueName ? " " + std::string(row.valueName) : "") +
           "]";
}

// The usage lines: the dialog with its options, the report with its options,
// help and version. Long lines continue under the first report option.
std::vector<std::string> usageLines() {
    const std::string lead = "Aufruf: ";
    const std::string indent(lead.size(), ' ');
    std::string dialog = lead + "tavi";
    for (const OptionRow& row : optionTable()) {
        // --report is left out here because it heads the second usage line below.
        if (!row.needsReport && std::string(row.name) != "--report") {
            dialog += " " + optionUsage(row);
        }
    }
    std::vector<std::string> lines{dialog};
    const std::string reportStart = "tavi --report";
    std::string line = indent + reportStart;
    for (const OptionRow& row : optionTable()) {
        if (!row.needsReport) {
            continue;
        }
        // The 1 is the blank before the option. A line of 70 with a usage of 8 gives 79 and still
        // fits; a usage of 9 gives 80 and starts a new line.
        if (line.size() + 1 + optionUsage(row).size() > helpWidth) {
            lines.push_back(line);
            // The 8 of "Aufruf: " and the 13 of "tavi --report" make 21 blanks, which puts the
            // next option below the first one.
            line = indent + std::string(reportStart.size(), ' ');
        }
        line += " " + optionUsage(row);
    }
    lines.push_back(line);
    lines.push_back(indent + "tavi -h | --help | --version");
    return lines;
}

class GermanFormatter final : public CLI::Formatter {
  public:
    GermanFormatter() { column_width(optionColumn); }
    std::string make_usage(const CLI::App*, std::string) const override { return usageText(); }
    // "-h, --help" rather than "-h,--help".
    std::string make_option_name(const CLI::Option* option, bool positional) const override {
        // Only the first comma gets a blank after it; a name without a comma stays as CLI11 made
        // it.
        const std::string names = CLI::Formatter::make_option_name(option, positional);
        const std::size_t comma = names.find(',');
        return comma == std::string::npos
                   ? names
                   : names.substr(0, comma + 1) + " " + names.substr(comma + 1);
    }
};

void declareOptions(CLI::App& app, std::vector<std::string>& values) {
    // CLI11 copies these defaults into an option when it is added, so the group has to be set
    // before the first one.
    app.option_defaults()->group("Optionen");
    app.set_help_flag("-h,--help", "zeigt diese Hilfe und endet");
    app.set_version_flag("--version", versionText(), "zeigt Namen und Version und endet");
    // CLI11 keeps a reference to values[i] for each option with a value. The vector therefore gets
    // its full size before the loop, must not grow afterwards and has to outlive the parsing.
    values.resize(optionTable().size());
    for (std::size_t i = 0; i < optionTable().size(); ++i) {
        const OptionRow& row = optionTable()[i];
        const std::string help = wrapText(row.help, helpWidth - optionColumn);
        if (row.valueName == nullptr) {
            // Without disable_flag_override CLI11 would accept a value such as "=false" on a flag;
            // with it that is an ArgumentMismatch, which germanMessage words.
            app.add_flag(row.name, help)->disable_flag_override();
        } else {
            // TakeLast keeps CLI11 from rejecting a repeated option itself, so that applyOptions
            // can see a count above 1 and name the option in its own message.
            app.add_option(row.name, values[i], help)
                ->type_name(row.valueName)
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        }
    }
}

// Takes the value of every option given into the options, in table order.
ProgramOptions applyOptions(const CLI::App& app, const std::vector<std::string>& values) {
    ProgramOptions options;
    // Holds the first option given that needs --report. It is judged only after the loop, so the
    // place of --report in the table does not matter.
    std::string reportOnly;
    for (std::size_t i = 0; i < optionTable().size(); ++i) {
        const OptionRow& row = optionTable()[i];
        if (app.count(row.name) == 0) {
            continue;
        }
        if (app.count(row.name) > 1) {
            throw UsageError(std::string(row.name) + " ist mehrfach angegeben");
        }
        try {
            // For a flag values[i] is still empty, as declareOptions binds only options with a
            // value name.
            row.apply(values[i], options);
        } catch (const SelectionError& e) {
            // A value the row refuses arrives as SelectionError and leaves as UsageError, the one
            // type parseCommandLine catches around this call.
            throw UsageError("ungültiger Wert für " + std::string(row.name) + ": " + e.what());
        }
        if (row.needsReport && reportOnly.empty()) {
            reportOnly = row.name;
        }
    }
    if (!options.report && !reportOnly.empty()) {
        throw UsageError(reportOnly + " gilt nur zusammen mit --report");
    }
    // count throws for a name that was never declared, so the table must keep a row called exactly
    // "--race-pace".
    if (app.count("--race-pace") > 0 && !options.race) {
        throw UsageError("--race-pace gilt nur zusammen mit --race");
    }
    return options;
}

// The option a CLI11 message begins with ("--seed: ...", "report was ..."), or "".
std::string optionNamed(const CLI::App& app, const std::string& message) {
    // The name ends at the first colon or blank, whichever comes first: "--seed: ..." gives
    // "--seed", and "report was ..." gives "report", which becomes "--report" below.
    std::string name = message.substr(0, message.find_first_of(": "));
    if (name.rfind("-", 0) != 0) {
        name = "--" + name;
    }
    // A message that begins with some other word yields a name no option has, and so "".
    return app.get_option_no_throw(name) != nullptr ? name : "";
}

bool takesValue(const std::string& option) {
    for (const OptionRow& row : optionTable()) {
        if (option == row.name) {
            return row.valueName != nullptr;
        }
    }
    return false; // --help, --version
}

// The first word CLI11 left over, as a usage error ("" when none is left).
// The first "--" ends the options: every word after it is an argument, and
// tavi takes none.
std::string leftOverMessage(const std::vector<std::string>& words) {
    bool optionsEnded = false;
    for (const std::string& word : words) {
        if (word == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        // A lone "-" counts as an argument because of the size test. After "--" even "-x" is an
        // argument, while before it "-x" is an unknown option.
        const bool option = !optionsEnded && word.size() > 1 && word.front() == '-';
        return (option ? "unbekannte Option " : "unerwartetes Argument ") + quotedText(word);
    }
    return {};
}

// CLI11's own errors in German.
std::string germanMessage(const CLI::App& app, const CLI::ParseError& e) {
    const std::string option = optionNamed(app, e.what());
    // CLI11 uses ArgumentMismatch both for a missing value and for a value on a flag; whether the
    // option takes one tells the two apart.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr && !option.empty()) {
        return takesValue(option) ? option + " braucht einen Wert"
                                  : option + " nimmt keinen Wert an";
    }
    return "ungültiger Aufruf" + (option.empty() ? "" : " bei " + option);
}

CommandLine finished(int exitCode, std::string output, std::string errors) {
    CommandLine line;
    line.action = CommandLine::Action::finish;
    line.exitCode = exitCode;
    line.output = std::move(output);
    line.errors = std::move(errors);
    return line;
}

CommandLine usageError(const std::string& message) {
    return finished(usageErrorExitCode, "",
                    "tavi: " + message + "\n" + usageText() +
                        "Alle Optionen und Namen zeigt „tavi --help“.\n");
}

} // namespace

std::string versionText() {
    return std::string("tavi ") + TAVI_VERSION;
}

std::string usageText() {
    std::string text;
    for (const std::string& line : usageLines()) {
        text += line + "\n";
    }
    return text;
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CLI::App app(helpDescription(), "tavi");
    app.formatter(std::make_shared<GermanFormatter>());
    app.footer(helpFooter());
    app.allow_extras(); // checked below, so that --help and --version are refused with them too
    std::vector<std::string> values;
    declareOptions(app, values);
    std::optional<std::string> finishedOutput; // the help or the version, when asked for
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // The help is only kept here, not returned, so that "tavi --help word" still ends as a
        // usage error. The rules in applyOptions are not checked when help or version is asked
        // for.
        finishedOutput = app.help();
    } catch (const CLI::CallForVersion& e) {
        finishedOutput = std::string(e.what()) + "\n";
    } catch (const CLI::ParseError& e) {
        // CallForHelp and CallForVersion derive from ParseError, so this handler has to stay
        // behind theirs.
        return usageError(germanMessage(app, e));
    }
    if (const std::string leftOver = leftOverMessage(app.remaining()); !leftOver.empty()) {
        return usageError(leftOver);
    }
    if (finishedOutput) {
        return finished(0, *finishedOutput, "");
    }
    try {
        CommandLine line;
        line.options = applyOptions(app, values);
        line.action =
            line.options.report ? CommandLine::Action::runReport : CommandLine::Action::startDialog;
        return line;
    } catch (const UsageError& e) {
        return usageError(e.what());
    }
}
