/*
 * Puts together the Japanese texts of the error panel from error codes, free space, file dates and
 * SQL. The fixed texts carry their own line breaks, while SQL, its parameters and SQLite's
 * descriptions are escaped first so that they show as plain text. The functions share no state and
 * only return strings.
 */
#include "save/SaveMessages.h"

#include "base/Str.h"

#include <fmt/core.h>

namespace sorabi::SaveMessages {
namespace {

constexpr std::string_view rule = "<br>-------------------<br>";
// Shared by the messages for the master data and for the save. The latter goes on with a step
// three, so the steps here must stay two.
constexpr std::string_view restartSteps =
    "下記の手順を実施して下さい。<br>"
    "<br> 【手順その１】<br>アプリを再起動してください。<br>"
    "<br> 【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>"
    "端末の電源を再起動し、アプリを起動してください。<br>";

// Begins with its own line break, so callers append it directly. The cast to double is exact up to
// 2^53 bytes.
std::string spaceLeft(std::uint64_t freeBytes)
{
    return fmt::format("<br>残容量：{} byte", Str::numberFormat(static_cast<double>(freeBytes)));
}

std::string escapeHtml(std::string_view text)
{
    constexpr std::pair<std::string_view, std::string_view> entities[] = {
        {"&", "&amp;"}, {"\"", "&quot;"}, {"'", "&#039;"}, {"<", "&lt;"}, {">", "&gt;"}};
    std::string escaped{text};
    // The ampersand has to come first. Later in the order, it would escape the ampersands of the
    // entities that the other pairs have just put in.
    for (const auto& [character, entity] : entities)
        escaped = Str::replaceAll(escaped, character, entity);
    return escaped;
}

} // namespace

std::string tooLittleSpace(std::uint64_t freeBytes)
{
    // The 50MB is written out here, so it has to change together with `OneSQL::requiredFreeBytes`.
    return "空き容量が不足しています。<br>50MB 以上の空き容量が必要です" + spaceLeft(freeBytes);
}

std::string masterUnreadable(int code)
{
    return fmt::format("<br> エラーコード：{}\u3000マスターデータの読み込みに失敗しました。<br>{}", code,
                       restartSteps);
}

std::string saveUnreadable(int code, std::string_view backupDate)
{
    // The text tells the player to press a button, so the error that carries it needs a label and
    // an action.
    return fmt::format("<br> エラーコード：{}\u3000\tセーブデータの読み込みに失敗しました。<br>{}"
                       "<br> 【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>"
                       "バックアップデータを使用します。<br>"
                       "バックアップデータを使用するボタンを押してください。<br>"
                       "バックアップは  【{}】 までのデータになります。以降のデータは消失します。<br>"
                       "<br>※ボタンを押した後は、<br>画面が切り替わるまでしばらくお待ちください。",
                       code, restartSteps, backupDate);
}

std::string missingOnCard(std::string_view backupDate)
{
    return fmt::format("SDカードにデータが存在していませんが、本体にバックアップデータが存在します。<br>"
                       "バックアップデータを使用する場合はボタンを押してください<br>"
                       "バックアップファイルの最終更新日時{}",
                       backupDate);
}

std::string failedWrite(std::uint64_t freeBytes)
{
    return "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。" +
           spaceLeft(freeBytes);
}

std::string failedStatement(const SqlError& error, std::string_view statement)
{
    // The description may quote a damaged file, which must not get to write markup.
    return fmt::format("SQLエラー{}{}<br>{}<br>{}<br>{}", rule, statement, error.code(), error.summary(),
                       escapeHtml(error.what()));
}

std::string describe(std::string_view sql, const SqlParams& params)
{
    std::string text = fmt::format("{} {}<br>", escapeHtml(sql), rule);
    // Numbered from 0 in the order of binding: "5" and "a" give "[0]=5, [1]=a, ".
    for (std::size_t index = 0; index < params.size(); ++index)
        text += fmt::format("[{}]={}, ", index, escapeHtml(params[index].toText()));
    return text;
}

} // namespace sorabi::SaveMessages
