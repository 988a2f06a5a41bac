// The three files of a run bound to their streams, as every command line does
// once it has checked its arguments.
#pragma once

/// How messages name the files: by the paths given, or by their roles, where
/// every path is a temporary file that the judge made and that no one can find.
enum class FileNames { paths, roles };

/// Binds inf, ouf and ans, in that order, to the input, the output and the
/// answer file. A null output path binds ouf to standard input instead. A
/// missing output file ends the run before the answer file is opened. Runs
/// once, before any reading: cold, as the binding of each stream is.
[[gnu::cold]] void bindFiles(const char* inputPath, const char* outputPath, const char* answerPath,
                             FileNames names = FileNames::paths);
