// The movie reader on any bytes, with its checks and limits, then a build of the main clip
// and of every symbol, as the loader and the library do with a downloaded level.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/movie.h"
#include "platform/runtime/movie_clip.h"
#include "platform/movie/movie_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    rt::MoviePtr movie = rt::readMovie(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!movie) return 0;
    auto content = movie->instantiateClip(movie->mainSymbol);
    for (auto& [id, symbol] : movie->symbols) movie->instantiate(id);
    return 0;
}
