// The answers a call names: each file as it is named, each folder as every
// file named *.ans under it, at any depth, in the byte order of their paths.
#pragma once

#include <optional>
#include <string>
#include <vector>

/// What names an answer file in a folder.
inline constexpr char answerExtension[] = ".ans";

/// Whether the file's name ends in .ans, after more.
bool namesAnswer(const std::string& path);

/// The paths of the files named *.ans under `folder`, at any depth, each as
/// `folder` "/" its path within, sorted byte for byte; nullopt when the
/// folder cannot be read. Links to folders are not followed, so no folder is
/// searched twice.
std::optional<std::vector<std::string>> answersUnder(const std::string& folder);
