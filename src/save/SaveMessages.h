#pragma once

#include "save/SqlConnection.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The texts of the save database's error panel. "<br>" breaks the line.
namespace sorabi::SaveMessages {

inline constexpr const char* masterMissing = "マスターデータが存在しません";
inline constexpr const char* useBackupButton = "バックアップデータを使う";
inline constexpr const char* copyToCardButton = "バックアップデータをSDカードにコピー";
inline constexpr const char* restored =
    "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";
inline constexpr const char* notRestored = "バックアップデータから復旧できませんでした。";

std::string tooLittleSpace(std::uint64_t freeBytes);
std::string masterUnreadable(int code);
std::string saveUnreadable(int code, std::string_view backupDate);
std::string missingOnCard(std::string_view backupDate);
std::string failedWrite(std::uint64_t freeBytes);
/// `statement` is empty, or in a debug build the result of describe().
std::string failedStatement(const SqlError& error, std::string_view statement);
std::string describe(std::string_view sql, const SqlParams& params);

} // namespace sorabi::SaveMessages
