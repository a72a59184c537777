// The explanation pages of the examples list and the English writing-rules page.
#include "help/example_bodies.h"

namespace rv::help {

const std::vector<std::string>& english_rules_page() {
  static const std::vector<std::string> lines = {
      "Rules of how to write down the scripts are as folows.",
      "",
      "  Free format using comma \",\". ",
      "  Blanks are ignored except inside double quotation.",
      "  Variables are made of alphabet, figures and \"_\" and are set by equations.   example a=1",
      "  Big and small Characters are recognized as same.   example Aa=10 is equal to aa=10  Node,1 equal to  node,1",
      "  Alphabet charactor Starting from i,j,k,n,m recognized as integer.   example ia=1.2  ia equal to 1.",
      "  ! at the top of a line makes a comment line.",
      "  ! after a statement starts a comment.          example node,1,0,0,0  ! first node",
      "  Angles of trigonometric functions are degrees.",
      "  Parameters are written as  name==value.   example haba_input==20",
      "  ",
      "  ",
      "  ",
      "  operator +-/*             Ex. a=1+(2+3)*2/5",
      "  operator ^  means power   Ex. a=2^3",
      "  operator \\ means mod      Ex. k=2\\3",
      "  comparison operators  >　 Ex. a=5>2　 （a equal to 5) ",
      "  abs  absolute value       Ex. a=abs(-2)",
      "  sin  sine (degree)        Ex. a=sin(30)",
      "  cos  cosine (degree)      Ex. a=cos(60)",
      "  tan  tangent (degree)     Ex. a=tan(45)",
      "  asi  arc sine (degree)    Ex. a=asi(0.5)",
      "  aco  arc cosine (degree)  Ex. a=aco(0.5)",
      "  ata  arc tangent (degree) Ex. a=ata(1)",
      "  xxn  x of a node in the current coordinate system   Ex. a=xxn(10)",
      "  yyn  y of a node in the current coordinate system   Ex. a=yyn(10)",
      "  xxj  x of a node, always global                     Ex. a=xxj(10)",
      "  zzj  z of a node, always global                     Ex. a=zzj(10)",
      "  average x of the selected nodes                     Ex. temp,a,nodex,sall",
      "",
  };
  return lines;
}

// Builds fresh copies on each call; make_entries() appends them after the scripts. The kind page
// keeps them out of example_script_entries(), which passes on scripts only. When a page is shown,
// just the first "%WORK%" on a line is replaced, so a line must not name the folder twice.
std::vector<ExplanationPage> explanation_pages() {
  // The true is plain_title: write_example then overwrites the title line with the bare entry
  // text, without the "!  " that Panel_set_4 put before it. The English pages pass false and keep
  // that prefix.
  ExampleText about_ja{ExampleKind::page, true, {},
                       {" ",
                        "●　正式なスクリプト開発環境は、メイン画面の表示項目　→　スクリプト表示で表示。スクリプト編集画面です",
                        " ",
                        "●　例題をクリックすると、サンプルスクリプトをワークフォルダに書込み、実行します",
                        "●　例題を残す・変更する時は、ファイルを別のフォルダに名前を変えてコピーして下さい"}};
  ExampleText tips{ExampleKind::page, true, {},
                   {" ",
                    "●　節点は規則正しく、四角形で考えて配置します",
                    "●　円・半円・扇・三角形は、Ｒカバーで作成します",
                    "●　丸穴は、正方形として　又は　Ｏグリッドで作成します",
                    "●　ソリッドは、一度断面をシェル要素で作成。その後、要素コピーでソリッドに転換させる方法が簡単です",
                    " ",
                    "●　先に節点を作成し、その後要素を作成します",
                    "●　作業の９割は節点の作成です",
                    "●　規則性を見つける　又は　作ります",
                    "●　ゆっくり作業して下さい"}};
  // The English about page names the work folder; "%WORK%" is replaced when it is shown.
  ExampleText about_en{ExampleKind::page, false, {},
                       {" ",
                        "If you click an example, it is saved in the work folder %WORK% as Test_sample.kva.",
                        "The program runs the example from there.",
                        " ",
                        "If you want to keep or change an example, rename or copy that file to another folder."}};
  // An ExampleText owns its lines, so the shared list is copied here and the static one stays
  // untouched.
  std::vector<std::string> rules{english_rules_page()};
  // The first string of each pair is the lookup key. example_text() compares it byte for byte, so
  // it must stay identical to the text shown in the examples list.
  return {{"例題の簡易実行について", about_ja},
          {"モデル構築のコツ", tips},
          {"about Examples", about_en},
          {"Rule of the Scripts", {ExampleKind::page, false, {}, rules}}};
}

}  // namespace rv::help
