#include "content/ImageDownloader.h"

#include "songs/DataFiles.h"

namespace starcue {

bool ImageDownloader::isFileExist(std::string_view name) { return DataFiles::Exists(name); }

std::string ImageDownloader::loadText(std::string_view name) { return DataFiles::ReadText(name); }

}  // namespace starcue
