// The script window's English rewrite and the smaller menu commands beside it: the command
// list in English, new scripts from the two templates, closing the window or the program and
// the version information.
#pragma once

#include <string>
#include <vector>

namespace rv::TForm16 {
// Rewrites the command word of every editor line with its English twin.
void henkan_text();
}  // namespace rv::TForm16

namespace rv::TForm4 {
// Rewrites the editor's lines in their English form, indented by their blocks.
void translate_english();
}  // namespace rv::TForm4

namespace rv::TForm2 {

// The command box lists the English command words (the pick panel is hidden).
void Combo_replace();
// Menu "英語に変換": asks, hides line numbers, then rewrites the script in English.
void translate_engClick();
// Menu "コマンド語を英語に変換": the command word of every line in English, nothing else
// changed (not while a run or a read is under way).
void transporttoEnglish1Click();
// The template lines (UTF-8, 21 lines) of a new script: model building (`pre`) or a
// routine-processing button script, in the current language.
std::vector<std::string> template_lines(bool pre);
// Menus "モデル構築用" and "プリ・ポストにおける定型処理用".
void PreClick();
void PostClick();
void S_shuryouClick();
void shuryouClick();
void VersioninfoClick();

}  // namespace rv::TForm2
