// Movie files: a movie's stage facts and its library of symbols as versioned JSON
// ("escape-movie", version 1, extension ".movie"). The format is written down in
// docs/movie-format.md. A file carries art only: behaviour classes are named, never included.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/runtime/movie.h"

namespace rt {

inline constexpr const char* kMovieFormat = "escape-movie";
inline constexpr int kMovieFormatVersion = 1;
// A longer file is refused before it is parsed (the largest level is far below this).
inline constexpr std::size_t kMaxMovieBytes = 32u << 20;

// The movie held by the bytes, or null with a one-line reason in `error` when the bytes are
// not a movie this game can show: malformed or truncated JSON, another format or version,
// wrong field types, unknown symbol kinds or actions, or a movie whose parts do not fit
// together (Movie::check, clips that contain themselves).
MoviePtr readMovie(std::string_view bytes, std::string& error);
// The same for a file; a missing, unreadable or oversized file is an error too.
MoviePtr readMovieFile(const std::filesystem::path& path, std::string& error);

// The file bytes of a movie. The same movie always gives the same bytes.
std::string writeMovie(const Movie& movie);

}  // namespace rt
