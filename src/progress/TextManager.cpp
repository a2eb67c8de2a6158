/*
 * Reads data files whole into memory and hands out their text by file name, throwing as soon as
 * one cannot be used.
 */
#include "progress/TextManager.h"

#include "base/Str.h"
#include "platform/Files.h"

#include <fmt/core.h>

namespace sorabi {

DataFileError::DataFileError(std::string_view fileName, std::string_view problem)
    : std::runtime_error(fmt::format("The data file textfile/{} {}", fileName, problem))
{
}

TextLoader::TextLoader(const Files& files, std::string_view fileName)
{
    const auto content = files.read(files.installDirectory() / "textfile" / fileName);
    if (!content)
        throw DataFileError(fileName, "cannot be read from " + files.installDirectory().string());
    text_ = Str::trimLineBreaks(Str::normalizeCRLF(*content));
    // Tested after trimming, so a file of nothing but line breaks counts as empty too.
    if (text_.empty())
        throw DataFileError(fileName, "is empty");
}

void TextManager::addFile(std::string_view fileName)
{
    // The new loader is built before the map is touched, so a reload that throws leaves the
    // earlier text in place.
    loaders_.insert_or_assign(std::string{fileName}, TextLoader{files_, fileName});
}

const std::string& TextManager::getLoadText(std::string_view fileName) const
{
    const auto found = loaders_.find(fileName);
    if (found == loaders_.end())
        throw DataFileError(fileName, "was never added");
    return found->second.getText();
}

void TextManager::clearAllText()
{
    // The entries stay, so a later `getLoadText` returns an empty text and does not throw.
    for (auto& [name, loader] : loaders_)
        loader.clearText();
}

} // namespace sorabi
